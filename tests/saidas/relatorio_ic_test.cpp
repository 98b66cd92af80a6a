// The texts of camadas_ic, on results made by hand (the texts never look
// at how a result was computed) and the measured data of the test fixture.
#include "saidas/relatorio_ic.h"

#include <gtest/gtest.h>

#include <optional>

#include "comparacao/mistura.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace saidas {
namespace {

ic::estado estado(double e, double ex, int dois_j, double mu, double residuo) {
  ic::estado s;
  s.e = e;
  s.ex = ex;
  s.dois_j = dois_j;
  s.paridade = 1;
  s.j2 = dois_j * (dois_j + 2) / 4.0;
  s.tem_mu = dois_j > 0;
  s.mu = mu;
  s.residuo = residuo;
  return s;
}

ic::resultado resultado(int z, int a, std::vector<ic::estado> es) {
  ic::resultado r;
  r.z = z;
  r.a = a;
  r.prot_valencia = z - 8;
  r.neut_valencia = a - z - 8;
  r.dimensao = 3;
  r.dois_m = (a % 2 == 1) ? 1 : 0;
  r.estados = std::move(es);
  r.iteracoes = 9;
  r.convergiu = true;
  return r;
}

struct fixture {
  medidas::medidos m;
  medidas::nucleos_comparados j;
  fixture() {
    camadas::modo_fp();
    m = medidas::carregar(MC_FIXTURE);
    j = medidas::juntar(m.nb, m.ia);
  }
  const medidas::nucleo_comparado* de(int z, int a) const {
    for (const medidas::nucleo_comparado& l : j.nucleos) {
      if (l.previsao.z == z && l.previsao.a == a) return &l;
    }
    return nullptr;
  }
};

const espaco_usado usdb{"usdb", "sd", "0d3/2 0d5/2 1s1/2", "16O", 1e-6, "", "", ""};

// The whole report: header, spectrum, the residual, then the ground state
// of each model beside the measurement and both verdicts.
TEST(Relatorio, OddNeutronBesideTheExtremeModelAndTheMeasurement) {
  const fixture f;
  const ic::resultado r = resultado(
      8, 17,
      {estado(-3.9257, 0.0, 5, -1.91304, 2e-9), estado(-3.2079, 0.7178, 1, -1.91304, 3e-7),
       estado(2.1117, 6.0374, 3, 1.14783, 1e-12)});
  EXPECT_EQ(texto_relatorio(r, usdb, f.de(8, 17)),
            "Núcleo 17O (Z = 8, N = 9, A = 17)\n"
            "Espaço de valência: sd (0d3/2 0d5/2 1s1/2) sobre o caroço 16O, interação usdb\n"
            "Valência: 0 prótons e 1 nêutron\n"
            "Dimensão da base (M = 1/2): 3\n"
            "\n"
            "Estados mais baixos (energia de valência, sem a do caroço)\n"
            "  estado     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
            "       1      -3.926      0.000   5/2+    8.7500     -1.913\n"
            "       2      -3.208      0.718   1/2+    0.7500     -1.913\n"
            "       3       2.112      6.037   3/2+    3.7500     +1.148\n"
            "Resíduo alcançado: 3.0e-07 MeV (no máximo 1e-06), em 9 produtos H·v\n" +
                std::string(nota_energia) +
                "\n"
                "\n"
                "Estado fundamental\n"
                "  Mistura de configurações: J^pi 5/2+, mu -1.913 muN\n"
                "  Modelo extremo: J^pi 5/2+ (nêutron 1d5/2), mu de Schmidt -1.915 muN\n"
                "  Medido: J^pi 5/2+* (NUBASE2020), mu -1.893543(10) muN (IAEA)\n"
                "  Veredito da mistura: J^pi concorda; mu dentro de 0,3 muN do medido\n"
                "  Veredito do modelo extremo: J^pi concorda; mu dentro de 0,3 muN do medido\n");
}

// The verdict lines where the models differ and where nothing can be
// compared: a wrong J for the mixing model, an odd-odd range for the extreme
// one, a moment table with two readings, a nucleus NUBASE does not hold.
TEST(Relatorio, VerdictLines) {
  const fixture f;
  struct caso {
    const char* canto;
    int z, a, dois_j;
    double mu;
    std::string fim;  // the report from "Estado fundamental" on
  };
  const caso linhas[] = {
      {"odd-odd: J within the extreme model's range, mixing J wrong", 13, 26, 6, 2.5,
       "Estado fundamental\n"
       "  Mistura de configurações: J^pi 3+, mu +2.500 muN\n"
       "  Modelo extremo: J^pi 0 a 5, + (próton 1d5/2, nêutron 1d5/2), mu de Schmidt 2.88 muN "
       "(a soma)\n"
       "  Medido: J^pi 5+ (NUBASE2020), mu +2.803(4) muN (IAEA)\n"
       "  Veredito da mistura: J^pi discorda; mu fora de 0,3 muN do medido\n"
       "  Veredito do modelo extremo: J medido dentro do intervalo\n"},
      {"two readings of the moment: no moment verdict", 16, 35, 3, 1.0,
       "Estado fundamental\n"
       "  Mistura de configurações: J^pi 3/2+, mu +1.000 muN\n"
       "  Modelo extremo: J^pi 3/2+ (nêutron 1d3/2), mu de Schmidt 1.1489999 muN\n"
       "  Medido: J^pi 3/2+* (NUBASE2020), mu +1.00(4) ou -1.07(4) muN (IAEA)\n"
       "  Veredito da mistura: J^pi concorda\n"
       "  Veredito do modelo extremo: J^pi concorda\n"},
      {"a nucleus NUBASE does not hold", 20, 28, 0, 0.0,
       "Estado fundamental\n"
       "  Mistura de configurações: J^pi 0+, mu - (J = 0)\n"
       "  Modelo extremo e medida: o NUBASE2020 não tem este estado fundamental\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const ic::resultado r = resultado(c.z, c.a, {estado(-10.0, 0.0, c.dois_j, c.mu, 1e-8)});
    const std::string t = texto_relatorio(r, usdb, f.de(c.z, c.a));
    ASSERT_NE(t.find("Estado fundamental\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.find("Estado fundamental\n")), c.fim);
  }
}

// The rows for the CSV keep every number of the result; the table says how
// many nuclei the limit left out.
TEST(Relatorio, RowsAndTable) {
  const ic::resultado r =
      resultado(8, 18, {estado(-11.932, 0.0, 0, 0.0, 1e-9), estado(-9.9, 2.032, 4, -0.75, 2e-9)});
  const std::vector<medidas::estado_ic> es = linhas_ic(r, "usdb");
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(es[1].indice, 1);
  EXPECT_EQ(es[1].n, 10);
  EXPECT_FALSE(es[0].mu);
  EXPECT_EQ(es[1].mu.value_or(0), -0.75);
  EXPECT_EQ(medidas::texto_csv_ic(es),
            "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,q_efm2,"
            "be2_fund_e2fm4,bm1_fund_mun2,formato\r\n"
            "8,18,10,usdb,3,1,-11.932000,0.000000,0,+,0.000000,,1.0e-09,,,,4\r\n"
            "8,18,10,usdb,3,2,-9.900000,2.032000,4,+,6.000000,-0.750000,2.0e-09,,,,4\r\n");
  EXPECT_EQ(
      texto_tabela_ic(es, 2, 5000),
      "Núcleo    Z   N    dimensão  estado      E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
      "18O       8  10           3       1   -11.932000   0.000000     0+    0.0000          -\n"
      "18O       8  10           3       2    -9.900000   2.032000     2+    6.0000     -0.750\n"
      "2 núcleos do espaço acima do limite (dimensão 5000) ficaram de fora\n" +
          std::string(nota_energia) + "\n");
  EXPECT_EQ(texto_tabela_ic({}, 1, 0).substr(texto_tabela_ic({}, 1, 0).find('\n') + 1),
            "1 núcleo do espaço acima do limite (memória) ficou de fora\n" +
                std::string(nota_energia) + "\n");
}

// The electromagnetic columns: Q where the state has one, B(E2) and B(M1)
// to the lowest state only (a transition between two excited states is not
// one), each where its selection rule allows it; merged with the other
// parity, a state of the parity the lowest lacks keeps its Q and loses the
// B to its own parity's lowest, which E2 and M1 cannot join to the ground
// state.
TEST(Relatorio, RowsWithTheMomentsAndTheStrengthsToTheLowestState) {
  // 20Ne-like: 0+, 2+, 4+ and a second 2+ of positive parity.
  const ic::resultado mais =
      resultado(10, 20,
                {estado(-40.0, 0.0, 0, 0.0, 1e-9), estado(-38.0, 2.0, 4, 1.0, 1e-9),
                 estado(-36.0, 4.0, 8, 2.0, 1e-9), estado(-35.0, 5.0, 4, 0.5, 1e-9)});
  ic::eletromagnetico em;
  em.tem_q = {0, 1, 1, 1};
  em.q = {0.0, -13.8, -17.2, 8.5};
  auto tr = [](int i, int f, bool e2, double be2, bool m1, double bm1) {
    ic::transicao t;
    t.i = i;
    t.f = f;
    t.tem_e2 = e2;
    t.be2 = be2;
    t.tem_m1 = m1;
    t.bm1 = bm1;
    return t;
  };
  em.transicoes = {tr(1, 0, true, 45.8, false, 0.0), tr(2, 1, true, 54.0, false, 0.0),
                   tr(3, 0, true, 0.03, false, 0.0), tr(3, 1, true, 3.3, true, 0.0001)};
  const std::vector<medidas::estado_ic> es = linhas_ic(mais, "usdb", em);
  ASSERT_EQ(es.size(), 4u);
  struct esperado {
    std::optional<double> q, be2, bm1;
  };
  const esperado linhas[] = {{std::nullopt, std::nullopt, std::nullopt},
                             {-13.8, 45.8, std::nullopt},
                             {-17.2, std::nullopt, std::nullopt},
                             {8.5, 0.03, std::nullopt}};
  for (std::size_t k = 0; k < es.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(es[k].q, linhas[k].q);
    EXPECT_EQ(es[k].be2_fund, linhas[k].be2);
    EXPECT_EQ(es[k].bm1_fund, linhas[k].bm1);
  }

  // A negative-parity 3- and 2- above the 0+: the 2-'s B(E2) and B(M1) to
  // the 3- are not to the nucleus' lowest state.
  ic::resultado menos =
      resultado(10, 20, {estado(-34.0, 0.0, 6, 1.0, 1e-9), estado(-33.0, 1.0, 4, 1.0, 1e-9)});
  for (ic::estado& x : menos.estados) x.paridade = -1;
  ic::eletromagnetico em_menos;
  em_menos.tem_q = {1, 1};
  em_menos.q = {-5.0, 2.0};
  em_menos.transicoes = {tr(1, 0, true, 7.0, true, 0.2)};
  const std::vector<medidas::estado_ic> so_menos = linhas_ic(menos, "usdb", em_menos);
  EXPECT_EQ(so_menos[1].be2_fund, 7.0);
  EXPECT_EQ(so_menos[1].bm1_fund, 0.2);
  const std::vector<medidas::estado_ic> juntos = junta_paridades({es, so_menos});
  ASSERT_EQ(juntos.size(), 6u);
  EXPECT_EQ(juntos[1].be2_fund, 45.8);
  EXPECT_EQ(juntos[3].be2_fund, 0.03);
  EXPECT_EQ(juntos[4].paridade, -1);
  EXPECT_EQ(juntos[4].q, -5.0);
  EXPECT_EQ(juntos[4].be2_fund, std::nullopt);
  EXPECT_EQ(juntos[5].paridade, -1);
  EXPECT_EQ(juntos[5].q, 2.0);
  EXPECT_EQ(juntos[5].be2_fund, std::nullopt);
  EXPECT_EQ(juntos[5].bm1_fund, std::nullopt);
}

}  // namespace
}  // namespace saidas
