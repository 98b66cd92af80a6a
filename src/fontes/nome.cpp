/*
 * Turns one or two typed words into the Z and A of a nucleus, or into a message that says why not.
 * The words are first sorted into digits and letters; the letters are looked up in two maps, one
 * exact and one folded, and if both fail the nearest element names are offered by edit distance.
 * Z, A and their relation are then checked, with broken number rules marked apart from unknown
 * names. resposta_busca splits a raw text, passes it through the same path and writes the outcome
 * as JSON.
 */
#include "fontes/nome.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "comum/json.h"
#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {

std::string dobrar(std::string_view s) {
  // The Latin-1 letters U+00C0 to U+00FF, as UTF-8 C3 80 to C3 BF, by their
  // base letter ('.' for the few that have none).
  static constexpr char base[] = "aaaaaaaceeeeiiii.nooooo.ouuuuy..aaaaaaaceeeeiiii.nooooo.ouuuuy.y";
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Two bytes become one letter: "ç" is C3 A7, index 0x27 = 39, letter 'c'. When there is no
    // base letter the first byte is appended alone and the second takes its own turn in the loop.
    if (c == 0xc3 && i + 1 < s.size()) {
      const auto d = static_cast<unsigned char>(s[i + 1]);
      if (d >= 0x80 && d <= 0xbf && base[d - 0x80] != '.') {
        r += base[d - 0x80];
        ++i;
        continue;
      }
    }
    r += static_cast<char>(std::tolower(c));
  }
  return r;
}

nomes::nomes() {
  for (std::size_t z = 0; z < elementos.size(); ++z) {
    exato_.emplace(elementos[z].simbolo, static_cast<int>(z));
    // emplace keeps the first entry under a key. Z = 0 is left out because its symbol folds to the
    // same "n" as nitrogen's, and being first it would take that place.
    if (z > 0) z_.emplace(dobrar(elementos[z].simbolo), static_cast<int>(z));
    z_.emplace(dobrar(elementos[z].nome), static_cast<int>(z));
  }
}

nomes::nomes(const nubase& nb) {
  for (const estado_nubase& e : nb.estados) {
    std::size_t k = 0;
    while (k < e.nome.size() && std::isdigit(static_cast<unsigned char>(e.nome[k]))) ++k;
    // k counts the leading digits, so "209Bi" leaves "Bi". A name of digits alone has no symbol to
    // record. The isotopes of an element repeat its symbol, and emplace ignores all but the first.
    if (k == e.nome.size()) continue;
    exato_.emplace(e.nome.substr(k), e.z);
    if (e.z > 0) z_.emplace(dobrar(e.nome.substr(k)), e.z);
  }
  for (std::size_t z = 0; z < elementos.size(); ++z) {
    z_.emplace(dobrar(elementos[z].nome), static_cast<int>(z));
  }
}

int nomes::z_de(std::string_view palavra) const {
  // The exact spelling decides first, which keeps "n" and "N" apart; "BI" is not found here and is
  // matched by its folded form.
  if (const auto e = exato_.find(std::string(palavra)); e != exato_.end()) return e->second;
  const auto k = z_.find(dobrar(palavra));
  return k == z_.end() ? -1 : k->second;
}

