// B(E2; 2+ -> 0+) from a half-life, against the closed form and the worked
// check of 28Si, and the measured yrast levels, on level schemes written as
// the RIPL-3 files give them.
#include "comparacao/transicoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace comparacao {
namespace {

// A half-life is stored only when t > 0, so the default of -1 leaves v.t as constructed; the row
// that expects "não tem meia-vida" depends on that. Firmness is not passed in: it comes from
// classifying the J^pi text, so "(2+)" and "2+" differ only by their brackets.
fontes::nivel_medido nv(int numero, double e, const char* jpi, double t = -1,
                        const char* marca = "") {
  fontes::nivel_medido v;
  v.numero = numero;
  v.energia = e;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  v.marca = marca;
  if (t > 0) {
    v.t.t = fontes::meia_vida::tipo::segundos;
    v.t.segundos = t;
    v.t.texto = std::to_string(t);
  }
  return v;
}

fontes::nuclideo nucleo(std::vector<fontes::nivel_medido> ns) {
  fontes::nuclideo n;
  n.niveis = std::move(ns);
  return n;
}

TEST(Be2, ClosedForm) {
  // The function takes a half-life, while the closed form is written in the mean life, tau = T1/2
  // / ln 2. Writing t as ln2 * 1e-12 therefore means tau = 1 ps.
  const double ln2 = std::log(2.0);
  struct caso {
    const char* canto;
    double t, e, alfa, be2;
  };
  // The later rows change one input of the first, about 817.7: doubling E divides by 2^5 = 32, to
  // about 25.6; doubling tau halves it; alpha = 1 halves it through 1 / (1 + alpha).
  const caso casos[] = {
      // tau = 1 ps at 1 MeV: 1e12 / 1.223e9.
      {"one picosecond at one MeV", ln2 * 1e-12, 1.0, 0.0, 1e12 / 1.223e9},
      {"the rate goes as E^5", ln2 * 1e-12, 2.0, 0.0, 1e12 / 1.223e9 / 32},
      {"and as 1 / tau", 2 * ln2 * 1e-12, 1.0, 0.0, 1e12 / 1.223e9 / 2},
      {"conversion takes its share", ln2 * 1e-12, 1.0, 1.0, 1e12 / 1.223e9 / 2},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    // The tolerance is relative, because the expected values differ by a factor of up to 32.
    EXPECT_NEAR(be2_da_meia_vida(c.t, c.e, c.alfa), c.be2, 1e-9 * c.be2);
  }
}

// 28Si as z014.dat has it: T1/2 0.475 ps, E_gamma 1.7790 MeV, alpha
// 2.177e-4, which gives 67 e^2 fm^4.
TEST(Be2, FirstTwoPlusOfTheFile) {
  fontes::nivel_medido dois = nv(2, 1.779030, "2+", 4.750e-13);
  // The first field is the number of the level the gamma ends on, the last is alpha. The gamma's
  // 1.7790 differs slightly from the level's 1.779030, and the egama check below holds the result
  // to the gamma's own energy.
  dois.gamas = {{1, 1.7790, 9.998e-01, 1.0, 2.177e-04}};
  const fontes::nuclideo si = nucleo({nv(1, 0, "0+"), dois, nv(3, 4.61786, "4+", 3.7e-14)});
  const busca_be2 b = be2_2_para_0(si);
  ASSERT_TRUE(b.x) << b.sem;
  EXPECT_NEAR(b.x->be2, 66.95, 0.01);
  EXPECT_EQ(b.x->nivel, 2);
  EXPECT_EQ(b.x->gamas, 1);
  EXPECT_EQ(b.x->egama, 1.7790);
}

TEST(Be2, WhyThereIsNone) {
  fontes::nivel_medido sem_gama = nv(2, 1.0, "2+", 1e-12);
  // This level has a half-life and a gamma to level 1, so its brackets alone keep it from being
  // used.
  fontes::nivel_medido tentativo = nv(2, 1.0, "(2+)", 1e-12);
  tentativo.gamas = {{1, 1.0, 1, 1, 0}};
  fontes::nivel_medido outro_gama = nv(3, 2.0, "2+", 1e-12);
  outro_gama.gamas = {{2, 1.0, 1, 1, 0}};
  struct caso {
    const char* canto;
    fontes::nuclideo n;
    const char* sem;
  };
  // The order of the tests shows here: the level without a half-life has no gamma either, and the
  // half-life is the reason expected. Messages quote the level's own number, 3 in the last row.
  const caso casos[] = {
      {"an odd nucleus", nucleo({nv(1, 0, "5/2+")}), "o estado fundamental não é um 0+ firme"},
      {"no levels", nucleo({}), "o estado fundamental não é um 0+ firme"},
      {"a tentative 2+ only", nucleo({nv(1, 0, "0+"), tentativo}), "nenhum nível 2+ firme"},
      {"no half-life", nucleo({nv(1, 0, "0+"), nv(2, 1.0, "2+")}),
       "o primeiro 2+ (nível 2) não tem meia-vida"},
      {"no gamma", nucleo({nv(1, 0, "0+"), sem_gama}),
       "o primeiro 2+ (nível 2) não tem gama para o estado fundamental"},
      {"a gamma to another level", nucleo({nv(1, 0, "0+"), nv(2, 0.5, "0+"), outro_gama}),
       "o primeiro 2+ (nível 3) não tem gama para o estado fundamental"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const busca_be2 b = be2_2_para_0(c.n);
    EXPECT_FALSE(b.x);
    EXPECT_EQ(b.sem, c.sem);
  }
}

TEST(YrastMedido, LowestFirmOfEachJ) {
  struct caso {
    const char* canto;
    std::vector<fontes::nivel_medido> ns;
    int paridade;
    // Order is by J, not by energy: in the last row the 1- at 5.8 MeV comes before the 3- at 5.6.
    // A J without a firm level is absent, with no placeholder.
    std::vector<int> numeros;  // the levels taken, by J
  };
  const caso casos[] = {
      {"one per J, by J",
       {nv(1, 0, "0+"), nv(2, 1.6, "2+"), nv(3, 4.2, "4+"), nv(4, 7.4, "2+")},
       1,
       {1, 2, 3}},
      {"a tentative level is passed over",
       {nv(1, 0, "0+"), nv(2, 1.6, "(2+)"), nv(3, 4.2, "4+"), nv(4, 7.4, "2+")},
       1,
       {1, 4, 3}},
      {"the other parity and candidates are not yrast",
       {nv(1, 0, "0+"), nv(2, 1.6, "2-"), nv(3, 3.0, "(1,2)+"), nv(4, 4.0, "2+")},
       1,
       {1, 4}},
      {"a level above a band head of unknown energy is not compared",
       {nv(1, 0, "0+"), nv(2, 1.0, "6+", -1, "X"), nv(3, 8.0, "6+")},
       1,
       {1, 3}},
      {"negative parity asked", {nv(1, 0, "0+"), nv(2, 5.6, "3-"), nv(3, 5.8, "1-")}, -1, {3, 2}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const fontes::nuclideo n = nucleo(c.ns);
    std::vector<int> numeros;
    // The result holds pointers to levels, so the nucleus is kept in a named local that outlives
    // the loop.
    for (const fontes::nivel_medido* l : yrast_medido(n, c.paridade)) numeros.push_back(l->numero);
    EXPECT_EQ(numeros, c.numeros);
  }
}

}  // namespace
}  // namespace comparacao
