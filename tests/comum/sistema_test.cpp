// The system's reasons in Portuguese: every errno value a user meets has a
// text of its own, and none falls back to the C library's language.
#include "comum/sistema.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace medidas {
namespace {

TEST(Sistema, ReasonsAUserMeets) {
  struct caso {
    int erro;
    const char* motivo;
  };
  const caso linhas[] = {
      {ENOENT, "arquivo ou pasta inexistente"},
      {EACCES, "permissão negada"},
      {EPERM, "permissão negada"},
      {EISDIR, "é uma pasta"},
      {ENOTDIR, "um componente do caminho não é uma pasta"},
      {ENOSPC, "não há espaço no disco"},
      {EDQUOT, "a cota de disco acabou"},
      {EROFS, "sistema de arquivos só de leitura"},
      {EPIPE, "o leitor fechou a saída"},
      {EIO, "erro de entrada e saída"},
      {ENAMETOOLONG, "nome longo demais"},
      {ELOOP, "ligações simbólicas demais"},
      {EMFILE, "arquivos abertos demais"},
      {ENXIO, "dispositivo inexistente"},
      {ETXTBSY, "arquivo em uso"},
      {EFBIG, "arquivo grande demais"},
      // The corner: a value without a text of its own is named by number.
      {EXDEV, "erro do sistema 18"},
  };
  for (const caso& c : linhas) {
    EXPECT_EQ(motivo_sistema(c.erro), c.motivo) << c.erro;
  }
  EXPECT_EQ(falha_sistema("/tmp/x.csv", EROFS), "/tmp/x.csv: sistema de arquivos só de leitura");
}

}  // namespace
}  // namespace medidas
