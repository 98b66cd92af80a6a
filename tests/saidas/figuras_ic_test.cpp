// The page's figures of the two models, on the test fixture: 17O, 26Al and
// 35S have mixing rows (35S with a wrong J), and only 17O an odd-A moment
// with one signed reading.
#include "saidas/figuras_ic.h"

#include <gtest/gtest.h>

#include "comparacao/dados_teste.h"
#include "comparacao/mistura.h"

namespace medidas {
namespace {

std::size_t contar(const std::string& s, const std::string& t) {
  std::size_t n = 0;
  for (std::size_t k = s.find(t); k != std::string::npos; k = s.find(t, k + 1)) ++n;
  return n;
}

using fixture = teste::dados;
const fixture& lido() {
  return teste::carregar_fixture(MC_FIXTURE, {.easyspin = false, .mistura = true});
}

// One split cell per nucleus with a row, each half coloured by its own
// model's verdict; the pf chart is left out when its table is empty.
TEST(FigurasIc, SplitCellsPerNucleus) {
  const fixture& f = lido();
  const std::string s = secao_ic(f.j.nucleos, f.m.ic);
  EXPECT_EQ(contar(s, "<svg id=\"fig-ic-sd\""), 1u);
  EXPECT_EQ(contar(s, "<svg id=\"fig-ic-pf\""), 0u);
  EXPECT_EQ(contar(s, "<g class=\"par-ic\""), 3u);
  const std::size_t k = s.find("<g class=\"par-ic\" data-nucleo=\"35S\"");
  ASSERT_NE(k, std::string::npos);
  const std::string celula = s.substr(k, s.find("</g>", k) - k);
  EXPECT_NE(celula.find("<title>35S: medido 3/2+*; extremo 3/2+ (J^pi concorda); mistura 1/2+ "
                        "(J^pi discorda)</title>"),
            std::string::npos);
  EXPECT_NE(celula.find("class=\"extremo concorda\""), std::string::npos);
  EXPECT_NE(celula.find("class=\"mistura discorda\""), std::string::npos);
}

// Both models' moments for each odd-A nucleus with a signed measurement,
// and the line y = x.
TEST(FigurasIc, MomentsOfBothModels) {
  const fixture& f = lido();
  const std::string s = secao_ic(f.j.nucleos, f.m.ic);
  EXPECT_EQ(contar(s, "<line class=\"y-igual-x\""), 1u);
  EXPECT_EQ(contar(s, "<g class=\"ponto-ic extremo\" data-nucleo=\"17O\""), 1u);
  EXPECT_EQ(contar(s, "<g class=\"ponto-ic mistura\" data-nucleo=\"17O\""), 1u);
  EXPECT_EQ(contar(s, "class=\"ponto-ic"), 2u);
  EXPECT_NE(s.find("<title>17O: mistura -1.9, medido -1.893543(10) μN</title>"), std::string::npos);
}

// Without mixing rows the page has no such section.
TEST(FigurasIc, NothingWithoutTables) {
  fixture f = lido();
  for (nucleo_comparado& l : f.j.nucleos) l.mistura = nullptr;
  EXPECT_EQ(secao_ic(f.j.nucleos, f.m.ic), "");
}

}  // namespace
}  // namespace medidas
