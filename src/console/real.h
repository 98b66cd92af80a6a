// Text of a single-precision real: the shortest decimal digit string that
// reads back (round to nearest, ties to even) to the very same 32-bit value,
// nearest to the exact value among strings of that length, an exact tie going
// to the larger. Plain notation for decimal exponents -6 to 6, exponent form
// beyond. Exact integer arithmetic only: the result does not depend on the
// floating-point environment.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/bits.h"

namespace consola {

// Longest text: 16 bytes, a sign, "0." and either four zeros and nine
// digits ("-0.0000100000025", bits B727C5AF) or five zeros and eight
// ("-0.0000010000001"); no value of decimal exponent -6 needs nine digits.
// Exponent form takes at most 15 ("-d.ddddddddE-xx"), plain form with
// E >= 0 at most 11. 24 is a safe bound.
inline constexpr std::size_t real_max = 24;

// Writes the text of the bit pattern `bits` to out[0..real_max); returns its length.
std::size_t texto_real(std::uint32_t bits, char* out);

// The same for a stored value.
inline std::size_t texto_real(float v, char* out) { return texto_real(bits_de(v), out); }

}  // namespace consola
