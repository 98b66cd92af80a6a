// The comparison rules, one row per outcome.
#include "comparacao/veredito.h"

#include <gtest/gtest.h>

#include <string>

namespace medidas {
namespace {

// Fills just the nucleus and its parsed J^pi; the other fields keep what the type gives them.
estado_nubase estado(int z, int a, const char* jpi) {
  estado_nubase e;
  e.z = z;
  e.a = a;
  e.jp = ler_jpi(jpi);
  return e;
}

TEST(Veredito, SpinAndParity) {
  camadas::modo_fp();
  struct caso {
    const char* canto;
    int z, a;
    const char* jpi;
    veredito v;
    // Both flags stand beside the verdict and do not change it: "(9/2)" sets the two and still
    // agrees. They stay false for the rows that are not judged, systematics included.
    bool tentativo, sem_paridade;
  };
  // J is decided before parity: 1/2+ against the model's 9/2- differs in both and is discorda,
  // while 9/2+ is paridade_difere. For 40K, j = 3/2 and 7/2 give |3/2 - 7/2| = 2 up to 3/2 + 7/2 =
  // 5, both ends included, so 1- and 6- are the nearest values outside.
  const caso linhas[] = {
      {"odd proton, agrees", 83, 209, "9/2-*", veredito::concorda, false, false},
      {"odd neutron, agrees", 8, 17, "5/2+*", veredito::concorda, false, false},
      {"J right, parity wrong", 83, 209, "9/2+", veredito::paridade_difere, false, false},
      {"another J", 83, 209, "1/2+", veredito::discorda, false, false},
      {"tentative, agrees", 83, 209, "(9/2-)", veredito::concorda, true, false},
      {"no parity given: J alone", 83, 209, "(9/2)", veredito::concorda, true, true},
      {"systematics are not judged", 83, 209, "9/2-#", veredito::sem_atribuicao, false, false},
      {"several values are not judged", 83, 209, "9/2-,7/2-", veredito::sem_atribuicao, false,
       false},
      {"nothing to judge", 83, 209, "", veredito::sem_atribuicao, false, false},
      {"unreadable", 83, 209, "if 1-", veredito::ilegivel, false, false},
      {"even-even 0+", 6, 12, "0+", veredito::concorda, false, false},
      {"even-even 2+", 6, 12, "2+", veredito::discorda, false, false},
      // 40K: range 2 to 5, parity -.
      {"odd-odd, inside", 19, 40, "4-*", veredito::dentro, false, false},
      {"odd-odd, at the lower end", 19, 40, "2-", veredito::dentro, false, false},
      {"odd-odd, at the upper end", 19, 40, "5-", veredito::dentro, false, false},
      {"odd-odd, inside, parity wrong", 19, 40, "4+", veredito::dentro_paridade_difere, false,
       false},
      {"odd-odd, below", 19, 40, "1-", veredito::fora, false, false},
      {"odd-odd, above", 19, 40, "6-", veredito::fora, false, false},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    // No moment state is given, hence no Schmidt lines in any row.
    const comparacao r = comparar(prever(c.z, c.a), estado(c.z, c.a, c.jpi), nullptr);
    EXPECT_EQ(r.v, c.v);
    EXPECT_EQ(r.tentativo, c.tentativo);
    EXPECT_EQ(r.sem_paridade, c.sem_paridade);
    EXPECT_FALSE(r.linhas.has_value());
  }
}

// j_p - l_p + j_n - l_n = 0 gives J = |j_p - j_n|; elsewhere no rule.
TEST(Veredito, NordheimStrongRule) {
  camadas::modo_fp();
  struct caso {
    const char* canto;
    int z, a;
    const char* jpi;
    regra_forte r;
    // Twice the J of the rule, kept even when the measured value cannot be judged, and 0 where the
    // rule does not apply. For 40K, (3/2 - 2) + (7/2 - 3) = 0, so J = 2 and the field is 4.
    int dois_j;
  };
  // The strong rule is judged apart from the range: the 4- of 40K lies inside 2 to 5 in the test
  // above, yet disagrees here. In 6Li both nucleons have j - l = 1/2, the sum is 1, and the rule
  // is silent.
  const caso linhas[] = {
      // Proton 1d3/2 (j = l - 1/2), neutron 1f7/2 (j = l + 1/2): J = 2.
      {"40K, measured 4-", 19, 40, "4-*", regra_forte::discorda, 4},
      {"40K as the rule says", 19, 40, "2-", regra_forte::concorda, 4},
      {"no firm value", 19, 40, "(2,3)-", regra_forte::sem_atribuicao, 4},
      // Both in 1p3/2: the number is 1.
      {"6Li", 3, 6, "1+*", regra_forte::nao_se_aplica, 0},
      {"even-even", 6, 12, "0+", regra_forte::nao_se_aplica, 0},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const comparacao r = comparar(prever(c.z, c.a), estado(c.z, c.a, c.jpi), nullptr);
    EXPECT_EQ(r.nordheim, c.r);
    EXPECT_EQ(r.nordheim_dois_j, c.dois_j);
  }
}

// The lines at the J of the moment table's state, and which side of them a
// moment falls; only a single signed reading is set against them.
TEST(Veredito, SchmidtLines) {
  camadas::modo_fp();
  struct caso {
    const char* canto;
    int z, a;
    const char* spin;
    const char* mu;
    // entre must not assume which line is higher: for the odd neutron of 17O mais is below menos
    // (-1.915 and 1.3678571), for the odd proton of 209Bi it is above. Thus -1.893543 is between
    // and -2.0 is not.
    bool linhas, entre;
    const char* mais;
    const char* menos;
  };
  // For an odd neutron, menos is -mais * j / (j + 1): with j = 5/2, 1.915 * 2.5 / 3.5 = 1.3678571.
  // Limits are compared as printed digits, so "1.7149999" stands for 1.715 after rounding, and a
  // change in the arithmetic or in texto_real can alter it.
  const caso linhas[] = {
      {"17O between", 8, 17, "5/2+", "-1.893543(10)", true, true, "-1.915", "1.3678571"},
      {"a moment beyond the j = l + 1/2 line", 8, 17, "5/2+", "-2.0(1)", true, false, "-1.915",
       "1.3678571"},
      {"209Bi between", 83, 209, "9/2-", "+4.1103(5)", true, true, "6.795", "2.6222727"},
      {"at the J of the table's state, not the model's", 83, 209, "7/2-", "+4.1(1)", true, true,
       "5.795", "1.7149999"},
      {"a sign not measured is used as given", 14, 35, "(7/2)-", "(-) 1.639(4)", true, true,
       "-1.915", "1.4894444"},
      {"magnitude only: not set", 3, 9, "3/2-", "3.43666(6)", false, false, "", ""},
      {"two readings: not set", 16, 35, "3/2+", "+1.00(4) or -1.07(4)", false, false, "", ""},
      {"unreadable moment: not set", 85, 211, "9/2-", "Ref. estimated +4.14(4)", false, false, "",
       ""},
      {"no single J: not set", 83, 209, "3- or 4-", "+4.1(1)", false, false, "", ""},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    estado_iaea m;
    m.z = c.z;
    m.a = c.a;
    m.jp = ler_jpi(c.spin);
    m.mu = ler_momento(c.mu);
    const comparacao r = comparar(prever(c.z, c.a), estado(c.z, c.a, c.spin), &m);
    // Fatal on a mismatch, since the checks below dereference linhas; rows that expect no lines
    // leave the loop before that, and their empty texts are never compared.
    ASSERT_EQ(r.linhas.has_value(), c.linhas);
    if (!c.linhas) continue;
    EXPECT_EQ(r.linhas->entre, c.entre);
    EXPECT_EQ(texto_real(r.linhas->mais), c.mais);
    EXPECT_EQ(texto_real(r.linhas->menos), c.menos);
  }
}

// Next to a closed shell: the odd count (both, for odd-odd) is magic +- 1.
TEST(Veredito, NextToAClosedShell) {
  camadas::modo_fp();
  struct caso {
    int z, a;
    bool junto;
  };
  // 83 and 81 are 82 +- 1, and 17O has N = 9 = 8 + 1. Odd-odd needs both counts: 40K has 19 and 21
  // around 20, but 42K has N = 23 and fails. 12C has no odd count to test, so it is false.
  const caso linhas[] = {
      {83, 209, true}, {81, 205, true},  {8, 17, true},  {19, 40, true},
      {19, 42, false}, {63, 153, false}, {6, 12, false}, {1, 2, true},
  };
  for (const caso& c : linhas) {
    EXPECT_EQ(junto_camada_fechada(prever(c.z, c.a)), c.junto) << c.z << " " << c.a;
  }
}

}  // namespace
}  // namespace medidas
