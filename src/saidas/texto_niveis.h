// The measured levels beside the computed states, as camadas_ic's report
// prints them under its spectrum: each computed state with its partner and
// the difference, where the measured scheme stops being complete, where the
// measured ground state's J^pi lies among the computed states, and the
// measured levels without partner with the reason of each.
#pragma once

#include <string>
#include <vector>

#include "comparacao/pares.h"
#include "fontes/niveis.h"

namespace saidas {

// How far above the highest computed state the measured levels are shown:
// far enough to see the next levels of the measured scheme, not so far that
// the list is mostly levels the calculation cannot reach.
inline constexpr double margem_niveis_mev = 1.0;

// The highest computed ex plus the margin. Precondition: cs not empty.
double energia_mostrada(const std::vector<comparacao::calculado>& cs);

// The section of the report. `nucleo` names the nucleus ("24Mg"); the
// levels shown are those up to energia_mostrada(cs). Preconditions: p made
// by parear(cs, ns, ...), cs not empty.
std::string texto_niveis(const std::string& nucleo, const std::vector<comparacao::calculado>& cs,
                         const std::vector<fontes::nivel_medido>& ns,
                         const comparacao::pareamento& p);

// The line the report prints when there are no levels to show, and why.
std::string texto_sem_niveis(const std::string& nucleo, const std::string& motivo);

// The lowest `n` comparable levels of a nucleus with their assignment flags
// and half-lives, for camadas_medidas' report of one nucleus.
std::string texto_niveis_baixos(const std::vector<fontes::nivel_medido>& ns, std::size_t n);

}  // namespace saidas
