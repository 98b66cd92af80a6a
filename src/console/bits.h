// The bit pattern of a single-precision value, by copying its bytes: the same
// result as std::bit_cast, for standard libraries that lack it.
#pragma once

#include <cstdint>
#include <cstring>

namespace consola {

inline std::uint32_t bits_de(float v) {
  static_assert(sizeof(float) == sizeof(std::uint32_t));
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

}  // namespace consola
