// The single-particle levels of the shell model with spin-orbit splitting,
// in the order they fill, and the level of the last odd nucleon of a count.
// The same scheme serves protons and neutrons.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace camadas {

// The level of the last odd nucleon.
struct nivel {
  float l = 0.0f;             // orbital angular momentum, 0 to 7
  float j = 0.0f;             // total angular momentum, l + 1/2 or l - 1/2
  std::int32_t caso = 0;      // 1 when j = l + 1/2, 2 when j = l - 1/2
  char spin[4] = {};          // j as a fraction, "7/2 " or "11/2"; no terminator
  std::int32_t paridade = 0;  // (-1)^l
};

// One row of the filling order: the counts ultimo - 2j .. ultimo fill it.
struct camada {
  const char* nome;     // spectroscopic name n l j, for tests and tools only
  std::int32_t ultimo;  // the highest nucleon count in the level
  nivel estado;
};

// Highest nucleon count the scheme covers.
inline constexpr std::int32_t contagem_max = 184;

// The 29 levels in filling order, lowest first.
std::span<const camada> ordem_de_enchimento();

// Whether `contagem` has a level: 1 to 184.
constexpr bool tem_nivel(std::int32_t contagem) {
  return contagem >= 1 && contagem <= contagem_max;
}

// The level that holds the last nucleon of `contagem`.
// Precondition: tem_nivel(contagem).
const camada& camada_de(std::int32_t contagem);

// Sets the five fields of the level holding the last nucleon of `contagem`.
// Precondition: tem_nivel(contagem); the fields are left as they were otherwise.
void desdobramento(const std::int32_t& contagem, float& l, float& j, std::int32_t& caso,
                   char (&spin)[4], std::int32_t& paridade);

// The same, into one nivel.
void desdobramento(const std::int32_t& contagem, nivel& nv);

}  // namespace camadas
