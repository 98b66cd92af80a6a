// Work cut into runs of about equal cost, one a thread, fixed by the costs
// alone: the same count of threads always gets the same runs, so that sums
// made a run a thread repeat run after run.
#pragma once

#include <cstdint>
#include <vector>

namespace ic {

// antes[i]: the cost of the items before item i, antes[n] the whole
// (nondecreasing, antes[0] = 0, n = antes.size() - 1). Returns the first
// item of run t of nt: the first whose cost before reaches t / nt of the
// whole; n for t >= nt. Preconditions: antes not empty, 0 <= t, nt >= 1.
std::int64_t inicio_da_parte(const std::vector<double>& antes, int t, int nt);

}  // namespace ic
