/*
 * Builds the M-scheme basis of a nucleus, or only counts its states. monta_especie enumerates the
 * k-particle patterns over the substates from estados_m and sorts them into groups; monta_base
 * then pairs each proton group with the neutron group that completes the total 2M and parity,
 * giving each pair a contiguous range of state indices. contagem and tamanho_base reach the same
 * sizes by dynamic programming, with no pattern stored. The lookups are binary searches and need
 * the sorted order monta_especie leaves.
 */
#include "ic/base.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <tuple>
#include <utility>

namespace ic {

std::int64_t grupo::indice(std::uint64_t p) const {
  const auto it = std::lower_bound(padroes.begin(), padroes.end(), p);
  return (it != padroes.end() && *it == p) ? it - padroes.begin() : -1;
}

int especie::grupo_de(int m, int paridade) const {
  const auto it = std::lower_bound(grupos.begin(), grupos.end(), std::pair{m, paridade},
                                   [](const grupo& g, std::pair<int, int> x) {
                                     return std::pair{g.dois_m, g.paridade} < x;
                                   });
  return (it != grupos.end() && it->dois_m == m && it->paridade == paridade)
             ? static_cast<int>(it - grupos.begin())
             : -1;
}

int especie::paridade_de(std::uint64_t padrao) const {
  return std::popcount(padrao & impares) % 2 == 0 ? 1 : -1;
}

especie estados_m(const interacao& h, int dois_tz) {
  especie e;
  for (int o = 0; o < static_cast<int>(h.orbitas.size()); ++o) {
    if (h.orbitas[o].dois_tz != dois_tz) continue;
    for (int m = -h.orbitas[o].dois_j; m <= h.orbitas[o].dois_j; m += 2) {
      // The size before the push_back is this substate's bit. A shift by 64 or more is undefined,
      // hence the guard; contagem does not read impares and so still counts larger species.
      if (h.orbitas[o].l % 2 != 0 && e.dois_m.size() < 64)
        e.impares |= std::uint64_t{1} << e.dois_m.size();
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
  // Starting the next level at i + 1 yields each combination once, and i + k <= n stops where too
  // few substates remain.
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
  std::vector<std::tuple<int, int, std::uint64_t>> chaves;
  chaves.reserve(todos.size());
  // Sorting by 2M, parity and pattern makes the members of a group adjacent and leaves grupos and
  // padroes in the order their binary searches rely on.
  for (const auto& [m, p] : todos) chaves.emplace_back(m, e.paridade_de(p), p);
  std::sort(chaves.begin(), chaves.end());
  for (const auto& [m, par, p] : chaves) {
    if (e.grupos.empty() || e.grupos.back().dois_m != m || e.grupos.back().paridade != par)
      e.grupos.push_back(grupo{m, par, {}});
    e.grupos.back().padroes.push_back(p);
  }
  return e;
}

std::vector<std::int64_t> contagem(const interacao& h, int dois_tz, int k, int& deslocamento,
                                   int paridade) {
  assert(paridade >= -1 && paridade <= 1);
  const especie e = estados_m(h, dois_tz);
  const int n = static_cast<int>(e.dois_m.size());
  assert(k >= 0 && k <= n);
  int soma = 0;
  for (int m : e.dois_m) soma += std::abs(m);
  // No pattern's |2M| exceeds the sum of all |2m|, so the shifted index is not negative: one d5/2
  // orbit gives 18, a width of 37, and 2M = 0 at index 18.
  deslocamento = soma;
  const int largura = 2 * soma + 1;
  // c[j][par][m]: ways to place j particles among the substates seen so far,
  // par 0 for an even sum of l, 1 for odd.
  std::vector<std::vector<std::int64_t>> c(2 * (k + 1), std::vector<std::int64_t>(largura, 0));
  c[0][deslocamento] = 1;
  for (int i = 0; i < n; ++i) {
    const int troca = h.orbitas[e.orbita[i]].l % 2;
    // j runs down so that the entries for j - 1 do not yet include substate i; running up could
    // place two particles in it.
    for (int j = std::min(k, i + 1); j >= 1; --j)
      for (int par = 0; par < 2; ++par)
        for (int m = 0; m < largura; ++m) {
          const int de = m - e.dois_m[i];
          if (de >= 0 && de < largura) c[2 * j + par][m] += c[2 * (j - 1) + (par ^ troca)][de];
        }
  }
  if (paridade == 1) return c[2 * k];
  if (paridade == -1) return c[2 * k + 1];
  std::vector<std::int64_t> r = c[2 * k];
  for (int m = 0; m < largura; ++m) r[m] += c[2 * k + 1][m];
  return r;
}

base monta_base(const interacao& h, int prot, int neut, int dois_m, int paridade) {
  assert(paridade >= -1 && paridade <= 1);
  base b;
  b.p = monta_especie(h, -1, prot);
  b.n = monta_especie(h, 1, neut);
  b.dois_m = dois_m;
  b.setor_do_grupo.assign(b.p.grupos.size(), -1);
  for (int gp = 0; gp < static_cast<int>(b.p.grupos.size()); ++gp) {
    const grupo& g = b.p.grupos[gp];
    // The neutron group that gives the parity asked; for 0, the one there
    // is (a space of one parity has one parity per species).
    int gn = -1;
    for (int pn : {-1, 1})
      if (paridade == 0 || g.paridade * pn == paridade) {
        const int x = b.n.grupo_de(dois_m - g.dois_m, pn);
        if (x >= 0) {
          // With paridade 0 both neutron parities are tried, and a second match would mean a
          // species of mixed parity.
          assert(gn < 0);
          gn = x;
        }
      }
    if (gn < 0) continue;
    // Sectors lie end to end: after one of 3 x 4 patterns starting at 0, the next starts at 12.
    setor s{gp, gn, b.dim, static_cast<std::int64_t>(b.p.grupos[gp].padroes.size()),
            static_cast<std::int64_t>(b.n.grupos[gn].padroes.size())};
    b.setor_do_grupo[gp] = static_cast<int>(b.setores.size());
    b.setores.push_back(s);
    b.dim += s.padroes_p * s.padroes_n;
  }
  return b;
}

std::int64_t tamanho_base(const interacao& h, int prot, int neut, int dois_m, int paridade) {
  std::int64_t d = 0;
  for (int pp : {-1, 1})
    for (int pn : {-1, 1}) {
      if (paridade != 0 && pp * pn != paridade) continue;
      int dp = 0, dn = 0;
      const auto cp = contagem(h, -1, prot, dp, pp);
      const auto cn = contagem(h, 1, neut, dn, pn);
      for (int i = 0; i < static_cast<int>(cp.size()); ++i) {
        // Index i stands for proton 2M = i - dp, and the neutrons supply the rest. With dois_m = 0
        // and dp = dn = 18, i = 20 is proton 2M = 2 and gives j = 16, neutron 2M = -2.
        const int j = dois_m - (i - dp) + dn;
        if (j >= 0 && j < static_cast<int>(cn.size())) d += cp[i] * cn[j];
      }
    }
  return d;
}

}  // namespace ic
