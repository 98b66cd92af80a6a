// The two readers on real lines of the files, on malformed lines, and on
// files that are missing, empty, cut or not text. Messages are whole.
#include <gtest/gtest.h>

#include <string>

#include "comum/linhas.h"
#include "fontes/iaea.h"
#include "fontes/nubase.h"

namespace medidas {
namespace {

const std::string cabecalho_nubase =
    "# Nubase2020 citation: F.G. Kondev, M. Wang, W.J. Huang, S. Naimi, and G. Audi\n";
// The columns have fixed positions, so the blanks count: the spin field takes the 14 characters
// from index 88. There is no line end here, which lets a test cut or alter the line before closing
// it.
const std::string bi209 =
    "209 0830   209Bi  -18258.6        1.4                                  20.1   Ey 0.8    "
    "9/2-*         15          1803 A=100";
// Twelve names, the number of fields that a row must have. The second column is the mass number:
// 17 for the oxygen row with Z 8.
const std::string cabecalho_iaea =
    "z,n.n+n.z,symbol,\"energy [keV]\",halflife,spin,\"magnetic dipole [nm]\",method,"
    "description,nsr,journal,indc\n";

// The name given to the line reader is what messages and warnings show as the file. The line
// reader is gone once this returns, so the result has to stand without it.
nubase nubase_de(const std::string& bytes) {
  leitor_linhas l("n.txt", bytes);
  return ler_nubase(l);
}

iaea iaea_de(const std::string& bytes) {
  leitor_linhas l("m.csv", bytes);
  return ler_iaea(l);
}

// Each data line as the file has it: what the reader keeps of it.
TEST(Nubase, RealLines) {
  // When fundamental is false the line must give no state, and the fields after it are
  // placeholders that are not compared.
  struct caso {
    const char* canto;
    std::string linha;
    bool fundamental;
    int z, a;
    const char* nome;
    const char* jpi;
  };
  // The group after A holds Z in three digits and then the isomer digit: 0830 is Z 83 with digit
  // 0, a ground state, while 0131 is Z 13 with digit 1 and is left out. The 294Og line stops short
  // of the spin column and must read as an empty spin, not as an error.
  const caso linhas[] = {
      {"a measured ground state", bi209, true, 83, 209, "209Bi", "9/2-*"},
      {"the neutron, Z 0",
       "001 0000   1n       8071.3181     0.0004                              609.8    s 0.6    "
       "1/2+*         06          1932 B-=100",
       true, 0, 1, "1n", "1/2+*"},
      {"an isomer is not a ground state",
       "026 0131   26Alm  -11981.83       0.07      228.306    0.013          6.3460 s 0.0005 "
       "0+      T=1   16          1954 B+=100",
       false, 0, 0, "", ""},
      {"a line that ends before the spin column",
       "294 1180   294Og  199320#       550#                                     0.7  ms 0.3", true,
       118, 294, "294Og", ""},
      {"systematics flags in the values",
       "031 0090   31F     56840#       540#            "
       "                        2#    ms >260ns 5/2+#     "
       "    13          1999 B-n ?",
       true, 9, 31, "31F", "5/2+#"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    // The line end is needed: a last line without one is refused as a cut file.
    const nubase n = nubase_de(cabecalho_nubase + c.linha + "\n");
    // This has to be an ASSERT, since the code below indexes the first state. The warnings check
    // after it also covers the isomer, which must be passed over silently.
    ASSERT_EQ(n.estados.size(), c.fundamental ? 1u : 0u);
    EXPECT_TRUE(n.avisos.empty());
    if (!c.fundamental) continue;
    const estado_nubase& e = n.estados[0];
    EXPECT_EQ(e.z, c.z);
    EXPECT_EQ(e.a, c.a);
    EXPECT_EQ(e.nome, c.nome);
    // The text is expected without the blanks that pad its column: "9/2-*", not all 14 characters.
    EXPECT_EQ(e.jp.texto, c.jpi);
    EXPECT_EQ(e.linha, 2u);
  }
}

TEST(Nubase, UnreadableSpinStaysWithAWarning) {
  std::string l = bi209;
  // Fourteen characters replace fourteen, so the columns after the spin do not move.
  l.replace(88, 14, "(1/2:9/2)+    ");
  const nubase n = nubase_de(cabecalho_nubase + l + "\n");
  ASSERT_EQ(n.estados.size(), 1u);
  // A spin that cannot be read costs neither the nuclide nor the file: the state stays, marked
  // unreadable, and one warning carries the text.
  EXPECT_FALSE(n.estados[0].jp.legivel);
  ASSERT_EQ(n.avisos.size(), 1u);
  EXPECT_EQ(n.avisos[0].arquivo, "n.txt");
  EXPECT_EQ(n.avisos[0].linha, 2u);
  EXPECT_EQ(n.avisos[0].campo, "Jpi");
  EXPECT_EQ(n.avisos[0].texto, "(1/2:9/2)+");
}

// Whole files that are not what they must be, and the whole message.
TEST(Nubase, BadFiles) {
  struct caso {
    const char* canto;
    std::string bytes;
    const char* erro;
  };
  // The junk literal is split after \x7f because the E that follows is a hex digit and would join
  // the escape. The NUL is added as a std::string, since a plain literal would end at it. The 5000
  // blanks exceed the 4096-byte limit and are reported for that, not for their columns.
  const caso linhas[] = {
      {"empty", "", "n.txt: arquivo vazio"},
      {"header only", cabecalho_nubase,
       "n.txt: linha 1: nenhuma linha de dados depois do cabeçalho"},
      {"cut in the middle of a line", cabecalho_nubase + bi209.substr(0, 40),
       "n.txt: linha 2: a última linha não termina: o arquivo foi cortado"},
      {"a line of binary junk",
       cabecalho_nubase + "\x7f"
                          "ELF\x02\x01\x01\x03\x3e\x01 junk junk\n",
       "n.txt: linha 2: as colunas de A, Z e do isômero não são números: não é deste formato"},
      {"a NUL byte", cabecalho_nubase + bi209.substr(0, 30) + std::string(1, '\0') + "\n",
       "n.txt: linha 2: byte nulo: não é um arquivo de texto"},
      {"a short line", cabecalho_nubase + "209 0830\n",
       "n.txt: linha 2: as colunas de A, Z e do isômero não são números: não é deste formato"},
      {"a name that is not A and a symbol", cabecalho_nubase + "209 0830   208Bi  -18258.6\n",
       "n.txt: linha 2: o nome do nuclídeo não começa por A: \"208Bi\""},
      {"a line over the limit", cabecalho_nubase + std::string(5000, ' ') + "\n",
       "n.txt: linha 2: linha com mais de 4096 bytes: não é deste formato"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    try {
      nubase_de(c.bytes);
      // Reached only when nothing was thrown; without it, a bad file that was accepted would pass
      // the test.
      ADD_FAILURE() << "read without error";
    } catch (const erro_dados& e) {
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

TEST(Iaea, RealRows) {
  struct caso {
    const char* canto;
    std::string linha;
    bool fundamental;
    int z, a;
    const char* mu;
    const char* spin;
    const char* referencia;
  };
  // The energy field decides: 0 is a ground state, while 718 and "605 + x" are not. Quoted fields
  // may hold commas, as "PR C 79, (2009)" does, and the reference is the nsr and journal fields
  // joined by a comma and a blank.
  const caso linhas[] = {
      {"signed moment",
       "8,17,O,0,stable,5/2+,-1.893543(10),NMR,\"Nuclear Magnetic Resonance\",2005An15,\"CPL "
       "411 111 (2005)\",indc-nds-0794",
       true, 8, 17, "-1.893543(10)", "5/2+", "2005An15, CPL 411 111 (2005)"},
      {"quoted moment with a blank",
       "14,35,Si,0,\"0.78 s\",(7/2)-,\"(-) 1.639(4)\",b-NMR,\"NMR\",2009Ne05,\"PR C 79, "
       "(2009)\",indc-nds-0794",
       true, 14, 35, "(-) 1.639(4)", "(7/2)-", "2009Ne05, PR C 79, (2009)"},
      {"an excited state is not a ground state",
       "5,10,B,718,\"0.707 ns\",1+,+0.63(12),IPAC,\"Integral\",1972Av01,\"NP A\",indc-nds-0816",
       false, 0, 0, "", "", ""},
      {"an isomer of unknown energy is not one either",
       "83,202,Bi,\"605 + x\",\"3.04 ms\",(10-),2.56(3),TDPAD,\"T\",1983Ha07,\"Z\",indc-nds-0816",
       false, 0, 0, "", "", ""},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const iaea m = iaea_de(cabecalho_iaea + c.linha + "\n");
    ASSERT_EQ(m.estados.size(), c.fundamental ? 1u : 0u);
    EXPECT_TRUE(m.avisos.empty());
    if (!c.fundamental) continue;
    const estado_iaea& e = m.estados[0];
    EXPECT_EQ(e.z, c.z);
    EXPECT_EQ(e.a, c.a);
    // The moment keeps its text as the file has it, with the blank in "(-) 1.639(4)".
    EXPECT_EQ(e.mu.texto, c.mu);
    EXPECT_TRUE(e.mu.legivel());
    EXPECT_EQ(e.jp.texto, c.spin);
    EXPECT_EQ(e.referencia, c.referencia);
    EXPECT_EQ(e.linha, 2u);
  }
}

TEST(Iaea, UnreadableFieldsStayWithWarnings) {
  // The first row has an unreadable moment and a good spin, the second the reverse, so each
  // warning can be traced to one field. The empty nsr and journal of the first row are accepted.
  const iaea m = iaea_de(cabecalho_iaea +
                         "85,211,At,0,\"7.21 h\",9/2-,\"Ref. estimated +4.14(4)\",\"not "
                         "measured\",\"The value is an estimation\",,,indc-nds-0794\n" +
                         "89,226,Ac,0,\"29 h\",\"if 1-\",+1.1(1),LRS,\"L\",2001Ba,\"J\",x\n");
  ASSERT_EQ(m.estados.size(), 2u);
  EXPECT_FALSE(m.estados[0].mu.legivel());
  EXPECT_FALSE(m.estados[1].jp.legivel);
  ASSERT_EQ(m.avisos.size(), 2u);
  EXPECT_EQ(m.avisos[0].linha, 2u);
  EXPECT_EQ(m.avisos[0].campo, "magnetic dipole");
  EXPECT_EQ(m.avisos[0].texto, "Ref. estimated +4.14(4)");
  EXPECT_EQ(m.avisos[1].linha, 3u);
  EXPECT_EQ(m.avisos[1].campo, "spin");
  EXPECT_EQ(m.avisos[1].texto, "if 1-");
}

TEST(Iaea, BadFiles) {
  const std::string boa = "8,17,O,0,stable,5/2+,-1.893543(10),NMR,\"N\",2005An15,\"C\",i\n";
  struct caso {
    const char* canto;
    std::string bytes;
    const char* erro;
  };
  const caso linhas[] = {
      {"empty", "", "m.csv: arquivo vazio"},
      {"another header", "a,b,c,d,e,f,g,h,i,j,k,l\n",
       "m.csv: linha 1: cabeçalho inesperado: \"a\" em vez de \"z\""},
      // A field quoted in a message cannot carry a line end or a terminal control.
      {"a header with a control and a quoted line end",
       "\"z\x1b[2J\",\"n\n\\\",symbol,e,h,s,m,me,d,n,j,i\n",
       "m.csv: linha 2: cabeçalho inesperado: \"z\\x1b[2J\" em vez de \"z\""},
      {"too few fields", cabecalho_iaea + "8,17,O,0\n", "m.csv: linha 2: 4 campos em vez de 12"},
      {"too many fields", cabecalho_iaea + "8,17,O,0,s,5/2+,1(1),N,d,n,j,i,extra\n",
       "m.csv: linha 2: mais de 12 campos"},
      {"Z not a number", cabecalho_iaea + "O,17,O,0,s,5/2+,1(1),N,d,n,j,i\n",
       "m.csv: linha 2: Z ou A não é um número: \"O\", \"17\""},
      {"a quote inside an unquoted field", cabecalho_iaea + "8,17,O,0,s,5/2\"+,1(1),N,d,n,j,i\n",
       "m.csv: linha 2: CSV malformado: aspas fora de lugar"},
      {"a quote never closed", cabecalho_iaea + "8,17,O,0,s,\"5/2+,1(1),N,d,n,j,i\n",
       "m.csv: linha 2: aspas abertas e nunca fechadas"},
      {"cut in the middle of a line", cabecalho_iaea + boa + "9,19,F,0,st",
       "m.csv: linha 3: a última linha não termina: o arquivo foi cortado"},
      {"binary junk", cabecalho_iaea + "\x01\x02\x03\xff\xfe\n",
       "m.csv: linha 2: 1 campos em vez de 12"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    try {
      iaea_de(c.bytes);
      ADD_FAILURE() << "read without error";
    } catch (const erro_dados& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

// A file of one endless line: the reader gives up at the limit, having
// kept no more than the limit.
TEST(Linhas, EndlessLineStopsAtTheLimit) {
  try {
    // With one argument the reader opens a path instead of taking bytes. The device gives NUL
    // bytes without end, so the limit must act while the line is still being read; waiting for a
    // line end would hang the test.
    leitor_linhas l("/dev/zero");
    std::string_view s;
    l.proxima(s);
    ADD_FAILURE() << "read without error";
  } catch (const erro_dados& e) {
    EXPECT_STREQ(e.what(), "/dev/zero: linha 1: linha com mais de 4096 bytes: não é deste formato");
  }
}

// A UTF-8 byte-order mark, which spreadsheets write first, is no part of
// the first line: each file reads as without it. Elsewhere it stays a byte
// of the line.
TEST(Linhas, ByteOrderMarkAtTheStart) {
  const std::string bom = "\xef\xbb\xbf";
  const nubase n = nubase_de(bom + cabecalho_nubase + bi209 + "\n");
  ASSERT_EQ(n.estados.size(), 1u);
  EXPECT_EQ(n.estados[0].nome, "209Bi");
  // A mark left in place would become part of the first header name, which must be exactly "z".
  const iaea m = iaea_de(bom + cabecalho_iaea +
                         "8,17,O,0,stable,5/2+,-1.893543(10),NMR,\"N\",2005An15,\"C\",i\n");
  ASSERT_EQ(m.estados.size(), 1u);
  EXPECT_EQ(m.estados[0].z, 8);
  // Here the mark opens the second line, where it must come through as three ordinary bytes.
  const std::string meio = "a\n" + bom + "b\n";
  leitor_linhas l("x.txt", meio);
  std::string_view s;
  ASSERT_TRUE(l.proxima(s));
  EXPECT_EQ(s, "a");
  ASSERT_TRUE(l.proxima(s));
  EXPECT_EQ(s, bom + "b");
}

TEST(Linhas, SystemReasons) {
  struct caso {
    const char* caminho;
    const char* erro;
  };
  const caso linhas[] = {
      {"/nao/existe.txt", "/nao/existe.txt: arquivo ou pasta inexistente"},
      {"/", "/: linha 1: é uma pasta"},
  };
  for (const caso& c : linhas) {
    try {
      leitor_linhas l(c.caminho);
      std::string_view s;
      // Reads to the end, so that a failure on opening and one on reading both reach the same
      // catch.
      while (l.proxima(s)) {
      }
      ADD_FAILURE() << c.caminho;
    } catch (const erro_dados& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

}  // namespace
}  // namespace medidas
