#include "ic/hamiltoniano.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "ic/clebsch.h"

namespace ic {

namespace {

bool aniquila(std::uint64_t& p, int i, int& s) {
  const std::uint64_t b = std::uint64_t{1} << i;
  if (!(p & b)) return false;
  if (std::popcount(p & (b - 1)) % 2) s = -s;
  p &= ~b;
  return true;
}

bool cria(std::uint64_t& p, int i, int& s) {
  const std::uint64_t b = std::uint64_t{1} << i;
  if (p & b) return false;
  if (std::popcount(p & (b - 1)) % 2) s = -s;
  p |= b;
  return true;
}

// Sums equal targets of a pattern's list and drops the zeros.
void junta(std::vector<std::pair<std::int32_t, double>>& t) {
  std::sort(t.begin(), t.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::size_t k = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t f = i;
    double soma = 0;
    while (f < t.size() && t[f].first == t[i].first) soma += t[f++].second;
    if (soma != 0.0) t[k++] = {t[i].first, soma};
    i = f;
  }
  t.resize(k);
}

}  // namespace

bool pula(std::uint64_t p, int alfa, int gama, std::uint64_t& q, int& s) {
  s = 1;
  q = p;
  return aniquila(q, gama, s) && cria(q, alfa, s);
}

double elemento_igual(const especie& e, const interacao& h, const tabela_v& v, int alfa, int beta,
                      int gama, int delta) {
  const int m = e.dois_m[alfa] + e.dois_m[beta];
  if (m != e.dois_m[gama] + e.dois_m[delta]) return 0.0;
  const int a = e.orbita[alfa], b = e.orbita[beta], c = e.orbita[gama], d = e.orbita[delta];
  const int ja = h.orbitas[a].dois_j, jb = h.orbitas[b].dois_j;
  const int jc = h.orbitas[c].dois_j, jd = h.orbitas[d].dois_j;
  double soma = 0;
  for (int j = std::max(std::abs(ja - jb), std::abs(jc - jd)) / 2;
       2 * j <= std::min(ja + jb, jc + jd); ++j) {
    const double x = v.v(a, b, c, d, j);
    if (x != 0.0)
      soma += cg(ja, e.dois_m[alfa], jb, e.dois_m[beta], 2 * j, m) *
              cg(jc, e.dois_m[gama], jd, e.dois_m[delta], 2 * j, m) * x;
  }
  return std::sqrt((a == b ? 2.0 : 1.0) * (c == d ? 2.0 : 1.0)) * soma;
}

double elemento_pn(const especie& p, const especie& n, const interacao& h, const tabela_v& v,
                   int alfa, int beta, int gama, int delta) {
  const int m = p.dois_m[alfa] + n.dois_m[beta];
  if (m != p.dois_m[gama] + n.dois_m[delta]) return 0.0;
  const int a = p.orbita[alfa], b = n.orbita[beta], c = p.orbita[gama], d = n.orbita[delta];
  const int ja = h.orbitas[a].dois_j, jb = h.orbitas[b].dois_j;
  const int jc = h.orbitas[c].dois_j, jd = h.orbitas[d].dois_j;
  double soma = 0;
  // The product basis of the pn elements (see tabela_v): no normalisation
  // factor, whatever the shells.
  for (int j = std::max(std::abs(ja - jb), std::abs(jc - jd)) / 2;
       2 * j <= std::min(ja + jb, jc + jd); ++j) {
    const double x = v.v(a, b, c, d, j);
    if (x != 0.0)
      soma += cg(ja, p.dois_m[alfa], jb, n.dois_m[beta], 2 * j, m) *
              cg(jc, p.dois_m[gama], jd, n.dois_m[delta], 2 * j, m) * x;
  }
  return soma;
}

hamiltoniano::hamiltoniano(const interacao& h, const tabela_v& v, const base& b) : b_(b) {
  nsp_ = static_cast<int>(b.p.dois_m.size());
  nsn_ = static_cast<int>(b.n.dois_m.size());
  int jmax = 0;
  for (const auto& o : h.orbitas) jmax = std::max(jmax, o.dois_j);
  desvio_ = 2 * jmax;
  // A bucket per Delta 2m, and in a space of both parities a second set for
  // the jumps that change parity: a proton jump then meets only the neutron
  // jumps that restore its parity, whose targets lie in the sector it reaches.
  baldes_m_ = desvio_ + 1;
  bool mista = false;
  for (const auto& o : h.orbitas) mista = mista || o.l % 2 != h.orbitas[0].l % 2;
  baldes_ = mista ? 2 * baldes_m_ : baldes_m_;

  // Only the groups of some sector are ever read: the proton group as a
  // state's own or a proton jump's target, the neutron group likewise. The
  // others hold most patterns when one species fills much of its space
  // (47Ca: 77,520 neutron patterns, 7,531 of them at 2M = 1).
  std::vector<char> usado_p(b.p.grupos.size(), 0), usado_n(b.n.grupos.size(), 0);
  for (const setor& st : b.setores) {
    usado_p[st.gp] = 1;
    usado_n[st.gn] = 1;
  }

  // Like particles: one-body energies and the two-body part, per pattern.
  auto iguais = [&](const especie& e, const std::vector<char>& usado, std::vector<lista>& saida) {
    const int ns = static_cast<int>(e.dois_m.size());
    std::vector<double> vb(static_cast<std::size_t>(ns) * ns * ns * ns, 0.0);
    for (int a = 0; a < ns; ++a)
      for (int bb = a + 1; bb < ns; ++bb)
        for (int c = 0; c < ns; ++c)
          for (int d = c + 1; d < ns; ++d)
            vb[((static_cast<std::size_t>(a) * ns + bb) * ns + c) * ns + d] =
                elemento_igual(e, h, v, a, bb, c, d);
    saida.resize(e.grupos.size());
    std::vector<std::pair<std::int32_t, double>> t;
    for (std::size_t g = 0; g < e.grupos.size(); ++g) {
      if (!usado[g]) continue;
      const grupo& gr = e.grupos[g];
      lista& l = saida[g];
      l.inicio.push_back(0);
      for (const std::uint64_t pat : gr.padroes) {
        t.clear();
        double diag = 0;
        for (int i = 0; i < ns; ++i)
          if (pat >> i & 1) diag += h.energias[e.orbita[i]];
        t.emplace_back(static_cast<std::int32_t>(gr.indice(pat)), diag);
        for (int c = 0; c < ns; ++c)
          for (int d = c + 1; d < ns; ++d) {
            std::uint64_t q = pat;
            int s = 1;
            if (!aniquila(q, c, s) || !aniquila(q, d, s)) continue;
            for (int a = 0; a < ns; ++a)
              for (int bb = a + 1; bb < ns; ++bb) {
                const double x = vb[((static_cast<std::size_t>(a) * ns + bb) * ns + c) * ns + d];
                if (x == 0.0) continue;
                std::uint64_t r = q;
                int s2 = s;
                if (!cria(r, bb, s2) || !cria(r, a, s2)) continue;
                t.emplace_back(static_cast<std::int32_t>(gr.indice(r)), s2 * x);
              }
          }
        junta(t);
        for (const auto& [alvo, x] : t) {
          l.alvo.push_back(alvo);
          l.valor.push_back(x);
        }
        l.inicio.push_back(static_cast<std::int64_t>(l.alvo.size()));
      }
    }
  };
  iguais(b.p, usado_p, pp_);
  iguais(b.n, usado_n, nn_);

  // One-body jumps; the neutron ones in buckets of Delta m, so that a proton
  // jump meets only the neutron jumps that conserve M.
  auto saltos_p = [&](const especie& e) {
    const int ns = static_cast<int>(e.dois_m.size());
    ip_.resize(e.grupos.size());
    sp_.resize(e.grupos.size());
    for (std::size_t g = 0; g < e.grupos.size(); ++g) {
      if (!usado_p[g]) continue;
      const grupo& gr = e.grupos[g];
      ip_[g].push_back(0);
      for (const std::uint64_t pat : gr.padroes) {
        for (int c = 0; c < ns; ++c)
          for (int a = 0; a < ns; ++a) {
            std::uint64_t q = 0;
            int s = 1;
            if (!pula(pat, a, c, q, s)) continue;
            const int dm = e.dois_m[a] - e.dois_m[c];
            const int g2 = e.grupo_de(gr.dois_m + dm, e.paridade_de(q));
            assert(g2 >= 0);
            if (!usado_p[g2]) continue;
            salto x;
            x.alvo = static_cast<std::int32_t>(e.grupos[g2].indice(q));
            x.op = static_cast<std::int16_t>(a * ns + c);
            x.grupo = static_cast<std::int16_t>(g2);
            x.sinal = static_cast<std::int8_t>(s);
            x.balde = static_cast<std::int8_t>(balde(dm, e.paridade_de(q) != gr.paridade));
            sp_[g].push_back(x);
          }
        ip_[g].push_back(static_cast<std::int64_t>(sp_[g].size()));
      }
    }
  };
  auto saltos_n = [&](const especie& e) {
    const int ns = static_cast<int>(e.dois_m.size());
    in_.assign(e.grupos.size() * baldes_, {0});
    sn_.assign(e.grupos.size() * baldes_, {});
    for (std::size_t g = 0; g < e.grupos.size(); ++g) {
      if (!usado_n[g]) continue;
      const grupo& gr = e.grupos[g];
      for (const std::uint64_t pat : gr.padroes) {
        for (int c = 0; c < ns; ++c)
          for (int a = 0; a < ns; ++a) {
            std::uint64_t q = 0;
            int s = 1;
            if (!pula(pat, a, c, q, s)) continue;
            const int dm = e.dois_m[a] - e.dois_m[c];
            const int g2 = e.grupo_de(gr.dois_m + dm, e.paridade_de(q));
            assert(g2 >= 0);
            if (!usado_n[g2]) continue;
            const std::size_t k = g * baldes_ + balde(dm, e.paridade_de(q) != gr.paridade);
            sn_[k].push_back(salto_n{static_cast<std::int32_t>(e.grupos[g2].indice(q)),
                                     static_cast<std::int16_t>(a * ns + c),
                                     static_cast<std::int16_t>(s)});
          }
        for (int bd = 0; bd < baldes_; ++bd) {
          const std::size_t k = g * baldes_ + bd;
          in_[k].push_back(static_cast<std::int64_t>(sn_[k].size()));
        }
      }
    }
  };
  saltos_p(b.p);
  // Without valence protons no proton jump reads a neutron jump.
  if (b.p.particulas > 0) saltos_n(b.n);

  const std::size_t nop_n = static_cast<std::size_t>(nsn_) * nsn_;
  w_.assign(static_cast<std::size_t>(nsp_) * nsp_ * nop_n, 0.0);
  for (int a = 0; a < nsp_; ++a)
    for (int c = 0; c < nsp_; ++c)
      for (int bb = 0; bb < nsn_; ++bb)
        for (int d = 0; d < nsn_; ++d)
          w_[static_cast<std::size_t>(a * nsp_ + c) * nop_n +
             static_cast<std::size_t>(bb * nsn_ + d)] = elemento_pn(b.p, b.n, h, v, a, bb, c, d);

  for (int s = 0; s < static_cast<int>(b.setores.size()); ++s) {
    const setor& st = b.setores[s];
    for (std::int64_t ip = 0; ip < st.np; ++ip) {
      linhas_.emplace_back(s, ip);
      const lista& lp = pp_[st.gp];
      produtos_ += (lp.inicio[ip + 1] - lp.inicio[ip]) * st.nn;
      produtos_ += nn_[st.gn].inicio[st.nn];
      for (std::int64_t k = ip_[st.gp][ip]; k < ip_[st.gp][ip + 1]; ++k) {
        const salto& pj = sp_[st.gp][k];
        if (b.setor_do_grupo[pj.grupo] < 0) continue;
        produtos_ += in_[st.gn * baldes_ + oposto(pj.balde)].back();
      }
    }
  }
}

std::int64_t hamiltoniano::bytes() const {
  std::int64_t t = static_cast<std::int64_t>(w_.size() * sizeof(double));
  for (const auto* l : {&pp_, &nn_})
    for (const auto& x : *l)
      t += static_cast<std::int64_t>(x.inicio.size() * 8 + x.alvo.size() * 4 + x.valor.size() * 8);
  for (const auto* l : {&ip_, &in_})
    for (const auto& x : *l) t += static_cast<std::int64_t>(x.size() * 8);
  for (const auto& x : sp_) t += static_cast<std::int64_t>(x.size() * sizeof(salto));
  for (const auto& x : sn_) t += static_cast<std::int64_t>(x.size() * sizeof(salto_n));
  return t;
}

void hamiltoniano::aplica(const double* x, double* y) const {
  const std::size_t nop_n = static_cast<std::size_t>(nsn_) * nsn_;
  const std::int64_t nlinhas = static_cast<std::int64_t>(linhas_.size());
#ifdef MC_OPENMP
  // Threads: each work item writes only its own row of y (H is real and
  // symmetric, so the jumps out of a state give its row).
  constexpr bool metade = false;
#else
  // One thread: a proton jump a <- c with a > c gives both its element and
  // its transpose, and the jumps with a < c are skipped: half the work.
  constexpr bool metade = true;
#endif
  std::fill(y, y + b_.dim, 0.0);
#ifdef MC_OPENMP
#pragma omp parallel for schedule(dynamic, 4)
#endif
  for (std::int64_t r = 0; r < nlinhas; ++r) {
    const auto [s, ip] = linhas_[r];
    const setor& st = b_.setores[s];
    const std::int64_t nn = st.nn;
    double* yr = y + st.inicio + ip * nn;
    const double* xr0 = x + st.inicio + ip * nn;
    const lista& lp = pp_[st.gp];
    for (std::int64_t k = lp.inicio[ip]; k < lp.inicio[ip + 1]; ++k) {
      const double v = lp.valor[k];
      const double* xr = x + st.inicio + lp.alvo[k] * nn;
      for (std::int64_t in = 0; in < nn; ++in) yr[in] += v * xr[in];
    }
    const lista& ln = nn_[st.gn];
    for (std::int64_t in = 0; in < nn; ++in) {
      double acc = 0;
      for (std::int64_t k = ln.inicio[in]; k < ln.inicio[in + 1]; ++k)
        acc += ln.valor[k] * xr0[ln.alvo[k]];
      yr[in] += acc;
    }
    for (std::int64_t k = ip_[st.gp][ip]; k < ip_[st.gp][ip + 1]; ++k) {
      const salto& pj = sp_[st.gp][k];
      const int a = pj.op / nsp_, c = pj.op % nsp_;
      if (metade && a < c) continue;
      const int s2 = b_.setor_do_grupo[pj.grupo];
      if (s2 < 0) continue;
      const setor& st2 = b_.setores[s2];
      const double* xr = x + st2.inicio + pj.alvo * st2.nn;
      const double* wk = w_.data() + static_cast<std::size_t>(pj.op) * nop_n;
      const std::size_t bn = static_cast<std::size_t>(st.gn) * baldes_ + oposto(pj.balde);
      const std::int64_t* ofs = in_[bn].data();
      const salto_n* sn = sn_[bn].data();
      const double sp = pj.sinal;
      std::int64_t q = 0;
      if (metade && a != c) {
        double* yt = y + st2.inicio + pj.alvo * st2.nn;
        for (std::int64_t in = 0; in < nn; ++in) {
          double acc = 0;
          const double xi = sp * xr0[in];
          for (const std::int64_t fim = ofs[in + 1]; q < fim; ++q) {
            const double hq = sn[q].sinal * wk[sn[q].op];
            acc += hq * xr[sn[q].alvo];
            yt[sn[q].alvo] += hq * xi;
          }
          yr[in] += sp * acc;
        }
      } else {
        for (std::int64_t in = 0; in < nn; ++in) {
          double acc = 0;
          for (const std::int64_t fim = ofs[in + 1]; q < fim; ++q)
            acc += (sn[q].sinal * wk[sn[q].op]) * xr[sn[q].alvo];
          yr[in] += sp * acc;
        }
      }
    }
  }
}

}  // namespace ic
