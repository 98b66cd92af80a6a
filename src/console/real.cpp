// Shortest round-trip text of a single-precision real by the free-format
// digit generation of Burger and Dybvig (1996), in exact integers.
//
// The value f x 2^e is the fraction r/s, its rounding interval reaches m-/s
// below and m+/s above. Only these ratios matter: every quotient and every
// comparison of the digit generation is unchanged when r, s, m- and m+ are
// multiplied by one common factor, and the remainders carry that factor
// along. So instead of the textbook start (s = 2^g x 10^k, or r and m
// multiplied by 10^-k) the four are taken with the smallest power of two
// that keeps them integers. With g = 2 at a power of two (the neighbour
// below is twice as near) and g = 1 otherwise, and k the decimal exponent:
//
//   s  = 2^a x 5^max(k, 0),   a = max(0, g + k - e)
//   m- = 2^b x 5^max(-k, 0),  b = max(0, e - k - g)
//   m+ = 2^(g-1) x m-,        r = 2^g x f x m-
//
// which gives r/s = f x 2^e / 10^k, m-/s = 2^(e-g) / 10^k and
// m+/s = 2^(e-1) / 10^k, the textbook ratios; the textbook integers are
// these times 2^(g + max(0, -e) + max(k, 0) - a), a whole power. Either of
// a, b is 0, so no power of two is shared by all four, and for k <= 0 the
// divisor s is a power of two. The widest s is 2^114 (the smallest
// normal value, a power of two, k = -37) where the textbook integers reach
// 2^151, and values of 2^24 and above carry 5^k in s, not 10^k.
//
// r, m- and m+ stay below 16 s throughout (r < 10 s at every quotient, and
// m+ < s whenever another digit follows), so the width of s decides which
// integer type holds the run: 64 bits, or inteiro_grande for the rest (about
// half of all patterns). Both run the same steps, on the four integers in
// normal form: multiplied by the one power of two that puts s's leading bit
// at a fixed place (bit 59 of one word, bit 187 of three), which changes no
// ratio and lets every quotient come from the top word by a reciprocal.
#include "console/real.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "console/big_integer.h"

namespace consola {
namespace {

// 64 bits with the operations of inteiro_grande. The caller has checked that
// 16 s fits, so nothing here can overflow.
struct nativo {
  std::uint64_t v = 0;

  nativo() = default;
  explicit nativo(std::uint64_t x) : v(x) {}
  nativo(const nativo&) = delete;
  nativo& operator=(const nativo&) = delete;

