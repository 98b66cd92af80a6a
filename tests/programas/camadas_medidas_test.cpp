// The program as a user runs it: its outputs byte for byte, its refusals
// with the whole message and status, and its files all or nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ic/registro.h"
#include "programas/rodar.h"

namespace teste {
namespace {

// The data files of a folder of the user's own: the measured ones given,
// then every committed mixing table the registry names.
std::vector<std::string> arquivos_dados(std::initializer_list<const char*> medidos,
                                        const char* exceto_tabela = "") {
  std::vector<std::string> r(medidos.begin(), medidos.end());
  for (const ic::interacao_no_espaco& t : ic::com_tabela())
    if (std::string(t.interacao->tabela) != exceto_tabela) r.push_back(t.interacao->tabela);
  return r;
}

const std::string fixture = MC_FIXTURE;
const std::string uso =
    "uso: camadas_medidas NÚCLEO [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --tabela [--csv [--planilha] | --largura N] [--saida ARQUIVO]\n"
    "                     [--dados PASTA]\n"
    "     camadas_medidas --resumo [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --niveis [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas [--html ARQUIVO [--terminal]] [--svg-schmidt ARQUIVO]\n"
    "                     [--svg-carta ARQUIVO] [--svg-e2 ARQUIVO]\n"
    "                     [--svg-cobertura ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --help | --version\n"
    "NÚCLEO: Z e A (83 209), o símbolo e A (Bi 209, 209Bi, Bi-209) ou o nome e A (bismuto "
    "209)\n";
const std::string aviso_211at = "camadas_medidas: aviso: " + fixture +
                                "/magn_mom_recomm.csv: linha 11: campo magnetic dipole "
                                "ilegível: \"Ref. estimated +4.14(4)\"\n";

TEST(CamadasMedidas, OneNucleus) {
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    std::string saida;
    std::string erro;
  };
  const caso linhas[] = {
      {"odd neutron with a measured moment between the Schmidt lines",
       {"8", "17"},
       "Núcleo 17O (Z = 8, N = 9, A = 17)\n"
       "\n"
       "Modelo de camadas\n"
       "  Núcleon desemparelhado: nêutron 1d5/2\n"
       "  J^pi previsto: 5/2+\n"
       "  mu (partícula única): -1.91 muN\n"
       "  mu (Schmidt): -1.915 muN\n"
       "\n"
       "Medido\n"
       "  J^pi (NUBASE2020, linha 7): 5/2+* (medido diretamente)\n"
       "  mu (IAEA, linha 5): -1.893543(10) muN (+- 1e-05, sinal medido)\n"
       "  Estado medido: J^pi 5/2+, método NMR\n"
       "  Referência: 2005An15, CPL 411 111 (2005)\n"
       "\n"
       "Veredito: J^pi concorda\n"
       "Linhas de Schmidt em J = 5/2: 1.3678571 e -1.915 muN; o mu medido está entre elas\n"
       "\n"
       "Mistura de configurações (tabela usdb, dimensão 3)\n"
       "  J^pi do estado fundamental: 5/2+\n"
       "  mu: -1.913 muN\n"
       "  Veredito: J^pi concorda; mu dentro de 0,3 muN do medido\n",
       ""},
      {"odd-odd: the range, the sums and the strong rule; the moment from the second source",
       {"19", "40"},
       "Núcleo 40K (Z = 19, N = 21, A = 40)\n"
       "\n"
       "Modelo de camadas\n"
       "  Núcleons desemparelhados: próton 1d3/2, nêutron 1f7/2\n"
       "  J previsto: de 2 a 5, paridade -\n"
       "  mu (partícula única): 0.12600002 + -1.91 = -1.7839999 muN\n"
       "  mu (Schmidt): 0.12299995 + -1.915 = -1.792 muN\n"
       "\n"
       "Medido\n"
       "  J^pi (NUBASE2020, linha 13): 4-* (medido diretamente)\n"
       "  mu (EasySpin, linha 5): -1.2981 muN (a fonte não dá a incerteza; sinal medido)\n"
       "  Estado medido: I = 4 (a fonte não dá a paridade), o J do NUBASE\n"
       "  Referência: N. J. Stone, INDC(NDS)-0658 (2014), pelo arquivo de isótopos do EasySpin\n"
       "\n"
       "Veredito: J medido dentro do intervalo\n"
       "Regra forte de Nordheim: número de Nordheim 0, prevê J = 2: discorda\n"
       "Regra de aditividade em J = 4 (o J medido): mu = -1.6852571 muN; o mu medido está a mais "
       "de 0,3 muN dele, com o mesmo sinal\n",
       ""},
      {"even-even",
       {"6", "12"},
       "Núcleo 12C (Z = 6, N = 6, A = 12)\n"
       "\n"
       "Modelo de camadas\n"
       "  Z e N pares: todos os núcleons emparelhados\n"
       "  J^pi previsto: 0+\n"
       "  mu previsto: 0 muN\n"
       "\n"
       "Medido\n"
       "  J^pi (NUBASE2020, linha 5): 0+ (firme)\n"
       "  mu: nenhum valor, nem na tabela da IAEA nem no EasySpin\n"
       "\n"
       "Veredito: J^pi concorda\n",
       ""},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--dados", fixture});
    const corrida r = rodar(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, c.saida);
    EXPECT_EQ(r.erro, c.erro);
  }
}

// A warning goes with the nucleus whose field it names, and the row stays.
TEST(CamadasMedidas, UnreadableFieldIsShownAndWarned) {
  const corrida r = rodar({"85", "211", "--dados", fixture});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, aviso_211at);
  EXPECT_NE(r.saida.find("  mu (IAEA, linha 11): ilegível: \"Ref. estimated +4.14(4)\"\n"),
            std::string::npos);
  const corrida s = rodar({"16", "35", "--dados", fixture});
  EXPECT_NE(s.saida.find("  mu (IAEA, linha 8): +1.00(4) muN (+- 0.04, sinal medido) ou "
                         "-1.07(4) muN (+- 0.04, sinal medido)\n"),
            std::string::npos);
}

