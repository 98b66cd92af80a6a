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

// The report's lines about the mixing prediction; "" where there is none.
std::string texto_nucleo_ic(const nucleo_comparado& l);

std::string texto_lado_a_lado(const std::vector<lado_a_lado>& ls);
// The same counts as an HTML table, for the page.
std::string html_lado_a_lado(const std::vector<lado_a_lado>& ls);

}  // namespace medidas
