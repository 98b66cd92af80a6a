// The configuration-mixing prediction beside the extreme model: where a
// shipped table holds the nucleus, its ground state joins the nucleus' row
// and is judged, and the two models are counted side by side on the same
// nuclei, shell by shell (saidas/texto_mistura.h writes both).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "comparacao/juncao.h"
#include "fontes/ic_tabela.h"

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

// The two models on the nuclei a table holds, for one shell.
struct lado_a_lado {
  std::string espaco;  // "sd", "pf"
  std::size_t nucleos = 0;
  acertos impar_firme;  // odd-A, firm J^pi right
  acertos impar_impar;  // odd-odd, J right (extreme: in its range), any parity
  acertos momentos;     // odd-A, moment within tolerancia_mu of a signed measurement
};

// One entry per shell, sd first.
std::vector<lado_a_lado> comparar_modelos(const std::vector<nucleo_comparado>& ls);
inline std::vector<lado_a_lado> comparar_modelos(const nucleos_comparados& j) {
  return comparar_modelos(j.nucleos);
}

}  // namespace medidas
