// Shortest round-trip text of a single-precision real by the free-format
// digit generation of Burger and Dybvig (1996), in exact integers.
//
// The value f x 2^e is the fraction r/s, its rounding interval reaches m-/s
// below and m+/s above. s is fixed once the decimal exponent is estimated;
// r, m- and m+ stay below 16 s throughout (r < 10 s at every quotient, and
// m+ < s whenever another digit follows), so the width of s decides which
// integer type holds the run: 64 bits, 128 bits or the three-word
// inteiro_grande for the widest values. All three run the same steps.
#include "console/real.h"

#include <cassert>
#include <cstring>

#include "console/big_integer.h"

namespace consola {
namespace {

// A built-in unsigned type with the operations of inteiro_grande. The caller
// has checked that 16 s fits, so nothing here can overflow.
template <class T>
struct nativo {
  T v = 0;

  nativo() = default;
  explicit nativo(std::uint64_t x) : v(x) {}
  nativo(const nativo&) = delete;
  nativo& operator=(const nativo&) = delete;

  void desloca(unsigned n) {
    assert(n < 8 * sizeof(T) && (v << n) >> n == v);
    v <<= n;
  }
  void multiplica(std::uint64_t m) {
    assert(m == 0 || v <= static_cast<T>(~T{0}) / m);
    v *= m;
  }
  // The quotient is below 16. In 64 bits the hardware divides fast enough;
  // 128 bits would call the library, so there an estimate from the top 64
  // bits of r and s is corrected once.
  unsigned divide(const nativo& s) {
    if constexpr (sizeof(T) == 8) {
      const auto q = static_cast<unsigned>(v / s.v);
      v %= s.v;
      return q;
    } else {
      const auto alto = static_cast<std::uint64_t>(s.v >> 64);
      const int largura = alto != 0 ? 64 + std::bit_width(alto)
                                    : std::bit_width(static_cast<std::uint64_t>(s.v));
      if (largura <= 60) {
        const auto q = static_cast<unsigned>(static_cast<std::uint64_t>(v) /
                                             static_cast<std::uint64_t>(s.v));
        v -= static_cast<T>(q) * s.v;
        return q;
      }
      // With the divisor's top rounded up the estimate is low by at most one.
      const int sh = largura - 60;
      auto q = static_cast<unsigned>(static_cast<std::uint64_t>(v >> sh) /
                                     (static_cast<std::uint64_t>(s.v >> sh) + 1));
      v -= static_cast<T>(q) * s.v;
      if (v >= s.v) {
        v -= s.v;
        ++q;
      }
      assert(v < s.v);
      return q;
    }
  }
  // divide() for s = 2^t.
  unsigned divide_pot2(unsigned t) {
    const auto q = static_cast<unsigned>(v >> t);
    v &= (T{1} << t) - 1;
    return q;
  }
  friend int compara(const nativo& a, const nativo& b) {
    return (a.v > b.v) - (a.v < b.v);
  }
  friend int compara_soma(const nativo& a, const nativo& b, const nativo& c) {
    const T t = a.v + b.v;
    return (t > c.v) - (t < c.v);
  }
};

constexpr std::uint64_t pot10[20] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};

template <class N>
void vezes_pot10(N& x, int k) {
  for (; k >= 19; k -= 19) x.multiplica(pot10[19]);
  if (k > 0) x.multiplica(pot10[k]);
}

// The significand, its exponent and what the rounding interval is like.
struct numero {
  std::uint32_t f;
  int e;
  bool pot2;  // f = 2^23 of a normal value: the neighbour below is nearer
  bool par;   // f even: the ends of the interval read back to this value
};

// Digits (values 0..9) of the nonzero value x into d, returning how many;
// k is the estimated exponent on entry and E on return.
template <class N>
int algarismos(const numero& x, int& k, unsigned char* d) {
  // m+ is m- itself unless the interval is asymmetric: one product saved
  // per digit, and every step on m+ below is then also the step on m-.
  N r(x.f), s(1), mm(1), mp2(2);
  N& mp = x.pot2 ? mp2 : mm;
  if (x.e >= 0) {
    r.desloca(static_cast<unsigned>(x.e) + (x.pot2 ? 2 : 1));
    s.desloca(x.pot2 ? 2 : 1);
    mm.desloca(static_cast<unsigned>(x.e));
    if (x.pot2) mp.desloca(static_cast<unsigned>(x.e));
  } else {
    r.desloca(x.pot2 ? 2 : 1);
    s.desloca(static_cast<unsigned>((x.pot2 ? 2 : 1) - x.e));
  }
  if (k > 0) {
    vezes_pot10(s, k);
  } else if (k < 0) {
    vezes_pot10(r, -k);
    vezes_pot10(mm, -k);
    if (x.pot2) vezes_pot10(mp, -k);
  }
  // s = 2^t (t > 0) when no power of ten went into it.
  const int t = k <= 0 && x.e < 0 ? (x.pot2 ? 2 : 1) - x.e : 0;

  // The estimate is exact or one too high; one too high shows as an upper
  // end below 10^k.
  const int c = compara_soma(r, mp, s);
  if (x.par ? c < 0 : c <= 0) {
    --k;
    r.multiplica(10);
    mm.multiplica(10);
    if (x.pot2) mp.multiplica(10);
  }

  int n = 0;
  for (;;) {
    unsigned q = t > 0 ? r.divide_pot2(static_cast<unsigned>(t)) : r.divide(s);
    const int cb = compara(r, mm);
    const int ca = compara_soma(r, mp, s);
    const bool baixo = x.par ? cb <= 0 : cb < 0;
    const bool alto = x.par ? ca >= 0 : ca > 0;
    if (!baixo && !alto) {
      assert(n < 8);
      d[n++] = static_cast<unsigned char>(q);
      r.multiplica(10);
      mm.multiplica(10);
      if (x.pot2) mp.multiplica(10);
      continue;
    }
    // An exact tie between q and q + 1 goes to the larger.
    if (alto && (!baixo || compara_soma(r, r, s) >= 0)) ++q;
    assert(q <= 9 && (n > 0 || q > 0));
    d[n++] = static_cast<unsigned char>(q);
    return n;
  }
}

// log10(2) from below within 10^-9: p x 8651 / 28738 has the integer part of
// p x log10(2) for every exponent p of a single-precision value but 0.
int estimativa(int p) { return p * 8651 / 28738 + (p >= 0 ? 1 : 0); }

// Upper bound of the bit length of s = 2^a x 10^k (k > 0) or 2^a (k <= 0),
// with log2(10) < 3.322.
int largura_s(const numero& x, int k) {
  const int a = (x.pot2 ? 2 : 1) + (x.e < 0 ? -x.e : 0);
  return a + (k > 0 ? k * 3322 / 1000 + 1 : 0) + 1;
}

std::size_t copia(char* out, const char* t) {
  const std::size_t n = std::strlen(t);
  std::memcpy(out, t, n);
  return n;
}

}  // namespace

