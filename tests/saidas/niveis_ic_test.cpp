// The glue between a mixing result and the level comparison: the parity the
// space makes for the nucleus, the computed states as the rule takes them,
// the interaction's name and reference in the figure.
#include "saidas/niveis_ic.h"

#include <gtest/gtest.h>

#include <string>

namespace saidas {
namespace {

// Builds an interaction with just its orbits: each l in the list is entered once per tz, so four
// values give eight orbits. The third number is twice j for j = l + 1/2 even where an l repeats,
// which is enough for a parity that follows from l.
ic::interacao espaco(std::initializer_list<int> ls) {
  ic::interacao h;
  for (int tz : {-1, 1}) {
    for (int l : ls) h.orbitas.push_back({0, l, 2 * l + 1, tz});
  }
  return h;
}

ic::resultado resultado(int z, int a, int prot_valencia, int neut_valencia) {
  ic::resultado r;
  r.z = z;
  r.a = a;
  r.prot_valencia = prot_valencia;
  r.neut_valencia = neut_valencia;
  r.convergiu = true;
  ic::estado e0, e1;
  e0.dois_j = 12;
  e0.paridade = 1;
  e1.ex = 0.5;
  e1.dois_j = 10;
  e1.paridade = 1;
  r.estados = {e0, e1};
  return r;
}

TEST(NiveisIc, ParityOfTheNucleus) {
  struct caso {
    const char* canto;
    ic::interacao h;
    int prot_valencia, neut_valencia;
    bool positiva, negativa;
  };
  // Parity is the product of (-1)^l over the valence particles. Eight in odd-l orbits give +,
  // seven give -, and even l gives + for any count. With l = 1, 3 and 4 together, three particles
  // can make either: all in odd l give -, one moved to l = 4 gives +.
  const caso casos[] = {
      {"sd, odd count", espaco({2, 0, 2}), 3, 4, true, false},
      {"pf, 48Sc's eight", espaco({3, 1, 3, 1}), 1, 7, true, false},
      {"pf, 47Ca's seven", espaco({3, 1, 3, 1}), 0, 7, false, true},
      {"both parities", espaco({1, 3, 1, 4}), 1, 2, true, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    // Z and A stay at 20 and 40 in every case, so only the orbits and the valence counts differ.
    const comparacao::paridades p =
        paridades_de(c.h, resultado(20, 40, c.prot_valencia, c.neut_valencia));
    EXPECT_EQ(p.positiva, c.positiva);
    EXPECT_EQ(p.negativa, c.negativa);
  }
}

TEST(NiveisIc, ComputedStatesAndNames) {
  const ic::resultado r = resultado(21, 48, 1, 7);
  const std::vector<comparacao::calculado> cs = calculados(r);
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_EQ(cs[1].ex, 0.5);
  EXPECT_EQ(cs[1].dois_j, 10);
  // Without a measured nuclide, the section shrinks to one line that carries the given reason.
  EXPECT_EQ(secao_niveis_ic(r, espaco({3, 1, 3, 1}), {std::nullopt, "o motivo"}),
            "Níveis medidos de 48Sc: nenhum (o motivo)\n");
  EXPECT_EQ(referencia_interacao("gxpf1a"),
            "M. Honma, T. Otsuka, B. A. Brown, T. Mizusaki, Eur. Phys. J. A 25, Suppl. 1, 499 "
            "(2005)");
  // A name outside the registry is cited by its path, as typed.
  EXPECT_EQ(referencia_interacao("/tmp/minha.snt"), "interação de /tmp/minha.snt");

  fontes::nuclideo x;
  fontes::nivel_medido g;
  // The one measured level is 6+, the J^pi of the first computed state.
  g.jp = medidas::ler_jpi("6+*");
  g.a = fontes::classificar(g.jp);
  x.niveis = {g};
  const std::string s = svg_niveis_ic(r, espaco({3, 1, 3, 1}), x, "gxpf1a");
  EXPECT_NE(s.find("<title>48Sc: níveis calculados (GXPF1A) e medidos"), std::string::npos);
  EXPECT_NE(s.find("Calculado: camadas_ic, GXPF1A (M. Honma"), std::string::npos);
  // A file path keeps its case in the title, whereas gxpf1a is shown in capitals.
  const std::string f = svg_niveis_ic(r, espaco({3, 1, 3, 1}), x, "/tmp/minha.snt");
  EXPECT_NE(f.find("<title>48Sc: níveis calculados (/tmp/minha.snt) e medidos"), std::string::npos);
  // A changed Hamiltonian says so in the title and beside its source.
  const std::string m = svg_niveis_ic(r, espaco({3, 1, 3, 1}), x, "gxpf1a",
                                      "Hamiltoniano alterado: parte próton-nêutron desligada");
  EXPECT_NE(m.find("<title>48Sc: níveis calculados (GXPF1A alterada) e medidos"),
            std::string::npos);
  EXPECT_NE(m.find("(2005); Hamiltoniano alterado: parte próton-nêutron desligada"),
            std::string::npos);
}

}  // namespace
}  // namespace saidas
