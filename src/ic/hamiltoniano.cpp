#include "ic/hamiltoniano.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "ic/clebsch.h"
#include "ic/partes.h"
#include "ic/quatro.h"

#ifdef MC_OPENMP
#include <omp.h>
#endif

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

hamiltoniano::lista hamiltoniano::transposta(const lista& m, std::int64_t colunas) {
  lista t;
  t.inicio.assign(static_cast<std::size_t>(colunas) + 1, 0);
  for (const std::int32_t c : m.alvo) ++t.inicio[static_cast<std::size_t>(c) + 1];
  for (std::int64_t c = 0; c < colunas; ++c) t.inicio[c + 1] += t.inicio[c];
  t.alvo.resize(m.alvo.size());
  t.valor.resize(m.valor.size());
  std::vector<std::int64_t> livre(t.inicio.begin(), t.inicio.end() - 1);
  for (std::size_t r = 0; r + 1 < m.inicio.size(); ++r)
    for (std::int64_t k = m.inicio[r]; k < m.inicio[r + 1]; ++k) {
      const std::int64_t q = livre[m.alvo[k]]++;
      t.alvo[q] = static_cast<std::int32_t>(r);
      t.valor[q] = m.valor[k];
    }
  return t;
}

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

std::vector<char> grupos_usados(const base& b, bool proton) {
  std::vector<char> u((proton ? b.p : b.n).grupos.size(), 0);
  for (const setor& st : b.setores) u[proton ? st.gp : st.gn] = 1;
  return u;
}

saltos monta_saltos(const especie& e, const std::vector<char>& origem) {
  assert(origem.size() == e.grupos.size() && e.dois_m.size() <= 64);
  const int ns = static_cast<int>(e.dois_m.size());
  saltos r;
  r.inicio.resize(e.grupos.size());
  r.lista.resize(e.grupos.size());
  for (std::size_t g = 0; g < e.grupos.size(); ++g) {
    if (!origem[g]) continue;
    const grupo& gr = e.grupos[g];
    auto& inicio = r.inicio[g];
    auto& lista = r.lista[g];
    inicio.reserve(gr.padroes.size() + 1);
    inicio.push_back(0);
    for (const std::uint64_t pat : gr.padroes) {
      for (int c = 0; c < ns; ++c)
        for (int a = 0; a < ns; ++a) {
          std::uint64_t q = 0;
          int sg = 1;
          if (!pula(pat, a, c, q, sg)) continue;
          const int g2 = e.grupo_de(gr.dois_m + e.dois_m[a] - e.dois_m[c], e.paridade_de(q));
          assert(g2 >= 0);
          salto x;
          x.alvo = static_cast<std::int32_t>(e.grupos[g2].indice(q));
          x.grupo = static_cast<std::int16_t>(g2);
          x.alfa = static_cast<std::uint8_t>(a);
          x.gama = static_cast<std::uint8_t>(c);
          x.sinal = static_cast<std::int8_t>(sg);
          lista.push_back(x);
        }
      inicio.push_back(static_cast<std::int64_t>(lista.size()));
    }
  }
  return r;
}

hamiltoniano::hamiltoniano(const interacao& h, const tabela_v& v, const base& b)
    : hamiltoniano(h, v, b, monta_saltos(b.p, grupos_usados(b, true)),
                   monta_saltos(b.n, grupos_usados(b, false))) {}

