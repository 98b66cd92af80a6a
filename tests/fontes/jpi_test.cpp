// Spin and parity fields of both data files, one row per form they hold.
#include "fontes/jpi.h"

#include <gtest/gtest.h>

#include <string>

namespace medidas {
namespace {

// Runs spin and parity fields through ler_jpi as tables of rows and compares what comes back. The
// first test checks the values and the four flags of a field, the second the two verdicts firme
// and avaliavel drawn from the same parsed result. This helper joins the parsed values with
// commas, so that a row can state a whole list as one string; a field with no values gives an
// empty string.
std::string valores(const jpi& j) {
  std::string s;
  for (const valor_jpi& v : j.valores) {
    // The comma goes in before the second and later values, so two values give "1/2-,5/2-" with no
    // comma at either end.
    if (!s.empty()) s += ',';
    s += texto_valor(v);
  }
  return s;
}

TEST(Jpi, EveryFormOfTheFiles) {
  // Rows are filled by position, so the four flags must stay in this order.
  struct caso {
    const char* canto;
    const char* campo;
    const char* valores;
    bool medido, sistematica, tentativo, legivel;
  };
  // The flags belong to the whole field: in "1/2+,(3/2+)" one tentative value makes the result
  // tentative. An unreadable row expects the other flags false too, even where the text has
  // parentheses, as "(1/2:9/2)+" does.
  const caso linhas[] = {
      {"plain half-integer", "3/2-", "3/2-", false, false, false, true},
      {"measured directly", "9/2-*         ", "9/2-", true, false, false, true},
      {"integer spin", "4-*", "4-", true, false, false, true},
      {"from systematics", "5/2+#", "5/2+", false, true, false, true},
      {"tentative value", "(1/2-)", "1/2-", false, false, true, true},
      {"tentative spin, firm parity", "(7/2)+", "7/2+", false, false, true, true},
      {"tentative parity only", "1/2(+)", "1/2+", false, false, true, true},
      {"parity from systematics inside parentheses", "(3/2)(+#)", "3/2+", false, true, true, true},
      {"zero with tentative systematic parity", "0(+#)", "0+", false, true, true, true},
      {"tentative and measured", "(3/2+)*", "3/2+", true, false, true, true},
      {"several values", "1/2-,5/2-", "1/2-,5/2-", false, false, false, true},
      {"several tentative values", "(5+,6+,4+)", "5+,6+,4+", false, false, true, true},
      {"a group's parity serves its members", "(1,2)-", "1-,2-", false, false, true, true},
      {"a group with its own and a shared parity", "(1,2-)", "1,2-", false, false, true, true},
      {"a firm value beside a tentative one", "1/2+,(3/2+)", "1/2+,3/2+", false, false, true, true},
      {"several, then systematics", "(8-,9-)#", "8-,9-", false, true, true, true},
      {"no parity at all", "(4,5)", "4,5", false, false, true, true},
      {"spin only, systematics", "5/2#", "5/2", false, true, false, true},
      {"isospin note dropped", "0+      T=1", "0+", false, false, false, true},
      {"measured with isospin", "1+*     T=0", "1+", true, false, false, true},
      {"fragment note dropped", "0+  frg T=2", "0+", false, false, false, true},
      {"moment table alternatives", "3- or 4-", "3-,4-", false, false, false, true},
      {"moment table, no parity", "4", "4", false, false, false, true},
      {"none", "              ", "", false, false, false, true},
      // Never guessed: the text stays, the value does not.
      {"a text note", "if 1-", "", false, false, false, false},
      {"a range", "(1/2:9/2)+", "", false, false, false, false},
      {"a lower bound", "(>3-)", "", false, false, false, false},
      {"letters", "am", "", false, false, false, false},
      {"an even numerator over 2", "4/2+", "", false, false, false, false},
      {"an unclosed group", "(3/2-", "", false, false, false, false},
      {"a trailing comma", "3/2-,", "", false, false, false, false},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const jpi j = ler_jpi(c.campo);
    EXPECT_EQ(valores(j), c.valores);
    EXPECT_EQ(j.medido, c.medido);
    EXPECT_EQ(j.sistematica, c.sistematica);
    EXPECT_EQ(j.tentativo, c.tentativo);
    // A blank field and "am" both yield an empty list; this flag is what tells nothing written
    // from not understood.
    EXPECT_EQ(j.legivel, c.legivel);
  }
}

// Which assignments are judged, and which count as firm.
TEST(Jpi, FirmAndJudged) {
  struct caso {
    const char* campo;
    bool firme, avaliavel;
  };
  // Parentheses cost a value its firmness but it is still judged, while systematics or a second
  // value rule out both.
  const caso linhas[] = {
      {"9/2-*", true, true},   {"9/2-", true, true},        {"(9/2-)", false, true},
      {"9/2-#", false, false}, {"3/2-,5/2-", false, false}, {"", false, false},
      {"if 1-", false, false},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.campo);
    const jpi j = ler_jpi(c.campo);
    EXPECT_EQ(j.firme(), c.firme);
    EXPECT_EQ(j.avaliavel(), c.avaliavel);
  }
}

}  // namespace
}  // namespace medidas
