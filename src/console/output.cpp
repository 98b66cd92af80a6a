#include "console/output.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/channels.h"
#include "console/failure.h"
#include "console/real.h"

namespace consola {
namespace {

// Bytes refused by the operating system, oldest first, and the error that
// refused the last of them. Empty in normal operation.
char fluxo[capacidade_fluxo];
std::size_t retido = 0;
int ultimo_erro = 0;

// Writes as much of p[0..n) as the system takes; returns the count written
// and leaves the refusing error in *erro.
std::size_t escrever_tudo(int fd, const char* p, std::size_t n, int* erro) {
  std::size_t feito = 0;
  while (feito < n) {
    long w = canal().saida(canal().ctx, fd, p + feito, n - feito, erro);
    if (w <= 0) break;
    feito += static_cast<std::size_t>(w);
  }
  return feito;
}

// Offers the held bytes; keeps what is refused at the front of the buffer.
void oferecer_retidos() {
  int erro = 0;
  std::size_t w = escrever_tudo(1, fluxo, retido, &erro);
  if (w < retido) {
    std::memmove(fluxo, fluxo + w, retido - w);
    ultimo_erro = erro;
  }
  retido -= w;
}

[[noreturn]] void falha_escrita() { falha(descricao_erro(ultimo_erro), &etiqueta_escrita); }

// Sends the bytes of one output statement. Held bytes go first; in normal
// operation nothing is held and the statement is one write. False when the
// bytes can neither go out nor be held: the caller ends the run.
bool enviar(const char* p, std::size_t n) {
  if (retido == 0) {
    int erro = 0;
    std::size_t w = escrever_tudo(1, p, n, &erro);
    if (w == n) return true;
    ultimo_erro = erro;
    if (n - w > capacidade_fluxo) return false;
    std::memcpy(fluxo, p + w, n - w);
    retido = n - w;
    return true;
  }
  if (retido + n > capacidade_fluxo) return false;
  std::memcpy(fluxo + retido, p, n);
  retido += n;
  oferecer_retidos();
  return true;
}

void emitir(const char* p, std::size_t n) {
  if (!enviar(p, n)) falha_escrita();
}

// Places the minimal decimal form of v at o; returns the end.
char* por_inteiro(char* o, std::int32_t v) {
  char buf[11];
  char* fim = buf + sizeof buf;
  char* p = fim;
  // The magnitude in unsigned arithmetic covers -2147483648 too.
  std::uint32_t u = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *o++ = '-';
  const auto n = static_cast<std::size_t>(fim - p);
  std::memcpy(o, p, n);
  return o + n;
}

// Bytes an item can take at most, its separator included.
std::size_t limite_item(const item& it) {
  switch (it.t) {
    case item::tipo::carater:
      return 1 + it.texto.size();
    case item::tipo::inteiro:
      return 1 + 11;
    case item::tipo::real:
      return 1 + real_max;
  }
  return 0;
}

// Places the record's items (not its CR LF) at o, which has room for
// their limits; returns the end.
char* montar(char* o, std::span<const item> itens) {
  bool primeiro = true;
  bool antes_carater = false;
  for (const item& it : itens) {
    const bool carater = it.t == item::tipo::carater;
    if (primeiro || !(carater && antes_carater)) *o++ = ' ';
    primeiro = false;
    antes_carater = carater;
    switch (it.t) {
      case item::tipo::carater:
        // An empty text may come with no storage at all.
        if (!it.texto.empty()) std::memcpy(o, it.texto.data(), it.texto.size());
        o += it.texto.size();
        break;
      case item::tipo::inteiro:
        o = por_inteiro(o, it.inteiro);
        break;
      case item::tipo::real:
        o += texto_real(it.real, o);
        break;
    }
  }
  return o;
}

// Sends the record built at fluxo[retido..retido + n): the stream buffer
// is the record buffer too, so a record goes out from where it was built
// and a refused tail is already where it must be held.
void emitir_no_fluxo(std::size_t n) {
  retido += n;
  oferecer_retidos();
}

}  // namespace

void registro(std::span<const item> itens) {
  assert(!itens.empty());
  std::size_t limite = 2;  // CR LF
  for (const item& it : itens) limite += limite_item(it);
  if (limite <= capacidade_fluxo - retido) {
    // Every record of the dialogue takes this path.
    char* o = montar(fluxo + retido, itens);
    *o++ = '\r';
    *o++ = '\n';
    emitir_no_fluxo(static_cast<std::size_t>(o - (fluxo + retido)));
    return;
  }
  // A record larger than the free part of the stream buffer is built apart.
  // No record of the dialogue comes near this size; malloc keeps the C++
  // allocation and exception machinery out of the program.
  char* reg = static_cast<char*>(std::malloc(limite));
  if (reg == nullptr) falha(descricao_erro(ENOMEM), &etiqueta_escrita);
  char* o = montar(reg, itens);
  const auto n = static_cast<std::size_t>(o - reg);
  if (n > registro_max) {
    std::free(reg);
    falha("Writing more data than the record size (RECL)", &etiqueta_escrita);
  }
  *o++ = '\r';
  *o++ = '\n';
  const bool enviado = enviar(reg, n + 2);
  std::free(reg);
  if (!enviado) falha_escrita();
}

void pedido(std::string_view texto) { emitir(texto.data(), texto.size()); }

void mensagem(std::string_view texto) {
  // Standard error is the channel of last resort: a refusal there has
  // nowhere to be reported, so the rest of the message is dropped.
  int erro = 0;
  escrever_tudo(2, texto.data(), texto.size(), &erro);
}

void despejar() {
  if (retido > 0) oferecer_retidos();
}

void fechar_saida() {
  despejar();
  if (retido > 0) falha_escrita();
}

std::size_t retidos() { return retido; }

void reiniciar_saida() {
  retido = 0;
  ultimo_erro = 0;
}

}  // namespace consola
