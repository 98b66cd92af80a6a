// Unsigned integer of fixed capacity for the exact digit generation of reals.
//
// Capacity: the renderer's r, s, m- and m+ stay below 16 s, and s is largest
// for the smallest normal value (2^23 x 2^-149 at a power of two gives
// s = 2^(2+149) = 2^151); the largest finite value gives only
// s = 4 x 10^39 < 2^132. So every value stays below 2^155: three 64-bit
// words (2^192) hold them all with room to spare. Every operation asserts
// that its result still fits.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace consola {

__extension__ typedef unsigned __int128 u128;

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
    std::uint64_t vai = 0;
    for (auto& w : w_) {
      const u128 t = static_cast<u128>(w) * m + vai;
      w = static_cast<std::uint64_t>(t);
      vai = static_cast<std::uint64_t>(t >> 64);
    }
    assert(vai == 0);
  }

  // *this = *this mod s, returning the quotient; requires *this < 16 s.
  unsigned divide(const inteiro_grande& s) {
    const unsigned largura = s.comprimento();
    assert(largura > 0 && comprimento() <= largura + 4);
    if (largura <= 60) {
      const auto q = static_cast<unsigned>(w_[0] / s.w_[0]);
      w_[0] %= s.w_[0];
      return q;
    }
    // The top 64 bits of both, the divisor's rounded up: the estimate is
    // low by at most one.
    const unsigned sh = largura - 60;
    auto q = static_cast<unsigned>(bits64(sh) / (s.bits64(sh) + 1));
    std::uint64_t t[palavras];
    std::uint64_t vai = 0;
    for (int i = 0; i < palavras; ++i) {
      const u128 x = static_cast<u128>(s.w_[i]) * q + vai;
      t[i] = static_cast<std::uint64_t>(x);
      vai = static_cast<std::uint64_t>(x >> 64);
    }
    subtrai(t);
    if (compara(*this, s) >= 0) {
      subtrai(s.w_);
      ++q;
    }
    assert(compara(*this, s) < 0);
    return q;
  }

  // divide() for s = 2^t.
  unsigned divide_pot2(unsigned t) {
    assert(t > 0 && t < 64 * palavras && comprimento() <= t + 4);
    const unsigned i = t / 64, b = t % 64;
    const std::uint64_t q = bits64(t);
    if (b != 0) w_[i] &= (std::uint64_t{1} << b) - 1;
    for (unsigned j = b != 0 ? i + 1 : i; j < palavras; ++j) w_[j] = 0;
    return static_cast<unsigned>(q);
  }

  // Sign (-1, 0, 1) of a - b.
  friend int compara(const inteiro_grande& a, const inteiro_grande& b) {
    return compara_palavras(a.w_, b.w_);
  }

  // Sign (-1, 0, 1) of a + b - c; a + b must stay below 2^192.
  friend int compara_soma(const inteiro_grande& a, const inteiro_grande& b,
                          const inteiro_grande& c) {
    std::uint64_t t[palavras];
    std::uint64_t vai = 0;
    for (int i = 0; i < palavras; ++i) {
      const u128 x = static_cast<u128>(a.w_[i]) + b.w_[i] + vai;
      t[i] = static_cast<std::uint64_t>(x);
      vai = static_cast<std::uint64_t>(x >> 64);
    }
    assert(vai == 0);
    return compara_palavras(t, c.w_);
  }

 private:
  static int compara_palavras(const std::uint64_t* a, const std::uint64_t* b) {
    for (int i = palavras - 1; i >= 0; --i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }

  void subtrai(const std::uint64_t* t) {
    std::uint64_t vem = 0;
    for (int i = 0; i < palavras; ++i) {
      const std::uint64_t x = w_[i] - t[i] - vem;
      vem = (w_[i] < t[i] || (w_[i] == t[i] && vem)) ? 1 : 0;
      w_[i] = x;
    }
    assert(vem == 0);
  }

  // The 64 bits from bit `sh` upwards.
  std::uint64_t bits64(unsigned sh) const {
    const unsigned i = sh / 64, b = sh % 64;
    std::uint64_t v = i < palavras ? w_[i] >> b : 0;
    if (b != 0 && i + 1 < palavras) v |= w_[i + 1] << (64 - b);
    return v;
  }

  unsigned comprimento() const {
    for (int i = palavras - 1; i >= 0; --i)
      if (w_[i] != 0) return 64 * static_cast<unsigned>(i) + 64 -
               static_cast<unsigned>(std::countl_zero(w_[i]));
    return 0;
  }

  std::uint64_t w_[palavras] = {0, 0, 0};
};

}  // namespace consola
