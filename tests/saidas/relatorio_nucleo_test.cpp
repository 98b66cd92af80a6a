// The report of one nucleus: its verdict line says how firm the measured
// assignment it was judged against is.
#include "saidas/relatorio_nucleo.h"

#include <gtest/gtest.h>

#include <string>

#include "comum/linhas.h"
#include "fontes/iaea.h"
#include "fontes/nubase.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

// The line of the report that starts with `inicio`, whole; "" when none.
std::string linha_de(const std::string& relato, const std::string& inicio) {
  const std::size_t de = relato.find("\n" + inicio);
  if (de == std::string::npos) return "";
  return relato.substr(de + 1, relato.find('\n', de + 1) - de - 1);
}

TEST(RelatorioNucleo, TheVerdictSaysHowFirmTheAssignmentIs) {
  camadas::modo_fp();
  leitor_linhas ln("n.txt",
                   "# h\n"
                   "017 0080   17O      -808.7642     0.0006                              stbl    "
                   "          5/2+*         99          1925 IS=0.038 1\n"
                   "209 0830   209Bi  -18258.6        1.4                                  20.1   "
                   "Ey 0.8    (9/2-)        15          1803 A=100\n");
  const nubase nb = ler_nubase(ln);
  const nucleos_comparados j = juntar(nb, iaea{});
  ASSERT_EQ(j.nucleos.size(), 2u);
  struct caso {
    const char* canto;
    std::size_t linha;
    const char* veredito;
  };
  const caso casos[] = {
      {"a firm assignment: no note", 0, "Veredito: J^pi concorda"},
      {"a tentative one, said so in Portuguese", 1,
       "Veredito: J^pi concorda (atribui\xc3\xa7\xc3\xa3o tentativa)"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(linha_de(texto_nucleo(j.nucleos[c.linha]), "Veredito: "), c.veredito);
  }
}

}  // namespace
}  // namespace medidas
