// The page's measured levels: the nuclei of the page's data that the level
// files hold, each with its lowest levels as published, and an empty map for
// a data folder without the files.
#include "saidas/niveis_pagina.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saidas {
namespace {

medidas::nucleo_comparado nucleo(int z, int a) {
  medidas::nucleo_comparado l;
  l.previsao.z = z;
  l.previsao.a = a;
  return l;
}

TEST(NiveisPagina, OsNucleosQueOsArquivosTem) {
  // 12O as RIPL-3 lists it: a tentative J^pi keeps its parentheses, a level
  // without one says so; hydrogen lies below the files, 99O is in none.
  const std::vector<medidas::nucleo_comparado> ls = {nucleo(1, 1), nucleo(8, 12), nucleo(8, 99)};
  EXPECT_EQ(script_niveis(MC_DADOS, ls),
            "window.mcNiveis = {\"fonte\": \"RIPL-3, IAEA 2023, de ENSDF (data/niveis, LICENSE e "
            "levels-readme)\", \"nucleos\": {\n"
            "\"12O\": [[0.000000,\"0+\",\"firme\"],[1.620000,\"0+\",\"firme\"],[1.968000,\"(2+)\","
            "\"tentativa\"],[4.200000,\"1-\",\"firme\"],[7.000000,\"\",\"desconhecida\"]]}};\n");
}

TEST(NiveisPagina, SemArquivosDeNiveis) {
  EXPECT_EQ(script_niveis(MC_FIXTURE, {nucleo(8, 12)}),
            "window.mcNiveis = {\"fonte\": \"RIPL-3, IAEA 2023, de ENSDF (data/niveis, LICENSE e "
            "levels-readme)\", \"nucleos\": {}};\n");
}

}  // namespace
}  // namespace saidas
