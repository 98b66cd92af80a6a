#include "comum/numero.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace medidas {
namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// Digits from i on; returns how many.
std::size_t digitos(std::string_view s, std::size_t& i) {
  const std::size_t de = i;
  while (i < s.size() && digito(s[i])) ++i;
  return i - de;
}

// from_chars on the whole text; it takes no leading plus.
template <typename T>
bool converter(std::string_view s, T& v) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  T x{};
  const auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  if (ec != std::errc{} || fim != s.data() + s.size()) return false;
  v = x;
  return true;
}
#ifdef __EMSCRIPTEN__
// Emscripten's libc++ has no from_chars of a double; strtod, in the C
// locale a module runs in, reads the forms the callers have checked alike.
template <>
bool converter(std::string_view s, double& v) {
  const std::string t(s);
  char* fim = nullptr;
  errno = 0;
  const double x = std::strtod(t.c_str(), &fim);
  if (errno == ERANGE || fim != t.c_str() + t.size()) return false;
  v = x;
  return true;
}
#endif

// [+-] digits [. digits], from i; false when the form is broken.
bool mantissa(std::string_view s, std::size_t& i) {
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (digitos(s, i) == 0) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (digitos(s, i) == 0) return false;
  }
  return true;
}

}  // namespace

bool ler_natural(std::string_view s, int& v, std::size_t max_digitos) {
  std::size_t i = 0;
  const std::size_t n = digitos(s, i);
  if (n == 0 || n != s.size() || n > max_digitos) return false;
  return converter(s, v);
}

bool ler_inteiro(std::string_view s, std::int64_t& v) {
  std::size_t i = s.starts_with('-') ? 1 : 0;
  if (digitos(s, i) == 0 || i != s.size()) return false;
  return converter(s, v);
}

bool ler_decimal(std::string_view s, double& v) {
  std::size_t i = 0;
  if (!mantissa(s, i) || i != s.size()) return false;
  return converter(s, v);
}

bool ler_real(std::string_view s, double& v) {
  std::size_t i = 0;
  if (!mantissa(s, i)) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digitos(s, i) == 0) return false;
  }
  if (i != s.size()) return false;
  double x = 0.0;
  if (!converter(s, x) || !std::isfinite(x)) return false;
  v = x;
  return true;
}

}  // namespace medidas
