#include "modelo/nucleo.h"

#include <cassert>

namespace camadas {

classe classificar(const std::int32_t& z, const std::int32_t& a, const std::int32_t& n) {
  // Remainders truncate toward zero: a negative odd count gives -1, which is
  // neither odd (1) nor even (0) and falls through to invalid input.
  const std::int32_t rz = z % 2;
  const std::int32_t rn = n % 2;
  // The scheme has no level above 184 nucleons; A alone does not bound N,
  // so such a nucleus is refused before any record of its report.
  const bool sem_nivel = (rz == 1 && !tem_nivel(z)) || (rn == 1 && !tem_nivel(n));
  if (z > z_max || a > a_max || sem_nivel) return classe::invalido;
  if (rz == 1 && rn == 0) return classe::proton_impar;
  if (rz == 0 && rn == 1) return classe::neutron_impar;
  if (rz == 1 && rn == 1) return classe::impar_impar;
  if (rz == 0 && rn == 0) return classe::par_par;
  return classe::invalido;
}

void calcula(const std::int32_t& contagem, const particula& k, nivel& nv, float& mu,
             float& muschmidt) {
  assert(tem_nivel(contagem));
  desdobramento(contagem, nv);
  k.momento(s_nucleon, nv.l, nv.j, mu);
  calmuschmidt(k.gl, k.gs, nv.j, muschmidt, nv.caso);
}

void combina(const nivel& p, const float& mup, const float& msp, const nivel& n, const float& mun,
             const float& msn, combinado& c) {
  // The j values are half-integers, so their difference and sum are whole
  // numbers held exactly; truncation only changes the type.
  const auto menor = static_cast<std::int32_t>(p.j - n.j);
  c.menor = menor < 0 ? -menor : menor;
  c.maior = static_cast<std::int32_t>(p.j + n.j);
  c.paridade = p.paridade * n.paridade;
  // The exact sum of the two stored values, rounded once to single
  // precision, so that no wider intermediate survives.
  c.soma = mup + mun;
  c.soma_schmidt = msp + msn;
}

}  // namespace camadas
