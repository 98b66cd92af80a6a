#include "console/real.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "real_witness.h"

namespace {

std::string texto(std::uint32_t bits) {
  char b[consola::real_max];
  return std::string(b, consola::texto_real(bits, b));
}

std::uint32_t bits_de(float v) { return std::bit_cast<std::uint32_t>(v); }

struct linha {
  std::uint32_t bits;
  const char* texto;
};

// The worked examples and the corners of the layout, byte for byte.
TEST(Real, ExemplosEBordas) {
  const linha linhas[] = {
      {bits_de(0.5f), "0.5"},
      {bits_de(1.0f), "1."},
      {bits_de(2.0f), "2."},
      {bits_de(3.0f), "3."},
      {bits_de(7.0f), "7."},
      {bits_de(2.5f), "2.5"},
      {bits_de(7.5f), "7.5"},
      // zero keeps its sign
      {0x00000000u, "0."},
      {0x80000000u, "-0."},
      {bits_de(4.79f), "4.79"},
      {bits_de(-1.913f), "-1.913"},
      {bits_de(-1.91f), "-1.91"},
      {bits_de(0.1f), "0.1"},
      {bits_de(0.01f), "0.01"},
      // the plain/exponent switch is at E = 6 / 7, whole numbers end in '.'
      {bits_de(1.0e6f), "1000000."},
      {bits_de(9999999.0f), "9999999."},
      {bits_de(1.0e7f), "1.E+7"},
      {bits_de(12345678.0f), "1.2345678E+7"},
      // the limit applies to the exponent of the digits, not of the value
      {bits_de(1.0e-6f), "0.000001"},
      {bits_de(1.0e-6f) - 1, "9.999999E-7"},
      {bits_de(1.0e-7f), "1.E-7"},
      {bits_de(0.12600002f), "0.12600002"},
      {bits_de(-0.26333332f), "-0.26333332"},
      {0x3DFA5BD6u, "0.122245476"},
      {0x42D2649Fu, "105.196526"},
      // exact ties between two shortest strings go to the larger
      {bits_de(41.9609375f), "41.960938"},
      {bits_de(1831363.25f), "1831363.3"},
      {bits_de(0.000244140625f), "0.00024414063"},
      // the widest exponents, signed, no leading zeros
      {0x7F7FFFFFu, "3.4028235E+38"},
      {0xFF7FFFFFu, "-3.4028235E+38"},
      {0x00000001u, "1.E-45"},
      {0x80000001u, "-1.E-45"},
      // special values: NaN has no sign whatever its sign bit
      {0x7F800000u, "+Inf"},
      {0xFF800000u, "-Inf"},
      {0x7FC00000u, "NaN"},
      {0xFFC00000u, "NaN"},
      {0x7F800001u, "NaN"},
      {0xFFFFFFFFu, "NaN"},
      // nine digits in plain notation: 1.00000024758...e-5 is 4.76e-13 and
      // 5.24e-13 from the nearest eight-digit strings, half an ulp is 4.55e-13
      {0xB727C5AFu, "-0.0000100000025"},
  };
  for (const auto& l : linhas) EXPECT_EQ(texto(l.bits), l.texto) << std::hex << l.bits;
}

// Checks one pattern against the witness: the same bytes, read back by
// strtof, and no shorter digit string that reads back.
void confere(std::uint32_t bits) {
  const std::string t = texto(bits);
  ASSERT_EQ(t, testemunha::texto(bits)) << std::hex << bits;
  ASSERT_TRUE(testemunha::le_de_volta(t.c_str(), bits)) << t;
  const bool finito = (bits & 0x7F800000u) != 0x7F800000u && (bits & 0x7FFFFFFFu) != 0;
  if (finito) {
    ASSERT_TRUE(testemunha::nada_mais_curto(testemunha::esperado(bits), bits)) << t;
  }
}

// Powers of two (the asymmetric interval) and the two patterns on each side.
TEST(Real, PotenciasDeDoisEVizinhos) {
  for (std::uint32_t sinal : {0u, 0x80000000u})
    for (std::uint32_t b = 1; b < 255; ++b)
      for (int d = -2; d <= 2; ++d) confere(sinal | ((b << 23) + static_cast<std::uint32_t>(d)));
}

// Subnormals: every power of two of the fraction and its neighbours, the
// largest subnormal and the smallest normals around the boundary.
TEST(Real, Subnormais) {
  for (std::uint32_t i = 0; i < 23; ++i)
    for (int d = -1; d <= 1; ++d) confere((1u << i) + static_cast<std::uint32_t>(d));
  for (std::uint32_t x = 0; x < 4096; ++x) confere(x);
  for (std::uint32_t x = 0x007FF000u; x < 0x00801000u; ++x) confere(x);
}

// The top of the range: the largest finite values and what lies beyond.
TEST(Real, Maiores) {
  for (std::uint32_t x = 0x7F7FF000u; x <= 0x7F800001u; ++x) confere(x);
  for (std::uint32_t x = 0xFF7FF000u; x <= 0xFF800001u; ++x) confere(x);
}

// Values with few significant bits, where exact ties at the shortest length
// live: v = m x 2^j with only the top bits of m set, across every binade.
TEST(Real, Empates) {
  std::mt19937 g(12345);
  int empates = 0;
  for (std::uint32_t b = 1; b < 255; ++b)
    for (int zeros = 0; zeros < 23; ++zeros)
      for (int i = 0; i < 40; ++i) {
        const std::uint32_t fr = (g() & 0x7FFFFFu) >> zeros << zeros | (1u << zeros >> 1);
        const std::uint32_t bits = (b << 23) | (fr & 0x7FFFFFu);
        confere(bits);
        empates += testemunha::esperado(bits).empate ? 1 : 0;
      }
  // The sample must actually hold ties, or it shows nothing.
  EXPECT_GT(empates, 500);
}

// Uniform random patterns; MC_REAL_AMOSTRA sets how many (default 3000000).
TEST(Real, Aleatorios) {
  long n = 3000000;
  if (const char* a = std::getenv("MC_REAL_AMOSTRA")) n = std::max(1L, std::atol(a));
  std::mt19937 g(20240601);
  for (long i = 0; i < n; ++i) confere(static_cast<std::uint32_t>(g()));
}

}  // namespace
