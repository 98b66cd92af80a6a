// The mixing table joined to the nuclei: each row pointed at its nucleus'
// ground state and, when that is a 0+, at the table's lowest 2+ (the state
// whose Q and B(E2; 2+ -> 0+) the outputs show), never at a 2- nor at a 2+
// above a ground state that is not 0+; and the tables' Q and B(E2) counted
// against the measured ones, a moment whose sign was not measured left out.
#include "comparacao/mistura.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fontes/jpi.h"
#include "fontes/momento.h"

namespace medidas {
namespace {

struct linha_tabela {
  int dois_j, paridade;
};

// A table of one nucleus, Z = 12, A = 24, its rows in the order given.
tabela_ic tabela(const std::vector<linha_tabela>& ls) {
  tabela_ic t;
  for (std::size_t k = 0; k < ls.size(); ++k) {
    estado_ic e;
    e.z = 12;
    e.a = 24;
    e.n = 12;
    e.interacao = "usdb";
    e.dimensao = 28503;
    e.indice = static_cast<int>(k);
    e.ex = static_cast<double>(k);
    e.dois_j = ls[k].dois_j;
    e.paridade = ls[k].paridade;
    t.estados.push_back(e);
  }
  if (!ls.empty()) t.fundamentais[{12, 24}] = 0;
  return t;
}

TEST(Mistura, TheLowestTwoPlusAboveAZeroPlusGroundState) {
  struct caso {
    const char* canto;
    std::vector<linha_tabela> linhas;
    int dois_mais;  // the row expected as the lowest 2+; -1: none
  };
  const caso casos[] = {
      // Found.
      {"the first excited state", {{0, 1}, {4, 1}, {8, 1}}, 1},
      {"above a 4+ and a 2-", {{0, 1}, {8, 1}, {4, -1}, {4, 1}, {4, 1}}, 3},
      // None.
      {"no 2+ among the rows", {{0, 1}, {8, 1}, {4, -1}}, -1},
      {"a ground state of J = 2", {{4, 1}, {0, 1}, {4, 1}}, -1},
      {"a 0- ground state", {{0, -1}, {4, 1}}, -1},
      {"the nucleus not in the tables", {}, -1},
  };
  estado_nubase nb;
  nb.z = 12;
  nb.a = 24;
  nb.nome = "24Mg";
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const tabela_ic t = tabela(c.linhas);
    nucleos_comparados j;
    nucleo_comparado l;
    l.nubase = &nb;
    l.previsao.z = 12;
    l.previsao.a = 24;
    l.previsao.n = 12;
    j.nucleos.push_back(l);
    ligar_ic(j, t);
    const nucleo_comparado& r = j.nucleos[0];
    EXPECT_EQ(r.mistura, c.linhas.empty() ? nullptr : &t.estados[0]);
    EXPECT_EQ(r.mistura_2, c.dois_mais < 0 ? nullptr : &t.estados[c.dois_mais]);
  }
}

quadrupolo_medido medido(int a, double kev, const char* spin, const char* q) {
  quadrupolo_medido m;
  m.z = 12;
  m.a = a;
  m.kev = kev;
  m.energia = kev == 0 ? "0" : "1369";
  m.jp = ler_jpi(spin);
  m.q = ler_momento(q);
  return m;
}

TEST(Mistura, TheTablesQuadrupoleMomentsAndStrengthsAgainstTheMeasured) {
  struct caso {
    const char* canto;
    std::optional<double> tq_fund, tq_2, tbe2_2;  // the table's, e fm^2 and e^2 fm^4
    std::vector<quadrupolo_medido> medidos;       // b
    std::optional<double> be2_medido;
    // Expected, of the sd shell.
    std::size_t q_fund, q_fund_sinal, q_fund_30, prolato, oblato, q2_medido, q2_sinal, be2;
    double mediana;
  };
  const caso casos[] = {
      // The ground state's Q.
      {"the sign and within 30%",
       10.0,
       {},
       {},
       {medido(24, 0, "0+", "+0.09(1)")},
       {},
       1,
       1,
       1,
       0,
       0,
       0,
       0,
       0,
       0.0},
      {"the sign, not within 30%",
       10.0,
       {},
       {},
       {medido(24, 0, "0+", "+0.2(1)")},
       {},
       1,
       1,
       0,
       0,
       0,
       0,
       0,
       0,
       0.0},
      {"the wrong sign",
       -10.0,
       {},
       {},
       {medido(24, 0, "0+", "+0.1(1)")},
       {},
       1,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0.0},
      {"a sign not measured",
       -10.0,
       {},
       {},
       {medido(24, 0, "0+", "(-)0.1(1)")},
       {},
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0.0},
      {"no sign", -10.0, {}, {}, {medido(24, 0, "0+", "0.1(1)")}, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
      // The lowest 2+'s Q.
      {"prolate, measured so",
       {},
       -17.1,
       {},
       {medido(24, 1369, "2+", "-0.29(3)")},
       {},
       0,
       0,
       0,
       1,
       0,
       1,
       1,
       0,
       0.0},
      {"oblate, measured prolate",
       {},
       18.8,
       {},
       {medido(24, 1369, "2+", "-0.16(3)")},
       {},
       0,
       0,
       0,
       0,
       1,
       1,
       0,
       0,
       0.0},
      {"oblate, not measured", {}, 18.8, {}, {}, {}, 0, 0, 0, 0, 1, 0, 0, 0, 0.0},
      {"a tentative 2+ is not the 2+",
       {},
       18.8,
       {},
       {medido(24, 1369, "(2+)", "-0.16(3)")},
       {},
       0,
       0,
       0,
       0,
       1,
       0,
       0,
       0,
       0.0},
      // B(E2; 2+ -> 0+).
      {"computed over measured", {}, {}, 45.0, {}, 90.0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5},
      {"no measured value", {}, {}, 45.0, {}, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
  };
  estado_nubase nb;
  nb.z = 12;
  nb.a = 24;
  nb.nome = "24Mg";
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    tabela_ic t = tabela({{0, 1}, {4, 1}});
    t.estados[0].q = c.tq_fund;
    t.estados[1].q = c.tq_2;
    t.estados[1].be2_fund = c.tbe2_2;
    nucleos_comparados j;
    nucleo_comparado l;
    l.nubase = &nb;
    l.previsao.z = 12;
    l.previsao.a = 24;
    l.previsao.n = 12;
    j.nucleos.push_back(l);
    ligar_ic(j, t);
    quadrupolos qs;
    qs.estados = c.medidos;
    be2_medidos be2;
    if (c.be2_medido) be2[{12, 24}] = *c.be2_medido;
    const std::vector<em_lado_a_lado> r = comparar_em(j.nucleos, &qs, be2);
    ASSERT_EQ(r.size(), 2u);
    const em_lado_a_lado& sd = r[0];
    EXPECT_EQ(sd.espaco, "sd");
    EXPECT_EQ(sd.q_fund, c.q_fund);
    EXPECT_EQ(sd.q_fund_sinal, c.q_fund_sinal);
    EXPECT_EQ(sd.q_fund_30, c.q_fund_30);
    EXPECT_EQ(sd.q2_prolato, c.prolato);
    EXPECT_EQ(sd.q2_oblato, c.oblato);
    EXPECT_EQ(sd.q2_medido, c.q2_medido);
    EXPECT_EQ(sd.q2_sinal, c.q2_sinal);
    EXPECT_EQ(sd.be2, c.be2);
    EXPECT_DOUBLE_EQ(sd.be2_mediana, c.mediana);
    EXPECT_EQ(r[1].q_fund + r[1].q2_prolato + r[1].q2_oblato + r[1].be2, 0u);
  }
}

// The median of the ratios: the middle one, or the mean of the two middle ones.
TEST(Mistura, TheMedianRatioOfTheStrengths) {
  struct caso {
    std::vector<double> razoes;
    double mediana;
  };
  const caso casos[] = {{{2.0}, 2.0}, {{0.5, 2.0, 1.0}, 1.0}, {{0.4, 0.6, 3.0, 1.0}, 0.8}};
  for (const caso& c : casos) {
    // One nucleus of the sd shell per ratio, the measured value 100.
    std::vector<tabela_ic> ts;
    std::vector<estado_nubase> nbs(c.razoes.size());
    ts.reserve(c.razoes.size());
    nucleos_comparados j;
    be2_medidos be2;
    for (std::size_t k = 0; k < c.razoes.size(); ++k) {
      ts.push_back(tabela({{0, 1}, {4, 1}}));
      ts.back().estados[1].be2_fund = 100.0 * c.razoes[k];
      nbs[k].z = 12;
      nbs[k].a = 24;
      nucleo_comparado l;
      l.nubase = &nbs[k];
      l.previsao.z = 12;
      l.previsao.a = 24 + 2 * static_cast<int>(k);
      l.previsao.n = 12 + 2 * static_cast<int>(k);
      l.mistura = &ts.back().estados[0];
      l.mistura_2 = &ts.back().estados[1];
      j.nucleos.push_back(l);
      be2[{12, l.previsao.a}] = 100.0;
    }
    const std::vector<em_lado_a_lado> r = comparar_em(j.nucleos, nullptr, be2);
    EXPECT_EQ(r[0].be2, c.razoes.size());
    EXPECT_DOUBLE_EQ(r[0].be2_mediana, c.mediana);
  }
}

}  // namespace
}  // namespace medidas
