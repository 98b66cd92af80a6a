#include "harness.h"

#include <algorithm>
#include <cstring>

#include "console/channels.h"
#include "dialogue/program.h"
#include "dialogue/dados.h"
#include "shell/moments.h"

namespace teste {
namespace {

struct fim_da_execucao {
  int status;
};

struct estado {
  std::string_view entrada;
  std::size_t lidos = 0;
  falhas f;
  resultado* r = nullptr;
};

long ler(void* ctx, char* p, std::size_t cap, int* erro) {
  auto* e = static_cast<estado*>(ctx);
  if (e->lidos >= e->f.entrada_ate) {
    *erro = e->f.erro_entrada;
    return -1;
  }
  std::size_t n = std::min({cap, e->entrada.size() - e->lidos, e->f.pedaco,
                            e->f.entrada_ate - e->lidos});
  std::memcpy(p, e->entrada.data() + e->lidos, n);
  e->lidos += n;
  return static_cast<long>(n);
}

long escrever(void* ctx, int fd, const char* p, std::size_t n, int* erro) {
  auto* e = static_cast<estado*>(ctx);
  if (fd == 2) {
    e->r->erro.append(p, n);
    return static_cast<long>(n);
  }
  std::string& s = e->r->saida;
  if (e->f.saida_aceita != std::string::npos) {
    if (s.size() >= e->f.saida_aceita) {
      *erro = e->f.erro_saida;
      return -1;
    }
    n = std::min(n, e->f.saida_aceita - s.size());
  }
  s.append(p, n);
  return static_cast<long>(n);
}

void limpar(void* ctx) {
  auto* e = static_cast<estado*>(ctx);
  e->r->limpezas.push_back(e->r->saida.size());
}

void terminar(void*, int status) { throw fim_da_execucao{status}; }

consola::canais canais_de(estado& e) {
  consola::canais c;
  c.ctx = &e;
  c.entrada = ler;
  c.saida = escrever;
  c.limpar = limpar;
  c.terminar = terminar;
  return c;
}

}  // namespace

resultado sessao(std::string_view entrada, const falhas& f) {
  resultado r;
  estado e{entrada, 0, f, &r};
  try {
    programa::correr(canais_de(e));
  } catch (const fim_da_execucao& fim) {
    r.status = fim.status;
  }
  return r;
}

resultado com_consola(std::string_view entrada, void (*fn)(), const falhas& f) {
  resultado r;
  estado e{entrada, 0, f, &r};
  try {
    consola::ligar(canais_de(e));
    dados::zerar();
    camadas::modo_fp();
    fn();
    r.status = 0;
  } catch (const fim_da_execucao& fim) {
    r.status = fim.status;
  }
  return r;
}

}  // namespace teste
