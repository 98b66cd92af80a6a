// Columns of UTF-8 text: a character is a column, whatever its bytes.
#include "comum/texto.h"

#include <gtest/gtest.h>

namespace medidas {
namespace {

TEST(Texto, WidthCountsCharactersNotBytes) {
  struct caso {
    const char* texto;
    std::size_t largura;
  };
  const caso linhas[] = {
      {"", 0},
      {"Z", 1},
      {"Núcleo", 6},        // two bytes for ú
      {"ímpar-ímpar", 11},  // two accented letters
      {"± 1", 3},           // U+00B1
      {"…", 1},             // three bytes
      {"\xe2\x88\x92"
       "5",
       2},  // a true minus sign
  };
  for (const caso& c : linhas) EXPECT_EQ(largura_texto(c.texto), c.largura) << c.texto;
}

TEST(Texto, PaddingByColumns) {
  EXPECT_EQ(preencher("Núcleo", 8), "Núcleo  ");
  EXPECT_EQ(preencher("Nível(is)", 9), "Nível(is)");  // already as wide: nothing added
  EXPECT_EQ(preencher("Nível(is)", 4), "Nível(is)");  // never cut
  EXPECT_EQ(alinhar_direita("Núcleo", 8), "  Núcleo");
  EXPECT_EQ(alinhar_direita("dimensão", 12), "    dimensão");
  EXPECT_EQ(alinhar_direita("5/2+", 4), "5/2+");
  EXPECT_EQ(alinhar_direita("Nível(is)", 4), "Nível(is)");
}

TEST(Texto, ShorteningNeverSplitsACharacter) {
  struct caso {
    const char* texto;
    std::size_t largura;
    const char* curto;
  };
  const caso linhas[] = {
      {"Núcleo", 6, "Núcleo"},                       // fits: unchanged
      {"Núcleo", 5, "Núcl…"},  {"Núcleo", 2, "N…"},  // the cut falls before the two-byte ú
      {"Núcleo", 3, "Nú…"},    {"sem atribuição firme", 12, "sem atribui…"},
      {"x", 1, "x"},           {"xy", 1, "…"},
  };
  for (const caso& c : linhas) EXPECT_EQ(encurtar(c.texto, c.largura), c.curto) << c.texto;
}

}  // namespace
}  // namespace medidas
