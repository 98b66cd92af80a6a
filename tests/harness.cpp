/*
 * Serves a console run from a memory object: each stream callback casts ctx back to that object,
 * takes input from it and records output, clears and calculations in it. The constructor binds the
 * console; rodar then runs the code under test, and the exception thrown by the end step brings
 * control back there with the status. sessao and com_consola wrap these steps and return a copy of
 * the record.
 */
#include "harness.h"

#include <algorithm>
#include <cstring>

#include "console/channels.h"
#include "dialogue/dados.h"
#include "dialogue/program.h"
#include "modelo/moments.h"

namespace teste {
namespace {

// Thrown by the end step: unwinds to the harness as the process exit would.
struct fim_da_execucao {
  int status;
};

long ler(void* ctx, char* p, std::size_t cap, int* erro) {
  auto* m = static_cast<memoria*>(ctx);
  if (m->lidos >= m->f.entrada_ate) {
    *erro = m->f.erro_entrada;
    return -1;
  }
  if (m->gerador) {
    std::size_t n = m->gerador(p, std::min({cap, m->f.pedaco, m->f.entrada_ate - m->lidos}));
    m->lidos += n;
    return static_cast<long>(n);
  }
  // With 10 bytes of input, a pedaco of 4 and a large cap, successive reads return 4, 4, 2 and
  // then 0, the end of input.
  std::size_t n =
      std::min({cap, m->entrada.size() - m->lidos, m->f.pedaco, m->f.entrada_ate - m->lidos});
  std::memcpy(p, m->entrada.data() + m->lidos, n);
  m->lidos += n;
  return static_cast<long>(n);
}

long escrever(void* ctx, int fd, const char* p, std::size_t n, int* erro) {
  auto* m = static_cast<memoria*>(ctx);
  if (fd == 2) {
    m->r.erro.append(p, n);
    m->r.ambos.append(p, n);
    return static_cast<long>(n);
  }
  ++m->r.escritas;
  std::string& s = m->r.saida;
  // With saida_aceita 5 and 3 bytes already held, a write of 4 is cut to 2 and returns 2; the next
  // one gets -1.
  if (m->f.saida_aceita != std::string::npos) {
    if (s.size() >= m->f.saida_aceita) {
      *erro = m->f.erro_saida;
      return -1;
    }
    n = std::min(n, m->f.saida_aceita - s.size());
  }
  s.append(p, n);
  m->r.ambos.append(p, n);
  return static_cast<long>(n);
}

void limpar(void* ctx) {
  auto* m = static_cast<memoria*>(ctx);
  m->r.limpezas.push_back(m->r.saida.size());
}

void terminar(void*, int status) { throw fim_da_execucao{status}; }

void calculado(void* ctx, const consola::calculo& c) {
  auto* m = static_cast<memoria*>(ctx);
  m->r.calculos.push_back(c);
  m->r.calculos_em.push_back(m->r.saida.size());
}

consola::canais canais_de(memoria& m) {
  consola::canais c;
  c.ctx = &m;
  c.entrada = ler;
  c.saida = escrever;
  c.limpar = limpar;
  c.terminar = terminar;
  if (m.ouvinte) c.calculado = calculado;
  return c;
}

}  // namespace

memoria::memoria(std::string_view e, const falhas& fa) : entrada(e), f(fa) {
  consola::ligar(canais_de(*this));
  dados::zerar();
  camadas::modo_fp();
}

void memoria::rodar(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const fim_da_execucao& fim) {
    r.status = fim.status;
  }
}

resultado sessao(std::string_view entrada, const falhas& f, bool ouvinte) {
  memoria m(entrada, f);
  m.ouvinte = ouvinte;
  // The constructor bound the channels while ouvinte was still true, so they are built again here
  // to carry the caller's choice.
  m.rodar([&] { programa::correr(canais_de(m)); });
  return m.r;
}

resultado com_consola(std::string_view entrada, void (*fn)(), const falhas& f) {
  memoria m(entrada, f);
  m.rodar(fn);
  return m.r;
}

}  // namespace teste
