// Text of a single-precision real: the shortest decimal digit string that
// reads back (round to nearest, ties to even) to the very same 32-bit value,
// nearest to the exact value among strings of that length, an exact tie going
// to the larger. Plain notation for decimal exponents -6 to 6, exponent form
// beyond. Exact integer arithmetic only: the result does not depend on the
// floating-point environment.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace consola {

// Longest text: a sign, "0.", five zeros and nine digits ("-0.00000123456789").
inline constexpr std::size_t real_max = 24;

// Writes the text of the bit pattern `bits` to out[0..real_max); returns its length.
std::size_t texto_real(std::uint32_t bits, char* out);

// The same for a stored value.
inline std::size_t texto_real(float v, char* out) {
  return texto_real(std::bit_cast<std::uint32_t>(v), out);
}

}  // namespace consola
