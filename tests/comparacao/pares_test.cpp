// The pairing rule on small level schemes written as the files write them:
// each case gives the computed spectrum, the measured levels, and for every
// measured level its partner or its reason for having none.
#include "comparacao/pares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace comparacao {
namespace {

fontes::nivel_medido nv(double e, const char* jpi, const char* marca = "") {
  fontes::nivel_medido v;
  v.energia = e;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  v.marca = marca;
  return v;
}

calculado cc(double ex, int dois_j, int p) { return {ex, dois_j, p}; }

constexpr paridades sd{true, false};
constexpr paridades ambas{true, true};

struct esperado {
  motivo m;
  int calculado;  // -1 when m != par
};

struct caso {
  const char* canto;
  std::vector<calculado> cs;
  std::vector<fontes::nivel_medido> ns;
  paridades p;
  std::vector<esperado> medidos;
  std::vector<int> parceiro;
  bool completo;
  double completeza;
};

void conferir(const caso& c) {
  SCOPED_TRACE(c.canto);
  const pareamento r = parear(c.cs, c.ns, c.p);
  ASSERT_EQ(r.medidos.size(), c.medidos.size());
  for (std::size_t i = 0; i < c.medidos.size(); ++i) {
    SCOPED_TRACE("nível " + std::to_string(i));
    EXPECT_EQ(r.medidos[i].indice, i);
    EXPECT_STREQ(texto_motivo(r.medidos[i].m), texto_motivo(c.medidos[i].m));
    EXPECT_EQ(r.medidos[i].calculado, c.medidos[i].calculado);
    if (c.medidos[i].m == motivo::par) {
      const std::size_t k = static_cast<std::size_t>(c.medidos[i].calculado);
      EXPECT_EQ(r.medidos[i].diferenca, c.cs[k].ex - c.ns[i].energia);
    }
  }
  EXPECT_EQ(r.parceiro, c.parceiro);
  EXPECT_EQ(r.completo, c.completo);
  if (!c.completo) {
    EXPECT_EQ(r.completeza, c.completeza);
  }
}

constexpr motivo par = motivo::par;

TEST(Pares, Rule) {
  const caso casos[] = {
      // The measured scheme lacks a level the calculation has: the computed
      // state stays without partner, the levels above still pair by J^pi.
      {"a missing measured level",
       {cc(0, 0, 1), cc(1.4, 4, 1), cc(3.9, 4, 1), cc(4.1, 8, 1)},
       {nv(0, "0+"), nv(1.37, "2+"), nv(4.12, "4+")},
       sd,
       {{par, 0}, {par, 1}, {par, 3}},
       {0, 1, -1, 2},
       true,
       0},
      // Negative parity is outside the sd shell; it neither pairs nor ends
      // the complete part of the scheme.
      {"a negative-parity level in the sd shell",
       {cc(0, 0, 1), cc(1.8, 4, 1), cc(4.6, 8, 1)},
       {nv(0, "0+"), nv(1.78, "2+"), nv(4.0, "3-"), nv(4.62, "4+")},
       sd,
       {{par, 0}, {par, 1}, {motivo::paridade_fora, -1}, {par, 2}},
       {0, 1, 3},
       true,
       0},
      {"the same level in a space of both parities",
       {cc(0, 0, 1), cc(1.8, 4, 1), cc(3.5, 6, -1)},
       {nv(0, "0+"), nv(1.78, "2+"), nv(4.0, "3-")},
       ambas,
       {{par, 0}, {par, 1}, {par, 2}},
       {0, 1, 2},
       true,
       0},
      // Two levels whose order differs between the schemes: each pairs with
      // its own J^pi, not with the state at its place in the list.
      {"two levels of one J^pi in the other order",
       {cc(0, 0, 1), cc(1.5, 4, 1), cc(4.0, 4, 1), cc(4.3, 8, 1)},
       {nv(0, "0+"), nv(1.37, "2+"), nv(4.12, "4+"), nv(4.24, "2+")},
       sd,
       {{par, 0}, {par, 1}, {par, 3}, {par, 2}},
       {0, 1, 3, 2},
       true,
       0},
      {"levels given out of energy order count by energy",
       {cc(0, 0, 1), cc(1.5, 4, 1), cc(4.0, 4, 1)},
       {nv(0, "0+"), nv(4.24, "2+"), nv(1.37, "2+")},
       sd,
       {{par, 0}, {par, 2}, {par, 1}},
       {0, 2, 1},
       true,
       0},
      // The complete part ends at the first level without a firm J^pi.
      {"a tentative level ends the complete part",
       {cc(0, 0, 1), cc(1.4, 4, 1), cc(3.9, 4, 1), cc(4.1, 8, 1)},
       {nv(0, "0+"), nv(1.37, "2+"), nv(3.0, "(2+)"), nv(4.12, "4+"), nv(4.24, "2+")},
       sd,
       {{par, 0},
        {par, 1},
        {motivo::nao_firme, -1},
        {motivo::acima_completeza, -1},
        {motivo::acima_completeza, -1}},
       {0, 1, -1, -1},
       false,
       3.0},
      {"candidates and an empty text are not firm either",
       {cc(0, 0, 1), cc(1.4, 4, 1)},
       {nv(0, "0+"), nv(1.37, "2+"), nv(2.0, "(1,2)+"), nv(2.5, "")},
       sd,
       {{par, 0}, {par, 1}, {motivo::nao_firme, -1}, {motivo::nao_firme, -1}},
       {0, 1},
       false,
       2.0},
      {"an energy relative to X stands outside the order",
       {cc(0, 0, 1), cc(1.4, 4, 1), cc(2.9, 4, 1)},
       {nv(0, "0+"), nv(0.5, "(6+)", "X"), nv(1.37, "2+"), nv(3.0, "2+")},
       sd,
       {{par, 0}, {motivo::energia_incerta, -1}, {par, 1}, {par, 2}},
       {0, 2, 3},
       true,
       0},
      {"a ground state from systematics leaves nothing complete",
       {cc(0, 3, 1), cc(0.4, 1, 1)},
       {nv(0, "3/2+#"), nv(0.37, "1/2+")},
       sd,
       {{motivo::nao_firme, -1}, {motivo::acima_completeza, -1}},
       {-1, -1},
       false,
       0.0},
      // More measured levels of a J^pi than computed states of it.
      {"fewer computed states than measured levels",
       {cc(0, 0, 1), cc(1.4, 4, 1)},
       {nv(0, "0+"), nv(1.37, "2+"), nv(4.24, "2+")},
       sd,
       {{par, 0}, {par, 1}, {motivo::sem_calculado, -1}},
       {0, 1},
       true,
       0},
  };
  for (const caso& c : casos) conferir(c);
}

// 48Sc: the calculation puts 5+ lowest and the measured 6+ ground state at
// its second state, 0.009 MeV up; the pairs still follow J^pi.
TEST(Pares, GroundStateElsewhereInTheSpectrum) {
  const std::vector<calculado> cs = {cc(0, 10, 1), cc(0.009, 12, 1), cc(0.3, 8, 1)};
  const std::vector<fontes::nivel_medido> ns = {nv(0, "6+*"), nv(0.131, "5+"), nv(0.252, "4+")};
  const pareamento r = parear(cs, ns, {true, true});
  EXPECT_TRUE(r.fundamental_firme);
  EXPECT_EQ(r.fundamental, (medidas::valor_jpi{12, 1}));
  EXPECT_EQ(r.fundamental_calculado, 1);
  EXPECT_EQ(r.parceiro, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(r.medidos[0].diferenca, 0.009);

  // Not firm: nothing to place.
  const pareamento t = parear(cs, {nv(0, "(6+)")}, {true, true});
  EXPECT_FALSE(t.fundamental_firme);
  EXPECT_EQ(t.fundamental_calculado, -1);
  // Firm but of a J^pi the calculation never gives.
  const pareamento u = parear(cs, {nv(0, "7+")}, {true, true});
  EXPECT_TRUE(u.fundamental_firme);
  EXPECT_EQ(u.fundamental_calculado, -1);
}

// The parity a valence space can make, against what the orbits' l say.
TEST(Pares, ParitiesOfASpace) {
  struct caso {
    const char* canto;
    std::vector<int> ls;
    int valencia;
    bool positiva, negativa;
  };
  const caso casos[] = {
      {"sd, any count", {2, 0, 2}, 7, true, false},
      {"sd, none", {2, 0, 2}, 0, true, false},
      {"pf, even count (48Sc)", {3, 1, 3, 1}, 8, true, false},
      {"pf, odd count", {3, 1, 3, 1}, 7, false, true},
      {"p shell, odd count", {1, 1}, 3, false, true},
      {"orbits of both parities", {1, 3, 1, 4}, 6, true, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const paridades p = paridades_do_espaco(c.ls, c.valencia);
    EXPECT_EQ(p.positiva, c.positiva);
    EXPECT_EQ(p.negativa, c.negativa);
  }
}

}  // namespace
}  // namespace comparacao
