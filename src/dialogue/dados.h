// Module dados: the nucleus of the current calculation, and the opening
// dialogue that fills it.
#pragma once

#include <cstdint>

#include "console/failure.h"

namespace dados {

// Atomic number, mass number and neutron number; static for the whole run,
// zero at start. Only ler writes them.
extern std::int32_t z;
extern std::int32_t a;
extern std::int32_t n;

// Position tags of the two questions, for the failure report.
inline constexpr consola::etiqueta pergunta_z{20, 5};
inline constexpr consola::etiqueta pergunta_a{22, 5};

// Clears the screen, shows the banner, asks for Z and A, stores N = A - Z
// (32-bit wrap-around) and shows it. Checks nothing: the range is executa's.
void ler(std::int32_t& z, std::int32_t& a, std::int32_t& n);

// Back to the state at start: all three zero. For a harness that runs
// several sessions in one process.
void zerar();

}  // namespace dados
