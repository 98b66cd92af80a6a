// Whether an interaction's space holds a nucleus, and the names shown for
// it. Pure: the caller reads the file. The shipped spaces and interactions
// are in the library's registry (ic/registro.h).
#pragma once

#include <optional>
#include <string>

#include "ic/ic.h"

namespace fontes {

// How many protons and neutrons the space holds above its core.
struct capacidade {
  int protons = 0, neutrons = 0;
};
capacidade capacidade_de(const ic::interacao& h);

// Why Z, A does not fit the space of h (called `nome` in the message), or
// nothing when it does.
std::optional<std::string> fora_do_espaco(const ic::interacao& h, const std::string& nome, int z,
                                          int a);

// "0d5/2 1s1/2 0d3/2": the proton orbits in the file's order.
std::string orbitas(const ic::interacao& h);

}  // namespace fontes
