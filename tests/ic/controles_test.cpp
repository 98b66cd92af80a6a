// The Hamiltonian's controls: what each leaves alone, the limits where the
// physics gives the answer in closed form, mirror symmetry, the refusals and
// the labels.
#include "ic/controles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dados_ic.h"

namespace {

const ic::interacao& usdb() {
  static const ic::interacao h = teste_ic::carrega("usdb.snt");
  return h;
}

const ic::interacao& ckpot() {
  static const ic::interacao h = teste_ic::carrega("ckpot.snt");
  return h;
}

std::vector<double> energias(const ic::interacao& h, int z, int a, const ic::controles& c,
                             int estados = 6) {
  ic::opcoes o;
  o.estados = estados;
  const ic::resultado r = ic::calcula(ic::aplica_controles(h, c), z, a, o);
  EXPECT_TRUE(r.convergiu);
  std::vector<double> e;
  for (const ic::estado& s : r.estados) e.push_back(s.e);
  return e;
}

// Controls at their published values give back the interaction as read,
// element for element: the page's "repor" relies on it.
TEST(Controles, OsValoresPublicadosNaoMudamNada) {
  const ic::controles casos[] = {
      {},
      {1.0, 1.0, 1.0, {{"0d3/2", 2.1117}, {"0d5/2", -3.9257}, {"1s1/2", -3.2079}}},
  };
  for (const ic::controles& c : casos) {
    const ic::interacao r = ic::aplica_controles(usdb(), c);
    ASSERT_EQ(r.elementos.size(), usdb().elementos.size());
    for (std::size_t k = 0; k < r.elementos.size(); ++k)
      EXPECT_EQ(r.elementos[k].v, usdb().elementos[k].v);
    EXPECT_EQ(r.energias, usdb().energias);
  }
  EXPECT_FALSE(ic::alterado({}));
  EXPECT_TRUE(ic::alterado({1.0, 1.0, 1.0, {{"0d3/2", 2.1117}}}));
}

// Limits with an answer in closed form: with no two-body part, or with no
// pn part for one proton and one neutron, every state is a sum of
// single-particle energies (USDB: 0d5/2 -3.9257, 1s1/2 -3.2079, 0d3/2 2.1117
// MeV; Cohen-Kurath: 0p3/2 1.129, 0p1/2 2.419 MeV). Each sum is many times
// degenerate: the lowest state is the lowest sum and every state found is
// one of the sums (the copies of each: calculo's and degenerados' tests).
TEST(Controles, LimitesDeParticulaUnica) {
  struct caso {
    const char* canto;
    const ic::interacao& h;
    int z, a;
    ic::controles c;
    std::vector<double> e;  // the sums, lowest first (every one up to the sixth found)
  } casos[] = {
      // No two-body part: the fillings of the orbits, lowest first.
      {"20Ne, two-body off",
       usdb(),
       10,
       20,
       {0.0, 1.0, 1.0, {}},
       {-15.7028, -14.985, -14.2672, -13.5494, -12.8316, -9.6654}},
      {"24Mg, two-body off",
       usdb(),
       12,
       24,
       {0.0, 1.0, 1.0, {}},
       {-31.4056, -30.6878, -29.97, -29.2522, -28.5344, -25.3682}},
      {"20Ne, two-body off, 0d5/2 raised above 1s1/2",
       usdb(),
       10,
       20,
       {0.0, 1.0, 1.0, {{"0d5/2", 0.0}}},
       {-12.8316, -9.6237, -7.512, -6.4158, -4.3041, -3.2079}},
      // One proton and one neutron with the pn part off: nothing couples
      // them, whatever the like-particle elements.
      {"18F, pn off",
       usdb(),
       9,
       18,
       {1.0, 0.0, 1.0, {}},
       {-7.8514, -7.1336, -6.4158, -1.814, -1.0962, 4.2234}},
      {"18F, pn off, 0d3/2 lowered",
       usdb(),
       9,
       18,
       {1.0, 0.0, 1.0, {{"0d3/2", -5.0}}},
       {-10.0, -8.9257, -8.2079, -7.8514, -7.1336, -6.4158}},
      {"6Li, pn off", ckpot(), 3, 6, {1.0, 0.0, 1.0, {}}, {2.258, 3.548, 4.838}},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    const std::vector<double> e = energias(k.h, k.z, k.a, k.c, static_cast<int>(k.e.size()));
    ASSERT_FALSE(e.empty());
    EXPECT_NEAR(e[0], k.e[0], 1e-6);
    for (double x : e) {
      double d = 1e9;
      for (double y : k.e) d = std::min(d, std::abs(x - y));
      EXPECT_LT(d, 1e-6) << x;
    }
  }
}

// A control reaches only the elements it names: pn none of two like
// nucleons', pares none of a proton and a neutron's; and pares does reach
// the J = 0 pair of 18O (its 0+ ground state rises without it).
TEST(Controles, CadaControleSoOsSeus) {
  struct caso {
    const char* canto;
    int z, a;
    ic::controles c;
    bool muda;
  } casos[] = {
      {"18O, pn off", 8, 18, {1.0, 0.0, 1.0, {}}, false},
      {"18Ne, pn x3", 10, 18, {1.0, 3.0, 1.0, {}}, false},
      {"18F, pairing off", 9, 18, {1.0, 1.0, 0.0, {}}, false},
      {"18O, pairing off", 8, 18, {1.0, 1.0, 0.0, {}}, true},
      {"18F, pn halved", 9, 18, {1.0, 0.5, 1.0, {}}, true},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    const std::vector<double> antes = energias(usdb(), k.z, k.a, {}),
                              depois = energias(usdb(), k.z, k.a, k.c);
    double d = 0;
    for (std::size_t i = 0; i < antes.size(); ++i) d = std::max(d, std::abs(antes[i] - depois[i]));
    if (k.muda) {
      EXPECT_GT(d, 0.1);
    } else {
      EXPECT_LT(d, 1e-6);
    }
  }
}

// The controls treat protons and neutrons alike, so mirror nuclei keep one
// spectrum under any of them.
TEST(Controles, NucleosEspelhoContinuamIguais) {
  struct caso {
    const char* canto;
    const ic::interacao& h;
    int z1, z2, a;
    ic::controles c;
  } casos[] = {
      {"19F and 19Ne", usdb(), 9, 10, 19, {0.8, 0.5, 0.3, {{"0d3/2", 1.0}}}},
      {"21Ne and 21Na", usdb(), 10, 11, 21, {1.0, 0.0, 2.0, {{"1s1/2", -4.0}}}},
      {"7Li and 7Be", ckpot(), 3, 4, 7, {1.2, 0.7, 0.0, {{"0p1/2", 3.0}}}},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    const std::vector<double> a = energias(k.h, k.z1, k.a, k.c), b = energias(k.h, k.z2, k.a, k.c);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-6);
  }
}

