// The Portuguese text of the counts a teacher quotes (comparacao/contagens.h).
#pragma once

#include <string>

#include "comparacao/contagens.h"

namespace medidas {

// The Portuguese text of the summary.
std::string texto_resumo(const resumo& r);

}  // namespace medidas
