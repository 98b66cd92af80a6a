// Lanczos against a dense diagonalisation, and its corners: small and empty
// spaces, degenerate spectra, no convergence within the budget.
#include "ic/lanczos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dados_ic.h"
#include "ic/hamiltoniano.h"

namespace {

// The lowest states of small nuclei equal the dense solution to 1e-8 MeV,
// with a restart forced in the larger ones (8 vectors kept for 6 states).
TEST(Lanczos, IgualADiagonalizacaoDensa) {
  struct {
    const char* arquivo;
    int a, prot, neut, vetores;
  } casos[] = {{"usdb.snt", 18, 1, 1, 30}, {"usdb.snt", 19, 0, 3, 30}, {"usdb.snt", 20, 0, 4, 30},
               {"usdb.snt", 19, 1, 2, 8},  {"usdb.snt", 20, 0, 4, 8},  {"gxpf1a.snt", 42, 1, 1, 30},
               {"gxpf1a.snt", 43, 0, 3, 8}};
  for (const auto& c : casos) {
    const auto h = teste_ic::carrega(c.arquivo);
    const ic::tabela_v v(h, c.a);
    const ic::base b = ic::monta_base(h, c.prot, c.neut, (c.prot + c.neut) % 2);
    const ic::hamiltoniano ham(h, v, b);
    const std::int64_t n = b.dim;
    std::vector<double> m(n * n), e(n), y(n), val, vet;
    for (std::int64_t i = 0; i < n; ++i) {
      std::fill(e.begin(), e.end(), 0.0);
      e[i] = 1;
      ham.aplica(e.data(), y.data());
      for (std::int64_t j = 0; j < n; ++j) m[j * n + i] = y[j];
    }
    ic::autos_densos(static_cast<int>(n), m, val, vet);
    const auto l = ic::lanczos(n, [&](const double* x, double* z) { ham.aplica(x, z); }, 6, 1e-7,
                               3000, c.vetores, {});
    EXPECT_TRUE(l.convergiu) << c.arquivo << " A " << c.a;
    ASSERT_EQ(l.e.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(l.e[i], val[i], 1e-8) << c.arquivo << " A " << c.a << " state " << i;
      EXPECT_LE(l.residuo[i], 1e-7);
    }
  }
}

// A diagonal operator with the given entries.
std::function<void(const double*, double*)> diagonal(const std::vector<double>& d) {
  return [d](const double* x, double* y) {
    for (std::size_t i = 0; i < d.size(); ++i) y[i] = d[i] * x[i];
  };
}

// Fewer states than asked when the space is smaller; the empty space gives
// none. A degenerate eigenvalue is found once from one start vector; its
// copies come when the Krylov space is used up and a new direction starts
// (here seven distinct values in ten, room for all; in the last case a
// restart comes first, and the copies are missed).
TEST(Lanczos, EspacosPequenosEDegenerados) {
  struct {
    std::vector<double> d;
    int k, vetores;
    std::vector<double> esperado;
  } casos[] = {
      {{}, 6, 30, {}},
      {{2.5}, 6, 30, {2.5}},
      {{3, 1, 2}, 6, 30, {1, 2, 3}},
      {{5, 1, 1, 4, 2, 1, 2, 9, 7, 6}, 4, 30, {1, 1, 1, 2}},
      {{5, 1, 1, 4, 2, 1, 2, 9, 7, 6, 8, 3, 3, 0.5}, 3, 6, {0.5, 1, 2}},
  };
  for (const auto& c : casos) {
    const auto l = ic::lanczos(static_cast<std::int64_t>(c.d.size()), diagonal(c.d), c.k, 1e-9,
                               1000, c.vetores, {});
    EXPECT_TRUE(l.convergiu) << c.d.size();
    ASSERT_EQ(l.e.size(), c.esperado.size()) << c.d.size();
    for (std::size_t i = 0; i < c.esperado.size(); ++i)
      EXPECT_NEAR(l.e[i], c.esperado[i], 1e-12) << c.d.size() << " " << i;
  }
}

// With a cut, the eigenvalues below it and no others, however many are
// asked (none when the cut lies below the lowest), each converged.
TEST(Lanczos, SoOsAbaixoDoCorte) {
  std::vector<double> d(400);
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = 0.5 * static_cast<double>(i % 97) + 0.01 * i;
  std::vector<double> ordenados = d;
  std::sort(ordenados.begin(), ordenados.end());
  struct {
    double corte;
    int k;
    std::size_t achados;
  } casos[] = {{ordenados[2] + 0.001, 6, 3},
               {ordenados[0] - 0.5, 6, 0},
               {ordenados[9] + 0.001, 4, 4},
               {1e9, 5, 5}};
  for (const auto& c : casos) {
    const auto l = ic::lanczos(static_cast<std::int64_t>(d.size()), diagonal(d), c.k, 1e-8, 3000,
                               c.k + 24, {}, 12345, c.corte);
    EXPECT_TRUE(l.convergiu) << c.corte;
    ASSERT_EQ(l.e.size(), c.achados) << c.corte;
    ASSERT_EQ(l.x.size(), c.achados * d.size());
    for (std::size_t i = 0; i < c.achados; ++i) {
      EXPECT_NEAR(l.e[i], ordenados[i], 1e-10) << c.corte << " " << i;
      EXPECT_LE(l.residuo[i], 1e-8);
    }
  }
  // A budget spent before the lowest Ritz value shows the cut holds: not
  // converged, though no state is returned whose residual would say so.
  const auto l = ic::lanczos(static_cast<std::int64_t>(d.size()), diagonal(d), 6, 1e-8, 12, 30, {},
                             12345, ordenados[0] - 0.5);
  EXPECT_TRUE(l.e.empty());
  EXPECT_FALSE(l.convergiu);
}

// A budget too small to converge says so; the progress callback sees the
// products counted.
TEST(Lanczos, SemConvergenciaDiz) {
  std::vector<double> d(500);
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = std::sqrt(static_cast<double>(i));
  int chamadas = 0, ultimo = 0;
  const auto l = ic::lanczos(static_cast<std::int64_t>(d.size()), diagonal(d), 4, 1e-9, 20, 12,
                             [&](int p, double) {
                               ++chamadas;
                               ultimo = p;
                             });
  EXPECT_FALSE(l.convergiu);
  EXPECT_EQ(l.produtos, 24);  // 20, then one per state for the residuals
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(ultimo, 20);
}

}  // namespace
