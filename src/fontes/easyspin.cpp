/*
 * Turns the isotope table into a list of nuclei with twice their spin and their g factor. Each
 * line is split at blanks, checked field by field and either stored, skipped or refused with its
 * line number. Reading stops at the first bad row, so no partial table is returned.
 */
#include "fontes/easyspin.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {
namespace {

std::vector<std::string_view> campos(std::string_view linha) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t' || linha[i] == '\r')) ++i;
    const std::size_t de = i;
    while (i < linha.size() && linha[i] != ' ' && linha[i] != '\t' && linha[i] != '\r') ++i;
    // Trailing blanks leave i equal to de, and no empty field is added.
    if (i > de) r.push_back(linha.substr(de, i - de));
  }
  return r;
}

bool inteiro(std::string_view s, int& v) { return ler_natural(s, v, 4); }

// A plain decimal: an optional sign, digits, an optional point and digits.
// No exponent, no "NaN": the file's spins and g factors are never written so.
bool decimal(std::string_view s, double& v) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitos = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At least one and at most six digits must precede the point, so ".5" is refused.
  if (i == digitos || i - digitos > 6) return false;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fr = ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    // A point needs digits after it: "5." is refused, "2.5" passes.
    if (i == fr || i - fr > 12) return false;
  }
  return i == s.size() && ler_decimal(s, v);
}

}  // namespace

easyspin ler_easyspin(leitor_linhas& l) {
  const std::string& arquivo = l.caminho();
  easyspin r;
  std::string_view linha;
  std::size_t linhas_dados = 0;
  while (l.proxima(linha)) {
    // Tested before splitting and only at the first byte, so a "%" after leading blanks is treated
    // as data.
    if (!linha.empty() && linha.front() == '%') continue;
    const std::vector<std::string_view> c = campos(linha);
    if (c.empty()) continue;
    ++linhas_dados;
    const std::size_t n = l.numero();
    if (c.size() != 9) {
      lancar_erro_dados(arquivo, n, std::to_string(c.size()) + " campos em vez de 9");
    }
    estado_easyspin e;
    e.linha = n;
    if (!inteiro(c[0], e.z) || !inteiro(c[1], e.a)) {
      lancar_erro_dados(arquivo, n, "Z ou A não é um número: " + citar(c[0]) + ", " + citar(c[1]));
    }
    if (c[2] != "*" && c[2] != "-") {
      lancar_erro_dados(arquivo, n, "a terceira coluna não é \"*\" nem \"-\": " + citar(c[2]));
    }
    e.radioativo = c[2] == "*";
    e.simbolo = std::string(c[3]);
    double spin = 0.0;
    // The marker -1 is the one negative value let through. Doubling must give a whole number: 2.5
    // gives 5 and passes, 2.3 gives 4.6 and is refused.
    if (!decimal(c[5], spin) || (spin < 0.0 && spin != -1.0) || spin > 50.0 ||
        std::fmod(spin * 2.0, 1.0) != 0.0) {
      lancar_erro_dados(arquivo, n, "o spin não é um múltiplo de 1/2: " + citar(c[5]));
    }
    if (!decimal(c[6], e.g) || std::fabs(e.g) > 100.0) {
      lancar_erro_dados(arquivo, n, "o fator g não é um número: " + citar(c[6]));
    }
    // Each element's first row, A = 0 and I = -1, names the element only.
    if (e.a == 0 || spin < 0.0) {
      // The two marks must come together; one without the other is an error. Such a row already
      // counts in linhas_dados, so a file of element rows alone yields an empty list and no error.
      if (e.a != 0 || spin != -1.0) {
        lancar_erro_dados(arquivo, n, "A = 0 só com I = -1, e I = -1 só com A = 0");
      }
      continue;
    }
    if (e.a < e.z) lancar_erro_dados(arquivo, n, "A menor que Z");
    // The cast loses nothing, since the check above proved the doubled spin whole: 3.5 becomes 7.
    e.dois_i = static_cast<int>(spin * 2.0);
    r.estados.push_back(std::move(e));
  }
  // No line was read at all, which is reported apart from a file holding only comments or blank
  // lines.
  if (l.numero() == 0) lancar_erro_dados(arquivo, 0, "arquivo vazio");
  if (linhas_dados == 0)
    lancar_erro_dados(arquivo, l.numero(), "nenhuma linha de dados, só comentários");
  return r;
}

easyspin ler_easyspin(const std::string& caminho) {
  leitor_linhas l(caminho);
  return ler_easyspin(l);
}

}  // namespace medidas
