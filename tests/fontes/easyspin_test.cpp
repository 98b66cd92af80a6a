// The second source of moments: its reader on real lines of the file, on
// malformed lines and on its comments (whatever their bytes). The join that
// uses it is tested with the table's texts (tests/saidas/tabela_test.cpp).
#include "fontes/easyspin.h"

#include <gtest/gtest.h>

#include <string>

#include "comum/linhas.h"

namespace medidas {
namespace {

// The text is handed to the line reader under the name "e.txt", with no file on disk, which is why
// the messages expected in BadFiles begin with "e.txt". An erro_dados raised while reading passes
// through to the caller.
easyspin de(const std::string& bytes) {
  leitor_linhas l("e.txt", bytes);
  return ler_easyspin(l);
}

TEST(Easyspin, RealLines) {
  struct caso {
    const char* canto;
    std::string linha;
    int z, a;
    bool radioativo;
    // Twice the spin, so that a half-integer stays an exact int: 4.5 in the row is 9 here, and 4.0
    // is 8.
    int dois_i;
    // The moment is no column of the row: it is g times the spin, as 0.9134 × 4.5 = 4.1103 for
    // 209Bi.
    double g, mu;
  };
  const caso linhas[] = {
      {"a stable nucleus", " 83 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516", 83, 209,
       false, 9, 0.9134, 4.1103},
      {"a moment below 0.1", " 26  57 - Fe  iron           0.5 +0.1809      2.119     0", 26, 57,
       false, 1, 0.1809, 0.09045},
      {"radioactive, marked *", " 19  40 * K   potassium      4.0 -0.324525    0.0117  -0.073", 19,
       40, true, 8, -0.324525, -1.2981},
      {"Z of three digits", "100 257 * Fm  fermium        4.5 +0.0        0.0       0", 100, 257,
       true, 9, 0.0, 0.0},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    // The comment put first makes the row the second line of the text. The line number checked at
    // the end is therefore 2, which shows that skipped lines are counted too.
    const easyspin e = de("% comment\n" + c.linha + "\n");
    // Fatal on purpose, since the next statement indexes the first state.
    ASSERT_EQ(e.estados.size(), 1u);
    const estado_easyspin& s = e.estados[0];
    EXPECT_EQ(s.z, c.z);
    EXPECT_EQ(s.a, c.a);
    EXPECT_EQ(s.radioativo, c.radioativo);
    EXPECT_EQ(s.dois_i, c.dois_i);
    EXPECT_DOUBLE_EQ(s.g, c.g);
    // A product of two doubles may differ from the decimal written in the table by rounding, hence
    // a tolerance here.
    EXPECT_NEAR(s.mu(), c.mu, 1e-12);
    EXPECT_EQ(s.linha, 2u);
  }
}

// What the file holds besides its rows, none of which is a nucleus.
TEST(Easyspin, CommentsElementRowsAndTheMark) {
  // One good row that most cases reuse. Its line end is needed, because a last line without one is
  // refused as a cut file.
  const std::string bi = " 83 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\n";
  struct caso {
    const char* canto;
    std::string bytes;
  };
  const caso linhas[] = {
      {"a Latin-1 comment", "%   P.Pyykk\xf6\n" + bi},
      {"a UTF-8 comment", "%   P.Pyykk\xc3\xb6\n" + bi},
      {"an element's row, A = 0 and I = -1",
       " 83   0 * Bi  bismuth       -1.0  0.0         0.0       0\n" + bi},
      {"blank lines", "\n   \n" + bi},
      {"a byte-order mark before a comment", "\xef\xbb\xbf% x\n" + bi},
      {"a byte-order mark before a row", "\xef\xbb\xbf" + bi},
      {"CR LF line ends",
       "% x\r\n 83 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\r\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const easyspin e = de(c.bytes);
    // Exactly one state shows that the extra bytes gave no nucleus of their own and did not cost
    // the good row; the two checks after it show that the row's fields did not shift.
    ASSERT_EQ(e.estados.size(), 1u);
    EXPECT_EQ(e.estados[0].a, 209);
    EXPECT_EQ(e.estados[0].dois_i, 9);
  }
}

TEST(Easyspin, BadFiles) {
  struct caso {
    const char* canto;
    std::string bytes;
    // The whole message: file, line where there is one, and reason. An empty text has no line to
    // name, while a text of comments names its last.
    const char* erro;
  };
  const caso linhas[] = {
      {"empty", "", "e.txt: arquivo vazio"},
      {"comments only", "% a\n% b\n", "e.txt: linha 2: nenhuma linha de dados, só comentários"},
      {"a field missing", " 83 209 - Bi  bismuth        4.5 +0.9134     100.0\n",
       "e.txt: linha 1: 8 campos em vez de 9"},
      {"Z not a number", " Bi 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: Z ou A não é um número: \"Bi\", \"209\""},
      {"an unknown mark", " 83 209 + Bi  bismuth        4.5 +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: a terceira coluna não é \"*\" nem \"-\": \"+\""},
      {"a spin that is no half-integer",
       " 83 209 - Bi  bismuth        4.3 +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: o spin não é um múltiplo de 1/2: \"4.3\""},
      {"a spin not written as a number",
       " 83 209 - Bi  bismuth        NaN +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: o spin não é um múltiplo de 1/2: \"NaN\""},
      {"a g factor with an exponent",
       " 83 209 - Bi  bismuth        4.5 +9.134e-1   100.0     -0.516\n",
       "e.txt: linha 1: o fator g não é um número: \"+9.134e-1\""},
      {"I = -1 for a nucleus", " 83 209 - Bi  bismuth       -1.0 +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: A = 0 só com I = -1, e I = -1 só com A = 0"},
      {"A below Z", " 83  20 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\n",
       "e.txt: linha 1: A menor que Z"},
      {"cut in the middle of a line", " 83 209 - Bi  bismuth",
       "e.txt: linha 1: a última linha não termina: o arquivo foi cortado"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    try {
      de(c.bytes);
      // Reached only when the bad text was accepted. It records a failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "read without error";
    } catch (const erro_dados& e) {
      // Both sides are C strings, so the characters have to be compared, not the pointers.
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

// The join: which source each nucleus' moment comes from, and the spin check.
}  // namespace
}  // namespace medidas
