// The report of every outcome, byte for byte, as whole sessions.
#include "dialogue/report.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogo.h"
#include "transcrito.h"

namespace teste {
namespace {

const std::string eh = " O valor do mu eh:  ";
const std::string schmidt = " O valor do mu eh (por Schmidt):  ";
const std::string finais = " Resultados finais ................................\r\n";

// The five records of escrever.
std::string resultados(const std::string& spin, const std::string& paridade, const std::string& mu,
                       const std::string& ms) {
  return vazio + " Spin: " + spin + "  Paridade:  " + paridade + crlf + eh + mu + " muN\r\n" +
         schmidt + ms + " muN\r\n" + vazio;
}

std::string calmup(const std::string& j, const std::string& l, const std::string& mu) {
  return " j =  " + j + " s =  0.5 l =  " + l + crlf + " mu =  " + mu + crlf;
}

std::string combinados(int menor, int maior, int paridade, const std::string& mu,
                       const std::string& ms) {
  return vazio + " Resultados finais combinados .....................\r\n" + vazio +
         " Possiveis Spins:  " + std::to_string(menor) + "     ou     " + std::to_string(maior) +
         crlf + " Paridade:  " + std::to_string(paridade) + crlf + eh + mu + " muN\r\n" +
         " O valor do mu eh (por Schimdt):  " + ms + " muN\r\n" + vazio;
}

const std::string proton = " [ Nucleons desemparelhados ]\r\n Dados para o Proton ........\r\n";
const std::string neutron = " Dados para o Neutron .......\r\n";

// One calculation for Z and A, answered n and an empty line.
transcrito um(const char* canto, const std::string& z, const std::string& a, const std::string& n,
              const std::string& relatorio) {
  return {canto, z + "\n" + a + "\nn\n\n", abertura(n) + relatorio + pedido_repetir, pausa, 0};
}

TEST(Report, EveryOutcome) {
  const transcrito linhas[] = {
      um("odd proton in 1p3/2", "3", "7", "4",
         calmup("1.5", "1.", "3.79") + finais + resultados("3/2 ", "-1", "3.79", "3.795")),
      um("odd neutron in 1d5/2", "8", "17", "9",
         finais + resultados("5/2 ", "1", "-1.91", "-1.915")),
      um("odd-odd: proton 1d3/2, neutron 1f7/2", "19", "40", "21",
         proton + calmup("1.5", "2.", "0.12600002") +
             resultados("3/2 ", "1", "0.12600002", "0.12299995") + neutron +
             resultados("7/2 ", "-1", "-1.91", "-1.915") +
             combinados(2, 5, -1, "-1.7839999", "-1.792")),
      um("even-even", "6", "12", "6", par_par),
      um("Z above 112", "113", "250", "137", invalido),
      um("a negative odd Z", "-3", "5", "8", invalido),
      um("the upper limits themselves: a neutron in 1j15/2 with a four-character label", "112",
         "285", "173", finais + resultados("15/2", "-1", "-1.91", "-1.915")),
      um("Z 113 with a small A", "113", "1", "-112", invalido),
      um("A above 285", "2", "286", "284", invalido),
      um("both above", "113", "286", "173", invalido),
      um("a negative odd N", "2", "1", "-1", invalido),
      um("a negative even Z counts as even", "-2", "5", "7",
         finais + resultados("1/2 ", "-1", "0.63666666", "0.6383333")),
      um("Z 0: an odd neutron in 1s1/2", "0", "1", "1",
         finais + resultados("1/2 ", "1", "-1.91", "-1.915")),
      um("Z 1, N 0: an odd proton in 1s1/2", "1", "1", "0",
         calmup("0.5", "0.", "2.79") + finais + resultados("1/2 ", "1", "2.79", "2.795")),
      um("Z 0 and A 0: even-even", "0", "0", "0", par_par),
      um("odd-odd with both in 1p3/2", "3", "6", "3",
         proton + calmup("1.5", "1.", "3.79") + resultados("3/2 ", "-1", "3.79", "3.795") +
             neutron + resultados("3/2 ", "-1", "-1.91", "-1.915") +
             combinados(0, 3, 1, "1.88", "1.8800001")),
      um("odd-odd with both in 1p1/2: the two sums differ in the last place", "7", "14", "7",
         proton + calmup("0.5", "1.", "-0.26333332") +
             resultados("1/2 ", "-1", "-0.26333332", "-0.26500002") + neutron +
             resultados("1/2 ", "-1", "0.63666666", "0.6383333") +
             combinados(0, 1, 1, "0.37333333", "0.3733333")),
      // Odd counts above 184 have no level: refused before any record of the
      // nucleon's report.
      um("an odd neutron count of 283", "2", "285", "283", invalido),
      um("an odd proton with an odd neutron count of 185", "1", "186", "185", invalido),
      um("an even neutron count above 184 needs no level", "1", "187", "186",
         calmup("0.5", "0.", "2.79") + finais + resultados("1/2 ", "1", "2.79", "2.795")),
      um("N wraps around in 32 bits", "-2147483647", "2147483647", "-2", invalido),
  };
  for (const transcrito& t : linhas) confere(t);
}

// A second calculation clears the screen again and repeats the banner.
TEST(Report, SecondCalculationStartsOnAClearedScreen) {
  resultado r = sessao("6\n12\ns\n3\n7\nn\n\n");
  const std::string primeira = abertura("6") + par_par + pedido_repetir;
  ASSERT_EQ(r.limpezas.size(), 2u);
  EXPECT_EQ(r.limpezas[0], 0u);
  EXPECT_EQ(r.limpezas[1], primeira.size());
  EXPECT_EQ(r.saida.substr(primeira.size(), banner.size()), banner);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace teste
