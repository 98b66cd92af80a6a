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
    EXPECT_FALSE(r.uso) << "a name, not a rule of the line";
    EXPECT_EQ(r.erro, c.erro);
  }
  // One bare number is Z without its A: the caller asks for A.
  const achado z = achar(ns, {"83"});
  EXPECT_TRUE(z.so_numero);
  EXPECT_EQ(z.z, 83);
}

// Numbers out of their range, and A below Z, break a rule of the command
// line: the message names the rule, and the programs refuse the line.
TEST(Nome, NumbersOutsideTheirRanges) {
  const nomes ns(shipped());
  struct caso {
    const char* canto;
    std::vector<std::string> palavras;
    int z_minimo;
    std::string erro;
  };
  const caso linhas[] = {
      {"a negative Z", {"-8", "17"}, 0, "o número atômico Z vai de 0 a 118: \"-8\""},
      {"a negative Z alone", {"-8"}, 0, "o número atômico Z vai de 0 a 118: \"-8\""},
      {"Z beyond the table", {"119", "300"}, 0, "o número atômico Z vai de 0 a 118: \"119\""},
      {"Z too large to read",
       {"999999999999", "17"},
       1,
       "o número atômico Z vai de 1 a 118: \"999999999999\""},
      {"the neutron where Z starts at 1",
       {"n", "1"},
       1,
       "o número atômico Z vai de 1 a 118: \"n\""},
      {"Z = 0 where Z starts at 1", {"0", "1"}, 1, "o número atômico Z vai de 1 a 118: \"0\""},
      {"a negative A", {"8", "-17"}, 0, "o número de massa A vai de 1 a 999: \"-17\""},
      {"A = 0", {"8", "0"}, 0, "o número de massa A vai de 1 a 999: \"0\""},
      {"A too long", {"Bi", "20900"}, 0, "o número de massa A vai de 1 a 999: \"20900\""},
      {"A with a plus", {"O", "+17"}, 0, "o número de massa A vai de 1 a 999: \"+17\""},
      {"A below Z",
       {"20", "10"},
       0,
       "A = 10 é menor que Z = 20: o número de massa conta os prótons e os nêutrons (A = Z + N, "
       "então A ≥ Z)"},
      {"A below Z, by symbol",
       {"10Ca"},
       0,
       "A = 10 é menor que Z = 20: o número de massa conta os prótons e os nêutrons (A = Z + N, "
       "então A ≥ Z)"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    const achado r = achar(ns, c.palavras, c.z_minimo);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.uso);
    EXPECT_EQ(r.erro, c.erro);
  }
  // At the edges of the ranges, a nucleus.
  EXPECT_TRUE(achar(ns, {"118", "999"}).ok());
  EXPECT_TRUE(achar(ns, {"n", "1"}).ok());
  EXPECT_TRUE(achar(ns, {"1", "1"}, 1).ok());
  EXPECT_TRUE(achar(ns, {"8", "8"}).ok());
}

// Without the data the table alone names the elements, and every form
// reads as with the data (camadas_ic may run on a folder of interactions).
TEST(Nome, TheTableAloneReadsTheSame) {
  const nomes sem_dados;
  const nomes com_dados(shipped());
  for (const std::vector<std::string>& p :
       std::vector<std::vector<std::string>>{{"17O"},
                                             {"O", "17"},
                                             {"oxigênio", "17"},
                                             {"8", "17"},
                                             {"n", "1"},
                                             {"N", "14"},
                                             {"Og", "294"},
                                             {"bismuta", "209"}}) {
    const achado a = achar(sem_dados, p), b = achar(com_dados, p);
    EXPECT_EQ(a.z, b.z) << p[0];
    EXPECT_EQ(a.a, b.a) << p[0];
    EXPECT_EQ(a.erro, b.erro) << p[0];
  }
}

// The page's search answer, as its WebAssembly module gives it: a nucleus
// by Z and A, or the lookup's message with the nearest names when the
// letters name no element, whole.
TEST(Nome, RespostaDaBuscaDaPagina) {
  const nomes ns;
  const struct {
    const char* canto;
    const char* texto;
    std::string json;
  } casos[] = {
      // Read: one word or two, blanks as a shell splits them.
      {"one word", "209Bi", "{\"z\":83,\"a\":209}"},
      {"two words apart by tabs and blanks", "\t bismuto  209 \n", "{\"z\":83,\"a\":209}"},
      {"the neutron by its case", "1n", "{\"z\":0,\"a\":1}"},
      // A nucleus the page's table may not hold is the page's to refuse.
      {"read even above what the data hold", "26 300", "{\"z\":26,\"a\":300}"},
      // Refused, with the lookup's words.
      {"no words", " \t ", "{\"erro\":\"\",\"proximos\":[]}"},
      {"three words", "26 57 1", "{\"erro\":\"\",\"proximos\":[]}"},
      {"Z alone", "83", "{\"erro\":\"só um número: Z sem A\",\"proximos\":[]}"},
      {"A below Z", "83 20",
       "{\"erro\":\"A = 20 é menor que Z = 83: o número de massa conta os prótons e os nêutrons "
       "(A = Z + N, então A ≥ Z)\",\"proximos\":[]}"},
      {"a quote escaped, and the backslash citar writes for it", "Fe\"57",
       "{\"erro\":\"o número de massa deve ser um inteiro: \\\"\\\\\\\"57\\\"\",\"proximos\":[]}"},
      // The nearest names, when the letters name no element.
      {"a misspelt name", "bismuti 209",
       "{\"erro\":\"nenhum elemento se chama \\\"bismuti\\\"; os mais próximos: bismuto (Bi), "
       "lítio (Li), silício (Si)\",\"proximos\":[\"bismuto (Bi)\",\"lítio (Li)\",\"silício "
       "(Si)\"]}"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(resposta_busca(ns, c.texto), c.json);
  }
}

TEST(Nome, FoldingDropsCaseAndAccents) {
  EXPECT_EQ(dobrar("Potássio"), "potassio");
  EXPECT_EQ(dobrar("NÍQUEL"), "niquel");
  EXPECT_EQ(dobrar("Ç"), "c");
  EXPECT_EQ(dobrar("×"), "\xc3\x97");  // no letter under it: kept as it is
}

}  // namespace
}  // namespace medidas
