#include "console/big_integer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using consola::inteiro_grande;
using consola::u128;

constexpr std::uint64_t um = 1;
constexpr std::uint64_t tudo = ~std::uint64_t{0};

// A shift followed by a multiplication and the multiplication followed by the
// shift take different carry paths across the words; they must agree.
TEST(InteiroGrande, DeslocaEMultiplicaComutam) {
  struct linha {
    std::uint64_t a;
    unsigned n;
    std::uint64_t m;
  };
  const linha linhas[] = {
      {1, 0, 1},
      {1, 63, 2},             // bit 63 crosses into the second word
      {tudo, 1, tudo},        // a carry out of every partial product
      {tudo, 64, tudo},       // whole-word shift
      {tudo, 63, 3},          // the product straddles words 1 and 2
      {tudo, 100, 1u << 20},  // up to bit 184
      {3, 189, 1},            // the top two bits
      {0x8000000000000001ull, 126, 2},
  };
  for (const auto& l : linhas) {
    inteiro_grande x(l.a), y(l.a);
    x.desloca(l.n);
    x.multiplica(l.m);
    y.multiplica(l.m);
    y.desloca(l.n);
    EXPECT_EQ(compara(x, y), 0) << l.a << " << " << l.n << " * " << l.m;
  }
}

// (2^64 - 1)^2 = 2^128 - 2^65 + 1, a carry through every word: q + (2^65 - 2)
// below 2^128 and q + 2^65 above it leave that value alone.
TEST(InteiroGrande, ProdutoDePalavrasCheias) {
  inteiro_grande q(tudo), abaixo(tudo), acima(1), limite(1);
  q.multiplica(tudo);
  abaixo.multiplica(2);
  acima.desloca(65);
  limite.desloca(128);
  EXPECT_LT(compara_soma(q, abaixo, limite), 0);
  EXPECT_GT(compara_soma(q, acima, limite), 0);
}

// Sums carry from one word into the next, and the comparison reads every
// word from the top.
TEST(InteiroGrande, ComparaSoma) {
  struct linha {
    std::uint64_t a;
    unsigned na;
    std::uint64_t b;
    unsigned nb;
    std::uint64_t c;
    unsigned nc;
    int sinal;
  };
  const linha linhas[] = {
      {tudo, 0, 1, 0, 1, 64, 0},     // carry out of word 0
      {tudo, 64, 1, 64, 1, 128, 0},  // carry out of word 1
      {tudo, 128, 0, 0, tudo, 128, 0},
      {tudo, 64, 1, 0, 1, 128, -1},  // the low word does not reach
                                     // the top
      {1, 150, 1, 150, 1, 151, 0},   // 2r against s at the widest s
      {1, 150, 1, 0, 1, 150, 1},
      {5, 0, 0, 0, 6, 0, -1},
      {1, 191, 0, 0, 1, 191, 0},
      // The top words alone decide when their sum is 2 or more away from
      // c's; one away, the lower words' carry decides.
      {3, 128, 0, 0, 1, 128, 1},
      {1, 128, 0, 0, 3, 128, -1},
      {tudo, 64, tudo, 64, 1, 129, -1},  // the carry makes the top 1, c's is 2
      {tudo, 64, tudo, 64, 1, 128, 1},   // the carry alone passes c
      {tudo, 127, 1, 0, 1, 191, -1},     // top sum just below c's
  };
  for (const auto& l : linhas) {
    inteiro_grande a(l.a), b(l.b), c(l.c);
    a.desloca(l.na);
    b.desloca(l.nb);
    c.desloca(l.nc);
    EXPECT_EQ(compara_soma(a, b, c), l.sinal) << l.a << " " << l.na;
    EXPECT_EQ(compara(c, c), 0);
  }
}

