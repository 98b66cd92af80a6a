/*
 * Binary search over running costs finds each run's start, which also ends the run before.
 */
#include "ic/partes.h"

#include <algorithm>
#include <cassert>

namespace ic {

std::int64_t inicio_da_parte(const std::vector<double>& antes, int t, int nt) {
  assert(!antes.empty() && t >= 0 && nt >= 1);
  const std::int64_t n = static_cast<std::int64_t>(antes.size()) - 1;
  // A search here would drop trailing items of zero cost: {0, 4, 4} would give 1, not 2.
  if (t >= nt) return n;
  const double alvo = antes.back() * t / nt;
  return std::min<std::int64_t>(n,
                                std::lower_bound(antes.begin(), antes.end(), alvo) - antes.begin());
}

}  // namespace ic
