// Moment fields of the IAEA table, one row per form the file holds.
#include "fontes/momento.h"

#include <gtest/gtest.h>

namespace medidas {
namespace {

// Runs moment fields through ler_momento and checks the value, the two uncertainties, the kind of
// sign and the tidied text of the first reading. A field holds one reading or two joined by "or";
// any other form must give no readings at all. The second test covers what the table leaves out,
// the second reading and the text of the whole field.
TEST(Momento, EveryFormOfTheFile) {
  struct caso {
    const char* canto;
    const char* campo;
    int leituras;
    double valor, mais, menos;
    sinal s;
    const char* texto;
  };
  // The digits in parentheses count in the last decimals of the value: 1.639(4) means 0.004, 2.012
  // (11) means 0.011, and 0.32(+8/-20) means 0.08 up and 0.20 down. A bare sign is medido, one in
  // parentheses presumido, and none desconhecido with a positive value. One bad half spoils the
  // field, so "+1.00(4) or ?" yields nothing.
  const caso linhas[] = {
      {"signed", "+2.792847351(9)", 1, 2.792847351, 9e-9, 9e-9, sinal::medido, "+2.792847351(9)"},
      {"negative", "-1.893543(10)", 1, -1.893543, 1e-5, 1e-5, sinal::medido, "-1.893543(10)"},
      {"no sign: magnitude only", "3.43666(6)", 1, 3.43666, 6e-5, 6e-5, sinal::desconhecido,
       "3.43666(6)"},
      {"sign in parentheses", "(+)2.6944(4)", 1, 2.6944, 4e-4, 4e-4, sinal::presumido,
       "(+)2.6944(4)"},
      {"negative sign in parentheses, blank after", "(-) 1.639(4)", 1, -1.639, 0.004, 0.004,
       sinal::presumido, "(-)1.639(4)"},
      {"blank after the sign", "+ 0.7547(3)", 1, 0.7547, 3e-4, 3e-4, sinal::medido, "+0.7547(3)"},
      {"blank before the uncertainty", "2.012 (11)", 1, 2.012, 0.011, 0.011, sinal::desconhecido,
       "2.012(11)"},
      {"trailing blank", "-0.531(4) ", 1, -0.531, 0.004, 0.004, sinal::medido, "-0.531(4)"},
      {"closed twice", "+2.978962460(14))", 1, 2.978962460, 1.4e-8, 1.4e-8, sinal::medido,
       "+2.978962460(14)"},
      {"left open at the end", "+1.003(1", 1, 1.003, 0.001, 0.001, sinal::medido, "+1.003(1)"},
      {"asymmetric uncertainty", "(-)0.32(+8/-20)", 1, -0.32, 0.08, 0.20, sinal::presumido,
       "(-)0.32(+8/-20)"},
      {"zero", "0.00(8)", 1, 0.0, 0.08, 0.08, sinal::desconhecido, "0.00(8)"},
      {"two readings", "+1.00(4) or -1.07(4)", 2, 1.00, 0.04, 0.04, sinal::medido, "+1.00(4)"},
      // Never guessed.
      {"a text note", "Ref. estimated +4.14(4)", 0, 0, 0, 0, sinal::medido, ""},
      {"empty", "", 0, 0, 0, 0, sinal::medido, ""},
      {"no uncertainty", "+1.234", 0, 0, 0, 0, sinal::medido, ""},
      {"no digits after the point", "+1.(3)", 0, 0, 0, 0, sinal::medido, ""},
      {"text after the uncertainty", "+1.2(3) x", 0, 0, 0, 0, sinal::medido, ""},
      {"three readings", "+1(1) or +2(1) or +3(1)", 0, 0, 0, 0, sinal::medido, ""},
      {"one reading of two unreadable", "+1.00(4) or ?", 0, 0, 0, 0, sinal::medido, ""},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const momento m = ler_momento(c.campo);
    ASSERT_EQ(static_cast<int>(m.leituras.size()), c.leituras);
    // Rows with no readings stop here; their remaining columns are placeholders.
    if (c.leituras == 0) continue;
    const leitura& r = m.leituras[0];
    EXPECT_DOUBLE_EQ(r.valor, c.valor);
    // The tolerance scales with the uncertainty, because a fixed one could swamp values as small
    // as 9e-9.
    EXPECT_NEAR(r.mais, c.mais, c.mais * 1e-9);
    EXPECT_NEAR(r.menos, c.menos, c.menos * 1e-9);
    EXPECT_EQ(r.s, c.s);
    EXPECT_EQ(r.texto, c.texto);
  }
}

TEST(Momento, TwoReadingsKeepBoth) {
  const momento m = ler_momento("+1.00(4) or -1.07(4)");
  ASSERT_EQ(m.leituras.size(), 2u);
  EXPECT_EQ(m.leituras[1].texto, "-1.07(4)");
  // Each reading has its own sign, but the two disagree, so the moment as a whole has none.
  EXPECT_FALSE(m.com_sinal());
  EXPECT_EQ(m.texto, "+1.00(4) or -1.07(4)");
}

}  // namespace
}  // namespace medidas
