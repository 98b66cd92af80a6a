// The integer read on arbitrary bytes, followed by an answer read: whatever
// the bytes, both reads either deliver what a plain line-by-line reading of
// the whole input says, or end the run with exactly the report it says. The
// streaming reader works block by block; this reference holds every line
// whole, so a fault at a block boundary or in the digit scanning shows up as
// a difference. Each input runs twice, in one block and a byte at a time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/input.h"
#include "harness.h"

namespace {

constexpr consola::etiqueta tag_z{20, 5};
constexpr consola::etiqueta tag_resposta{38, 5};

// A value no input line can leave behind except through a null value.
constexpr std::int32_t antes = 1234567;

std::int32_t valor;
char resposta;

void duas_leituras() {
  valor = antes;
  resposta = '?';
  consola::ler_inteiro(valor, tag_z);
  consola::ler_resposta(resposta, tag_resposta);
}

// What the two reads should give.
struct previsto {
  bool falhou = false;
  int linha = 0;  // of the failing read
  std::string mensagem;
  std::int32_t valor = antes;
  char resposta = '?';
};

// The input as lines, each held whole.
struct linhas {
  std::string_view s;
  std::size_t pos = 0;
  bool marca = false;

  // The next line without its LF (and a CR just before it); false when the
  // stream has nothing more. A last line without LF sets the mark.
  bool proxima(std::string_view* linha) {
    if (marca || pos == s.size()) {
      marca = true;
      return false;
    }
    const std::size_t lf = s.find('\n', pos);
    if (lf == std::string_view::npos) {
      *linha = s.substr(pos);
      pos = s.size();
      marca = true;
      return true;
    }
    std::size_t fim = lf;
    if (fim > pos && s[fim - 1] == '\r') --fim;
    *linha = s.substr(pos, fim - pos);
    pos = lf + 1;
    return true;
  }
};

constexpr int fim_linha = -1;
constexpr std::uint64_t teto = 1000000000000ULL;

bool branco(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool digito(int c) { return c >= '0' && c <= '9'; }
bool terminador(int c) { return branco(c) || c == fim_linha || c == ',' || c == '/'; }

previsto prever(std::string_view entrada) {
  previsto p;
  auto falha = [&](int linha, const char* msg) {
    p.falhou = true;
    p.linha = linha;
    p.mensagem = msg;
    return p;
  };
  linhas in{entrada};
  std::string_view l;
  std::size_t i = 0;
  for (;;) {
    if (!in.proxima(&l)) return falha(20, "End of file");
    i = 0;
    while (i < l.size() && branco(static_cast<unsigned char>(l[i]))) ++i;
    if (i < l.size()) break;
  }
  auto em = [&](std::size_t k) {
    return k < l.size() ? static_cast<unsigned char>(l[k]) : fim_linha;
  };
  auto digitos = [&](std::size_t* k) {
    std::uint64_t m = 0;
    while (digito(em(*k))) {
      m = m * 10 + static_cast<std::uint64_t>(em(*k) - '0');
      if (m > teto) m = teto;
      ++*k;
    }
    return m;
  };
  const char* ruim = "Bad integer for item 1 in list input";
  // Sign, digits and terminator of a value; the conversion at the end.
  auto valor_em = [&](std::size_t k) -> bool {
    bool neg = false;
    if (em(k) == '+' || em(k) == '-') {
      neg = em(k) == '-';
      ++k;
    }
    if (!digito(em(k))) return falha(20, ruim), false;
    std::uint64_t m = digitos(&k);
    if (!terminador(em(k))) return falha(20, ruim), false;
    if (m > 2147483647) return falha(20, "Integer overflow while reading item 1"), false;
    p.valor = static_cast<std::int32_t>(neg ? -static_cast<std::int64_t>(m)
                                            : static_cast<std::int64_t>(m));
    return true;
  };
  const int c = em(i);
  if (c == ',' || c == '/') {
    // null value
  } else if (c == '+' || c == '-') {
    if (!valor_em(i)) return p;
  } else if (digito(c)) {
    std::size_t k = i;
    std::uint64_t contagem = digitos(&k);
    if (em(k) == '*') {
      if (contagem == 0) return falha(20, "Zero repeat count in item 1 of list input");
      if (contagem > 200000000) return falha(20, "Repeat count overflow in item 1 of list input");
      ++k;
      if (!terminador(em(k)) && !valor_em(k)) return p;
    } else if (!valor_em(i)) {
      return p;
    }
  } else {
    return falha(20, ruim);
  }
  if (!in.proxima(&l)) return falha(38, "End of file");
  p.resposta = l.empty() ? ' ' : l[0];
  return p;
}

std::string relatorio(int linha, const std::string& msg) {
  return "At line " + std::to_string(linha) + " of file modelo_camadas2a.cpp (Unit 5)\n" +
         "No trace of the calls that led here is available.\n" + "Run-time error: " + msg + "\n";
}

[[noreturn]] void divergiu(const char* o_que, std::size_t pedaco) {
  std::fprintf(stderr, "integer read disagrees with the reference (%s, blocks of %zu)\n", o_que,
               pedaco);
  std::abort();
}

void conferir(std::string_view entrada, const previsto& p, std::size_t pedaco) {
  teste::falhas f;
  f.pedaco = pedaco;
  const teste::resultado r = teste::com_consola(entrada, duas_leituras, f);
  if (!r.saida.empty()) divergiu("a read wrote to standard output", pedaco);
  if (p.falhou) {
    if (r.status != 2) divergiu("expected a failure report", pedaco);
    if (r.erro != relatorio(p.linha, p.mensagem)) divergiu("failure report", pedaco);
    return;
  }
  if (r.status != -1) divergiu("expected both reads to deliver", pedaco);
  if (!r.erro.empty()) divergiu("unexpected standard error", pedaco);
  if (valor != p.valor) divergiu("value", pedaco);
  if (resposta != p.resposta) divergiu("answer", pedaco);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view entrada(reinterpret_cast<const char*>(data), size);
  const previsto p = prever(entrada);
  conferir(entrada, p, std::string::npos);
  conferir(entrada, p, 1);
  return 0;
}
