// The reads on their own: line ends across block boundaries, the line
// length limit and its precedence, and read errors.
#include "console/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "dialogo.h"
#include "harness.h"

namespace teste {
namespace {

constexpr consola::etiqueta tag_z{20, 5};

// Standard input as `antes`, then `vezes` copies of `byte`, then `depois`,
// produced block by block so that no test holds a gigabyte.
struct longa {
  std::string antes;
  char byte;
  std::size_t vezes;
  std::string depois;
  std::size_t pos = 0;

  std::size_t operator()(char* p, std::size_t cap) {
    const std::size_t total = antes.size() + vezes + depois.size();
    std::size_t k = 0;
    while (k < cap && pos < total) {
      if (pos < antes.size()) {
        std::size_t n = std::min(cap - k, antes.size() - pos);
        std::memcpy(p + k, antes.data() + pos, n);
        k += n, pos += n;
      } else if (pos < antes.size() + vezes) {
        std::size_t n = std::min(cap - k, antes.size() + vezes - pos);
        std::memset(p + k, byte, n);
        k += n, pos += n;
      } else {
        std::size_t off = pos - antes.size() - vezes;
        std::size_t n = std::min(cap - k, depois.size() - off);
        std::memcpy(p + k, depois.data() + off, n);
        k += n, pos += n;
      }
    }
    return k;
  }
};

enum class leitura { inteiro, resposta, pausa };

struct caso_longo {
  const char* canto;
  leitura qual;
  longa entrada;
  int status;        // -1: the read returned
  std::string erro;  // the report when it did not
  std::int32_t z;    // the value read, for an integer read that returned
};

TEST(Input, LineLengthLimit) {
  const std::size_t max = consola::linha_max;
  const std::string recl = "Reading more data than the record size (RECL)";
  const caso_longo linhas[] = {
      {"a line of exactly the limit is read",
       leitura::inteiro,
       {"7", ' ', max - 1, "\n"},
       -1,
       "",
       7},
      {"one character more fails",
       leitura::inteiro,
       {"7", ' ', max, "\n"},
       2,
       relatorio(20, recl),
       0},
      {"a CR before the LF is not counted",
       leitura::inteiro,
       {"7", ' ', max - 1, "\r\n"},
       -1,
       "",
       7},
      {"a CR at the end of the input is a character",
       leitura::inteiro,
       {"7", ' ', max - 1, "\r"},
       2,
       relatorio(20, recl),
       0},
      {"the last line of the input is limited too",
       leitura::inteiro,
       {"7", ' ', max, ""},
       2,
       relatorio(20, recl),
       0},
      {"too long goes before a bad integer on the same line",
       leitura::inteiro,
       {"abc", 'x', max, "\n"},
       2,
       relatorio(20, recl),
       0},
      {"too long goes before an overflow on the same line",
       leitura::inteiro,
       {"99999999999 ", 'x', max, "\n"},
       2,
       relatorio(20, recl),
       0},
      {"a line of blanks passed over is limited as well",
       leitura::inteiro,
       {"", ' ', max + 1, "\n5\n"},
       2,
       relatorio(20, recl),
       0},
      {"a line without end fails once past the limit instead of waiting",
       leitura::inteiro,
       {"1", 'x', 3 * max, ""},
       2,
       relatorio(20, recl),
       0},
      {"the answer read", leitura::resposta, {"s", 'x', max, "\n"}, 2, relatorio(38, recl), 0},
      {"the pause read has no location line",
       leitura::pausa,
       {"", 'x', max + 1, "\n"},
       2,
       relatorio(0, recl),
       0},
      {"the pause read takes a long line within the limit",
       leitura::pausa,
       {"", 'x', max, "\n"},
       -1,
       "",
       0},
  };
  for (const caso_longo& c : linhas) {
    SCOPED_TRACE(c.canto);
    memoria m;
    m.gerador = c.entrada;
    std::int32_t z = 0;
    char r = 0;
    m.rodar([&] {
      switch (c.qual) {
        case leitura::inteiro:
          consola::ler_inteiro(z, tag_z);
          break;
        case leitura::resposta:
          consola::ler_resposta(r, {38, 5});
          break;
        case leitura::pausa:
          consola::ler_pausa();
          break;
      }
    });
    EXPECT_EQ(m.r.status, c.status);
    EXPECT_EQ(m.r.erro, c.erro);
    EXPECT_EQ(z, c.z);
  }
}

// The system failing to deliver bytes reports its own description, with the
// tag of the read that asked, or none for the pause.
TEST(Input, ReadErrors) {
  struct caso {
    const char* canto;
    std::string entrada;
    std::size_t ate;
    int erro;
    std::string saida;
    std::string relatorio;
  };
  // The C library's own text: "Input/output error" in glibc, "I/O error" in
  // musl (the WebAssembly build).
  const std::string eio = std::strerror(EIO);
  const caso linhas[] = {
      {"at the Z question", "", 0, EIO, banner + pedido_z, relatorio(20, eio)},
      {"inside the A line", "6\n1", 3, EISDIR, banner + pedido_z + pedido_a,
       relatorio(22, "Is a directory")},
      {"at the repeat question", "6\n12\n", 5, EBADF, abertura("6") + par_par + pedido_repetir,
       relatorio(38, "Bad file descriptor")},
      {"at the pause", "6\n12\nn\n", 7, EIO, abertura("6") + par_par + pedido_repetir,
       pausa + relatorio(0, eio)},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    falhas f;
    f.entrada_ate = c.ate;
    f.erro_entrada = c.erro;
    resultado r = sessao(c.entrada, f);
    EXPECT_EQ(r.saida, c.saida);
    EXPECT_EQ(r.erro, c.relatorio);
    EXPECT_EQ(r.status, 2);
  }
}

// Once the end of input has been met, every later read fails at once, even
// if the source would deliver more (a console after end-of-file).
TEST(Input, TheEndOfInputMarkStays) {
  memoria m("42");
  std::int32_t z = 0;
  m.rodar([&] { consola::ler_inteiro(z, tag_z); });
  EXPECT_EQ(z, 42);
  EXPECT_TRUE(consola::fim_de_dados());
  m.entrada = "43\n";
  m.lidos = 0;
  m.rodar([&] { consola::ler_inteiro(z, {22, 5}); });
  EXPECT_EQ(m.r.status, 2);
  EXPECT_EQ(m.r.erro, relatorio(22, "End of file"));
  EXPECT_EQ(z, 42);
}

}  // namespace
}  // namespace teste