hamiltoniano::hamiltoniano(const interacao& h, const tabela_v& v, const base& b, const saltos& sp,
                           const saltos& sn, const std::vector<std::vector<char>>* linhas)
    : b_(b) {
  if (linhas) {
    linhas_ = *linhas;
  } else {
    for (const setor& st : b.setores)
      linhas_.emplace_back(static_cast<std::size_t>(st.padroes_p), 1);
  }
  assert(linhas_.size() == b.setores.size());
  const int nsp = static_cast<int>(b.p.dois_m.size());
  const int nsn = static_cast<int>(b.n.dois_m.size());
  // Only the groups of some sector are ever read: the proton group as a
  // state's own or a proton jump's target, the neutron group likewise. The
  // others hold most patterns when one species fills much of its space
  // (47Ca: 77,520 neutron patterns, 7,531 of them at 2M = 1).
  const std::vector<char> usado_p = grupos_usados(b, true), usado_n = grupos_usados(b, false);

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
    // A group's list is its own: with threads, groups at once.
    const std::int64_t ngrupos = static_cast<std::int64_t>(e.grupos.size());
#ifdef MC_OPENMP
#pragma omp parallel for schedule(dynamic, 1) if (b.dim >= (1 << 16))
#endif
    for (std::int64_t g = 0; g < ngrupos; ++g) {
      if (!usado[g]) continue;
      std::vector<std::pair<std::int32_t, double>> t;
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
  std::vector<lista> listas_n;
  iguais(b.n, usado_n, listas_n);

  // The like neutrons: one block per sector, every proton row to itself.
  for (int s = 0; s < static_cast<int>(b.setores.size()); ++s) {
    const setor& st = b.setores[s];
    maior_padroes_n_ = std::max(maior_padroes_n_, st.padroes_n);
    if (listas_n[st.gn].alvo.empty()) continue;
    bloco bl;
    bl.s = bl.s2 = s;
    bl.par0 = static_cast<std::int64_t>(pares_.size());
    for (std::int64_t ip = 0; ip < st.padroes_p; ++ip)
      if (linhas_[s][ip])
        pares_.push_back(par{static_cast<std::int32_t>(ip), static_cast<std::int32_t>(ip), 1.0});
    bl.par1 = static_cast<std::int64_t>(pares_.size());
    if (bl.par1 == bl.par0) continue;
    bl.matriz = static_cast<int>(matrizes_.size());
    matrizes_.push_back(std::move(listas_n[st.gn]));
    blocos_.push_back(bl);
  }

  // Proton and neutron: for each sector and proton operator a+_alfa a_gama
  // (alfa >= gama, the transpose given by the same block), the proton rows
  // it joins and the neutron matrix sum over (beta, delta) of the pn element
  // times a+_beta a_delta, equal targets summed.
  const std::size_t nop_n = static_cast<std::size_t>(nsn) * nsn;
  std::vector<double> w(static_cast<std::size_t>(nsp) * nsp * nop_n, 0.0);
  if (b.p.particulas > 0 && b.n.particulas > 0)
    for (int a = 0; a < nsp; ++a)
      for (int c = 0; c < nsp; ++c)
        for (int bb = 0; bb < nsn; ++bb)
          for (int d = 0; d < nsn; ++d)
            w[static_cast<std::size_t>(a * nsp + c) * nop_n +
              static_cast<std::size_t>(bb * nsn + d)] = elemento_pn(b.p, b.n, h, v, a, bb, c, d);
  // Each sector's blocks, with their matrices and pairs, are built apart
  // (with threads, sectors at once; 48Cr's took 0.2 s on one thread before
  // the first product) and joined in the order of the sectors: the blocks
  // and their order are those of one thread.
  struct pedaco {
    std::vector<lista> matrizes;
    std::vector<bloco> blocos;  // matriz and par0, par1 local to the piece
    std::vector<par> pares;
  };
  const int nsetores = static_cast<int>(b.setores.size());
  std::vector<pedaco> pedacos(static_cast<std::size_t>(nsetores));
  const bool pn = b.p.particulas > 0 && b.n.particulas > 0;
#ifdef MC_OPENMP
#pragma omp parallel for schedule(dynamic, 1) if (pn && b.dim >= (1 << 16))
#endif
  for (int s = 0; s < (pn ? nsetores : 0); ++s) {
    pedaco& sai = pedacos[static_cast<std::size_t>(s)];
    std::vector<std::vector<par>> por_op(static_cast<std::size_t>(nsp) * nsp);
    std::vector<int> setor_op(por_op.size());
    std::vector<std::pair<std::int32_t, double>> t;
    const setor& st = b.setores[s];
    for (std::int64_t ip = 0; ip < st.padroes_p; ++ip)
      for (std::int64_t k = sp.inicio[st.gp][ip]; k < sp.inicio[st.gp][ip + 1]; ++k) {
        const salto& j = sp.lista[st.gp][k];
        if (j.alfa < j.gama || !usado_p[j.grupo]) continue;
        const int s2 = b.setor_do_grupo[j.grupo];
        if (s2 < 0) continue;
        const std::size_t o = static_cast<std::size_t>(j.alfa) * nsp + j.gama;
        por_op[o].push_back(
            par{static_cast<std::int32_t>(ip), j.alvo, static_cast<double>(j.sinal)});
        setor_op[o] = s2;
      }
    [[maybe_unused]] const grupo& gn = b.n.grupos[st.gn];
    for (int a = 0; a < nsp; ++a)
      for (int c = 0; c <= a; ++c) {
        const std::size_t o = static_cast<std::size_t>(a) * nsp + c;
        if (por_op[o].empty()) continue;
        [[maybe_unused]] const int dm = b.p.dois_m[a] - b.p.dois_m[c];
        const int s2 = setor_op[o];
        // The neutron jumps that end in the target sector's group: 2M undone
        // and, in a space of both parities, the parity too.
        const int gn2 = b.setores[s2].gn;
        assert(b.n.grupos[gn2].dois_m == gn.dois_m - dm);
        const double* wo = w.data() + o * nop_n;
        lista m;
        m.inicio.push_back(0);
        for (std::int64_t in = 0; in < st.padroes_n; ++in) {
          t.clear();
          for (std::int64_t k = sn.inicio[st.gn][in]; k < sn.inicio[st.gn][in + 1]; ++k) {
            const salto& j = sn.lista[st.gn][k];
            if (j.grupo != gn2) continue;
            const double x = wo[static_cast<std::size_t>(j.alfa) * nsn + j.gama];
            if (x != 0.0) t.emplace_back(j.alvo, j.sinal * x);
          }
          junta(t);
          for (const auto& [alvo, x] : t) {
            m.alvo.push_back(alvo);
            m.valor.push_back(x);
          }
          m.inicio.push_back(static_cast<std::int64_t>(m.alvo.size()));
        }
        if (m.alvo.empty()) continue;
        // The pairs by the rows they write that are asked: both (the
        // transposed element too), the row of s alone, or that of s2 alone,
        // whose block runs from s2 to s with the transposed neutron matrix.
        const bool dois_lados = a != c;
        std::vector<par> ambos, so_s, so_s2;
        for (const par& x : por_op[o]) {
          const bool em_s = linhas_[s][x.ip], em_s2 = dois_lados && linhas_[s2][x.jp];
          if (em_s && em_s2)
            ambos.push_back(x);
          else if (em_s)
            so_s.push_back(x);
          else if (em_s2)
            so_s2.push_back(par{x.jp, x.ip, x.sinal});
        }
        const auto novo = [&](int de, int para, bool tr, const std::vector<par>& ps, int matriz) {
          if (ps.empty()) return;
          bloco bl;
          bl.s = de;
          bl.s2 = para;
          bl.transposta = tr;
          bl.par0 = static_cast<std::int64_t>(sai.pares.size());
          sai.pares.insert(sai.pares.end(), ps.begin(), ps.end());
          bl.par1 = static_cast<std::int64_t>(sai.pares.size());
          bl.matriz = matriz;
          sai.blocos.push_back(bl);
        };
        if (!so_s2.empty()) {
          novo(s2, s, false, so_s2, static_cast<int>(sai.matrizes.size()));
          sai.matrizes.push_back(transposta(m, b.setores[s2].padroes_n));
        }
        if (ambos.empty() && so_s.empty()) continue;
        const int im = static_cast<int>(sai.matrizes.size());
        sai.matrizes.push_back(std::move(m));
        novo(s, s2, true, ambos, im);
        novo(s, s2, false, so_s, im);
      }
  }
  for (pedaco& x : pedacos) {
    const int m0 = static_cast<int>(matrizes_.size());
    const std::int64_t p0 = static_cast<std::int64_t>(pares_.size());
    for (bloco bl : x.blocos) {
      bl.matriz += m0;
      bl.par0 += p0;
      bl.par1 += p0;
      blocos_.push_back(bl);
    }
    for (lista& l : x.matrizes) matrizes_.push_back(std::move(l));
    pares_.insert(pares_.end(), x.pares.begin(), x.pares.end());
    x = pedaco{};
  }

  // The like protons' elements in the rows asked, per sector.
  std::vector<double> iguais_p(b.setores.size(), 0.0);
  for (std::size_t s = 0; s < b.setores.size(); ++s) {
    const setor& st = b.setores[s];
    const lista& lp = pp_[st.gp];
    if (lp.inicio.empty()) continue;
    std::int64_t el = 0;
    for (std::int64_t ip = 0; ip < st.padroes_p; ++ip)
      if (linhas_[s][ip]) el += lp.inicio[ip + 1] - lp.inicio[ip];
    produtos_ += el * st.padroes_n;
    iguais_p[s] = static_cast<double>(el + 1);
  }
  for (const bloco& bl : blocos_)
    produtos_ += (bl.par1 - bl.par0) * static_cast<std::int64_t>(matrizes_[bl.matriz].alvo.size()) *
                 (bl.transposta ? 2 : 1);
  antes_setor_.assign(1, 0.0);
  for (std::size_t s = 0; s < b.setores.size(); ++s) {
    const setor& st = b.setores[s];
    antes_setor_.push_back(antes_setor_.back() + iguais_p[s] * static_cast<double>(st.padroes_n));
  }
  antes_bloco_.assign(1, 0.0);
  for (const bloco& bl : blocos_) {
    const double copias =
        static_cast<double>(b.setores[bl.s].padroes_n + b.setores[bl.s2].padroes_n);
    const double elementos =
        static_cast<double>(matrizes_[bl.matriz].alvo.size()) * (bl.transposta ? 2.0 : 1.0);
    antes_bloco_.push_back(antes_bloco_.back() +
                           static_cast<double>(bl.par1 - bl.par0) * (elementos + copias));
  }
}

namespace {

// Four rows of four as four columns: out[q] = {pa[q], pb[q], pc[q], pd[q]}.
[[gnu::always_inline]] inline void transpoe(const double* pa, const double* pb, const double* pc,
                                            const double* pd, quatro* out) {
  quatro a, b, c, d;
  carrega(a, pa);
  carrega(b, pb);
  carrega(c, pc);
  carrega(d, pd);
  const quatro t0 = __builtin_shufflevector(a, b, 0, 4, 2, 6);
  const quatro t1 = __builtin_shufflevector(a, b, 1, 5, 3, 7);
  const quatro t2 = __builtin_shufflevector(c, d, 0, 4, 2, 6);
  const quatro t3 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
  out[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
  out[1] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
  out[2] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
  out[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// g[j * tb + t] = sinal[t] * r[t][j] for j < n, tb a multiple of 4: four
// rows at a time, four numbers of each, turned into four lanes in registers
// (one strided store each was most of the copy's time).
template <int tb>
[[gnu::always_inline]] inline void entra(const double* const* r, const double* sinal,
                                         std::int64_t n, double* __restrict g) {
  for (int u = 0; u < tb / 4; ++u) {
    const double* a = r[4 * u];
    const double* b = r[4 * u + 1];
    const double* c = r[4 * u + 2];
    const double* d = r[4 * u + 3];
    const quatro s = {sinal[4 * u], sinal[4 * u + 1], sinal[4 * u + 2], sinal[4 * u + 3]};
    std::int64_t j = 0;
    for (; j + 4 <= n; j += 4) {
      quatro o[4];
      transpoe(a + j, b + j, c + j, d + j, o);
      for (int q = 0; q < 4; ++q) guarda(g + (j + q) * tb + 4 * u, s * o[q]);
    }
    for (; j < n; ++j) {
      const quatro o = {a[j], b[j], c[j], d[j]};
      guarda(g + j * tb + 4 * u, s * o);
    }
  }
}

// r[t][j] += z[j * tb + t] for j < n and t < nt, tb a multiple of 4: the
// reverse of entra, with the same four-by-four turn where four lanes are
// rows, one number at a time for the lanes of a last partial four.
template <int tb>
[[gnu::always_inline]] inline void sai(double* const* r, int nt, std::int64_t n,
                                       const double* __restrict z) {
  for (int u = 0; u < tb / 4 && 4 * u < nt; ++u) {
    if (4 * u + 4 > nt) {
      for (int t = 4 * u; t < nt; ++t)
        for (std::int64_t j = 0; j < n; ++j) r[t][j] += z[j * tb + t];
      continue;
    }
    std::int64_t j = 0;
    for (; j + 4 <= n; j += 4) {
      quatro o[4];
      transpoe(z + j * tb + 4 * u, z + (j + 1) * tb + 4 * u, z + (j + 2) * tb + 4 * u,
               z + (j + 3) * tb + 4 * u, o);
      for (int q = 0; q < 4; ++q) {
        quatro v;
        carrega(v, r[4 * u + q] + j);
        guarda(r[4 * u + q] + j, v + o[q]);
      }
    }
    for (; j < n; ++j)
      for (int q = 0; q < 4; ++q) r[4 * u + q][j] += z[j * tb + 4 * u + q];
  }
}

// One block's rows, tb at a time: the rows x(jp, .) (and x(ip, .) for the
// transpose) copied with their signs into tb interleaved columns, so that
// each element of the neutron matrix is a multiply-add over tb contiguous
// numbers; then added into y(ip, .) (and y(jp, .)). The lanes past nt copy
// lane 0's row, whatever they hold is never added to y.
template <int tb, bool transposta>
[[gnu::always_inline]] inline void nucleo(
    const std::int32_t* ip, const std::int32_t* jp, const double* sinal, int nt, const double* x,
    double* y, std::int64_t ini, std::int64_t padroes_n, std::int64_t ini2, std::int64_t padroes_n2,
    const std::int64_t* inicio, const std::int32_t* alvo, const double* valor, double* __restrict g,
    double* __restrict h, double* __restrict yh, double* __restrict ya) {
  // The tb lanes as tb / 4 vectors of four where tb allows: written out,
  // because the compiler left the transpose's scatter-add scalar.
  constexpr int nv = tb % 4 == 0 ? tb / 4 : 0;
  if constexpr (nv > 0) {
    const double* r[tb];
    double* w[tb];
    for (int t = 0; t < tb; ++t) r[t] = x + ini2 + jp[t < nt ? t : 0] * padroes_n2;
    entra<tb>(r, sinal, padroes_n2, g);
    if constexpr (transposta) {
      for (int t = 0; t < tb; ++t) r[t] = x + ini + ip[t < nt ? t : 0] * padroes_n;
      entra<tb>(r, sinal, padroes_n, h);
      std::fill(yh, yh + padroes_n2 * tb, 0.0);
    }
    for (std::int64_t in = 0; in < padroes_n; ++in) {
      quatro acc[nv] = {}, acc2[nv] = {}, hi[nv];
      if constexpr (transposta)
        for (int u = 0; u < nv; ++u) carrega(hi[u], h + in * tb + 4 * u);
      const auto um = [&](std::int64_t q, quatro* a) {
        const double v = valor[q];
        const quatro vv = {v, v, v, v};
        const double* gj = g + static_cast<std::int64_t>(alvo[q]) * tb;
        for (int u = 0; u < nv; ++u) {
          quatro t;
          carrega(t, gj + 4 * u);
          a[u] += vv * t;
        }
        if constexpr (transposta) {
          double* yj = yh + static_cast<std::int64_t>(alvo[q]) * tb;
          for (int u = 0; u < nv; ++u) {
            quatro t;
            carrega(t, yj + 4 * u);
            guarda(yj + 4 * u, t + vv * hi[u]);
          }
        }
      };
      // The elements two at a time on two sums, added at the end: on one,
      // each addition waited for the one before.
      std::int64_t q = inicio[in];
      for (; q + 2 <= inicio[in + 1]; q += 2) {
        um(q, acc);
        um(q + 1, acc2);
      }
      if (q < inicio[in + 1]) um(q, acc);
      for (int u = 0; u < nv; ++u) guarda(ya + in * tb + 4 * u, acc[u] + acc2[u]);
    }
    // y(ip, .) first, then y(jp, .): each element of y gets its additions
    // in the order of the row-by-row version.
    for (int t = 0; t < nt; ++t) w[t] = y + ini + ip[t] * padroes_n;
    sai<tb>(w, nt, padroes_n, ya);
    if constexpr (transposta) {
      for (int t = 0; t < nt; ++t) w[t] = y + ini2 + jp[t] * padroes_n2;
      sai<tb>(w, nt, padroes_n2, yh);
    }
  } else {
    // Rows x(linha[t], .) of n numbers from ini, signed, into tb interleaved
    // columns of z; the lanes past nt zero.
    const auto entra_linhas = [&](const std::int32_t* linha, std::int64_t ini_, std::int64_t n,
                                  double* z) {
      for (int t = 0; t < tb; ++t) {
        if (t < nt) {
          const double* xr = x + ini_ + linha[t] * n;
          for (std::int64_t j = 0; j < n; ++j) z[j * tb + t] = sinal[t] * xr[j];
        } else {
          for (std::int64_t j = 0; j < n; ++j) z[j * tb + t] = 0.0;
        }
      }
    };
    entra_linhas(jp, ini2, padroes_n2, g);
    if constexpr (transposta) {
      entra_linhas(ip, ini, padroes_n, h);
      std::fill(yh, yh + padroes_n2 * tb, 0.0);
    }
    for (std::int64_t in = 0; in < padroes_n; ++in) {
      double acc[tb] = {};
      double hi[tb];
      if constexpr (transposta)
        for (int t = 0; t < tb; ++t) hi[t] = h[in * tb + t];
      for (std::int64_t q = inicio[in]; q < inicio[in + 1]; ++q) {
        const double v = valor[q];
        const double* gj = g + static_cast<std::int64_t>(alvo[q]) * tb;
        for (int t = 0; t < tb; ++t) acc[t] += v * gj[t];
        if constexpr (transposta) {
          double* yj = yh + static_cast<std::int64_t>(alvo[q]) * tb;
          for (int t = 0; t < tb; ++t) yj[t] += v * hi[t];
        }
      }
      for (int t = 0; t < nt; ++t) y[ini + ip[t] * padroes_n + in] += acc[t];
    }
    if constexpr (transposta)
      for (int t = 0; t < nt; ++t) {
        double* yr = y + ini2 + jp[t] * padroes_n2;
        for (std::int64_t j = 0; j < padroes_n2; ++j) yr[j] += yh[j * tb + t];
      }
  }
}

constexpr int largura = 8;  // rows per pass of the block kernel

}  // namespace

// AVX2 doubles the lanes of the block kernel's multiply-adds where the
// processor has it (chosen once at load time). The lanes are independent, so
// each sum takes the same operations in the same order either way and the
// results do not change; no fused multiply-add either way.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__EMSCRIPTEN__)
__attribute__((target_clones("avx2", "default")))
#endif
void hamiltoniano::aplica_blocos(const double* x, double* y, std::int64_t b0, std::int64_t b1,
                                 double* folga) const {
  double* g = folga;
  double* h = g + maior_padroes_n_ * largura;
  double* yh = h + maior_padroes_n_ * largura;
  double* ya = yh + maior_padroes_n_ * largura;
  std::int32_t ip[largura], jp[largura];
  double sinal[largura];
  for (std::int64_t k = b0; k < b1; ++k) {
    const bloco& bl = blocos_[k];
    const setor& st = b_.setores[bl.s];
    const setor& st2 = b_.setores[bl.s2];
    const lista& m = matrizes_[bl.matriz];
    for (std::int64_t p0 = bl.par0; p0 < bl.par1; p0 += largura) {
      const int nt = static_cast<int>(std::min<std::int64_t>(largura, bl.par1 - p0));
      for (int t = 0; t < nt; ++t) {
        ip[t] = pares_[p0 + t].ip;
        jp[t] = pares_[p0 + t].jp;
        sinal[t] = pares_[p0 + t].sinal;
      }
      const std::int64_t* mi = m.inicio.data();
      const std::int32_t* ma = m.alvo.data();
      const double* mv = m.valor.data();
      // One pair (one valence proton: each operator moves one pattern) on
      // a lane of its own, without the idle second one.
      if (nt == 1 && bl.transposta)
        nucleo<1, true>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio, st2.padroes_n,
                        mi, ma, mv, g, h, yh, ya);
      else if (nt == 1)
        nucleo<1, false>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio,
                         st2.padroes_n, mi, ma, mv, g, h, yh, ya);
      else if (nt <= 2 && bl.transposta)
        nucleo<2, true>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio, st2.padroes_n,
                        mi, ma, mv, g, h, yh, ya);
      else if (nt <= 2)
        nucleo<2, false>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio,
                         st2.padroes_n, mi, ma, mv, g, h, yh, ya);
      else if (bl.transposta)
        nucleo<largura, true>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio,
                              st2.padroes_n, mi, ma, mv, g, h, yh, ya);
      else
        nucleo<largura, false>(ip, jp, sinal, nt, x, y, st.inicio, st.padroes_n, st2.inicio,
                               st2.padroes_n, mi, ma, mv, g, h, yh, ya);
    }
  }
}