namespace {

// Levenshtein distance in a single row, counted in bytes. When row i starts, linha[j] is the
// distance from the first i - 1 bytes of a to the first j of b.
std::size_t distancia(const std::string& a, const std::string& b) {
  std::vector<std::size_t> linha(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) linha[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = linha[0];
    linha[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten: the old value at j is the diagonal neighbour of j + 1.
      const std::size_t acima = linha[j];
      linha[j] = std::min({linha[j] + 1, linha[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = acima;
    }
  }
  return linha[b.size()];
}

bool numero(std::string_view s, int& v) { return ler_natural(s, v, 4); }

// A word of digits, signed or not, however long: a number, so one out of
// range is said to be, not taken for a name.
bool numeral(std::string_view s) {
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

std::string faixa_z(int z_minimo, std::string_view palavra) {
  return "o número atômico Z vai de " + std::to_string(z_minimo) + " a " +
         std::to_string(z_maximo) + ": " + citar(palavra);
}

// Bytes with the high bit set count as letters, so that an accented UTF-8 name such as "Potássio"
// is not cut at the accent.
bool letra(char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }

// "209Bi", "Bi-209", "bi209": the letters and the digits, in either order,
// a '-' or a blank between them allowed.
bool partir(std::string_view s, std::string_view& letras, std::string_view& digitos) {
  std::size_t i = 0;
  while (i < s.size() && letra(s[i])) ++i;
  if (i > 0) {
    letras = s.substr(0, i);
    std::size_t j = i;
    if (j < s.size() && (s[j] == '-' || s[j] == ' ')) ++j;
    digitos = s.substr(j);
    // With letters first, the rest is not checked for digits: "Bi-209m" gives "209m", which achar
    // then refuses as a mass number.
    return !digitos.empty();
  }
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  digitos = s.substr(0, i);
  std::size_t j = i;
  if (j < s.size() && (s[j] == '-' || s[j] == ' ')) ++j;
  letras = s.substr(j);
  return !digitos.empty() && !letras.empty() && std::all_of(letras.begin(), letras.end(), letra);
}

}  // namespace

std::vector<std::string> nomes::proximos(std::string_view palavra, std::size_t n) const {
  const std::string p = dobrar(palavra);
  std::vector<std::pair<std::size_t, std::size_t>> d;  // distance, Z
  for (std::size_t z = 1; z < elementos.size(); ++z) {
    const std::size_t por_nome = distancia(p, dobrar(elementos[z].nome));
    const std::size_t por_simbolo = distancia(p, dobrar(elementos[z].simbolo));
    // Pairs compare by distance and then by Z, so of two names equally near the lighter element
    // comes first. The loop starts at 1, so Z = 0 is never offered.
    d.emplace_back(std::min(por_nome, por_simbolo), z);
  }
  std::stable_sort(d.begin(), d.end());
  std::vector<std::string> r;
  for (std::size_t k = 0; k < d.size() && k < n; ++k) {
    const elemento& e = elementos[d[k].second];
    r.push_back(std::string(e.nome) + " (" + e.simbolo + ")");
  }
  return r;
}

achado achar(const nomes& ns, const std::vector<std::string>& palavras, int z_minimo) {
  assert(!palavras.empty() && palavras.size() <= 2 && z_minimo >= 0);
  achado r;
  std::string_view letras, digitos;
  // Copies r as filled so far into the answer, marked as a broken rule; the other errors leave uso
  // false.
  auto regra = [&r](std::string m) {
    r.erro = std::move(m);
    r.uso = true;
    return r;
  };
  // Z typed as a number: within its range, or the line is refused.
  const bool z_numero = numeral(palavras[0]) &&
                        (palavras.size() == 1 || palavras[1].empty() || !letra(palavras[1][0]));
  // In "83 209" the first word is Z and must be in range; in "209 Bi" it is a mass, and this test
  // is skipped.
  if (z_numero) {
    int z = 0;
    if (!numero(palavras[0], z) || z < z_minimo || z > z_maximo) {
      return regra(faixa_z(z_minimo, palavras[0]));
    }
  }
  if (palavras.size() == 2) {
    int x = 0;
    const bool primeiro = numero(palavras[0], x);
    if (primeiro && !palavras[1].empty() && letra(palavras[1][0])) {
      // "209 Bi": A, then the element.
      digitos = palavras[0];
      letras = palavras[1];
    } else {
      digitos = palavras[1];
      if (primeiro) {
        // letras stays empty here, and that is what skips the name lookup below.
        r.z = x;
      } else {
        letras = palavras[0];
      }
    }
  } else if (int z = 0; numero(palavras[0], z)) {
    r.z = z;
    // No error text is set; ok() is false through this flag alone.
    r.so_numero = true;
    return r;
  } else if (!partir(palavras[0], letras, digitos)) {
    r.erro = "não entendo " + citar(palavras[0]) +
             " como núcleo: diga Z e A (83 209), o símbolo e A (Bi 209, 209Bi, Bi-209) ou o "
             "nome e A (bismuto 209)";
    return r;
  }
  // A number out of range, such as 1000, breaks a rule; text that is no number, such as "20x",
  // falls to the next test and is an ordinary error.
  if (numeral(digitos) && (!numero(digitos, r.a) || r.a < 1 || r.a > a_maximo)) {
    return regra("o número de massa A vai de 1 a " + std::to_string(a_maximo) + ": " +
                 citar(digitos));
  }
  if (!numero(digitos, r.a)) {
    r.erro = "o número de massa deve ser um inteiro: " + citar(digitos);
    return r;
  }
  if (!letras.empty()) {
    r.z = ns.z_de(letras);
    if (r.z < 0) {
      std::string s;
      r.proximos = ns.proximos(letras, proximos_oferecidos);
      for (const std::string& x : r.proximos) s += (s.empty() ? "" : ", ") + x;
      r.erro = "nenhum elemento se chama " + citar(letras) + "; os mais próximos: " + s;
      return r;
    }
    // Needed for Z given by letters: "n 1" finds Z = 0, which is refused when z_minimo is 1.
    if (r.z < z_minimo) return regra(faixa_z(z_minimo, letras));
  }
  if (r.a < r.z) {
    return regra("A = " + std::to_string(r.a) + " é menor que Z = " + std::to_string(r.z) +
                 ": o número de massa conta os prótons e os nêutrons (A = Z + N, então A ≥ Z)");
  }
  return r;
}

std::string resposta_busca(const nomes& ns, std::string_view texto) {
  std::vector<std::string> ps;
  const auto branco = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  for (std::size_t i = 0; i < texto.size();) {
    while (i < texto.size() && branco(texto[i])) ++i;
    const std::size_t j = i;
    while (i < texto.size() && !branco(texto[i])) ++i;
    // Blanks at the end of the text leave i == j, and no empty word is added.
    if (i > j) ps.emplace_back(texto.substr(j, i - j));
  }
  // Keeps achar's precondition of one or two words.
  if (ps.empty() || ps.size() > 2) return "{\"erro\":\"\",\"proximos\":[]}";
  const achado x = achar(ns, ps);
  // Appended one piece at a time: GCC 12 warns wrongly of overlap in
  // `a + b + c` of strings.
  std::string r = "{";
  if (x.ok()) {
    r += "\"z\":";
    r += std::to_string(x.z);
    r += ",\"a\":";
    r += std::to_string(x.a);
    r += '}';
    return r;
  }
  r += "\"erro\":";
  // A lone number has an empty erro, so it needs a text of its own.
  r += json_texto(x.so_numero ? "só um número: Z sem A" : x.erro);
  r += ",\"proximos\":[";
  for (std::size_t k = 0; k < x.proximos.size(); ++k) {
    if (k > 0) r += ',';
    r += json_texto(x.proximos[k]);
  }
  r += "]}";
  return r;
}

}  // namespace medidas
