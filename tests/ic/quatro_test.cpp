#include "ic/quatro.h"

#include <gtest/gtest.h>

namespace {

// A four at every double's offset from a 64-byte boundary, so at every
// alignment the rows give: read, written, and the numbers beside it left
// alone (the sanitizer build faulted when a four was taken as aligned).
TEST(Quatro, EmQualquerAlinhamento) {
  alignas(64) double buf[16];
  for (int desvio = 0; desvio < 8; ++desvio) {
    for (int i = 0; i < 16; ++i) buf[i] = i + 0.5;
    ic::quatro v;
    ic::carrega(v, buf + desvio);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(v[t], desvio + t + 0.5) << desvio;
    ic::guarda(buf + desvio, v * 2.0);
    for (int i = 0; i < 16; ++i) {
      const bool dentro = i >= desvio && i < desvio + 4;
      EXPECT_EQ(buf[i], dentro ? 2 * (i + 0.5) : i + 0.5) << desvio << " " << i;
    }
  }
}

}  // namespace