// A quoted CSV field may hold a line end or a terminal control; shown in the
// table or the report it is escaped, so it cannot break a row or reach the
// terminal.
TEST(CamadasMedidas, ControlBytesInAFieldAreShownEscaped) {
  const std::string d = pasta_temporaria();
  for (const std::string& f : arquivos_dados({"nubase_3.mas20.txt"})) {
    escrever(d + "/" + f, ler(fixture + "/" + f));
  }
  std::string m = ler(fixture + "/magn_mom_recomm.csv");
  const std::string antes = "\"CPL 411 111 (2005)\"";
  ASSERT_NE(m.find(antes), std::string::npos);
  m.replace(m.find(antes), antes.size(), "\"CPL\n411\x1b[2J (2005)\"");
  m.replace(m.find(",2005An15,"), 10, ",\"2005\nAn15\",");
  escrever(d + "/magn_mom_recomm.csv", m);
  const corrida t = rodar({"--tabela", "--dados", d});
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(std::count(t.saida.begin(), t.saida.end(), '\n'), 14);
  EXPECT_NE(t.saida.find(" 2005\\x0aAn15  "), std::string::npos);
  const corrida n = rodar({"8", "17", "--dados", d});
  EXPECT_EQ(n.status, 0);
  EXPECT_NE(n.saida.find("  Referência: 2005\\x0aAn15, CPL\\x0a411\\x1b[2J (2005)\n"),
            std::string::npos);
  EXPECT_EQ(n.saida.find('\x1b'), std::string::npos);
  limpar(d);
}

