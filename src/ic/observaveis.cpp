#include "ic/observaveis.h"

#include <cassert>
#include <cmath>

#include "ic/clebsch.h"
#include "ic/hamiltoniano.h"

namespace ic {

void aplica_um_corpo(const base& de, const base& para, const saltos& sp, const saltos& sn,
                     const operador_um_corpo& o, const double* x, double* y) {
  assert(para.dois_m - de.dois_m == o.delta_dois_m);
  const std::size_t nsp = de.p.dois_m.size(), nsn = de.n.dois_m.size();
  for (const setor& s : de.setores) {
    // Protons: the neutron pattern, and so its index, stays.
    const auto& ip0 = sp.inicio[s.gp];
    const auto& jp = sp.lista[s.gp];
    assert(!ip0.empty());
    for (std::int64_t ip = 0; ip < s.padroes_p; ++ip)
      for (std::int64_t k = ip0[ip]; k < ip0[ip + 1]; ++k) {
        const salto& j = jp[k];
        const double v = o.p[j.alfa * nsp + j.gama];
        if (v == 0.0) continue;
        const int s2 = para.setor_do_grupo[j.grupo];
        assert(s2 >= 0);
        const setor& t = para.setores[s2];
        assert(t.gn == s.gn);
        const double f = j.sinal * v;
        const double* xr = x + s.inicio + ip * s.padroes_n;
        double* yr = y + t.inicio + static_cast<std::int64_t>(j.alvo) * t.padroes_n;
        for (std::int64_t in = 0; in < s.padroes_n; ++in) yr[in] += f * xr[in];
      }
    // Neutrons: the proton group keeps its index, its sector may move.
    const auto& in0 = sn.inicio[s.gn];
    const auto& jn = sn.lista[s.gn];
    assert(!in0.empty());
    const int s2 = para.setor_do_grupo[s.gp];
    for (std::int64_t in = 0; in < s.padroes_n; ++in)
      for (std::int64_t k = in0[in]; k < in0[in + 1]; ++k) {
        const salto& j = jn[k];
        const double v = o.n[j.alfa * nsn + j.gama];
        if (v == 0.0) continue;
        assert(s2 >= 0 && para.setores[s2].gn == j.grupo);
        const setor& t = para.setores[s2];
        const double f = j.sinal * v;
        for (std::int64_t ip = 0; ip < s.padroes_p; ++ip)
          y[t.inicio + ip * t.padroes_n + j.alvo] += f * x[s.inicio + ip * s.padroes_n + in];
      }
  }
}

operador_um_corpo op_jmais(const interacao& h, const base& b) {
  return {matriz_jmais(h, b.p), matriz_jmais(h, b.n), 2};
}

operador_um_corpo op_mu(const interacao& h, const base& b, double fator_gs, acoplamento ordem) {
  return {matriz_mu(h, b.p, true, fator_gs, ordem), matriz_mu(h, b.n, false, fator_gs, ordem), 0};
}

std::vector<double> matriz_jmais(const interacao& h, const especie& e) {
  const int ns = static_cast<int>(e.dois_m.size());
  std::vector<double> o(static_cast<std::size_t>(ns) * ns, 0.0);
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c)
      if (e.orbita[a] == e.orbita[c] && e.dois_m[a] == e.dois_m[c] + 2) {
        const double j = h.orbitas[e.orbita[c]].dois_j / 2.0, m = e.dois_m[c] / 2.0;
        o[static_cast<std::size_t>(a) * ns + c] = std::sqrt(j * (j + 1) - m * (m + 1));
      }
  return o;
}

std::vector<double> matriz_mu(const interacao& h, const especie& e, bool proton, double fator_gs,
                              acoplamento ordem) {
  // Free-nucleon g-factors; g_s (5.586, -3.826) are the nucleons' moments
  // times 2 to three decimals.
  const double gl = proton ? 1.0 : 0.0;
  const double gs = (proton ? 5.586 : -3.826) * fator_gs;
  const int ns = static_cast<int>(e.dois_m.size());
  std::vector<double> o(static_cast<std::size_t>(ns) * ns, 0.0);
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c) {
      const orbita& oa = h.orbitas[e.orbita[a]];
      const orbita& oc = h.orbitas[e.orbita[c]];
      if (oa.n != oc.n || oa.l != oc.l || e.dois_m[a] != e.dois_m[c]) continue;
      const int m = e.dois_m[a];
      double soma = 0;
      for (int ms : {-1, 1}) {
        const int ml = m - ms;
        auto coef = [&](const orbita& x) {
          return ordem == acoplamento::l_s ? cg(2 * x.l, ml, 1, ms, x.dois_j, m)
                                           : cg(1, ms, 2 * x.l, ml, x.dois_j, m);
        };
        soma += coef(oa) * coef(oc) * (gl * ml / 2.0 + gs * ms / 2.0);
      }
      o[static_cast<std::size_t>(a) * ns + c] = soma;
    }
  return o;
}

}  // namespace ic
