// Unsigned integer of fixed capacity for the exact digit generation of reals.
//
// Capacity: the renderer's r, s, m- and m+ stay below 16 s, and with its
// four integers reduced by their common power of two s is largest for the
// smallest normal value: 2^23 x 2^-149 at a power of two, k = -37, gives
// s = 2^(2 - 37 + 149) = 2^114. The largest finite value gives only
// s = 5^39 < 2^91. So every value would stay below 2^119. The renderer then
// multiplies all four by the power of two that puts s's leading bit at bit
// 187 (normal form): the top word holds s's leading 60 bits, each quotient
// comes from the top words, and values below 16 s use the whole capacity
// of 2^192. Every operation asserts that its result still fits.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace consola {

__extension__ typedef unsigned __int128 u128;

// Reciprocal of a divisor d in [2^59, 2^60]: floor((2^123 - 1) / d), which
// fits 64 bits and carries 63 or 64 of them. For t < 2^64,
// (t x inverso(d)) >> 123 is never above floor(t / d), and below it only
// when t / d lies within 2^-55 above a whole number, so the quotient by a
// divisor in normal form almost never needs a correction step.
constexpr std::uint64_t inverso(std::uint64_t d) {
  return static_cast<std::uint64_t>(((u128{1} << 123) - 1) / d);
}
constexpr std::uint64_t quociente_inverso(std::uint64_t t, std::uint64_t inv) {
  return static_cast<std::uint64_t>((static_cast<u128>(t) * inv) >> 123);
}

class inteiro_grande {
 public:
  static constexpr int palavras = 3;

  // Zero.
  inteiro_grande() = default;
  // The value v.
  explicit inteiro_grande(std::uint64_t v) : w_{v, 0, 0} {}
  // Values are large and the renderer never needs two copies of one.
  inteiro_grande(const inteiro_grande&) = delete;
  inteiro_grande& operator=(const inteiro_grande&) = delete;

  // *this = v x 2^t; the result must stay below 2^192.
  void poe(u128 v, unsigned t) {
    assert(t < 64 * palavras);
    const unsigned q = t / 64, b = t % 64;
    const auto baixo = static_cast<std::uint64_t>(v), alto = static_cast<std::uint64_t>(v >> 64);
    // v x 2^b in three words, then moved up by q words.
    const std::uint64_t p0 = baixo << b;
    const std::uint64_t p1 = b != 0 ? (alto << b) | (baixo >> (64 - b)) : alto;
    const std::uint64_t p2 = b != 0 ? alto >> (64 - b) : 0;
    switch (q) {
      case 0:
        w_[0] = p0, w_[1] = p1, w_[2] = p2;
        break;
      case 1:
        assert(p2 == 0);
        w_[0] = 0, w_[1] = p0, w_[2] = p1;
        break;
      default:
        assert(p1 == 0 && p2 == 0);
        w_[0] = 0, w_[1] = 0, w_[2] = p0;
        break;
    }
  }

  // *this *= 2^n; the result must stay below 2^192.
  void desloca(unsigned n) {
    assert(comprimento() + n <= 64 * palavras);
    const int q = static_cast<int>(n / 64);
    const unsigned b = n % 64;
    for (int i = palavras - 1; i >= 0; --i) {
      const int o = i - q;
      std::uint64_t v = o >= 0 ? w_[o] << b : 0;
      if (b != 0 && o >= 1) v |= w_[o - 1] >> (64 - b);
      w_[i] = v;
    }
  }

  // *this *= m; the result must stay below 2^192.
  void multiplica(std::uint64_t m) {
    u128 t = static_cast<u128>(w_[0]) * m;
    w_[0] = static_cast<std::uint64_t>(t);
    t = static_cast<u128>(w_[1]) * m + static_cast<std::uint64_t>(t >> 64);
    w_[1] = static_cast<std::uint64_t>(t);
    // The top product fits one word, as the result does.
    const auto vai = static_cast<std::uint64_t>(t >> 64);
    assert(m == 0 || w_[2] <= (~std::uint64_t{0} - vai) / m);
    w_[2] = w_[2] * m + vai;
  }