TEST(CamadasMedidas, Refusals) {
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    int status;
    std::string erro;
  };
  const caso linhas[] = {
      {"nothing asked",
       {},
       2,
       "camadas_medidas: diga um núcleo, --tabela, --resumo, --html ou --svg-...\n" + uso},
      {"an unknown option",
       {"--grafico"},
       2,
       "camadas_medidas: opção desconhecida: \"--grafico\"\n" + uso},
      {"Z without A", {"83"}, 2, "camadas_medidas: falta A depois de Z\n" + uso},
      {"three numbers", {"1", "2", "3"}, 2, "camadas_medidas: argumento a mais: \"3\"\n" + uso},
      {"a mass number that is not a number",
       {"Bi", "2O9", "--dados", fixture},
       1,
       "camadas_medidas: o número de massa deve ser um inteiro: \"2O9\"\n"},
      // The nucleus' numbers: their ranges and A >= Z, named, as usage errors.
      {"a negative Z",
       {"-8", "17", "--dados", fixture},
       2,
       "camadas_medidas: o número atômico Z vai de 0 a 118: \"-8\"\n" + uso},
      {"a negative A",
       {"8", "-17", "--dados", fixture},
       2,
       "camadas_medidas: o número de massa A vai de 1 a 999: \"-17\"\n" + uso},
      {"A below Z",
       {"20", "10", "--dados", fixture},
       2,
       "camadas_medidas: A = 10 é menor que Z = 20: o número de massa conta os prótons e os "
       "nêutrons (A = Z + N, então A ≥ Z)\n" +
           uso},
      {"a number too large to read",
       {"999999999999", "17", "--dados", fixture},
       2,
       "camadas_medidas: o número atômico Z vai de 0 a 118: \"999999999999\"\n" + uso},
      {"an element nobody has heard of: the nearest names",
       {"bismuta", "209", "--dados", fixture},
       1,
       "camadas_medidas: nenhum elemento se chama \"bismuta\"; os mais próximos: bismuto (Bi), "
       "níquel (Ni), bromo (Br)\n"},
      {"a word that is no nucleus",
       {"2-0-9", "--dados", fixture},
       1,
       "camadas_medidas: não entendo \"2-0-9\" como núcleo: diga Z e A (83 209), o símbolo e A "
       "(Bi 209, 209Bi, Bi-209) ou o nome e A (bismuto 209)\n"},
      {"csv without the table",
       {"--csv"},
       2,
       "camadas_medidas: --csv só vale com --tabela\n" + uso},
      {"two outputs",
       {"--tabela", "--resumo"},
       2,
       "camadas_medidas: opções que se excluem: um núcleo vale sozinho, e --tabela, --resumo e "
       "--niveis um de cada vez\n" +
           uso},
      // The levels CSV is an output of its own, in one format.
      {"the levels CSV with the table",
       {"--niveis", "--tabela"},
       2,
       "camadas_medidas: opções que se excluem: um núcleo vale sozinho, e --tabela, --resumo e "
       "--niveis um de cada vez\n" +
           uso},
      {"the levels CSV with a nucleus",
       {"--niveis", "8", "17"},
       2,
       "camadas_medidas: opções que se excluem: um núcleo vale sozinho, e --tabela, --resumo e "
       "--niveis um de cada vez\n" +
           uso},
      {"the levels CSV with the table's CSV option",
       {"--niveis", "--csv"},
       2,
       "camadas_medidas: --csv só vale com --tabela\n" + uso},
      {"the levels CSV from a folder without the level library",
       {"--niveis", "--dados", fixture},
       1,
       aviso_211at + "camadas_medidas: --niveis precisa dos níveis medidos: \"" + fixture +
           "\" não tem niveis/\n"},
      {"the first-2+ figure from a folder without the level library",
       {"--svg-e2", "e2.svg", "--dados", fixture},
       1,
       aviso_211at + "camadas_medidas: --svg-e2 precisa dos níveis medidos: \"" + fixture +
           "\" não tem niveis/\n"},
      {"the first-2+ figure without its file",
       {"--svg-e2"},
       2,
       "camadas_medidas: --svg-e2 precisa de um arquivo\n" + uso},
      {"the first-2+ figure in another figure's file",
       {"--svg-e2", "f.svg", "--svg-carta", "f.svg"},
       2,
       "camadas_medidas: --svg-carta e --svg-e2 nomeiam o mesmo arquivo: \"f.svg\"\n" + uso},
      {"an output file for a figure, which names its own",
       {"--html", "p.html", "--saida", "x"},
       2,
       "camadas_medidas: --saida só vale com um núcleo, --tabela, --resumo ou --niveis\n" + uso},
      {"the terminal without the page it goes into",
       {"--resumo", "--terminal"},
       2,
       "camadas_medidas: --terminal só vale com --html: a página que leva o terminal (--html "
       "PASTA/index.html --terminal)\n" +
           uso},
      {"the terminal alone",
       {"--terminal"},
       2,
       "camadas_medidas: --terminal só vale com --html: a página que leva o terminal (--html "
       "PASTA/index.html --terminal)\n" +
           uso},
      {"the terminal where the files it loads are not",
       {"--html", "/nao/existe/index.html", "--terminal", "--dados", fixture},
       2,
       "camadas_medidas: --terminal precisa, ao lado de \"/nao/existe/index.html\", dos arquivos "
       "da página do terminal (terminal.js, modelo_camadas2a.js, xterm.js e xterm.css), que não "
       "estão lá nem em \"" +
           fixture +
           "/web/\": faça a página com bash tools/wasm_build.sh, ou use a instalada pelo "
           "pacote\n" +
           uso},
      {"an option without its value",
       {"--tabela", "--saida"},
       2,
       "camadas_medidas: --saida precisa de um arquivo\n" + uso},
      {"the spreadsheet dialect without the CSV",
       {"--tabela", "--planilha"},
       2,
       "camadas_medidas: --planilha só vale com --csv\n" + uso},
      {"a width for the CSV",
       {"--tabela", "--csv", "--largura", "80"},
       2,
       "camadas_medidas: --largura é para a tabela alinhada, não para o CSV\n" + uso},
      {"a width without the table",
       {"--resumo", "--largura", "80"},
       2,
       "camadas_medidas: --largura só vale com --tabela\n" + uso},
      {"a width too narrow for the columns that stay",
       {"--tabela", "--largura", "39"},
       2,
       "camadas_medidas: --largura precisa de um número de 40 a 1000\n" + uso},
      {"a width that is no number",
       {"--tabela", "--largura", "largo"},
       2,
       "camadas_medidas: --largura precisa de um número de 40 a 1000\n" + uso},
      {"a figure without its file",
       {"--html"},
       2,
       "camadas_medidas: --html precisa de um arquivo\n" + uso},
      {"one file for two figures",
       {"--svg-carta", "f.svg", "--svg-schmidt", "f.svg"},
       2,
       "camadas_medidas: --svg-schmidt e --svg-carta nomeiam o mesmo arquivo: \"f.svg\"\n" + uso},
      {"the covering chart without its file",
       {"--svg-cobertura"},
       2,
       "camadas_medidas: --svg-cobertura precisa de um arquivo\n" + uso},
      {"one file for both charts",
       {"--svg-carta", "f.svg", "--svg-cobertura", "f.svg"},
       2,
       "camadas_medidas: --svg-carta e --svg-cobertura nomeiam o mesmo arquivo: \"f.svg\"\n" + uso},
      {"one file for two figures, spelt two ways",
       {"--html", "./d/../f.svg", "--svg-carta", "f.svg"},
       2,
       "camadas_medidas: --html e --svg-carta nomeiam o mesmo arquivo: \"f.svg\"\n" + uso},
      {"the table's file also a figure's",
       {"--tabela", "--saida", "t", "--html", "t"},
       2,
       "camadas_medidas: --saida e --html nomeiam o mesmo arquivo: \"t\"\n" + uso},
      {"a nucleus the data do not hold",
       {"50", "300", "--dados", fixture},
       1,
       "camadas_medidas: o NUBASE2020 não tem estado fundamental com Z = 50 e A = 300\n"},
      {"a nucleus the model does not cover",
       {"118", "294", "--dados", fixture},
       1,
       "camadas_medidas: o modelo não cobre 294Og (Z = 118, N = 176): só Z até 112, A até 285 e "
       "contagens ímpares até 184\n"},
      {"the covering chart from a folder without the spaces' interactions",
       {"--svg-cobertura", "nao_gravada.svg", "--dados", fixture},
       1,
       aviso_211at + "camadas_medidas: " + fixture + "/ckpot.snt: arquivo ou pasta inexistente\n"},
      {"a data directory that does not exist",
       {"--resumo", "--dados", "/nao/existe"},
       1,
       "camadas_medidas: /nao/existe/nubase_3.mas20.txt: arquivo ou pasta inexistente\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = rodar(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.erro, c.erro);
    EXPECT_EQ(r.saida, "");
  }
}