// r = a x 2^n divided by s = b x 2^m (n >= m): the quotient and remainder of
// a x 2^(n-m) by b, the remainder scaled back by 2^m. Divisors of up to 60
// bits take one word; wider ones the estimate, which an exact multiple
// makes low by one.
TEST(InteiroGrande, Divide) {
  constexpr std::uint64_t b60 = (um << 60) - 1;
  struct linha {
    std::uint64_t a;
    unsigned n;
    std::uint64_t b;
    unsigned m;
  };
  const linha linhas[] = {
      {9, 0, 1, 0},
      {123456789, 0, 10000000, 0},
      {15 * b60 + b60 - 1, 0, b60, 0},        // quotient 15, remainder b - 1
      {9 * b60, 100, b60, 100},               // exact multiple, wide divisor
      {15 * b60, 40, b60, 40},                // divisor spans words 0 to 1
      {16 * (b60 / 2) - 1, 91, b60 / 2, 91},  // largest remainder below 16 s
      {b60, 120, b60, 117},                   // 2^3 times, shift inside a word
      {tudo >> 2, 82, 0xF000000000000001ull >> 2, 80},
      {0, 120, b60, 120},
  };
  for (const auto& l : linhas) {
    const u128 r = static_cast<u128>(l.a) << (l.n - l.m);
    const auto q = static_cast<unsigned>(r / l.b);
    const auto resto = static_cast<std::uint64_t>(r % l.b);
    inteiro_grande x(l.a), s(l.b), esperado(resto);
    x.desloca(l.n);
    s.desloca(l.m);
    esperado.desloca(l.m);
    EXPECT_EQ(x.divide(s), q) << l.a << " " << l.n;
    EXPECT_EQ(compara(x, esperado), 0) << l.a << " " << l.n;
  }
}

// Division by 2^t at and across word boundaries: a x 2^n below 2^(t+4).
TEST(InteiroGrande, DividePotenciaDeDois) {
  struct linha {
    std::uint64_t a;
    unsigned n;
    unsigned t;
  };
  const linha linhas[] = {
      {0x1F, 0, 1},    {tudo, 0, 60},    // the quotient is the top four bits
      {tudo, 4, 64},                     // the quotient is word 1 alone
      {tudo, 64, 124},                   // the quotient is the top of word 1
      {tudo, 65, 125}, {tudo, 90, 150},  // the remainder spans words 1 and 2
      {0xA, 127, 128},                   // quotient in word 2, remainder in word 1
      {1, 151, 151},                     // exactly one s, no remainder
  };
  for (const auto& l : linhas) {
    // a x 2^n = (a >> (t - n)) x 2^t + (a mod 2^(t-n)) x 2^n
    const unsigned d = l.t - l.n;
    const std::uint64_t q = d >= 64 ? 0 : l.a >> d;
    const std::uint64_t resto = d >= 64 ? l.a : l.a & ((um << d) - 1);
    inteiro_grande x(l.a), esperado(resto);
    x.desloca(l.n);
    esperado.desloca(l.n);
    EXPECT_EQ(x.divide_pot2(l.t), q) << l.a << " " << l.n << " " << l.t;
    EXPECT_EQ(compara(x, esperado), 0) << l.a << " " << l.n << " " << l.t;
  }
}

// Setting a value at a bit offset gives the sum of its two words shifted
// there, at and across word boundaries.
TEST(InteiroGrande, PoeComoDesloca) {
  struct linha {
    u128 v;
    unsigned t;
  };
  // 121 bits: the widest offset puts its leading bit at bit 191.
  const u128 largo = (static_cast<u128>(0x123456789ABCDEFull) << 64) | 0xFEDCBA9876543210ull;
  const linha linhas[] = {
      {1, 0},     {1, 191},   {tudo, 0},   {tudo, 64},  {tudo, 100},
      {largo, 0}, {largo, 1}, {largo, 63}, {largo, 64}, {largo, 71},
  };
  for (const auto& l : linhas) {
    inteiro_grande x, alto(static_cast<std::uint64_t>(l.v >> 64)),
        baixo(static_cast<std::uint64_t>(l.v));
    x.poe(l.v, l.t);
    if ((l.v >> 64) != 0) alto.desloca(64 + l.t);
    baixo.desloca(l.t);
    EXPECT_EQ(compara_soma(alto, baixo, x), 0) << l.t;
    EXPECT_EQ(x.comprimento(),
              128 -
                  (l.v >> 64 ? __builtin_clzll(static_cast<std::uint64_t>(l.v >> 64))
                             : 64 + __builtin_clzll(static_cast<std::uint64_t>(l.v))) +
                  l.t)
        << l.t;
  }
}

