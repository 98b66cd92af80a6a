// The level-scheme figure on a small scheme: what is drawn where, that it
// is well-formed XML with a title, and that it holds no colour a black and
// white print would lose.
#include "saidas/esquema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace saidas {
namespace {

fontes::nivel_medido nv(double e, const char* jpi, const char* marca = "") {
  fontes::nivel_medido v;
  v.energia = e;
  char b[32];
  std::snprintf(b, sizeof b, "%.6f", e);
  v.texto_energia = b;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  v.marca = marca;
  return v;
}

// 0+, 2+, 4+ and a second 2+ computed; measured the same with a 3- (outside
// the sd shell), a level relative to X, a tentative level that ends the
// complete part, one above it, and one above what is drawn.
esquema fixture() {
  esquema e;
  e.nucleo = "24Mg";
  e.calculo = "USDB";
  e.fonte_calculo = "B. A. Brown e W. A. Richter, Phys. Rev. C 74, 034315 (2006)";
  e.cs = {{0, 0, 1}, {1.5, 4, 1}, {4.0, 8, 1}, {4.3, 4, 1}, {5.0, 6, 1}};
  e.ns = {nv(0, "0+"),     nv(1.368672, "2+"), nv(4.122889, "4+"),   nv(4.12389, "3-"),
          nv(4.9, "(3+)"), nv(5.2, "2+"),      nv(1.0, "(6+)", "X"), nv(9.0, "4+")};
  e.p = comparacao::parear(e.cs, e.ns, {true, false});
  e.emax = 6.0;
  return e;
}

// The fixture with its electromagnetic side: Q of the J >= 1 states, and
// E2 arrows of 150 (15 px wide), 3 (the least width) and 0.4 e^2 fm^4 (below
// what is drawn).
esquema com_em() {
  esquema e = fixture();
  em_esquema m;
  m.q = {std::nullopt, -13.78, -17.2, 8.5, 0.0};
  m.e2 = {{1, 0, 150.0}, {3, 0, 3.0}, {2, 1, 0.4}};
  m.quais = "de cada estado para o mais baixo";
  m.convencoes = "hbar omega = 14.00 MeV";
  m.forma = "Aqui Q(2+) = -13.78 e fm², negativo: prolato.";
  e.em = m;
  return e;
}

std::size_t contar(const std::string& s, const std::string& t) {
  std::size_t n = 0;
  for (std::size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++n;
  return n;
}

TEST(Esquema, WhatIsDrawn) {
  const esquema e = fixture();
  const std::string s = svg_esquema(e, true);
  EXPECT_EQ(s.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_NE(s.find("<title>24Mg: níveis calculados (USDB) e medidos (RIPL-3), energia de "
                   "excitação</title>"),
            std::string::npos);
  // Computed: 0+, 2+, 4+ paired; the second 2+ (the measured one is above
  // Ec) and the 3+ without partner.
  EXPECT_EQ(contar(s, "class=\"nivel calculado par\""), 3u);
  EXPECT_EQ(contar(s, "class=\"nivel calculado sem-par\""), 2u);
  // Measured: three pairs; 3- [p], (3+) [t], 2+ at 5.2 [c] apart; 9.0 above
  // what is drawn and the X level not drawn.
  EXPECT_EQ(contar(s, "class=\"nivel medido par\""), 3u);
  EXPECT_EQ(contar(s, "class=\"nivel medido sem-par\""), 3u);
  EXPECT_EQ(contar(s, "data-motivo=\"p\""), 1u);
  EXPECT_EQ(contar(s, "data-motivo=\"t\""), 1u);
  EXPECT_EQ(contar(s, "data-motivo=\"c\""), 1u);
  EXPECT_EQ(contar(s, "data-e=\"9.000\""), 0u);
  EXPECT_EQ(contar(s, "data-jpi=\"(6+)\""), 0u);
  EXPECT_NE(s.find("1 nível de energia relativa a uma banda de energia desconhecida (X) não "
                   "desenhado"),
            std::string::npos);
  // One joining line per pair, from the computed state to its partner.
  const std::regex ligacao(
      "<line class=\"ligacao\" data-calculado=\"([0-9]+)\" "
      "data-medido=\"([0-9]+)\"");
  std::vector<std::pair<int, int>> pares;
  for (auto i = std::sregex_iterator(s.begin(), s.end(), ligacao); i != std::sregex_iterator();
       ++i) {
    pares.emplace_back(std::stoi((*i)[1]), std::stoi((*i)[2]));
  }
  EXPECT_EQ(pares, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(contar(s, "<line class=\"completeza\" data-e=\"4.900\""), 1u);
  // The level's hover text says what the file says.
  EXPECT_NE(s.find("<title>medido: (3+) (tentativa), 4.900000 MeV, meia-vida não dada; sem par: "
                   "J^pi não firme</title>"),
            std::string::npos);
  // The sources, both of them.
  EXPECT_NE(s.find("Medido: RIPL-3, IAEA 2023, de ENSDF (R. Capote et al., Nucl. Data Sheets "
                   "110, 3107 (2009); INDC(NDS)-0702)."),
            std::string::npos);
  EXPECT_NE(s.find("Calculado: camadas_ic, USDB (B. A. Brown e W. A. Richter, Phys. Rev. C 74, "
                   "034315 (2006))."),
            std::string::npos);
  // For a page: no XML declaration, the same figure.
  EXPECT_EQ(svg_esquema(e, false), s.substr(39));
}

// A partner above the energy drawn is drawn with its line all the same.
TEST(Esquema, PartnerAboveTheEnergyDrawn) {
  esquema e = fixture();
  e.emax = 3.0;
  const std::string s = svg_esquema(e, false);
  EXPECT_EQ(contar(s, "class=\"ligacao\""), 3u);
  EXPECT_EQ(contar(s, "class=\"nivel medido par\""), 3u);
  EXPECT_EQ(contar(s, "class=\"nivel medido sem-par\""), 0u);
}

// Two measured levels 1 keV apart keep labels one line apart.
TEST(Esquema, CloseLevelsKeepTheirLabelsApart) {
  const std::string s = svg_esquema(fixture(), false);
  const std::regex grupo(
      "<g class=\"nivel medido [a-z-]+\" data-indice=\"([0-9]+)\"[^>]*>.*\n(?:<line[^\n]*\n)"
      "<text x=\"[0-9.]+\" y=\"([0-9.]+)\"");
  std::vector<double> y(8, -1);
  for (auto i = std::sregex_iterator(s.begin(), s.end(), grupo); i != std::sregex_iterator(); ++i) {
    y[static_cast<std::size_t>(std::stoi((*i)[1]))] = std::stod((*i)[2]);
  }
  // 4+ at 4.122889 is paired, 3- at 4.12389 is not: different columns, and
  // each label stands on its level.
  ASSERT_GT(y[2], 0);
  ASSERT_GT(y[3], 0);
  EXPECT_NEAR(y[2], y[3], 0.2);
  // 2+ at 1.368672 and the ground state are far apart: no shift.
  ASSERT_GT(y[1], 0);
  EXPECT_GT(y[0] - y[1], 13);
}

TEST(Esquema, LabelsOfOneColumnDoNotOverlap) {
  esquema e = fixture();
  e.cs = {{0, 0, 1}, {1.0, 4, 1}, {1.001, 8, 1}, {1.002, 12, 1}};
  e.ns = {nv(0, "0+"), nv(1.0, "2+"), nv(1.001, "4+"), nv(1.002, "6+")};
  e.p = comparacao::parear(e.cs, e.ns, {true, false});
  const std::string s = svg_esquema(e, false);
  const std::regex rotulo(
      "<g class=\"nivel (calculado|medido) par\"[^\n]*\n"
      "<line[^\n]*\n<text x=\"[0-9.]+\" y=\"([0-9.]+)\"");
  std::vector<double> calc, med;
  for (auto i = std::sregex_iterator(s.begin(), s.end(), rotulo); i != std::sregex_iterator();
       ++i) {
    ((*i)[1] == "calculado" ? calc : med).push_back(std::stod((*i)[2]));
  }
  for (const auto* ys : {&calc, &med}) {
    ASSERT_EQ(ys->size(), 4u);
    std::vector<double> o = *ys;
    std::sort(o.begin(), o.end());
    for (std::size_t k = 1; k < o.size(); ++k) EXPECT_GE(o[k] - o[k - 1], 12.99);
  }
}

// The electromagnetic side: one arrow per B(E2) at or above the least
// drawn, as wide as the legend's scale says, from the upper state's level
// down; Q beside each J^pi that has one and in its title; the rule of the
// shape and its reading in the legend, the figure taller by those lines.
// Without it, none of these.
TEST(Esquema, SetasE2EQ) {
  const std::string s = svg_esquema(com_em(), false);
  EXPECT_EQ(contar(s, "<g class=\"e2\""), 2u);
  EXPECT_NE(s.find("<g class=\"e2\" data-de=\"1\" data-para=\"0\" data-be2=\"150.00\"><title>E2 "
                   "2+ (2) -&gt; 0+ (1): B(E2) = 150.00 e² fm⁴</title><line x1=\"272.00\" "
                   "y1=\"525.00\" x2=\"272.00\" y2=\"640.00\" stroke=\"#000000\" "
                   "stroke-width=\"15.00\"/>\n<path d=\"M262.00,640.00 L282.00,640.00 "
                   "L272.00,660.00 Z\" fill=\"#000000\"/></g>"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("data-de=\"3\" data-para=\"0\" data-be2=\"3.00\">"), std::string::npos);
  EXPECT_NE(s.find("x2=\"285.00\" y2=\"654.50\" stroke=\"#000000\" stroke-width=\"0.50\"/>"),
            std::string::npos);
  EXPECT_EQ(contar(s, "data-be2=\"0.40\""), 0u);
  EXPECT_NE(s.find(">2+ Q -13.8</text>"), std::string::npos);
  EXPECT_NE(s.find("calculado 2: 2+, 1.500 MeV, Q = -13.78 e fm²</title>"), std::string::npos);
  EXPECT_NE(s.find(">4+ Q -17.2</text>"), std::string::npos);
  EXPECT_NE(s.find(">3+ Q 0.0</text>"), std::string::npos);
  EXPECT_EQ(contar(s, ">0+ Q"), 0u);
  EXPECT_NE(s.find(">Aqui Q(2+) = -13.78 e fm², negativo: prolato.</text>"), std::string::npos);
  EXPECT_NE(
      s.find(">Forma intrínseca: num núcleo deformado de simetria axial, o 2+ da banda K = 0 do "
             "estado fundamental tem Q(2+) = -(2/7) Q0,"),
      std::string::npos);
  EXPECT_EQ(s.find("height=\"816.00\""), std::string::npos);

  const std::string sem = svg_esquema(fixture(), false);
  EXPECT_EQ(contar(sem, "class=\"e2\""), 0u);
  EXPECT_EQ(contar(sem, " Q "), 0u);
  EXPECT_EQ(contar(sem, "Forma intrínseca"), 0u);
  EXPECT_NE(sem.find("height=\"816.00\""), std::string::npos);
}

// Every colour is a grey: nothing is told by hue alone.
TEST(Esquema, GreysOnly) {
  const std::string s = svg_esquema(com_em(), true);
  const std::regex cor("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
  std::size_t n = 0;
  for (auto i = std::sregex_iterator(s.begin(), s.end(), cor); i != std::sregex_iterator(); ++i) {
    ++n;
    EXPECT_EQ((*i)[1], (*i)[2]) << (*i)[0];
    EXPECT_EQ((*i)[2], (*i)[3]) << (*i)[0];
  }
  EXPECT_GT(n, 0u);
  EXPECT_EQ(s.find("rgb("), std::string::npos);
}

TEST(Esquema, WellFormed) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  }
  const std::string caminho = testing::TempDir() + "esquema_test.svg";
  {
    std::ofstream f(caminho, std::ios::binary);
    f << svg_esquema(com_em(), true);
  }
  EXPECT_EQ(std::system(("xmllint --noout '" + caminho + "'").c_str()), 0);
  std::remove(caminho.c_str());
}

}  // namespace
}  // namespace saidas
