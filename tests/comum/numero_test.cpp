// The one number reader, on a table of texts: what each form accepts, what
// it refuses whole, and that the locale never changes a reading.
#include "comum/numero.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace medidas {
namespace {

TEST(Numero, NaturalDigitsOnly) {
  struct caso {
    const char* texto;
    std::size_t max;
    std::optional<int> valor;  // none: refused
  };
  const caso casos[] = {
      // Accepted: digits, leading zeros, within the count.
      {"0", 4, 0},
      {"209", 4, 209},
      {"0042", 4, 42},
      {"2147483647", std::string_view::npos, 2147483647},
      // Refused: too many digits for the field, or above int.
      {"12345", 4, std::nullopt},
      {"2147483648", std::string_view::npos, std::nullopt},
      // Refused: anything but digits.
      {"", 4, std::nullopt},
      {"-1", 4, std::nullopt},
      {"+1", 4, std::nullopt},
      {" 1", 4, std::nullopt},
      {"1 ", 4, std::nullopt},
      {"1.0", 4, std::nullopt},
      {"1a", 4, std::nullopt},
      {"0x1", 4, std::nullopt},
      {"\xd9\xa3", 4, std::nullopt},  // an Arabic-Indic digit three
  };
  for (const caso& c : casos) {
    int v = -7;
    const bool ok = ler_natural(c.texto, v, c.max);
    EXPECT_EQ(ok, c.valor.has_value()) << '"' << c.texto << '"';
    EXPECT_EQ(v, c.valor.value_or(-7)) << '"' << c.texto << "\": refused leaves the value";
  }
}

TEST(Numero, IntegerWithAMinusSign) {
  struct caso {
    const char* texto;
    std::optional<std::int64_t> valor;
  };
  const caso casos[] = {
      {"0", 0},
      {"-12", -12},
      {"28503", 28503},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", std::nullopt},
      {"+12", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"1e3", std::nullopt},
      {"12 ", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const caso& c : casos) {
    std::int64_t v = -7;
    EXPECT_EQ(ler_inteiro(c.texto, v), c.valor.has_value()) << '"' << c.texto << '"';
    EXPECT_EQ(v, c.valor.value_or(-7)) << '"' << c.texto << '"';
  }
}

struct caso_real {
  const char* texto;
  std::optional<double> decimal;  // ler_decimal's reading; none: refused
  std::optional<double> real;     // ler_real's
};

const caso_real casos_reais[] = {
    // Both forms: sign, digits, point and digits, read to the nearest double.
    {"0", 0.0, 0.0},
    {"-3", -3.0, -3.0},
    {"+0.1809", 0.1809, 0.1809},
    {"-0.757516", -0.757516, -0.757516},
    {"12.50", 12.5, 12.5},
    {"4.1103", 4.1103, 4.1103},
    {"0.1", 0.1, 0.1},
    // An exponent: the real form only.
    {"1.5e-06", std::nullopt, 1.5e-06},
    {"-2E3", std::nullopt, -2000.0},
    {"3e+2", std::nullopt, 300.0},
    // Refused by both: a decimal comma, a point without digits, blanks,
    // the words for infinity and NaN, overflow, a broken exponent.
    {"2,5", std::nullopt, std::nullopt},
    {".5", std::nullopt, std::nullopt},
    {"5.", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {" 1", std::nullopt, std::nullopt},
    {"1 ", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"1e+", std::nullopt, std::nullopt},
    {"0x1p3", std::nullopt, std::nullopt},
    {"+-1", std::nullopt, std::nullopt},
};

void conferir_reais() {
  for (const caso_real& c : casos_reais) {
    double d = -7.0, r = -7.0;
    EXPECT_EQ(ler_decimal(c.texto, d), c.decimal.has_value()) << '"' << c.texto << '"';
    EXPECT_EQ(d, c.decimal.value_or(-7.0)) << '"' << c.texto << '"';
    EXPECT_EQ(ler_real(c.texto, r), c.real.has_value()) << '"' << c.texto << '"';
    EXPECT_EQ(r, c.real.value_or(-7.0)) << '"' << c.texto << '"';
  }
}

TEST(Numero, DecimalAndReal) { conferir_reais(); }

// Under a locale whose decimal mark is a comma, every reading is the same:
// the point is still the mark and the comma still refused. Skipped where
// the machine has no such locale.
TEST(Numero, TheLocaleChangesNothing) {
  const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
  bool algum = false;
  for (const char* nome : {"pt_BR.UTF-8", "pt_PT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, nome) != nullptr) {
      algum = true;
      break;
    }
  }
  if (algum) conferir_reais();
  std::setlocale(LC_NUMERIC, antes.c_str());
  if (!algum) GTEST_SKIP() << "no locale with a decimal comma on this machine";
}

}  // namespace
}  // namespace medidas