  void desloca(unsigned n) {
    assert(n < 64 && (v << n) >> n == v);
    v <<= n;
  }
  void multiplica(std::uint64_t m) {
    assert(m == 0 || v <= ~std::uint64_t{0} / m);
    v *= m;
  }
  unsigned divide(const nativo& s) {
    const auto q = static_cast<unsigned>(v / s.v);
    v %= s.v;
    return q;
  }
  // *this = v x 2^t, which must fit.
  void poe(u128 x, unsigned t) {
    assert(t < 64 && (x >> 64) == 0 && ((static_cast<std::uint64_t>(x) << t) >> t) == x);
    v = static_cast<std::uint64_t>(x) << t;
  }
  // The top word: for one word, the value itself.
  std::uint64_t topo() const { return v; }
  // In normal form the leading bit is bit 59, so 16 s still fits.
  static constexpr unsigned largura_normal = 60;
  unsigned comprimento() const { return static_cast<unsigned>(std::bit_width(v)); }
  // The divisor's reciprocal, computed once for all its quotients.
  struct divisor {
    std::uint64_t inverso;  // inverso(s)
  };
  divisor prepara() const { return {inverso(v)}; }
  // divide(s) by a multiplication: the reciprocal's quotient is rarely low
  // by one, which the remainder puts right.
  unsigned divide(const nativo& s, const divisor& d) {
    std::uint64_t q = quociente_inverso(v, d.inverso);
    v -= q * s.v;
    while (v >= s.v) {
      v -= s.v;
      ++q;
    }
    return static_cast<unsigned>(q);
  }
  // divide() for s = 2^59, the power of two in normal form.
  unsigned divide_pot2_normal() {
    const auto q = static_cast<unsigned>(v >> (largura_normal - 1));
    v &= (std::uint64_t{1} << (largura_normal - 1)) - 1;
    return q;
  }
  // divide() for s = 2^t.
  unsigned divide_pot2(unsigned t) {
    const auto q = static_cast<unsigned>(v >> t);
    v &= (std::uint64_t{1} << t) - 1;
    return q;
  }
  friend int compara(const nativo& a, const nativo& b) { return (a.v > b.v) - (a.v < b.v); }
  friend int compara_soma(const nativo& a, const nativo& b, const nativo& c) {
    const std::uint64_t t = a.v + b.v;
    return (t > c.v) - (t < c.v);
  }
};

// 10^0 .. 10^9: what m- and m+ owe after at most eight digits.
constexpr std::uint64_t pot10[] = {1,      10,      100,      1000,      10000,
                                   100000, 1000000, 10000000, 100000000, 1000000000};

// The powers of five the integers start from, with their bit lengths. The
// widest is 5^44, for the smallest subnormal values (k = -44 before the
// correction): below 2^103. The largest finite value has k = 39.
constexpr int cinco_max = 44;
constexpr int k_max = 39;
// 5^25 is the largest power whose divisor the 64-bit path can hold below 2^60.
constexpr int k_max_nativo = 25;

// In normal form the divisor s = 2^a x 5^k (k > 0) loses its power of two:
// it is 5^k with its leading bit moved to the normal place, the same for
// every value of that k. So its reciprocal comes from this table instead of
// a division per value.
constexpr auto pot5 = [] {
  struct tabela {
    u128 v[cinco_max + 1];
    int largura[cinco_max + 1];
    std::uint64_t nativo[k_max_nativo + 1];  // inverso(s)
    std::uint64_t topo[k_max + 1];           // top word of s + 1
    std::uint64_t grande[k_max + 1];         // inverso(topo)
  } t{};
  u128 p = 1;
  for (int k = 0; k <= cinco_max; ++k, p *= 5) {
    int largura = 0;
    while ((p >> largura) != 0) ++largura;
    t.v[k] = p;
    t.largura[k] = largura;
    if (k == 0 || k > k_max) continue;
    if (k <= k_max_nativo) {
      const auto s = static_cast<std::uint64_t>(p << (nativo::largura_normal - largura));
      t.nativo[k] = inverso(s);
    }
    // The top word of 5^k x 2^(188 - largura): its 60 leading bits.
    const int sobra = largura - 60;
    const auto topo = static_cast<std::uint64_t>(sobra > 0 ? p >> sobra : p << -sobra);
    t.topo[k] = topo + 1;
    t.grande[k] = inverso(topo + 1);
  }
  return t;
}();

template <class N>
typename N::divisor divisor_de(int k);
template <>
nativo::divisor divisor_de<nativo>(int k) {
  assert(k >= 1 && k <= k_max_nativo);
  return {pot5.nativo[k]};
}
template <>
inteiro_grande::divisor divisor_de<inteiro_grande>(int k) {
  assert(k >= 1 && k <= k_max);
  return {pot5.topo[k], pot5.grande[k]};
}

// The significand, its exponent and what the rounding interval is like.
struct numero {
  std::uint32_t f;
  int e;
  bool pot2;  // f = 2^23 of a normal value: the neighbour below is nearer
  bool par;   // f even: the ends of the interval read back to this value
};

// The powers of two of s (a) and m- (b) above.
int expoente_s(const numero& x, int k) { return std::max(0, (x.pot2 ? 2 : 1) + k - x.e); }
int expoente_m(const numero& x, int k) { return std::max(0, x.e - k - (x.pot2 ? 2 : 1)); }

// Digits (characters '0'..'9') of the nonzero value x into d, returning how many;
// k is the estimated exponent on entry and E on return. pot2 is x.pot2 as a
// template argument: m+ then names m- or its own integer at compile time,
// and the integers can live in registers.
template <class N, bool pot2>
int algarismos(const numero& x, int& k, char* d) {
  assert(pot2 == x.pot2);
  const int g = pot2 ? 2 : 1;
  const int a = expoente_s(x, k), b = expoente_m(x, k);
  const int cinco_s = k > 0 ? k : 0, cinco_m = k < 0 ? -k : 0;
  assert(cinco_s <= k_max && cinco_m <= cinco_max);
  // All four are built in normal form: multiplied by the power of two that
  // puts s's leading bit at the normal place, so that the top of every
  // quotient is in one place too. When no power of five goes into s
  // (k <= 0), s is that power of two itself and each quotient a shift;
  // otherwise the divisor's reciprocal comes from the table.
  const int largura_s = a + pot5.largura[cinco_s];
  assert(largura_s <= static_cast<int>(N::largura_normal));
  const auto norma = static_cast<unsigned>(static_cast<int>(N::largura_normal) - largura_s);
  // m+ is m- itself unless the interval is asymmetric: one product saved
  // per digit, and every step on m+ below is then also the step on m-.
  N r, s, mm, mp2;
  N& mp = pot2 ? mp2 : mm;
  s.poe(pot5.v[cinco_s], static_cast<unsigned>(a) + norma);
  mm.poe(pot5.v[cinco_m], static_cast<unsigned>(b) + norma);
  r.poe(pot5.v[cinco_m], static_cast<unsigned>(g + b) + norma);
  r.multiplica(x.f);
  if (pot2) mp.poe(pot5.v[cinco_m], static_cast<unsigned>(b + 1) + norma);
  assert(s.comprimento() == N::largura_normal);
  const bool pot2_s = cinco_s == 0;
  typename N::divisor dv{};
  if (!pot2_s) {
    dv = divisor_de<N>(cinco_s);
    assert(dv.inverso == s.prepara().inverso);
  }

  // The estimate is exact or one too high; one too high shows as an upper
  // end below 10^k.
  const int c = compara_soma(r, mp, s);
  if (x.par ? c < 0 : c <= 0) {
    --k;
    r.multiplica(10);
    mm.multiplica(10);
    if (pot2) mp.multiplica(10);
  }

  // m- and m+ are needed exactly only near the end of the digits. Until
  // then they stay as they are, owing `atraso` powers of ten, and two
  // bounds stand in for them: m- < cota_m x W and m+ < cota_p x W, with W
  // the weight of the top word. The bounds grow tenfold with every digit,
  // one product instead of a multiplication of each integer.
  int n = 0;
  int atraso = 0;
  std::uint64_t cota_m = mm.topo() + 1, cota_p = mp.topo() + 1;
  for (;;) {
    unsigned q = pot2_s ? r.divide_pot2_normal() : r.divide(s, dv);
    // r >= cota_m x W > m-, so not low; r + m+ < (r's top + 1 + cota_p) x W
    // <= s, so not high. Each bound is then below s's top word, below
    // 2^60, and ten times it still fits.
    if (r.topo() >= cota_m && r.topo() + cota_p < s.topo()) {
      assert(n < 8);
      d[n++] = static_cast<char>('0' + q);
      r.multiplica(10);
      ++atraso;
      cota_m *= 10;
      cota_p *= 10;
      continue;
    }
    if (atraso > 0) {
      mm.multiplica(pot10[atraso]);
      if (pot2) mp.multiplica(pot10[atraso]);
      atraso = 0;
    }
    const int cb = compara(r, mm);
    const int ca = compara_soma(r, mp, s);
    const bool baixo = x.par ? cb <= 0 : cb < 0;
    const bool alto = x.par ? ca >= 0 : ca > 0;
    if (!baixo && !alto) {
      assert(n < 8);
      d[n++] = static_cast<char>('0' + q);
      r.multiplica(10);
      // Not high: m- <= m+ < s, so their top words are at most s's.
      atraso = 1;
      cota_m = (mm.topo() + 1) * 10;
      cota_p = (mp.topo() + 1) * 10;
      continue;
    }
    // An exact tie between q and q + 1 goes to the larger.
    if (alto && (!baixo || compara_soma(r, r, s) >= 0)) ++q;
    assert(q <= 9 && (n > 0 || q > 0));
    d[n++] = static_cast<char>('0' + q);
    return n;
  }
}

// log10(2) from below within 10^-9: p x 8651 / 28738 has the integer part of
// p x log10(2) for every exponent p of a single-precision value but 0.
int estimativa(int p) { return p * 8651 / 28738 + (p >= 0 ? 1 : 0); }

// Upper bound of the bit length of s = 2^a x 5^max(k, 0), with
// log2(5) < 2.322.
int largura_s(const numero& x, int k) {
  return expoente_s(x, k) + 1 + (k > 0 ? k * 2322 / 1000 : 0);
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

  char d[9];
  int n = 1;
  int k = 0;
  if (b == 0 && fracao == 0) {
    d[0] = '0';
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
      n = x.pot2 ? algarismos<nativo, true>(x, k, d) : algarismos<nativo, false>(x, k, d);
    else
      n = x.pot2 ? algarismos<inteiro_grande, true>(x, k, d)
                 : algarismos<inteiro_grande, false>(x, k, d);
  }

  const auto nd = static_cast<std::size_t>(n);
  if (k >= 0 && k <= 6) {
    // The integer part, zeros filling it up to k + 1 digits.
    const auto inteiros = static_cast<std::size_t>(k + 1);
    const std::size_t usados = nd < inteiros ? nd : inteiros;
    std::memcpy(o, d, usados);
    std::memset(o + usados, '0', inteiros - usados);
    o += inteiros;
    *o++ = '.';
    std::memcpy(o, d + usados, nd - usados);
    o += nd - usados;
  } else if (k < 0 && k >= -6) {
    *o++ = '0';
    *o++ = '.';
    const auto zeros = static_cast<std::size_t>(-k - 1);
    std::memset(o, '0', zeros);
    o += zeros;
    std::memcpy(o, d, nd);
    o += nd;
  } else {
    *o++ = d[0];
    *o++ = '.';
    std::memcpy(o, d + 1, nd - 1);
    o += nd - 1;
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
