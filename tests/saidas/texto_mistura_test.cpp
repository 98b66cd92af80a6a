// What --resumo, the page and the report say of the two models: the counts
// of each table, whole, and the note on a nucleus a table leaves out.
#include "saidas/texto_mistura.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

std::vector<lado_a_lado> contagens() {
  lado_a_lado sd;
  sd.espaco = "sd";
  sd.interacao = "usdb";
  sd.nucleos = 151;
  sd.impar_firme = {46, 52, 55};
  sd.impar_impar = {28, 25, 28};
  sd.momentos = {5, 28, 31};
  lado_a_lado poucos;  // a table of two nuclei of the data, both odd-odd
  poucos.espaco = "f5pg9";
  poucos.interacao = "jun45";
  poucos.nucleos = 2;
  poucos.impar_impar = {1, 0, 2};
  return {sd, poucos};
}

// Every table its own block, in the order given; a count of nothing is a
// dash, not a share, and a count of none right is 0%.
TEST(TextoMistura, SummaryOfEachTable) {
  EXPECT_EQ(
      texto_lado_a_lado(contagens()),
      "\nModelo extremo e mistura de configurações nos mesmos núcleos\n"
      "Camada sd, interação usdb: 151 núcleos na tabela\n"
      "  A ímpar, J^pi certo (atribuição firme)   extremo:   46 de   55  83.6%   mistura:   52 "
      "de   55  94.5%\n"
      "  ímpar-ímpar, J certo                     extremo:   28 de   28 100.0%   mistura:   25 "
      "de   28  89.3%\n"
      "  A ímpar, mu a 0,3 muN do medido          extremo:    5 de   31  16.1%   mistura:   28 "
      "de   31  90.3%\n"
      "Camada f5pg9, interação jun45: 2 núcleos na tabela\n"
      "  A ímpar, J^pi certo (atribuição firme)   extremo:    0 de    0   -     mistura:    0 "
      "de    0   -  \n"
      "  ímpar-ímpar, J certo                     extremo:    1 de    2  50.0%   mistura:    0 "
      "de    2   0.0%\n"
      "  A ímpar, mu a 0,3 muN do medido          extremo:    0 de    0   -     mistura:    0 "
      "de    0   -  \n");
  EXPECT_EQ(texto_lado_a_lado({}),
            "\nModelo extremo e mistura de configurações nos mesmos núcleos\n");
}

TEST(TextoMistura, PageTableOfEachTable) {
  const std::string h = html_lado_a_lado(contagens());
  const std::string inicio =
      "<div class=\"caixa-resumo\"><table class=\"lado-a-lado\"><caption>Os dois modelos nos "
      "mesmos núcleos</caption>\n"
      "<thead><tr><th scope=\"col\">Camada</th><th scope=\"col\">O que se conta</th>"
      "<th scope=\"col\">Modelo extremo</th><th scope=\"col\">Mistura</th></tr></thead>\n"
      "<tbody>\n";
  ASSERT_EQ(h.substr(0, inicio.size()), inicio);
  const std::string resto = h.substr(inicio.size());
  EXPECT_EQ(resto.substr(0, resto.find('\n') + 1),
            "<tr><th scope=\"row\">sd, usdb (151 núcleos)</th><td>A ímpar, J<sup>π</sup> certo "
            "(atribuição firme)</td><td>46 de 55 (83,6\xc2\xa0%)</td><td>52 de 55 "
            "(94,5\xc2\xa0%)</td></tr>\n");
  EXPECT_NE(resto.find("<tr><th scope=\"row\">f5pg9, jun45 (2 núcleos)</th><td>A ímpar, μ a 0,3 "
                       "μ<sub>N</sub> do medido</td><td>-</td><td>-</td></tr>\n"
                       "</tbody></table></div>\n"),
            std::string::npos);
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 3 + 6 + 1);  // the head, a row per count, the end
}

// A nucleus a limited table leaves out: the report names the table, its
// space and its limit as the registry gives them, and the command.
TEST(TextoMistura, NoteOnANucleusATableLeavesOut) {
  camadas::modo_fp();
  const medidos m = carregar(MC_FIXTURE);
  nucleos_comparados j = juntar(m.nb, m.ia);
  nucleo_comparado l = j.nucleos.front();
  for (const nucleo_comparado& x : j.nucleos)
    if (x.nubase->nome == "40K") l = x;
  ASSERT_EQ(l.nubase->nome, "40K");
  EXPECT_EQ(texto_nucleo_ic(l), "");
  tabela_lida pf;
  pf.espaco = &ic::espacos[2];
  pf.interacao = &ic::espacos[2].interacoes[0];
  l.fora_da_tabela = &pf;
  EXPECT_EQ(texto_nucleo_ic(l),
            "\nMistura de configurações: 40K não está na tabela gxpf1a, que guarda só os núcleos "
            "da camada pf com até 2 000 000 estados na base (data/ic_tabelas.md); calcule-o com: "
            "camadas_ic 19 40\n");
}

}  // namespace
}  // namespace medidas
