// The yrast band of 48Cr with GXPF1A to 16+, as `camadas_ic 24 48 --yrast
// --jmax 16` computes it (every J, passo 2), and its ground band alone (the
// even J, passo 4): the goal is under two minutes on one core for the
// whole. One iteration each; the counters give the band so that a run shows
// where it bends. The low J of both parities come from the two halves of
// M = 0 (1,963,461 states), the others from their bases of M = J.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ic/eletromagnetico.h"

namespace {

void yrast_cr48(benchmark::State& st, int passo) {
  std::ifstream f(std::string(MC_DADOS) + "/gxpf1a.snt");
  std::ostringstream s;
  s << f.rdbuf();
  const ic::interacao h = ic::ler_interacao(s.str(), "gxpf1a.snt");
  ic::opcoes o;
  o.estados = 1;
  ic::banda_yrast b;
  for (auto _ : st) {
    b = ic::calcula_yrast(h, 24, 48, o, {}, 32, passo);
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
BENCHMARK_CAPTURE(yrast_cr48, todos_os_j, 2)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(yrast_cr48, j_pares, 4)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
