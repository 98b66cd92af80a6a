// POSIX binding of the platform seam.
#include "console/platform.h"

#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace consola {
namespace {

long ler_fd0(void*, char* p, std::size_t cap, int* erro) {
  for (;;) {
    ssize_t r = ::read(0, p, cap);
    if (r >= 0) return static_cast<long>(r);
    if (errno == EINTR) continue;
    *erro = errno;
    return -1;
  }
}

long escrever_fd(void*, int fd, const char* p, std::size_t n, int* erro) {
  for (;;) {
    ssize_t r = ::write(fd, p, n);
    if (r > 0) return static_cast<long>(r);
    if (r < 0 && errno == EINTR) continue;
    // A zero count for a non-empty write makes no progress: treat it as a
    // refusal rather than loop on it.
    *erro = r < 0 ? errno : EIO;
    return -1;
  }
}

// Whether the clear sequence goes out: only to a real terminal that
// understands it, so that a file or a pipe receives exactly the dialogue's
// bytes. Neither the descriptor nor the environment can change during a run,
// so the question is asked once, when the channels are bound.
bool terminal_capaz() {
  if (::isatty(1) != 1) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool limpa = false;

// Cursor home, erase the screen, erase the scroll-back. No shell is started:
// nothing in PATH or the environment can make this program run another one.
void limpar_terminal(void*) {
  if (!limpa) return;
  static constexpr char seq[] = "\x1b[H\x1b[2J\x1b[3J";
  const char* p = seq;
  std::size_t resta = sizeof seq - 1;
  int erro = 0;
  while (resta > 0) {
    long w = escrever_fd(nullptr, 1, p, resta, &erro);
    if (w < 0) return;
    p += w;
    resta -= static_cast<std::size_t>(w);
  }
}

[[noreturn]] void sair(void*, int status) { ::_exit(status); }

}  // namespace

void preparar_processo() { std::signal(SIGPIPE, SIG_IGN); }

canais canais_do_processo() {
  limpa = terminal_capaz();
  canais c;
  c.entrada = ler_fd0;
  c.saida = escrever_fd;
  c.limpar = limpar_terminal;
  c.terminar = sair;
  return c;
}

const char* descricao_erro(int erro) { return std::strerror(erro); }

}  // namespace consola
