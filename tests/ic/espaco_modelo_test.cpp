// The filling order the core check uses, recomputed: its 2j + 1 sum to the
// magic numbers, and the core of a space is every orbit before its first.
#include "ic/espaco_modelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The running sums of 2j + 1 pass through 2, 8, 20, 28, 50 (every magic
// number the order reaches), each orbit once, j = l +- 1/2.
TEST(EspacoModelo, OrdemDeEnchimentoFechaNosNumerosMagicos) {
  std::vector<int> somas;
  int s = 0;
  for (const ic::nivel_enchimento& o : ic::ordem_enchimento) {
    EXPECT_TRUE(o.dois_j == 2 * o.l + 1 || o.dois_j == 2 * o.l - 1);
    s += o.dois_j + 1;
    somas.push_back(s);
  }
  for (int magico : {2, 8, 20, 28, 50})
    EXPECT_NE(std::find(somas.begin(), somas.end(), magico), somas.end()) << magico;
  EXPECT_EQ(somas.back(), 70);
  for (std::size_t i = 0; i < std::size(ic::ordem_enchimento); ++i)
    for (std::size_t k = i + 1; k < std::size(ic::ordem_enchimento); ++k)
      EXPECT_FALSE(ic::ordem_enchimento[i].n == ic::ordem_enchimento[k].n &&
                   ic::ordem_enchimento[i].l == ic::ordem_enchimento[k].l &&
                   ic::ordem_enchimento[i].dois_j == ic::ordem_enchimento[k].dois_j);
}

// The core below orbits given in any order; an orbit beyond the order, or a
// species without orbits, gives -1.
TEST(EspacoModelo, CarocoAbaixoDasOrbitas) {
  struct {
    std::vector<ic::orbita> orbitas;
    int z, n;
  } casos[] = {
      // 0p1/2 neutrons alone lie above 0s1/2 and 0p3/2 full.
      {{{0, 1, 1, -1}, {0, 1, 3, -1}, {0, 1, 1, 1}}, 2, 6},
      {{{1, 0, 1, -1}, {0, 2, 5, 1}}, 14, 8},
      {{{0, 4, 9, -1}, {1, 1, 3, -1}, {0, 3, 7, 1}}, 28, 20},
      {{{2, 1, 3, -1}}, -1, -1},
  };
  for (const auto& c : casos) {
    ic::espaco_modelo e;
    e.orbitas = c.orbitas;
    EXPECT_EQ(ic::caroco_abaixo(e, -1), c.z);
    EXPECT_EQ(ic::caroco_abaixo(e, 1), c.n);
  }
  ic::espaco_modelo e;
  e.orbitas = {{0, 4, 9, -1}, {1, 1, 1, 1}};
  EXPECT_EQ(ic::nome_orbita(e.orbitas[0]), "0g9/2");
  EXPECT_TRUE(ic::paridade_mista(e));
  EXPECT_EQ(ic::capacidade(e, -1), 10);
  EXPECT_EQ(ic::capacidade(e, 1), 2);
}

}  // namespace
