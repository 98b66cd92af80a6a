// The quadrupole table's reader on real rows of elec_mom_recomm.csv, on the
// rows that pick a nucleus' moments, and on files it must refuse, messages
// whole.
#include "fontes/quadrupolo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/linhas.h"

namespace medidas {
namespace {

const std::string cabecalho =
    "z,n.n+n.z,symbol,\"energy [keV]\",halflife,spin,\"electric quadrupole [b]\",method,"
    "description,nsr,journal,indc\n";

// The name "q.csv" starts the messages expected in the table of bad files. Exceptions pass through
// to the caller, which suits the tests that expect a good read.
quadrupolos de(const std::string& bytes) {
  leitor_linhas l("q.csv", bytes);
  return ler_quadrupolos(l);
}

TEST(Quadrupolos, RealRows) {
  struct caso {
    const char* canto;
    std::string linha;
    int z, a;
    const char* energia;
    // The energy as a number, or -1 when its text is not a plain number, as with "0 + x"; the text
    // itself is kept in energia.
    double kev;
    const char* spin;
    const char* q;
    // How many values the moment's text offers: "+0.55(4) or +0.60(4)" gives 2. The sign and value
    // below are those of the first one only.
    std::size_t leituras;
    sinal s;
    // Carries the sign even when that sign is only presumed: "(-)0.0333(5)" gives -0.0333. Without
    // a sign it is the bare magnitude, and the uncertainty in parentheses is not part of it.
    double valor;
    const char* referencia;
  };
  const caso linhas[] = {
      // The excited 2+ states the sd-shell comparison sets beside its own.
      {"an excited 2+ by reorientation",
       "10,20,Ne,1634,\"0.73 ps\",2+,-0.23(3),CER,\"Coulomb excitation reorientation\",1981Sp07,"
       "\"PRep 73 369 (1981)\",indc-nds-0833",
       10, 20, "1634", 1634, "2+", "-0.23(3)", 1, sinal::medido, -0.23,
       "1981Sp07, PRep 73 369 (1981)"},
      {"a ground state",
       "11,23,Na,0,stable,3/2+,+0.104(1),O,\"Optical Spectroscopy\",2008Py02,\"Mol Phys 106 1965 "
       "(2008)\",indc-nds-0833",
       11, 23, "0", 0, "3/2+", "+0.104(1)", 1, sinal::medido, 0.104,
       "2008Py02, Mol Phys 106 1965 (2008)"},
      // The sign.
      {"no sign: the magnitude only",
       "10,23,Ne,0,\"37.2 s\",5/2+,0.145(13),CFBLS,\"Collinear Fast Beam Laser Spectroscopy - "
       "Accelerated Beam\",2005Ge06,\"PR C71 064319 (2005)\",indc-nds-0833",
       10, 23, "0", 0, "5/2+", "0.145(13)", 1, sinal::desconhecido, 0.145,
       "2005Ge06, PR C71 064319 (2005)"},
      {"a sign in parentheses, not measured",
       "3,11,Li,0,\"8.75 ms\",3/2-,(-)0.0333(5),b-NMR,\"NMR of in-beam polarized nuclei with "
       "beta asymmetry detection\",2008Ne11,\"PRL 101 132502 (2008)\",indc-nds-0833",
       3, 11, "0", 0, "3/2-", "(-)0.0333(5)", 1, sinal::presumido, -0.0333,
       "2008Ne11, PRL 101 132502 (2008)"},
      {"two readings",
       "31,74,Ga,0,\"8.12 m\",\"3- or 4-\",\"+0.55(4) or +0.60(4)\",LRS,\"Laser Resonance "
       "Spectroscopy\",2011Ma45,\"PR C84 024303 (2011)\",indc-nds-0833",
       31, 74, "0", 0, "3- or 4-", "+0.55(4) or +0.60(4)", 2, sinal::medido, 0.55,
       "2011Ma45, PR C84 024303 (2011)"},
      // The energy.
      {"an isomer of unknown energy",
       "39,102,Y,\"0 + x\",\"0.3 s\",\"2 or 3\",\"+1.17(13) or +1.36(16)\",CLS,\"Resonance Cell "
       "Laser Spectroscopy\",2007Bi14,\"PL B645 330 (2007)\",indc-nds-0833",
       39, 102, "0 + x", -1, "2 or 3", "+1.17(13) or +1.36(16)", 2, sinal::medido, 1.17,
       "2007Bi14, PL B645 330 (2007)"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    // The newline is needed, because a last line without its end is refused as a cut file.
    const quadrupolos t = de(cabecalho + c.linha + "\n");
    ASSERT_EQ(t.estados.size(), 1u);
    EXPECT_TRUE(t.avisos.empty());
    const quadrupolo_medido& e = t.estados[0];
    EXPECT_EQ(e.z, c.z);
    EXPECT_EQ(e.a, c.a);
    EXPECT_EQ(e.energia, c.energia);
    EXPECT_EQ(e.kev, c.kev);
    EXPECT_EQ(e.jp.texto, c.spin);
    EXPECT_EQ(e.q.texto, c.q);
    // Fatal, so that taking the first reading below cannot run past an empty list.
    ASSERT_EQ(e.q.leituras.size(), c.leituras);
    EXPECT_EQ(e.q.leituras[0].s, c.s);
    EXPECT_DOUBLE_EQ(e.q.leituras[0].valor, c.valor);
    EXPECT_EQ(e.referencia, c.referencia);
    EXPECT_EQ(e.linha, 2u);
  }
}

// What cannot be read is kept with a warning, never guessed: the typo of
// 97Rb's row and a bound.
TEST(Quadrupolos, UnreadableMomentsStayWithWarnings) {
  const quadrupolos t =
      de(cabecalho +
         "37,97,Rb,0,\"0.17 s\",3/2-,+0.70)15),ABLS,\"Atomic Beam Laser Spectroscopy\",1981Th04,"
         "\"PR C23 2720 (1981)\",indc-nds-0833\n"
         "9,20,F,0,\"11 s\",2+,<0,X,\"x\",,,indc-nds-0833\n");
  // Both rows stay in the table although neither moment can be read; each is tied to its warning
  // by the line number.
  ASSERT_EQ(t.estados.size(), 2u);
  ASSERT_EQ(t.avisos.size(), 2u);
  EXPECT_EQ(t.avisos[0].linha, 2u);
  EXPECT_EQ(t.avisos[0].campo, "electric quadrupole");
  EXPECT_EQ(t.avisos[0].texto, "+0.70)15)");
  EXPECT_EQ(t.avisos[1].linha, 3u);
  EXPECT_EQ(t.avisos[1].texto, "<0");
  // With both the nsr and journal fields empty the reference is empty too, without the ", " that
  // otherwise joins them.
  EXPECT_EQ(t.estados[1].referencia, "");
}

// A nucleus' rows, every one, in the file's order: which of them can be
// compared is the report's business.
TEST(Quadrupolos, TheRowsOfOneNucleus) {
  // The rows are out of energy order and mix a bound, an unknown energy and another nucleus, so
  // sorting or filtering by the lookup would show.
  const quadrupolos t = de(cabecalho +
                           "10,20,Ne,1634,\"0.73 ps\",2+,-0.23(3),CER,\"C\",1981Sp07,\"P\",i\n"
                           "10,20,Ne,4248,\"1 ps\",(4+),-0.1(1),CER,\"C\",x,\"P\",i\n"
                           "10,20,Ne,0,stable,0+,<0,X,\"x\",,,i\n"
                           "10,20,Ne,7000,\"1 ps\",6+,+0.1(1),CER,\"C\",x,\"P\",i\n"
                           "10,21,Ne,0,stable,3/2+,+0.102(8),X,\"x\",,,i\n"
                           "10,20,Ne,\"0 + x\",\"1 s\",6+,+0.1(1),CER,\"C\",x,\"P\",i\n"
                           "10,20,Ne,100,\"1 ps\",2+,+0.1(1),CER,\"C\",x,\"P\",i\n");
  std::vector<std::size_t> linhas;
  for (const quadrupolo_medido* q : de_nucleo(t, 10, 20)) linhas.push_back(q->linha);
  EXPECT_EQ(linhas, (std::vector<std::size_t>{2, 3, 4, 5, 7, 8}));
}

TEST(Quadrupolos, BadFiles) {
  struct caso {
    const char* canto;
    std::string bytes;
    const char* erro;
  };
  const caso linhas[] = {
      {"empty", "", "q.csv: arquivo vazio"},
      {"the magnetic table's header",
       "z,n.n+n.z,symbol,\"energy [keV]\",halflife,spin,\"magnetic dipole [nm]\",method,"
       "description,nsr,journal,indc\n",
       "q.csv: linha 1: cabeçalho inesperado: \"magnetic dipole [nm]\" em vez de "
       "\"electric quadrupole [b]\""},
      {"too few fields", cabecalho + "10,20,Ne,1634\n", "q.csv: linha 2: 4 campos em vez de 12"},
      {"A not a number", cabecalho + "10,Ne,Ne,0,s,0+,1(1),N,d,n,j,i\n",
       "q.csv: linha 2: Z ou A não é um número: \"10\", \"Ne\""},
      {"a quote never closed", cabecalho + "10,20,Ne,0,s,\"0+,1(1),N,d,n,j,i\n",
       "q.csv: linha 2: aspas abertas e nunca fechadas"},
      {"cut in the middle of a line", cabecalho + "10,20,Ne,0,s,0+,1(1),N,d,n,j,i\n10,2",
       "q.csv: linha 3: a última linha não termina: o arquivo foi cortado"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    try {
      de(c.bytes);
      // Records the failure without leaving the test, unlike FAIL, so the remaining cases still
      // run.
      ADD_FAILURE() << "read without error";
    } catch (const erro_dados& e) {
      // Compares the characters of the two C strings; EXPECT_EQ would compare their addresses.
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

}  // namespace
}  // namespace medidas
