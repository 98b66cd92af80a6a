// The chart of nuclides coloured by which calculation covers each nucleus:
// the cells of the verdict chart (every ground state the extreme model
// covers), each marked with the committed configuration-mixing tables that
// hold it. The tables and their spaces come from the registry
// (ic/registro.h), so a table added there appears here with no other change.
// A nucleus held by several tables shows each of them: its cell is cut into
// one stripe per table, in registry order, and its class is that set.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "saidas/figuras.h"

namespace medidas {

// One committed table of the registry and the nuclei whose ground state it
// holds, by (Z, A).
struct tabela_coberta {
  std::string espaco, interacao, titulo, referencia, arquivo;
  std::set<std::pair<int, int>> nucleos;
};

// A space's place in the chart: its core and the core plus the full space.
struct borda_espaco {
  std::string espaco;
  int z0 = 0, n0 = 0, z1 = 0, n1 = 0;
};

struct cobertura_lida {
  std::vector<tabela_coberta> tabelas;  // registry order
  std::vector<borda_espaco> bordas;     // one per registry space
};

// Every registry table and the default interaction of every space, read from
// the data folder; erro_dados (or the interaction's error) names a file that
// cannot be read.
cobertura_lida ler_cobertura(const std::string& pasta);

// The class of Z, A: bit i set when tabelas[i] holds it; 0 for the extreme
// model only. Precondition: tabelas.size() <= 32.
unsigned classe_cobertura(const std::vector<tabela_coberta>& tabelas, int z, int a);
// The legend's text of a class: "só o modelo extremo", "USDB (sd)",
// "GXPF1A e KB3G (pf)", "USDB (sd) + GXPF1A (pf)".
std::string texto_cobertura(const std::vector<tabela_coberta>& tabelas, unsigned classe);

struct celula_coberta {
  std::string nome;
  int z = 0, n = 0;
  unsigned classe = 0;
  double x = 0.0, y = 0.0;  // the centre
  std::string dica;
};

struct classe_contada {
  unsigned classe = 0;
  std::size_t contagem = 0;
};

struct carta_cobertura {
  carta_nuclideos base;  // the verdict chart's frame and axes
  double largura = 0.0;  // the base's width and room for the longer legend
  double altura = 0.0;   // the base's height and the lines of sources
  std::vector<tabela_coberta> tabelas;
  std::vector<borda_espaco> bordas;
  std::vector<celula_coberta> celulas;  // in the table's order
  // Each class present, the extreme model alone first, then by the first
  // table it holds and by the set.
  std::vector<classe_contada> classes;
  // Nuclei of some table that the chart has no cell for: the chart holds only
  // NUBASE2020's ground states that the extreme model covers.
  std::size_t fora = 0;
};

carta_cobertura fazer_cobertura(const std::vector<nucleo_comparado>& ls, cobertura_lida t);

// The figure as an SVG file of its own. It holds
//   <g class="cobertura C"> with one <g data-nucleo="NAME"> per cell (C: the
//   class as a number), <g class="legenda"> with one <text class="classe"> per
//   class present, <g class="bordas"> with one <rect data-espaco=..> per space.
std::string svg_cobertura(const carta_cobertura& c);

}  // namespace medidas
