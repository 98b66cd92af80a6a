// The main program: calculations repeated while the user asks for more, then
// the end-of-run pause; and the run around it, from start to exit status.
#pragma once

#include "console/failure.h"
#include "console/platform.h"

namespace programa {

// Position tag of the repeat question, for the failure report.
inline constexpr consola::etiqueta pergunta_repetir{38, 5};

// Runs executa, asks whether to repeat, and pauses when the user declines.
void principal();

// One whole run on these channels: the console and module dados start
// afresh, the floating-point mode is set, the main program runs, and the run
// ends through c.terminar with status 0, or 2 after a failure report.
[[noreturn]] void correr(const consola::canais& c);

}  // namespace programa
