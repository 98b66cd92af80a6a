// The texts the outputs share: the second source of moments as the rows
// show it, the page's typesetting, counts that agree in number, and shares.
#include "saidas/formatos.h"

#include <gtest/gtest.h>

#include <string>

#include "comum/linhas.h"
#include "fontes/easyspin.h"
#include "fontes/iaea.h"
#include "fontes/nubase.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

// Four nuclides go through the three parsers and juntar as real rows would, so the checks cover
// parsing, the choice of source and the printed text together. The indices 0 to 3 follow the order
// of the NUBASE lines: 17O, 57Fe, 180Ta, 209Bi.
TEST(Formatos, SecondSourceUsedOnlyWhereTheIaeaHasNoGroundStateAndTheSpinAgrees) {
  camadas::modo_fp();
  leitor_linhas ln("n.txt",
                   "# h\n"
                   "017 0080   17O      -808.7642     0.0006                              stbl    "
                   "          5/2+*         99          1925 IS=0.038 1\n"
                   "057 0260   57Fe   -60181.4         0.4                                stbl    "
                   "          1/2-*         99          1922 IS=2.119 10\n"
                   "180 0730   180Ta  -48936.0         2.0                                8.154  h "
                   "0.006    1+            15          1936 B-=?\n"
                   "209 0830   209Bi  -18258.6        1.4                                  20.1   "
                   "Ey 0.8    9/2-*         15          1803 A=100\n");
  const nubase nb = ler_nubase(ln);
  leitor_linhas lm("m.csv",
                   "z,n.n+n.z,symbol,energy [keV],halflife,spin,magnetic dipole [nm],method,"
                   "description,nsr,journal,indc\n"
                   "8,17,O,0,stable,5/2+,-1.893543(10),NMR,,2005An15,CPL 411 111 (2005),\n");
  const iaea ia = ler_iaea(lm);
  // The fourth column is g_n, not the moment, so the expected texts are products with the spin in
  // the third: 0.1809 x 0.5 = 0.09045 for 57Fe and 0.9134 x 4.5 = 4.1103 for 209Bi. 180Ta carries
  // I = 9 here against NUBASE's 1+, which makes it the row to be refused.
  leitor_linhas le("e.txt",
                   "  8  17 - O   oxygen         2.5 -0.757516    0.038   -0.02558\n"
                   " 26  57 - Fe  iron           0.5 +0.1809      2.119     0\n"
                   " 73 180 - Ta  tantalum       9.0 +0.5357      0.01201 +4.95\n"
                   " 83 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\n");
  const easyspin es = ler_easyspin(le);
  const nucleos_comparados j = juntar(nb, ia, es);
  // An assertion, because the loop below indexes four entries.
  ASSERT_EQ(j.nucleos.size(), 4u);
  struct caso {
    const char* canto;
    const char* fonte;
    const char* momento;
    bool schmidt;
  };
  const caso esperado[] = {
      {"17O: the IAEA's, although the second source has it too", "IAEA", "-1.893543(10)", true},
      {"57Fe: the second source's, g_n I, no uncertainty", "EasySpin", "+0.09045", true},
      {"180Ta: I = 9 is not NUBASE's 1+ (the long-lived state is the isomer)", "EasySpin",
       "não usado: I = 9 não é o J do NUBASE", false},
      {"209Bi: the second source's", "EasySpin", "+4.1103", true},
  };
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(esperado[k].canto);
    const nucleo_comparado& l = j.nucleos[k];
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(texto_fonte(l), esperado[k].fonte);
    EXPECT_EQ(texto_momento(l), esperado[k].momento);
    EXPECT_EQ(l.veredito.linhas.has_value(), esperado[k].schmidt);
  }
  // The refused 180Ta has no moment attached, although its source text still reads EasySpin: a
  // null pointer here goes with the "não usado" text, not with a missing source.
  EXPECT_EQ(j.nucleos[2].momento, nullptr);
  // Checked fatally, since the next line dereferences the pointer.
  ASSERT_NE(j.nucleos[3].momento, nullptr);
  EXPECT_EQ(j.nucleos[3].momento->referencia, "INDC(NDS)-0658");
  EXPECT_TRUE(j.nucleos[3].veredito.linhas->entre);
}

