// The moment table for every pair of l and j of the scheme, to the last
// digit of the rendered text, and the records calmup writes.
#include "modelo/moments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/bits.h"
#include "console/real.h"
#include "dialogue/report.h"
#include "harness.h"

namespace camadas {
namespace {

std::string texto(float v) {
  char buf[consola::real_max];
  return std::string(buf, consola::texto_real(v, buf));
}

TEST(Moments, TableForEveryLevel) {
  struct caso {
    float l, j;
    std::int32_t caso_;
    const char *mup, *mun, *schmidt_p, *schmidt_n;
  };
  const caso linhas[] = {
      {0, 0.5f, 1, "2.79", "-1.91", "2.795", "-1.915"},
      {1, 1.5f, 1, "3.79", "-1.91", "3.795", "-1.915"},
      {1, 0.5f, 2, "-0.26333332", "0.63666666", "-0.26500002", "0.6383333"},
      {2, 2.5f, 1, "4.79", "-1.91", "4.795", "-1.915"},
      {2, 1.5f, 2, "0.12600002", "1.146", "0.12299995", "1.1489999"},
      {3, 3.5f, 1, "5.79", "-1.91", "5.795", "-1.915"},
      {3, 2.5f, 2, "0.86428577", "1.3642857", "0.86071426", "1.3678571"},
      {4, 4.5f, 1, "6.79", "-1.91", "6.795", "-1.915"},
      {4, 3.5f, 2, "1.7188889", "1.4855555", "1.7149999", "1.4894444"},
      {5, 5.5f, 1, "7.79", "-1.91", "7.795", "-1.915"},
      {5, 4.5f, 2, "2.6263638", "1.5627272", "2.6222727", "1.5668181"},
      {6, 6.5f, 1, "8.79", "-1.91", "8.795", "-1.915"},
      {6, 5.5f, 2, "3.5623078", "1.6161538", "3.5580769", "1.6203846"},
      {7, 7.5f, 1, "9.79", "-1.91", "9.795", "-1.915"},
  };
  const float s = 0.5f;
  for (const caso& c : linhas) {
    SCOPED_TRACE("l " + std::to_string(c.l) + " j " + std::to_string(c.j));
    teste::memoria m;
    float mup = 0, mun = 0, sp = 0, sn = 0, puro = 0;
    calmup(s, c.l, c.j, mup);
    momento_proton(s, c.l, c.j, puro);
    EXPECT_EQ(consola::bits_de(puro), consola::bits_de(mup));
    calmun(s, c.l, c.j, mun);
    calmuschmidt(gl_proton, gs_proton, c.j, sp, c.caso_);
    calmuschmidt(gl_neutron, gs_neutron, c.j, sn, c.caso_);
    EXPECT_EQ(texto(mup), c.mup);
    EXPECT_EQ(texto(mun), c.mun);
    EXPECT_EQ(texto(sp), c.schmidt_p);
    EXPECT_EQ(texto(sn), c.schmidt_n);
    // Only calmup writes: its two records, the second after the moment exists.
    EXPECT_EQ(m.r.saida, " j =  " + texto(c.j) + " s =  0.5 l =  " + texto(c.l) +
                             "\r\n mu =  " + c.mup + "\r\n");
  }
}

// The g-factors enter as single-precision values: with them the Schmidt
// factors are not the decimals, and the results show it in the last digits.
TEST(Moments, SinglePrecisionGFactors) {
  EXPECT_EQ(static_cast<double>(gs_proton), 5.590000152587890625);
  EXPECT_EQ(static_cast<double>(gs_neutron), -3.8299999237060546875);
}

// Any other coupling case leaves the result exactly as it was.
TEST(Moments, SchmidtIgnoresUnknownCase) {
  for (std::int32_t caso_ : {0, 3, -1}) {
    float r = 123.25f;
    calmuschmidt(gl_proton, gs_proton, 1.5f, r, caso_);
    EXPECT_EQ(r, 123.25f);
  }
}

}  // namespace
}  // namespace camadas
