// The one-body operators: J+ and mu_z on single-nucleon states, where the
// moments are the Schmidt values.
#include "ic/observaveis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dados_ic.h"
#include "ic/calculo.h"

namespace {

// One nucleon outside 16O: the Schmidt values, with free g-factors, in both
// coupling orders (a single orbit mixes nothing), and with g_s quenched. j = l + 1/2: mu = l g_l +
// g_s / 2; j = l - 1/2: mu = j/(j + 1)
// ((l + 1) g_l - g_s / 2).
TEST(Observaveis, MomentosDeSchmidt) {
  const auto h = teste_ic::carrega("usdb.snt");
  struct {
    int z, a;
    double fator;
    double mu[3];  // 5/2+, 1/2+, 3/2+ (the lowest states of USDB's 17O, 17F)
  } casos[] = {
      {8, 17, 1.0, {-1.913, -1.913, 0.6 * 1.913}},
      {9, 17, 1.0, {2 + 2.793, 2.793, 0.6 * (3 - 2.793)}},
      {8, 17, 0.7, {-1.913 * 0.7, -1.913 * 0.7, 0.6 * 1.913 * 0.7}},
  };
  for (const auto ordem : {ic::acoplamento::l_s, ic::acoplamento::s_l})
    for (const auto& c : casos) {
      ic::opcoes o;
      o.fator_gs = c.fator;
      const ic::resultado r = ic::calcula_com(h, c.z, c.a, o, ordem);
      ASSERT_EQ(r.estados.size(), 3u);
      const int dois_j[] = {5, 1, 3};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.estados[i].dois_j, dois_j[i]);
        EXPECT_TRUE(r.estados[i].tem_mu);
        EXPECT_NEAR(r.estados[i].mu, c.mu[i], 1e-12) << c.z << " " << c.a << " " << i;
      }
    }
}

// mu_z between the d5/2 and d3/2 substates of equal m: the two coupling
// orders differ in sign there only. <d5/2 m|s_z|d3/2 m> = -sqrt(6.25 - m^2)/5
// with l then s.
TEST(Observaveis, MuEntreJMaisEMenos) {
  const auto h = teste_ic::carrega("usdb.snt");
  const ic::especie n = ic::estados_m(h, 1);  // d3/2 (4 substates), d5/2, s1/2
  const auto ls = ic::matriz_mu(h, n, false, 1.0, ic::acoplamento::l_s);
  const auto sl = ic::matriz_mu(h, n, false, 1.0, ic::acoplamento::s_l);
  const int ns = static_cast<int>(n.dois_m.size());
  int vistos = 0;
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c) {
      const int ja = h.orbitas[n.orbita[a]].dois_j, jc = h.orbitas[n.orbita[c]].dois_j;
      const double x = ls[a * ns + c], y = sl[a * ns + c];
      if (ja == 5 && jc == 3 && n.dois_m[a] == n.dois_m[c]) {
        const double m = n.dois_m[a] / 2.0;
        EXPECT_NEAR(x, -3.826 * -std::sqrt(6.25 - m * m) / 5, 1e-14) << m;
        EXPECT_NEAR(y, -x, 1e-14);
        ++vistos;
      } else if (ja != jc && n.dois_m[a] == n.dois_m[c]) {
        EXPECT_NEAR(x, ls[c * ns + a], 1e-14);
        EXPECT_NEAR(y, -x, 1e-14);
      } else {
        EXPECT_NEAR(x, y, 1e-14);
      }
    }
  EXPECT_EQ(vistos, 4);
}

// J+ raises m by one with sqrt(j(j+1) - m(m+1)) inside an orbit only.
TEST(Observaveis, JMais) {
  const auto h = teste_ic::carrega("gxpf1a.snt");
  const ic::especie p = ic::estados_m(h, -1);
  const auto o = ic::matriz_jmais(h, p);
  const int ns = static_cast<int>(p.dois_m.size());
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c) {
      const double j = h.orbitas[p.orbita[c]].dois_j / 2.0, m = p.dois_m[c] / 2.0;
      const double esperado = (p.orbita[a] == p.orbita[c] && p.dois_m[a] == p.dois_m[c] + 2)
                                  ? std::sqrt(j * (j + 1) - m * (m + 1))
                                  : 0.0;
      EXPECT_EQ(o[a * ns + c], esperado) << a << " " << c;
    }
}

}  // namespace
