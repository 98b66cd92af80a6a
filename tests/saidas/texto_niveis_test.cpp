// The report's section of measured levels on a small scheme, whole: the
// layout is what the user reads, so a change to it shows here.
#include "saidas/texto_niveis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace saidas {
namespace {

// Builds small lists of measured levels by hand and compares the whole text printed for them,
// character for character. The helper formats the energy text from the number and takes both the
// parsed J^pi and its class from one string, so the rows depend on the real parser and classifier.
// The first test passes calculated and measured levels through the pairing, then gives both lists
// and the result to the report. The second skips the pairing and fills in half-lives itself, since
// the helper sets none.
fontes::nivel_medido nv(int numero, double e, const char* jpi, const char* marca = "") {
  fontes::nivel_medido v;
  v.numero = numero;
  v.energia = e;
  char b[32];
  std::snprintf(b, sizeof b, "%.6f", e);
  v.texto_energia = b;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  v.marca = marca;
  return v;
}

// 48Sc's lowest levels as the library gives them, against a calculation that
// puts 4+ lowest.
TEST(TextoNiveis, GroundStateElsewhereAndLevelsWithoutPartner) {
  // The second number is twice J: 8 prints as 4+ and 12 as 6+. The highest energy, 1.050457, lies
  // 1 MeV below the 2.050 in the heading.
  const std::vector<comparacao::calculado> cs = {
      {0, 8, 1}, {0.009358, 12, 1}, {0.028369, 10, 1}, {0.495153, 6, 1}, {1.050457, 4, 1}};
  // Level 4 has no J^pi, so its energy becomes Ec. Level 5 matches the calculated 3+ but lies
  // above Ec and stays unpaired. Level 8 is only counted, and level 9, above 2.050 MeV, is in no
  // line of the text.
  const std::vector<fontes::nivel_medido> ns = {
      nv(1, 0, "6+*"),      nv(2, 0.13093, "5+"),    nv(3, 0.25233, "4+"),
      nv(4, 0.388, ""),     nv(5, 0.62261, "3+"),    nv(6, 1.096, "7+"),
      nv(7, 1.40177, "2-"), nv(8, 0.5, "(3-)", "X"), nv(9, 2.5, "2+")};
  // The flags admit positive parity and exclude negative. Level 7 is also above Ec, yet its
  // printed reason is parity.
  const comparacao::pareamento p = comparacao::parear(cs, ns, {true, false});
  // The differences -0.252330, +0.009358 and -0.102561 have a mean square of about 0.02476, whose
  // root is 0.157.
  EXPECT_EQ(texto_niveis("48Sc", cs, ns, p),
            "Níveis medidos de 48Sc (RIPL-3, IAEA 2023, de ENSDF) até 2.050 MeV\n"
            "  Completo (todo nível com J^pi firme) abaixo de Ec = 0.388 MeV: o nível 4, "
            "J^pi não dado, é o primeiro sem J^pi firme\n"
            "\n"
            "  Estado calculado              Nível medido par\n"
            "   n   J^pi   Ex (MeV)     nível   J^pi     E (MeV)   calc. - med.\n"
            "   1     4+      0.000         3   4+      0.252330         -0.252\n"
            "   2     6+      0.009         1   6+*     0.000000         +0.009\n"
            "   3     5+      0.028         2   5+      0.130930         -0.103\n"
            "   4     3+      0.495         -   sem par medido\n"
            "   5     2+      1.050         -   sem par medido\n"
            "  3 pares, raiz da média dos quadrados das diferenças 0.157 MeV\n"
            "  O estado fundamental medido, 6+, é o estado calculado 2, a 0.009 MeV; o "
            "calculado mais baixo é 4+\n"
            "\n"
            "  Níveis medidos sem par\n"
            "     nível    E (MeV)   J^pi              atribuição    por quê\n"
            "         4   0.388000   -                 desconhecida  J^pi não firme\n"
            "         5   0.622610   3+                firme         acima da energia até "
            "onde o esquema medido está completo\n"
            "         6   1.096000   7+                firme         acima da energia até "
            "onde o esquema medido está completo\n"
            "         7   1.401770   2-                firme         paridade fora do espaço\n"
            "  1 nível tem energia relativa a uma banda de energia desconhecida (X, SP...): "
            "não comparável\n"
            "  Pares: o n-ésimo estado calculado de um J^pi com o n-ésimo nível medido desse "
            "J^pi, só atribuições firmes, só abaixo de Ec (camadas_ic --help)\n");
}

// camadas_medidas' list: the lowest levels of known energy, each with its
// flag and half-life as published; levels relative to X counted apart.
TEST(TextoNiveis, LowestLevels) {
  // Level 2 is relative to X, so it takes none of the three places although 0.5 is below 1.368672;
  // level 5 is the one left out by the limit.
  std::vector<fontes::nivel_medido> ns = {nv(1, 0, "0+"), nv(2, 0.5, "(6+)", "X"),
                                          nv(3, 1.368672, "2+"), nv(4, 4.1, "(1,2)+"),
                                          nv(5, 4.2, "")};
  // A stable level prints a word; its published text does not appear.
  ns[0].t = {fontes::meia_vida::tipo::estavel, 0, "-1.000E+00"};
  // Here the published text is printed unchanged, with the unit added.
  ns[2].t = {fontes::meia_vida::tipo::segundos, 1.33e-12, "1.330E-12"};
  EXPECT_EQ(texto_niveis_baixos(ns, 3),
            "\n"
            "Níveis medidos mais baixos (RIPL-3, IAEA 2023, de ENSDF; J^pi do texto do ENSDF)\n"
            "  nível    E (MeV)   J^pi              atribuição    meia-vida\n"
            "      1   0.000000   0+                firme         estável\n"
            "      3   1.368672   2+                firme         1.330E-12 s\n"
            "      4   4.100000   (1,2)+            candidatos    -\n"
            "  (3 dos 4 níveis de energia conhecida)\n"
            "  1 nível de energia relativa a uma banda de energia desconhecida (X, SP...) não "
            "mostrado\n");
  EXPECT_EQ(texto_sem_niveis("209Bi", "o motivo"), "Níveis medidos de 209Bi: nenhum (o motivo)\n");
}

}  // namespace
}  // namespace saidas
