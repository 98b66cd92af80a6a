// The M-scheme basis: its size at the lowest total M, counted two ways.
#include "ic/base.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <tuple>
#include <vector>

#include "dados_ic.h"

namespace {

struct linha_dim {
  const char* arquivo;
  int prot, neut;
  std::int64_t dim;
};

// The published sizes (20Ne, 24Mg, 28Si, 48Cr), the empty space (16O, one
// state) and a full shell (40Ca in sd: one state).
constexpr linha_dim dimensoes[] = {
    {"usdb.snt", 2, 2, 640},       {"usdb.snt", 4, 4, 28503}, {"usdb.snt", 6, 6, 93710},
    {"gxpf1a.snt", 4, 4, 1963461}, {"usdb.snt", 0, 0, 1},     {"usdb.snt", 12, 12, 1},
};

TEST(Base, TamanhoNoMenorM) {
  for (const auto& d : dimensoes) {
    const auto h = teste_ic::carrega(d.arquivo);
    EXPECT_EQ(ic::tamanho_base(h, d.prot, d.neut, (d.prot + d.neut) % 2), d.dim)
        << d.arquivo << " " << d.prot << " " << d.neut;
  }
}

// The built basis agrees with the count, and with a brute-force count over
// every pair of patterns, for small cases of both parities of A.
TEST(Base, ConstruidaIgualAContagem) {
  const auto h = teste_ic::carrega("usdb.snt");
  const int casos[][2] = {{1, 0}, {0, 3}, {2, 1}, {2, 2}, {3, 2}, {1, 4}};
  for (const auto& c : casos) {
    for (int dm = (c[0] + c[1]) % 2; dm <= 5; dm += 2) {
      const ic::base b = ic::monta_base(h, c[0], c[1], dm);
      std::int64_t bruto = 0;
      const ic::especie p = ic::estados_m(h, -1), n = ic::estados_m(h, 1);
      for (std::uint64_t x = 0; x < (1u << p.dois_m.size()); ++x)
        for (std::uint64_t y = 0; y < (1u << n.dois_m.size()); ++y) {
          if (std::popcount(x) != c[0] || std::popcount(y) != c[1]) continue;
          int m = 0;
          for (int i = 0; i < 12; ++i) m += (x >> i & 1) * p.dois_m[i] + (y >> i & 1) * n.dois_m[i];
          bruto += m == dm;
        }
      EXPECT_EQ(b.dim, bruto) << c[0] << " " << c[1] << " " << dm;
      EXPECT_EQ(ic::tamanho_base(h, c[0], c[1], dm), bruto);
    }
  }
}

// A second count, orbit by orbit: the subsets of each orbit's m-values by
// occupancy and 2M, then the orbits combined, the parity (-1)^l per nucleon
// carried along. Shares nothing with the substate-by-substate count of the
// library but the orbits read from the file.
std::map<std::tuple<int, int, int>, std::int64_t> por_orbita(const ic::interacao& h, int dois_tz) {
  // (particles, 2M, parity) -> patterns
  std::map<std::tuple<int, int, int>, std::int64_t> d{{{0, 0, 1}, 1}};
  for (const ic::orbita& o : h.orbitas) {
    if (o.dois_tz != dois_tz) continue;
    std::map<std::pair<int, int>, std::int64_t> w;  // (k, 2M) within the orbit
    for (unsigned x = 0; x < (1u << (o.dois_j + 1)); ++x) {
      int m = 0;
      for (int i = 0; i <= o.dois_j; ++i)
        if (x >> i & 1) m += 2 * i - o.dois_j;
      ++w[{std::popcount(x), m}];
    }
    std::map<std::tuple<int, int, int>, std::int64_t> novo;
    for (const auto& [k1, c1] : d)
      for (const auto& [k2, c2] : w) {
        const int par = std::get<2>(k1) * ((o.l * k2.first) % 2 == 0 ? 1 : -1);
        novo[{std::get<0>(k1) + k2.first, std::get<1>(k1) + k2.second, par}] += c1 * c2;
      }
    d = std::move(novo);
  }
  return d;
}

std::int64_t conta_por_orbita(const ic::interacao& h, int p, int n, int dois_m, int paridade) {
  const auto dp = por_orbita(h, -1), dn = por_orbita(h, 1);
  std::int64_t t = 0;
  for (const auto& [kp, cp] : dp)
    for (const auto& [kn, cn] : dn)
      if (std::get<0>(kp) == p && std::get<0>(kn) == n &&
          std::get<1>(kp) + std::get<1>(kn) == dois_m &&
          std::get<2>(kp) * std::get<2>(kn) == paridade)
        t += cp * cn;
  return t;
}

// Every nucleus of the p shell and a range of f5pg9 (JUN45's orbits, both
// parities, up to mid-shell): the library's count of each parity is the
// orbit-by-orbit one, and a space of one parity has nothing of the other.
TEST(Base, TamanhoPorParidade) {
  const auto p = teste_ic::carrega("ckpot.snt");
  const auto f = teste_ic::carrega("jun45.snt");
  struct caso {
    const ic::interacao* h;
    int prot, neut;
  };
  std::vector<caso> casos;
  for (int zp = 0; zp <= 6; ++zp)
    for (int nn = 0; nn <= 6; ++nn) casos.push_back({&p, zp, nn});
  for (int zp = 0; zp <= 11; zp += 1)
    for (int nn = 0; nn <= 22; nn += 3) casos.push_back({&f, zp, nn});
  for (const caso& c : casos) {
    const int dm = (c.prot + c.neut) % 2;
    for (int par : {1, -1}) {
      EXPECT_EQ(ic::tamanho_base(*c.h, c.prot, c.neut, dm, par),
                conta_por_orbita(*c.h, c.prot, c.neut, dm, par))
          << c.h->nome << " " << c.prot << " " << c.neut << " " << par;
    }
    if (c.h == &p) {
      const int natural = (c.prot + c.neut) % 2 == 0 ? 1 : -1;
      EXPECT_EQ(ic::tamanho_base(p, c.prot, c.neut, dm, -natural), 0);
    }
  }
}

// The built basis of one parity: its size is the count's, every state has
// that parity, and the two parities together are the whole M-scheme basis.
TEST(Base, UmaParidadeSemAOutra) {
  const auto f = teste_ic::carrega("jun45.snt");
  const int casos[][2] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {1, 5}};
  for (const auto& c : casos) {
    const int dm = (c[0] + c[1]) % 2;
    std::int64_t soma = 0;
    for (int par : {1, -1}) {
      const ic::base b = ic::monta_base(f, c[0], c[1], dm, par);
      EXPECT_EQ(b.dim, ic::tamanho_base(f, c[0], c[1], dm, par)) << c[0] << " " << c[1];
      for (const ic::setor& s : b.setores) {
        const ic::grupo& gp = b.p.grupos[s.gp];
        const ic::grupo& gn = b.n.grupos[s.gn];
        EXPECT_EQ(gp.paridade * gn.paridade, par);
        EXPECT_EQ(gp.dois_m + gn.dois_m, dm);
        for (std::uint64_t x : gp.padroes) EXPECT_EQ(b.p.paridade_de(x), gp.paridade);
        for (std::uint64_t x : gn.padroes) EXPECT_EQ(b.n.paridade_de(x), gn.paridade);
      }
      soma += b.dim;
    }
    EXPECT_EQ(soma, ic::tamanho_base(f, c[0], c[1], dm, 0)) << c[0] << " " << c[1];
  }
}

}  // namespace
