// The mixing tables' reader: a table of either version read as written, the
// CSV writer's text read back to the same states, the first table read
// keeping a nucleus two tables hold, and each way a file can be broken
// refused with the file, the line and the reason. Messages are whole.
#include "fontes/ic_tabela.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "comum/arquivo.h"
#include "comum/linhas.h"

namespace medidas {
namespace {

// A file of the test's own, removed at the end of the test.
class arquivo_temp {
 public:
  arquivo_temp(const std::string& nome, const std::string& bytes)
      : caminho_(testing::TempDir() + std::to_string(::getpid()) + "_" + nome) {
    gravar(caminho_, bytes);
  }
  ~arquivo_temp() { std::remove(caminho_.c_str()); }
  arquivo_temp(const arquivo_temp&) = delete;
  arquivo_temp& operator=(const arquivo_temp&) = delete;
  const std::string& caminho() const { return caminho_; }

 private:
  std::string caminho_;
};

const std::string cab1 =
    "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev\r\n";
const std::string cab2 =
    "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,formato\r\n";
const std::string cab4 =
    "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,q_efm2,"
    "be2_fund_e2fm4,bm1_fund_mun2,formato\r\n";
// 17O's two lowest states, as camadas_ic writes them.
const std::string o17_0 = "8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12";
const std::string o17_1 = "8,17,9,usdb,3,1,-3.207900,0.717800,1,+,0.750000,-1.913000,1.0e-12";
// The same two in format 4, numbered from 1: Q of the 5/2+ ground state, and
// the 1/2+'s B(E2) to it (M1 cannot join J = 1/2 and 5/2, nor has J = 1/2 a Q).
const std::string o17_4_1 =
    "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,-2.588000,,,4";
const std::string o17_4_2 =
    "8,17,9,usdb,3,2,-3.207900,0.717800,1,+,0.750000,-1.913000,1.0e-12,,2.371000,,4";
// 20Ne's 0+ and 2+ in format 4: the 2+'s Q, B(E2) and B(M1) (M1 cannot join
// 2+ to 0+; empty as written).
const std::string ne20_4_1 = "10,20,10,usdb,640,1,-40.470000,0.000000,0,+,0.000000,,1.0e-7,,,,4";
const std::string ne20_4_2 =
    "10,20,10,usdb,640,2,-38.720000,1.750000,4,+,6.000000,1.020000,1.0e-7,-13.800000,"
    "56.700000,,4";
// 40Ca on the border of the sd and pf shells, a J = 0 state without a moment.
const std::string ca40_sd = "20,40,20,usdb,1,0,-138.000000,0.000000,0,+,0.000000,,1.0e-12";
const std::string ca40_pf = "20,40,20,gxpf1a,1,0,0.000000,0.000000,0,+,0.000000,,1.0e-12";

std::string erro_de(const std::string& nome, const std::string& bytes) {
  const arquivo_temp f(nome, bytes);
  tabela_ic t;
  try {
    ler_tabela_ic(f.caminho(), t);
  } catch (const erro_dados& e) {
    const std::string m = e.what();
    // The message without the folder of the temporary file.
    return m.substr(0, f.caminho().size()) == f.caminho() ? nome + m.substr(f.caminho().size()) : m;
  }
  return "";
}

// 17O's two in format 3, numbered from 1.
const std::string o17_1_de_um_ =
    "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12";
const std::string o17_2_de_um_ =
    "8,17,9,usdb,3,2,-3.207900,0.717800,1,+,0.750000,-1.913000,1.0e-12";

// Formats 1 and 2 number a nucleus's states from 0, formats 3 and 4 from 1; the
// reader gives both the same states, numbered from 0.
TEST(IcTabela, TablesOfEveryVersionAreReadAsWritten) {
  const std::string& o17_1_de_um = o17_1_de_um_;
  const std::string& o17_2_de_um = o17_2_de_um_;
  for (const std::string& texto :
       {cab1 + o17_0 + "\r\n" + o17_1 + "\r\n", cab2 + o17_0 + ",2\r\n" + o17_1 + ",2\r\n",
        cab2 + o17_1_de_um + ",3\r\n" + o17_2_de_um + ",3\r\n",
        cab4 + o17_4_1 + "\r\n" + o17_4_2 + "\r\n"}) {
    const arquivo_temp f("ic.csv", texto);
    tabela_ic t;
    ler_tabela_ic(f.caminho(), t);
    ASSERT_EQ(t.estados.size(), 2u);
    const estado_ic* g = t.fundamental(8, 17);
    ASSERT_EQ(g, &t.estados[0]);
    EXPECT_EQ(g->interacao, "usdb");
    EXPECT_EQ(g->dimensao, 3);
    EXPECT_EQ(g->dois_j, 5);
    EXPECT_EQ(g->paridade, 1);
    EXPECT_DOUBLE_EQ(g->e, -3.9257);
    ASSERT_TRUE(g->mu.has_value());
    EXPECT_DOUBLE_EQ(*g->mu, -1.913);
    EXPECT_EQ(t.estados[1].indice, 1);
    EXPECT_DOUBLE_EQ(t.estados[1].ex, 0.7178);
    EXPECT_EQ(t.fundamental(8, 18), nullptr);
  }
}

// Format 4's columns: Q where J >= 1, the B(E2) and B(M1) to the lowest
// state where the table gives them, none where a field is empty; a table of
// an earlier format has none of the three, whatever J is.
TEST(IcTabela, FormatFourGivesTheMomentsAndTheStrengthsToTheLowestState) {
  struct caso {
    const char* canto;
    std::string texto;
    std::optional<double> q0, q1, be2, bm1;
  };
  const caso casos[] = {
      // Format 4.
      {"17O: Q of the 5/2+, B(E2) of the 1/2+", cab4 + o17_4_1 + "\r\n" + o17_4_2 + "\r\n", -2.588,
       std::nullopt, 2.371, std::nullopt},
      {"20Ne: the 2+'s Q and B(E2), no Q of the 0+", cab4 + ne20_4_1 + "\r\n" + ne20_4_2 + "\r\n",
       std::nullopt, -13.8, 56.7, std::nullopt},
      {"the columns in another order",
       "formato,bm1_fund_mun2,z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,"
       "residuo_mev,be2_fund_e2fm4,q_efm2\r\n"
       "4,,8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,,-2.588000\r\n"
       "4,0.125000,8,17,9,usdb,3,2,-3.207900,0.717800,3,+,3.750000,-1.913000,1.0e-12,1.500000,"
       "\r\n",
       -2.588, std::nullopt, 1.5, 0.125},
      // Earlier formats.
      {"format 3", cab2 + o17_1_de_um_ + ",3\r\n" + o17_2_de_um_ + ",3\r\n", std::nullopt,
       std::nullopt, std::nullopt, std::nullopt},
      {"format 1", cab1 + o17_0 + "\r\n" + o17_1 + "\r\n", std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const arquivo_temp f("ic.csv", c.texto);
    tabela_ic t;
    ler_tabela_ic(f.caminho(), t);
    ASSERT_EQ(t.estados.size(), 2u);
    EXPECT_EQ(t.estados[0].q, c.q0);
    EXPECT_EQ(t.estados[1].q, c.q1);
    EXPECT_EQ(t.estados[0].be2_fund, std::nullopt);
    EXPECT_EQ(t.estados[0].bm1_fund, std::nullopt);
    EXPECT_EQ(t.estados[1].be2_fund, c.be2);
    EXPECT_EQ(t.estados[1].bm1_fund, c.bm1);
  }
}

// What the writer gives, the reader takes back: every field, a J = 0 state
// without a moment as such, in both of the writer's dialects the reader
// knows (the spreadsheet's is for people, not for reading back).
TEST(IcTabela, TheWritersTextReadsBackToTheSameStates) {
  const std::string ca40_4 = "20,40,20,usdb,1,1,-138.000000,0.000000,0,+,0.000000,,1.0e-12,,,,4";
  for (const std::string& texto : {cab1 + o17_0 + "\r\n" + o17_1 + "\r\n" + ca40_sd + "\r\n",
                                   cab4 + o17_4_1 + "\r\n" + o17_4_2 + "\r\n" + ne20_4_1 + "\r\n" +
                                       ne20_4_2 + "\r\n" + ca40_4 + "\r\n"}) {
    const arquivo_temp f0("ic0.csv", texto);
    tabela_ic t0;
    ler_tabela_ic(f0.caminho(), t0);
    const arquivo_temp f1("ic1.csv", texto_csv_ic(t0.estados));
    tabela_ic t1;
    ler_tabela_ic(f1.caminho(), t1);
    ASSERT_EQ(t1.estados.size(), t0.estados.size());
    for (std::size_t i = 0; i < t0.estados.size(); ++i) {
      const estado_ic &a = t0.estados[i], &b = t1.estados[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(b.z, a.z);
      EXPECT_EQ(b.a, a.a);
      EXPECT_EQ(b.n, a.n);
      EXPECT_EQ(b.interacao, a.interacao);
      EXPECT_EQ(b.dimensao, a.dimensao);
      EXPECT_EQ(b.indice, a.indice);
      EXPECT_EQ(b.e, a.e);
      EXPECT_EQ(b.ex, a.ex);
      EXPECT_EQ(b.dois_j, a.dois_j);
      EXPECT_EQ(b.paridade, a.paridade);
      EXPECT_EQ(b.j2, a.j2);
      EXPECT_EQ(b.mu, a.mu);
      EXPECT_EQ(b.residuo, a.residuo);
      EXPECT_EQ(b.q, a.q);
      EXPECT_EQ(b.be2_fund, a.be2_fund);
      EXPECT_EQ(b.bm1_fund, a.bm1_fund);
    }
    EXPECT_FALSE(t1.fundamental(20, 40)->mu.has_value());
    EXPECT_EQ(texto_csv_ic(t1.estados), texto_csv_ic(t0.estados));
  }
}

// The writer's row of format 4: the three columns before the version, each
// empty where the state has none.
TEST(IcTabela, TheWriterPutsTheElectromagneticColumnsBeforeTheVersion) {
  estado_ic e;
  e.z = 10;
  e.a = 20;
  e.n = 10;
  e.interacao = "usdb";
  e.dimensao = 640;
  e.indice = 1;
  e.e = -38.72;
  e.ex = 1.75;
  e.dois_j = 4;
  e.j2 = 6.0;
  e.residuo = 1e-7;
  e.q = -13.8;
  e.be2_fund = 56.7;
  EXPECT_EQ(texto_csv_ic({e}), cab4 +
                                   "10,20,10,usdb,640,2,-38.720000,1.750000,4,+,6.000000,,1.0e-07,"
                                   "-13.800000,56.700000,,4\r\n");
}

// A nucleus two tables hold (40Ca, the sd shell full and the pf shell
// empty): the first table read gives its ground state.
TEST(IcTabela, TheFirstTableReadKeepsANucleusTwoTablesHold) {
  const arquivo_temp sd("sd.csv", cab1 + ca40_sd + "\r\n");
  const arquivo_temp pf("pf.csv", cab1 + ca40_pf + "\r\n");
  tabela_ic t;
  ler_tabela_ic(sd.caminho(), t);
  ler_tabela_ic(pf.caminho(), t);
  EXPECT_EQ(t.estados.size(), 2u);
  EXPECT_EQ(t.fundamental(20, 40)->interacao, "usdb");
}

TEST(IcTabela, EveryBrokenFileIsRefusedWithItsLineAndReason) {
  struct caso {
    const char* canto;
    std::string texto;
    std::string mensagem;
  };
  const caso casos[] = {
      // The header.
      {"an empty file", "", "ic.csv: arquivo vazio"},
      {"a missing column",
       "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,residuo_mev\r\n",
       "ic.csv: linha 1: falta a coluna \"mu\""},
      {"a repeated column",
       "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,mu,residuo_mev\r\n",
       "ic.csv: linha 1: coluna repetida: \"mu\""},
      // A row.
      {"a row of another length", cab1 + o17_0 + ",x\r\n",
       "ic.csv: linha 2: 14 campos em vez de 13"},
      {"a row of another format", cab2 + o17_0 + ",5\r\n",
       "ic.csv: linha 2: formato \"5\" desconhecido (este programa lê o 4, o 3, o 2 e o 1)"},
      {"a row without its format", cab2 + o17_0 + ",\r\n",
       "ic.csv: linha 2: formato \"\" desconhecido (este programa lê o 4, o 3, o 2 e o 1)"},
      {"format 3 numbering its states from 0", cab2 + o17_0 + ",3\r\n",
       "ic.csv: linha 2: valores impossíveis: \"" + o17_0 + ",3\""},
      // Format 4's columns.
      {"a row of format 4 in a table without its columns", cab2 + o17_1_de_um_ + ",4\r\n",
       "ic.csv: linha 2: o formato 4 pede a coluna \"q_efm2\""},
      {"an unreadable Q",
       cab4 + "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,-2.5x,,,4\r\n",
       "ic.csv: linha 2: campo ilegível: "
       "\"8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,-2.5x,,,4\""},
      {"a Q of J = 0",
       cab4 + "10,20,10,usdb,640,1,-40.470000,0.000000,0,+,0.000000,,1.0e-7,3.000000,,,4\r\n",
       "ic.csv: linha 2: valores impossíveis: "
       "\"10,20,10,usdb,640,1,-40.470000,0.000000,0,+,0.000000,,1.0e-7,3.000000,,,4\""},
      {"a B(E2) from the lowest state to itself",
       cab4 + "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,,1.000000,,4\r\n",
       "ic.csv: linha 2: valores impossíveis: "
       "\"8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,,1.000000,,4\""},
      {"a negative B(M1)",
       cab4 + o17_4_1 + "\r\n" +
           "8,17,9,usdb,3,2,-3.207900,0.717800,3,+,3.750000,-1.913000,1.0e-12,,,-0.100000,4\r\n",
       "ic.csv: linha 3: valores impossíveis: "
       "\"8,17,9,usdb,3,2,-3.207900,0.717800,3,+,3.750000,-1.913000,1.0e-12,,,-0.100000,4\""},
      {"an unreadable number",
       cab1 + "8,17,9,usdb,3,0,-3.9x,0.000000,5,+,8.750000,-1.913000,1.0e-12\r\n",
       "ic.csv: linha 2: campo ilegível: "
       "\"8,17,9,usdb,3,0,-3.9x,0.000000,5,+,8.750000,-1.913000,1.0e-12\""},
      {"a parity that is neither + nor -",
       cab1 + "8,17,9,usdb,3,0,-3.925700,0.000000,5,p,8.750000,-1.913000,1.0e-12\r\n",
       "ic.csv: linha 2: campo ilegível: "
       "\"8,17,9,usdb,3,0,-3.925700,0.000000,5,p,8.750000,-1.913000,1.0e-12\""},
      {"N is not A - Z",
       cab1 + "8,17,8,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12\r\n",
       "ic.csv: linha 2: valores impossíveis: "
       "\"8,17,8,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12\""},
      // The order of the rows.
      {"a nucleus that starts above its ground state", cab1 + o17_1 + "\r\n",
       "ic.csv: linha 2: estado fora de ordem: \"" + o17_1 + "\""},
      {"a nucleus twice in one file", cab1 + o17_0 + "\r\n" + ca40_sd + "\r\n" + o17_0 + "\r\n",
       "ic.csv: linha 4: núcleo repetido: Z = 8, A = 17"},
  };
  for (const caso& c : casos) {
    EXPECT_EQ(erro_de("ic.csv", c.texto), c.mensagem) << c.canto;
  }
}

// A data folder of the registry's tables, each holding its space's core and
// full shell (one 0+ state each, as every committed table does) and some
// nuclei between.
class Registro : public testing::Test {
 protected:
  void SetUp() override {
    pasta_ = testing::TempDir() + "ic_registro_" + std::to_string(::getpid());
    ::mkdir(pasta_.c_str(), 0700);
    const auto fechado = [](int z, int n, const char* i) {
      return std::to_string(z) + "," + std::to_string(z + n) + "," + std::to_string(n) + "," + i +
             ",1,0,0.000000,0.000000,0,+,0.000000,,0.0e+00,2\r\n";
    };
    const std::string ca41 =
        "20,41,21,gxpf1a,4,0,-8.364000,0.000000,7,-,15.750000,-1.913000,1.0e-12,2\r\n";
    std::string kb3g = ca41;
    kb3g.replace(kb3g.find("gxpf1a"), 6, "kb3g");
    escrever("ic_ckpot.csv", cab2 + fechado(2, 2, "ckpot") + fechado(8, 8, "ckpot"));
    escrever("ic_usdb.csv", cab2 + fechado(8, 8, "usdb") + fechado(20, 20, "usdb"));
    escrever("ic_gxpf1a.csv", cab2 + fechado(20, 20, "gxpf1a") + ca41 + fechado(40, 40, "gxpf1a"));
    escrever("ic_kb3g.csv", cab2 + fechado(20, 20, "kb3g") + kb3g + fechado(40, 40, "kb3g"));
    escrever("ic_jun45.csv", cab2 + fechado(28, 28, "jun45") + fechado(50, 50, "jun45"));
  }
  void TearDown() override {
    for (const std::string& f : arquivos_) std::remove((pasta_ + "/" + f).c_str());
    ::rmdir(pasta_.c_str());
  }
  void escrever(const std::string& nome, const std::string& bytes) {
    gravar(pasta_ + "/" + nome, bytes);
    arquivos_.push_back(nome);
  }
  std::string pasta_;
  std::vector<std::string> arquivos_;
};

// Every table of the registry is read, in its order; a nucleus two spaces
// hold takes its ground state from the default one (the registry's rule),
// and a table of another interaction than its space's default gives none.
TEST_F(Registro, EveryTableReadAndEachNucleusFromItsDefaultSpace) {
  const tabela_ic t = ler_tabelas_ic(pasta_);
  std::vector<std::string> lidas;
  for (const tabela_lida& tl : t.tabelas)
    lidas.push_back(std::string(tl.espaco->nome) + " " + tl.interacao->nome);
  EXPECT_EQ(lidas, (std::vector<std::string>{"p ckpot", "sd usdb", "pf gxpf1a", "pf kb3g",
                                             "f5pg9 jun45"}));
  struct caso {
    const char* canto;
    int z, a;
    const char* interacao;  // "" when no default table holds it
  };
  const caso casos[] = {
      {"4He, the p space's core", 2, 4, "ckpot"},
      {"16O, in p and sd: sd from A = 16", 8, 16, "usdb"},
      {"40Ca, in sd and pf: sd below A = 41", 20, 40, "usdb"},
      {"41Ca, in pf alone: its default interaction, not kb3g", 20, 41, "gxpf1a"},
      {"56Ni, in pf (no row) and f5pg9", 28, 56, "jun45"},
      {"17O, in no table", 8, 17, ""},
  };
  for (const caso& c : casos) {
    const estado_ic* g = t.fundamental(c.z, c.a);
    EXPECT_EQ(g ? g->interacao : "", c.interacao) << c.canto;
  }
  EXPECT_EQ(t.fundamental(t.tabelas[3], 20, 41)->interacao, "kb3g");
  EXPECT_EQ(t.fundamental(t.tabelas[0], 20, 41), nullptr);
}

// A nucleus no table gives: the table that leaves it out is the default
// one among the limited tables whose span holds it; none for a space whose
// table holds every nucleus.
TEST_F(Registro, TheTableThatLeavesANucleusOut) {
  const tabela_ic t = ler_tabelas_ic(pasta_);
  struct caso {
    const char* canto;
    int z, n;
    const char* interacao;  // "" for none
  };
  const caso casos[] = {
      {"47Ti, in pf alone", 22, 25, "gxpf1a"},
      {"62Cu, in pf and f5pg9 below A = 63", 29, 33, "gxpf1a"},
      {"63Cu, in pf and f5pg9 from A = 63", 29, 34, "jun45"},
      {"90Zr, in f5pg9 alone", 40, 50, "jun45"},
      {"19F, in sd, whose table holds every nucleus", 9, 10, ""},
      {"209Bi, in no space", 83, 126, ""},
  };
  for (const caso& c : casos) {
    const tabela_lida* tl = tabela_que_omite(t, c.z, c.n);
    EXPECT_EQ(tl ? tl->interacao->nome : "", std::string(c.interacao)) << c.canto;
  }
}

// A folder without one of the registry's tables is refused, naming it.
TEST_F(Registro, AMissingTableIsNamed) {
  std::remove((pasta_ + "/ic_kb3g.csv").c_str());
  try {
    ler_tabelas_ic(pasta_);
    ADD_FAILURE() << "no error";
  } catch (const erro_dados& e) {
    EXPECT_EQ(std::string(e.what()), pasta_ + "/ic_kb3g.csv: arquivo ou pasta inexistente");
  }
}

}  // namespace
}  // namespace medidas
