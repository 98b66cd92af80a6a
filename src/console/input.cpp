#include "console/input.h"

#include <cstring>

#include "console/channels.h"

namespace consola {
namespace {

char bloco[bloco_entrada];
std::size_t pos = 0;
std::size_t fim = 0;
// Set when the stream has been asked for bytes and had none; never cleared.
bool marca = false;
// Characters of the current line taken so far.
std::size_t comprimento = 0;
// Tag of the read in progress; null for the pause read.
const etiqueta* onde_atual = nullptr;

// What proximo gives besides a byte value 0..255.
constexpr int fim_linha = -1;
constexpr int fim_dados = -2;

constexpr std::string_view msg_eof = "End of file";
constexpr std::string_view msg_recl = "Reading more data than the record size (RECL)";
constexpr std::string_view msg_ruim = "Bad integer for item 1 in list input";
constexpr std::string_view msg_estouro = "Integer overflow while reading item 1";
constexpr std::string_view msg_zero = "Zero repeat count in item 1 of list input";
constexpr std::string_view msg_repeticao = "Repeat count overflow in item 1 of list input";

constexpr std::uint64_t inteiro_max = 2147483647;
constexpr std::uint64_t repeticao_max = 200000000;

// Asks the stream for the next block; false at its end.
bool encher() {
  if (marca) return false;
  int erro = 0;
  long r = canal().entrada(canal().ctx, bloco, sizeof bloco, &erro);
  if (r < 0) falha(descricao_erro(erro), onde_atual);
  if (r == 0) {
    marca = true;
    return false;
  }
  pos = 0;
  fim = static_cast<std::size_t>(r);
  return true;
}

// The next character of the current line, fim_linha at its end (the LF, or
// CR LF, consumed), or fim_dados at the end of the stream.
int proximo() {
  if (pos == fim && !encher()) return fim_dados;
  int c = static_cast<unsigned char>(bloco[pos++]);
  if (c == '\n') {
    comprimento = 0;
    return fim_linha;
  }
  // A CR is part of the line end only directly before the LF; the look
  // ahead may end the stream, and then the CR is the last character.
  if (c == '\r' && (pos < fim || encher()) && bloco[pos] == '\n') {
    ++pos;
    comprimento = 0;
    return fim_linha;
  }
  if (++comprimento > linha_max) falha(msg_recl, onde_atual);
  return c;
}

// Discards the rest of the current line; true when an LF ended it, false
// when the stream did. Scans block by block without holding the line.
bool descartar_linha() {
  bool ultimo_cr = false;
  for (;;) {
    if (pos == fim && !encher()) {
      if (comprimento > linha_max) falha(msg_recl, onde_atual);
      comprimento = 0;
      return false;
    }
    const char* p = bloco + pos;
    const std::size_t n = fim - pos;
    const void* lf = std::memchr(p, '\n', n);
    if (lf != nullptr) {
      const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(lf) - p);
      comprimento += k;
      if (k > 0 ? p[k - 1] == '\r' : ultimo_cr) --comprimento;
      pos += k + 1;
      const bool longa = comprimento > linha_max;
      comprimento = 0;
      if (longa) falha(msg_recl, onde_atual);
      return true;
    }
    comprimento += n;
    ultimo_cr = p[n - 1] == '\r';
    pos = fim;
    // Past one more than the limit no CR LF can bring the line back in.
    if (comprimento > linha_max + 1) falha(msg_recl, onde_atual);
  }
}

bool branco(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool digito(int c) { return c >= '0' && c <= '9'; }
bool terminador(int c) {
  return branco(c) || c == fim_linha || c == fim_dados || c == ',' || c == '/';
}

// Ends the line the read stands in, if c has not ended it already.
void terminar_linha(int c) {
  if (c != fim_linha && c != fim_dados) descartar_linha();
}

// A failure found inside a line: an over-long line is the failure that
// counts, so the rest of the line is scanned before the report.
[[noreturn]] void falhar(std::string_view msg, int c) {
  terminar_linha(c);
  falha(msg, onde_atual);
}

// Reads a run of digits starting at c into *mag; returns the character after
// it. The magnitude saturates once beyond 2147483647: with leading zeros
// allowed, a run that has exceeded a limit at some digit exceeds it at the end.
int ler_digitos(int c, std::uint64_t* mag) {
  std::uint64_t m = 0;
  do {
    if (m <= inteiro_max) m = m * 10 + static_cast<std::uint64_t>(c - '0');
    c = proximo();
  } while (digito(c));
  *mag = m;
  return c;
}

}  // namespace

void ler_inteiro(std::int32_t& v, const etiqueta& onde) {
  onde_atual = &onde;
  if (marca) falha(msg_eof, &onde);
  int c = proximo();
  for (;;) {
    while (branco(c)) c = proximo();
    if (c == fim_linha) {
      c = proximo();
      continue;
    }
    if (c == fim_dados) falha(msg_eof, &onde);
    break;
  }
  if (c == ',' || c == '/') {
    terminar_linha(c);
    return;
  }
  bool negativo = false;
  std::uint64_t mag = 0;
  if (c == '+' || c == '-') {
    negativo = c == '-';
    c = proximo();
    if (!digito(c)) falhar(msg_ruim, c);
    c = ler_digitos(c, &mag);
  } else if (digito(c)) {
    c = ler_digitos(c, &mag);
    if (c == '*') {
      // The count is judged as soon as the asterisk is met.
      if (mag == 0) falhar(msg_zero, c);
      if (mag > repeticao_max) falhar(msg_repeticao, c);
      c = proximo();
      if (terminador(c)) {
        terminar_linha(c);
        return;
      }
      if (c == '+' || c == '-') {
        negativo = c == '-';
        c = proximo();
      }
      if (!digito(c)) falhar(msg_ruim, c);
      c = ler_digitos(c, &mag);
    }
  } else {
    falhar(msg_ruim, c);
  }
  if (!terminador(c)) falhar(msg_ruim, c);
  if (mag > inteiro_max) falhar(msg_estouro, c);
  terminar_linha(c);
  const auto m = static_cast<std::int32_t>(mag);
  v = negativo ? -m : m;
}

void ler_resposta(char& r, const etiqueta& onde) {
  onde_atual = &onde;
  if (marca) falha(msg_eof, &onde);
  int c = proximo();
  if (c == fim_dados) falha(msg_eof, &onde);
  if (c == fim_linha) {
    r = ' ';
    return;
  }
  descartar_linha();
  r = static_cast<char>(c);
}

void ler_pausa() {
  onde_atual = nullptr;
  if (marca || !descartar_linha()) falha(msg_eof, nullptr);
}

bool fim_de_dados() { return marca; }

void reiniciar_entrada() {
  pos = 0;
  fim = 0;
  marca = false;
  comprimento = 0;
  onde_atual = nullptr;
}

}  // namespace consola
