// Whether a space holds a nucleus, and how a space is named (the default
// space is the registry's: tests/ic/registro_test.cpp).
#include "fontes/espaco.h"

#include <gtest/gtest.h>

namespace fontes {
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

}  // namespace
}  // namespace fontes
