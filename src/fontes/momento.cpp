/*
 * Parses a magnetic-moment field into one or two readings with their uncertainties. ler_momento
 * cuts the text at " or ", drops the blanks and hands each piece to uma, which consumes it from
 * left to right through a single index. One bad piece leaves the whole field without readings,
 * with only its text kept.
 */
#include "fontes/momento.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "comum/numero.h"

namespace medidas {
namespace {

// The cast matters for bytes above 127, as in accented notes: isdigit is undefined for a negative
// char.
bool digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits from s[i]; the count read.
std::size_t digitos(const std::string& s, std::size_t& i) {
  const std::size_t de = i;
  while (i < s.size() && digito(s[i])) ++i;
  return i - de;
}

// One reading without blanks, e.g. "(-)0.32(+8/-20)" or "+1.003(1".
bool uma(const std::string& s, leitura& r) {
  std::size_t i = 0;
  int sg = 1;
  r.s = sinal::desconhecido;
  if (s.compare(0, 3, "(+)") == 0 || s.compare(0, 3, "(-)") == 0) {
    sg = s[1] == '-' ? -1 : 1;
    r.s = sinal::presumido;
    i = 3;
  } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    sg = s[0] == '-' ? -1 : 1;
    r.s = sinal::medido;
    i = 1;
  }
  const std::size_t ini = i;
  if (digitos(s, i) == 0) return false;
  std::size_t decimais = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    decimais = digitos(s, i);
    if (decimais == 0) return false;
  }
  const std::string numero = s.substr(ini, i - ini);
  // The uncertainty counts units of the last digit written.
  const double unidade = std::pow(10.0, -static_cast<double>(decimais));
  if (i == s.size() || s[i] != '(') return false;
  ++i;
  // Reads whole digits only and scales them: in "0.32(+8/-20)" two decimals make the unit 0.01,
  // giving 0.08 and 0.20. An uncertainty written "(0.05)" is refused.
  auto quantia = [&](double& q) {
    const std::size_t de = i;
    if (digitos(s, i) == 0) return false;
    if (!ler_decimal(std::string_view(s).substr(de, i - de), q)) return false;
    q *= unidade;
    return true;
  };
  std::string incerteza;
  const std::size_t inc_de = i;
  if (i < s.size() && s[i] == '+') {
    ++i;
    if (!quantia(r.mais)) return false;
    if (s.compare(i, 2, "/-") != 0) return false;
    i += 2;
    if (!quantia(r.menos)) return false;
  } else {
    if (!quantia(r.mais)) return false;
    r.menos = r.mais;
  }
  // Taken before the closing parenthesis, so the normalized text of "+1.003(1" is "+1.003(1)".
  incerteza = s.substr(inc_de, i - inc_de);
  // ")" closes it; at the end of the field a missing or doubled one is a
  // slip of the typing, not a different number.
  if (i < s.size() && s[i] == ')') ++i;
  if (i < s.size() && s[i] == ')' && i + 1 == s.size()) ++i;
  if (i != s.size()) return false;
  double valor = 0.0;
  if (!ler_decimal(numero, valor)) return false;
  r.valor = sg * valor;
  const char* prefixo = r.s == sinal::medido      ? (sg < 0 ? "-" : "+")
                        : r.s == sinal::presumido ? (sg < 0 ? "(-)" : "(+)")
                                                  : "";
  r.texto = prefixo + numero + "(" + incerteza + ")";
  return true;
}

}  // namespace

momento ler_momento(std::string_view campo) {
  momento m;
  std::size_t a = 0, b = campo.size();
  while (a < b && campo[a] == ' ') ++a;
  while (b > a && campo[b - 1] == ' ') --b;
  m.texto = std::string(campo.substr(a, b - a));
  std::vector<std::string> partes(1);
  for (std::size_t k = 0; k < m.texto.size(); ++k) {
    // Tested before blanks are dropped, as the separator includes its own. An "or" without them
    // stays in the piece and makes uma refuse it.
    if (m.texto.compare(k, 4, " or ") == 0) {
      partes.emplace_back();
      k += 3;
    } else if (m.texto[k] != ' ') {
      partes.back() += m.texto[k];
    }
  }
  if (partes.size() > 2) return m;
  std::vector<leitura> ls;
  for (const std::string& p : partes) {
    leitura r;
    // Returns before leituras is filled, so a good first reading is not kept alone.
    if (!uma(p, r)) return m;
    ls.push_back(r);
  }
  m.leituras = std::move(ls);
  return m;
}

}  // namespace medidas
