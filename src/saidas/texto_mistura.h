// The configuration-mixing prediction as the outputs show it: the cells of
// the table and the CSV, the report's lines, and the two models' counts side
// by side (comparacao/mistura.h makes them).
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"
#include "comparacao/mistura.h"

namespace medidas {

// Cells of the table and the CSV; "" where no table holds the nucleus.
std::string jpi_ic(const nucleo_comparado& l);
std::string mu_ic(const nucleo_comparado& l);
std::string veredito_ic(const nucleo_comparado& l);
std::string mu_ic_perto(const nucleo_comparado& l);  // "sim", "nao" or ""
// The table's Q of the ground state and of the lowest 2+, and that 2+'s
// B(E2) to the 0+ ground state: e fm^2 and e^2 fm^4, two decimals; "" where
// the table has none (J < 1, no 2+, a table of a format before 4).
std::string q_ic(const nucleo_comparado& l);
std::string q_2_ic(const nucleo_comparado& l);
std::string be2_2_ic(const nucleo_comparado& l);

// The report's lines about the mixing prediction; "" where there is none.
std::string texto_nucleo_ic(const nucleo_comparado& l);

std::string texto_lado_a_lado(const std::vector<lado_a_lado>& ls);
// The tables' Q and B(E2) against the measured, shell by shell, for --resumo.
std::string texto_em_lado_a_lado(const std::vector<em_lado_a_lado>& ls);
// The same counts as an HTML table, for the page.
std::string html_lado_a_lado(const std::vector<lado_a_lado>& ls);

}  // namespace medidas
