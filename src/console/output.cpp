#include "console/output.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <string>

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

// The record being built, reused from record to record.
std::string reg;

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
// operation nothing is held and the statement is one write.
void emitir(const char* p, std::size_t n) {
  if (retido == 0) {
    int erro = 0;
    std::size_t w = escrever_tudo(1, p, n, &erro);
    if (w == n) return;
    ultimo_erro = erro;
    if (n - w > capacidade_fluxo) falha_escrita();
    std::memcpy(fluxo, p + w, n - w);
    retido = n - w;
    return;
  }
  if (retido + n > capacidade_fluxo) falha_escrita();
  std::memcpy(fluxo + retido, p, n);
  retido += n;
  oferecer_retidos();
}

void por_inteiro(std::int32_t v) {
  char buf[12];
  char* fim = buf + sizeof buf;
  char* p = fim;
  // The magnitude in unsigned arithmetic covers -2147483648 too.
  std::uint32_t u = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--p = '-';
  reg.append(p, static_cast<std::size_t>(fim - p));
}

}  // namespace

void registro(std::span<const item> itens) {
  assert(!itens.empty());
  reg.clear();
  bool primeiro = true;
  bool antes_carater = false;
  for (const item& it : itens) {
    const bool carater = it.t == item::tipo::carater;
    if (primeiro || !(carater && antes_carater)) reg.push_back(' ');
    primeiro = false;
    antes_carater = carater;
    switch (it.t) {
      case item::tipo::carater:
        reg.append(it.texto);
        break;
      case item::tipo::inteiro:
        por_inteiro(it.inteiro);
        break;
      case item::tipo::real: {
        char buf[real_max];
        reg.append(buf, texto_real(it.real, buf));
        break;
      }
    }
  }
  if (reg.size() > registro_max) {
    falha("Writing more data than the record size (RECL)", &etiqueta_escrita);
  }
  reg.append("\r\n");
  emitir(reg.data(), reg.size());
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
  reg.clear();
  reg.reserve(256);
}

}  // namespace consola