  // *this = *this mod s, returning the quotient; requires *this < 16 s.
  unsigned divide(const inteiro_grande& s) {
    const unsigned largura = s.comprimento();
    assert(largura > 0 && comprimento() <= largura + 4);
    // The top 64 bits of both from the same bit, the divisor's rounded up:
    // the estimate is low by at most one (the divisor's part has 60 bits,
    // so rounding it up changes the quotient below 16 by less than one).
    const unsigned sh = largura > 60 ? largura - 60 : 0;
    const std::uint64_t ds = s.bits64(sh) + (largura > 60 ? 1 : 0);
    auto q = static_cast<unsigned>(bits64(sh) / ds);
    u128 t = static_cast<u128>(s.w_[0]) * q;
    const std::uint64_t t0 = static_cast<std::uint64_t>(t);
    t = static_cast<u128>(s.w_[1]) * q + static_cast<std::uint64_t>(t >> 64);
    const std::uint64_t t1 = static_cast<std::uint64_t>(t);
    t = static_cast<u128>(s.w_[2]) * q + static_cast<std::uint64_t>(t >> 64);
    const std::uint64_t p[palavras] = {t0, t1, static_cast<std::uint64_t>(t)};
    subtrai(p);
    if (compara_palavras(w_, s.w_) >= 0) {
      subtrai(s.w_);
      ++q;
    }
    assert(compara(*this, s) < 0);
    return q;
  }

  // A divisor in normal form has its leading bit at bit 187: its top word
  // holds its leading 60 bits, and every value below 16 s still fits.
  static constexpr unsigned largura_normal = 188;

  // What the quotients by one divisor in normal form share, computed once:
  // its top word plus one and the reciprocal of that.
  struct divisor {
    std::uint64_t topo;     // top word + 1, in (2^59, 2^60]
    std::uint64_t inverso;  // inverso(topo)
  };

  // This value, in normal form, as a divisor.
  divisor prepara() const {
    assert(comprimento() == largura_normal);
    const std::uint64_t topo = w_[2] + 1;
    return {topo, inverso(topo)};
  }

  // divide(s) for s in normal form, prepared as d: two multiplications
  // take the place of the division of the top words.
  unsigned divide(const inteiro_grande& s, const divisor& d) {
    assert(s.comprimento() == largura_normal && d.topo == s.w_[2] + 1);
    // The quotient of the top words by the divisor's rounded up, as in
    // divide(): low by at most one. The reciprocal's product is rarely low
    // by one more, which the 64-bit remainder puts right.
    const std::uint64_t t = w_[2];
    std::uint64_t q = quociente_inverso(t, d.inverso);
    std::uint64_t resto = t - q * d.topo;
    while (resto >= d.topo) {
      resto -= d.topo;
      ++q;
    }
    assert(q < 16);
    u128 x = static_cast<u128>(s.w_[0]) * q;
    const std::uint64_t t0 = static_cast<std::uint64_t>(x);
    x = static_cast<u128>(s.w_[1]) * q + static_cast<std::uint64_t>(x >> 64);
    const std::uint64_t t1 = static_cast<std::uint64_t>(x);
    x = static_cast<u128>(s.w_[2]) * q + static_cast<std::uint64_t>(x >> 64);
    const std::uint64_t p[palavras] = {t0, t1, static_cast<std::uint64_t>(x)};
    subtrai(p);
    // One s more is left only when the top words allow it, which is rare.
    if (compara_palavras(w_, s.w_) >= 0) {
      subtrai(s.w_);
      ++q;
    }
    assert(compara(*this, s) < 0);
    return static_cast<unsigned>(q);
  }

  // divide() for s = 2^187, the power of two in normal form: the quotient
  // is the top word's four leading bits.
  unsigned divide_pot2_normal() {
    constexpr unsigned b = largura_normal - 1 - 128;
    assert((w_[2] >> b) < 16);
    const auto q = static_cast<unsigned>(w_[2] >> b);
    w_[2] &= (std::uint64_t{1} << b) - 1;
    return q;
  }

