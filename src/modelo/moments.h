// Magnetic moments, in nuclear magnetons, of the unpaired nucleon in a level:
// the single-particle (Lande) moment with the built-in g-factors, and the
// Schmidt moment for the g-factors the caller passes. Every operation runs in
// x87 extended precision (64-bit significand, round to nearest), in exactly
// the order and grouping of the formulas; results are rounded to single
// precision when stored.
#pragma once

#include <cstdint>

namespace camadas {

// Schmidt g-factors of the report, each the nearest single-precision value.
inline constexpr float gl_proton = 1.0f;
inline constexpr float gs_proton = 5.59f;
inline constexpr float gl_neutron = 0.0f;
inline constexpr float gs_neutron = -3.83f;

// Sets the x87 unit to a 64-bit significand, round to nearest and every
// exception masked. Call once at start, before the first calculation.
void modo_fp();

// Single-particle moment of an odd proton (g_l 1, g_s 5.58). Writes nothing;
// the report's calmup writes its two records around this calculation.
void momento_proton(const float& s, const float& l, const float& j, float& mu);

// Single-particle moment of an odd neutron (g_l 0, g_s -3.82). Writes nothing.
void calmun(const float& s, const float& l, const float& j, float& mu);

// Schmidt moment for caso 1 (j = l + 1/2) or 2 (j = l - 1/2); any other caso
// leaves muschmidt as it was. Writes nothing.
void calmuschmidt(const float& gl, const float& gs, const float& j, float& muschmidt,
                  const std::int32_t& caso);

}  // namespace camadas
