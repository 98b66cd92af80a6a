// The Hamiltonian applied to vectors: symmetric, the one-body part diagonal,
// and on two particles equal to the J-coupled matrices of the file.
#include "ic/hamiltoniano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dados_ic.h"
#include "ic/lanczos.h"

namespace {

using teste_ic::aleatorio;

double produto(const std::vector<double>& x, const std::vector<double>& y) {
  double s = 0;
  for (std::size_t i = 0; i < x.size(); ++i) s += x[i] * y[i];
  return s;
}

// The mass number a goes to the two-body table, while prot and neut count only the valence
// nucleons that build the basis.
struct caso {
  const char* arquivo;
  int a, prot, neut;
};

// Both parities of A, like and mixed species, both shells.
constexpr caso casos[] = {{"usdb.snt", 20, 2, 2},   {"usdb.snt", 21, 2, 3},
                          {"usdb.snt", 22, 3, 3},   {"usdb.snt", 19, 0, 3},
                          {"gxpf1a.snt", 44, 2, 2}, {"gxpf1a.snt", 43, 1, 2}};

TEST(Hamiltoniano, SimetricoEmVetoresAleatorios) {
  for (const auto& c : casos) {
    const auto h = teste_ic::carrega(c.arquivo);
    const ic::tabela_v v(h, c.a);
    // The last argument is 2M at its lowest: 0 for an even number of valence nucleons and 1 for an
    // odd one, so 2 + 3 = 5 gives M = 1/2.
    const ic::base b = ic::monta_base(h, c.prot, c.neut, (c.prot + c.neut) % 2);
    const ic::hamiltoniano ham(h, v, b);
    // Different seeds keep x and y independent; with x equal to y the two products below would
    // agree whatever H did.
    const auto x = aleatorio(b.dim, 1), y = aleatorio(b.dim, 2);
    std::vector<double> hx(b.dim), hy(b.dim);
    ham.aplica(x.data(), hx.data());
    ham.aplica(y.data(), hy.data());
    const double a = produto(x, hy), d = produto(hx, y);
    EXPECT_NEAR(a, d, 1e-11 * std::abs(a)) << c.arquivo << " A " << c.a;
    // An H that returned zeros would pass the symmetry check, so the product must also be nonzero.
    EXPECT_GT(std::abs(a), 0.0);
  }
}

// Without two-body elements H is diagonal: each determinant's energy is the
// sum of its nucleons' single-particle energies.
TEST(Hamiltoniano, SoUmCorpoDaSomaDasEnergias) {
  for (const auto& c : casos) {
    auto h = teste_ic::carrega(c.arquivo);
    // Only the single-particle energies remain, so any coupling between determinants left in y
    // would show up as a difference from e * x[k].
    h.elementos.clear();
    const ic::tabela_v v(h, c.a);
    const ic::base b = ic::monta_base(h, c.prot, c.neut, (c.prot + c.neut) % 2);
    const ic::hamiltoniano ham(h, v, b);
    const auto x = aleatorio(b.dim, 3);
    std::vector<double> y(b.dim);
    ham.aplica(x.data(), y.data());
    for (const ic::setor& s : b.setores)
      for (std::int64_t ip = 0; ip < s.padroes_p; ++ip)
        for (std::int64_t in = 0; in < s.padroes_n; ++in) {
          double e = 0;
          // Bit i of a pattern marks the single-particle state i as occupied, and orbita[i] gives
          // the orbit whose energy it adds.
          const std::uint64_t pp = b.p.grupos[s.gp].padroes[ip], pn = b.n.grupos[s.gn].padroes[in];
          for (std::size_t i = 0; i < b.p.orbita.size(); ++i)
            if (pp >> i & 1) e += h.energias[b.p.orbita[i]];
          for (std::size_t i = 0; i < b.n.orbita.size(); ++i)
            if (pn >> i & 1) e += h.energias[b.n.orbita[i]];
          // Within a sector the neutron pattern runs fastest: with 3 neutron patterns, ip = 2 and
          // in = 1 lie 7 places after inicio.
          const std::int64_t k = s.inicio + ip * s.padroes_n + in;
          EXPECT_NEAR(y[k], e * x[k], 1e-14) << c.arquivo << " A " << c.a << " state " << k;
        }
  }
}

// Column i of the row-major matrix is H applied to the unit vector i. This takes n applications
// and n * n numbers, so it suits only small bases like those of two particles.
std::vector<double> densa(const ic::hamiltoniano& ham, std::int64_t n) {
  std::vector<double> m(n * n), e(n), y(n);
  for (std::int64_t i = 0; i < n; ++i) {
    std::fill(e.begin(), e.end(), 0.0);
    e[i] = 1;
    ham.aplica(e.data(), y.data());
    for (std::int64_t j = 0; j < n; ++j) m[j * n + i] = y[j];
  }
  return m;
}

// Two valence nucleons: the M = 0 spectrum is the union over J of the
// J-coupled matrices e_a + e_b + V_J built straight from the file, like
// pairs a <= b (normalised antisymmetrised states), pn pairs every a_p b_n
// (product states). This fixes both normalisations and the CG signs.
TEST(Hamiltoniano, DuasParticulasIgualAosBlocosJ) {
  struct {
    const char* arquivo;
    int a, prot, neut;
  } casos2[] = {{"usdb.snt", 18, 0, 2},
                {"usdb.snt", 18, 1, 1},
                {"gxpf1a.snt", 42, 2, 0},
                {"gxpf1a.snt", 42, 1, 1}};
  for (const auto& c : casos2) {
    const auto h = teste_ic::carrega(c.arquivo);
    const ic::tabela_v v(h, c.a);
    const ic::base b = ic::monta_base(h, c.prot, c.neut, 0);
    const ic::hamiltoniano ham(h, v, b);
    auto m = densa(ham, b.dim);
    std::vector<double> obtidos, vet;
    ic::autos_densos(static_cast<int>(b.dim), m, obtidos, vet);
    std::vector<double> esperados;
    const int norb = static_cast<int>(h.orbitas.size());
    // J = 8 is past the largest coupling in either space, 7 from two 0f7/2, so no block is cut
    // off.
    for (int j = 0; j <= 8; ++j) {
      std::vector<std::pair<int, int>> pares;
      for (int x = 0; x < norb; ++x)
        for (int y = 0; y < norb; ++y) {
          const auto& ox = h.orbitas[x];
          const auto& oy = h.orbitas[y];
          // The triangle rule in doubled values, 2|ja - jb| <= 2J <= 2(ja + jb).
          if (2 * j < std::abs(ox.dois_j - oy.dois_j) || 2 * j > ox.dois_j + oy.dois_j) continue;
          const bool pn = c.prot == 1;
          // A proton has dois_tz -1 and a neutron +1. A pn pair always puts the proton first. For
          // like nucleons, y < x would repeat a pair, and two in the same orbit cannot couple to
          // odd J.
          if (pn ? (ox.dois_tz != -1 || oy.dois_tz != 1)
                 : (ox.dois_tz != 1 - 2 * (c.prot > 0) || oy.dois_tz != ox.dois_tz || y < x ||
                    (x == y && j % 2 == 1)))
            continue;
          pares.emplace_back(x, y);
        }
      const int n = static_cast<int>(pares.size());
      // Some J have no pair: two sd-shell neutrons reach J = 5 only as (0d5/2)^2, which is
      // excluded as odd.
      if (n == 0) continue;
      std::vector<double> bloco(n * n), val, vv;
      for (int r = 0; r < n; ++r)
        for (int s = 0; s < n; ++s)
          bloco[r * n + s] =
              v.v(pares[r].first, pares[r].second, pares[s].first, pares[s].second, j) +
              (r == s ? h.energias[pares[r].first] + h.energias[pares[r].second] : 0.0);
      ic::autos_densos(n, bloco, val, vv);
      esperados.insert(esperados.end(), val.begin(), val.end());
    }
    // The eigenvalues were gathered J by J; sorting lines them up with the full spectrum for the
    // comparison by index.
    std::sort(esperados.begin(), esperados.end());
    // Each coupled state has exactly one M = 0 component, so the counts must match: 14 for two
    // neutrons in the sd shell.
    ASSERT_EQ(obtidos.size(), esperados.size()) << c.arquivo << " " << c.prot << c.neut;
    for (std::size_t i = 0; i < obtidos.size(); ++i)
      EXPECT_NEAR(obtidos[i], esperados[i], 1e-10)
          << c.arquivo << " " << c.prot << c.neut << " " << i;
  }
}

}  // namespace
