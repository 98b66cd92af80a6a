// One calculation: the opening dialogue, the classification of the nucleus
// by the parity of Z and N, and its report, record by record.
#pragma once

#include <cstdint>

#include "modelo/nucleo.h"

namespace camadas {

// Runs one calculation on the module variables of dados, then tells the
// channels' listener what it found (consola::anunciar).
void executa();

// Single-particle moment of an odd proton: writes the record
// "j = ... s = ... l = ..." before computing and "mu = ..." after.
void calmup(const float& s, const float& l, const float& j, float& mu);

// Writes the five result records of one unpaired nucleon.
void escrever(const char (&spin)[4], const std::int32_t& paridade, const float& mu,
              const float& muschmidt);

}  // namespace camadas
