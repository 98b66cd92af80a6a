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

}  // namespace ic
