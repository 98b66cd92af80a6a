// Which interaction holds a nucleus, and how a space is named.
#include "fontes/espaco.h"

#include <gtest/gtest.h>

namespace ic_programa {
namespace {

// The sd space above 16O as the shipped files list it: 0d3/2, 0d5/2, 1s1/2.
ic::interacao sd() {
  ic::interacao h;
  h.nome = "usdb.snt";
  h.nucleo_z = h.nucleo_n = 8;
  for (int tz : {-1, 1}) {
    h.orbitas.push_back({0, 2, 3, tz});
    h.orbitas.push_back({0, 2, 5, tz});
    h.orbitas.push_back({1, 0, 1, tz});
  }
  return h;
}

// The borders of the two spaces, and the one nucleus on both (40Ca).
TEST(Espaco, DefaultInteraction) {
  struct caso {
    int z, n;
    const char* nome;  // nullptr: outside both
  };
  const caso linhas[] = {
      {8, 8, "usdb"},    {8, 20, "usdb"},    {20, 8, "usdb"},    {14, 14, "usdb"},
      {20, 20, "usdb"},  {20, 21, "gxpf1a"}, {40, 40, "gxpf1a"}, {24, 24, "gxpf1a"},
      {7, 8, nullptr},   {8, 7, nullptr},    {19, 21, nullptr},  {21, 19, nullptr},
      {41, 40, nullptr}, {40, 41, nullptr},  {50, 50, nullptr},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.n));
    const interacao_nomeada* i = padrao(c.z, c.n);
    if (c.nome == nullptr) {
      EXPECT_EQ(i, nullptr);
    } else {
      ASSERT_NE(i, nullptr);
      EXPECT_STREQ(i->nome, c.nome);
    }
  }
  EXPECT_STREQ(por_nome("w")->arquivo, "w.snt");
  EXPECT_EQ(por_nome("usdb.snt"), nullptr);
}

// The space's edges come from its orbits and core, not from the defaults.
TEST(Espaco, NucleusOutsideTheSpace) {
  const ic::interacao h = sd();
  EXPECT_EQ(capacidade_de(h).protons, 12);
  EXPECT_EQ(capacidade_de(h).neutrons, 12);
  EXPECT_FALSE(fora_do_espaco(h, "usdb.snt", 8, 16));
  EXPECT_FALSE(fora_do_espaco(h, "usdb.snt", 20, 40));
  EXPECT_EQ(fora_do_espaco(h, "usdb.snt", 20, 41).value_or(""),
            "41Ca (Z = 20, N = 21) fora do espaço de usdb.snt: 8 ≤ Z ≤ 20 e 8 ≤ N ≤ 20");
  EXPECT_EQ(fora_do_espaco(h, "usdb.snt", 7, 15).value_or(""),
            "15N (Z = 7, N = 8) fora do espaço de usdb.snt: 8 ≤ Z ≤ 20 e 8 ≤ N ≤ 20");
  EXPECT_EQ(orbitas(h), "0d3/2 0d5/2 1s1/2");
}

TEST(Espaco, NucleusNames) {
  EXPECT_EQ(nome_nucleo(14, 28), "28Si");
  EXPECT_EQ(nome_nucleo(1, 1), "1H");
  EXPECT_EQ(nome_nucleo(118, 294), "294Og");
  EXPECT_EQ(nome_nucleo(119, 300), "Z=119 A=300");
  EXPECT_EQ(nome_nucleo(0, 1), "Z=0 A=1");
}

}  // namespace
}  // namespace ic_programa