TEST(Controles, Recusas) {
  struct caso {
    const char* canto;
    ic::controles c;
    std::string erro;
  } casos[] = {
      {"a negative factor", {-0.5, 1.0, 1.0, {}}, "o fator de dois corpos vai de 0 a 5, não -0,5"},
      {"a factor too large", {1.0, 6.0, 1.0, {}}, "o fator próton-nêutron vai de 0 a 5, não 6"},
      {"a factor not a number", {1.0, 1.0, NAN, {}}, "o fator de pares vai de 0 a 5, não nan"},
      {"an energy too large",
       {1.0, 1.0, 1.0, {{"0d3/2", 51.0}}},
       "a energia de 0d3/2 vai de -50 a 50 MeV, não 51"},
      {"an orbit of another shell",
       {1.0, 1.0, 1.0, {{"0f7/2", 1.0}}},
       "órbita 0f7/2 fora do espaço de usdb.snt, que tem 0d5/2 1s1/2 0d3/2"},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    try {
      ic::aplica_controles(usdb(), k.c);
      ADD_FAILURE() << "accepted";
    } catch (const ic::erro_controle& e) {
      EXPECT_EQ(std::string(e.what()), k.erro);
    }
  }
}

TEST(Controles, Rotulos) {
  struct caso {
    ic::controles c;
    std::string descricao, rotulo;
  } casos[] = {
      {{1.0, 0.0, 1.0, {}},
       "Hamiltoniano alterado: parte próton-nêutron desligada",
       "alterada: pn ×0"},
      {{0.5, 1.0, 0.25, {{"0d3/2", 1.0}, {"0d3/2", 3.5}}},
       "Hamiltoniano alterado: interação de dois corpos × 0,5; emparelhamento J = 0 entre "
       "partículas iguais × 0,25; energia de 0d3/2 = 3,5 MeV (publicada 2,112 MeV)",
       "alterada: dois corpos ×0.5 pares ×0.25 0d3/2=3.5 MeV"},
      {{0.0, 2.0, 0.0, {}},
       "Hamiltoniano alterado: interação de dois corpos desligada (só as energias de partícula "
       "única); parte próton-nêutron × 2; emparelhamento J = 0 entre partículas iguais desligado",
       "alterada: dois corpos ×0 pn ×2 pares ×0"},
  };
  for (const caso& k : casos) {
    EXPECT_EQ(ic::descricao_controles(k.c, usdb()), k.descricao);
    EXPECT_EQ(ic::rotulo_controles(k.c), k.rotulo);
  }
}

}  // namespace
