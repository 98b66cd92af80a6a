// The additivity rule for odd-odd moments, on cases worked by hand.
#include "comparacao/aditividade.h"

#include <gtest/gtest.h>

#include "modelo/moments.h"

namespace medidas {
namespace {

TEST(Aditividade, HandWorkedCases) {
  struct caso {
    const char* canto;
    int dois_jp;
    double mu_p;
    int dois_jn;
    double mu_n;
    int dois_j;
    double mu;
  };
  const caso linhas[] = {
      // 40K's levels, proton 1d3/2 and neutron 1f7/2: g_p = 0.082, g_n = -0.54714286;
      // (j_p(j_p+1) - j_n(j_n+1)) / (J(J+1)) = -12/20, so mu = 2 (-0.46514286 - 0.6 0.62914286).
      {"40K at its measured J = 4", 3, 0.123, 7, -1.915, 8, -1.6852571428571},
      // The stretched J = j_p + j_n is the plain sum the dialogue prints.
      {"40K at J = j_p + j_n: the sum", 3, 0.123, 7, -1.915, 10, 0.123 - 1.915},
      // The lowest J = 2: -12/6 = -2, so mu = (g_p + g_n) - 2 (g_p - g_n) = -g_p + 3 g_n.
      {"40K at J = |j_p - j_n|", 3, 0.123, 7, -1.915, 4, -0.082 + 3 * -1.915 / 3.5},
      // Two s1/2 nucleons at J = 1, the deuteron's: the sum again, 2.795 - 1.915.
      {"two s1/2 nucleons, J = 1", 1, 2.795, 1, -1.915, 2, 0.88},
      // Equal j: the middle term vanishes, mu = (J/2)(g_p + g_n); 6Li's 1p3/2 pair.
      {"equal j at J = 1", 3, 3.793, 3, -1.913, 2, 0.5 * (3.793 - 1.913) / 1.5},
      // Equal g as well: mu = g J.
      {"equal j and g: g J", 3, 1.5, 3, 1.5, 4, 2.0},
      {"J = 0 has no moment", 3, 3.793, 3, -1.913, 0, 0.0},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    EXPECT_NEAR(mu_aditivo(c.dois_jp, c.mu_p, c.dois_jn, c.mu_n, c.dois_j), c.mu, 1e-9);
  }
}

// From the model's prediction: its Schmidt moments, and J only in its range.
TEST(Aditividade, FromThePrediction) {
  camadas::modo_fp();
  const previsao k = prever(19, 40);
  EXPECT_NEAR(mu_aditivo(k, 8), mu_aditivo(3, k.proton.muschmidt, 7, k.neutron.muschmidt, 8), 0.0);
  EXPECT_NEAR(mu_aditivo(k, 10), k.proton.muschmidt + k.neutron.muschmidt, 1e-6);
  struct caso {
    int dois_j;
    bool dentro;
  };
  // 40K's range is J = 2 to 5, whole numbers only.
  const caso linhas[] = {{2, false}, {4, true}, {8, true}, {10, true}, {12, false}, {7, false}};
  for (const caso& c : linhas) EXPECT_EQ(no_intervalo(k, c.dois_j), c.dentro) << c.dois_j;
  EXPECT_FALSE(no_intervalo(prever(83, 209), 9));  // odd-A: no range
}

}  // namespace
}  // namespace medidas
