// Every input ends the run: a three-calculation session cut at every byte
// position, each prefix piped to the real executable. Each run must end by
// itself with status 0 or 2; only the whole session ends normally, and every
// cut ends with the end-of-file report of the read that met the end.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dialogo.h"
#include "processo.h"

namespace teste {
namespace {

// One input line, without its LF, and the position tag of the read that
// takes it (0 for the pause read). An empty line at a question belongs to the
// integer read that passes over it.
struct linha {
  std::string texto;
  int leitura;
  bool inteiro;
};

const std::vector<linha> sessao_de_tres = {
    {"19", 20, true},     {"40", 22, true}, {"s", 38, false}, {"", 20, true},
    {" 3*7\r", 20, true}, {"17", 22, true}, {"x", 38, false}, {"S", 38, false},
    {"6", 20, true},      {"12", 22, true}, {"n", 38, false}, {"", 0, false},
};

bool so_brancos(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

TEST(Prefix, EveryCutEndsWithTheReportOfTheReadThatMetTheEnd) {
  std::string inteira;
  for (const linha& l : sessao_de_tres) inteira += l.texto + "\n";

  opcoes o;
  o.segundos_max = 10;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < sessao_de_tres.size(); ++i) {
    const linha& l = sessao_de_tres[i];
    // Cuts inside line i, its LF not yet given: j bytes of the line.
    for (std::size_t j = 0; j <= l.texto.size(); ++j) {
      const std::string prefixo = inteira.substr(0, inicio + j);
      // With no byte of the line, or only blanks where a number is awaited,
      // the read of this line meets the end; otherwise the partial line is
      // delivered as a last line and the read after it meets the end.
      const bool esta_leitura = j == 0 || (l.inteiro && so_brancos(l.texto.substr(0, j)));
      const int tag = esta_leitura ? l.leitura : sessao_de_tres[i + 1].leitura;
      SCOPED_TRACE("cut after " + std::to_string(prefixo.size()) + " bytes");
      const execucao e = executar(prefixo, o);
      ASSERT_FALSE(e.pendurado);
      EXPECT_EQ(e.sinal, 0);
      EXPECT_EQ(e.status, 2);
      EXPECT_EQ(e.erro, (tag == 0 ? pausa : std::string()) + relatorio(tag, "End of file"));
    }
    inicio += l.texto.size() + 1;
  }
  const execucao e = executar(inteira, o);
  EXPECT_FALSE(e.pendurado);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.erro, pausa);
}

}  // namespace
}  // namespace teste
