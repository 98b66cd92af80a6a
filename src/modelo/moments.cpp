#include "modelo/moments.h"

namespace camadas {
namespace {

// long double is the x87 80-bit format on x86 (Linux and MinGW alike); the
// tests of the moment table guard the results on any other platform.
using ext = long double;

// The built-in constants enter the arithmetic as single-precision values:
// 5.58 is exactly 5.5799999237060546875 here, not the decimal.
constexpr float gs_proton_calmup = 5.58f;
constexpr float gs_neutron_calmun = 3.82f;
constexpr float fator_calmun = -2.0f;
constexpr float fator_caso1 = -0.5f;

}  // namespace

void modo_fp() {
#if defined(__x86_64__) || defined(__i386__)
  // Control word 0x037F: every exception masked (bits 0-5), precision
  // control 11 (64-bit significand), rounding control 00 (nearest, ties even).
  const unsigned short cw = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(cw));
#endif
}

void momento_proton(const float& s, const float& l, const float& j, float& mu) {
  const ext J = j, S = s, L = l;
  const ext a = J * (J + 1);
  const ext b = S * (S + 1);
  const ext c = L * (L + 1);
  const ext p = ((a + b) - c) * static_cast<ext>(gs_proton_calmup);
  const ext q = (a - b) + c;
  const ext d = (J + J) * (J + 1);
  mu = static_cast<float>(((p + q) / d) * J);
}

void calmun(const float& s, const float& l, const float& j, float& mu) {
  const ext J = j, S = s, L = l;
  const ext a = J * (J + 1);
  const ext b = S * (S + 1);
  const ext c = L * (L + 1);
  const ext p = ((a + b) - c) * static_cast<ext>(gs_neutron_calmun);
  const ext d = (J * static_cast<ext>(fator_calmun)) * (J + 1);
  mu = static_cast<float>((p / d) * J);
}

void calmuschmidt(const float& gl, const float& gs, const float& j, float& muschmidt,
                  const std::int32_t& caso) {
  const ext J = j, GL = gl, GS = gs;
  if (caso == 2) {
    const ext t1 = J * GL;
    const ext t2 = (J + 1) + (J + 1);
    const ext t3 = J / t2;
    const ext t4 = GL - GS;
    muschmidt = static_cast<float>(t1 + t3 * t4);
  } else if (caso == 1) {
    const ext t1 = J * GL;
    const ext t4 = GL - GS;
    muschmidt = static_cast<float>(t1 + t4 * static_cast<ext>(fator_caso1));
  }
}

}  // namespace camadas
