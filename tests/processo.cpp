/*
 * Runs the program under test as a child whose standard streams are set up as the options ask,
 * feeds it the input and collects its output, its errors and how it ended. The spawn wires the
 * descriptors, one poll loop then serves all the pipes together, so that a full pipe on one side
 * cannot stall the others, and the child is reaped last. A descriptor of -1 is unused or already
 * closed.
 */
#include "processo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace teste {
namespace {

// Poll promises room for some bytes, not for the whole rest of the input; a blocking write could
// hang past the time limit.
void nao_bloquear(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// MC_LAUNCHER (words separated by blanks, e.g. "wine") goes before the
// program, and MC_PROGRAMA_PATH replaces the program built alongside, so that
// the same tests can drive another build of it, such as the Windows one.
std::vector<std::string> comando() {
  std::vector<std::string> palavras;
  if (const char* l = std::getenv("MC_LAUNCHER")) {
    std::istringstream in(l);
    for (std::string w; in >> w;) palavras.push_back(w);
  }
  const char* p = std::getenv("MC_PROGRAMA_PATH");
  // An empty MC_PROGRAMA_PATH counts as unset.
  palavras.emplace_back(p != nullptr && *p != '\0' ? p : MC_PROGRAMA);
  return palavras;
}

// The monotonic clock keeps the time limit unaffected by changes to the system time.
double agora() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

execucao executar(std::string_view entrada, const opcoes& o) {
  // The tests write into pipes whose reader may be gone.
  signal(SIGPIPE, SIG_IGN);
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  if (pipe(err) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  switch (o.entrada) {
    case entrada_de::pipe:
      if (pipe(in) != 0) throw std::runtime_error("pipe");
      posix_spawn_file_actions_adddup2(&acoes, in[0], 0);
      // If the child kept the write end of its own input, it would never see the end of it.
      posix_spawn_file_actions_addclose(&acoes, in[1]);
      break;
    case entrada_de::diretorio:
      posix_spawn_file_actions_addopen(&acoes, 0, "/", O_RDONLY, 0);
      break;
    case entrada_de::fechada:
      posix_spawn_file_actions_addclose(&acoes, 0);
      break;
  }
  if (o.saida == saida_para::dev_full) {
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/full", O_WRONLY, 0);
  } else {
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_adddup2(&acoes, out[1], 1);
    posix_spawn_file_actions_addclose(&acoes, out[0]);
  }
  posix_spawn_file_actions_adddup2(&acoes, err[1], 2);
  posix_spawn_file_actions_addclose(&acoes, err[0]);

  std::vector<std::string> palavras = comando();
  std::vector<char*> argv;
  for (std::string& p : palavras) argv.push_back(p.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The PATH search lets a bare launcher word be found. The error comes back as the return value,
  // not in errno.
  int rc = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (rc != 0) throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(rc));

  // The parent drops the child's ends: while it held a write end of out or err, reading that pipe
  // would never reach end of file.
  if (in[0] >= 0) close(in[0]);
  if (out[1] >= 0) close(out[1]);
  close(err[1]);
  if (in[1] >= 0) nao_bloquear(in[1]);
  if (out[0] >= 0) nao_bloquear(out[0]);
  nao_bloquear(err[0]);

  execucao r;
  std::size_t escrito = 0;
  if (out[0] >= 0 && o.saida == saida_para::leitor_sai && o.ler_antes_de_fechar == 0) {
    close(out[0]);
    out[0] = -1;
  }
  // Nothing to send, so the child gets its end of input right away.
  if (in[1] >= 0 && entrada.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  const double limite = agora() + o.segundos_max;
  char buf[65536];
  while (out[0] >= 0 || err[0] >= 0) {
    pollfd fds[3];
    int k = 0;
    if (in[1] >= 0) fds[k++] = {in[1], POLLOUT, 0};
    if (out[0] >= 0) fds[k++] = {out[0], POLLIN, 0};
    if (err[0] >= 0) fds[k++] = {err[0], POLLIN, 0};
    if (agora() > limite) {
      kill(pid, SIGKILL);
      r.pendurado = true;
      break;
    }
    // The wait is at most 100 ms, so the time limit is checked even when no pipe moves.
    poll(fds, static_cast<nfds_t>(k), 100);
    for (int i = 0; i < k; ++i) {
      if (fds[i].revents == 0) continue;
      int fd = fds[i].fd;
      if (fd == in[1]) {
        ssize_t w = write(fd, entrada.data() + escrito, entrada.size() - escrito);
        if (w > 0) escrito += static_cast<std::size_t>(w);
        // A partial write leaves the rest for a later turn: 65536 bytes taken of 70000 leave 4464.
        // Errors such as EPIPE, when the child no longer reads, end the feeding.
        if ((w < 0 && errno != EAGAIN) || escrito == entrada.size()) {
          close(in[1]);
          in[1] = -1;
        }
        continue;
      }
      ssize_t n = read(fd, buf, sizeof buf);
      if (n > 0) {
        std::string& dest = fd == out[0] ? r.saida : r.erro;
        dest.append(buf, static_cast<std::size_t>(n));
        // The threshold is a minimum: with 10 asked for and 25 arriving in one read, all 25 are
        // kept before the pipe is closed.
        if (fd == out[0] && o.saida == saida_para::leitor_sai &&
            r.saida.size() >= o.ler_antes_de_fechar) {
          close(out[0]);
          out[0] = -1;
        }
      } else if (n == 0 || errno != EAGAIN) {
        close(fd);
        (fd == out[0] ? out[0] : err[0]) = -1;
      }
    }
  }
  if (in[1] >= 0) close(in[1]);
  if (out[0] >= 0) close(out[0]);
  if (err[0] >= 0) close(err[0]);
  int st = 0;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
  if (WIFSIGNALED(st)) r.sinal = WTERMSIG(st);
  return r;
}

}  // namespace teste
