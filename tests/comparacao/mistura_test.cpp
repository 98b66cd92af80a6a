// The mixing prediction beside the extreme model, on the test fixture: 17O,
// 26Al and 35S have rows in the sd table (35S with a wrong J), 17O a signed
// moment of one reading. And on tables written by hand: each row pointed,
// when its ground state is a 0+, at the table's lowest 2+ (the state whose Q
// and B(E2; 2+ -> 0+) the outputs show), never at a 2- nor at a 2+ above a
// ground state that is not 0+; the tables' Q and B(E2) counted against the
// measured ones, a moment whose sign was not measured left out.
#include "comparacao/mistura.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comparacao/dados_teste.h"
#include "fontes/jpi.h"
#include "fontes/momento.h"
#include "ic/registro.h"

namespace medidas {
namespace {

struct fixture {
  const teste::dados& d = teste::carregar_fixture(MC_FIXTURE, {.easyspin = false, .mistura = true});
  const medidos& m = d.m;
  const nucleos_comparados& j = d.j;
  const nucleo_comparado& linha(const std::string& nome) const {
    for (const nucleo_comparado& l : j.nucleos)
      if (l.nubase->nome == nome) return l;
    ADD_FAILURE() << "no row " << nome;
    return j.nucleos.front();
  }
};

// Each row whose nucleus a table holds points to its ground state in the
// tables and carries the mixing verdict; the others point nowhere.
TEST(Mistura, RowsOfTheNucleiTheTablesHold) {
  const fixture f;
  std::map<std::string, std::string> vereditos;
  for (const nucleo_comparado& l : f.j.nucleos) {
    if (l.mistura == nullptr) continue;
    EXPECT_EQ(l.mistura, f.m.ic.fundamental(l.previsao.z, l.previsao.a)) << l.nubase->nome;
    EXPECT_EQ(l.mistura->indice, 0) << l.nubase->nome;
    EXPECT_EQ(l.fora_da_tabela, nullptr) << l.nubase->nome;
    vereditos[l.nubase->nome] = texto_veredito(l.veredito_mistura.v);
  }
  EXPECT_EQ(vereditos,
            (std::map<std::string, std::string>{
                {"17O", "J^pi concorda"}, {"26Al", "J^pi concorda"}, {"35S", "J^pi discorda"}}));
}

// The extreme model's moment is judged only for an odd-A row with one signed
// reading, against tolerancia_mu.
TEST(Mistura, ExtremeMomentNearTheMeasured) {
  const fixture f;
  struct caso {
    const char* nome;
    const char* porque;
    std::optional<bool> perto;
  };
  const caso casos[] = {
      {"17O", "Schmidt -1.913 against -1.893543(10)", true},
      {"9Li", "the modulus alone", std::nullopt},
      {"35S", "two readings", std::nullopt},
      {"26Al", "odd-odd", std::nullopt},
      {"12C", "even-even", std::nullopt},
      {"209Bi", "no moment in the IAEA table", std::nullopt},
  };
  for (const caso& c : casos) {
    EXPECT_EQ(mu_extremo_perto(f.linha(c.nome)), c.perto) << c.nome << ": " << c.porque;
  }
  nucleo_comparado longe = f.linha("17O");
  longe.previsao.muschmidt = -1.893543f + 0.31f;
  EXPECT_EQ(mu_extremo_perto(longe), false);
  longe.previsao.muschmidt = -1.893543f - 0.29f;
  EXPECT_EQ(mu_extremo_perto(longe), true);
}

void espera(const acertos& a, std::size_t extremo, std::size_t mistura, std::size_t total,
            const char* o_que) {
  EXPECT_EQ(a.extremo, extremo) << o_que;
  EXPECT_EQ(a.mistura, mistura) << o_que;
  EXPECT_EQ(a.total, total) << o_que;
}

// One entry per table in the registry's order, each counting the nuclei it
// holds: the odd-A firm J^pi (35S's wrong J costs the mixing model one), the
// odd-odd J (26Al), the odd-A moments of one signed reading (17O).
TEST(Mistura, BothModelsTableByTable) {
  const fixture f;
  const std::vector<lado_a_lado> r = comparar_modelos(f.j.nucleos, f.m.ic);
  std::vector<std::string> nomes;
  for (const lado_a_lado& c : r) nomes.push_back(c.espaco + " " + c.interacao);
  EXPECT_EQ(nomes, (std::vector<std::string>{"p ckpot", "sd usdb", "pf gxpf1a", "pf kb3g",
                                             "f5pg9 jun45"}));
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1].nucleos, 3u);
  espera(r[1].impar_firme, 2, 1, 2, "odd-A, firm");
  espera(r[1].impar_impar, 1, 1, 1, "odd-odd");
  espera(r[1].momentos, 1, 1, 1, "moments");
  for (std::size_t k : {0u, 2u, 3u, 4u}) {
    EXPECT_EQ(r[k].nucleos, 0u) << nomes[k];
    espera(r[k].impar_firme, 0, 0, 0, "an empty table");
  }
}

