// The model's answer for a nucleus, without a byte of output: the class of
// the nucleus by the parity of Z and N, the level and moments of an unpaired
// nucleon, and the combination of the two nucleons of an odd-odd nucleus.
// The dialogue's report and the comparison with measurement both call these,
// so they cannot drift apart.
#pragma once

#include <cstdint>

#include "modelo/levels.h"
#include "modelo/moments.h"

namespace camadas {

// Upper limits of the input; there is no lower limit.
inline constexpr std::int32_t z_max = 112;
inline constexpr std::int32_t a_max = 285;

// The intrinsic spin of a nucleon.
inline constexpr float s_nucleon = 0.5f;

enum class classe { invalido, proton_impar, neutron_impar, impar_impar, par_par };

// The class of the nucleus Z, A with N = A - Z. Invalid: Z above 112, A above
// 285, a negative odd count, or an odd count the level scheme does not hold.
classe classificar(const std::int32_t& z, const std::int32_t& a, const std::int32_t& n);

// What differs between the two kinds of nucleon: the single-particle routine
// with its built-in g-factors, and the g-factors of the Schmidt formula.
struct particula {
  void (*momento)(const float& s, const float& l, const float& j, float& mu);
  float gl;
  float gs;
};
inline constexpr particula proton{momento_proton, gl_proton, gs_proton};
inline constexpr particula neutron{calmun, gl_neutron, gs_neutron};

// The level of the last nucleon of `contagem` and its single-particle and
// Schmidt moments. Precondition: tem_nivel(contagem).
void calcula(const std::int32_t& contagem, const particula& k, nivel& nv, float& mu,
             float& muschmidt);

// An odd-odd nucleus: the possible total spins |jp - jn| and jp + jn, the
// parity, and the single-precision sums of the two nucleons' moments.
struct combinado {
  std::int32_t menor = 0;
  std::int32_t maior = 0;
  std::int32_t paridade = 0;
  float soma = 0.0f;
  float soma_schmidt = 0.0f;
};
void combina(const nivel& p, const float& mup, const float& msp, const nivel& n, const float& mun,
             const float& msn, combinado& c);

}  // namespace camadas
