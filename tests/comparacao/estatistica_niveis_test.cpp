// The summary's statistics of level differences on small sets whose median,
// rms and fraction can be worked by hand; rows grouped by what they defend.
#include "comparacao/estatistica_niveis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace comparacao {
namespace {

struct maior {
  int z, a;
  std::size_t pares;
  double soma_quadrados;
};

struct caso {
  const char* canto;
  std::vector<diferenca_nivel> ds;
  std::size_t maiores;
  std::size_t pares;
  double mediana, rms;
  std::size_t dentro;
  double fracao;
  std::vector<maior> esperados;
};

const std::vector<caso> casos = {
    // The empty set: zero everywhere, no nucleus, no division by zero.
    {"vazio", {}, 3, 0, 0.0, 0.0, 0, 0.0, {}},

    // The median: the middle value of an odd count, whatever the order given;
    // the mean of the middle two of an even count; negative values sort below.
    {"mediana de três, fora de ordem",
     {{12, 24, 0.5}, {12, 24, -0.1}, {12, 24, 0.2}},
     1,
     3,
     0.2,
     std::sqrt((0.25 + 0.01 + 0.04) / 3.0),
     2,
     2.0 / 3.0,
     {{12, 24, 3, 0.30}}},
    {"mediana de quatro: a média dos dois do meio",
     {{8, 18, -0.4}, {8, 18, 0.1}, {8, 18, 0.3}, {8, 18, -1.0}},
     1,
     4,
     (-0.4 + 0.1) / 2.0,
     std::sqrt((0.16 + 0.01 + 0.09 + 1.0) / 4.0),
     2,
     0.5,
     {{8, 18, 4, 1.26}}},

    // The fraction within 0.3 MeV counts |d| = 0.3 in, on both sides.
    {"a tolerância inclui a borda",
     {{10, 20, 0.3}, {10, 20, -0.3}, {10, 20, 0.31}, {10, 20, -0.31}},
     0,
     4,
     0.0,
     std::sqrt((0.09 + 0.09 + 0.0961 + 0.0961) / 4.0),
     2,
     0.5,
     {}},

    // The nuclei that weigh most: by sum of squares, not by count of pairs
    // nor by the largest single difference; ties by Z, then A; a nucleus
    // whose pairs are exact is not listed; at most `maiores` of them.
    {"os que mais pesam",
     {{14, 28, 0.2},
      {14, 28, 0.2},
      {14, 28, 0.2},
      {12, 24, 0.5},
      {10, 20, 0.3},
      {10, 22, 0.4},
      {8, 18, 0.4},
      {16, 32, 0.0}},
     3,
     8,
     0.25,
     std::sqrt((3 * 0.04 + 0.25 + 0.09 + 0.16 + 0.16) / 8.0),
     5,
     5.0 / 8.0,
     {{12, 24, 1, 0.25}, {8, 18, 1, 0.16}, {10, 22, 1, 0.16}}},
    {"um núcleo exato não entra", {{16, 32, 0.0}, {16, 32, 0.0}}, 5, 2, 0.0, 0.0, 2, 1.0, {}},
};

TEST(EstatisticaNiveis, Casos) {
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const estatistica_niveis r = estatisticas(c.ds, 0.3, c.maiores);
    EXPECT_EQ(r.pares, c.pares);
    EXPECT_NEAR(r.mediana, c.mediana, 1e-12);
    EXPECT_NEAR(r.rms, c.rms, 1e-12);
    EXPECT_EQ(r.dentro, c.dentro);
    EXPECT_NEAR(r.fracao_dentro, c.fracao, 1e-12);
    ASSERT_EQ(r.maiores.size(), c.esperados.size());
    double soma = 0.0;
    for (const diferenca_nivel& x : c.ds) soma += x.d * x.d;
    for (std::size_t k = 0; k < c.esperados.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(r.maiores[k].z, c.esperados[k].z);
      EXPECT_EQ(r.maiores[k].a, c.esperados[k].a);
      EXPECT_EQ(r.maiores[k].pares, c.esperados[k].pares);
      EXPECT_NEAR(r.maiores[k].soma_quadrados, c.esperados[k].soma_quadrados, 1e-12);
      EXPECT_NEAR(r.maiores[k].fracao, c.esperados[k].soma_quadrados / soma, 1e-12);
    }
  }
}

}  // namespace
}  // namespace comparacao
