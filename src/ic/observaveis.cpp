#include "ic/observaveis.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

#ifdef MC_OPENMP
#include <omp.h>
#endif

#include "ic/clebsch.h"
#include "ic/hamiltoniano.h"
#include "ic/partes.h"

namespace ic {

namespace {

// y += the part of O x from the rows of sector s of de.
void aplica_setor(const base& de, const base& para, const saltos& sp, const saltos& sn,
                  const operador_um_corpo& o, const setor& s, const double* x, double* y) {
  const std::size_t nsp = de.p.dois_m.size(), nsn = de.n.dois_m.size();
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
  // Neutrons: the proton group keeps its index, its sector may move. The
  // jumps are gathered once and applied proton row by proton row, so that
  // the row of x and the row of y stay in cache while the jumps go by (a
  // jump over every row took a cache line a term). Each element of y takes
  // its terms in the order the jumps are listed either way.
  const auto& in0 = sn.inicio[s.gn];
  const auto& jn = sn.lista[s.gn];
  assert(!in0.empty());
  const int s2 = para.setor_do_grupo[s.gp];
  struct termo {
    std::int64_t de, para;
    double f;
  };
  std::vector<termo> termos;
  for (std::int64_t in = 0; in < s.padroes_n; ++in)
    for (std::int64_t k = in0[in]; k < in0[in + 1]; ++k) {
      const salto& j = jn[k];
      const double v = o.n[j.alfa * nsn + j.gama];
      if (v == 0.0) continue;
      assert(s2 >= 0 && para.setores[s2].gn == j.grupo);
      termos.push_back({in, j.alvo, j.sinal * v});
    }
  if (termos.empty()) return;
  const setor& t = para.setores[s2];
  for (std::int64_t ip = 0; ip < s.padroes_p; ++ip) {
    const double* xr = x + s.inicio + ip * s.padroes_n;
    double* yr = y + t.inicio + ip * t.padroes_n;
    for (const termo& u : termos) yr[u.para] += u.f * xr[u.de];
  }
}

}  // namespace

void aplica_um_corpo(const base& de, const base& para, const saltos& sp, const saltos& sn,
                     const operador_um_corpo& o, const double* x, double* y) {
  assert(para.dois_m - de.dois_m == o.delta_dois_m);
  const int nsetores = static_cast<int>(de.setores.size());
#ifdef MC_OPENMP
  // With threads, on a long basis: each thread a run of sectors of about
  // equal work (the jumps' inner-loop steps), fixed for a count of threads
  // so that the sums repeat run after run; each thread but the first adds
  // into a copy of y of its own, the copies added at the end. Sectors write
  // into others' rows, so they cannot share one y. The copies are zeroed a
  // run of rows a thread, where the second thread zeroed its own whole copy
  // while the first had started: with the sectors dealt round-robin, 48Cr's
  // observables after Lanczos (J^2, mu, Q, B) ran with the second thread
  // waiting a third of the time.
  const int nt = omp_get_max_threads();
  if (nt > 1 && nsetores > 1 && para.dim >= (1 << 16)) {
    std::vector<double> antes(1, 0.0);
    for (const setor& s : de.setores) {
      const auto& ip0 = sp.inicio[s.gp];
      const auto& in0 = sn.inicio[s.gn];
      const double passos = static_cast<double>(ip0[s.padroes_p] - ip0[0]) * s.padroes_n +
                            static_cast<double>(in0[s.padroes_n] - in0[0]) * s.padroes_p;
      antes.push_back(antes.back() + passos);
    }
    const std::size_t dim = static_cast<std::size_t>(para.dim);
    std::vector<std::unique_ptr<double[]>> copias(nt - 1);
    for (auto& c : copias) c.reset(new double[dim]);
#pragma omp parallel num_threads(nt)
    {
      const int eu = omp_get_thread_num();
#pragma omp for schedule(static)
      for (std::size_t i = 0; i < dim; ++i)
        for (int t = 0; t + 1 < nt; ++t) copias[t][i] = 0.0;
      double* yy = eu > 0 ? copias[eu - 1].get() : y;
      for (std::int64_t s = inicio_da_parte(antes, eu, nt); s < inicio_da_parte(antes, eu + 1, nt);
           ++s)
        aplica_setor(de, para, sp, sn, o, de.setores[s], x, yy);
#pragma omp barrier
#pragma omp for schedule(static)
      for (std::size_t i = 0; i < dim; ++i)
        for (int t = 0; t + 1 < nt; ++t) y[i] += copias[t][i];
    }
    return;
  }
#endif
  for (int s = 0; s < nsetores; ++s) aplica_setor(de, para, sp, sn, o, de.setores[s], x, y);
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

double acopla(const orbita& o, int ml, int ms, int m, acoplamento ordem) {
  return ordem == acoplamento::l_s ? cg(2 * o.l, ml, 1, ms, o.dois_j, m)
                                   : cg(1, ms, 2 * o.l, ml, o.dois_j, m);
}

std::vector<double> matriz_m1(const interacao& h, const especie& e, int q, double gl, double gs,
                              acoplamento ordem) {
  assert(q >= -1 && q <= 1);
  const int ns = static_cast<int>(e.dois_m.size());
  std::vector<double> o(static_cast<std::size_t>(ns) * ns, 0.0);
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c) {
      const orbita& oa = h.orbitas[e.orbita[a]];
      const orbita& oc = h.orbitas[e.orbita[c]];
      const int ma = e.dois_m[a], mc = e.dois_m[c];
      if (oa.n != oc.n || oa.l != oc.l || ma - mc != 2 * q) continue;
      const int l = oa.l;
      double soma = 0;
      // <l ml'| l_q |l ml> = sqrt(l (l + 1)) <l ml 1 q|l ml'>, and the same
      // for s = 1/2.
      for (int msa : {-1, 1})
        for (int msc : {-1, 1}) {
          const int mla = ma - msa, mlc = mc - msc;
          if (std::abs(mla) > 2 * l || std::abs(mlc) > 2 * l) continue;
          const double ca = acopla(oa, mla, msa, ma, ordem), cc = acopla(oc, mlc, msc, mc, ordem);
          if (ca == 0.0 || cc == 0.0) continue;
          if (msa == msc && l > 0)
            soma += ca * cc * gl * std::sqrt(l * (l + 1.0)) * cg(2 * l, mlc, 2, 2 * q, 2 * l, mla);
          if (mla == mlc) soma += ca * cc * gs * std::sqrt(0.75) * cg(1, msc, 2, 2 * q, 1, msa);
        }
      o[static_cast<std::size_t>(a) * ns + c] = soma;
    }
  return o;
}

std::vector<double> matriz_mu(const interacao& h, const especie& e, bool proton, double fator_gs,
                              acoplamento ordem) {
  // Free-nucleon g-factors; g_s (5.586, -3.826) are the nucleons' moments
  // times 2 to three decimals. mu_z is the q = 0 component of the M1
  // operator (<l m 1 0|l m> sqrt(l(l+1)) = m).
  return matriz_m1(h, e, 0, proton ? 1.0 : 0.0, (proton ? 5.586 : -3.826) * fator_gs, ordem);
}

}  // namespace ic
