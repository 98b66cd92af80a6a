// The renderer against std::to_chars(float) (shortest form) on the same
// uniformly random finite bit patterns.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <vector>

#include "console/real.h"

namespace {

// Built on the first call and then shared, so both benchmarks walk the same values in the same
// order; the fixed seed repeats them from run to run.
const std::vector<std::uint32_t>& padroes() {
  static const std::vector<std::uint32_t> p = [] {
    std::vector<std::uint32_t> v;
    std::mt19937 g(7);
    while (v.size() < (1u << 16)) {
      const auto x = static_cast<std::uint32_t>(g());
      // An exponent field of all ones means infinity or NaN. Those draws are dropped and replaced,
      // so exactly 65,536 patterns remain, zeros and subnormals among them.
      if ((x & 0x7F800000u) != 0x7F800000u) v.push_back(x);
    }
    return v;
  }();
  return p;
}

void texto_real(benchmark::State& st) {
  const auto& p = padroes();
  char b[consola::real_max];
  std::size_t i = 0;
  for (auto _ : st) {
    // The mask must stay the table size less one: i = 65536 wraps to entry 0.
    benchmark::DoNotOptimize(consola::texto_real(p[i++ & 0xFFFFu], b));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations());
}

void to_chars_float(benchmark::State& st) {
  const auto& p = padroes();
  char b[32];
  std::size_t i = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(
        std::to_chars(b, b + sizeof b, std::bit_cast<float>(p[i++ & 0xFFFFu])));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations());
}

BENCHMARK(texto_real);
BENCHMARK(to_chars_float);

}  // namespace

BENCHMARK_MAIN();
