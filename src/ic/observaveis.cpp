#include "ic/observaveis.h"

#include <cassert>
#include <cmath>

#include "ic/clebsch.h"
#include "ic/hamiltoniano.h"

namespace ic {

void aplica_um_corpo(const base& de, const base& para, const std::vector<double>& o_p,
                     const std::vector<double>& o_n, const double* x, double* y) {
  const int nsp = static_cast<int>(de.p.dois_m.size()), nsn = static_cast<int>(de.n.dois_m.size());
  const int dm = para.dois_m - de.dois_m;
  for (const setor& s : de.setores) {
    const grupo& gp = de.p.grupos[s.gp];
    const grupo& gn = de.n.grupos[s.gn];
    // Protons: the neutron pattern, and so its index, stays.
    const int gp2 = para.p.grupo_de(gp.dois_m + dm, gp.paridade);
    const int s2p = gp2 < 0 ? -1 : para.setor_do_grupo[gp2];
    if (s2p >= 0) {
      const setor& t = para.setores[s2p];
      assert(t.nn == s.nn);
      for (std::int64_t ip = 0; ip < s.np; ++ip)
        for (int a = 0; a < nsp; ++a)
          for (int c = 0; c < nsp; ++c) {
            const double o = o_p[static_cast<std::size_t>(a) * nsp + c];
            std::uint64_t q = 0;
            int sg = 1;
            if (o == 0.0 || !pula(gp.padroes[ip], a, c, q, sg)) continue;
            assert(de.p.dois_m[a] - de.p.dois_m[c] == dm);
            const std::int64_t jp = para.p.grupos[gp2].indice(q);
            const double f = sg * o;
            const double* xr = x + s.inicio + ip * s.nn;
            double* yr = y + t.inicio + jp * t.nn;
            for (std::int64_t in = 0; in < s.nn; ++in) yr[in] += f * xr[in];
          }
    }
    // Neutrons: the proton group keeps its index, its sector may move.
    const int gn2 = para.n.grupo_de(gn.dois_m + dm, gn.paridade);
    const int s2n = gn2 < 0 ? -1 : para.setor_do_grupo[s.gp];
    if (s2n >= 0) {
      const setor& t = para.setores[s2n];
      assert(t.gn == gn2 && t.np == s.np);
      for (std::int64_t in = 0; in < s.nn; ++in)
        for (int a = 0; a < nsn; ++a)
          for (int c = 0; c < nsn; ++c) {
            const double o = o_n[static_cast<std::size_t>(a) * nsn + c];
            std::uint64_t q = 0;
            int sg = 1;
            if (o == 0.0 || !pula(gn.padroes[in], a, c, q, sg)) continue;
            const std::int64_t jn = para.n.grupos[gn2].indice(q);
            const double f = sg * o;
            for (std::int64_t ip = 0; ip < s.np; ++ip)
              y[t.inicio + ip * t.nn + jn] += f * x[s.inicio + ip * s.nn + in];
          }
    }
  }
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