  // divide() for s = 2^t.
  unsigned divide_pot2(unsigned t) {
    assert(t > 0 && t < 64 * palavras && comprimento() <= t + 4);
    const std::uint64_t q = bits64(t);
    const unsigned i = t / 64, b = t % 64;
    // Below word i every bit stays, above it none, in it the low b.
    for (unsigned j = 0; j < palavras; ++j)
      w_[j] &= j < i ? ~std::uint64_t{0} : j == i ? (std::uint64_t{1} << b) - 1 : 0;
    return static_cast<unsigned>(q);
  }

  // Sign (-1, 0, 1) of a - b. Different top words decide at once; for
  // values in normal form they nearly always do.
  friend int compara(const inteiro_grande& a, const inteiro_grande& b) {
    return compara_palavras(a.w_, b.w_);
  }

  // Sign (-1, 0, 1) of a + b - c; a + b must stay below 2^192.
  friend int compara_soma(const inteiro_grande& a, const inteiro_grande& b,
                          const inteiro_grande& c) {
    // The carry from the lower words adds at most one to the sum of the
    // top words: a sum two or more away from c's top word decides.
    const std::uint64_t topo = a.w_[2] + b.w_[2];
    if (topo > c.w_[2]) return 1;
    if (topo < c.w_[2] && c.w_[2] - topo >= 2) return -1;
    u128 x = static_cast<u128>(a.w_[0]) + b.w_[0];
    const std::uint64_t t0 = static_cast<std::uint64_t>(x);
    x = static_cast<u128>(a.w_[1]) + b.w_[1] + static_cast<std::uint64_t>(x >> 64);
    const std::uint64_t t1 = static_cast<std::uint64_t>(x);
    x = static_cast<u128>(a.w_[2]) + b.w_[2] + static_cast<std::uint64_t>(x >> 64);
    assert((x >> 64) == 0);
    const std::uint64_t t[palavras] = {t0, t1, static_cast<std::uint64_t>(x)};
    return compara_palavras(t, c.w_);
  }

  // The top word (bits 128 to 191).
  std::uint64_t topo() const { return w_[2]; }

  // Bit length: 0 for zero.
  unsigned comprimento() const {
    return w_[2] != 0   ? 192 - static_cast<unsigned>(std::countl_zero(w_[2]))
           : w_[1] != 0 ? 128 - static_cast<unsigned>(std::countl_zero(w_[1]))
                        : 64 - static_cast<unsigned>(std::countl_zero(w_[0]));
  }

 private:
  // The two lower words as one.
  static u128 baixo(const std::uint64_t* w) { return (static_cast<u128>(w[1]) << 64) | w[0]; }

  // The sign of a - b: the top words, then the lower two as one.
  static int compara_palavras(const std::uint64_t* a, const std::uint64_t* b) {
    if (a[2] != b[2]) return a[2] < b[2] ? -1 : 1;
    const u128 x = baixo(a), y = baixo(b);
    return (x > y) - (x < y);
  }

  // *this -= t, which must not exceed it.
  void subtrai(const std::uint64_t* t) {
    const u128 x = baixo(w_), y = baixo(t);
    const std::uint64_t emprestimo = x < y ? 1 : 0;
    assert(w_[2] >= t[2] && w_[2] - t[2] >= emprestimo);
    const u128 d = x - y;
    w_[0] = static_cast<std::uint64_t>(d);
    w_[1] = static_cast<std::uint64_t>(d >> 64);
    w_[2] = w_[2] - t[2] - emprestimo;
  }

  // The 64 bits from bit `sh` upwards.
  std::uint64_t bits64(unsigned sh) const {
    const unsigned i = sh / 64, b = sh % 64;
    const std::uint64_t baixo = i < palavras ? w_[i] : 0;
    const std::uint64_t cima = i + 1 < palavras ? w_[i + 1] : 0;
    return static_cast<std::uint64_t>(((static_cast<u128>(cima) << 64) | baixo) >> b);
  }

  std::uint64_t w_[palavras] = {0, 0, 0};
};

}  // namespace consola
