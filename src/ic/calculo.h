// The whole calculation with the coupling order of the moments as a
// parameter: the comparison that chose the order in calcula uses it.
#pragma once

#include "ic/ic.h"
#include "ic/observaveis.h"

namespace ic {

// calcula with the moments in the given coupling order.
resultado calcula_com(const interacao& h, int z, int a, const opcoes& o, acoplamento ordem);

// Lanczos vectors kept for k wanted states of a basis of dim states.
int vetores_guardados(std::int64_t dim, int k);

// A state of integer J = dois_j / 2 given over the basis of M = 0 (x0; the
// valence counts p, n and the parity of h's nucleus of mass a), raised to
// M = J by J+ and normalised, with its energy and residual |H x - E x| from
// one product of H at M = J: what is reported is the raised vector's own.
// Preconditions: dois_j even and >= 0; x0 of that basis's size, of J =
// dois_j / 2 (J+ would leave nothing of a state of lower J).
struct estado_em_m {
  double e = 0.0, residuo = 0.0;
  std::vector<double> x;  // over the basis of M = J
};
estado_em_m eleva_a_m_igual_j(const interacao& h, int a, int p, int n, int paridade, int dois_j,
                              const std::vector<double>& x0);

}  // namespace ic
