// The mixing prediction beside the extreme model, on the test fixture: 17O,
// 26Al and 35S have rows in the sd table (35S with a wrong J), 17O a signed
// moment of one reading.
#include "comparacao/mistura.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "comparacao/dados_teste.h"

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

}  // namespace
}  // namespace medidas
