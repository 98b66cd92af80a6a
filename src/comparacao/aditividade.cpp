/*
 * Works out the moment of two coupled odd nucleons, from plain numbers or from a prediction. The
 * range checks are asserts, gone under NDEBUG, so callers test `no_intervalo` first.
 */
#include "comparacao/aditividade.h"

#include <cassert>
#include <cstdlib>

namespace medidas {

double mu_aditivo(int dois_jp, double mu_p, int dois_jn, double mu_n, int dois_j) {
  assert(dois_jp > 0 && dois_jn > 0);
  assert(dois_j >= std::abs(dois_jp - dois_jn) && dois_j <= dois_jp + dois_jn);
  assert((dois_j - std::abs(dois_jp - dois_jn)) % 2 == 0);
  // J = 0 would divide by zero below.
  if (dois_j == 0) return 0.0;
  const double jp = dois_jp / 2.0, jn = dois_jn / 2.0, j = dois_j / 2.0;
  const double gp = mu_p / jp, gn = mu_n / jn;
  // With j_p = 3/2, mu_p = 3, j_n = 1/2, mu_n = -1 the g are 2 and -2; J = 2 gives 1 * (0 + 4 * 3
  // / 6) = 2, the plain sum.
  return j / 2.0 * (gp + gn + (gp - gn) * (jp * (jp + 1.0) - jn * (jn + 1.0)) / (j * (j + 1.0)));
}

bool no_intervalo(const previsao& p, int dois_j) {
  return p.c == camadas::classe::impar_impar && dois_j >= p.dois_j_min && dois_j <= p.dois_j_max &&
         (dois_j - p.dois_j_min) % 2 == 0;
}

double mu_aditivo(const previsao& p, int dois_j) {
  assert(no_intervalo(p, dois_j));
  return mu_aditivo(static_cast<int>(p.proton.orbita.j * 2.0f), p.proton.muschmidt,
                    static_cast<int>(p.neutron.orbita.j * 2.0f), p.neutron.muschmidt, dois_j);
}

}  // namespace medidas
