// Degenerate levels as states of definite J, every copy among the lowest:
// Hamiltonians with a part switched off, whose levels are known by counting.
#include "ic/degenerados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dados_ic.h"
#include "ic/controles.h"
#include "ic/ic.h"

namespace {

const ic::interacao& usdb() {
  static const ic::interacao h = teste_ic::carrega("usdb.snt");
  return h;
}

// With the two-body part off, 20Ne's lowest level is (0d5/2)^2 for the
// protons times (0d5/2)^2 for the neutrons, each pair of J 0, 2 or 4: J from
// |Jp - Jn| to Jp + Jn gives three 0+ (00, 22, 44), two 1+ (22, 44), six 2+
// (02, 20, 22, 24, 42, 44), ... at -15.7028 MeV, 29 states at M = 0. The
// lowest ten are those 0+, 1+ and five of the 2+. With the pn part off the
// proton 2+ and the neutron 2+ (1.930 MeV each) give one level at 3.859 MeV
// of J 0 to 4, once each; the proton 0+ with either species' 2+ a 2+ twice.
// Every <J^2> is J(J + 1), every residual within the tolerance.
TEST(Degenerados, CadaNivelComSeusJETodasAsCopias) {
  struct caso {
    const char* canto;
    ic::controles c;
    int estados;
    std::vector<double> e;  // the energies, lowest first
    std::vector<int> j;     // J of each, the lowest first within a level
  } casos[] = {
      {"two-body off",
       {0.0, 1.0, 1.0, {}},
       10,
       std::vector<double>(10, -15.7028),
       {0, 0, 0, 1, 1, 2, 2, 2, 2, 2}},
      {"pn off",
       {1.0, 0.0, 1.0, {}},
       10,
       {-23.558, -21.629, -21.629, -20.155, -20.155, -19.699, -19.699, -19.699, -19.699, -19.699},
       {0, 2, 2, 4, 4, 0, 1, 2, 3, 4}},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    ic::opcoes o;
    o.estados = k.estados;
    const ic::resultado r = ic::calcula(ic::aplica_controles(usdb(), k.c), 10, 20, o);
    ASSERT_TRUE(r.convergiu);
    ASSERT_EQ(r.estados.size(), k.e.size());
    for (std::size_t i = 0; i < k.e.size(); ++i) {
      const ic::estado& s = r.estados[i];
      EXPECT_NEAR(s.e, k.e[i], 1e-3) << i;
      EXPECT_EQ(s.dois_j, 2 * k.j[i]) << i;
      EXPECT_NEAR(s.j2, k.j[i] * (k.j[i] + 1.0), 1e-6) << i;
      EXPECT_LE(s.residuo, o.tolerancia) << i;
    }
  }
}

// A spectrum without degeneracy passes through unchanged: the published
// USDB's 20Ne, the same energies whether or not the states are looked at.
TEST(Degenerados, SemDegenerescenciaNadaMuda) {
  ic::opcoes o;
  o.estados = 6;
  o.vetores = true;
  const ic::resultado r = ic::calcula(usdb(), 10, 20, o);
  ASSERT_TRUE(r.convergiu);
  ic::estados_vetores s;
  for (const ic::estado& e : r.estados) {
    s.e.push_back(e.e);
    s.residuo.push_back(e.residuo);
  }
  s.x = r.vetores;
  const ic::estados_vetores antes = s;
  int chamadas = 0;
  const ic::fechamento f = ic::fecha_degenerados(
      r.dimensao, [&](const double*, double*) { ++chamadas; },
      [&](const double* x, double* y) {
        // J^2 on an eigenstate of it: J(J + 1) times the vector.
        std::size_t i = 0;
        while (s.x.data() + i * static_cast<std::size_t>(r.dimensao) != x) ++i;
        const double jj = r.estados[i].dois_j / 2.0 * (r.estados[i].dois_j / 2.0 + 1);
        for (std::int64_t k = 0; k < r.dimensao; ++k) y[k] = jj * x[k];
      },
      {}, 1e-4, o.tolerancia, 30, s);
  EXPECT_FALSE(f.degenerado);
  EXPECT_EQ(f.produtos, 0);
  EXPECT_EQ(chamadas, 0);
  EXPECT_EQ(s.e, antes.e);
  EXPECT_EQ(s.x, antes.x);
}

}  // namespace
