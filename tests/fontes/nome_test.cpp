// Finding a nucleus by what a student types, against the shipped NUBASE:
// every form names the same nucleus, and a name that matches nothing says
// which names are nearest.
#include "fontes/nome.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "fontes/nubase.h"

namespace medidas {
namespace {

const nubase& shipped() {
  static const nubase nb = ler_nubase(std::string(MC_DADOS) + "/nubase_3.mas20.txt");
  return nb;
}

// The table of names is data: each row's symbol is the one the data give
// for that Z, for every Z the data hold.
TEST(Nome, TableAgreesWithTheSymbolsOfTheData) {
  std::map<int, std::string> simbolo;
  for (const estado_nubase& e : shipped().estados) {
    std::size_t k = 0;
    while (k < e.nome.size() && std::isdigit(static_cast<unsigned char>(e.nome[k]))) ++k;
    simbolo.emplace(e.z, e.nome.substr(k));
  }
  ASSERT_EQ(simbolo.size(), elementos.size());
  for (const auto& [z, s] : simbolo) {
    EXPECT_EQ(elementos[static_cast<std::size_t>(z)].simbolo, s) << "Z = " << z;
  }
}

TEST(Nome, EveryFormNamesTheSameNucleus) {
  const nomes ns(shipped());
  struct caso {
    std::vector<std::string> palavras;
    int z, a;
  };
  const caso linhas[] = {
      {{"Bi", "209"}, 83, 209},
      {{"209Bi"}, 83, 209},
      {{"Bi-209"}, 83, 209},
      {{"bi209"}, 83, 209},
      {{"BI209"}, 83, 209},
      {{"bismuto", "209"}, 83, 209},
      {{"Bismuto", "209"}, 83, 209},
      {{"83", "209"}, 83, 209},
      {{"209-Bi"}, 83, 209},
      {{"209", "Bi"}, 83, 209},
      {{"209", "bismuto"}, 83, 209},
      // Accents may be left out or typed.
      {{"potassio", "40"}, 19, 40},
      {{"potássio", "40"}, 19, 40},
      {{"POTÁSSIO", "40"}, 19, 40},
      // The case that tells them apart: "n" is the neutron, "N" nitrogen.
      {{"n", "1"}, 0, 1},
      {{"N", "14"}, 7, 14},
      {{"nitrogênio", "14"}, 7, 14},
      // Names whose symbol is not their initials.
      {{"ouro", "197"}, 79, 197},
      {{"chumbo", "208"}, 82, 208},
      {{"W", "184"}, 74, 184},
      {{"Og", "294"}, 118, 294},
  };
  for (const caso& c : linhas) {
    const achado r = achar(ns, c.palavras);
    EXPECT_TRUE(r.ok()) << c.palavras[0] << ": " << r.erro;
    EXPECT_EQ(r.z, c.z) << c.palavras[0];
    EXPECT_EQ(r.a, c.a) << c.palavras[0];
  }
}

TEST(Nome, WhatNamesNothing) {
  const nomes ns(shipped());
  struct caso {
    const char* canto;
    std::vector<std::string> palavras;
    std::string erro;
  };
  const caso linhas[] = {
      {"a misspelt name: the nearest three",
       {"bismuta", "209"},
       "nenhum elemento se chama \"bismuta\"; os mais próximos: bismuto (Bi), níquel (Ni), bromo "
       "(Br)"},
      {"a symbol that is none",
       {"Xx", "3"},
       "nenhum elemento se chama \"Xx\"; os mais próximos: xenônio (Xe), hidrogênio (H), hélio "
       "(He)"},
      {"joined, a misspelt name; a tie goes to the lower Z",
       {"oro197"},
       "nenhum elemento se chama \"oro\"; os mais próximos: boro (B), ouro (Au), oxigênio (O)"},
      {"A is not a number", {"Bi", "2O9"}, "o número de massa deve ser um inteiro: \"2O9\""},
      {"A too long to be one", {"Bi", "20900"}, "o número de massa deve ser um inteiro: \"20900\""},
      {"letters on both sides", {"Bi209Bi"}, "o número de massa deve ser um inteiro: \"209Bi\""},
      {"a control byte is quoted escaped",
       {"\x1b[2J", "1"},
       "nenhum elemento se chama \"\\x1b[2J\"; os mais próximos: hidrogênio (H), hélio (He), lítio "
       "(Li)"},
      {"no letters and no A",
       {"2-0-9"},
       "não entendo \"2-0-9\" como núcleo: diga Z e A (83 209), o símbolo e A (Bi 209, 209Bi, "
       "Bi-209) ou o nome e A (bismuto 209)"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const achado r = achar(ns, c.palavras);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.erro, c.erro);
  }
  // One bare number is Z without its A: the caller asks for A.
  const achado z = achar(ns, {"83"});
  EXPECT_TRUE(z.so_numero);
  EXPECT_EQ(z.z, 83);
}

TEST(Nome, FoldingDropsCaseAndAccents) {
  EXPECT_EQ(dobrar("Potássio"), "potassio");
  EXPECT_EQ(dobrar("NÍQUEL"), "niquel");
  EXPECT_EQ(dobrar("Ç"), "c");
  EXPECT_EQ(dobrar("×"), "\xc3\x97");  // no letter under it: kept as it is
}

}  // namespace
}  // namespace medidas