// A nucleus two tables hold counts in each, judged by each table's own
// ground state: here the pf table holds the sd table's nuclei, 35S with the
// measured 3/2+.
TEST(Mistura, ANucleusTwoTablesHoldCountsInEachByItsOwnGroundState) {
  const fixture f;
  tabela_ic t = f.m.ic;
  const estado_ic* s35 = t.fundamental(16, 35);
  ASSERT_NE(s35, nullptr);
  estado_ic certo = *s35;
  certo.interacao = "gxpf1a";
  certo.dois_j = 3;
  t.estados.push_back(certo);
  t.tabelas[2].fundamentais = t.tabelas[1].fundamentais;
  t.tabelas[2].fundamentais[{16, 35}] = t.estados.size() - 1;
  const std::vector<lado_a_lado> r = comparar_modelos(f.j.nucleos, t);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1].nucleos, 3u);
  espera(r[1].impar_firme, 2, 1, 2, "sd: 35S wrong");
  EXPECT_EQ(r[2].nucleos, 3u);
  espera(r[2].impar_firme, 2, 2, 2, "pf: 35S right");
  espera(r[2].impar_impar, 1, 1, 1, "pf: odd-odd");
  espera(r[2].momentos, 1, 1, 1, "pf: moments");
}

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
  // One table, USDB's, holding the nucleus.
  const ic::interacao_no_espaco usdb = ic::por_nome("usdb");
  tabela_lida tl;
  tl.espaco = usdb.espaco;
  tl.interacao = usdb.interacao;
  tl.fundamentais = t.fundamentais;
  t.tabelas.push_back(tl);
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
    const std::vector<em_lado_a_lado> r = comparar_em(j.nucleos, t, &qs, be2);
    ASSERT_EQ(r.size(), 1u);
    const em_lado_a_lado& sd = r[0];
    EXPECT_EQ(sd.espaco, "sd");
    EXPECT_EQ(sd.interacao, "usdb");
    EXPECT_EQ(sd.q_fund, c.q_fund);
    EXPECT_EQ(sd.q_fund_sinal, c.q_fund_sinal);
    EXPECT_EQ(sd.q_fund_30, c.q_fund_30);
    EXPECT_EQ(sd.q2_prolato, c.prolato);
    EXPECT_EQ(sd.q2_oblato, c.oblato);
    EXPECT_EQ(sd.q2_medido, c.q2_medido);
    EXPECT_EQ(sd.q2_sinal, c.q2_sinal);
    EXPECT_EQ(sd.be2, c.be2);
    EXPECT_DOUBLE_EQ(sd.be2_mediana, c.mediana);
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
    // One table, one even-even nucleus of the sd shell per ratio (a 0+ and
    // a 2+ each), the measured value 100.
    tabela_ic t = tabela({});
    std::vector<estado_nubase> nbs(c.razoes.size());
    nucleos_comparados j;
    be2_medidos be2;
    for (std::size_t k = 0; k < c.razoes.size(); ++k) {
      const int a = 24 + 2 * static_cast<int>(k);
      for (int i = 0; i < 2; ++i) {
        estado_ic e;
        e.z = 12;
        e.a = a;
        e.n = a - 12;
        e.indice = i;
        e.dois_j = 4 * i;
        if (i == 1) e.be2_fund = 100.0 * c.razoes[k];
        t.estados.push_back(e);
      }
      t.tabelas[0].fundamentais[{12, a}] = t.estados.size() - 2;
      nbs[k].z = 12;
      nbs[k].a = a;
      nucleo_comparado l;
      l.nubase = &nbs[k];
      l.previsao.z = 12;
      l.previsao.a = a;
      l.previsao.n = a - 12;
      j.nucleos.push_back(l);
      be2[{12, a}] = 100.0;
    }
    const std::vector<em_lado_a_lado> r = comparar_em(j.nucleos, t, nullptr, be2);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].be2, c.razoes.size());
    EXPECT_DOUBLE_EQ(r[0].be2_mediana, c.mediana);
  }
}

}  // namespace
}  // namespace medidas
