// Faults of the process's own streams, through the real executable: each
// ends with the right report and status 2, never a crash or a hang.
#include <gtest/gtest.h>

#include <string>

#include "dialogo.h"
#include "processo.h"

namespace teste {
namespace {

std::string calculos(int k) {
  std::string s;
  for (int i = 0; i < k; ++i) s += "6\n12\ns\n";
  return s + "6\n12\nn\n\n";
}

TEST(Faults, StreamsThatFail) {
  struct caso {
    const char* canto;
    std::string entrada;
    opcoes o;
    std::string saida;
    std::string erro;
  };
  const std::string curta = "6\n12\nn\n\n";
  // One calculation is under 1 KiB: all of it is held, and the loss is found
  // when the run closes standard output. Forty calculations overflow the
  // 16384-byte buffer in the middle of the run, before the pause. A reader
  // that leaves may have taken one 64 KiB read and left a full 64 KiB pipe
  // behind, so that case needs more than 144 KiB of output: 200 calculations.
  const caso linhas[] = {
      {"standard output on /dev/full",
       curta,
       {entrada_de::pipe, saida_para::dev_full},
       "",
       pausa + relatorio(0, "No space left on device", 6)},
      {"a long run on /dev/full fails when the held bytes no longer fit",
       calculos(40),
       {entrada_de::pipe, saida_para::dev_full},
       "",
       relatorio(0, "No space left on device", 6)},
      {"the reader of standard output gone before the first byte",
       curta,
       {entrada_de::pipe, saida_para::leitor_sai, 0},
       "",
       pausa + relatorio(0, "Broken pipe", 6)},
      {"the reader gone in the middle of a long run",
       calculos(200),
       {entrada_de::pipe, saida_para::leitor_sai, 1},
       "",
       relatorio(0, "Broken pipe", 6)},
      {"standard input a directory",
       curta,
       {entrada_de::diretorio, saida_para::pipe},
       banner + pedido_z,
       relatorio(20, "Is a directory")},
      {"standard input closed",
       curta,
       {entrada_de::fechada, saida_para::pipe},
       banner + pedido_z,
       relatorio(20, "Bad file descriptor")},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    execucao e = executar(c.entrada, c.o);
    EXPECT_FALSE(e.pendurado);
    EXPECT_EQ(e.sinal, 0);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erro, c.erro);
    if (c.o.saida == saida_para::pipe) {
      EXPECT_EQ(e.saida, c.saida);
    }
  }
}

}  // namespace
}  // namespace teste
