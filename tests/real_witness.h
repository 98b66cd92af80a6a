// An independent witness for the text of a single-precision real, shared by
// real_test and the exhaustive check of tools/. It never calls the renderer:
// std::to_chars gives the shortest digits that read back, nearest among
// those, an exact tie going to the even one; an exact tie test in 64-bit
// integers then moves a tie to the larger string, and a layout of its own
// turns the digits into the text.
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace testemunha {

// Digits d1..dn and exponent E of the value d1.d2...dn x 10^E.
struct decimal {
  char d[12] = {};
  int n = 0;
  int e = 0;
  bool empate = false;  // two strings of length n were equally near
};

// 2 x f x 2^e == x x 10^q exactly, for odd x below 2^32. Both sides are
// split into an odd part and a power of two; the odd parts must agree.
inline bool dobro_igual(std::uint32_t f, int e, std::uint64_t x, int q) {
  const int t = std::countr_zero(f);
  const std::uint64_t impar = f >> t;
  int dois = t + e + 1;  // power of two of the left side
  std::uint64_t cinco = 1;
  const int aq = q < 0 ? -q : q;
  if (aq > 13) return false;  // 5^14 alone exceeds both odd parts
  for (int i = 0; i < aq; ++i) cinco *= 5;
  if (q >= 0) return dois == q && impar == x * cinco;
  return dois - q == 0 && impar * cinco == x;
}

// The digits the text must carry for the finite nonzero pattern `bits`.
inline decimal esperado(std::uint32_t bits) {
  const float v = std::bit_cast<float>(bits & 0x7FFFFFFFu);
  char b[64];
  const auto fim = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific).ptr;
  decimal r;
  const char* p = b;
  for (; p < fim && *p != 'e'; ++p)
    if (*p != '.') r.d[r.n++] = *p;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), fim, r.e);  // from_chars takes no '+'

  const std::uint32_t b8 = (bits >> 23) & 0xFFu, fr = bits & 0x7FFFFFu;
  const std::uint32_t f = b8 != 0 ? fr | (1u << 23) : fr;
  const int e = b8 != 0 ? static_cast<int>(b8) - 150 : -149;
  std::uint64_t dd = 0;
  for (int i = 0; i < r.n; ++i) dd = dd * 10 + static_cast<unsigned>(r.d[i] - '0');
  // to_chars kept the lower of two equally near strings: take the upper one.
  if (dobro_igual(f, e, 2 * dd + 1, r.e - r.n + 1)) {
    r.empate = true;
    int i = r.n - 1;
    for (; i >= 0 && r.d[i] == '9'; --i) r.d[i] = '0';
    if (i < 0) std::abort();  // D + 1 = 10^n would be shorter: impossible
    ++r.d[i];
    while (r.n > 1 && r.d[r.n - 1] == '0') --r.n;
  } else {
    r.empate = dobro_igual(f, e, 2 * dd - 1, r.e - r.n + 1);  // already the larger
  }
  return r;
}

// The layout: plain for exponents -6 to 6, exponent form beyond.
inline std::string texto(const decimal& x, bool negativo) {
  std::string s = negativo ? "-" : "";
  const std::string d(x.d, static_cast<std::size_t>(x.n));
  if (x.e >= 0 && x.e <= 6) {
    std::string inteira = d.substr(0, std::min<std::size_t>(d.size(), x.e + 1));
    inteira.resize(static_cast<std::size_t>(x.e) + 1, '0');
    s += inteira + "." + (d.size() > inteira.size() ? d.substr(inteira.size()) : "");
  } else if (x.e < 0 && x.e >= -6) {
    s += "0." + std::string(static_cast<std::size_t>(-x.e - 1), '0') + d;
  } else {
    s += d.substr(0, 1) + "." + d.substr(1) + "E" + (x.e > 0 ? "+" : "-") +
         std::to_string(x.e > 0 ? x.e : -x.e);
  }
  return s;
}

// The whole text for any pattern.
inline std::string texto(std::uint32_t bits) {
  const bool negativo = (bits >> 31) != 0;
  if ((bits & 0x7F800000u) == 0x7F800000u)
    return (bits & 0x7FFFFFu) != 0 ? "NaN" : negativo ? "-Inf" : "+Inf";
  if ((bits & 0x7FFFFFFFu) == 0) return negativo ? "-0." : "0.";
  return texto(esperado(bits), negativo);
}

// strtof reads the text back to the pattern (any NaN for a NaN).
inline bool le_de_volta(const char* t, std::uint32_t bits) {
  const std::uint32_t w = std::bit_cast<std::uint32_t>(std::strtof(t, nullptr));
  if ((bits & 0x7FFFFFFFu) > 0x7F800000u) return (w & 0x7FFFFFFFu) > 0x7F800000u;
  return w == bits;
}

// None of the digit strings one shorter reads back: by the monotony of
// strtof it is enough to try the two that bracket x at that length.
inline bool nada_mais_curto(const decimal& x, std::uint32_t bits) {
  if (x.n <= 1) return true;
  std::uint64_t baixo = 0;
  for (int i = 0; i < x.n - 1; ++i) baixo = baixo * 10 + static_cast<unsigned>(x.d[i] - '0');
  const int q = x.e - x.n + 2;  // exponent of the last of n - 1 digits
  for (std::uint64_t c : {baixo, baixo + 1}) {
    char t[48];
    char* p = t;
    if ((bits >> 31) != 0) *p++ = '-';
    p = std::to_chars(p, t + 40, c).ptr;
    *p++ = 'e';
    p = std::to_chars(p, t + 47, q).ptr;
    *p = '\0';
    if (std::bit_cast<std::uint32_t>(std::strtof(t, nullptr)) == bits) return false;
  }
  return true;
}

}  // namespace testemunha