std::size_t texto_real(std::uint32_t bits, char* out) {
  const std::uint32_t b = (bits >> 23) & 0xFFu;
  const std::uint32_t fracao = bits & 0x7FFFFFu;
  const bool negativo = (bits >> 31) != 0;
  if (b == 0xFFu) return copia(out, fracao != 0 ? "NaN" : negativo ? "-Inf" : "+Inf");

  char* o = out;
  if (negativo) *o++ = '-';

  unsigned char d[9];
  int n = 1;
  int k = 0;
  if (b == 0 && fracao == 0) {
    d[0] = 0;
  } else {
    numero x{};
    int p;
    if (b != 0) {
      x.f = fracao | (1u << 23);
      x.e = static_cast<int>(b) - 150;
      x.pot2 = fracao == 0;
      p = static_cast<int>(b) - 127;
    } else {
      x.f = fracao;
      x.e = -149;
      x.pot2 = false;
      p = static_cast<int>(std::bit_width(fracao)) - 150;
    }
    x.par = (x.f & 1u) == 0;
    k = estimativa(p);
    const int largura = largura_s(x, k) + 4;  // every value stays below 16 s
    if (largura <= 64)
      n = algarismos<nativo<std::uint64_t>>(x, k, d);
    else if (largura <= 128)
      n = algarismos<nativo<u128>>(x, k, d);
    else
      n = algarismos<inteiro_grande>(x, k, d);
  }

  if (k >= 0 && k <= 6) {
    const int inteiros = k + 1;
    for (int i = 0; i < inteiros; ++i) *o++ = static_cast<char>('0' + (i < n ? d[i] : 0));
    *o++ = '.';
    for (int i = inteiros; i < n; ++i) *o++ = static_cast<char>('0' + d[i]);
  } else if (k < 0 && k >= -6) {
    *o++ = '0';
    *o++ = '.';
    for (int i = 0; i < -k - 1; ++i) *o++ = '0';
    for (int i = 0; i < n; ++i) *o++ = static_cast<char>('0' + d[i]);
  } else {
    *o++ = static_cast<char>('0' + d[0]);
    *o++ = '.';
    for (int i = 1; i < n; ++i) *o++ = static_cast<char>('0' + d[i]);
    *o++ = 'E';
    *o++ = k > 0 ? '+' : '-';
    const int m = k > 0 ? k : -k;
    if (m >= 10) *o++ = static_cast<char>('0' + m / 10);
    *o++ = static_cast<char>('0' + m % 10);
  }
  const auto len = static_cast<std::size_t>(o - out);
  assert(len <= real_max);
  return len;
}

}  // namespace consola