// Two names for one existing file, a link and its target: the same inode,
// refused before anything is written.
TEST(CamadasMedidas, OneFileForTwoFiguresByItsInode) {
  const std::string d = pasta_temporaria();
  escrever(d + "/a.svg", "antes");
  std::filesystem::create_symlink(d + "/a.svg", d + "/b.svg");
  const corrida r = rodar({"--svg-schmidt", d + "/a.svg", "--svg-carta", d + "/b.svg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.erro, "camadas_medidas: --svg-schmidt e --svg-carta nomeiam o mesmo arquivo: \"" + d +
                        "/b.svg\"\n" + uso);
  EXPECT_EQ(ler(d + "/a.svg"), "antes");
  limpar(d);
}

// Every form of a nucleus gives the same report, into standard output or,
// with --saida, into a file.
TEST(CamadasMedidas, NucleusByNameAndIntoAFile) {
  const corrida z = rodar({"83", "209", "--dados", fixture});
  ASSERT_EQ(z.status, 0);
  for (const std::vector<std::string>& forma : {std::vector<std::string>{"Bi", "209"},
                                                {"209Bi"},
                                                {"Bi-209"},
                                                {"bi209"},
                                                {"bismuto", "209"},
                                                {"209", "Bi"}}) {
    SCOPED_TRACE(forma[0]);
    std::vector<std::string> args = forma;
    args.insert(args.end(), {"--dados", fixture});
    const corrida r = rodar(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, z.saida);
  }
  const std::string d = pasta_temporaria();
  const corrida f = rodar({"bismuto", "209", "--saida", d + "/bi.txt", "--dados", fixture});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.saida, "");
  EXPECT_EQ(ler(d + "/bi.txt"), z.saida);
  limpar(d);
}

// A reader that leaves early (`camadas_medidas --tabela | head`): the
// program ends quietly, by SIGPIPE, as cat and grep do, so that a pipeline
// reports it the same way; nothing is said on standard error.
TEST(CamadasMedidas, ReaderThatLeavesEndsQuietly) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--tabela"}, {"--tabela", "--csv"}, {"--resumo"}, {"83", "209"}}) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const corrida r = rodar_leitor_saiu(args);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.sinal, SIGPIPE);
    EXPECT_EQ(r.erro, "");
  }
}

