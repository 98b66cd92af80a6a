// The ground band of 48Cr with GXPF1A, 0+ to 16+ by even J, each J in the
// basis of M = J: the goal is under two minutes on one core. (camadas_ic
// --yrast also computes the odd J, each in a basis about as large as the
// even J below it.) One iteration; the
// counters give the band so that a run shows where it bends. Measured once
// on the shared 2-core machine (load about 15, nice 10): 294 s of CPU,
// 1,222 s wall, 573 MB peak; every level converged. The goal is missed by
// a factor 2.5; the 0+ at M = 0 (1,963,461 states) is the largest basis.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ic/eletromagnetico.h"

namespace {

void yrast_cr48(benchmark::State& st) {
  std::ifstream f(std::string(MC_DADOS) + "/gxpf1a.snt");
  std::ostringstream s;
  s << f.rdbuf();
  const ic::interacao h = ic::ler_interacao(s.str(), "gxpf1a.snt");
  ic::opcoes o;
  o.estados = 1;
  ic::banda_yrast b;
  for (auto _ : st) {
    b = ic::calcula_yrast(h, 24, 48, o, {}, 32, 4);
    benchmark::DoNotOptimize(b.niveis.data());
  }
  bool todos = true;
  for (const ic::nivel_yrast& nv : b.niveis) {
    todos = todos && nv.achado && nv.convergiu;
    const std::string j = std::to_string(nv.dois_j / 2);
    st.counters["E" + j] = nv.e - b.niveis[0].e;
    if (nv.tem_be2) st.counters["BE2_" + j] = nv.be2;
  }
  st.counters["convergiu"] = todos;
}
BENCHMARK(yrast_cr48)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
