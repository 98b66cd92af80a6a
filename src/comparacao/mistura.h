// The configuration-mixing prediction beside the extreme model: where a
// shipped table holds the nucleus, its ground state joins the nucleus' row
// and is judged, and the two models are counted side by side on the same
// nuclei, table by table (saidas/texto_mistura.h writes both).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comparacao/juncao.h"
#include "fontes/ic_tabela.h"
#include "fontes/quadrupolo.h"

namespace medidas {

// Points each row whose nucleus the tables hold at its ground state (and, when
// that is a 0+, at the lowest 2+ the table has) and judges it. The rows then
// point into t.
void ligar_ic(nucleos_comparados& j, const tabela_ic& t);

// Whether the extreme model's Schmidt moment lies within tolerancia_mu of a
// measured moment with one signed reading; nothing for other rows.
std::optional<bool> mu_extremo_perto(const nucleo_comparado& l);

// How many of the same nuclei each model gets right.
struct acertos {
  std::size_t extremo = 0, mistura = 0, total = 0;
};

// The two models on the nuclei one table holds, the mixing one as that
// table's interaction predicts them.
struct lado_a_lado {
  std::string espaco;     // "sd", as the registry names it
  std::string interacao;  // "usdb"
  std::size_t nucleos = 0;
  acertos impar_firme;  // odd-A, firm J^pi right
  acertos impar_impar;  // odd-odd, J right (extreme: in its range), any parity
  acertos momentos;     // odd-A, moment within tolerancia_mu of a signed measurement
};

// One entry per table of t.tabelas, in its order (the registry's); a nucleus
// on the border of two spaces counts in each table that holds it.
std::vector<lado_a_lado> comparar_modelos(const std::vector<nucleo_comparado>& ls,
                                          const tabela_ic& t);

// The tables' quadrupole moments and E2 strengths against the measured ones,
// for one shell.
struct em_lado_a_lado {
  std::string espaco;     // "sd", as the registry names it
  std::string interacao;  // "usdb"
  // Ground states with the table's Q and a measured Q of one reading whose
  // sign was measured: how many have its sign, and how many lie within 30%
  // of it.
  std::size_t q_fund = 0, q_fund_sinal = 0, q_fund_30 = 0;
  // The lowest 2+ of a 0+ ground state: the table's Q negative (prolate) or
  // positive (oblate); of those with a measured Q of measured sign for the
  // lowest firm 2+ row of the quadrupole table, how many have its sign.
  std::size_t q2_prolato = 0, q2_oblato = 0, q2_medido = 0, q2_sinal = 0;
  // B(E2; 2+ -> 0+) of the table over the one derived from the half-life,
  // where the 2+ has only that gamma (a value that is an upper limit is
  // left out): how many, and the median ratio (0 when none).
  std::size_t be2 = 0;
  double be2_mediana = 0.0;
};

// The measured B(E2; 2+ -> 0+) by (Z, A), e^2 fm^4, of the nuclei that have one.
using be2_medidos = std::map<std::pair<int, int>, double>;

// One entry per table of t, in its order, each nucleus with its ground state
// and lowest 2+ in that table; qs may be null (no quadrupole table read).
std::vector<em_lado_a_lado> comparar_em(const std::vector<nucleo_comparado>& ls, const tabela_ic& t,
                                        const quadrupolos* qs, const be2_medidos& be2);
// The lowest 2+ of the nucleus of ground state g in t (g a 0+); null when g is
// null or not a 0+, or the table has no 2+ of it.
const estado_ic* dois_mais(const tabela_ic& t, const estado_ic* g);

}  // namespace medidas
