// The table's texts on the fixture data: both CSV dialects read back by
// libcsv to the same fields, and the aligned table fitted to a width; and
// the join's rows as they show the second source of moments, used only
// where the IAEA table has no ground state and only when its spin I is
// NUBASE's J.
#include "saidas/tabela.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "comum/linhas.h"
#include "comum/texto.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

using registros = std::vector<std::vector<std::string>>;

// The records of a CSV text, as libcsv reads them with `delim`.
registros ler_csv(const std::string& texto, unsigned char delim) {
  registros r(1);
  csv_parser p;
  EXPECT_EQ(csv_init(&p, CSV_STRICT | CSV_STRICT_FINI), 0);
  csv_set_delim(&p, delim);
  auto campo = [](void* s, std::size_t n, void* d) {
    static_cast<registros*>(d)->back().emplace_back(static_cast<const char*>(s), n);
  };
  auto fim = [](int, void* d) { static_cast<registros*>(d)->emplace_back(); };
  EXPECT_EQ(csv_parse(&p, texto.data(), texto.size(), campo, fim, &r), texto.size());
  EXPECT_EQ(csv_fini(&p, campo, fim, &r), 0);
  csv_free(&p);
  r.pop_back();
  return r;
}

struct dados {
  medidos m;
  juncao j;
};

const dados& fixture() {
  static const dados d = [] {
    camadas::modo_fp();
    dados x;
    x.m = carregar(MC_FIXTURE);
    x.j = juntar(x.m.nb, x.m.ia, x.m.es);
    return x;
  }();
  return d;
}

std::size_t coluna(const registros& r, const std::string& nome) {
  const auto k = std::find(r[0].begin(), r[0].end(), nome);
  EXPECT_NE(k, r[0].end()) << nome;
  return static_cast<std::size_t>(k - r[0].begin());
}

// Both dialects hold the same fields; the spreadsheet's numbers have a
// decimal comma where RFC 4180's have a point, and nothing else differs.
TEST(Tabela, BothCsvDialectsReadBack) {
  const std::string rfc = texto_csv(fixture().j.linhas);
  const std::string pl = texto_csv(fixture().j.linhas, dialeto::planilha);
  ASSERT_EQ(pl.substr(0, 3), "\xef\xbb\xbf");  // the mark spreadsheets read the encoding by
  EXPECT_NE(rfc.substr(0, 3), "\xef\xbb\xbf");
  const registros a = ler_csv(rfc, ',');
  const registros b = ler_csv(pl.substr(3), ';');
  ASSERT_EQ(a.size(), fixture().j.linhas.size() + 1);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(a[0], b[0]);
  const std::vector<std::string> numericas = {"mu_particula_unica", "mu_schmidt",
                                              "mu_valor",           "mu_incerteza_mais",
                                              "mu_incerteza_menos", "mu_aditivo"};
  std::vector<std::size_t> ks;
  for (const std::string& n : numericas) ks.push_back(coluna(a, n));
  for (std::size_t r = 1; r < a.size(); ++r) {
    ASSERT_EQ(a[r].size(), a[0].size());
    ASSERT_EQ(b[r].size(), a[0].size());
    for (std::size_t c = 0; c < a[r].size(); ++c) {
      std::string esperado = a[r][c];
      if (std::find(ks.begin(), ks.end(), c) != ks.end()) {
        std::replace(esperado.begin(), esperado.end(), '.', ',');
      }
      EXPECT_EQ(b[r][c], esperado) << a[r][0] << " " << a[0][c];
    }
  }
  // 17O, read back: its numbers in each dialect, its moment's text as the
  // source writes it in both.
  const std::size_t o17 = 5;
  ASSERT_EQ(a[o17][0], "17O");
  EXPECT_EQ(a[o17][coluna(a, "mu_valor")], "-1.893543");
  EXPECT_EQ(b[o17][coluna(a, "mu_valor")], "-1,893543");
  EXPECT_EQ(b[o17][coluna(a, "mu_schmidt")], "-1,915");
  EXPECT_EQ(b[o17][coluna(a, "mu_medido")], "-1.893543(10)");
  EXPECT_EQ(b[o17][coluna(a, "tentativo")], "não");
}

// Fitted to a width, no line is wider; the columns that stay are the
// nucleus, both J^pi and the verdict; 0 keeps every column whole.
TEST(Tabela, FitsAWidth) {
  const std::vector<linha>& ls = fixture().j.linhas;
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
  // 20, Veredito 30, mu medido 16, Nordheim and Ref. 10), 186 columns; then
  // Ref., mu part. única, Nordheim, Fonte, mu aditivo, Z and N, Nível(is) go,
  // which leaves 94. At 40: the four that stay take 64; the widest is cut by
  // one at a time, Veredito from 28 down to 13, then each of the widest in
  // turn, to 6, 9, 9 and 10.
  const std::string t100 = texto_tabela(ls, 100);
  EXPECT_EQ(t100.substr(0, t100.find('\n')),
            "Núcleo  J^pi previsto  J^pi medido  Veredito                      mu Schmidt  mu "
            "medido");
  const std::string t40 = texto_tabela(ls, 40);
  EXPECT_EQ(t40.substr(0, t40.find('\n')), "Núcleo  J^pi pre…  J^pi med…  Veredito");
  EXPECT_NE(t40.find("\n40K     2 a 5, -   4-*        J medido …\n"), std::string::npos);
}

TEST(Tabela, SecondSourceUsedOnlyWhereTheIaeaHasNoGroundStateAndTheSpinAgrees) {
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
  leitor_linhas le("e.txt",
                   "  8  17 - O   oxygen         2.5 -0.757516    0.038   -0.02558\n"
                   " 26  57 - Fe  iron           0.5 +0.1809      2.119     0\n"
                   " 73 180 - Ta  tantalum       9.0 +0.5357      0.01201 +4.95\n"
                   " 83 209 - Bi  bismuth        4.5 +0.9134     100.0     -0.516\n");
  const easyspin es = ler_easyspin(le);
  const juncao j = juntar(nb, ia, es);
  ASSERT_EQ(j.linhas.size(), 4u);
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
    const linha& l = j.linhas[k];
    EXPECT_STREQ(texto_fonte(l), esperado[k].fonte);
    EXPECT_EQ(texto_momento(l), esperado[k].momento);
    EXPECT_EQ(l.c.linhas.has_value(), esperado[k].schmidt);
  }
  EXPECT_EQ(j.linhas[2].m, nullptr);
  ASSERT_NE(j.linhas[3].m, nullptr);
  EXPECT_EQ(j.linhas[3].m->referencia, "INDC(NDS)-0658");
  EXPECT_TRUE(j.linhas[3].c.linhas->entre);
}

}  // namespace
}  // namespace medidas
