// The mixing table joined to the nuclei: each row pointed at its nucleus'
// ground state and, when that is a 0+, at the table's lowest 2+ (the state
// whose Q and B(E2; 2+ -> 0+) the outputs show), never at a 2- nor at a 2+
// above a ground state that is not 0+.
#include "comparacao/mistura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace medidas
