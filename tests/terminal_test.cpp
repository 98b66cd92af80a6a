// The program on a pseudo-terminal: the clear sequence comes before the
// banner only on a terminal that understands it, and every prompt has
// reached the terminal before the program waits for its answer.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dialogo.h"

namespace teste {
namespace {

const std::string limpa = "\x1b[H\x1b[2J\x1b[3J";

struct terminal {
  int mestre = -1;
  pid_t pid = -1;
  std::string visto;

  // Starts the program on a new pseudo-terminal; term null leaves TERM unset.
  explicit terminal(const char* term) {
    mestre = posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0) return;
    const std::string escravo = ptsname(mestre);
    pid = fork();
    if (pid == 0) {
      setsid();
      int s = open(escravo.c_str(), O_RDWR);
      termios t{};
      tcgetattr(s, &t);
      // Output bytes reach the test as written: no LF to CR LF mapping.
      t.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
      tcsetattr(s, TCSANOW, &t);
      dup2(s, 0);
      dup2(s, 1);
      dup2(s, 2);
      if (s > 2) close(s);
      if (term != nullptr) {
        setenv("TERM", term, 1);
      } else {
        unsetenv("TERM");
      }
      execl(MC_PROGRAMA, MC_PROGRAMA, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  ~terminal() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (mestre >= 0) close(mestre);
  }

  // Reads until what the terminal has shown ends with `fim`; false after 10 s.
  bool ate(const std::string& fim) {
    timespec t0{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    for (;;) {
      if (visto.size() >= fim.size() &&
          visto.compare(visto.size() - fim.size(), fim.size(), fim) == 0)
        return true;
      timespec t{};
      clock_gettime(CLOCK_MONOTONIC, &t);
      if (t.tv_sec - t0.tv_sec > 10) return false;
      pollfd p{mestre, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = read(mestre, buf, sizeof buf);
      if (n <= 0) return false;
      visto.append(buf, static_cast<std::size_t>(n));
    }
  }

  void digita(const std::string& s) {
    ASSERT_EQ(write(mestre, s.data(), s.size()), static_cast<ssize_t>(s.size()));
  }

  int status() {
    int st = 0;
    waitpid(pid, &st, 0);
    pid = -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
};

TEST(Terminal, ClearsOnlyATerminalThatUnderstandsIt) {
  struct caso {
    const char* term;
    std::string antes_do_banner;
  };
  const caso linhas[] = {{"xterm", limpa}, {"dumb", ""}, {nullptr, ""}, {"", ""}};
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.term == nullptr ? "TERM unset" : c.term);
    terminal t(c.term);
    ASSERT_GT(t.pid, 0);
    // Nothing is typed until the prompt is there: the program must have
    // sent it before it waits.
    ASSERT_TRUE(t.ate(pedido_z)) << t.visto;
    EXPECT_EQ(t.visto, c.antes_do_banner + banner + pedido_z);
  }
}

TEST(Terminal, EveryPromptIsShownBeforeTheProgramWaits) {
  terminal t("xterm");
  ASSERT_GT(t.pid, 0);
  std::string esperado = limpa + banner + pedido_z;
  ASSERT_TRUE(t.ate(pedido_z));
  EXPECT_EQ(t.visto, esperado);
  // The terminal echoes what is typed; the program writes no line end of its own.
  t.digita("6\n");
  esperado += "6\n" + pedido_a;
  ASSERT_TRUE(t.ate(pedido_a));
  EXPECT_EQ(t.visto, esperado);
  t.digita("12\n");
  esperado += "12\n Numero de neutrons (N):  6\r\n" + vazio + vazio + par_par + pedido_repetir;
  ASSERT_TRUE(t.ate(pedido_repetir));
  EXPECT_EQ(t.visto, esperado);
  t.digita("s\n");
  esperado += "s\n" + limpa + banner + pedido_z;
  ASSERT_TRUE(t.ate(pedido_z));
  EXPECT_EQ(t.visto, esperado);
  t.digita("6\n12\nn\n");
  ASSERT_TRUE(t.ate(pausa));
  t.digita("\n");
  EXPECT_EQ(t.status(), 0);
}

}  // namespace
}  // namespace teste
