// The panel's data: what the page's script looks up must be what the model
// computes, since the script computes nothing. The level occupancy of a
// count, the odd nucleon's level, each nucleus's fields, and text that stays
// one JSON string inside an HTML script element.
#include "saidas/painel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "comparacao/dados_teste.h"
#include "comparacao/mistura.h"
#include "comum/json.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"
#include "saidas/campos.h"
#include "saidas/formatos.h"
#include "saidas/recursos.h"

namespace medidas {
namespace {

using teste::dados;
const dados& fixture() { return teste::carregar_fixture(MC_FIXTURE_FIGURAS, {.easyspin = false}); }

// The text of the array that follows "key": in the document, one element a
// string, split at its top level.
std::vector<std::string> elementos(const std::string& doc, const std::string& chave) {
  const std::size_t de = doc.find("\"" + chave + "\":[");
  EXPECT_NE(de, std::string::npos) << chave;
  std::vector<std::string> r;
  std::string atual;
  int fundo = 0;
  bool aspas = false;
  for (std::size_t k = de + chave.size() + 4; k < doc.size(); ++k) {
    const char c = doc[k];
    if (aspas) {
      atual += c;
      if (c == '\\') atual += doc[++k];
      if (c == '"') aspas = false;
      continue;
    }
    if (c == '"') aspas = true;
    if (fundo == 0 && (c == ',' || c == ']')) {
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
      if (c == ']') break;
      continue;
    }
    if (c == '[' || c == '{') ++fundo;
    if (c == ']' || c == '}') --fundo;
    if (c != '\n') atual += c;
  }
  return r;
}

// Occupancy: the levels below the last one full, the last holding the rest,
// and the odd nucleon in the level its count's last nucleon fills.
TEST(Painel, OccupancyOfACountFollowsTheFillingOrder) {
  const std::string doc = dados_painel({}, medidos{});
  const std::vector<std::string> ocup = elementos(doc, "ocupacao");
  const std::vector<std::string> impar = elementos(doc, "impar");
  ASSERT_EQ(ocup.size(), 185u);
  ASSERT_EQ(impar.size(), 185u);
  struct caso {
    const char* canto;
    int contagem;
    const char* ocupacao;
    const char* impar;
  };
  const caso casos[] = {
      {"no nucleon", 0, "[]", "-1"},
      {"one nucleon, in 1s1/2", 1, "[1]", "0"},
      {"a closed shell, 8", 8, "[2,4,2]", "-1"},
      {"just past a closed shell", 9, "[2,4,2,1]", "3"},
      {"19: the odd proton of 40K in 1d3/2", 19, "[2,4,2,6,2,3]", "5"},
      {"26: 1f7/2 partly filled", 26, "[2,4,2,6,2,4,6]", "-1"},
      {"31: the odd neutron of 57Fe in 2p3/2", 31, "[2,4,2,6,2,4,8,3]", "7"},
      {"83: the odd proton of 209Bi in 1h9/2", 83, "[2,4,2,6,2,4,8,4,6,2,10,8,6,4,2,12,1]", "16"},
      {"the last count, every level full", 184,
       "[2,4,2,6,2,4,8,4,6,2,10,8,6,4,2,12,10,8,4,6,2,14,10,6,12,8,2,4,16]", "-1"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(ocup[static_cast<std::size_t>(c.contagem)], c.ocupacao);
    EXPECT_EQ(impar[static_cast<std::size_t>(c.contagem)], c.impar);
  }
  const std::vector<std::string> niveis = elementos(doc, "niveis");
  ASSERT_EQ(niveis.size(), 29u);
  EXPECT_EQ(niveis[0], "{\"nome\":\"1s1/2\",\"capacidade\":2,\"fecha\":2}");
  EXPECT_EQ(niveis[5], "{\"nome\":\"1d3/2\",\"capacidade\":4,\"fecha\":20}");
  EXPECT_EQ(niveis[7], "{\"nome\":\"2p3/2\",\"capacidade\":4,\"fecha\":0}");
  EXPECT_EQ(niveis[28], "{\"nome\":\"1j15/2\",\"capacidade\":16,\"fecha\":184}");
}

// The names the search takes: one per element, Z = 1 first.
TEST(Painel, ElementNamesByZ) {
  const std::vector<std::string> e = elementos(dados_painel({}, medidos{}), "elementos");
  ASSERT_EQ(e.size(), 118u);
  EXPECT_EQ(e[0], "\"hidrogênio\"");
  EXPECT_EQ(e[25], "\"ferro\"");
  EXPECT_EQ(e[82], "\"bismuto\"");
  EXPECT_EQ(e[117], "\"oganessônio\"");
}

// Each kind of nucleus, its fields as the panel shows them.
TEST(Painel, FieldsOfEachKindOfNucleus) {
  const std::vector<std::string> nomes = campos_painel();
  std::map<std::string, std::map<std::string, std::string>> por_nucleo;
  for (const nucleo_comparado& l : fixture().j.nucleos) {
    const std::vector<std::string> v = valores_painel(l);
    ASSERT_EQ(v.size(), nomes.size());
    for (std::size_t k = 0; k < v.size(); ++k) por_nucleo[l.nubase->nome][nomes[k]] = v[k];
  }
  struct caso {
    const char* canto;
    const char* nucleo;
    const char* campo;
    const char* valor;
  };
  const caso casos[] = {
      {"odd neutron: its level", "17O", "niveis", "\"n\xc3\xaautron 1d5/2\""},
      {"odd neutron: J^pi", "17O", "previsto", "\"5/2+\""},
      {"odd neutron: the moment as the dialogue prints it, typeset, and as a number", "17O", "mu",
       "[\"\xe2\x88\x92"
       "1.91\",-1.91]"},
      {"odd neutron: Schmidt", "17O", "mu_schmidt",
       "[\"\xe2\x88\x92"
       "1.915\",-1.915]"},
      {"odd neutron: no proton part", "17O", "proton_nivel", "\"\""},
      {"odd neutron: its own part", "17O", "neutron_mu_schmidt",
       "[\"\xe2\x88\x92"
       "1.915\",-1.915]"},
      {"the measured J^pi and its flags", "17O", "jpi_situacao", "\"medido diretamente\""},
      {"a reading with its uncertainty and sign", "17O", "mu_leituras",
       "\"\xe2\x88\x92"
       "1.893543(10) \xce\xbcN (+- 1e-05, sinal medido)\""},
      {"a sort value for the moment", "17O", "mu_com_sinal",
       "[\"\xe2\x88\x92"
       "1.893543\",-1.893543]"},
      {"the Schmidt lines at the measured J", "17O", "schmidt",
       "\"em J = 5/2: 1.3678571 e \xe2\x88\x92"
       "1.915 \xce\xbcN; o \xce\xbc medido est\xc3\xa1 entre "
       "elas\""},
      {"even-even: the dialogue's zero", "16O", "mu", "[\"0\",0]"},
      {"even-even: no level", "16O", "niveis", "\"-\""},
      {"even-even: no moment", "16O", "mu_leituras", "\"\""},
      {"odd-odd: the range", "210Bi", "previsto", "\"0 a 9, -\""},
      {"odd-odd: the proton's moment", "210Bi", "proton_mu", "[\"2.6263638\",2.6263638]"},
      {"odd-odd: the neutron's level", "210Bi", "neutron_nivel", "\"2g9/2\""},
      {"odd-odd: Nordheim's rule", "210Bi", "nordheim_nota",
       "\"n\xc3\xbamero de Nordheim 0, prev\xc3\xaa J = 0: discorda\""},
      {"odd-odd: the class of the figures", "210Bi", "classe", "\"concorda\""},
      {"a sign not measured", "35Si", "mu_leituras",
       "\"(-)1.639(4) \xce\xbcN (+- 0.004, sinal n\xc3\xa3o medido)\""},
      {"a sign given, not measured, still sorts", "35Si", "mu_com_sinal",
       "[\"\xe2\x88\x92"
       "1.639\",-1.639]"},
      {"a number as its text and its value", "210Bi", "a", "[\"210\",210]"},
      {"J^pi typeset", "17O", "veredito_curto", "\"J\xcf\x80 concorda\""},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    ASSERT_EQ(por_nucleo.count(c.nucleo), 1u);
    ASSERT_EQ(por_nucleo[c.nucleo].count(c.campo), 1u);
    EXPECT_EQ(por_nucleo[c.nucleo][c.campo], c.valor);
  }
}

// One array per row of the table, in its order, each as long as the names.
TEST(Painel, OneArrayPerRowInTheTablesOrder) {
  const auto& ls = fixture().j.nucleos;
  const std::string doc = dados_painel(ls, fixture().m);
  const std::vector<std::string> ns = elementos(doc, "nucleos");
  ASSERT_EQ(ns.size(), ls.size());
  for (std::size_t i = 0; i < ls.size(); ++i) {
    std::string inicio = "[";
    inicio += json_texto(ls[i].nubase->nome);
    inicio += ',';
    EXPECT_EQ(ns[i].rfind(inicio, 0), 0u) << ns[i];
  }
  // Every field the page's script reads of a nucleus (f("k"), texto(x,
  // "k"), numero(x, "k")) is one the data carry, and every row holds a value
  // for each: a field renamed on one side only would draw as empty.
  const std::vector<std::string> ks = elementos(doc, "campos");
  const std::set<std::string> escritas(ks.begin(), ks.end());
  const std::regex leitura(R"re(\b(?:f\(|texto\(x, |numero\(x, )("[a-z_0-9]+")\))re");
  const std::string js(roteiro_pagina);
  std::set<std::string> lidas;
  for (auto it = std::sregex_iterator(js.begin(), js.end(), leitura); it != std::sregex_iterator();
       ++it)
    lidas.insert((*it)[1]);
  EXPECT_GT(lidas.size(), 20u);
  for (const std::string& k : lidas) EXPECT_EQ(escritas.count(k), 1u) << k;
  for (std::size_t i = 0; i < ls.size(); ++i) {
    EXPECT_EQ(valores_painel(ls[i]).size(), ks.size()) << ns[i];
  }
}

// The configuration-mixing states: every state a table holds for a nucleus
// of the rows, lowest first, and for each nucleus which program computes
// them.
TEST(Painel, MixingStatesOfTheNucleiTheTablesHold) {
  const dados& d = teste::carregar_fixture(MC_FIXTURE, {.mistura = true});
  const medidos& m = d.m;
  const nucleos_comparados& j = d.j;
  const std::string doc = dados_painel(j.nucleos, m);
  const std::size_t de = doc.find("\"ic\":");
  ASSERT_NE(de, std::string::npos);
  EXPECT_EQ(
      doc.substr(de, doc.find("\n", de) - de),
      "\"ic\":{\"17O\":{\"titulo\":\"Intera\xc3\xa7\xc3\xa3o usdb, dimens\xc3\xa3o 3: os estados "
      "mais baixos\",\"estados\":[[\"5/2+\",\"\xe2\x88\x92"
      "3.926\",\"0.000\",\"\xe2\x88\x92"
      "1.913\"],"
      "[\"1/2+\",\"\xe2\x88\x92"
      "3.208\",\"0.718\",\"\xe2\x88\x92"
      "1.913\"]]},");
  std::map<std::string, std::string> nota;
  for (const nucleo_comparado& l : j.nucleos)
    nota[l.nubase->nome] = valores_painel(l)[campos_painel().size() - 1];
  ASSERT_EQ(campos_painel().back(), "ic_nota");
  EXPECT_EQ(nota["17O"],
            "\"Da tabela de mistura de configura\xc3\xa7\xc3\xb5"
            "es que os dados trazem "
            "(intera\xc3\xa7\xc3\xa3o usdb), calculada por camadas_ic 8 17.\"");
  // A nucleus of a shipped interaction's space that no table holds.
  for (const nucleo_comparado& l : fixture().j.nucleos)
    nota[l.nubase->nome] = valores_painel(l).back();
  EXPECT_EQ(nota["16O"],
            "\"As tabelas de mistura de configura\xc3\xa7\xc3\xb5"
            "es n\xc3\xa3o trazem este n\xc3\xba"
            "cleo; camadas_ic 8 16 calcula os seus estados se um dos espa\xc3\xa7os de modelo que "
            "conhece o cont\xc3\xa9m.\"");
}

}  // namespace
}  // namespace medidas
