// The table of the elements and the names made from it. That each symbol is
// the one the data give for its Z is held in tests/fontes/nome_test.cpp,
// against NUBASE.
#include "comum/elementos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace medidas {
namespace {

TEST(Elementos, SymbolsOfTheTable) {
  for (int z = 1; z <= 118; ++z) {
    EXPECT_STREQ(simbolo(z), elementos[static_cast<std::size_t>(z)].simbolo) << "Z = " << z;
  }
  // The neutron's row is the table's, not an element's: no symbol, and none
  // outside the table.
  for (const int z : {0, -1, 119, 1000}) EXPECT_STREQ(simbolo(z), "") << "Z = " << z;
}

TEST(Elementos, EveryRowItsOwnSymbolAndName) {
  std::set<std::string> simbolos, nomes;
  for (const elemento& e : elementos) {
    EXPECT_TRUE(simbolos.insert(e.simbolo).second) << e.simbolo;
    EXPECT_TRUE(nomes.insert(e.nome).second) << e.nome;
  }
}

TEST(Elementos, NucleusNames) {
  EXPECT_EQ(nome_nucleo(14, 28), "28Si");
  EXPECT_EQ(nome_nucleo(1, 1), "1H");
  EXPECT_EQ(nome_nucleo(118, 294), "294Og");
  EXPECT_EQ(nome_nucleo(119, 300), "Z=119 A=300");
  EXPECT_EQ(nome_nucleo(0, 1), "Z=0 A=1");
}

}  // namespace
}  // namespace medidas
