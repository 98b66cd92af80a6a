/*
 * Turns the pieces of a compared nucleus, single numbers and counts into short display texts. The
 * functions share no state and depend only on their arguments, so they can be called in any order.
 * Most leave ASCII forms such as a leading hyphen-minus, which tipografar can then rewrite
 * typographically.
 */
#include "saidas/formatos.h"

#include <cctype>
#include <cstdio>

#include "comum/linhas.h"
#include "fontes/jpi.h"

namespace medidas {

const char* texto_fonte(const nucleo_comparado& l) {
  // With no accepted moment, a refused one still names its source, which is then EasySpin.
  const bool segunda = l.momento ? l.momento->f == fonte::easyspin : l.recusado != nullptr;
  return segunda ? "EasySpin" : l.momento ? "IAEA" : "";
}

std::string texto_momento(const nucleo_comparado& l) {
  // A refused moment is reported before any other case, so its reason is not hidden by the empty
  // text for a missing moment.
  if (l.recusado != nullptr) {
    return "não usado: I = " + texto_j(l.recusado->dois_i) + " não é o J do NUBASE";
  }
  if (l.momento == nullptr) return "";
  const momento& mu = l.momento->mu;
  if (!mu.legivel()) return "ilegível: " + visivel(mu.texto);
  std::string s;
  for (const leitura& r : mu.leituras) s += (s.empty() ? "" : " ou ") + r.texto;
  return s;
}

const char* texto_bandeiras(const jpi& j) {
  // The order is a priority, as several flags can hold at once: a value both tentative and
  // directly measured reads "tentativo".
  if (!j.legivel) return "ilegível";
  if (j.nenhum()) return "nenhum valor";
  if (j.sistematica) return "estimado por sistemática, não medido";
  if (j.varios()) return j.tentativo ? "vários valores, tentativos" : "vários valores";
  if (j.tentativo) return "tentativo";
  if (j.medido) return "medido diretamente";
  return "firme";
}

std::string texto_sinal(const leitura& r) {
  switch (r.s) {
    case sinal::medido:
      return "sinal medido";
    case sinal::presumido:
      return "sinal não medido";
    case sinal::desconhecido:
      return "só o módulo";
  }
  return "";
}

std::string numero_dado(double x) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", x);
  return b;
}

std::string numero_impresso(const char* forma, double x) {
  char b[64];
  std::snprintf(b, sizeof b, forma, x);
  std::string s = b;
  // No digit from 1 to 9 means the value printed as zero: with "%+.3f", 0.0002 gives "+0.000" and
  // becomes "0.000", while -0.012 keeps its sign.
  if (s.find_first_of("123456789") == std::string::npos && (s[0] == '-' || s[0] == '+')) {
    s = s.substr(1);
  }
  return s;
}

std::string incerteza(const leitura& r) {
  std::string s = r.mais == r.menos ? "+- " : "+";
  s += numero_dado(r.mais);
  if (r.mais != r.menos) s += " -" + numero_dado(r.menos);
  return s;
}

std::string texto_parte(std::size_t a, std::size_t b) {
  // Returns before the division below; 19 of 50 goes on to give 38,0.
  if (b == 0) return "\xe2\x80\x93";
  char t[24];
  std::snprintf(t, sizeof t, "%.1f\xc2\xa0%%",
                100.0 * static_cast<double>(a) / static_cast<double>(b));
  std::string r = t;
  r[r.find('.')] = ',';
  return r;
}

std::string contagem(std::size_t n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

namespace {

// A letter, digit or '_' of ASCII: what a word is made of in the page's
// script, so that "muN" is the unit only as a word of its own.
bool de_palavra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string tipografar(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The i += 3 here and the loop's own ++i together skip the four bytes matched. The hyphen rule
    // further down looks at both neighbours: "ou -1.07" gets a minus sign, "par-par" and "2-3"
    // stay as they are.
    if (s.substr(i, 4) == "J^pi") {
      r += "J\xcf\x80";
      i += 3;
    } else if (s.substr(i, 3) == "muN" && (i == 0 || !de_palavra(s[i - 1])) &&
               (i + 3 == s.size() || !de_palavra(s[i + 3]))) {
      r += "\xce\xbcN";
      i += 2;
    } else if (s[i] == '-' && i + 1 < s.size() &&
               std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
               (i == 0 ||
                std::string_view(" \t\n\r\f\v(,").find(s[i - 1]) != std::string_view::npos)) {
      r += "\xe2\x88\x92";
    } else {
      r += s[i];
    }
  }
  return r;
}

}  // namespace medidas