// The page's typesetting: J^pi and the unit muN, and a hyphen-minus that
// starts a number; everything else as it is.
TEST(Formatos, TypesetForThePage) {
  struct caso {
    const char* canto;
    const char* de;
    const char* para;
  };
  // Some literals are split after an escape because a hex escape in C++ takes every hex digit that
  // follows: "\x92" joined to "1.91" would be read as one oversized escape. Before "N" or a blank
  // no split is needed, as in the unit's "\xbcN".
  const caso casos[] = {
      // J^pi and the unit.
      {"J^pi", "J^pi concorda", "J\xcf\x80 concorda"},
      {"the unit", "-1.91 muN (Schmidt)",
       "\xe2\x88\x92"
       "1.91 \xce\xbcN (Schmidt)"},
      {"mu alone is a word, not the unit", "o mu medido", "o mu medido"},
      {"muN inside a word is not the unit", "muNdo", "muNdo"},
      {"the unit right after a digit is not a word", "1.9muN", "1.9muN"},
      // The minus sign.
      {"a number's minus at the start", "-0.26500002",
       "\xe2\x88\x92"
       "0.26500002"},
      {"after a blank, '(' and ','", "e -1 (-2,-3)",
       "e \xe2\x88\x92"
       "1 (\xe2\x88\x92"
       "2,\xe2\x88\x92"
       "3)"},
      {"a hyphen in a word or a range stays", "b-NMR 1e-05 7/2-", "b-NMR 1e-05 7/2-"},
      {"a J^pi's parity stays", "(3/2)-", "(3/2)-"},
      {"a hyphen before a blank stays", "+- 0.004", "+- 0.004"},
      {"empty", "", ""},
  };
  for (const caso& c : casos) EXPECT_EQ(tipografar(c.de), c.para) << c.canto;
}

// A count with the word that agrees with it, and a share with a decimal
// comma.
TEST(Formatos, CountsAndShares) {
  // Zero takes the plural, as two does; only 1 selects the singular.
  EXPECT_EQ(contagem(0, "ileg\xc3\xadvel", "ileg\xc3\xadveis"), "0 ileg\xc3\xadveis");
  EXPECT_EQ(contagem(1, "ileg\xc3\xadvel", "ileg\xc3\xadveis"), "1 ileg\xc3\xadvel");
  EXPECT_EQ(contagem(2, "n\xc3\xa3o usado", "n\xc3\xa3o usados"), "2 n\xc3\xa3o usados");
  // One decimal place, and a no-break space before the sign so that a line never breaks between
  // them: 46 of 55 is 83.636..., printed as 83,6. An empty total gives an en dash instead of a
  // division by zero.
  EXPECT_EQ(texto_parte(38, 100), "38,0\xc2\xa0%");
  EXPECT_EQ(texto_parte(46, 55), "83,6\xc2\xa0%");
  EXPECT_EQ(texto_parte(1, 1), "100,0\xc2\xa0%");
  EXPECT_EQ(texto_parte(0, 0), "\xe2\x80\x93");
}

// A computed value that rounds to zero is never written "-0.000" or
// "+0.000": the reports' columns of signed values would show a sign that
// the number does not have.
TEST(Formatos, ZeroWithoutASign) {
  struct caso {
    const char* forma;
    double x;
    const char* texto;
  };
  // The sign depends on the rounded text, not on the value: -0.0004 at three places is zero and
  // loses it, while -0.0005001, just past the half, rounds to -0.001 and keeps it. The "+" flag
  // still marks a nonzero value such as +1.500.
  const caso casos[] = {
      {"%.3f", -0.0004, "0.000"},   {"%+.3f", 0.0004, "0.000"}, {"%+.3f", -0.0, "0.000"},
      {"%.1e", -0.0, "0.0e+00"},    {"%+.3f", 1.5, "+1.500"},   {"%.3f", -0.0005001, "-0.001"},
      {"%+.2f", -12.345, "-12.35"}, {"%.0f", -0.4, "0"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.forma);
    EXPECT_EQ(numero_impresso(c.forma, c.x), c.texto) << c.x;
  }
}

}  // namespace
}  // namespace medidas
