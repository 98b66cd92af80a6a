// Reading both shipped data files and building the whole table, as one
// `camadas_medidas --tabela` run does.
#include <benchmark/benchmark.h>

#include <string>

#include "fontes/dados_medidos.h"
#include "modelo/moments.h"
#include "saidas/tabela.h"

namespace {

const std::string pasta = MC_DADOS_FONTE;

void ler_os_dois(benchmark::State& st) {
  for (auto _ : st) {
    medidas::medidos m = medidas::carregar(pasta);
    benchmark::DoNotOptimize(m.nb.estados.data());
  }
}
BENCHMARK(ler_os_dois)->Unit(benchmark::kMillisecond);

void tabela_inteira(benchmark::State& st) {
  camadas::modo_fp();
  for (auto _ : st) {
    const medidas::medidos m = medidas::carregar(pasta);
    const medidas::nucleos_comparados j = medidas::juntar(m.nb, m.ia);
    std::string t = medidas::texto_tabela(j.nucleos);
    benchmark::DoNotOptimize(t.data());
  }
}
BENCHMARK(tabela_inteira)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
