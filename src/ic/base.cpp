#include "ic/base.h"

#include <algorithm>
#include <cassert>

namespace ic {

std::int64_t grupo::indice(std::uint64_t p) const {
  const auto it = std::lower_bound(padroes.begin(), padroes.end(), p);
  return (it != padroes.end() && *it == p) ? it - padroes.begin() : -1;
}

int especie::grupo_de(int m) const {
  const auto it = std::lower_bound(grupos.begin(), grupos.end(), m,
                                   [](const grupo& g, int x) { return g.dois_m < x; });
  return (it != grupos.end() && it->dois_m == m) ? static_cast<int>(it - grupos.begin()) : -1;
}

especie estados_m(const interacao& h, int dois_tz) {
  especie e;
  for (int o = 0; o < static_cast<int>(h.orbitas.size()); ++o) {
    if (h.orbitas[o].dois_tz != dois_tz) continue;
    for (int m = -h.orbitas[o].dois_j; m <= h.orbitas[o].dois_j; m += 2) {
      e.orbita.push_back(o);
      e.dois_m.push_back(m);
    }
  }
  return e;
}

namespace {

void enumera(const especie& e, int k, int desde, std::uint64_t p, int m,
             std::vector<std::pair<int, std::uint64_t>>& saida) {
  if (k == 0) {
    saida.emplace_back(m, p);
    return;
  }
  const int n = static_cast<int>(e.dois_m.size());
  for (int i = desde; i + k <= n; ++i)
    enumera(e, k - 1, i + 1, p | (std::uint64_t{1} << i), m + e.dois_m[i], saida);
}

}  // namespace

especie monta_especie(const interacao& h, int dois_tz, int k) {
  especie e = estados_m(h, dois_tz);
  assert(k >= 0 && k <= static_cast<int>(e.dois_m.size()) && e.dois_m.size() <= 64);
  e.particulas = k;
  std::vector<std::pair<int, std::uint64_t>> todos;
  enumera(e, k, 0, 0, 0, todos);
  std::sort(todos.begin(), todos.end());
  for (const auto& [m, p] : todos) {
    if (e.grupos.empty() || e.grupos.back().dois_m != m) e.grupos.push_back(grupo{m, {}});
    e.grupos.back().padroes.push_back(p);
  }
  return e;
}

std::vector<std::int64_t> contagem(const interacao& h, int dois_tz, int k, int& desvio) {
  const especie e = estados_m(h, dois_tz);
  const int n = static_cast<int>(e.dois_m.size());
  assert(k >= 0 && k <= n);
  int soma = 0;
  for (int m : e.dois_m) soma += std::abs(m);
  desvio = soma;
  const int largura = 2 * soma + 1;
  // c[j][m]: ways to place j particles among the substates seen so far.
  std::vector<std::vector<std::int64_t>> c(k + 1, std::vector<std::int64_t>(largura, 0));
  c[0][desvio] = 1;
  for (int i = 0; i < n; ++i)
    for (int j = std::min(k, i + 1); j >= 1; --j)
      for (int m = 0; m < largura; ++m) {
        const int de = m - e.dois_m[i];
        if (de >= 0 && de < largura) c[j][m] += c[j - 1][de];
      }
  return c[k];
}

base monta_base(const interacao& h, int prot, int neut, int dois_m) {
  base b;
  b.p = monta_especie(h, -1, prot);
  b.n = monta_especie(h, 1, neut);
  b.dois_m = dois_m;
  b.setor_do_grupo.assign(b.p.grupos.size(), -1);
  for (int gp = 0; gp < static_cast<int>(b.p.grupos.size()); ++gp) {
    const int gn = b.n.grupo_de(dois_m - b.p.grupos[gp].dois_m);
    if (gn < 0) continue;
    setor s{gp, gn, b.dim, static_cast<std::int64_t>(b.p.grupos[gp].padroes.size()),
            static_cast<std::int64_t>(b.n.grupos[gn].padroes.size())};
    b.setor_do_grupo[gp] = static_cast<int>(b.setores.size());
    b.setores.push_back(s);
    b.dim += s.np * s.nn;
  }
  return b;
}

std::int64_t tamanho_base(const interacao& h, int prot, int neut, int dois_m) {
  int dp = 0, dn = 0;
  const auto cp = contagem(h, -1, prot, dp);
  const auto cn = contagem(h, 1, neut, dn);
  std::int64_t d = 0;
  for (int i = 0; i < static_cast<int>(cp.size()); ++i) {
    const int j = dois_m - (i - dp) + dn;
    if (j >= 0 && j < static_cast<int>(cn.size())) d += cp[i] * cn[j];
  }
  return d;
}

}  // namespace ic
