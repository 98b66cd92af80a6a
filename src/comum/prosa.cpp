/*
 * Formats numbers as text first and then edits the characters, adding group spaces or swapping the
 * point for a comma; memory sizes pick a unit and reuse the integer and decimal formatters.
 */
#include "comum/prosa.h"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace medidas {

std::string inteiro_prosa(std::int64_t n) {
  const bool negativo = n < 0;
  // Through unsigned arithmetic: the most negative value has no positive.
  std::uint64_t u = negativo ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string s = std::to_string(u);
  if (s.size() > 4) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // A space goes before a digit when the digits from it to the end are a multiple of three: in
      // 28503, i = 2 leaves 3, giving "28 503".
      if (i > 0 && (s.size() - i) % 3 == 0) r += ' ';
      r += s[i];
    }
    s = r;
  }
  return negativo ? "-" + s : s;
}

std::string decimal_prosa(double x, int casas) {
  assert(casas >= 0 && casas <= 9 && std::isfinite(x));
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", casas, x);
  std::string s = b;
  for (char& c : s) {
    if (c == '.') c = ',';
  }
  return s;
}

std::string cientifico_prosa(double x) {
  assert(std::isfinite(x));
  char b[64];
  std::snprintf(b, sizeof b, "%.1e", x);
  std::string s = b;
  for (char& c : s) {
    if (c == '.') c = ',';
  }
  return s;
}

std::string memoria_prosa(std::int64_t bytes) {
  assert(bytes >= 0);
  const double k = 1024.0, b = static_cast<double>(bytes);
  if (b >= k * k * k) return decimal_prosa(b / (k * k * k), 1) + " GB";
  if (b >= k * k) return decimal_prosa(b / (k * k), 1) + " MB";
  // Rounded up, so that 1 byte reads "1 kB" and only zero bytes read "0 kB".
  return inteiro_prosa(static_cast<std::int64_t>(std::ceil(b / k))) + " kB";
}

}  // namespace medidas
