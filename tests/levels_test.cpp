// The filling order, checked against properties recomputed here from the
// physics rather than copied from the table.
#include "modelo/levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace camadas {
namespace {

std::string spin_de(const nivel& nv) { return std::string(nv.spin, sizeof nv.spin); }

// Each level holds 2j + 1 nucleons, the ranges follow one another from 1 to
// 184, and the closed shells end exactly at the magic numbers.
TEST(Levels, FillingOrderProperties) {
  // Oscillator shell N holds (N + 1)(N + 2) nucleons, so the shells up to N
  // close at (N + 1)(N + 2)(N + 3) / 3: 2, 8, 20, 40, 70, 112, 168. From N = 3
  // on, spin-orbit pulls the j = N + 1/2 level (2N + 2 nucleons) of shell N
  // down onto the shells below, and the gap closes after it.
  std::set<int> magicos;
  auto oscilador = [](int n) { return (n + 1) * (n + 2) * (n + 3) / 3; };
  for (int n = 0; n <= 2; ++n) magicos.insert(oscilador(n));
  for (int n = 3; n <= 7; ++n) magicos.insert(oscilador(n - 1) + 2 * n + 2);
  ASSERT_EQ(magicos, (std::set<int>{2, 8, 20, 28, 50, 82, 126, 184}));
  const std::set<std::string> fecham = {"1s1/2", "1p1/2",  "1d3/2",  "1f7/2",
                                        "1g9/2", "1h11/2", "1i13/2", "1j15/2"};
  std::set<int> fechos;
  int antes = 0;
  for (const camada& c : ordem_de_enchimento()) {
    SCOPED_TRACE(c.nome);
    const nivel& nv = c.estado;
    EXPECT_EQ(c.ultimo - antes, static_cast<int>(2 * nv.j + 1));
    // The name's letter is l and its fraction j: "1d5/2" is l 2, j 5/2.
    const std::string nome = c.nome;
    EXPECT_EQ(std::string("spdfghij").find(nome[1]), static_cast<std::size_t>(nv.l));
    EXPECT_EQ(nome.substr(2), std::to_string(static_cast<int>(2 * nv.j)) + "/2");
    EXPECT_EQ(nv.caso == 1 ? nv.l + 0.5f : nv.l - 0.5f, nv.j);
    EXPECT_TRUE(nv.caso == 1 || nv.caso == 2);
    EXPECT_EQ(nv.paridade, static_cast<int>(nv.l) % 2 == 0 ? 1 : -1);
    // The label spells j, blank-padded to four characters.
    std::string rotulo = std::to_string(static_cast<int>(2 * nv.j)) + "/2";
    rotulo.resize(4, ' ');
    EXPECT_EQ(spin_de(nv), rotulo);
    EXPECT_EQ(magicos.count(c.ultimo), fecham.count(nome));
    if (fecham.count(nome) != 0) fechos.insert(c.ultimo);
    antes = c.ultimo;
  }
  EXPECT_EQ(antes, contagem_max);
  EXPECT_EQ(fechos, magicos);
  EXPECT_EQ(ordem_de_enchimento().size(), 29u);
}

// The level each count gets, at the corners of the ranges.
TEST(Levels, Lookup) {
  struct caso {
    std::int32_t contagem;
    float l, j;
    std::int32_t caso_, paridade;
    const char* spin;
  };
  const caso linhas[] = {
      {1, 0, 0.5f, 1, 1, "1/2 "},    {2, 0, 0.5f, 1, 1, "1/2 "},   {8, 1, 0.5f, 2, -1, "1/2 "},
      {9, 2, 2.5f, 1, 1, "5/2 "},    {19, 2, 1.5f, 2, 1, "3/2 "},  {21, 3, 3.5f, 1, -1, "7/2 "},
      {51, 4, 3.5f, 2, 1, "7/2 "},   {71, 5, 5.5f, 1, -1, "11/2"}, {82, 5, 5.5f, 1, -1, "11/2"},
      {83, 5, 4.5f, 2, -1, "9/2 "},  {113, 6, 6.5f, 1, 1, "13/2"}, {143, 6, 5.5f, 2, 1, "11/2"},
      {154, 6, 5.5f, 2, 1, "11/2"},  {155, 4, 3.5f, 2, 1, "7/2 "}, {169, 7, 7.5f, 1, -1, "15/2"},
      {184, 7, 7.5f, 1, -1, "15/2"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.contagem);
    nivel nv;
    desdobramento(c.contagem, nv);
    EXPECT_EQ(nv.l, c.l);
    EXPECT_EQ(nv.j, c.j);
    EXPECT_EQ(nv.caso, c.caso_);
    EXPECT_EQ(nv.paridade, c.paridade);
    EXPECT_EQ(spin_de(nv), c.spin);
  }
}

// Every count from 1 to 184 has a level with the invariants; none outside.
TEST(Levels, EveryCount) {
  for (std::int32_t k = 1; k <= contagem_max; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(tem_nivel(k));
    nivel nv;
    desdobramento(k, nv);
    EXPECT_EQ(nv.j - nv.l, nv.caso == 1 ? 0.5f : -0.5f);
    EXPECT_EQ(nv.paridade, std::fmod(nv.l, 2.0f) == 0 ? 1 : -1);
    EXPECT_EQ(std::stoi(spin_de(nv)), static_cast<int>(2 * nv.j));
  }
  for (std::int32_t k : {0, -1, 185, -2147483647 - 1, 2147483647}) EXPECT_FALSE(tem_nivel(k));
}

}  // namespace
}  // namespace camadas
