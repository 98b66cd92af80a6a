// What camadas_ic says about a long run: the rough estimate before it, the
// durations in words, and the time left from the fall of the residual.
#include "saidas/progresso_ic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace saidas {
namespace {

TEST(ProgressoIc, Durations) {
  struct caso {
    double s;
    const char* texto;
  };
  const caso casos[] = {
      {0.0, "menos de 1 s"}, {0.99, "menos de 1 s"}, {1.0, "1 s"},    {59.4, "59 s"},
      {59.6, "1 min"},       {150.0, "3 min"},       {3599.0, "1 h"}, {3600.0 + 600, "1 h 10 min"},
      {86400.0 * 2, "48 h"},
  };
  for (const caso& c : casos) EXPECT_EQ(texto_duracao(c.s), c.texto) << c.s;
}

// The estimate's text names the three numbers a student needs to decide
// whether to wait (the estimate itself is the library's, tested there).
TEST(ProgressoIc, EstimateBeforeTheRun) {
  EXPECT_EQ(texto_estimativa("48Cr", 1963461, std::int64_t{158} * 1024 * 1024, 295.0),
            "48Cr: a base tem 1 963 461 estados e o cálculo usa cerca de 158,0 MB de memória; "
            "tempo estimado: cerca de 5 min (estimativa grosseira)");
  EXPECT_EQ(texto_estimativa("16O", 1, 2048, 0.0),
            "16O: a base tem 1 estado e o cálculo usa cerca de 2 kB de memória; tempo "
            "estimado: menos de 1 s (estimativa grosseira)");
}

// A residual that falls by a factor 10 every 10 products from 1 MeV, at one
// second per product: from 1e-2 at product 20 to the goal 1e-6 are 40 more
// products, 40 s.
TEST(ProgressoIc, TimeLeft) {
  ritmo r(1e-6);
  EXPECT_FALSE(r.restante().has_value());
  r.marcar(10.0, 10, 1e-1);
  EXPECT_FALSE(r.restante().has_value()) << "one report says nothing of the fall";
  r.marcar(20.0, 20, 1e-2);
  ASSERT_TRUE(r.restante().has_value());
  EXPECT_NEAR(*r.restante(), 40.0, 1e-9);
  r.marcar(30.0, 30, 2e-1);  // above the first: no fall to extrapolate
  EXPECT_FALSE(r.restante().has_value());
  r.marcar(60.0, 60, 1e-7);  // below the goal: nothing left
  ASSERT_TRUE(r.restante().has_value());
  EXPECT_EQ(*r.restante(), 0.0);
}

TEST(ProgressoIc, ProgressLine) {
  EXPECT_EQ(texto_progresso("48Cr", 120, 3.21e-3, 1e-6, 35.2, 20.0),
            "48Cr: 120 iterações, resíduo 3,2e-03 MeV (meta 1,0e-06 MeV); 35 s decorridos, "
            "faltam cerca de 20 s");
  EXPECT_EQ(texto_progresso("núcleo 3 de 41, 24Mg", 10, 7.4, 1e-6, 1.2, std::nullopt),
            "núcleo 3 de 41, 24Mg: 10 iterações, resíduo 7,4e+00 MeV (meta 1,0e-06 MeV); 1 s "
            "decorridos, tempo restante ainda incerto");
}

}  // namespace
}  // namespace saidas
