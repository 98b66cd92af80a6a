// The report of one nucleus for `camadas_medidas Z A`: the model's
// prediction, what was measured and where it comes from, the verdicts and
// the rules, and the configuration-mixing prediction where a table has it.
#pragma once

#include <string>

#include "comparacao/juncao.h"

namespace medidas {

// The whole report, lines ended by LF.
std::string texto_nucleo(const nucleo_comparado& l);

}  // namespace medidas