#if defined(__x86_64__) && defined(__ELF__) && !defined(__EMSCRIPTEN__)
__attribute__((target_clones("avx2", "default")))
#endif
void hamiltoniano::aplica_iguais_p(const double* x, double* y, int s) const {
  // A row of the proton list moves a whole row of x.
  const setor& st = b_.setores[s];
  const std::int64_t padroes_n = st.padroes_n;
  const lista& lp = pp_[st.gp];
  const std::vector<char>& pedidas = linhas_[s];
  for (std::int64_t ip = 0; ip < st.padroes_p; ++ip) {
    if (!pedidas[ip]) continue;
    double* yr = y + st.inicio + ip * padroes_n;
    for (std::int64_t k = lp.inicio[ip]; k < lp.inicio[ip + 1]; ++k) {
      const double v = lp.valor[k];
      const double* xr = x + st.inicio + lp.alvo[k] * padroes_n;
      for (std::int64_t in = 0; in < padroes_n; ++in) yr[in] += v * xr[in];
    }
  }
}

void hamiltoniano::aplica(const double* x, double* y) const {
  const std::int64_t dim = b_.dim;
  const int nsetores = static_cast<int>(b_.setores.size());
  const std::int64_t nblocos = static_cast<std::int64_t>(blocos_.size());
#ifdef MC_OPENMP
  const int nt = omp_get_max_threads();
  if (nt > 1 && nblocos > 1) {
    // Each thread adds into its own copy of y (the first into y itself), in
    // a fixed share of the work, so that the sums repeat run after run; the
    // copies are added at the end.
    somas_.resize(nt - 1);
    // Thread t takes the sectors and the blocks from the first whose work
    // before reaches t / nt of the whole to the first of thread t + 1: runs
    // of about equal work. 48Cr's product on two threads took 1/1.75 of one
    // thread's time with the blocks dealt round-robin, 1/2.06 with these runs
    // (ic_bench produto/cr48, OMP_NUM_THREADS=1 and 2).
#pragma omp parallel num_threads(nt)
    {
      const int eu = omp_get_thread_num();
#pragma omp for schedule(static)
      for (std::int64_t i = 0; i < dim; ++i) y[i] = 0.0;
      double* yy = y;
      if (eu > 0) {
        // Left zero by the last product's sum below, where the second
        // thread's zeroing of its whole copy, 16 MB for 48Cr, was its own
        // work, and the first waited for it at the barrier.
        if (somas_[eu - 1].size() != static_cast<std::size_t>(dim))
          somas_[eu - 1].assign(static_cast<std::size_t>(dim), 0.0);
        yy = somas_[eu - 1].data();
      }
      std::vector<double> folga(static_cast<std::size_t>(4 * maior_padroes_n_ * largura));
      for (std::int64_t s = inicio_da_parte(antes_setor_, eu, nt);
           s < inicio_da_parte(antes_setor_, eu + 1, nt); ++s)
        aplica_iguais_p(x, yy, static_cast<int>(s));
      aplica_blocos(x, yy, inicio_da_parte(antes_bloco_, eu, nt),
                    inicio_da_parte(antes_bloco_, eu + 1, nt), folga.data());
#pragma omp barrier
#pragma omp for schedule(static)
      for (std::int64_t i = 0; i < dim; ++i)
        for (int t = 0; t + 1 < nt; ++t) {
          y[i] += somas_[t][i];
          somas_[t][i] = 0.0;
        }
    }
    return;
  }
#endif
  std::fill(y, y + dim, 0.0);
  for (int s = 0; s < nsetores; ++s) aplica_iguais_p(x, y, s);
  std::vector<double> folga(static_cast<std::size_t>(4 * maior_padroes_n_ * largura));
  aplica_blocos(x, y, 0, nblocos, folga.data());
}

}  // namespace ic
