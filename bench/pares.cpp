// Times two commands in interleaved pairs: A then B, then B then A, and so
// on, so that a slow moment of the machine falls on both. Standard input is
// a pipe filled from a file (or /dev/null itself), standard output a pipe
// that this program drains, standard error /dev/null. Prints the median wall
// time of each, the median of the per-pair ratios B / A, the median CPU time
// (user + system) of each, and whether both wrote the same bytes.
//
//   pares PAIRS INPUT PROGRAM_A [ARGS...] -- PROGRAM_B [ARGS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct medida {
  double parede = 0;  // seconds
  double cpu = 0;     // user + system, seconds
  int status = 0;
  std::uint64_t resumo = 0;  // FNV-1a of standard output
};

std::string ler_arquivo(const char* caminho) {
  std::string s;
  FILE* f = std::fopen(caminho, "rb");
  if (f == nullptr) {
    std::perror(caminho);
    std::exit(1);
  }
  char b[65536];
  std::size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
  std::fclose(f);
  return s;
}

double agora() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

medida correr(char* const* argv, const std::string* entrada) {
  int in[2] = {-1, -1}, out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  if (entrada != nullptr) {
    if (pipe(in) != 0) std::exit(1);
    // The whole input waits in the pipe before the program starts, so no
    // writer runs beside it.
    if (fcntl(in[1], F_SETPIPE_SZ, static_cast<int>(entrada->size() + 4096)) < 0 &&
        entrada->size() > 65536) {
      std::fprintf(stderr, "input too large for one pipe\n");
      std::exit(1);
    }
    std::size_t feito = 0;
    while (feito < entrada->size()) {
      ssize_t w = write(in[1], entrada->data() + feito, entrada->size() - feito);
      if (w <= 0) std::exit(1);
      feito += static_cast<std::size_t>(w);
    }
    close(in[1]);
    posix_spawn_file_actions_adddup2(&acoes, in[0], 0);
    posix_spawn_file_actions_addclose(&acoes, in[0]);
  } else {
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&acoes, out[1], 1);
  posix_spawn_file_actions_addclose(&acoes, out[0]);
  posix_spawn_file_actions_addclose(&acoes, out[1]);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);

  medida m;
  const double t0 = agora();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &acoes, nullptr, argv, environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  close(out[1]);
  if (in[0] >= 0) close(in[0]);
  std::uint64_t h = 1469598103934665603ull;
  char b[65536];
  for (;;) {
    ssize_t r = read(out[0], b, sizeof b);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    for (ssize_t i = 0; i < r; ++i) h = (h ^ static_cast<unsigned char>(b[i])) * 1099511628211ull;
  }
  int st;
  rusage ru;
  while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
  }
  m.parede = agora() - t0;
  close(out[0]);
  posix_spawn_file_actions_destroy(&acoes);
  m.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
          static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  m.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  m.resumo = h;
  return m;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int sep = 0;
  for (int i = 4; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) sep = i;
  if (argc < 6 || sep == 0 || sep + 1 >= argc) {
    std::fprintf(stderr, "usage: pares PAIRS INPUT PROGRAM_A [ARGS...] -- PROGRAM_B [ARGS...]\n");
    return 1;
  }
  const int pares = std::atoi(argv[1]);
  std::string entrada;
  const bool nulo = std::strcmp(argv[2], "/dev/null") == 0;
  if (!nulo) entrada = ler_arquivo(argv[2]);
  std::vector<char*> a(argv + 3, argv + sep), b(argv + sep + 1, argv + argc);
  a.push_back(nullptr);
  b.push_back(nullptr);
  const std::string* e = nulo ? nullptr : &entrada;

  // Warm the page cache and the loader's paths for both.
  for (int i = 0; i < 3; ++i) {
    correr(a.data(), e);
    correr(b.data(), e);
  }
  std::vector<double> pa, pb, ca, cb, razao;
  medida ma{}, mb{};
  for (int i = 0; i < pares; ++i) {
    if (i % 2 == 0) {
      ma = correr(a.data(), e);
      mb = correr(b.data(), e);
    } else {
      mb = correr(b.data(), e);
      ma = correr(a.data(), e);
    }
    pa.push_back(ma.parede);
    pb.push_back(mb.parede);
    ca.push_back(ma.cpu);
    cb.push_back(mb.cpu);
    razao.push_back(mb.parede / ma.parede);
  }
  std::printf("pairs %d\n", pares);
  std::printf("A %-40s wall %9.3f ms  cpu %9.3f ms  status %d\n", a[0], mediana(pa) * 1e3,
              mediana(ca) * 1e3, ma.status);
  std::printf("B %-40s wall %9.3f ms  cpu %9.3f ms  status %d\n", b[0], mediana(pb) * 1e3,
              mediana(cb) * 1e3, mb.status);
  std::printf("ratio B/A (median of pairs) %.3f\n", mediana(razao));
  std::printf("same standard output: %s\n", ma.resumo == mb.resumo ? "yes" : "no");
  return 0;
}
