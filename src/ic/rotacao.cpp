#include "ic/rotacao.h"

#include <cassert>
#include <cmath>

namespace ic {

namespace {

// The mirror of every pattern of each group of e, and R's phase:
// R|p> = fase |espelho(p)>. A group of 2M maps to the group of -2M of the
// same parity (R keeps l). The creation operators of p, substate order
// increasing, come back reversed within each orbit (an orbit's substates are
// consecutive, m increasing): n (n - 1) / 2 swaps for n in the orbit.
struct espelhos {
  std::vector<std::vector<std::int64_t>> indice;
  std::vector<std::vector<std::int8_t>> fase;
};

espelhos monta_espelhos(const especie& e, const std::vector<int>& dois_j) {
  espelhos r;
  r.indice.resize(e.grupos.size());
  r.fase.resize(e.grupos.size());
  const int ns = static_cast<int>(e.dois_m.size());
  for (std::size_t g = 0; g < e.grupos.size(); ++g) {
    const grupo& gr = e.grupos[g];
    const int g2 = e.grupo_de(-gr.dois_m, gr.paridade);
    assert(g2 >= 0);
    for (const std::uint64_t p : gr.padroes) {
      std::uint64_t q = 0;
      int expoente = 0;
      for (int i = 0; i < ns;) {
        const int n = dois_j[i] + 1;
        assert(e.orbita[i + n - 1] == e.orbita[i]);
        int dentro = 0;
        for (int k = 0; k < n; ++k)
          if (p >> (i + k) & 1) {
            q |= std::uint64_t{1} << (i + n - 1 - k);
            expoente += (dois_j[i] - e.dois_m[i + k]) / 2;
            ++dentro;
          }
        expoente += dentro * (dentro - 1) / 2;
        i += n;
      }
      r.indice[g].push_back(e.grupos[g2].indice(q));
      r.fase[g].push_back(static_cast<std::int8_t>(expoente % 2 == 0 ? 1 : -1));
    }
  }
  return r;
}

// Each substate's 2j, from its orbit's m range: the substates of an orbit
// run from -2j to 2j in steps of 2.
std::vector<int> dois_j_de(const especie& e) {
  const int ns = static_cast<int>(e.dois_m.size());
  std::vector<int> j(ns, 0);
  for (int i = 0; i < ns;) {
    const int dj = -e.dois_m[i];
    for (int k = 0; k <= dj; ++k) j[i + k] = dj;
    i += dj + 1;
  }
  return j;
}

}  // namespace

bool divide_em_metades(int dois_m, int prot, int neut) {
  return dois_m == 0 && prot > 0 && neut > 0;
}

std::vector<std::vector<char>> linhas_da_metade(const base& b) {
  const espelhos ep = monta_espelhos(b.p, dois_j_de(b.p));
  std::vector<std::vector<char>> s;
  for (const setor& st : b.setores) {
    const int mp = b.p.grupos[st.gp].dois_m;
    std::vector<char>& l = s.emplace_back(static_cast<std::size_t>(st.padroes_p), mp > 0);
    if (mp == 0)
      for (std::int64_t ip = 0; ip < st.padroes_p; ++ip) l[ip] = ip <= ep.indice[st.gp][ip];
  }
  return s;
}

metade monta_metade(const base& b, int sinal) {
  assert(b.dois_m == 0 && (sinal == 1 || sinal == -1));
  metade m;
  m.sinal = sinal;
  const espelhos ep = monta_espelhos(b.p, dois_j_de(b.p)), en = monta_espelhos(b.n, dois_j_de(b.n));
  for (const setor& st : b.setores) {
    const int mp = b.p.grupos[st.gp].dois_m;
    if (mp < 0) continue;
    const int gp2 = b.p.grupo_de(-mp, b.p.grupos[st.gp].paridade);
    const int s2 = b.setor_do_grupo[gp2];
    assert(s2 >= 0);
    const setor& st2 = b.setores[s2];
    assert(b.n.grupos[st2.gn].dois_m == -b.n.grupos[st.gn].dois_m);
    for (std::int64_t ip = 0; ip < st.padroes_p; ++ip)
      for (std::int64_t in = 0; in < st.padroes_n; ++in) {
        const std::int64_t r = st.inicio + ip * st.padroes_n + in;
        const std::int64_t r2 =
            st2.inicio + ep.indice[st.gp][ip] * st2.padroes_n + en.indice[st.gn][in];
        const int f = ep.fase[st.gp][ip] * en.fase[st.gn][in];
        if (mp == 0 && r2 < r)
          continue;                   // in a sector of M_p = 0 the pair's first row stands for it
        if (r2 == r && f != sinal) {  // the row is 0 in this half
          m.nulas.push_back(r);
          continue;
        }
        m.linha.push_back(r);
        m.espelho.push_back(r2 == r ? -1 : r2);
        m.fase.push_back(static_cast<std::int8_t>(f));
      }
  }
  m.dim = static_cast<std::int64_t>(m.linha.size());
  return m;
}

#ifdef MC_OPENMP
// With threads, a long half's components go a run to each: every row is
// one component's, so none is written twice.
constexpr std::int64_t longa = 1 << 15;
#endif

void expande(const metade& m, const double* xc, double* x) {
  for (const std::int64_t r : m.nulas) x[r] = 0.0;
  const double r = std::sqrt(0.5);
#ifdef MC_OPENMP
#pragma omp parallel for schedule(static) if (m.dim >= longa)
#endif
  for (std::int64_t c = 0; c < m.dim; ++c) {
    if (m.espelho[c] < 0) {
      x[m.linha[c]] = xc[c];
    } else {
      const double v = r * xc[c];
      x[m.linha[c]] = v;
      x[m.espelho[c]] = m.sinal * m.fase[c] * v;
    }
  }
}

void contrai(const metade& m, const double* y, double* yc) {
  const double r = std::sqrt(2.0);
#ifdef MC_OPENMP
#pragma omp parallel for schedule(static) if (m.dim >= longa)
#endif
  for (std::int64_t c = 0; c < m.dim; ++c)
    yc[c] = m.espelho[c] < 0 ? y[m.linha[c]] : r * y[m.linha[c]];
}

}  // namespace ic