// The shipped data's two unreadable fields are known (the README lists
// them): nothing is said of them unless --avisos asks; the same fields in a
// folder of the user's own are warned.
TEST(CamadasMedidas, KnownUnreadableFieldsOfTheShippedData) {
  for (const std::vector<std::string>& a :
       {std::vector<std::string>{"--resumo"}, {"--tabela", "--csv"}, {"At", "211"}}) {
    const corrida r = rodar(a);
    EXPECT_EQ(r.status, 0) << a[0];
    EXPECT_EQ(r.erro, "") << a[0];
  }
  const std::string pasta = pasta_temporaria();
  for (const std::string& f :
       arquivos_dados({"nubase_3.mas20.txt", "magn_mom_recomm.csv", "isotopedata_easyspin.txt"})) {
    escrever(pasta + "/" + f, ler(std::string(MC_DADOS) + "/" + f));
  }
  const corrida copia = rodar({"--resumo", "--dados", pasta});
  EXPECT_EQ(copia.status, 0);
  EXPECT_EQ(std::count(copia.erro.begin(), copia.erro.end(), '\n'), 2) << copia.erro;
  limpar(pasta);
  const corrida a = rodar({"--resumo", "--avisos"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(std::count(a.erro.begin(), a.erro.end(), '\n'), 2);
  EXPECT_EQ(
      a.erro.rfind(
          "camadas_medidas: aviso: " + std::string(MC_DADOS) + "/magn_mom_recomm.csv: linha ", 0),
      0u);
}

// Into a pipe or a file the table keeps every column, whatever --largura
// would do on a terminal; with --largura it fits.
TEST(CamadasMedidas, TableWidth) {
  const corrida t = rodar({"--tabela", "--dados", fixture});
  EXPECT_NE(t.saida.find("Fonte"), std::string::npos);
  const corrida w = rodar({"--tabela", "--largura", "40", "--dados", fixture});
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.saida.substr(0, w.saida.find('\n')), "Núcleo  J^pi pre…  J^pi med…  Veredito");
}

TEST(CamadasMedidas, HelpAndVersion) {
  const corrida h = rodar({"--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.saida.find("--tabela"), std::string::npos);
  EXPECT_NE(h.saida.find("--dados"), std::string::npos);
  // CLI11's own words in Portuguese, and the columns aligned by characters:
  // "NÚCLEO" has seven bytes but six columns.
  EXPECT_NE(h.saida.find("Uso: camadas_medidas [OPÇÕES] [NÚCLEO]\n"), std::string::npos);
  EXPECT_EQ(h.saida.find("OPTIONS"), std::string::npos);
  EXPECT_EQ(h.saida.find("Options"), std::string::npos);
  EXPECT_NE(h.saida.find("\n  NÚCLEO                  O núcleo: "), std::string::npos);
  EXPECT_NE(h.saida.find("\n  --saida ARQUIVO         Grava num arquivo"), std::string::npos);
  EXPECT_EQ(h.saida.find("\n\n\n"), std::string::npos);
  EXPECT_EQ(h.erro, "");
  const corrida v = rodar({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.saida.rfind("camadas_medidas ", 0), 0u);
}

// Broken data files, each in a directory of its own beside a good moment
// table: the message names the file and the line, status 1, no output.
TEST(CamadasMedidas, BrokenDataFiles) {
  const std::string nubase = ler(fixture + "/nubase_3.mas20.txt");
  const std::string momentos = ler(fixture + "/magn_mom_recomm.csv");
  struct caso {
    const char* canto;
    std::string nubase;
    std::string erro;  // after "camadas_medidas: DIR/nubase_3.mas20.txt: "
  };
  const caso linhas[] = {
      {"empty", "", "arquivo vazio"},
      {"cut in the middle of a line", nubase.substr(0, nubase.size() - 40),
       "linha 17: a última linha não termina: o arquivo foi cortado"},
      {"a line of binary junk", nubase + "\x89PNG\r\n\x1a\n",
       "linha 18: as colunas de A, Z e do isômero não são números: não é deste formato"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const std::string d = pasta_temporaria();
    escrever(d + "/nubase_3.mas20.txt", c.nubase);
    escrever(d + "/magn_mom_recomm.csv", momentos);
    const corrida r = rodar({"--tabela", "--saida", d + "/t.txt", "--dados", d});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "camadas_medidas: " + d + "/nubase_3.mas20.txt: " + c.erro + "\n");
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(ler(d + "/t.txt"), "<ausente>");
    limpar(d);
  }
}

// A data file whose first line never ends, fed through a pipe by a writer
// that would send 1,000,000,000 bytes: the program stops at its line limit
// with flat memory, and the writer sees the reader leave.
TEST(CamadasMedidas, HugeLineKeepsMemoryFlat) {
  const std::string d = pasta_temporaria();
  escrever(d + "/magn_mom_recomm.csv", ler(fixture + "/magn_mom_recomm.csv"));
  const std::string fifo = d + "/nubase_3.mas20.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::size_t escritos = 0;
  std::thread escritor([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    ::signal(SIGPIPE, SIG_IGN);
    const std::string bloco(1 << 16, 'x');
    while (escritos < 1000000000) {
      const ssize_t w = ::write(fd, bloco.data(), bloco.size());
      if (w <= 0) break;
      escritos += static_cast<std::size_t>(w);
    }
    ::close(fd);
  });
  const corrida r = rodar({"--resumo", "--dados", d});
  escritor.join();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erro, "camadas_medidas: " + fifo +
                        ": linha 1: linha com mais de 4096 bytes: não é deste formato\n");
  EXPECT_LT(escritos, 1000000000u);
  // Against the same program on the small fixture, so that what the build
  // adds (a sanitizer's shadow memory, the embedded page) does not count: a
  // line that were kept whole would add hundreds of megabytes.
  const corrida base = rodar({"--resumo", "--dados", fixture});
  EXPECT_EQ(base.status, 0);
  EXPECT_LT(r.pico_kb, base.pico_kb + 8 * 1024);
  limpar(d);
}

TEST(CamadasMedidas, TableToStandardOutputAndToAFile) {
  const corrida t = rodar({"--tabela", "--dados", fixture});
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.erro, aviso_211at);
  // One header and one row per ground state the model covers: 294Og is not.
  EXPECT_EQ(std::count(t.saida.begin(), t.saida.end(), '\n'), 14);
  EXPECT_EQ(t.saida.rfind("Núcleo  Z   N    Nível(is)", 0), 0u);
  EXPECT_NE(
      t.saida.find(
          "\n40K     19  21   próton 1d3/2, nêutron 1f7/2  2 a 5, -       4-*          J medido "
          "dentro do intervalo  discorda  -1.7839999      -1.792      -1.6852571  -1.2981      "
          "                           EasySpin  INDC(NDS)-0658\n"),
      std::string::npos);

  const corrida c = rodar({"--tabela", "--csv", "--dados", fixture});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.saida.substr(0, c.saida.find("\r\n")),
            "\"nucleo\",\"z\",\"n\",\"a\",\"niveis\",\"j_previsto_min\",\"j_previsto_max\","
            "\"paridade_prevista\",\"mu_particula_unica\",\"mu_schmidt\",\"jpi_medido\","
            "\"jpi_situacao\",\"veredito\",\"tentativo\",\"nordheim\",\"mu_medido\",\"mu_valor\","
            "\"mu_incerteza_mais\",\"mu_incerteza_menos\",\"mu_sinal\",\"spin_do_momento\","
            "\"schmidt_entre\",\"junto_camada_fechada\",\"referencia\",\"mu_fonte\",\"mu_aditivo\","
            "\"jpi_mistura\",\"mu_mistura\",\"veredito_mistura\",\"mu_mistura_perto\","
            "\"q_mistura_efm2\",\"q_2_mistura_efm2\",\"be2_2_mistura_e2fm4\"");
  EXPECT_NE(c.saida.find(
                "\r\n\"17O\",\"8\",\"9\",\"17\",\"nêutron 1d5/2\",\"5/2\",\"5/2\",\"+\","
                "\"-1.91\",\"-1.915\",\"5/2+*\",\"medido diretamente\",\"J^pi concorda\","
                "\"não\",\"\",\"-1.893543(10)\",\"-1.893543\",\"1e-05\",\"1e-05\",\"sinal "
                "medido\",\"5/2+\",\"sim\",\"sim\",\"2005An15, CPL 411 111 (2005)\",\"IAEA\",\"\","
                "\"5/2+\",\"-1.913\",\"J^pi concorda\",\"sim\",\"\",\"\",\"\"\r\n"),
            std::string::npos);

  for (const char* modo : {"--tabela", "--resumo"}) {
    SCOPED_TRACE(modo);
    const std::string d = pasta_temporaria();
    const corrida s = rodar({modo, "--dados", fixture});
    const corrida f = rodar({modo, "--saida", d + "/saida.txt", "--dados", fixture});
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.saida, "");
    EXPECT_EQ(ler(d + "/saida.txt"), s.saida);
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d),
                            std::filesystem::directory_iterator()),
              1);
    // Written again over an old file, it replaces it whole.
    escrever(d + "/saida.txt", std::string(100000, 'o'));
    EXPECT_EQ(rodar({modo, "--saida", d + "/saida.txt", "--dados", fixture}).status, 0);
    EXPECT_EQ(ler(d + "/saida.txt"), s.saida);
    limpar(d);
  }
}

