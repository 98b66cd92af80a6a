/*
 * Computes one Clebsch-Gordan coefficient from doubled angular momenta. Arguments that cannot
 * couple return 0 before any factorial is taken; the rest go through a square-root prefactor times
 * an alternating sum.
 */
#include "ic/clebsch.h"

#include <cmath>
#include <cstdlib>

namespace ic {

namespace {

long double fatorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// The order matters: with |m| <= j settled, the sum is not negative, so % 2 is a plain parity
// test.
bool valido(int dois_j, int dois_m) {
  return dois_j >= 0 && std::abs(dois_m) <= dois_j && (dois_j + dois_m) % 2 == 0;
}

}  // namespace

double cg(int j1, int m1, int j2, int m2, int j, int m) {
  if (!valido(j1, m1) || !valido(j2, m2) || !valido(j, m) || m1 + m2 != m) return 0.0;
  if (j < std::abs(j1 - j2) || j > j1 + j2 || (j1 + j2 + j) % 2 != 0) return 0.0;
  // Racah's formula with every argument halved: all the factorials below
  // have integer arguments because the parities were checked above.
  const int a = (j1 + j2 - j) / 2, b = (j1 - j2 + j) / 2, c = (-j1 + j2 + j) / 2;
  const long double pre = std::sqrt(
      (j + 1) * fatorial(a) * fatorial(b) * fatorial(c) / fatorial((j1 + j2 + j) / 2 + 1) *
      fatorial((j1 + m1) / 2) * fatorial((j1 - m1) / 2) * fatorial((j2 + m2) / 2) *
      fatorial((j2 - m2) / 2) * fatorial((j + m) / 2) * fatorial((j - m) / 2));
  long double soma = 0;
  // Terms with a negative factorial argument are skipped. For cg(1, 1, 1, -1, 0, 0), a = 1 and
  // only k = 0 survives with t = 1; pre = sqrt(1/2), giving 0.7071.
  for (int k = 0; k <= a; ++k) {
    const int d1 = (j1 - m1) / 2 - k, d2 = (j2 + m2) / 2 - k;
    const int d3 = (j - j2 + m1) / 2 + k, d4 = (j - j1 - m2) / 2 + k;
    if (d1 < 0 || d2 < 0 || d3 < 0 || d4 < 0 || a - k < 0) continue;
    const long double t = 1 / (fatorial(k) * fatorial(a - k) * fatorial(d1) * fatorial(d2) *
                               fatorial(d3) * fatorial(d4));
    soma += (k % 2 == 0) ? t : -t;
  }
  return static_cast<double>(pre * soma);
}

}  // namespace ic
