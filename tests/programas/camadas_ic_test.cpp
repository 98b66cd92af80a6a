// camadas_ic as a user runs it, on the shipped interactions and data: its
// outputs byte for byte, its refusals with the whole message and status.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "programas/rodar.h"

namespace teste {
namespace {

const std::string programa = MC_IC;
const std::string uso =
    "uso: camadas_ic Z A [--interacao usdb|usda|w|gxpf1a|ARQUIVO] [--estados K] [--csv]\n"
    "                    [--gs-efetivo FATOR] [--max-dimensao N] [--dados PASTA]\n"
    "     camadas_ic --tabela --interacao NOME [--csv] [--estados K] [--max-dimensao N]\n"
    "     camadas_ic --help | --version\n";
const std::string cabecalho =
    "z,a,n,interacao,dimensao,indice,e_mev,ex_mev,dois_j,paridade,j2,mu,residuo_mev\r\n";

// The residuals are rounding noise, different from one compiler to the
// next: the texts are compared with them replaced by R (and the count of
// products, the library's business, by P), each checked to be below the
// tolerance.
std::string sem_residuo(const std::string& s) {
  static const std::regex csv(R"(,([0-9.]+e[-+][0-9]+)\r\n)");
  static const std::regex texto(R"(Resíduo alcançado: ([0-9.]+e[-+][0-9]+) MeV (.*), em [0-9]+ )");
  std::string r;
  for (const std::regex* e : {&csv, &texto}) {
    for (auto k = std::sregex_iterator(s.begin(), s.end(), *e); k != std::sregex_iterator(); ++k) {
      EXPECT_LE(std::stod((*k)[1]), 1e-6) << (*k)[0];
    }
  }
  r = std::regex_replace(s, csv, ",R\r\n");
  return std::regex_replace(r, texto, "Resíduo alcançado: R MeV $2, em P ");
}

corrida ic(const std::vector<std::string>& args) {
  corrida r = rodar_programa(programa, args);
  r.saida = sem_residuo(r.saida);
  return r;
}

// One nucleon above the core: the spectrum is the one-body energies and the
// moments the Schmidt values, so every digit is known beforehand.
TEST(CamadasIc, OneNucleus) {
  const corrida r = ic({"9", "17"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.saida,
            "Núcleo 17F (Z = 9, N = 8, A = 17)\n"
            "Espaço de valência: sd (0d3/2 0d5/2 1s1/2) sobre o caroço 16O, interação usdb\n"
            "Valência: 1 próton e 0 nêutrons\n"
            "Dimensão da base (M = 1/2): 3\n"
            "\n"
            "Estados mais baixos (energia de valência, sem a do caroço)\n"
            "   n     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
            "   1      -3.926      0.000   5/2+    8.7500     +4.793\n"
            "   2      -3.208      0.718   1/2+    0.7500     +2.793\n"
            "   3       2.112      6.037   3/2+    3.7500     +0.124\n"
            "Resíduo alcançado: R MeV (no máximo 1e-06), em P produtos H·v\n"
            "\n"
            "Estado fundamental\n"
            "  Mistura de configurações: J^pi 5/2+, mu +4.793 muN\n"
            "  Modelo extremo: J^pi 5/2+ (próton 1d5/2), mu de Schmidt 4.795 muN\n"
            "  Medido: J^pi 5/2+ (NUBASE2020), mu +4.7213(3) muN (IAEA)\n"
            "  Veredito da mistura: J^pi concorda; mu dentro de 0.3 muN do medido\n"
            "  Veredito do modelo extremo: J^pi concorda; mu dentro de 0.3 muN do medido\n");
}

// The options reach the calculation: another interaction, fewer states,
// quenched spin g-factors, the CSV rows.
TEST(CamadasIc, OptionsAndCsv) {
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    std::string saida;
  };
  const caso linhas[] = {
      {"USDB, two states",
       {"8", "17", "--estados", "2", "--csv"},
       cabecalho + "8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.913000,R\r\n"
                   "8,17,9,usdb,3,1,-3.207900,0.717800,1,+,0.750000,-1.913000,R\r\n"},
      {"W's one-body energies",
       {"8", "17", "--interacao", "w", "--estados", "1", "--csv"},
       cabecalho + "8,17,9,w,3,0,-3.947800,0.000000,5,+,8.750000,-1.913000,R\r\n"},
      {"spin g-factors times 0.7",
       {"8", "17", "--gs-efetivo", "0.7", "--estados", "1", "--csv"},
       cabecalho + "8,17,9,usdb,3,0,-3.925700,0.000000,5,+,8.750000,-1.339100,R\r\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = ic(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.saida, c.saida);
  }
}

// The table of a space within a limit: the nuclei whose basis fits, in
// order of Z then N, and how many were left out.
TEST(CamadasIc, TableWithinALimit) {
  const corrida r =
      ic({"--tabela", "--interacao", "usdb", "--max-dimensao", "3", "--estados", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.saida,
            "Núcleo    Z   N    dimensão   n      E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n"
            "16O       8   8           1   1     0.000000   0.000000     0+    0.0000          -\n"
            "17O       8   9           3   1    -3.925700   0.000000   5/2+    8.7500     -1.913\n"
            "27O       8  19           3   1   -38.713061   0.000000   3/2+    3.7500     +1.148\n"
            "28O       8  20           1   1   -38.885534   0.000000     0+    0.0000          -\n"
            "17F       9   8           3   1    -3.925700   0.000000   5/2+    8.7500     +4.793\n"
            "29F       9  20           3   1   -62.262743   0.000000   5/2+    8.7500     +4.793\n"
            "27K      19   8           3   1   -38.713061   0.000000   3/2+    3.7500     +0.124\n"
            "39K      19  20           3   1  -264.495782   0.000000   3/2+    3.7500     +0.124\n"
            "28Ca     20   8           1   1   -38.885534   0.000000     0+    0.0000          -\n"
            "29Ca     20   9           3   1   -62.262743   0.000000   5/2+    8.7500     -1.913\n"
            "39Ca     20  19           3   1  -264.495782   0.000000   3/2+    3.7500     +1.148\n"
            "40Ca     20  20           1   1  -279.960701   0.000000     0+    0.0000          -\n"
            "157 núcleos do espaço acima do limite (dimensão 3) ficaram de fora\n");
  const corrida c =
      ic({"--tabela", "--interacao", "usdb", "--max-dimensao", "1", "--estados", "1", "--csv"});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.saida, cabecalho +
                         "8,16,8,usdb,1,0,0.000000,0.000000,0,+,0.000000,,R\r\n"
                         "8,28,20,usdb,1,0,-38.885534,0.000000,0,+,0.000000,,R\r\n"
                         "20,28,8,usdb,1,0,-38.885534,0.000000,0,+,0.000000,,R\r\n"
                         "20,40,20,usdb,1,0,-279.960701,0.000000,0,+,0.000000,,R\r\n");
}

TEST(CamadasIc, Refusals) {
  struct caso {
    const char* canto;
    std::vector<std::string> args;
    int status;
    std::string erro;
  };
  const std::string ruim = MC_RUIM;
  const caso linhas[] = {
      {"nothing asked", {}, 2, "camadas_ic: diga Z e A, ou --tabela\n" + uso},
      {"an unknown option",
       {"8", "17", "--cor"},
       2,
       "camadas_ic: opção desconhecida: \"--cor\"\n" + uso},
      // The option left without its value is named.
      {"an option without its value",
       {"8", "17", "--interacao"},
       2,
       "camadas_ic: --interacao precisa de um valor\n" + uso},
      {"not a number", {"Si", "28"}, 2, "camadas_ic: não é um número: Z = Si\n" + uso},
      {"Z without A", {"8"}, 2, "camadas_ic: falta A depois de Z\n" + uso},
      {"the table without an interaction",
       {"--tabela"},
       2,
       "camadas_ic: --tabela pede --interacao\n" + uso},
      {"a nucleus and the table",
       {"8", "17", "--tabela", "--interacao", "usdb"},
       2,
       "camadas_ic: Z A e --tabela se excluem\n" + uso},
      {"no states",
       {"8", "17", "--estados", "0"},
       2,
       "camadas_ic: --estados vai de 1 a 100\n" + uso},
      {"a spin factor that quenches nothing away",
       {"8", "17", "--gs-efetivo", "1.5"},
       2,
       "camadas_ic: --gs-efetivo fica acima de 0 e até 1\n" + uso},
      {"a nucleus outside every space",
       {"50", "100"},
       1,
       "camadas_ic: 100Sn (Z = 50, N = 50) fora dos espaços de valência: sd (8 ≤ Z, N ≤ 20) e pf "
       "(20 ≤ Z, N ≤ 40)\n"},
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
      {"a basis above the limit given",
       {"24", "48", "--max-dimensao", "1000"},
       1,
       "camadas_ic: a base de Z = 24, A = 48 tem 1.963.461 estados, acima do limite de 1.000 "
       "(precisaria de 639 MB de memória)\n"},
      {"a basis far above the default memory",
       {"30", "60"},
       1,
       "camadas_ic: a base de Z = 30, A = 60 tem 2.292.604.744 estados e o cálculo precisaria de "
       "685.5 GB de memória, acima do limite de 2.0 GB\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const corrida r = ic(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.erro, c.erro);
    EXPECT_EQ(r.saida, "");
    // Refused before anything was built: a huge basis costs no memory.
    EXPECT_LT(r.pico_kb, 100 * 1024);
  }
}

// Output that cannot be written is a failure, with the system's reason.
TEST(CamadasIc, FailedWrite) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"8", "17"}, std::vector<std::string>{"8", "17", "--csv"}}) {
    const corrida r = rodar_programa(programa, args, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "camadas_ic: stdout: não há espaço no disco\n");
  }
}

}  // namespace
}  // namespace teste