// A file that cannot be written: the system's reason, status 1, and no
// file left, neither the named one nor a temporary one beside it.
TEST(CamadasMedidas, FailedWrites) {
  const std::string d = pasta_temporaria();
  escrever(d + "/arquivo", "x");
  std::filesystem::create_directory(d + "/pasta");
  struct caso {
    const char* canto;
    std::string saida;
    std::string motivo;
  };
  const caso linhas[] = {
      {"a full disk", "/dev/full", "não há espaço no disco"},
      {"a name that is a directory", d + "/pasta", "é uma pasta"},
      {"a directory that cannot be written (below a regular file)", d + "/arquivo/t.txt",
       "um componente do caminho não é uma pasta"},
      {"a directory that does not exist", d + "/nao/t.txt", "arquivo ou pasta inexistente"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = rodar({"--tabela", "--csv", "--saida", c.saida, "--dados", fixture});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, aviso_211at + "camadas_medidas: " + c.saida + ": " + c.motivo + "\n");
    EXPECT_EQ(r.saida, "");
  }
  std::vector<std::string> restos;
  for (const auto& e : std::filesystem::directory_iterator(d))
    restos.push_back(e.path().filename());
  std::sort(restos.begin(), restos.end());
  EXPECT_EQ(restos, (std::vector<std::string>{"arquivo", "pasta"}));
  EXPECT_TRUE(std::filesystem::is_empty(d + "/pasta"));
  limpar(d);
}

// The counts on the fixture, worked by hand: odd-A firm 9Li, 17O, 35S, 209Bi
// and 211At right, 205Tl wrong (all but 211At next to a closed shell);
// 13Be tentative and wrong; 31F and 35Si from systematics only; odd-odd 10B,
// 26Al and 40K in range, the strong rule only for 40K, and wrong; moments of
// 17O and 35Si (IAEA), 205Tl and 209Bi (EasySpin) between the lines, 9Li
// magnitude only, 35S two readings, 211At unreadable; EasySpin's 40K used too,
// its 17O passed over for the IAEA's, its 13Be refused (I = 5/2, NUBASE 1/2-);
// additivity at the measured J: 26Al (J = 5, the sum 2.88, measured +2.803)
// within 0.3 muN, 40K (-1.685 against -1.2981) not, both of the sign; 10B's
// moment has no sign.
TEST(CamadasMedidas, Summary) {
  // The fixture's tables (format 1) hold no Q nor B(E2): every count zero.
  auto em_vazia = [](const std::string& camada) {
    return "Camada " + camada +
           "\n"
           "  Q do fundamental, medido com sinal medido: 0 núcleos; sinal certo em 0 de 0, a 30% "
           "do medido em 0 de 0\n"
           "  Q do 2+ mais baixo (sobre um 0+): 0 negativos (prolato), 0 positivos (oblato); com "
           "o sinal medido: certo em 0 de 0\n"
           "  B(E2; 2+ -> 0+) calculado / medido (o 2+ com um só gama): 0 núcleos\n";
  };
  const corrida r = rodar({"--resumo", "--dados", fixture});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, aviso_211at);
  // The lines of a table none of whose nuclei has data.
  const std::string vazia =
      "  A ímpar, J^pi certo (atribuição firme)   extremo:    0 de    0   -     mistura:    0 "
      "de    0   -  \n"
      "  ímpar-ímpar, J certo                     extremo:    0 de    0   -     mistura:    0 "
      "de    0   -  \n"
      "  A ímpar, mu a 0,3 muN do medido          extremo:    0 de    0   -     mistura:    0 "
      "de    0   -  \n";
  EXPECT_EQ(
      r.saida,
      "Modelo de camadas frente às medidas (NUBASE2020 e tabela de momentos da IAEA)\n"
      "\n"
      "Estados fundamentais cobertos pelo modelo: 13 (fora do modelo: 1)\n"
      "\"junto\": contagem ímpar (para ímpar-ímpar, as duas) igual a um número mágico ± 1\n"
      "\n"
      "  A ímpar, J^pi certo (atribuição firme)            5 de    6  83.3%   junto:    4 de "
      "   5  80.0%   resto:    1 de    1 100.0%\n"
      "  A ímpar, J^pi certo (atribuição tentativa)        0 de    1   0.0%   junto:    0 de "
      "   1   0.0%   resto:    0 de    0   -  \n"
      "  A ímpar sem atribuição para julgar: 2\n"
      "  ímpar-ímpar, J medido no intervalo previsto       3 de    3 100.0%   junto:    1 de "
      "   1 100.0%   resto:    2 de    2 100.0%\n"
      "  ímpar-ímpar sem atribuição para julgar: 0\n"
      "  ímpar-ímpar, regra forte de Nordheim              0 de    1   0.0%   junto:    0 de "
      "   1   0.0%   resto:    0 de    0   -  \n"
      "  ímpar-ímpar, mu aditivo a 0,3 muN do medido       1 de    2  50.0%   junto:    0 de "
      "   1   0.0%   resto:    1 de    1 100.0%\n"
      "  ímpar-ímpar, mu aditivo com o sinal do medido     2 de    2 100.0%   junto:    1 de "
      "   1 100.0%   resto:    1 de    1 100.0%\n"
      "  A ímpar, mu medido entre as linhas de Schmidt     4 de    4 100.0%   junto:    4 de "
      "   4 100.0%   resto:    0 de    0   -  \n"
      "  momentos de A ímpar: 7 (5 da IAEA, 2 do EasySpin); fora da conta: 1 só com o módulo, 1 "
      "com duas leituras, 0 "
      "sem um J medido, 1 ilegível\n"
      "\n"
      "Momentos do EasySpin (Stone 2014), onde a IAEA não tem o estado fundamental: 3 usados, 1 "
      "não usado (o I não é o J do NUBASE)\n"
      "Campos ilegíveis: 0 no NUBASE, 1 na tabela da IAEA\n"
      "Estados fundamentais da IAEA sem par no NUBASE: 0\n"
      "\n"
      "Modelo extremo e mistura de configurações nos mesmos núcleos\n"
      "Camada p, interação ckpot: 0 núcleos na tabela\n" +
          vazia +
          "Camada sd, interação usdb: 3 núcleos na tabela\n"
          "  A ímpar, J^pi certo (atribuição firme)   extremo:    2 de    2 100.0%   mistura:    1 "
          "de    2  50.0%\n"
          "  ímpar-ímpar, J certo                     extremo:    1 de    1 100.0%   mistura:    1 "
          "de    1 100.0%\n"
          "  A ímpar, mu a 0,3 muN do medido          extremo:    1 de    1 100.0%   mistura:    1 "
          "de    1 100.0%\n"
          "Camada pf, interação gxpf1a: 0 núcleos na tabela\n" +
          vazia + "Camada pf, interação kb3g: 0 núcleos na tabela\n" + vazia +
          "Camada f5pg9, interação jun45: 0 núcleos na tabela\n" + vazia +
          "\n"
          "Momentos de quadrupolo e B(E2) das tabelas de mistura (hbar omega = 41 A^(-1/3) MeV, "
          "cargas efetivas 1,5 e 0,5) contra os medidos (IAEA, INDC(NDS)-0833; B(E2) derivado da "
          "meia-vida do 2+, RIPL-3)\n" +
          em_vazia("p, interação ckpot") + em_vazia("sd, interação usdb") +
          em_vazia("pf, interação gxpf1a") + em_vazia("pf, interação kb3g") +
          em_vazia("f5pg9, interação jun45"));
}

