// The M-scheme basis: its size at the lowest total M, counted two ways.
#include "ic/base.h"

#include <gtest/gtest.h>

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

}  // namespace
