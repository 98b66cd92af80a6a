// Clebsch-Gordan coefficients: orthogonality and closed forms.
#include "ic/clebsch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Sum over m1, m2 of <j1 m1 j2 m2|J M><j1 m1 j2 m2|J' M> = delta_JJ', for
// every pair of angular momenta of the sd and pf shells (and l with 1/2).
TEST(Clebsch, Ortogonalidade) {
  for (int j1 = 0; j1 <= 8; ++j1)
    for (int j2 = 0; j2 <= 8; ++j2)
      for (int j = std::abs(j1 - j2); j <= j1 + j2; j += 2)
        for (int jl = std::abs(j1 - j2); jl <= j1 + j2; jl += 2)
          for (int m = -std::min(j, jl); m <= std::min(j, jl); m += 2) {
            double s = 0;
            for (int m1 = -j1; m1 <= j1; m1 += 2)
              s += ic::cg(j1, m1, j2, m - m1, j, m) * ic::cg(j1, m1, j2, m - m1, jl, m);
            EXPECT_NEAR(s, j == jl ? 1.0 : 0.0, 1e-14) << j1 << " " << j2 << " " << j << " " << jl;
          }
}

// Known values (2j arguments): stretched, J = 0, and the spin-1/2 forms
// <l ml 1/2 1/2|l+1/2 m> = sqrt((l + ml + 1)/(2l + 1)) and
// <l ml 1/2 -1/2|l-1/2 m> = sqrt((l + ml)/(2l + 1)),
// <l ml 1/2 1/2|l-1/2 m> = -sqrt((l - ml)/(2l + 1)).
TEST(Clebsch, FormasConhecidas) {
  struct {
    int j1, m1, j2, m2, j, m;
    double v;
  } casos[] = {
      {1, 1, 1, -1, 2, 0, std::sqrt(0.5)},
      {1, 1, 1, -1, 0, 0, std::sqrt(0.5)},
      {1, -1, 1, 1, 0, 0, -std::sqrt(0.5)},
      {2, 2, 2, -2, 0, 0, 1 / std::sqrt(3.0)},
      {2, 0, 2, 0, 4, 0, std::sqrt(2.0 / 3)},
      {2, 0, 2, 0, 2, 0, 0.0},
      {7, 7, 5, 5, 12, 12, 1.0},
      {7, 3, 7, -3, 0, 0, 1 / std::sqrt(8.0)},   // (-1)^(j - m) / sqrt(2j + 1)
      {4, 0, 1, 1, 5, 1, std::sqrt(3.0 / 5)},    // l = 2, ml = 0
      {4, 2, 1, -1, 3, 1, std::sqrt(3.0 / 5)},   // l = 2, ml = 1
      {4, 0, 1, 1, 3, 1, -std::sqrt(2.0 / 5)},   // -sqrt((l - ml)/(2l + 1))
      {6, -2, 1, 1, 7, -1, std::sqrt(3.0 / 7)},  // l = 3, ml = -1
      // Arguments that do not couple.
      {1, 1, 1, 1, 2, 0, 0.0},
      {2, 0, 2, 0, 6, 0, 0.0},
      {3, 1, 3, 1, 3, 2, 0.0},
      {3, 5, 1, -1, 4, 4, 0.0},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(ic::cg(c.j1, c.m1, c.j2, c.m2, c.j, c.m), c.v, 1e-15)
        << c.j1 << " " << c.m1 << " " << c.j2 << " " << c.m2 << " " << c.j << " " << c.m;
}

}  // namespace