// Division by a divisor in normal form (leading bit 187), prepared once,
// gives the ordinary division's quotient and remainder: for the power of
// two, for powers of five, for a top word of 60 ones and for one just above
// 2^59; at exact multiples (where the rounded-up top word makes the first
// estimate low), half-way between multiples, and for a long run of ones.
TEST(InteiroGrande, DividePreparado) {
  u128 cinco27 = 1, cinco39 = 1;
  for (int i = 0; i < 39; ++i) {
    cinco39 *= 5;
    if (i < 27) cinco27 *= 5;
  }
  struct divisor {
    u128 v;
    unsigned t;  // s = v x 2^t
  };
  const divisor divisores[] = {
      {1, 187}, {cinco39, 97}, {cinco27, 125}, {~u128{0}, 60}, {(u128{1} << 127) | 1, 60},
  };
  // Dividend of case c: q x s for q = 0, 1, 9, 15; q x s + s / 2 for
  // q = 0, 1, 9, 14; then the ones of bits 63 to 189.
  const auto poe_dividendo = [](inteiro_grande& r, const divisor& d, int c) {
    static constexpr std::uint64_t q[] = {0, 1, 9, 15, 0, 1, 9, 14};
    if (c < 4) {
      r.poe(d.v, d.t);
      r.multiplica(q[c]);
    } else if (c < 8) {
      r.poe(d.v, d.t - 1);
      r.multiplica(2 * q[c] + 1);
    } else {
      r.poe(~u128{0} >> 1, 63);
    }
  };
  for (const auto& d : divisores) {
    inteiro_grande s;
    s.poe(d.v, d.t);
    ASSERT_EQ(s.comprimento(), inteiro_grande::largura_normal);
    const inteiro_grande::divisor preparado = s.prepara();
    for (int c = 0; c < 9; ++c) {
      inteiro_grande r, x;
      poe_dividendo(r, d, c);
      poe_dividendo(x, d, c);
      const unsigned esperado = x.divide(s);
      EXPECT_EQ(r.divide(s, preparado), esperado) << d.t << " case " << c;
      EXPECT_EQ(compara(r, x), 0) << d.t << " case " << c;
    }
  }
}

// The reciprocal's quotient is never above the true one and at most one
// below it, at the ends of the divisor range and around exact multiples.
TEST(InteiroGrande, QuocienteInverso) {
  const std::uint64_t divisores[] = {um << 59, (um << 59) + 1, 0x0AD78EBC5AC62000ull,
                                     (um << 60) - 1, um << 60};
  for (const std::uint64_t d : divisores) {
    const std::uint64_t inv = consola::inverso(d);
    for (std::uint64_t q = 0; q < 16; ++q) {
      for (const std::uint64_t t : {q * d, q * d + 1, q * d + d / 2, q * d + d - 1}) {
        if (t < q * d || (q == 15 && t > tudo - 1)) continue;  // beyond 2^64
        const std::uint64_t e = consola::quociente_inverso(t, inv);
        EXPECT_LE(e, t / d) << d << " " << t;
        EXPECT_GE(e + 1, t / d) << d << " " << t;
      }
    }
    EXPECT_LE(consola::quociente_inverso(tudo, inv), tudo / d);
  }
}

}  // namespace
