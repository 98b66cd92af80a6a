// The failure report on its own: its three lines, their order, and what it
// does with standard output still held.
#include "console/failure.h"

#include <gtest/gtest.h>

#include <string>

#include "console/output.h"
#include "harness.h"

namespace teste {
namespace {

TEST(Failure, ReportLines) {
  struct caso {
    const char* canto;
    consola::etiqueta onde;
    bool com_etiqueta;
    std::string erro;
  };
  const std::string rastro = "No trace of the calls that led here is available.\n";
  const caso linhas[] = {
      {"a question read names its line and channel 5",
       {22, 5},
       true,
       "At line 22 of file modelo_camadas2a.cpp (Unit 5)\n" + rastro +
           "Run-time error: End of file\n"},
      {"standard output: line 0, channel 6",
       {0, 6},
       true,
       "At line 0 of file modelo_camadas2a.cpp (Unit 6)\n" + rastro +
           "Run-time error: End of file\n"},
      {"the pause read has no location line",
       {0, 0},
       false,
       rastro + "Run-time error: End of file\n"},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    memoria m;
    bool depois = false;
    m.rodar([&] {
      consola::falha("End of file", c.com_etiqueta ? &c.onde : nullptr);
      depois = true;
    });
    EXPECT_FALSE(depois) << "the report never returns";
    EXPECT_EQ(m.r.status, 2);
    EXPECT_EQ(m.r.erro, c.erro);
    EXPECT_EQ(m.r.saida, "");
  }
}

// Held standard output is offered between the trace line and the message
// line, so that on a shared console the report follows the last prompt.
TEST(Failure, HeldOutputGoesBeforeTheMessage) {
  falhas f;
  f.saida_aceita = 0;
  memoria m({}, f);
  consola::pedido("?");
  m.f.saida_aceita = std::string::npos;
  m.rodar([] { consola::falha("Bad integer for item 1 in list input", nullptr); });
  EXPECT_EQ(m.r.ambos,
            "No trace of the calls that led here is available.\n?"
            "Run-time error: Bad integer for item 1 in list input\n");
  EXPECT_EQ(consola::retidos(), 0u);
  EXPECT_EQ(m.r.status, 2);
}

}  // namespace
}  // namespace teste
