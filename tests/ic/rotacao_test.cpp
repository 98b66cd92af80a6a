// The M = 0 basis in the two halves of the rotation by pi about y: each half
// holds as many states as there are of its J parity, H maps each into
// itself, and a half's product, computing half the rows, is the whole one's.
#include "ic/rotacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dados_ic.h"
#include "ic/hamiltoniano.h"

namespace {

using teste_ic::aleatorio;

struct caso {
  const char* arquivo;
  int a, prot, neut;
};

// Even-even, odd-odd and proton-rich, in the p, sd, pf and f5pg9 spaces (the
// last with orbits of both parities, so two sectors of M_p = 0).
constexpr caso casos[] = {{"ckpot.snt", 10, 1, 1},  {"ckpot.snt", 12, 4, 4},
                          {"usdb.snt", 20, 2, 2},   {"usdb.snt", 22, 3, 3},
                          {"usdb.snt", 24, 4, 4},   {"usdb.snt", 22, 4, 2},
                          {"gxpf1a.snt", 44, 2, 2}, {"gxpf1a.snt", 46, 1, 5},
                          {"jun45.snt", 60, 2, 2},  {"jun45.snt", 58, 1, 1}};

// The states of even J at M = 0 number sum over even J of (N(J) - N(J + 1)),
// N(M) the M-scheme dimension at M: a count that never meets R's phases.
TEST(Rotacao, CadaMetadeTemOsEstadosDeSuaParidadeDeJ) {
  for (const caso& c : casos) {
    const auto h = teste_ic::carrega(c.arquivo);
    for (const int par : {1, -1}) {
      const int pedida = std::string(c.arquivo) == "jun45.snt" ? par : 0;
      if (pedida == 0 && par < 0) continue;
      const ic::base b = ic::monta_base(h, c.prot, c.neut, 0, pedida);
      std::int64_t pares = 0, impares = 0;
      for (int j = 0;; ++j) {
        const std::int64_t n = ic::tamanho_base(h, c.prot, c.neut, 2 * j, pedida);
        if (n == 0) break;
        (j % 2 == 0 ? pares : impares) +=
            n - ic::tamanho_base(h, c.prot, c.neut, 2 * j + 2, pedida);
      }
      EXPECT_EQ(ic::monta_metade(b, 1).dim, pares) << c.arquivo << " A " << c.a << " " << par;
      EXPECT_EQ(ic::monta_metade(b, -1).dim, impares) << c.arquivo << " A " << c.a << " " << par;
    }
  }
}

// For x in a half, H x is in the same half (R commutes with H, the phases
// are right), the half's own product gives the same components from half
// the rows, and the half's components keep the norm.
TEST(Rotacao, OProdutoDaMetadeEODoEspacoInteiro) {
  for (const caso& c : casos) {
    const auto h = teste_ic::carrega(c.arquivo);
    const ic::tabela_v v(h, c.a);
    const ic::base b =
        ic::monta_base(h, c.prot, c.neut, 0, std::string(c.arquivo) == "jun45.snt" ? 1 : 0);
    const ic::hamiltoniano inteiro(h, v, b);
    const auto linhas = ic::linhas_da_metade(b);
    const ic::hamiltoniano meio(h, v, b, ic::monta_saltos(b.p, ic::grupos_usados(b, true)),
                                ic::monta_saltos(b.n, ic::grupos_usados(b, false)), &linhas);
    std::int64_t calculadas = 0;
    for (std::size_t s = 0; s < linhas.size(); ++s)
      calculadas += std::count(linhas[s].begin(), linhas[s].end(), 1) * b.setores[s].padroes_n;
    EXPECT_LT(calculadas, b.dim * 3 / 4) << c.arquivo << " A " << c.a;
    for (const int sinal : {1, -1}) {
      const ic::metade m = ic::monta_metade(b, sinal);
      const std::vector<double> xc = aleatorio(m.dim, 7u + sinal);
      std::vector<double> x(b.dim, 99.0), y(b.dim), y2(b.dim), yc(m.dim), yc2(m.dim);
      ic::expande(m, xc.data(), x.data());
      double nx = 0, nxc = 0, escala = 0;
      for (const double t : x) nx += t * t;
      for (const double t : xc) nxc += t * t;
      EXPECT_NEAR(nx, nxc, 1e-12 * nxc) << c.arquivo << " A " << c.a;
      inteiro.aplica(x.data(), y.data());
      for (const double t : y) escala = std::max(escala, std::abs(t));
      for (std::int64_t k = 0; k < m.dim; ++k) {
        if (m.espelho[k] < 0) continue;
        ASSERT_NEAR(y[m.espelho[k]], sinal * m.fase[k] * y[m.linha[k]], 1e-12 * escala)
            << c.arquivo << " A " << c.a << " sinal " << sinal << " row " << m.linha[k];
      }
      for (const std::int64_t r : m.nulas) ASSERT_NEAR(y[r], 0.0, 1e-12 * escala);
      meio.aplica(x.data(), y2.data());
      ic::contrai(m, y.data(), yc.data());
      ic::contrai(m, y2.data(), yc2.data());
      for (std::int64_t k = 0; k < m.dim; ++k)
        ASSERT_NEAR(yc2[k], yc[k], 1e-12 * escala) << c.arquivo << " A " << c.a << " " << k;
    }
  }
}

}  // namespace
