// The additivity rule for odd-odd moments: on cases worked by hand, and on
// every odd-odd nucleus of the model.
#include "comparacao/aditividade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// On every odd-odd nucleus the model predicts, the rule as the coupling of
// the two odd nucleons' orbits makes it: the range is the multiplet j_p (x)
// j_n, 2 min(j_p, j_n) + 1 values of J from |j_p - j_n| to j_p + j_n; at
// the stretched J the moment is the sum of the two Schmidt moments the
// dialogue prints; the rule does not tell the proton from the neutron; and
// for equal j the moment is g J, with g their mean. A nucleus of another
// class has no range.
TEST(Aditividade, OnEveryOddOddNucleusOfTheModel) {
  camadas::modo_fp();
  int impares_impares = 0;
  for (std::int32_t z = 1; z <= camadas::z_max; ++z) {
    for (std::int32_t a = z + 1; a <= camadas::a_max; ++a) {
      if (!coberto(z, a)) continue;
      const previsao k = prever(z, a);
      SCOPED_TRACE(std::to_string(z) + " " + std::to_string(a));
      if (k.c != camadas::classe::impar_impar) {
        for (int dois_j = 0; dois_j <= 30; ++dois_j) ASSERT_FALSE(no_intervalo(k, dois_j));
        continue;
      }
      ++impares_impares;
      const int jp = static_cast<int>(k.proton.orbita.j * 2.0f);
      const int jn = static_cast<int>(k.neutron.orbita.j * 2.0f);
      int no_multipleto = 0;
      for (int dois_j = 0; dois_j <= jp + jn + 2; ++dois_j) {
        const bool acoplado = dois_j >= std::abs(jp - jn) && dois_j <= jp + jn && dois_j % 2 == 0;
        ASSERT_EQ(no_intervalo(k, dois_j), acoplado) << "2J " << dois_j;
        no_multipleto += acoplado;
      }
      ASSERT_EQ(no_multipleto, std::min(jp, jn) + 1);
      ASSERT_NEAR(mu_aditivo(k, jp + jn), k.proton.muschmidt + k.neutron.muschmidt, 1e-5);
      for (int dois_j = std::abs(jp - jn); dois_j <= jp + jn; dois_j += 2) {
        const double mu = mu_aditivo(k, dois_j);
        ASSERT_NEAR(mu, mu_aditivo(jn, k.neutron.muschmidt, jp, k.proton.muschmidt, dois_j), 1e-9)
            << "2J " << dois_j;
        if (jp == jn) {
          const double g = (k.proton.muschmidt + k.neutron.muschmidt) / jp;
          ASSERT_NEAR(mu, g * dois_j / 2.0, 1e-5) << "2J " << dois_j;
        }
      }
    }
  }
  // The loop met the odd-odd nuclei: Z and N odd, each with a level.
  EXPECT_GT(impares_impares, 5000);
}

}  // namespace
}  // namespace medidas
