// camadas_ic as a user runs it, on the shipped interactions and data: its
// outputs byte for byte, its refusals with the whole message and status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <string>
#include <vector>

#include "programas/rodar.h"

// POSIX leaves it to the program to declare environ. The one test that starts the child by itself,
// with posix_spawn, passes it on so that the child sees the same environment as the tests.
extern char** environ;

namespace teste {
namespace {

// MC_IC comes from the build as a string. TableToAReaderOfOneLine gives it to posix_spawn, which
// takes a path and does not search PATH, so a bare program name would not do there.
const std::string programa = MC_IC;
// Every refusal with status 2 in Refusals ends with this text and none with status 1 does, so a
// change of the usage is made here once. It is compared byte for byte: adjacent literals join with
// nothing between them, so a line of output ends only where \n stands, and "[--gs-efetivo " with
// "FATOR]\n" is one line.
const std::string uso =
    "uso: camadas_ic NÚCLEO [--interacao NOME] [--paridade +|-] [--estados K] [--gs-efetivo "
    "FATOR]\n"
    "                [--max-dimensao N] [--max-memoria GB] [--csv [--planilha]] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--svg ARQUIVO] [--hw 41|45-25|MEV] [--cargas EP EN]\n"
    "                [--paralelos N] [--escala-dois-corpos F] [--escala-pn F]\n"
    "                [--escala-pares F] [--energia ÓRBITA=MEV]...\n"
    "     camadas_ic NÚCLEO --yrast [--jmax J] [--svg ARQUIVO] [--hw 41|45-25|MEV] [--cargas EP "
    "EN]\n"
    "                [--interacao NOME] [--paridade +|-] [--max-memoria GB] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--paralelos N]\n"
    "     camadas_ic --tabela --interacao NOME [--paridade +|-] [--estados K] [--gs-efetivo "
    "FATOR]\n"
    "                [--max-dimensao N] [--max-memoria GB] [--csv [--planilha]] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--paralelos N] [--escala-dois-corpos F]\n"
    "                [--escala-pn F] [--escala-pares F] [--energia ÓRBITA=MEV]...\n"
    "     camadas_ic --help | --version\n"
    "NÚCLEO: Z e A (8 17), o símbolo e A (O 17, 17O) ou o nome e A (oxigênio 17)\n"
    "NOME: ckpot, usdb, usda, w, gxpf1a, kb3g ou jun45, em qualquer caixa, ou o caminho\n"
    "      de um arquivo .snt\n";
// Closes the list of states in the text report and the text table; the CSV does not carry it.
// OneStateSaysWhy also uses it as an anchor, to prove that its sentence comes directly after this
// note.
const std::string nota_e =
    "E: energia nuclear dos núcleons de valência, sem a do caroço e sem a coulombiana (núcleos "
    "espelho têm o mesmo E; não serve para energias de separação)\n";
// Seventeen columns, the line ended by CR LF as the rows are. dois_j is twice J and j2 is J(J+1):
// 5 stands for J = 5/2, with 5/2 x 7/2 = 8.75. A quantity a state does not have is an empty field
// between its commas, not a zero. The residual is the thirteenth column, with three more before
// the closing 4, and sem_residuo counts on that layout.
const std::string cabecalho =
    "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev,q_efm2,"
    "be2_fund_e2fm4,bm1_fund_mun2,formato\r\n";

// The residuals are rounding noise, different from one compiler to the
// next: the texts are compared with them replaced by R (and the count of
// products, the library's business, by P), each checked to be below the
// tolerance.
std::string sem_residuo(const std::string& s) {
  // Anchored on the end of the row: a number with an exponent, three fields that may be empty,
  // then 4 and CR LF. The energies have no exponent and are left alone. If a column is added after
  // the residual or the last field stops being 4, nothing matches, the raw residual stays in the
  // text and the comparisons with R fail.
  static const std::regex csv(R"(,([0-9.]+e[-+][0-9]+)(,[^,\r]*,[^,\r]*,[^,\r]*),4\r\n)");
  // The second group keeps the words between the residual and the count, "(no máximo 1e-06)", so
  // the tolerance the program prints is still compared. The dot does not match a line end in this
  // grammar, so the match stays within its line.
  static const std::regex texto(R"(Resíduo alcançado: ([0-9.]+e[-+][0-9]+) MeV (.*), em [0-9]+ )");
  std::string r;
  // The residuals are checked before they are replaced: once R stands in their place, the
  // comparison of texts can no longer notice a calculation that did not converge. The iterators
  // point into s and into the static patterns, and both outlive the loop.
  for (const std::regex* e : {&csv, &texto}) {
    for (auto k = std::sregex_iterator(s.begin(), s.end(), *e); k != std::sregex_iterator(); ++k) {
      // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
      // in a function that returns a string. A residual of exactly 1e-6 passes.
      EXPECT_LE(std::stod((*k)[1]), 1e-6) << (*k)[0];
    }
  }
  // Group 2 puts back what followed the residual: ",3.1e-10,-2.600820,,,4" becomes
  // ",R,-2.600820,,,4". Text that neither pattern matches comes back unchanged, so error cases and
  // outputs without a residual can go through the same function.
  r = std::regex_replace(s, csv, ",R$2,4\r\n");
  return std::regex_replace(r, texto, "Resíduo alcançado: R MeV $2, em P ");
}

// Only standard output is normalised; the messages on standard error and the status are compared
// as they come. A test that needs the raw bytes, another target for the output or the spreadsheet
// form calls rodar_programa itself, since the pattern for the CSV knows commas and decimal points
// only.
corrida ic(const std::vector<std::string>& args) {
  corrida r = rodar_programa(programa, args);
  r.saida = sem_residuo(r.saida);
  return r;
}

// One nucleon above the core: the spectrum is the one-body energies and the
// moments the Schmidt values, so every digit is known beforehand.
TEST(CamadasIc, OneNucleus) {
  // 17F is 16O and one proton, which can sit in 0d5/2, 1s1/2 or 0d3/2, each with one state of M =
  // 1/2: dimension 3. With a proton moment of 2.793, j = l + 1/2 gives j - 1/2 + 2.793, so 4.793
  // for 5/2 and 2.793 for 1/2. For 3/2, where j = l - 1/2, it is (3/5)(3 - 2.793) = 0.124.
  const corrida r = ic({"9", "17"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  // The later sections follow from the first table. The 1/2+ state has no Q, since a quadrupole
  // moment needs J of at least 1, and no M1 to the 5/2+, since J changes by 2. Its verdict is
  // "dentro" because 4.793 and 4.7213 differ by 0.07, under 0.3. The differences 0.000, 0.222 and
  // 1.037 have a root mean square of 0.613. A change of the data files for 17F changes this text
  // too.
  EXPECT_EQ(r.saida,
            "Núcleo 17F (Z = 9, N = 8, A = 17)\n"
            "Espaço de valência: sd (0d3/2 0d5/2 1s1/2) sobre o caroço 16O, interação usdb\n"
            "Valência: 1 próton e 0 nêutrons\n"
            "Dimensão da base (M = 1/2): 3\n"
            "\n"
            "Estados mais baixos (energia de valência, sem a do caroço)\n"
            "  estado     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
            "       1      -3.926      0.000   5/2+    8.7500     +4.793\n"
            "       2      -3.208      0.718   1/2+    0.7500     +2.793\n"
            "       3       2.112      6.037   3/2+    3.7500     +0.124\n"
            "Resíduo alcançado: R MeV (no máximo 1e-06), em P produtos H·v\n" +
                nota_e +
                "\n"
                "Estado fundamental\n"
                "  Mistura de configurações: J^pi 5/2+, mu +4.793 muN\n"
                "  Modelo extremo: J^pi 5/2+ (próton 1d5/2), mu de Schmidt 4.795 muN\n"
                "  Medido: J^pi 5/2+ (NUBASE2020), mu +4.7213(3) muN (IAEA)\n"
                "  Veredito da mistura: J^pi concorda; mu dentro de 0,3 muN do medido\n"
                "  Veredito do modelo extremo: J^pi concorda; mu dentro de 0,3 muN do medido\n"
                "\n"
                // The electromagnetic observables: one proton in 0d5/2 has Q = -(2j - 1) /
                // (2j + 2) <r^2> e_p = -(4/7) 3.5 b^2 1.5 e.
                "Observáveis eletromagnéticos\n"
                "  hbar omega = 41 A^(-1/3) MeV = 15.95 MeV (oscilador harmônico, b = 1.613 fm); "
                "cargas efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres\n"
                "  Q: momento de quadrupolo espectroscópico, em M = J\n"
                "  B: de cada estado para cada um mais baixo que as regras de seleção permitem; "
                "convenção de Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n"
                "\n"
                "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
                "       1   5/2+      0.000        -7.80\n"
                "       3   3/2+      6.037        -5.46\n"
                "\n"
                "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
                "    estado 1 (5/2+): calculado -0.078 b; medido 0.076(4) b no estado fundamental "
                "5/2+ (b-NMR, 1974Mi21, NP A236 415 (1974)); só o módulo: o sinal não foi medido\n"
                "\n"
                "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
                "     2 1/2+  ->  1 5/2+             36.33              -\n"
                "     3 3/2+  ->  1 5/2+              6.36         3.0125\n"
                "     3 3/2+  ->  2 1/2+             12.11         0.0000\n"
                "\n"
                "Níveis medidos de 17F (RIPL-3, IAEA 2023, de ENSDF) até 7.037 MeV\n"
                "  Completo (todo nível com J^pi firme) abaixo de Ec = 5.682 MeV: o nível 10, "
                "J^pi \"(5/2-)\" (tentativa), é o primeiro sem J^pi firme\n"
                "\n"
                "  Estado calculado              Nível medido par\n"
                "   n   J^pi   Ex (MeV)     nível   J^pi     E (MeV)   calc. - med.\n"
                "   1   5/2+      0.000         1   5/2+    0.000000          0.000\n"
                "   2   1/2+      0.718         2   1/2+    0.495330         +0.222\n"
                "   3   3/2+      6.037         6   3/2+    5.000000         +1.037\n"
                "  3 pares, raiz da média dos quadrados das diferenças 0.613 MeV\n"
                "\n"
                "  Níveis medidos sem par\n"
                "     nível    E (MeV)   J^pi              atribuição    por quê\n"
                "         3   3.104000   1/2-              firme         paridade fora do "
                "espaço\n"
                "         4   3.857000   5/2-              firme         paridade fora do "
                "espaço\n"
                "         5   4.640000   3/2-              firme         paridade fora do "
                "espaço\n"
                "         7   5.220000   9/2-              firme         paridade fora do "
                "espaço\n"
                "         8   5.488000   3/2-              firme         paridade fora do "
                "espaço\n"
                "         9   5.672000   7/2-              firme         paridade fora do "
                "espaço\n"
                "        10   5.682000   (5/2-)            tentativa     J^pi não firme\n"
                "        11   5.820000   3/2+              firme         acima da energia até "
                "onde o esquema medido está completo\n"
                "        12   6.037000   1/2-              firme         paridade fora do "
                "espaço\n"
                "        13   6.560000   1/2+              firme         acima da energia até "
                "onde o esquema medido está completo\n"
                "        14   6.697000   5/2+              firme         acima da energia até "
                "onde o esquema medido está completo\n"
                "        15   6.774000   (3/2+)            tentativa     J^pi não firme\n"
                "        16   7.027000   5/2-              firme         paridade fora do "
                "espaço\n"
                "  Pares: o n-ésimo estado calculado de um J^pi com o n-ésimo nível medido "
                "desse J^pi, só atribuições firmes, só abaixo de Ec (camadas_ic --help)\n");
}

// A space of both parities: the two bases, the spectra as one list, and
// which parity the ground state has; the numbers are the one-body energies
// of 1p3/2, 0f5/2 and 0g9/2 and their Schmidt moments.
TEST(CamadasIc, BothParities) {
  // --estados counts for each parity apart: 2 are asked and three are listed, two of parity - and
  // the single state the + basis has. For the neutron, 5/2- has j = l - 1/2 and moment (5/7) x
  // 1.913 = 1.366, while 3/2- and 9/2+ have j = l + 1/2 and -1.913. The text is cut before the
  // measured levels; if that heading were gone, find would give npos, the whole output would be
  // compared and the test would fail.
  const corrida r = ic({"28", "57", "--interacao", "jun45", "--estados", "2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  // The report; the measured levels beside it follow.
  EXPECT_EQ(r.saida.substr(0, r.saida.find("\nNíveis medidos")),
            "Núcleo 57Ni (Z = 28, N = 29, A = 57)\n"
            "Espaço de valência: f5pg9 (1p3/2 0f5/2 1p1/2 0g9/2) sobre o caroço 56Ni, interação "
            "jun45\n"
            "Valência: 0 prótons e 1 nêutron\n"
            "Dimensão da base (M = 1/2): 1 (paridade +) e 3 (paridade -)\n"
            "\n"
            "Estados mais baixos (energia de valência, sem a do caroço)\n"
            "  estado     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
            "       1      -9.828      0.000   3/2-    3.7500     -1.913\n"
            "       2      -8.709      1.119   5/2-    8.7500     +1.366\n"
            "       3      -6.262      3.566   9/2+   24.7500     -1.913\n"
            "Resíduo alcançado: R MeV (no máximo 1e-06), em P produtos H·v\n" +
                nota_e +
                "\n"
                "Estado fundamental\n"
                "  Paridade -: o estado mais baixo de paridade + está 3.566 MeV acima\n"
                "  Mistura de configurações: J^pi 3/2-, mu -1.913 muN\n"
                "  Modelo extremo: J^pi 3/2- (nêutron 2p3/2), mu de Schmidt -1.915 muN\n"
                "  Medido: J^pi 3/2- (NUBASE2020), mu -0.7975(14) muN (IAEA)\n"
                "  Veredito da mistura: J^pi concorda; mu fora de 0,3 muN do medido\n"
                "  Veredito do modelo extremo: J^pi concorda; mu fora de 0,3 muN do medido\n"
                "\n"
                // E2 and M1 join states of one parity only; 1p3/2 and 0f5/2 differ in l
                // by 2, so that M1 between them vanishes.
                "Observáveis eletromagnéticos\n"
                "  hbar omega = 41 A^(-1/3) MeV = 10.65 MeV (oscilador harmônico, b = 1.973 fm); "
                "cargas efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres\n"
                "  Q: momento de quadrupolo espectroscópico, em M = J\n"
                "  B: de cada estado para cada um mais baixo que as regras de seleção permitem; "
                "convenção de Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n"
                "\n"
                "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
                "       1   3/2-      0.000        -3.50\n"
                "       2   5/2-      1.119        -5.00\n"
                "       3   9/2+      3.566        -7.79\n"
                "\n"
                "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
                "    a tabela não tem este núcleo\n"
                "\n"
                "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
                "     2 5/2-  ->  1 3/2-              1.21         0.0000\n");
}

// Where two spaces hold a nucleus the report says which was taken and why.
TEST(CamadasIc, DefaultSpaceNamed) {
  // With Z = 20 and N = 20, 40Ca is the last nucleus of sd (8 to 20) and the first of pf (20 to
  // 40), so both spaces hold it with closed shells. A = 40 is under the bound of 41 and sd is
  // taken. Only this sentence is looked for; the rest of the report is other tests' business.
  const corrida r = ic({"20", "40", "--estados", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("Espaço escolhido: sd: cabe nos espaços sd e pf; o padrão é sd abaixo "
                         "de A = 41 (USDB ajustada a energias da camada sd, 16O a 40Ca; "
                         "--interacao escolhe outra)\n"),
            std::string::npos)
      << r.saida;
}

// The options reach the calculation: another interaction, fewer states,
// quenched spin g-factors, the CSV rows.
TEST(CamadasIc, OptionsAndCsv) {
  // One command line and the whole CSV it must print; canto names the row in a failure through
  // SCOPED_TRACE.
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    std::string saida;
  };
  // The numbers check one another. The neutron's charge is 0.5 against the proton's 1.5, so Q of
  // 17O is a third of that of 17F (-2.60 against -7.80) and B(E2) a ninth (4.037 against 36.33).
  // The factor 0.7 on the spin g-factors gives -1.913 x 0.7 = -1.3391 and leaves Q alone. With
  // --paridade + the excitation energy counts from the lowest state of that parity, so 9/2+ stands
  // at 0 and not at 3.5663.
  const caso linhas[] = {
      {"USDB, two states",
       {"8", "17", "--estados", "2", "--csv"},
       cabecalho + "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,R,-2.600820,,,4\r\n"
                   "8,17,9,usdb,3,2,-3.207900,0.717800,1,+,0.750000,-1.913000,R,,4.037122,,4\r\n"},
      {"W's one-body energies",
       {"8", "17", "--interacao", "w", "--estados", "1", "--csv"},
       cabecalho + "8,17,9,w,3,1,-3.947800,0.000000,5,+,8.750000,-1.913000,R,-2.600820,,,4\r\n"},
      // One neutron above 56Ni in a space of both parities: each parity's
      // basis apart (3 states of M = 1/2 of parity -, 1 of +), the rows
      // merged by energy, the one-body energies and Schmidt moments.
      {"JUN45, both parities",
       {"28", "57", "--interacao", "jun45", "--estados", "2", "--csv"},
       cabecalho +
           "28,57,29,jun45,3,1,-9.828000,0.000000,3,-,3.750000,-1.913000,R,-3.503440,,,4\r\n"
           "28,57,29,jun45,3,2,-8.708700,1.119300,5,-,8.750000,1.366429,R,-5.004915,1.205853,"
           "0.000000,4\r\n"
           "28,57,29,jun45,1,3,-6.261700,3.566300,9,+,24.750000,-1.913000,R,-7.785423,,,4\r\n"},
      {"JUN45, one parity",
       {"28", "57", "--interacao", "jun45", "--paridade", "+", "--csv"},
       cabecalho +
           "28,57,29,jun45,1,1,-6.261700,0.000000,9,+,24.750000,-1.913000,R,-7.785423,,,4\r\n"},
      {"spin g-factors times 0.7",
       {"8", "17", "--gs-efetivo", "0.7", "--estados", "1", "--csv"},
       cabecalho + "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.339100,R,-2.600820,,,4\r\n"},
  };
  // EXPECT throughout, so one bad row does not hide the ones after it.
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = ic(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erro, "");
    // The whole output and not a part of it: an extra row, a missing CR or a note printed among
    // the rows would fail here.
    EXPECT_EQ(r.saida, c.saida);
  }
}

// A changed Hamiltonian named in every output, with numbers known in closed
// form: one neutron above 16O has the one-body energies as its spectrum, and
// closed shells without a two-body part the sums of them.
TEST(CamadasIc, ChangedHamiltonianNamedEverywhere) {
  // In the CSV this label takes the place of the interaction's name. It holds no comma, so the
  // field needs no quotes and the columns stay where sem_residuo expects them.
  const std::string rotulo = "usdb alterada: 0d5/2=-1 MeV";
  // Raising 0d5/2 from -3.9257 to -1 leaves 1s1/2, at -3.2079, as the ground state, and 5/2+ lies
  // 2.2079 above it. The transition now runs the other way: the same matrix element is divided by
  // 2J + 1 = 6 instead of 2, and 4.037122 becomes 1.345707.
  const corrida csv = ic({"8", "17", "--energia", "0d5/2=-1", "--estados", "2", "--csv"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.saida, cabecalho + "8,17,9," + rotulo +
                           ",3,1,-3.207900,0.000000,1,+,0.750000,-1.913000,R,,,,4\r\n"
                           "8,17,9," +
                           rotulo +
                           ",3,2,-1.000000,2.207900,5,+,8.750000,-1.913000,R,-2.600820,"
                           "1.345707,,4\r\n");
  // The same change in the report, where the list of states is not compared again. The search is
  // for "Valência" with a capital, which begins the line after the notice; "Espaço de valência"
  // has a small v and does not stop it.
  const corrida rel = ic({"8", "17", "--energia", "0d5/2=-1"});
  EXPECT_EQ(rel.status, 0);
  EXPECT_EQ(rel.saida.substr(0, rel.saida.find("Valência")),
            "Núcleo 17O (Z = 8, N = 9, A = 17)\n"
            "Espaço de valência: sd (0d3/2 0d5/2 1s1/2) sobre o caroço 16O, interação " +
                rotulo +
                "\n"
                "Hamiltoniano alterado: energia de 0d5/2 = -1 MeV (publicada -3,926 MeV)\n");
  // A limit of 1 keeps the closed shells only. With the two-body part off the energy is the sum
  // over the filled orbits: 28O has six neutrons in 0d5/2, two in 1s1/2 and four in 0d3/2, so 6 x
  // (-3.9257) + 2 x (-3.2079) + 4 x 2.1117 = -21.5232 MeV. 16O has no valence nucleon and gives 0.
  // The text is cut at 28Ca, the next row.
  const corrida tab = ic({"--tabela", "--interacao", "usdb", "--max-dimensao", "1", "--estados",
                          "1", "--escala-dois-corpos", "0"});
  EXPECT_EQ(tab.status, 0);
  EXPECT_EQ(tab.saida.substr(0, tab.saida.find("28Ca")),
            "Hamiltoniano alterado: interação de dois corpos desligada (só as energias de "
            "partícula única)\n"
            "Núcleo    Z   N    dimensão  estado      E (MeV)   Ex (MeV)   J^pi     <J^2>   mu "
            "(muN)\n"
            "16O       8   8           1       1     0.000000   0.000000     0+    0.0000          "
            "-\n"
            "28O       8  20           1       1   -21.523200   0.000000     0+    0.0000          "
            "-\n");
  // Only the first line is compared, its line end included. Without any line end, find gives npos,
  // adding 1 wraps it to 0, and the empty string fails the comparison.
  const corrida banda = ic({"10", "20", "--yrast", "--jmax", "2", "--escala-pn", "0"});
  EXPECT_EQ(banda.status, 0);
  EXPECT_EQ(banda.saida.substr(0, banda.saida.find('\n') + 1),
            "Hamiltoniano alterado: parte próton-nêutron desligada\n");
  // The figure goes to a file, so it needs a folder that limpar removes at the end. The checks
  // between are EXPECT, which lets a failed one still reach that call.
  const std::string pasta = pasta_temporaria();
  const corrida fig = ic({"8", "17", "--energia", "0d5/2=-1", "--svg", pasta + "/o17.svg"});
  EXPECT_EQ(fig.status, 0);
  // The figure must name the change twice: briefly in its title, with the interaction in capitals,
  // and in full in the same sentence as the report, the published energy included.
  const std::string s = ler(pasta + "/o17.svg");
  EXPECT_NE(s.find("<title>17O: níveis calculados (USDB alterada) e medidos"), std::string::npos);
  EXPECT_NE(s.find("Hamiltoniano alterado: energia de 0d5/2 = -1 MeV (publicada -3,926 MeV)"),
            std::string::npos);
  limpar(pasta);
}

// A degenerate level, from a Hamiltonian with its two-body part off, says
// which of its states share J^pi: their moments belong to the combination
// computed, not to the level.
TEST(CamadasIc, DegenerateLevelSaysSo) {
  // Without the two-body part the lowest level has both protons and both neutrons in 0d5/2. Each
  // pair couples to 0, 2 or 4, so J = 0 is made in three ways (0 with 0, 2 with 2, 4 with 4), J =
  // 1 in two and J = 2 in six. Ten states take 3 + 2 + 5, so the last group is cut at five by
  // --estados.
  const corrida r = ic({"10", "20", "--escala-dois-corpos", "0", "--estados", "10"});
  EXPECT_EQ(r.status, 0);
  // The three groups end in the same words, so the text is built once. The search joins the three
  // sentences with nothing between them, which also fixes their order and leaves no room for a
  // fourth group in the middle.
  const std::string fim =
      "e mesma energia (nível degenerado): qualquer combinação deles também é "
      "estado de H, e seus mu, Q e B são os da combinação calculada\n";
  EXPECT_NE(
      r.saida.find("\nEstados 1 a 3: mesmo J^pi, 0+, " + fim + "Estados 4 e 5: mesmo J^pi, 1+, " +
                   fim + "Estados 6 a 10: mesmo J^pi, 2+, " + fim),
      std::string::npos)
      << r.saida;
  // The published interaction has no such level.
  EXPECT_EQ(ic({"10", "20", "--estados", "10"}).saida.find("nível degenerado"), std::string::npos);
}

// The table of a space within a limit: the nuclei whose basis fits, in
// order of Z then N, and how many were left out.
TEST(CamadasIc, TableWithinALimit) {
  // The sd space holds 13 x 13 = 169 nuclei, Z and N from 8 to 20. The four corners, with both
  // shells empty or full, have dimension 1. The eight with one nucleon or one hole beside them
  // have dimension 3. That makes 12 rows and 157 left out. Mirror pairs such as 17O and 17F share
  // E and differ in mu.
  const corrida r =
      ic({"--tabela", "--interacao", "usdb", "--max-dimensao", "3", "--estados", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(
      r.saida,
      "Núcleo    Z   N    dimensão  estado      E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
      "16O       8   8           1       1     0.000000   0.000000     0+    0.0000          -\n"
      "17O       8   9           3       1    -3.925700   0.000000   5/2+    8.7500     -1.913\n"
      "27O       8  19           3       1   -38.713061   0.000000   3/2+    3.7500     +1.148\n"
      "28O       8  20           1       1   -38.885534   0.000000     0+    0.0000          -\n"
      "17F       9   8           3       1    -3.925700   0.000000   5/2+    8.7500     +4.793\n"
      "29F       9  20           3       1   -62.262743   0.000000   5/2+    8.7500     +4.793\n"
      "27K      19   8           3       1   -38.713061   0.000000   3/2+    3.7500     +0.124\n"
      "39K      19  20           3       1  -264.495782   0.000000   3/2+    3.7500     +0.124\n"
      "28Ca     20   8           1       1   -38.885534   0.000000     0+    0.0000          -\n"
      "29Ca     20   9           3       1   -62.262743   0.000000   5/2+    8.7500     -1.913\n"
      "39Ca     20  19           3       1  -264.495782   0.000000   3/2+    3.7500     +1.148\n"
      "40Ca     20  20           1       1  -279.960701   0.000000     0+    0.0000          -\n"
      "157 núcleos do espaço acima do limite (dimensão 3) ficaram de fora\n" +
          nota_e);
  // With --csv the count of nuclei left out goes to standard error, so that standard output holds
  // nothing but the header and rows. A limit of 1 leaves the four corners: 169 - 4 = 165. Their J
  // is 0, so mu, Q and both B are empty fields.
  const corrida c =
      ic({"--tabela", "--interacao", "usdb", "--max-dimensao", "1", "--estados", "1", "--csv"});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.erro,
            "camadas_ic: --tabela usdb: 165 núcleos do espaço acima do limite (dimensão 1) "
            "ficaram de fora\n");
  EXPECT_EQ(c.saida, cabecalho +
                         "8,16,8,usdb,1,1,0.000000,0.000000,0,+,0.000000,,R,,,,4\r\n"
                         "8,28,20,usdb,1,1,-38.885534,0.000000,0,+,0.000000,,R,,,,4\r\n"
                         "20,28,8,usdb,1,1,-38.885534,0.000000,0,+,0.000000,,R,,,,4\r\n"
                         "20,40,20,usdb,1,1,-279.960701,0.000000,0,+,0.000000,,R,,,,4\r\n");
}

// The command lines a student mistypes, each refused with its reason whole
// and its status: 2 and the usage for a line the program cannot take, 1 for
// a request it reads but cannot meet. Nothing is built for any of them.
TEST(CamadasIc, Refusals) {
  // The message is compared whole, program name and final line end included, so a row also fixes
  // that nothing is written after it.
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    int status;
    std::string erro;
  };
  // MC_RUIM and MC_CAROCO are paths to interaction files given by the build. The messages repeat
  // the path as typed and give a line number, so an edit of those files that moves the line at
  // fault has to be followed here.
  const std::string ruim = MC_RUIM;
  const std::string caroco = MC_CAROCO;
  // A status of 2 carries the usage and 1 does not; a new row must keep to that pairing. The
  // ranges of J can be checked by hand. Two protons reach M = 5/2 + 3/2 = 4 and two neutrons the
  // same, hence 8 for 20Ne. A third neutron in 21Ne adds 3/2 from 0d3/2, hence 19/2. A negative
  // number is read as a value and not as an option, so "-8" gets the message about the range of Z.
  const caso linhas[] = {
      // The shape of the line.
      {"nothing asked",
       {},
       2,
       "camadas_ic: diga o núcleo (8 17, O 17, 17O, oxigênio 17), ou --tabela\n" + uso},
      {"an unknown option",
       {"8", "17", "--cor"},
       2,
       "camadas_ic: opção desconhecida: \"--cor\"\n" + uso},
      {"an option without its value",
       {"8", "17", "--interacao"},
       2,
       "camadas_ic: --interacao precisa de um nome ou arquivo\n" + uso},
      {"Z without A", {"8"}, 2, "camadas_ic: falta A depois de Z\n" + uso},
      {"three words", {"8", "17", "O"}, 2, "camadas_ic: argumento a mais: \"O\"\n" + uso},
      {"the table without an interaction",
       {"--tabela"},
       2,
       "camadas_ic: --tabela pede --interacao\n" + uso},
      {"the figure of the table",
       {"--tabela", "--interacao", "usdb", "--svg", "x.svg"},
       2,
       "camadas_ic: --svg pede o núcleo, não --tabela\n" + uso},
      {"a nucleus and the table",
       {"8", "17", "--tabela", "--interacao", "usdb"},
       2,
       "camadas_ic: o núcleo e --tabela se excluem\n" + uso},
      {"no nucleus at a time",
       {"--tabela", "--interacao", "usdb", "--paralelos", "0"},
       2,
       "camadas_ic: --paralelos precisa de um inteiro de 1 a 64: \"0\"\n" + uso},
      {"more nuclei at a time than allowed",
       {"--tabela", "--interacao", "usdb", "--paralelos", "65"},
       2,
       "camadas_ic: --paralelos precisa de um inteiro de 1 a 64: \"65\"\n" + uso},
      {"nuclei at a time that is no count",
       {"--tabela", "--interacao", "usdb", "--paralelos", "2x"},
       2,
       "camadas_ic: --paralelos precisa de um inteiro de 1 a 64: \"2x\"\n" + uso},
      {"the spreadsheet without the CSV",
       {"8", "17", "--planilha"},
       2,
       "camadas_ic: --planilha só vale com --csv\n" + uso},

      // The nucleus' numbers: the rule A >= Z >= 1 and the ranges, named.
      {"Z above A",
       {"20", "10"},
       2,
       "camadas_ic: A = 10 é menor que Z = 20: o número de massa conta os prótons e os nêutrons "
       "(A = Z + N, então A ≥ Z)\n" +
           uso},
      {"A = 0", {"8", "0"}, 2, "camadas_ic: o número de massa A vai de 1 a 999: \"0\"\n" + uso},
      {"a negative Z",
       {"-8", "17"},
       2,
       "camadas_ic: o número atômico Z vai de 1 a 118: \"-8\"\n" + uso},
      {"a negative A",
       {"8", "-17"},
       2,
       "camadas_ic: o número de massa A vai de 1 a 999: \"-17\"\n" + uso},
      {"a number too large to read",
       {"999999999999", "17"},
       2,
       "camadas_ic: o número atômico Z vai de 1 a 118: \"999999999999\"\n" + uso},
      {"a name that names no element",
       {"Xx", "17"},
       1,
       "camadas_ic: nenhum elemento se chama \"Xx\"; os mais próximos: xenônio (Xe), hidrogênio "
       "(H), hélio (He)\n"},

      // The options' values.
      {"no states",
       {"8", "17", "--estados", "0"},
       2,
       "camadas_ic: --estados precisa de um inteiro de 1 a 100: \"0\"\n" + uso},
      {"a count of states too large to read",
       {"8", "17", "--estados", "99999999999"},
       2,
       "camadas_ic: --estados precisa de um inteiro de 1 a 100: \"99999999999\"\n" + uso},
      {"a spin factor that quenches nothing away",
       {"8", "17", "--gs-efetivo", "1.5"},
       2,
       "camadas_ic: --gs-efetivo precisa de um número acima de 0 e até 1 (0.75 ou 0,75): "
       "\"1.5\"\n" +
           uso},
      {"a spin factor that is no number",
       {"8", "17", "--gs-efetivo", "0,7,5"},
       2,
       "camadas_ic: --gs-efetivo precisa de um número acima de 0 e até 1 (0.75 ou 0,75): "
       "\"0,7,5\"\n" +
           uso},
      {"a negative limit",
       {"8", "17", "--max-dimensao", "-1"},
       2,
       "camadas_ic: --max-dimensao precisa de um inteiro de 0 (sem limite) a 999 999 999 999 999: "
       "\"-1\"\n" +
           uso},
      {"an interaction of no known name",
       {"8", "17", "--interacao", "kb3x"},
       2,
       "camadas_ic: interação desconhecida: \"kb3x\"; as conhecidas são ckpot, usdb, usda, w, "
       "gxpf1a, kb3g e jun45 (em qualquer caixa), e o caminho de um arquivo .snt também serve\n" +
           uso},

      // The electromagnetic conventions and the yrast band.
      {"an oscillator frequency of no known form",
       {"10", "20", "--hw", "45-26"},
       2,
       "camadas_ic: --hw é 41, 45-25 ou um número de MeV acima de 0 e até 100 (14.5 ou 14,5): "
       "\"45-26\"\n" +
           uso},
      {"an oscillator frequency of zero",
       {"10", "20", "--hw", "0"},
       2,
       "camadas_ic: --hw é 41, 45-25 ou um número de MeV acima de 0 e até 100 (14.5 ou 14,5): "
       "\"0\"\n" +
           uso},
      {"--hw without its value",
       {"10", "20", "--hw"},
       2,
       "camadas_ic: --hw precisa de 41, 45-25 ou um número de MeV\n" + uso},
      {"a negative proton charge",
       {"10", "20", "--cargas", "-1.5", "0.5"},
       2,
       "camadas_ic: --cargas: a carga efetiva de próton é um número de 0 a 10, em e (1.5 ou 1,5): "
       "\"-1.5\"\n" +
           uso},
      {"a neutron charge that is no number",
       {"10", "20", "--cargas", "1,5", "meio"},
       2,
       "camadas_ic: --cargas: a carga efetiva de nêutron é um número de 0 a 10, em e (1.5 ou "
       "1,5): \"meio\"\n" +
           uso},
      {"one charge of two",
       {"10", "20", "--cargas", "1.5"},
       2,
       "camadas_ic: --cargas precisa de duas cargas, EP e EN (1.5 0.5)\n" + uso},
      {"three charges",
       {"10", "20", "--cargas", "1.5", "0.5", "0.3"},
       2,
       "camadas_ic: argumento a mais: \"0.3\"\n" + uso},
      {"--jmax without --yrast",
       {"10", "20", "--jmax", "4"},
       2,
       "camadas_ic: --jmax só vale com --yrast\n" + uso},
      {"a J that is no J",
       {"10", "20", "--yrast", "--jmax", "4.5"},
       2,
       "camadas_ic: --jmax precisa de um J inteiro ou meio-inteiro (8, 17/2): \"4.5\"\n" + uso},
      {"the yrast band of a whole space",
       {"--tabela", "--interacao", "usdb", "--yrast"},
       2,
       "camadas_ic: --yrast pede o núcleo, sem --tabela\n" + uso},
      {"the yrast band as CSV",
       {"10", "20", "--yrast", "--csv"},
       2,
       "camadas_ic: --yrast pede o núcleo, sem --csv\n" + uso},
      {"a count of states for the band",
       {"10", "20", "--yrast", "--estados", "3"},
       2,
       "camadas_ic: --estados não vale com --yrast: a banda é o estado mais baixo de cada J\n" +
           uso},
      {"a spin factor for the band",
       {"10", "20", "--yrast", "--gs-efetivo", "0.7"},
       2,
       "camadas_ic: --gs-efetivo não vale com --yrast: a banda não dá momentos magnéticos\n" + uso},
      {"a J above the space's",
       {"10", "20", "--yrast", "--jmax", "9"},
       1,
       "camadas_ic: --jmax 9: 20Ne tem J inteiro de 0 a 8 no espaço de usdb\n"},
      {"a half-integer J for an even nucleus",
       {"10", "20", "--yrast", "--jmax", "3/2"},
       1,
       "camadas_ic: --jmax 3/2: 20Ne tem J inteiro de 0 a 8 no espaço de usdb\n"},
      {"a band of one J",
       {"10", "20", "--yrast", "--jmax", "0"},
       1,
       "camadas_ic: --jmax 0: 20Ne tem J inteiro de 0 a 8 no espaço de usdb, e a banda pede ao "
       "menos dois J pares\n"},
      {"a band of one even J",
       {"10", "20", "--yrast", "--jmax", "1"},
       1,
       "camadas_ic: --jmax 1: 20Ne tem J inteiro de 0 a 8 no espaço de usdb, e a banda pede ao "
       "menos dois J pares\n"},
      {"an integer J for an odd nucleus",
       {"10", "21", "--yrast", "--jmax", "4"},
       1,
       "camadas_ic: --jmax 4: 21Ne tem J meio-inteiro de 1/2 a 19/2 no espaço de usdb\n"},
      {"the yrast band of a closed core",
       {"8", "16", "--yrast"},
       1,
       "camadas_ic: --yrast: 16O tem só J = 0 no espaço de usdb (0 núcleons de valência): não há "
       "banda\n"},

      // The Hamiltonian's controls: a factor from 0 to 5, an orbit named as
      // the program prints it with an energy within 50 MeV.
      {"a negative two-body factor",
       {"10", "20", "--escala-dois-corpos", "-1"},
       2,
       "camadas_ic: --escala-dois-corpos precisa de um número de 0 a 5 (0.5 ou 0,5): \"-1\"\n" +
           uso},
      {"a pn factor too large",
       {"10", "20", "--escala-pn", "7"},
       2,
       "camadas_ic: --escala-pn precisa de um número de 0 a 5 (0.5 ou 0,5): \"7\"\n" + uso},
      {"a pairing factor that is no number",
       {"10", "20", "--escala-pares", "meio"},
       2,
       "camadas_ic: --escala-pares precisa de um número de 0 a 5 (0.5 ou 0,5): \"meio\"\n" + uso},
      {"an energy without the orbit's value",
       {"10", "20", "--energia", "0d3/2"},
       2,
       "camadas_ic: --energia precisa de ÓRBITA=MEV, a órbita como o programa a escreve e de -50 "
       "a 50 MeV (0d3/2=3.5 ou 0d3/2=3,5): \"0d3/2\"\n" +
           uso},
      {"an orbit no shell has",
       {"10", "20", "--energia", "0d7/2=1"},
       2,
       "camadas_ic: --energia precisa de ÓRBITA=MEV, a órbita como o programa a escreve e de -50 "
       "a 50 MeV (0d3/2=3.5 ou 0d3/2=3,5): \"0d7/2=1\"\n" +
           uso},
      {"an energy too far",
       {"10", "20", "--energia", "0d3/2=60"},
       2,
       "camadas_ic: --energia precisa de ÓRBITA=MEV, a órbita como o programa a escreve e de -50 "
       "a 50 MeV (0d3/2=3.5 ou 0d3/2=3,5): \"0d3/2=60\"\n" +
           uso},
      {"the second of two energies bad",
       {"10", "20", "--energia", "0d3/2=1", "--energia", "1s1/2=x"},
       2,
       "camadas_ic: --energia precisa de ÓRBITA=MEV, a órbita como o programa a escreve e de -50 "
       "a 50 MeV (0d3/2=3.5 ou 0d3/2=3,5): \"1s1/2=x\"\n" +
           uso},

      // Requests the program reads but cannot meet.
      {"an orbit of another space",
       {"10", "20", "--energia", "0f7/2=1"},
       1,
       "camadas_ic: órbita 0f7/2 fora do espaço de usdb, que tem 0d5/2 1s1/2 0d3/2\n"},
      {"a nucleus outside every space",
       {"26", "86"},
       1,
       "camadas_ic: 86Fe (Z = 26, N = 60) fora dos espaços de valência: p (2 ≤ Z ≤ 8, 2 ≤ N ≤ 8), "
       "sd (8 ≤ Z ≤ 20, 8 ≤ N ≤ 20), pf (20 ≤ Z ≤ 40, 20 ≤ N ≤ 40) e f5pg9 (28 ≤ Z ≤ 50, 28 ≤ N "
       "≤ 50)\n"},
      {"a nucleus outside the space of the interaction named",
       {"29", "63", "--interacao", "usdb"},
       1,
       "camadas_ic: 63Cu (Z = 29, N = 34) fora do espaço de usdb: 8 ≤ Z ≤ 20 e 8 ≤ N ≤ 20\n"},
      {"a file whose core is not full below its orbits",
       {"40", "81", "--interacao", caroco},
       1,
       "camadas_ic: " + caroco +
           ": linha 3: o caroço do cabeçalho (Z 20, N 20) não é o das órbitas cheias abaixo das "
           "de valência (Z 40, N 40)\n"},
      {"a parity the nucleus cannot have, in a space of both",
       {"28", "56", "--interacao", "jun45", "--paridade", "-"},
       1,
       "camadas_ic: Z = 28, A = 56 não tem estados de paridade - no espaço de jun45 (0 prótons e "
       "0 nêutrons de valência)\n"},
      {"a parity a space of one parity does not have",
       {"14", "28", "--paridade", "-"},
       1,
       "camadas_ic: Z = 14, A = 28 não tem estados de paridade - no espaço de usdb (6 prótons e 6 "
       "nêutrons de valência)\n"},
      {"a parity that is not one",
       {"29", "63", "--paridade", "par"},
       2,
       "camadas_ic: --paridade é + ou -, não \"par\"\n" + uso},
      {"a nucleus outside the interaction named",
       {"8", "17", "--interacao", "gxpf1a"},
       1,
       "camadas_ic: 17O (Z = 8, N = 9) fora do espaço de gxpf1a: 20 ≤ Z ≤ 40 e 20 ≤ N ≤ 40\n"},
      {"an interaction file that is not there",
       {"8", "17", "--interacao", "/nao/existe.snt"},
       1,
       "camadas_ic: /nao/existe.snt: arquivo ou pasta inexistente\n"},
      {"a damaged interaction file",
       {"8", "17", "--interacao", ruim},
       1,
       "camadas_ic: " + ruim +
           ": linha 20: linha de um corpo malformada: esperados i, j e a "
           "energia\n"},
      // Counts in a sentence: digits grouped by spaces, the decimal comma.
      {"a basis above the limit given",
       {"24", "48", "--max-dimensao", "1000"},
       1,
       "camadas_ic: a base de 48Cr (Z = 24, A = 48) tem 1 963 461 estados, acima do limite de 1000 "
       "dado por --max-dimensao (precisaria de 508,2 MB de memória e cerca de 1 min de um núcleo "
       "de CPU); sem --max-dimensao, ou com 1963461, o cálculo roda assim mesmo\n"},
      {"a basis far above the default memory",
       {"30", "60"},
       1,
       "camadas_ic: a base de 60Zn (Z = 30, A = 60) tem 2 292 604 744 estados e o cálculo "
       "precisaria de 450,4 GB de memória, acima do limite de 2,0 GB, e cerca de 83 h 48 min de "
       "um núcleo de CPU; --max-memoria 450.5 o roda assim mesmo, se a máquina tiver essa memória "
       "livre\n"},
  };
  // Every row runs even when an earlier one fails, and the trace gives the row's name, since the
  // messages of neighbouring rows look much alike.
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = ic(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.erro, c.erro);
    // A refusal leaves standard output empty, so a pipe or a redirected file does not get half a
    // report or a lone CSV header.
    EXPECT_EQ(r.saida, "");
    // Refused before anything was built: a huge basis costs no memory.
    EXPECT_LT(r.pico_kb, 100 * 1024);
  }
}

// Every way of typing the same request gives the same output: the nucleus
// as camadas_medidas reads it, the interaction's name in any case, the
// decimal comma, an option given twice (the last one counts).
TEST(CamadasIc, TheSameRequestTypedAnotherWay) {
  // Appended after each row's own words. That order matters to the row with --estados 5, which
  // becomes "--estados 5 --estados 2 --csv" and must give two states.
  const std::vector<std::string> opcoes{"--estados", "2", "--csv"};
  // Takes the list by value so that it can be extended and returned without touching the row's
  // own.
  auto com = [&](std::vector<std::string> a) {
    a.insert(a.end(), opcoes.begin(), opcoes.end());
    return a;
  };
  // The reference of the loop below. It is checked with ASSERT, against a literal text, because a
  // wrong or empty reference would make the comparisons after it worthless.
  const corrida base = ic(com({"8", "17"}));
  ASSERT_EQ(base.status, 0);
  ASSERT_EQ(base.saida, cabecalho +
                            "8,17,9,usdb,3,1,-3.925700,0.000000,5,+,8.750000,-1.913000,R,"
                            "-2.600820,,,4\r\n"
                            "8,17,9,usdb,3,2,-3.207900,0.717800,1,+,0.750000,-1.913000,R,,"
                            "4.037122,,4\r\n");
  // Each spelling must give the same bytes, the interaction column too: "USDB" typed in capitals
  // is still printed as usdb.
  for (const std::vector<std::string>& a :
       {com({"17O"}), com({"O", "17"}), com({"o17"}), com({"oxigênio", "17"}),
        com({"Oxigenio", "17"}), com({"17", "O"}), com({"8", "17", "--interacao", "USDB"}),
        com({"8", "17", "--interacao", "Usdb"}), com({"8", "17", "--estados", "5"})}) {
    // Three words always exist: the shortest row, "17O" alone, has four after com adds its own
    // three.
    SCOPED_TRACE(a[0] + " " + a[1] + " " + a[2]);
    const corrida r = ic(a);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.saida, base.saida);
  }
  // --estados 5 then the options' --estados 2: the last one counts.
  const corrida virgula = ic({"8", "17", "--gs-efetivo", "0,7", "--estados", "1", "--csv"});
  // Equality of the comma and the point would also hold if the option were ignored in both, so the
  // last check compares with a run without it and asks for a difference.
  const corrida ponto = ic({"8", "17", "--gs-efetivo", "0.7", "--estados", "1", "--csv"});
  EXPECT_EQ(virgula.status, 0);
  EXPECT_EQ(virgula.saida, ponto.saida);
  EXPECT_NE(virgula.saida, ic({"8", "17", "--estados", "1", "--csv"}).saida);
}

// For a spreadsheet set to Portuguese: semicolons and decimal commas, a
// byte-order mark first; into a file with --saida, the same bytes.
TEST(CamadasIc, SpreadsheetAndFile) {
  // Run without ic, because its pattern needs commas and a decimal point and would not find this
  // residual. The residual is checked by its form further on.
  const corrida r = rodar_programa(programa, {"9", "17", "--estados", "1", "--csv", "--planilha"});
  EXPECT_EQ(r.status, 0);
  // The first three bytes are the UTF-8 byte-order mark. A hexadecimal escape takes in every
  // hexadecimal digit after it, and "z" is not one, so the mark ends where it should; a column
  // name beginning with a to f would need the literal split there.
  const std::string inicio =
      "\xef\xbb\xbfz;a;n;interacao;dimensao;indice;e_mev;ex_mev;dois_j;paridade;j2;mu;"
      "residuo_mev;q_efm2;be2_fund_e2fm4;bm1_fund_mun2;formato\r\n"
      "9;17;8;usdb;3;1;-3,925700;0,000000;5;+;8,750000;4,793000;";
  // ASSERT, because the next line takes the text from that length on, and substr throws when the
  // start is past the end of a shorter output.
  ASSERT_EQ(r.saida.substr(0, inicio.size()), inicio);
  const std::string residuo = r.saida.substr(inicio.size());
  // regex_match must cover all that is left: the residual with its decimal comma, Q, two empty
  // fields for a ground state with nothing below it, the 4 and one line end. A second row would
  // fail it.
  EXPECT_TRUE(std::regex_match(residuo, std::regex("[0-9],[0-9]e-[0-9]+;-7,802459;;;4\r\n")))
      << residuo;
  const std::string pasta = pasta_temporaria();
  // The three kinds of output: report, CSV and table. The first list is typed in full so that the
  // compiler takes the outer braces as a list of string vectors.
  for (const std::vector<std::string>& a :
       {std::vector<std::string>{"9", "17"},
        {"9", "17", "--csv"},
        {"--tabela", "--interacao", "usdb", "--max-dimensao", "1"}}) {
    std::vector<std::string> com_saida = a;
    com_saida.insert(com_saida.end(), {"--saida", pasta + "/saida.txt"});
    // Standard output must stay empty, so --saida moves the text and does not copy it.
    const corrida f = rodar_programa(programa, com_saida);
    EXPECT_EQ(f.status, 0) << a[0];
    EXPECT_EQ(f.saida, "") << a[0];
    // The file and the run on standard output come from two separate calculations, whose residuals
    // and product counts may differ. Both sides therefore pass through sem_residuo, the right one
    // inside ic.
    EXPECT_EQ(sem_residuo(ler(pasta + "/saida.txt")), ic(a).saida) << a[0];
  }
  limpar(pasta);
}

// A folder with an interaction and nothing else: the spectrum, and a word
// that the measurement is not there, instead of a failure on the missing
// NUBASE file.
TEST(CamadasIc, AFolderOfInteractionsAlone) {
  // The folder lacks three things, and each is answered by a sentence in its own section: NUBASE,
  // the table of quadrupole moments and niveis/. The interaction is the shipped one, so the
  // calculated numbers are those of OneNucleus.
  const std::string pasta = pasta_temporaria();
  escrever(pasta + "/usdb.snt", ler(std::string(MC_DADOS) + "/usdb.snt"));
  const corrida r = ic({"9", "17", "--dados", pasta});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  // The expected end of the report, from the ground state on. It names the folder as it was given,
  // so it has to be put together at run time.
  const std::string fim =
      "Estado fundamental\n"
      "  Mistura de configurações: J^pi 5/2+, mu +4.793 muN\n"
      "  Modelo extremo e medida: sem os dados medidos (a pasta \"" +
      pasta +
      "\" não tem nubase_3.mas20.txt)\n"
      "\n"
      "Observáveis eletromagnéticos\n"
      "  hbar omega = 41 A^(-1/3) MeV = 15.95 MeV (oscilador harmônico, b = 1.613 fm); cargas "
      "efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres\n"
      "  Q: momento de quadrupolo espectroscópico, em M = J\n"
      "  B: de cada estado para cada um mais baixo que as regras de seleção permitem; convenção de "
      "Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n"
      "\n"
      "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
      "       1   5/2+      0.000        -7.80\n"
      "       3   3/2+      6.037        -5.46\n"
      "\n"
      "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
      "    sem a tabela (a pasta \"" +
      pasta +
      "\" não tem elec_mom_recomm.csv)\n"
      "\n"
      "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
      "     2 1/2+  ->  1 5/2+             36.33              -\n"
      "     3 3/2+  ->  1 5/2+              6.36         3.0125\n"
      "     3 3/2+  ->  2 1/2+             12.11         0.0000\n"
      "\n"
      "Níveis medidos de 17F: nenhum (a pasta de dados não tem niveis/)\n";
  // The start of the tail is a difference of unsigned sizes. With an output shorter than the
  // expected text it would wrap to a huge number and substr would throw, so the test stops here
  // first.
  ASSERT_GE(r.saida.size(), fim.size());
  EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
  limpar(pasta);
}

// The core not excited: a basis of one state says why there is one state.
TEST(CamadasIc, OneStateSaysWhy) {
  // The three ways to a single state: nothing in the valence space (16O), everything full (40Ca),
  // and one kind empty with the other full (28O, 0 protons and 12 neutrons).
  for (const std::vector<std::string>& a :
       {std::vector<std::string>{"8", "16"}, {"20", "40"}, {"8", "28"}}) {
    const corrida r = ic(a);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(
        r.saida.find(nota_e + "Um só estado: os núcleons de valência vazios ou cheios na camada só "
                              "se arranjam de um modo, e neste espaço o caroço não se excita (os "
                              "estados excitados deste núcleo têm núcleons fora do espaço)\n\n"),
        std::string::npos)
        << a[0] << " " << a[1] << "\n"
        << r.saida;
  }
  // The counterpart: 17O has three states, and the sentence must not be there. Without this check
  // a program that printed it for every nucleus would pass.
  EXPECT_EQ(ic({"8", "17"}).saida.find("Um só estado"), std::string::npos);
}

// Several calculations at a time, the table's nuclei, a nucleus's two
// parities or the yrast band's J: the same bytes, in the same order, as one after another, whether
// the threads or the memory limit bound how many run at once.
TEST(CamadasIc, TheSameWhateverRunsAtOnce) {
  // The forms cover tables as text and as CSV, a nucleus with bases of both parities, and the
  // yrast band with one basis for each J. Each has at least three words, which the failure message
  // relies on when it prints forma[2].
  for (const std::vector<std::string>& forma :
       {std::vector<std::string>{"--tabela", "--interacao", "usdb", "--max-dimensao", "300"},
        {"--tabela", "--interacao", "usdb", "--max-dimensao", "300", "--csv"},
        {"--tabela", "--interacao", "jun45", "--max-dimensao", "50", "--csv", "--estados", "3"},
        {"30", "60", "--interacao", "jun45"},
        {"30", "60", "--interacao", "jun45", "--csv"},
        {"10", "20", "--yrast"}}) {
    std::vector<std::string> um = forma;
    // One calculation at a time is the reference. ASSERT follows, since comparing the others with
    // a failed run would say nothing.
    um.insert(um.end(), {"--paralelos", "1"});
    const corrida r1 = ic(um);
    ASSERT_EQ(r1.status, 0) << r1.erro;
    // The empty list leaves the number to the program's default. In the last one memory is the
    // bound: 0.02 GB is 20 MB, and two bases of 12 MB need 24, so the second must wait although
    // four are allowed.
    for (const std::vector<std::string>& quantos :
         {std::vector<std::string>{"--paralelos", "64"},
          {},
          // 0.02 GB: 60Zn's parities (12 MB each) one after the other, a few
          // of the tables' nuclei or of 20Ne's J (5 to 12 MB) at once.
          {"--paralelos", "4", "--max-memoria", "0.02"}}) {
      std::vector<std::string> args = forma;
      args.insert(args.end(), quantos.begin(), quantos.end());
      const corrida r = ic(args);
      EXPECT_EQ(r.status, 0) << r.erro;
      // Compared after sem_residuo, so the order and the digits printed must agree, but the
      // residuals and the counts of products may differ as long as each residual is within the
      // tolerance.
      EXPECT_EQ(r.saida, r1.saida)
          << forma[0] << " " << forma[2] << " " << (quantos.empty() ? "" : quantos[1]);
      // Standard error is compared too; for the CSV table it holds the count of nuclei left out.
      EXPECT_EQ(r.erro, r1.erro);
    }
  }
}

// `camadas_ic --tabela | head -1`: the header is written first and each
// nucleus's rows as soon as they are computed, and a reader that has closed
// the pipe ends the program at once, by SIGPIPE, even while it estimates
// the space or computes a nucleus. The whole pf table takes hours: a program
// that wrote at the end would never give that first line.
TEST(CamadasIc, TableToAReaderOfOneLine) {
  // The test starts the child by itself because it must choose the moment at which the reader
  // leaves: after the first line and not before it.
  int cano[2];
  ASSERT_EQ(::pipe(cano), 0);
  // These actions run in the child, in the order they are added: input from /dev/null, the pipe's
  // write end as standard output, errors to /dev/null.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, cano[1], 1);
  // The child must give up its copy of the read end. While any process holds one open the pipe has
  // a reader, and a write would fill it and then block instead of raising SIGPIPE.
  posix_spawn_file_actions_addclose(&fa, cano[0]);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  // args owns the text and argv only points into it, so args must not change or go away before the
  // spawn. posix_spawn wants pointers to char that are not const and a null pointer at the end.
  std::vector<std::string> args{programa, "--tabela", "--interacao", "gxpf1a"};
  std::vector<char*> argv;
  for (std::string& x : args) argv.push_back(x.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, 0 for success, and does not report through errno.
  // With no attributes given the child inherits which signals are ignored, so SIGPIPE must not be
  // ignored in the test process, or the child would get a failed write instead of the signal.
  ASSERT_EQ(posix_spawn(&pid, programa.c_str(), &fa, nullptr, argv.data(), environ), 0);
  // The actions are no longer needed once the child runs. The parent then closes its write end: if
  // it kept it, a child that ended without printing a line would leave the read below waiting for
  // an end of file that could not come.
  posix_spawn_file_actions_destroy(&fa);
  ::close(cano[1]);
  // Read byte by byte up to the first line end, which is not stored. Then the read end is closed
  // while the child is still at work, and its next write finds no reader.
  std::string linha;
  char c = 0;
  while (::read(cano[0], &c, 1) == 1 && c != '\n') linha += c;
  ::close(cano[0]);
  // The wait has no time limit: a program that did not notice the closed pipe would hold the test
  // here for as long as the table takes.
  int st = 0;
  ASSERT_EQ(::waitpid(pid, &st, 0), pid);
  EXPECT_EQ(
      linha,
      "Núcleo    Z   N    dimensão  estado      E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)");
  EXPECT_TRUE(WIFSIGNALED(st));
  // WTERMSIG has a meaning only when a signal ended the child, so 0 stands in for it otherwise and
  // the comparison fails with a readable number.
  EXPECT_EQ(WIFSIGNALED(st) ? WTERMSIG(st) : 0, SIGPIPE);
}

// A reader that leaves early (`camadas_ic 8 17 | head -1`): the program ends
// at once and quietly, by SIGPIPE, as camadas_medidas and cat do, whatever
// it was writing.
TEST(CamadasIc, ReaderThatLeavesEndsQuietly) {
  // A report, a CSV and two outputs that need no calculation, so the rule is checked on each path
  // that writes.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"8", "17"}, {"8", "17", "--csv"}, {"--help"}, {"--version"}}) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    // The arguments come first here and the program second, the reverse of rodar_programa.
    const corrida r = rodar_leitor_saiu(args, programa);
    // A run ended by a signal has no exit status, which is what -1 says. The number of the signal
    // is in sinal, and standard error must be empty: no message about the failed write.
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.sinal, SIGPIPE);
    EXPECT_EQ(r.erro, "");
  }
}

// The level-scheme figure: a file of its own, titled, with the pairs the
// report lists.
TEST(CamadasIc, LevelSchemeFigure) {
  const std::string pasta = pasta_temporaria();
  const corrida r = ic({"9", "17", "--svg", pasta + "/f17.svg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  const std::string s = ler(pasta + "/f17.svg");
  // The XML declaration is exactly 38 characters long and must be the first thing in the file,
  // since XML allows nothing before it, not even a blank.
  EXPECT_EQ(s.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_NE(s.find("<title>17F: níveis calculados (USDB) e medidos (RIPL-3), energia de "
                   "excitação</title>"),
            std::string::npos);
  // Counts the lines that join a calculated state to its measured level. The search restarts one
  // character past the last hit, or it would find the same one for ever. Three is the number of
  // pairs in the report of OneNucleus: levels 1, 2 and 6.
  std::size_t ligacoes = 0;
  for (std::size_t p = s.find("class=\"ligacao\""); p != std::string::npos;
       p = s.find("class=\"ligacao\"", p + 1)) {
    ++ligacoes;
  }
  EXPECT_EQ(ligacoes, 3u);
  limpar(pasta);
}

// --yrast: the lowest state of every J of 20Ne to the largest four nucleons
// make in the sd shell, beside the lowest firm level of each J; the 0+, 2+
// and 3+ from the halves of M = 0, the 1+ through the lift of the larger J
// (it lies above fifteen states of M = 1); with --svg, the ground bands
// and their transition energies drawn.
TEST(CamadasIc, YrastBand) {
  const std::string pasta = pasta_temporaria();
  const corrida r = ic({"10", "20", "--yrast", "--svg", pasta + "/ne20.svg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.saida,
            "Banda yrast de 20Ne (o estado mais baixo de cada J, na base de M = J)\n"
            "  hbar omega = 41 A^(-1/3) MeV = 15.10 MeV (oscilador harmônico, b = 1.657 fm); "
            "cargas efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres\n"
            "\n"
            "   J^pi   dimensão   Ex (MeV)   Q (e fm²)   B(E2; J -> J-2)   Egama (MeV)   | medido: "
            "nível   Ex (MeV)   Egama (MeV)\n"
            "     0+        640      0.000           -                 -             -   |       "
            "     1      0.000             -\n"
            "     1+        594     11.166       +3.29                 -             -   |       "
            "    47     11.262             -\n"
            "     2+        497      1.747      -13.78             45.77         1.747   |       "
            "     2      1.634         1.634\n"
            "     3+        354     10.485       -3.59              0.00        -0.681   |       "
            "    26      9.873        -1.389\n"
            "     4+        225      4.175      -17.25             54.02         2.429   |       "
            "     3      4.248         2.614\n"
            "     5+        116     11.652       -5.87             11.90         1.167   |       "
            "     -\n"
            "     6+         52      8.547      -16.62             40.17         4.372   |       "
            "    17      8.778         4.530\n"
            "     7+         16     13.997      -11.55              7.62         2.345   |       "
            "     -\n"
            "     8+          4     11.514      -15.28             27.37         2.967   |       "
            "    57     11.951         3.173\n"
            "  0+, 2+ e 3+: achados entre os mais baixos da metade de J par ou da de J ímpar da "
            "base de M = 0 (menor que a de M = J) e levados a M = J por J+; os outros J, buscados "
            "na base de M = J\n"
            "  Egama = E(J) - E(J-2); onde Egama cai ao subir J, a banda dobra para trás "
            "(backbending): outra configuração passa a ser a mais baixa\n"
            "  E(4+)/E(2+) = 2.39 (rotor 10/3 = 3.33, vibrador 2)\n"
            "  B(E2; 4+ -> 2+)/B(E2; 2+ -> 0+) = 1.18 (rotor 10/7 = 1.43, vibrador 2)\n"
            "  medido: E(4+)/E(2+) = 2.60\n"
            "  Medido: o nível mais baixo de J^pi firme de cada J (RIPL-3, IAEA 2023, de ENSDF); "
            "um nível de J^pi tentativo mais baixo pode ser o yrast de fato\n"
            "  Todos os J até 8 (J inteiro de 0 a 8 no espaço); núcleo par-par: a banda do estado "
            "fundamental é a dos J pares, os J ímpares ficam fora dela\n");
  const std::string s = ler(pasta + "/ne20.svg");
  EXPECT_NE(s.find("<title>20Ne: banda yrast calculada (usdb) e medida (RIPL-3)</title>"),
            std::string::npos);
  std::size_t pontos = 0;
  for (std::size_t p = s.find("<circle "); p != std::string::npos; p = s.find("<circle ", p + 1))
    ++pontos;
  // The line is the ground band: five energies, four transition energies;
  // the odd J are in the text only.
  EXPECT_EQ(pontos, 9u);
  limpar(pasta);
  // Every J, the odd ones of an even-even nucleus too: an odd J max is kept.
  const corrida sete = ic({"10", "20", "--yrast", "--jmax", "7"});
  EXPECT_EQ(sete.status, 0);
  EXPECT_NE(sete.saida.find("     7+         16     13.997"), std::string::npos);
  EXPECT_EQ(sete.saida.find("     8+"), std::string::npos);
}

// The conventions as asked: the moment scales with b^2 (45-25 gives a lower
// hbar omega than 41 at A = 20) and, at N = Z, with e_p + e_n.
TEST(CamadasIc, ConventionsAsAsked) {
  // Against YrastBand, b² grows by 15.10 / 13.19 = 1.146 and the sum of the charges falls from 2.0
  // to 1.8, a factor of 1.031. Q goes from -13.78 to -14.21, and B(E2), which takes the factor
  // squared, from 45.77 to 48.66. One charge is typed with a comma and the other with a point, to
  // show that both are read.
  const corrida r = ic({"10", "20", "--cargas", "1,3", "0.5", "--hw", "45-25", "--estados", "2"});
  EXPECT_EQ(r.status, 0);
  const std::size_t i = r.saida.find("Observáveis eletromagnéticos");
  // ASSERT, because substr throws when it is given npos as its start.
  ASSERT_NE(i, std::string::npos);
  // Only the section on electromagnetic observables is compared. The 0+ ground state has no Q, so
  // the table begins at state 2. The calculated moment is also given in barn for the comparison,
  // -14.21 e fm² / 100 = -0.142 b.
  EXPECT_EQ(r.saida.substr(i, r.saida.find("Níveis medidos") - i),
            "Observáveis eletromagnéticos\n"
            "  hbar omega = 45 A^(-1/3) - 25 A^(-2/3) MeV = 13.19 MeV (oscilador harmônico, b = "
            "1.773 fm); cargas efetivas e_p = 1.3 e, e_n = 0.5 e; g de M1 livres\n"
            "  Q: momento de quadrupolo espectroscópico, em M = J\n"
            "  B: de cada estado para cada um mais baixo que as regras de seleção permitem; "
            "convenção de Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n"
            "\n"
            "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
            "       2     2+      1.747       -14.21\n"
            "\n"
            "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
            "    estado 2 (2+): calculado -0.142 b; medido -0.23(3) b no nível de 1634 keV, 2+ "
            "(CER, 1981Sp07, PRep 73 369 (1981))\n"
            "\n"
            "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
            "     2 2+    ->  1 0+               48.66              -\n"
            "\n"
            "  B(E2; 2+ -> 0+) medido, derivado (RIPL-3, IAEA 2023, de ENSDF): 66.7 e² fm⁴, da "
            "meia-vida 7.300E-13 s do nível 2 (1.633674 MeV) e do gama de 1.6336 MeV para o "
            "fundamental (alfa 1.475e-04), supondo que esse gama é o único ramo: B = 1 / (1.223e9 "
            "s^-1 E^5 tau (1 + alfa)), tau = T1/2 / ln 2\n"
            "  B(E2; 2+ -> 0+) calculado: 48.7 e² fm⁴ (estado 2 -> 1)\n"
            "\n");
}

// The levels are data like the others: a folder without them, or with a
// damaged file, is refused with the file and the line, status 1.
TEST(CamadasIc, LevelFilesMissingOrDamaged) {
  // The difference from AFolderOfInteractionsAlone is the mkdir: with no niveis/ at all the report
  // says so and goes on, but once the folder exists the file of the element is required. Its name
  // carries Z in three digits, z009.dat for fluorine.
  const std::string pasta = pasta_temporaria();
  escrever(pasta + "/usdb.snt", ler(std::string(MC_DADOS) + "/usdb.snt"));
  ::mkdir((pasta + "/niveis").c_str(), 0755);
  corrida r = ic({"9", "17", "--dados", pasta});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erro, "camadas_ic: " + pasta + "/niveis/z009.dat: arquivo ou pasta inexistente\n");
  EXPECT_EQ(r.saida, "");
  escrever(pasta + "/niveis/z009.dat",
           " 17F    17    9    2    0    1    1   16.794799    0.600268\n"
           "  1   0.000000   2.5  1  6.437E+01  0 u                    5/2+  0\n");
  // The same request again, now with the file there but damaged. Standard output stays empty in
  // both cases, although the spectrum itself needs none of the levels.
  r = ic({"9", "17", "--dados", pasta});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erro, "camadas_ic: " + pasta +
                        "/niveis/z009.dat: linha 1: 17F anuncia 2 níveis e o arquivo traz 1\n");
  EXPECT_EQ(r.saida, "");
  limpar(pasta);
}

// The quadrupole table is data like the others: a damaged copy is refused
// with the file and the line, status 1, and nothing is printed.
TEST(CamadasIc, QuadrupoleTableDamaged) {
  // The table is optional, as AFolderOfInteractionsAlone shows, but one that is present must be
  // whole: this header has 3 fields where 12 are expected. NUBASE and niveis/ are missing as well,
  // and the message names neither.
  const std::string pasta = pasta_temporaria();
  escrever(pasta + "/usdb.snt", ler(std::string(MC_DADOS) + "/usdb.snt"));
  escrever(pasta + "/elec_mom_recomm.csv", "z,n.n+n.z,symbol\n");
  const corrida r = ic({"9", "17", "--dados", pasta});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erro,
            "camadas_ic: " + pasta + "/elec_mom_recomm.csv: linha 1: 3 campos em vez de 12\n");
  EXPECT_EQ(r.saida, "");
  limpar(pasta);
}

// Output that cannot be written is a failure, with the system's reason.
TEST(CamadasIc, FailedWrite) {
  // Linux's /dev/full accepts the open and fails each write for lack of space, so the program
  // learns of it only when its output is really written. ic has no argument for the target of the
  // output, hence rodar_programa with its third one.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"8", "17"}, std::vector<std::string>{"8", "17", "--csv"}}) {
    const corrida r = rodar_programa(programa, args, "/dev/full");
    // A full device ends with a status and a message, unlike a reader that leaves, which ends the
    // program by SIGPIPE with nothing said. Status 0 here would let a script take a truncated file
    // for a good one.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "camadas_ic: stdout: não há espaço no disco\n");
  }
}

}  // namespace
}  // namespace teste
