/*
 * Builds the JSON text the panel draws from, all of it by appending to one string. dados_painel
 * writes the parts in a fixed order: the level scheme and two tables indexed by nucleon count,
 * then element names, field keys, one array per nucleus, the search index and the
 * configuration-mixing states. The array chaves ties keys to values: campos_painel, valores_painel
 * and the "campos" part all walk it, so position k means the same field in each. Numbers pass
 * through json_numero and texts through json_texto.
 */
#include "saidas/painel.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <tuple>

#include "comum/json.h"
#include "fontes/nome.h"
#include "modelo/levels.h"
#include "saidas/busca.h"
#include "saidas/campos.h"
#include "saidas/figuras.h"
#include "saidas/formatos.h"

namespace medidas {
namespace {

std::string numero(int v) { return std::to_string(v); }

// The fields the page uses, in the order of a nucleus's array.
constexpr const char* chaves[] = {"nome",
                                  "z",
                                  "n",
                                  "a",
                                  "classe",
                                  "niveis",
                                  "previsto",
                                  "jpi_medido",
                                  "jpi_situacao",
                                  "veredito_curto",
                                  "veredito_nota",
                                  "regra_forte",
                                  "nordheim_nota",
                                  "mu",
                                  "mu_schmidt",
                                  "mu_medido",
                                  "mu_leituras",
                                  "mu_com_sinal",
                                  "mu_jpi",
                                  "mu_metodo",
                                  "entre",
                                  "schmidt",
                                  "referencia",
                                  "ref",
                                  "mu_fonte",
                                  "nubase_linha",
                                  "proton_nivel",
                                  "proton_mu",
                                  "proton_mu_schmidt",
                                  "neutron_nivel",
                                  "neutron_mu",
                                  "neutron_mu_schmidt",
                                  "jpi_mistura",
                                  "mu_mistura",
                                  "veredito_mistura",
                                  "ic_nota"};

// A number as JSON: the shortest text that reads back to it.
std::string json_numero(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars ignores
  // the locale, so the decimal mark is the point JSON needs, and it writes no terminating zero,
  // which is why the string is built from the range b to fim.
  char b[32];
  const auto [fim, erro] = std::to_chars(b, b + sizeof b, v);
  return erro == std::errc{} ? std::string(b, fim) : "null";
}

// A text field becomes a bare JSON string. Any other type becomes a pair, such as ["26",26], with
// null in second place when numero_de finds no number, so the pair keeps its length.
std::string valor_json(const campo& c, const nucleo_comparado& l) {
  const std::string t = json_texto(celula_pagina(c, l));
  if (c.tipo == tipo_campo::texto) return t;
  double x = 0.0;
  return "[" + t + "," + (numero_de(c, l, x) ? json_numero(x) : "null") + "]";
}

// The number of decimals comes from formato, which must take exactly one double; "%+.3f" also
// forces the sign.
std::string tres_casas(const char* formato, double v) {
  char b[40];
  std::snprintf(b, sizeof b, formato, v);
  return tipografar(b);
}

// The states of each nucleus the rows point to, lowest first, from the one
// table that gave its ground state.
std::string estados_ic(const std::vector<nucleo_comparado>& ls, const tabela_ic& t) {
  // Groups the states by (Z, A, interaction), so that one nucleus computed with two interactions
  // keeps two separate lists. The pointers refer into t.estados, and each list keeps that table's
  // order: nothing is sorted here, so lowest first depends on the table.
  std::map<std::tuple<int, int, std::string>, std::vector<const estado_ic*>> de;
  for (const estado_ic& s : t.estados) de[{s.z, s.a, s.interacao}].push_back(&s);
  std::string r = "{";
  for (const nucleo_comparado& l : ls) {
    if (l.mistura == nullptr) continue;
    const auto k = de.find({l.mistura->z, l.mistura->a, l.mistura->interacao});
    if (k == de.end()) continue;
    // The text starts as "{", so a size above 1 means an entry was already written. A loop index
    // would not do, because rows without states are skipped.
    if (r.size() > 1) r += ",\n";
    r += json_texto(l.nubase->nome) + ":{\"titulo\":" +
         json_texto("Interação " + l.mistura->interacao + ", dimensão " +
                    std::to_string(l.mistura->dimensao) + ": os estados mais baixos") +
         ",\"estados\":[";
    for (std::size_t i = 0; i < k->second.size(); ++i) {
      const estado_ic& s = *k->second[i];
      // Four cells per state, in the order of the "icColunas" headers in dados_painel: J^pi, E, Ex
      // and mu. A state without a moment shows "0".
      r += i > 0 ? ",[" : "[";
      r += json_texto(texto_jpi_ic(s)) + "," + json_texto(tres_casas("%.3f", s.e)) + "," +
           json_texto(tres_casas("%.3f", s.ex)) + "," +
           json_texto(s.mu ? tres_casas("%+.3f", *s.mu) : std::string("0")) + "]";
    }
    r += "]}";
  }
  return r + "}";
}

}  // namespace

std::vector<std::string> campos_painel() {
  return std::vector<std::string>(std::begin(chaves), std::end(chaves));
}

// Each key is looked up by campo_de, so the result has one value per entry of chaves, in that
// order.
std::vector<std::string> valores_painel(const nucleo_comparado& l) {
  std::vector<std::string> r;
  for (const char* k : chaves) r.push_back(valor_json(campo_de(k), l));
  return r;
}

std::string dados_painel(const std::vector<nucleo_comparado>& ls, const medidos& m) {
  const auto niveis = camadas::ordem_de_enchimento();
  std::string s = "{\"niveis\":[";
  for (std::size_t k = 0; k < niveis.size(); ++k) {
    const camadas::camada& c = niveis[k];
    // A level holds 2j+1 nucleons: j = 5/2 gives 5 + 1 = 6. Half-integers are exact in float, so
    // the cast loses nothing.
    const int cap = static_cast<int>(c.estado.j * 2.0f) + 1;
    int fecha = 0;
    // c.ultimo is the nucleon count at which the level is full; the level closes a shell when that
    // count is a magic number, and fecha stays 0 otherwise.
    for (int mg : numeros_magicos) {
      if (mg == c.ultimo) fecha = mg;
    }
    s += k > 0 ? "," : "";
    s += "{\"nome\":" + json_texto(c.nome) + ",\"capacidade\":" + numero(cap) +
         ",\"fecha\":" + numero(fecha) + "}";
  }
  s += "],\n\"ocupacao\":[";
  for (std::int32_t n = 0; n <= camadas::contagem_max; ++n) {
    s += n > 0 ? ",[" : "[";
    for (std::size_t k = 0; k < niveis.size(); ++k) {
      const int cap = static_cast<int>(niveis[k].estado.j * 2.0f) + 1;
      // ultimo - cap nucleons sit below this level, and what is left of n goes in, up to cap. For
      // n = 3, 1s1/2 (ultimo 2, cap 2) gets 2 and 1p3/2 (ultimo 6, cap 4) gets 3 - 2 = 1, giving
      // [2,1].
      const int dentro = std::clamp(n - (niveis[k].ultimo - cap), 0, cap);
      // Levels come in filling order, so after the first empty one the rest are empty too.
      if (dentro == 0) break;
      if (k > 0) s += ',';
      s += numero(dentro);
    }
    s += "]";
  }
  s += "],\n\"impar\":[";
  for (std::int32_t n = 0; n <= camadas::contagem_max; ++n) {
    // The level's index is a pointer distance, which is defined only if camada_de returns an
    // element of the same array that niveis refers to.
    const int k = n % 2 == 0 ? -1 : static_cast<int>(&camadas::camada_de(n) - niveis.data());
    if (n > 0) s += ',';
    s += numero(k);
  }
  s += "],\n\"elementos\":[";
  // Entry 0 is skipped, so position k of the JSON array is the element with Z = k + 1.
  for (std::size_t z = 1; z < elementos.size(); ++z) {
    if (z > 1) s += ',';
    s += json_texto(elementos[z].nome);
  }
  s += "],\n\"campos\":[";
  for (std::size_t k = 0; k < std::size(chaves); ++k) {
    if (k > 0) s += ',';
    s += json_texto(chaves[k]);
  }
  s += "],\n\"nucleos\":[\n";
  for (std::size_t i = 0; i < ls.size(); ++i) {
    const std::vector<std::string> v = valores_painel(ls[i]);
    s += i > 0 ? ",\n[" : "[";
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) s += ',';
      s += v[k];
    }
    s += "]";
  }
  s += "],\n\"busca\":" + json_busca(indexar(ls, nomes(m.nb)));
  // The Greek letters are written as UTF-8 bytes. A hex escape swallows every hex digit after it,
  // so the character that follows one must not be a digit or a letter from A to F.
  s += ",\n\"icColunas\":[\"J\xcf\x80\",\"E (MeV)\",\"E\xe2\x82\x93 (MeV)\",\"\xce\xbc "
       "(\xce\xbcN)\"]";
  s += ",\n\"ic\":" + estados_ic(ls, m.ic) + "}";
  return s;
}

}  // namespace medidas
