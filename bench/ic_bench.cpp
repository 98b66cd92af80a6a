// Configuration mixing: whole calculations (28Si, the sd table, 48Cr, and
// 20Ne as the quick one), the matrix-vector product's memory traffic, and a
// plain copy loop's for comparison. Peak memory is the process's (run one
// benchmark per process with --benchmark_filter to read it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ic/base.h"
#include "ic/hamiltoniano.h"
#include "ic/ic.h"
#include "ic/rotacao.h"

namespace {

ic::interacao carrega(const std::string& nome) {
  std::ifstream f(std::string(MC_DADOS) + "/" + nome);
  std::ostringstream s;
  s << f.rdbuf();
  return ic::ler_interacao(s.str(), nome);
}

double pico_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void um_nucleo(benchmark::State& st, const char* arquivo, int z, int a) {
  const ic::interacao h = carrega(arquivo);
  ic::resultado r;
  for (auto _ : st) {
    r = ic::calcula(h, z, a, {});
    benchmark::DoNotOptimize(r.estados.data());
  }
  st.counters["dim"] = static_cast<double>(r.dimensao);
  st.counters["produtos"] = r.iteracoes;
  st.counters["convergiu"] = r.convergiu;
  st.counters["pico_MB"] = pico_mb();
}
BENCHMARK_CAPTURE(um_nucleo, ne20, "usdb.snt", 10, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(um_nucleo, si28, "usdb.snt", 14, 28)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(um_nucleo, cr48, "gxpf1a.snt", 24, 48)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every valence count of the sd shell, 0 to 12 protons and neutrons.
void tabela_sd(benchmark::State& st) {
  const ic::interacao h = carrega("usdb.snt");
  int falhas = 0;
  for (auto _ : st)
    for (int p = 0; p <= 12; ++p)
      for (int n = 0; n <= 12; ++n) {
        const ic::resultado r = ic::calcula(h, 8 + p, 16 + p + n, {});
        falhas += !r.convergiu;
      }
  st.counters["sem_convergir"] = falhas;
  st.counters["pico_MB"] = pico_mb();
}
BENCHMARK(tabela_sd)->Unit(benchmark::kMillisecond)->Iterations(1);

// H x alone. The rate is the nonzero elements of H the product visits per
// second (each symmetric pair counted twice, as the product meets it), to
// set beside the plain copy's bandwidth below. With MC_OPENMP, run it with
// OMP_NUM_THREADS=1 and 2 for the threads' gain.
void produto(benchmark::State& st, const char* arquivo, int p, int n) {
  const ic::interacao h = carrega(arquivo);
  const ic::tabela_v v(h, h.nucleo_z + h.nucleo_n + p + n);
  const ic::base b = ic::monta_base(h, p, n, (p + n) % 2);
  const ic::hamiltoniano ham(h, v, b);
  std::vector<double> x(b.dim, 1.0), y(b.dim);
  for (auto _ : st) {
    ham.aplica(x.data(), y.data());
    benchmark::DoNotOptimize(y.data());
  }
  st.counters["elementos"] = static_cast<double>(ham.produtos());
  st.counters["elementos/s"] = benchmark::Counter(static_cast<double>(ham.produtos()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
  st.counters["pico_MB"] = pico_mb();
}
BENCHMARK_CAPTURE(produto, si28, "usdb.snt", 6, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(produto, cr48, "gxpf1a.snt", 4, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same in the even-J half of the M = 0 basis (ic/rotacao.h): the
// half's components to the rows the product reads, the rows it computes,
// and back, as a Lanczos step in the half does it.
void produto_metade(benchmark::State& st, const char* arquivo, int p, int n) {
  const ic::interacao h = carrega(arquivo);
  const ic::tabela_v v(h, h.nucleo_z + h.nucleo_n + p + n);
  const ic::base b = ic::monta_base(h, p, n, 0);
  const auto linhas = ic::linhas_da_metade(b);
  const ic::hamiltoniano ham(h, v, b, ic::monta_saltos(b.p, ic::grupos_usados(b, true)),
                             ic::monta_saltos(b.n, ic::grupos_usados(b, false)), &linhas);
  const ic::metade m = ic::monta_metade(b, 1);
  std::vector<double> xc(m.dim, 1.0), yc(m.dim), x(b.dim), y(b.dim);
  for (auto _ : st) {
    ic::expande(m, xc.data(), x.data());
    ham.aplica(x.data(), y.data());
    ic::contrai(m, y.data(), yc.data());
    benchmark::DoNotOptimize(yc.data());
  }
  st.counters["dim_metade"] = static_cast<double>(m.dim);
  st.counters["elementos"] = static_cast<double>(ham.produtos());
  st.counters["elementos/s"] = benchmark::Counter(static_cast<double>(ham.produtos()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(produto_metade, si28, "usdb.snt", 6, 6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(produto_metade, cr48, "gxpf1a.snt", 4, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What this machine's memory gives a plain copy of 128 MB (read + write).
void copia(benchmark::State& st) {
  std::vector<double> a(16 << 20, 1.0), b(16 << 20);
  for (auto _ : st) {
    for (std::size_t i = 0; i < a.size(); ++i) b[i] = a[i];
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  st.counters["GB/s"] = benchmark::Counter(2.0 * 8 * static_cast<double>(a.size()) / 1e9,
                                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(copia)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the machine gives threads apart from the engine: each thread runs
// the same private loop and the time shown is the run's over all the
// threads' iterations, so that it halves on Threads(2) as far as the machine
// runs two side by side. conta is arithmetic on 4 KB (each core's own),
// copia 64 MB read and written a thread (the memory's, shared).
void paralelo_conta(benchmark::State& st) {
  std::vector<double> a(512, 1.0);
  for (auto _ : st) {
    double s[8] = {};
    for (int r = 0; r < 20000; ++r)
      for (std::size_t i = 0; i < a.size(); i += 8)
        for (int t = 0; t < 8; ++t) s[t] = s[t] * 0.999 + a[i + t];
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(paralelo_conta)->Unit(benchmark::kMillisecond)->UseRealTime()->Threads(1)->Threads(2);

void paralelo_copia(benchmark::State& st) {
  std::vector<double> a(4 << 20, 1.0), b(4 << 20);
  for (auto _ : st) {
    for (std::size_t i = 0; i < a.size(); ++i) b[i] = a[i];
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(paralelo_copia)->Unit(benchmark::kMillisecond)->UseRealTime()->Threads(1)->Threads(2);

}  // namespace

BENCHMARK_MAIN();
