// The report of every outcome, byte for byte, as whole sessions.
#include "dialogue/report.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "dialogo.h"
#include "transcrito.h"

namespace teste {
namespace {

const std::string eh = " O valor do mu eh:  ";
const std::string schmidt = " O valor do mu eh (por Schmidt):  ";
// Expected only when a single nucleon is unpaired; the odd-odd rows carry the headings proton and
// neutron in its place.
const std::string finais = " Resultados finais ................................\r\n";

// The five records of escrever.
std::string resultados(const std::string& spin, const std::string& paridade, const std::string& mu,
                       const std::string& ms) {
  // The spin label is four characters wide, blank included: "3/2 " leaves three spaces before
  // "Paridade" and "15/2" leaves two. Callers must pass the padding themselves.
  return vazio + " Spin: " + spin + "  Paridade:  " + paridade + crlf + eh + mu + " muN\r\n" +
         schmidt + ms + " muN\r\n" + vazio;
}

// Goes before the results of an odd proton only; the rows with an odd neutron expect no such
// records. The spin s is the same in every report, so it is part of the text and not an argument.
std::string calmup(const std::string& j, const std::string& l, const std::string& mu) {
  return " j =  " + j + " s =  0.5 l =  " + l + crlf + " mu =  " + mu + crlf;
}

// Follows the two resultados blocks of an odd-odd nucleus. With spins 3/2 and 7/2 the limits are
// |1.5 - 3.5| = 2 and 1.5 + 3.5 = 5, and parities 1 and -1 multiply to -1. The moments are sums,
// 0.12600002 - 1.91 giving -1.7839999. The arguments are written out in the table, so this helper
// checks no arithmetic.
std::string combinados(int menor, int maior, int paridade, const std::string& mu,
                       const std::string& ms) {
  // The Schmidt line has its own spelling and wording here, so the constant schmidt cannot replace
  // it: the comparison is byte for byte.
  return vazio + " Resultados finais combinados .....................\r\n" + vazio +
         " Possiveis Spins:  " + std::to_string(menor) + "     ou     " + std::to_string(maior) +
         crlf + " Paridade:  " + std::to_string(paridade) + crlf + eh + mu + " muN\r\n" +
         " O valor do mu eh (por Schimdt):  " + ms + " muN\r\n" + vazio;
}

// The bracketed title belongs to the proton's heading because the proton is reported first; it
// appears once per odd-odd report, and the neutron's heading goes without it.
const std::string proton = " [ Nucleons desemparelhados ]\r\n Dados para o Proton ........\r\n";
const std::string neutron = " Dados para o Neutron .......\r\n";

// One calculation for Z and A, answered n and an empty line.
transcrito um(const char* canto, const std::string& z, const std::string& a, const std::string& n,
              const std::string& relatorio) {
  // The input answers four reads in order: Z, A, "n" to the repeat question and an empty line to
  // the final pause. N is passed separately because the opening shows it, and a literal keeps the
  // expected value apart from the program's own subtraction.
  return {canto, z + "\n" + a + "\nn\n\n", abertura(n) + relatorio + pedido_repetir, pausa, 0};
}

// Rows come in groups: the kinds of nucleus, the limits on Z and A from both sides, then small,
// negative and wrapped counts. For the last row, 2147483647 + 2147483647 = 4294967294, which is -2
// modulo 2^32.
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
  // The "s" asks for another calculation, so one session holds an even-even nucleus and then an
  // odd proton.
  resultado r = sessao("6\n12\ns\n3\n7\nn\n\n");
  const std::string primeira = abertura("6") + par_par + pedido_repetir;
  // An assertion that stops the test, since the next lines index both entries.
  ASSERT_EQ(r.limpezas.size(), 2u);
  EXPECT_EQ(r.limpezas[0], 0u);
  // Clearings are recorded as offsets into the output. The second must fall right after the first
  // repeat question, before any byte of the new banner.
  EXPECT_EQ(r.limpezas[1], primeira.size());
  EXPECT_EQ(r.saida.substr(primeira.size(), banner.size()), banner);
  EXPECT_EQ(r.status, 0);
}

// What the listener of calculations is told, as one line of text, so that a
// difference shows whole. Reals in their shortest exact form.
std::string real(float x) {
  // to_chars writes no terminator, so the string is built from the range up to fim. Different
  // floats give different text, apart from NaNs, so comparing text loses no precision.
  char b[32];
  auto [fim, erro] = std::to_chars(b, b + sizeof b, x);
  EXPECT_EQ(erro, std::errc{});
  return std::string(b, fim);
}

// The spin label is quoted to make its trailing blank visible in a failure, and its length comes
// from the array because it carries no terminator.
std::string texto(const consola::nucleon_calculado& c) {
  if (!c.presente) return "-";
  return "l " + real(c.l) + " j " + real(c.j) + " spin '" + std::string(c.spin, sizeof c.spin) +
         "' paridade " + std::to_string(c.paridade) + " mu " + real(c.mu) + " schmidt " +
         real(c.mu_schmidt);
}

std::string texto(const consola::calculo& c) {
  std::string t = "Z " + std::to_string(c.z) + " A " + std::to_string(c.a) + " N " +
                  std::to_string(c.n) + (c.valido ? " valido" : " invalido") + "; proton " +
                  texto(c.proton) + "; neutron " + texto(c.neutron);
  // Combined values enter the text only when both nucleons are present; for other nuclei a
  // difference in those fields goes unnoticed.
  if (c.proton.presente && c.neutron.presente) {
    t += "; spins " + std::to_string(c.spin_menor) + " " + std::to_string(c.spin_maior) +
         " paridade " + std::to_string(c.paridade) + " mu " + real(c.mu) + " schmidt " +
         real(c.mu_schmidt);
  }
  return t;
}

// N is an argument because a - z would overflow a signed 32-bit integer in the wrapping case. The
// nucleons are left absent, which is already the full expectation for even-even and invalid input.
consola::calculo nucleo(std::int32_t z, std::int32_t a, std::int32_t n, bool valido) {
  consola::calculo c;
  c.z = z;
  c.a = a;
  c.n = n;
  c.valido = valido;
  return c;
}

// The reference to an array of five accepts just a four-character literal with its terminator, so
// "3/2" without the blank does not compile. The terminator is not copied.
consola::nucleon_calculado nucleon(float l, float j, const char (&spin)[5], std::int32_t paridade,
                                   float mu, float mu_schmidt) {
  consola::nucleon_calculado c;
  c.presente = true;
  c.l = l;
  c.j = j;
  std::copy(spin, spin + 4, c.spin);
  c.paridade = paridade;
  c.mu = mu;
  c.mu_schmidt = mu_schmidt;
  return c;
}

// The calculation is taken by value, so the helpers can be nested around nucleo in the table
// without touching a shared object.
consola::calculo so_proton(consola::calculo c, const consola::nucleon_calculado& p) {
  c.proton = p;
  return c;
}

consola::calculo so_neutron(consola::calculo c, const consola::nucleon_calculado& n) {
  c.neutron = n;
  return c;
}

// The combined values are given, not derived from p and n, so that a wrong sum in the program
// cannot be repeated here.
consola::calculo ambos(consola::calculo c, const consola::nucleon_calculado& p,
                       const consola::nucleon_calculado& n, std::int32_t menor, std::int32_t maior,
                       std::int32_t paridade, float mu, float mu_schmidt) {
  c.proton = p;
  c.neutron = n;
  c.spin_menor = menor;
  c.spin_maior = maior;
  c.paridade = paridade;
  c.mu = mu;
  c.mu_schmidt = mu_schmidt;
  return c;
}

// The listener (the terminal page's module has one) is told, after each
// calculation, the values that calculation's report wrote: the numbers are
// those of the transcripts of EveryOutcome above.
TEST(Report, TheListenerIsToldWhatTheReportWrote) {
  // An empty calculos means that the listener must not be called at all.
  struct caso {
    const char* canto;
    std::string entrada;
    std::vector<consola::calculo> calculos;
  };
  const caso casos[] = {
      // Each class of nucleus.
      {"odd proton",
       "3\n7\nn\n\n",
       {so_proton(nucleo(3, 7, 4, true), nucleon(1.0f, 1.5f, "3/2 ", -1, 3.79f, 3.795f))}},
      {"odd neutron",
       "8\n17\nn\n\n",
       {so_neutron(nucleo(8, 17, 9, true), nucleon(2.0f, 2.5f, "5/2 ", 1, -1.91f, -1.915f))}},
      {"odd-odd: both nucleons and the combined results",
       "19\n40\nn\n\n",
       {ambos(nucleo(19, 40, 21, true), nucleon(2.0f, 1.5f, "3/2 ", 1, 0.12600002f, 0.12299995f),
              nucleon(3.0f, 3.5f, "7/2 ", -1, -1.91f, -1.915f), 2, 5, -1, -1.7839999f, -1.792f)}},
      {"even-even: no unpaired nucleon", "6\n12\nn\n\n", {nucleo(6, 12, 6, true)}},
      {"invalid: Z above 112", "113\n250\nn\n\n", {nucleo(113, 250, 137, false)}},
      {"invalid: an odd count without a level", "2\n285\nn\n\n", {nucleo(2, 285, 283, false)}},
      // The values read, not retyped: N as the dialogue computed it.
      {"N wraps around in 32 bits",
       "-2147483647\n2147483647\nn\n\n",
       {nucleo(-2147483647, 2147483647, -2, false)}},
      {"a four-character spin label",
       "112\n285\nn\n\n",
       {so_neutron(nucleo(112, 285, 173, true), nucleon(7.0f, 7.5f, "15/2", -1, -1.91f, -1.915f))}},
      // One entry per calculation, in order; none for a calculation whose
      // reads did not complete.
      {"two calculations",
       "6\n12\ns\n3\n7\nn\n\n",
       {nucleo(6, 12, 6, true),
        so_proton(nucleo(3, 7, 4, true), nucleon(1.0f, 1.5f, "3/2 ", -1, 3.79f, 3.795f))}},
      {"the end of input after Z", "19\n", {}},
      {"a second calculation cut short", "6\n12\ns\n19\n", {nucleo(6, 12, 6, true)}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const resultado r = sessao(c.entrada);
    std::vector<std::string> obtidos;
    for (const consola::calculo& x : r.calculos) obtidos.push_back(texto(x));
    std::vector<std::string> esperados;
    for (const consola::calculo& x : c.calculos) esperados.push_back(texto(x));
    // Comparing whole vectors checks the number and the order of the calls as well as their
    // values.
    EXPECT_EQ(obtidos, esperados);
  }
}

// Each calculation is told once its report is whole: standard output then
// ends with the report's last record, and the next byte is the repeat
// question.
TEST(Report, TheListenerIsToldAfterTheLastRecord) {
  const resultado r = sessao("19\n40\ns\n6\n12\nn\n\n");
  // Without this count the loop below would pass on an empty list. The session covers two
  // different endings, the combined results and the even-even report.
  ASSERT_EQ(r.calculos_em.size(), 2u);
  for (const std::size_t em : r.calculos_em) {
    // The two checks pin the moment from both sides: a call before the last record fails the
    // first, and one after the question has been written fails the second.
    EXPECT_EQ(r.saida.substr(em - vazio.size(), vazio.size()), vazio);
    EXPECT_EQ(r.saida.substr(em, pedido_repetir.size()), pedido_repetir);
  }
}

}  // namespace
}  // namespace teste
