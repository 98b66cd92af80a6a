// Numbers in the companions' sentences: a comma for the decimals, spaces
// between the groups of a long count, never a point that could be read as
// either.
#include "comum/prosa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace medidas {
namespace {

TEST(Prosa, Counts) {
  struct caso {
    std::int64_t n;
    const char* texto;
  };
  const caso casos[] = {
      // Up to four digits, no group: a year or a small count reads whole.
      {0, "0"},
      {7, "7"},
      {9999, "9999"},
      {-9999, "-9999"},
      // From five digits, groups of three from the right.
      {10000, "10 000"},
      {28503, "28 503"},
      {200000, "200 000"},
      {1963461, "1 963 461"},
      {-12000, "-12 000"},
      {std::numeric_limits<std::int64_t>::min(), "-9 223 372 036 854 775 808"},
  };
  for (const caso& c : casos) EXPECT_EQ(inteiro_prosa(c.n), c.texto) << c.n;
}

TEST(Prosa, DecimalsAndSizes) {
  EXPECT_EQ(decimal_prosa(0.3, 1), "0,3");
  EXPECT_EQ(decimal_prosa(150.66, 1), "150,7");
  EXPECT_EQ(decimal_prosa(-1.25, 2), "-1,25");
  EXPECT_EQ(decimal_prosa(2.0, 0), "2");
  EXPECT_EQ(cientifico_prosa(3.21e-3), "3,2e-03");
  EXPECT_EQ(cientifico_prosa(1e-6), "1,0e-06");
  EXPECT_EQ(cientifico_prosa(0.0), "0,0e+00");
  // Sizes: kB rounded up (a part of a kB is still used), then MB and GB.
  EXPECT_EQ(memoria_prosa(0), "0 kB");
  EXPECT_EQ(memoria_prosa(1), "1 kB");
  EXPECT_EQ(memoria_prosa(1024 * 1024 - 1), "1024 kB");
  EXPECT_EQ(memoria_prosa(1024 * 1024), "1,0 MB");
  EXPECT_EQ(memoria_prosa(std::int64_t{158} * 1024 * 1024 - 300 * 1024), "157,7 MB");
  EXPECT_EQ(memoria_prosa(std::int64_t{2} << 30), "2,0 GB");
}

}  // namespace
}  // namespace medidas
