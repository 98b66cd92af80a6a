#include "fontes/jpi.h"

#include <cctype>

namespace medidas {
namespace {

std::string_view aparar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Recursive descent over the text without its flags:
//   lista   := item ("," item)*
//   item    := grupo | valor
//   grupo   := "(" valor ("," valor)* ")" paridade?   the parity serves every
//                                                      member that has none
//   valor   := J paridade?      J := digits | digits "/2"
//   paridade:= "+" | "-" | "(" ("+" | "-") ")"
struct leitor {
  std::string_view s;
  std::size_t i = 0;
  bool tentativo = false;

  bool fim() const { return i == s.size(); }
  bool ve(char c) const { return i < s.size() && s[i] == c; }

  bool j(int& dois_j) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      v = v * 10 + (s[i++] - '0');
      if (v > 999) return false;
    }
    if (s.substr(i, 2) == "/2") {
      i += 2;
      if (v % 2 == 0) return false;  // a half-integer spin has an odd numerator
      dois_j = static_cast<int>(v);
    } else {
      dois_j = static_cast<int>(2 * v);
    }
    return true;
  }

  // Reads a parity if one stands here; false only for a malformed one.
  bool paridade(int& p) {
    auto sinal = [&](char c) { return c == '+' ? 1 : c == '-' ? -1 : 0; };
    if (i < s.size() && sinal(s[i]) != 0) {
      p = sinal(s[i++]);
      return true;
    }
    if (ve('(') && i + 2 < s.size() && sinal(s[i + 1]) != 0 && s[i + 2] == ')') {
      p = sinal(s[i + 1]);
      tentativo = true;
      i += 3;
    }
    return true;
  }

  bool valor(valor_jpi& v) { return j(v.dois_j) && paridade(v.paridade); }

  bool item(std::vector<valor_jpi>& vs) {
    if (!ve('(')) {
      valor_jpi v;
      if (!valor(v)) return false;
      vs.push_back(v);
      return true;
    }
    ++i;
    tentativo = true;
    const std::size_t primeiro = vs.size();
    for (;;) {
      valor_jpi v;
      if (!valor(v)) return false;
      vs.push_back(v);
      if (ve(',')) {
        ++i;
        continue;
      }
      break;
    }
    if (!ve(')')) return false;
    ++i;
    int p = 0;
    if (!paridade(p)) return false;
    for (std::size_t k = primeiro; k < vs.size(); ++k) {
      if (vs[k].paridade == 0) vs[k].paridade = p;
    }
    return true;
  }

  bool lista(std::vector<valor_jpi>& vs) {
    if (!item(vs)) return false;
    while (ve(',')) {
      ++i;
      if (!item(vs)) return false;
    }
    return fim();
  }
};

}  // namespace

jpi ler_jpi(std::string_view campo) {
  jpi r;
  std::string_view t = aparar(campo);
  r.texto = std::string(t);
  // An isospin note ("T=1", "frg T=2") after the value is not part of it.
  if (const std::size_t k = t.find("T="); k != std::string_view::npos) {
    t = aparar(t.substr(0, k));
    if (t.size() >= 3 && t.substr(t.size() - 3) == "frg") t = aparar(t.substr(0, t.size() - 3));
  }
  if (t.empty()) return r;
  // Flags may stand after the value or inside a parenthesis ("(+#)"); the
  // alternatives of the moment table are written "3- or 4-".
  std::string limpo;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    if (c == '*') {
      r.medido = true;
    } else if (c == '#') {
      r.sistematica = true;
    } else if (t.substr(k, 4) == " or ") {
      limpo += ',';
      k += 3;
    } else {
      limpo += c;
    }
  }
  leitor l{limpo};
  std::vector<valor_jpi> vs;
  if (!l.lista(vs)) {
    r.legivel = false;
    r.medido = r.sistematica = false;
    return r;
  }
  r.valores = std::move(vs);
  r.tentativo = l.tentativo;
  return r;
}

std::string texto_j(int dois_j) {
  return dois_j % 2 != 0 ? std::to_string(dois_j) + "/2" : std::to_string(dois_j / 2);
}

std::string texto_valor(const valor_jpi& v) {
  return texto_j(v.dois_j) + (v.paridade > 0 ? "+" : v.paridade < 0 ? "-" : "");
}

}  // namespace medidas
