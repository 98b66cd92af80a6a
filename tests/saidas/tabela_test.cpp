// The aligned table on the fixture data, fitted to a width.
#include "saidas/tabela.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "comparacao/dados_teste.h"
#include "comum/texto.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

using teste::dados;
const dados& fixture() { return teste::carregar_fixture(MC_FIXTURE); }

// Fitted to a width, no line is wider; the columns that stay are the
// nucleus, both J^pi and the verdict; 0 keeps every column whole.
TEST(Tabela, FitsAWidth) {
  const std::vector<nucleo_comparado>& ls = fixture().j.nucleos;
  const std::string inteira = texto_tabela(ls);
  EXPECT_EQ(texto_tabela(ls, 0), inteira);
  EXPECT_EQ(texto_tabela(ls, 1000), inteira);  // wide enough: nothing changes
  for (const std::size_t w : {40u, 60u, 80u, 100u, 120u, 160u}) {
    SCOPED_TRACE(w);
    const std::string t = texto_tabela(ls, w);
    std::size_t linhas = 0, de = 0;
    for (std::size_t fim; (fim = t.find('\n', de)) != std::string::npos; de = fim + 1) {
      EXPECT_LE(largura_texto(std::string_view(t).substr(de, fim - de)), w);
      ++linhas;
    }
    EXPECT_EQ(linhas, ls.size() + 1);
    EXPECT_EQ(t.rfind("Núcleo", 0), 0u);
  }
  // The corners, worked by hand. At 100: the long cells cut (Nível(is) to
  // 20, Veredito 30, mu medido 16, Nordheim and Ref. 10, Veredito mistura
  // 30); then Ref., mu part. única, Nordheim, Fonte, mu aditivo, mu mistura,
  // Z and N, J^pi mistura, Nível(is) and mu Schmidt go, and the mixing
  // verdict stays beside the measured moment. At 40: the four that stay
  // take 64; the widest is cut by one at a time, Veredito from 28 down to
  // 13, then each of the widest in turn, to 6, 9, 9 and 10.
  const std::string t100 = texto_tabela(ls, 100);
  EXPECT_EQ(t100.substr(0, t100.find('\n')),
            "Núcleo  J^pi previsto  J^pi medido  Veredito                      mu medido         "
            "Veredito mistura");
  const std::string t40 = texto_tabela(ls, 40);
  EXPECT_EQ(t40.substr(0, t40.find('\n')), "Núcleo  J^pi pre…  J^pi med…  Veredito");
  EXPECT_NE(t40.find("\n40K     2 a 5, -   4-*        J medido …\n"), std::string::npos);
}

}  // namespace
}  // namespace medidas
