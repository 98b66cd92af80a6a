// How a program ends, by what its body did: the status and the whole
// message on standard error.
#include "cli/programa.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <new>
#include <string>

#include "comum/arquivo.h"
#include "comum/linhas.h"

namespace cli {
namespace {

struct caso {
  const char* canto;
  std::function<int()> corpo;
  int status;
  std::string erro;
};

TEST(Programa, StatusAndMessageOfEachEnd) {
  const caso casos[] = {
      {"the body's own status", [] { return 3; }, 3, ""},
      {"a data file that cannot be read",
       []() -> int { throw medidas::erro_dados("d.txt: linha 2: campo Z ilegível"); }, falhou,
       "prog: d.txt: linha 2: campo Z ilegível\n"},
      {"a failed write", []() -> int { throw medidas::erro_saida("t.csv", ENOSPC); }, falhou,
       "prog: t.csv: não há espaço no disco\n"},
      {"no memory", []() -> int { throw std::bad_alloc(); }, falhou,
       "prog: memória insuficiente\n"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    testing::internal::CaptureStderr();
    const int status = principal("prog", c.corpo);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.erro);
    EXPECT_EQ(status, c.status);
  }
}

// A reader that left: the write's EPIPE ends the process at once by SIGPIPE,
// saying nothing.
TEST(Programa, ReaderThatLeftEndsBySigpipe) {
  EXPECT_EXIT(principal("prog", []() -> int { throw medidas::erro_saida("stdout", EPIPE); }),
              testing::KilledBySignal(SIGPIPE), "^$");
}

TEST(Programa, MessageForm) {
  testing::internal::CaptureStderr();
  erro("camadas_ic", "falta A depois de Z");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "camadas_ic: falta A depois de Z\n");
}

}  // namespace
}  // namespace cli