// A mixing table that is not as camadas_ic writes it, beside good measured
// data: the message names the table and the line, status 1, no output.
TEST(CamadasMedidas, BrokenMixingTables) {
  const std::string cabecalho =
      "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev\r\n";
  const std::string o17 = "8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12\r\n";
  struct caso {
    const char* canto;
    std::string tabela;
    std::string erro;  // after "camadas_medidas: DIR/ic_usdb.csv: "
  };
  const caso linhas[] = {
      {"empty", "", "arquivo vazio"},
      {"another header", "z,a\r\n", "linha 1: falta a coluna \"n\""},
      {"a column twice", "z,a,n,z\r\n", "linha 1: coluna repetida: \"z\""},
      {"a format this program does not read",
       "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,formato\r\n"
       "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,5\r\n",
       "linha 2: formato \"5\" desconhecido (este programa lê o 4, o 3, o 2 e o 1)"},
      {"format 3 numbers the states from 1",
       "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,formato\r\n"
       "8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,3\r\n",
       "linha 2: valores impossíveis: "
       "\"8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,1.0e-12,3\""},
      {"a row shorter than the header", cabecalho + "8,17,9,usdb\r\n",
       "linha 2: 4 campos em vez de 13"},
      {"a number that is not one", cabecalho + "8,17,9,usdb,3,0,-3.9x,0,5,+,8.75,,1e-12\r\n",
       "linha 2: campo ilegível: \"8,17,9,usdb,3,0,-3.9x,0,5,+,8.75,,1e-12\""},
      {"N that is not A - Z", cabecalho + "8,17,8,usdb,3,0,-3.9,0,5,+,8.75,,1e-12\r\n",
       "linha 2: valores impossíveis: \"8,17,8,usdb,3,0,-3.9,0,5,+,8.75,,1e-12\""},
      {"an excited state before the ground state",
       cabecalho + "8,17,9,usdb,3,1,-3.2,0.7,1,+,0.75,,1e-12\r\n",
       "linha 2: estado fora de ordem: \"8,17,9,usdb,3,1,-3.2,0.7,1,+,0.75,,1e-12\""},
      {"a nucleus twice",
       cabecalho + o17 + "13,26,13,usdb,2000,0,-105,0,10,+,30,2.8,3e-07\r\n" + o17,
       "linha 4: núcleo repetido: Z = 8, A = 17"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const std::string d = pasta_temporaria();
    for (const std::string& f :
         arquivos_dados({"nubase_3.mas20.txt", "magn_mom_recomm.csv"}, "ic_usdb.csv")) {
      escrever(d + "/" + f, ler(fixture + "/" + f));
    }
    escrever(d + "/ic_usdb.csv", c.tabela);
    const corrida r = rodar({"8", "17", "--dados", d});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "camadas_medidas: " + d + "/ic_usdb.csv: " + c.erro + "\n");
    EXPECT_EQ(r.saida, "");
    limpar(d);
  }
}

