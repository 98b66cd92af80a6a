/*
 * Finds the table row a typed text means, and precomputes that answer for a set of spellings. Both
 * ways go through achar: achar_linha asks it about one text, and indexar asks it about candidate
 * forms of each row and keeps those that lead back to that row. json_busca then turns the index
 * from text-to-row into row-to-texts. Rows are positions in ls, so an index fits only the same
 * vector in the same order.
 */
#include "saidas/busca.h"

#include <algorithm>
#include <cassert>

#include "comum/json.h"
#include "saidas/formatos.h"

namespace medidas {
namespace {

std::vector<std::string> palavras(std::string_view t) {
  std::vector<std::string> r;
  std::size_t i = 0;
  // No byte of a multibyte UTF-8 letter equals one of these, so an accented name stays in one
  // word.
  auto branco = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (i < t.size()) {
    while (i < t.size() && branco(t[i])) ++i;
    const std::size_t j = i;
    while (i < t.size() && !branco(t[i])) ++i;
    // Trailing blanks end the text with i == j; without this test they would add an empty word.
    if (i > j) r.emplace_back(t.substr(j, i - j));
  }
  return r;
}

}  // namespace

std::string chave_busca(std::string_view texto) {
  std::string r;
  for (const std::string& p : palavras(texto)) {
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

std::size_t achar_linha(const std::vector<nucleo_comparado>& ls, const nomes& ns,
                        std::string_view texto) {
  const std::vector<std::string> ps = palavras(texto);
  // A blank text or one of three or more words gives npos without asking the lookup.
  if (ps.empty() || ps.size() > 2) return std::string::npos;
  const achado x = achar(ns, ps);
  if (!x.ok()) return std::string::npos;
  for (std::size_t i = 0; i < ls.size(); ++i) {
    if (ls[i].previsao.z == x.z && ls[i].previsao.a == x.a) return i;
  }
  return std::string::npos;
}

indice_busca indexar(const std::vector<nucleo_comparado>& ls, const nomes& ns) {
  indice_busca b;
  // Z -> the rows, to check a form against the lookup without a search of
  // the whole table each time.
  std::map<std::pair<int, int>, std::size_t> por_za;
  // emplace keeps the first row of a repeated Z and A, the same one achar_linha's scan stops at.
  for (std::size_t i = 0; i < ls.size(); ++i)
    por_za.emplace(std::pair{ls[i].previsao.z, ls[i].previsao.a}, i);
  auto achado_em = [&](const std::string& t) {
    const std::vector<std::string> ps = palavras(t);
    const achado x = achar(ns, ps);
    if (!x.ok()) return std::string::npos;
    const auto k = por_za.find({x.z, x.a});
    return k == por_za.end() ? std::string::npos : k->second;
  };
  for (std::size_t i = 0; i < ls.size(); ++i) {
    const nucleo_comparado& l = ls[i];
    const std::string a = std::to_string(l.previsao.a);
    std::vector<std::string> formas = {std::to_string(l.previsao.z) + " " + a};
    // Dropping the leading digits leaves the symbol: "209Bi" gives "Bi".
    std::string simbolo = l.nubase->nome;
    simbolo.erase(0, simbolo.find_first_not_of("0123456789"));
    std::vector<std::string> letras = {simbolo};
    if (l.previsao.z >= 0 && static_cast<std::size_t>(l.previsao.z) < elementos.size()) {
      letras.push_back(elementos[static_cast<std::size_t>(l.previsao.z)].simbolo);
      letras.push_back(elementos[static_cast<std::size_t>(l.previsao.z)].nome);
    }
    // Concatenated one piece at a time: GCC 12 warns wrongly of overlap in
    // `a + sep + w`.
    auto junto = [](const std::string& x, std::string_view sep, const std::string& y) {
      std::string r = x;
      r += sep;
      r += y;
      return r;
    };
    for (const std::string& w : letras) {
      // For "Bi" and 209 this gives 209Bi, Bi209, "209 Bi", "Bi 209", 209-Bi and Bi-209.
      for (const std::string_view sep : {"", " ", "-"}) {
        formas.push_back(junto(a, sep, w));
        formas.push_back(junto(w, sep, a));
      }
    }
    for (const std::string& t : formas) {
      // A form that the lookup refuses or gives to another row is dropped.
      if (achado_em(t) != i) continue;
      const std::string f = dobrar(t);
      // Folding must not change the answer; where it does, the text is kept as typed.
      if (achado_em(f) == i) {
        b.dobradas.emplace(f, i);
      } else {
        b.exatas.emplace(t, i);
      }
    }
  }
  return b;
}

std::string json_busca(const indice_busca& b) {
  // By row: the texts of each row in one array, so that the rows' numbers
  // are not written once per text.
  auto por_linha = [](const std::map<std::string, std::size_t>& m) {
    // One past the highest row with a text. Rows before it without texts are written as [], so
    // that position stays equal to row number; later rows are left out, and the two arrays may
    // differ in length.
    std::size_t n = 0;
    for (const auto& [k, i] : m) n = std::max(n, i + 1);
    std::vector<std::vector<const std::string*>> de(n);
    for (const auto& [k, i] : m) de[i].push_back(&k);
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i) {
      s += i > 0 ? ",[" : "[";
      for (std::size_t k = 0; k < de[i].size(); ++k) {
        if (k > 0) s += ',';
        s += json_texto(*de[i][k]);
      }
      s += ']';
    }
    return s + "]";
  };
  std::string s = "{\"exatas\":" + por_linha(b.exatas) + ",\n\"dobradas\":" + por_linha(b.dobradas);
  // What dobrar gives each of U+00C0..U+00FF, read off dobrar itself.
  std::string dobra;
  for (unsigned c = 0xc0; c <= 0xff; ++c) {
    // The two UTF-8 bytes of c: 0xe7 gives 0xc3 0xa7. There is no terminator, hence the explicit
    // length below.
    const char u[] = {static_cast<char>(0xc0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3f))};
    const std::string d = dobrar(std::string_view(u, 2));
    // Exactly one byte per character keeps c - 0xc0 as the position: 0xe7 is at 39.
    dobra += d.size() == 1 ? d : ".";
  }
  s += ",\n\"dobra\":" + json_texto(dobra);
  s += ",\n\"recusa\":[" + json_texto("Nenhum núcleo da tabela para “") + "," +
       json_texto(
           "”: escreva Z e A (83 209), o símbolo e A (Bi 209, 209Bi, Bi-209) ou o nome e "
           "A (bismuto 209).") +
       "],\n\"parecidos\":" + json_texto(" Elementos de nome parecido: ") + "}";
  return s;
}

}  // namespace medidas
