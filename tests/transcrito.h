// A whole session as a table row, and the check that runs it four ways:
// the real executable over pipes, in process, in process with input
// delivered one byte per block, and in process without a listener of
// calculations.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "processo.h"

namespace teste {

struct transcrito {
  const char* canto;
  std::string entrada;
  std::string saida;
  std::string erro;
  int status;
};

inline void confere(const transcrito& t) {
  SCOPED_TRACE(t.canto);
  execucao e = executar(t.entrada);
  EXPECT_FALSE(e.pendurado);
  EXPECT_EQ(e.saida, t.saida);
  EXPECT_EQ(e.erro, t.erro);
  EXPECT_EQ(e.status, t.status);
  resultado r = sessao(t.entrada);
  EXPECT_EQ(r.saida, t.saida);
  EXPECT_EQ(r.erro, t.erro);
  EXPECT_EQ(r.status, t.status);
  falhas aos_bocados;
  aos_bocados.pedaco = 1;
  resultado b = sessao(t.entrada, aos_bocados);
  EXPECT_EQ(b.saida, t.saida);
  EXPECT_EQ(b.erro, t.erro);
  EXPECT_EQ(b.status, t.status);
  // Without a listener of calculations, as the native program runs.
  resultado s = sessao(t.entrada, {}, false);
  EXPECT_EQ(s.saida, t.saida);
  EXPECT_EQ(s.erro, t.erro);
  EXPECT_EQ(s.status, t.status);
  EXPECT_EQ(s.escritas, r.escritas);
}

}  // namespace teste
