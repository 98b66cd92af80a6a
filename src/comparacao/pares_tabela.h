// The committed configuration-mixing tables against the measured levels:
// every nucleus of a table paired by comparacao/pares, the pairs of each
// interaction collected for the summary, the levels CSV and the figure of
// the first 2+ state, and the first 2+ of each even-even nucleus.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "comparacao/estatistica_niveis.h"
#include "comparacao/pares.h"
#include "fontes/ic_tabela.h"
#include "fontes/niveis.h"
#include "ic/registro.h"

namespace comparacao {

// The states of Z, A among a table's rows, lowest first; empty when the
// table does not hold the nucleus.
std::vector<calculado> calculados_da_tabela(const std::vector<medidas::estado_ic>& es, int z,
                                            int a);

// The parities a space of the registry makes for a nucleus whose lowest
// computed state has parity `paridade`: both when its orbits have both
// parities, else that one (a single major shell fixes it by the count of
// valence nucleons). Precondition: paridade is +1 or -1, e.orbitas names
// orbits as "0d5/2".
paridades paridades_da_tabela(const ic::espaco_conhecido& e, int paridade);

// One matched pair of one nucleus.
struct par_tabela {
  int z = 0, a = 0;
  int dois_j = 0, paridade = 1;
  int ordem = 0;              // 1 for the lowest state of its J^pi, then upwards
  int calculado = 0;          // index of the computed state, 0 for the lowest
  double ex = 0.0;            // computed, MeV above the computed lowest state
  int nivel = 0;              // the level's number in the RIPL-3 file
  double energia = 0.0;       // measured, MeV
  std::string texto_energia;  // the measured energy as the file writes it
  fontes::atribuicao atribuicao = fontes::atribuicao::firme;
  double diferenca = 0.0;  // ex - energia
  // The computed lowest state with the measured ground state: both at zero,
  // a pair that measures nothing.
  bool fundamental() const { return calculado == 0 && energia == 0.0; }
};

// The first computed 2+ state of an even-even nucleus, and its partner.
struct primeiro_2 {
  int z = 0, a = 0;
  double ex = 0.0;       // computed, MeV
  bool par = false;      // a measured partner
  int nivel = 0;         // its number, when par
  double energia = 0.0;  // measured, MeV, when par
  std::string texto_energia;
  // When !par: why the lowest measured level that may be 2+ has none, or
  // that the file has no such level below the levels compared.
  std::string sem_par;
};

// The pairs of every nucleus of one interaction's table.
struct pares_interacao {
  const ic::espaco_conhecido* espaco = nullptr;
  const ic::interacao_conhecida* interacao = nullptr;
  std::size_t nucleos = 0;             // of the table
  std::size_t nucleos_com_niveis = 0;  // of those, with levels in the library
  std::vector<par_tabela> pares;       // by Z, A, then computed index
  std::vector<primeiro_2> e2;          // the even-even nuclei whose table has a 2+, by Z, A
  // The pairs of excited levels, for the statistics (the ground-state pair
  // left out).
  std::vector<diferenca_nivel> excitados() const;
};

// The levels of Z, A, or null when the library has none.
using niveis_de = std::function<const fontes::nuclideo*(int z, int a)>;

// The levels of a data folder's library, each element's file read once, on
// first use. Precondition: fontes::ha_niveis(pasta).
niveis_de niveis_da_pasta(const std::string& pasta);

// Pairs every nucleus of rows `es` (one interaction's table, in its order).
// Preconditions: i.espaco and i.interacao not null; the rows of a nucleus
// together, as ler_tabela_ic checks.
pares_interacao parear_tabela(const ic::interacao_no_espaco& i,
                              const std::vector<medidas::estado_ic>& es, const niveis_de& niveis);

// Every committed table of the registry (ic::com_tabela) from the data
// folder, each paired with the level library of that folder; a table file
// missing from the folder is skipped. erro_dados as the readers give it.
// Precondition: fontes::ha_niveis(pasta).
std::vector<pares_interacao> parear_tabelas(const std::string& pasta);

// parear with the parities space e makes for the nucleus of cs (a table's
// states, calculados_da_tabela). Precondition: cs not empty.
pareamento parear_nucleo(const ic::espaco_conhecido& e, const std::vector<calculado>& cs,
                         const std::vector<fontes::nivel_medido>& ns);

}  // namespace comparacao
