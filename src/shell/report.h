// One calculation: the opening dialogue, the classification of the nucleus
// by the parity of Z and N, and its report, record by record.
#pragma once

#include <cstdint>

namespace camadas {

// Upper limits of the input; there is no lower limit.
inline constexpr std::int32_t z_max = 112;
inline constexpr std::int32_t a_max = 285;

// Runs one calculation on the module variables of dados.
void executa();

// Writes the five result records of one unpaired nucleon.
void escrever(const char (&spin)[4], const std::int32_t& paridade, const float& mu,
              const float& muschmidt);

}  // namespace camadas
