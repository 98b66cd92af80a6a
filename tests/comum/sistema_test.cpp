// The system's reasons in Portuguese: every failure a user meets when a file
// is read or written arrives as "ARQUIVO: razão", the reason the system gave
// in the program's language, and no errno value falls back to the C
// library's text.
#include "comum/sistema.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include "comum/arquivo.h"
#include "comum/linhas.h"

namespace medidas {
namespace {

// The message of the exception the action throws, "" when it throws none.
template <typename E>
std::string mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "";
}

std::string ler_tudo(const std::string& caminho) {
  return mensagem<erro_dados>([&] {
    leitor_linhas l(caminho);
    std::string_view linha;
    while (l.proxima(linha)) {
    }
  });
}

std::string gravar_em(const std::string& caminho) {
  return mensagem<erro_saida>([&] { gravar(caminho, "x\n"); });
}

// f run under a lower soft limit of the resource, with the signal the
// system sends for it ignored (0: none), as a shell's ulimit would leave it.
std::string com_limite(int recurso, rlim_t limite, int sinal,
                       const std::function<std::string()>& f) {
  rlimit antes{};
  if (::getrlimit(recurso, &antes) != 0) return std::string("getrlimit: ") + std::strerror(errno);
  rlimit baixo = antes;
  baixo.rlim_cur = limite;
  if (::setrlimit(recurso, &baixo) != 0) return std::string("setrlimit: ") + std::strerror(errno);
  auto tratador = sinal != 0 ? std::signal(sinal, SIG_IGN) : SIG_DFL;
  const std::string m = f();
  if (sinal != 0) std::signal(sinal, tratador);
  ::setrlimit(recurso, &antes);
  return m;
}

// The lowest descriptor free now: with the limit there, the next open fails.
rlim_t proximo_descritor() {
  const int fd = ::dup(0);
  ::close(fd);
  return static_cast<rlim_t>(fd);
}

class Sistema : public testing::Test {
 protected:
  void SetUp() override {
    pasta_ = testing::TempDir() + "sistema_test_" + std::to_string(::getpid());
    ::mkdir(pasta_.c_str(), 0700);
    arquivo_ = pasta_ + "/dados.txt";
    gravar(arquivo_, "1\n");
    laco_ = pasta_ + "/laco";
    ASSERT_EQ(::symlink(laco_.c_str(), laco_.c_str()), 0) << std::strerror(errno);
  }
  void TearDown() override {
    ::unlink(laco_.c_str());
    ::unlink(arquivo_.c_str());
    ::rmdir(pasta_.c_str());
  }
  std::string pasta_, arquivo_, laco_;
};

// Each failure is provoked for real, through the readers and the writer the
// programs use; the whole message is the one a user reads after the
// program's name.
TEST_F(Sistema, EveryFailureAUserMeetsNamesTheFileAndTheReasonInPortuguese) {
  const std::string longo(300, 'n');
  struct caso {
    const char* canto;
    std::function<std::string()> falhar;
    std::string mensagem;
  };
  const caso casos[] = {
      // Reading a data file.
      {"a missing file", [&] { return ler_tudo(pasta_ + "/falta.txt"); },
       pasta_ + "/falta.txt: arquivo ou pasta inexistente"},
      {"a folder where the file should be", [&] { return ler_tudo(pasta_); },
       pasta_ + ": linha 1: é uma pasta"},
      {"a file where a folder should be", [&] { return ler_tudo(arquivo_ + "/x"); },
       arquivo_ + "/x: um componente do caminho não é uma pasta"},
      {"a name longer than the system takes", [&] { return ler_tudo(pasta_ + "/" + longo); },
       pasta_ + "/" + longo + ": nome longo demais"},
      {"a symbolic link to itself", [&] { return ler_tudo(laco_); },
       laco_ + ": ligações simbólicas demais"},
      {"every descriptor the process may hold in use",
       [&] {
         return com_limite(RLIMIT_NOFILE, proximo_descritor(), 0,
                           [&] { return ler_tudo(arquivo_); });
       },
       arquivo_ + ": arquivos abertos demais"},
      // Writing an output.
      {"a file larger than the limit on file size",
       [&] {
         return com_limite(RLIMIT_FSIZE, 1, SIGXFSZ,
                           [&] { return gravar_em(pasta_ + "/grande.txt"); });
       },
       pasta_ + "/grande.txt: arquivo grande demais"},
      {"a full disk", [&] { return gravar_em("/dev/full"); }, "/dev/full: não há espaço no disco"},
      {"a folder given as the output", [&] { return gravar_em(pasta_); }, pasta_ + ": é uma pasta"},
      {"an output in a missing folder", [&] { return gravar_em(pasta_ + "/falta/saida.txt"); },
       pasta_ + "/falta/saida.txt: arquivo ou pasta inexistente"},
      {"a reader that closed the pipe",
       [] {
         int fds[2];
         if (::pipe(fds) != 0) return std::string("pipe: ") + std::strerror(errno);
         ::close(fds[0]);
         auto antes = std::signal(SIGPIPE, SIG_IGN);
         const std::string m = mensagem<erro_saida>([&] { escrever_fd(fds[1], "x\n", "stdout"); });
         std::signal(SIGPIPE, antes);
         ::close(fds[1]);
         return m;
       },
       "stdout: o leitor fechou a saída"},
  };
  for (const caso& c : casos) {
    EXPECT_EQ(c.falhar(), c.mensagem) << c.canto;
  }
}

// Whatever the value, the reason is the program's own text: a Portuguese one,
// or "erro do sistema N" for a value without one; never the C library's,
// which speaks the locale's language.
TEST(SistemaMotivos, NoValueFallsBackToTheLibrarysLanguage) {
  for (int e = 1; e < 134; ++e) {
    const std::string m = motivo_sistema(e);
    EXPECT_FALSE(m.empty()) << e;
    EXPECT_NE(m, std::strerror(e)) << e;
    if (m.rfind("erro do sistema ", 0) == 0) {
      EXPECT_EQ(m, "erro do sistema " + std::to_string(e));
    }
  }
  EXPECT_EQ(motivo_sistema(EXDEV), "erro do sistema 18");
}

}  // namespace
}  // namespace medidas