// The shipped data, found without --dados.
TEST(CamadasMedidas, ShippedDataByDefault) {
  const corrida r = rodar({"83", "209"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("  Núcleon desemparelhado: próton 1h9/2\n"), std::string::npos);
  EXPECT_NE(r.saida.find("  J^pi (NUBASE2020, linha 4850): 9/2-* (medido diretamente)\n"),
            std::string::npos);
  // Beyond the level files shipped (He to Sn), the report says so.
  EXPECT_NE(r.saida.find("\nNíveis medidos de 209Bi: nenhum (os arquivos do RIPL-3 copiados vão "
                         "de He (Z = 2) a Sn (Z = 50))\n"),
            std::string::npos);
}

// The lowest measured levels of a nucleus, with the flag of each assignment,
// from the shipped level library; a data folder without it leaves them out.
TEST(CamadasMedidas, LowestMeasuredLevels) {
  const corrida r = rodar({"12", "24"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("  nível    E (MeV)   J^pi              atribuição    meia-vida\n"
                         "      1   0.000000   0+                firme         estável\n"
                         "      2   1.368672   2+                firme         1.330E-12 s\n"),
            std::string::npos);
  EXPECT_NE(r.saida.find("  (10 dos 186 níveis de energia conhecida)\n"), std::string::npos);
  const corrida f = rodar({"8", "17", "--dados", fixture});
  EXPECT_EQ(f.status, 0);
  EXPECT_NE(f.saida.find("Veredito"), std::string::npos);
  EXPECT_EQ(f.saida.find("Níveis medidos"), std::string::npos);
}

// The tables' states against the shipped level library, in each output that
// shows them: the report of a nucleus (each table that holds it), the
// summary, the pairs' CSV and the first-2+ figure; the fixture's folder,
// without the library, leaves them out of the report and the summary.
TEST(CamadasMedidas, TablesBesideTheMeasuredLevels) {
  const corrida r = rodar({"22", "44"});
  EXPECT_EQ(r.status, 0);
  const std::size_t g = r.saida.find(
      "\nEstados da tabela gxpf1a (ic_gxpf1a.csv, espaço pf) ao lado dos níveis medidos\n"
      "Níveis medidos de 44Ti (RIPL-3, IAEA 2023, de ENSDF) até ");
  const std::size_t k = r.saida.find(
      "\nEstados da tabela kb3g (ic_kb3g.csv, espaço pf) ao lado dos níveis medidos\n");
  EXPECT_NE(g, std::string::npos) << r.saida;
  EXPECT_NE(k, std::string::npos);
  EXPECT_LT(g, k);
  EXPECT_NE(r.saida.find("   2     2+      1.287         2   2+      1.083060         +0.204\n", g),
            std::string::npos);
  EXPECT_EQ(rodar({"8", "17", "--dados", fixture}).saida.find("Estados da tabela"),
            std::string::npos);

  const corrida s = rodar({"--resumo"});
  EXPECT_EQ(s.status, 0);
  EXPECT_NE(s.saida.find("\n  espaço interação    núcleos  pares  mediana     rms |d| <= 0.3\n"
                         "  p      ckpot  "),
            std::string::npos);
  EXPECT_NE(s.saida.find("\n  24Mg    usdb            1.502   1.368672        +0.134\n"),
            std::string::npos);
  EXPECT_EQ(rodar({"--resumo", "--dados", fixture}).saida.find("Níveis excitados"),
            std::string::npos);

  const std::string d = pasta_temporaria();
  const corrida c = rodar({"--niveis", "--saida", d + "/pares.csv"});
  EXPECT_EQ(c.status, 0) << c.erro;
  const std::string csv = ler(d + "/pares.csv");
  EXPECT_TRUE(
      csv.starts_with("\"z\",\"a\",\"interacao\",\"dois_j\",\"paridade\",\"ordem\","
                      "\"calculado_mev\",\"medido_mev\",\"diferenca_mev\",\"nivel\","
                      "\"atribuicao\"\r\n"));
  EXPECT_NE(csv.find("\r\n\"12\",\"24\",\"usdb\",\"4\",\"+\",\"1\",\"1.502302\",\"1.368672\","
                     "\"0.133630\",\"2\",\"firme\"\r\n"),
            std::string::npos);
  const corrida e = rodar({"--svg-e2", d + "/e2.svg"});
  EXPECT_EQ(e.status, 0) << e.erro;
  EXPECT_NE(ler(d + "/e2.svg")
                .find("<g class=\"ponto medido\" data-nucleo=\"24Mg\" data-n=\"12\" "
                      "data-e=\"1.369\">"),
            std::string::npos);
  limpar(d);
}

// The page with the terminal loads four files beside it, and the panel's own
// calculation and its search two more: the program copies them, byte for byte, with the
// licences, from the installed page's folder when the page's folder lacks
// them, with the data script it writes itself.
TEST(CamadasMedidas, TerminalPageGetsEveryFileItLoads) {
  const std::string dados = pasta_temporaria();
  for (const std::string& f :
       arquivos_dados({"nubase_3.mas20.txt", "magn_mom_recomm.csv", "isotopedata_easyspin.txt"})) {
    escrever(dados + "/" + f, ler(fixture + "/" + f));
  }
  ASSERT_EQ(rodar_programa("/bin/mkdir", {dados + "/web"}).status, 0);
  for (const char* f : {"terminal.js", "modelo_camadas2a.js", "xterm.js", "xterm.css",
                        "ic_pagina.js", "busca_pagina.js", "LICENSE.txt", "xterm-LICENSE.txt"}) {
    escrever(dados + "/web/" + f, std::string("conteúdo de ") + f + "\n");
  }
  const std::string saida = pasta_temporaria();
  const corrida r = rodar({"--html", saida + "/index.html", "--terminal", "--dados", dados});
  EXPECT_EQ(r.status, 0) << r.erro;
  for (const char* f : {"terminal.js", "modelo_camadas2a.js", "xterm.js", "xterm.css",
                        "ic_pagina.js", "busca_pagina.js", "LICENSE.txt", "xterm-LICENSE.txt"}) {
    EXPECT_EQ(ler(saida + "/" + f), std::string("conteúdo de ") + f + "\n") << f;
  }
  EXPECT_NE(ler(saida + "/dados_pagina.js"), "<ausente>");
  EXPECT_NE(ler(saida + "/index.html").find("<script src=\"terminal.js\"></script>"),
            std::string::npos);
  limpar(saida);
  limpar(dados);
}

// A pf nucleus that the committed mixing table leaves out gets a word why
// and the command that computes it; a nucleus in the table, its numbers.
TEST(CamadasMedidas, NucleusOutsideTheMixingTable) {
  const corrida ti = rodar({"Ti", "51"});
  EXPECT_EQ(ti.status, 0);
  const std::string fim =
      "\nMistura de configurações: 51Ti não está na tabela gxpf1a, que guarda só os núcleos da "
      "camada pf com até 2 000 000 estados na base (data/ic_tabelas.md); calcule-o com: "
      "camadas_ic 22 51\n";
  // The measured levels' list follows the report.
  EXPECT_NE(ti.saida.find(fim + "\nNíveis medidos mais baixos (RIPL-3"), std::string::npos)
      << ti.saida;
  const corrida ca = rodar({"Ca", "43"});
  EXPECT_NE(ca.saida.find("\nMistura de configurações (tabela gxpf1a, dimensão 145)\n"),
            std::string::npos);
  EXPECT_EQ(ca.saida.find("não está na tabela"), std::string::npos);
}

}  // namespace
}  // namespace teste
