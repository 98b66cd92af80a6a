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

}  // namespace
