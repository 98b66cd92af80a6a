// The channels of the current run. One run at a time: the executable binds
// the process's streams once; a harness binds fresh ones for every session.
#pragma once

#include "console/platform.h"

namespace consola {

// Binds the channels and starts the console state afresh: no pending output,
// no input read, the end-of-input mark clear.
void ligar(const canais& c);

// The bound channels. Precondition: ligar has been called.
const canais& canal();

// Tells the bound channels' listener, if there is one, what a calculation
// found.
void anunciar(const calculo& c);

// Ends the run through the bound channels with this exit status.
[[noreturn]] void terminar(int status);

}  // namespace consola
