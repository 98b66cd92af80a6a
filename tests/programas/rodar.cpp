/*
 * Starts a child program with posix_spawn, waits for it and returns its exit status or ending
 * signal, its peak memory and what it wrote. The three public runners differ only in the program,
 * the target of standard output and the pipe flag they hand to correr. A run keeps its captured
 * streams in its own temporary directory, and these are read back before the directory is deleted.
 * Redirection happens in the child alone, so the test process keeps its own streams.
 */
#include "programas/rodar.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace teste {

std::string pasta_temporaria() {
  std::string p = (std::filesystem::temp_directory_path() / "camadas_medidas.XXXXXX").string();
  // mkdtemp overwrites the six X characters inside p, so p holds the real name afterwards.
  if (::mkdtemp(p.data()) == nullptr) throw std::runtime_error("mkdtemp");
  return p;
}

void limpar(const std::string& pasta) { std::filesystem::remove_all(pasta); }

std::string ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) return "<ausente>";
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void escrever(const std::string& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

namespace {

// destino: where standard output goes instead of a file of the test's (a
// device such as /dev/full); saida is then left empty.
corrida correr(const std::string& programa, const std::vector<std::string>& args, bool leitor_saiu,
               const std::string& destino) {
  const std::string pasta = pasta_temporaria();
  const std::string out = destino.empty() ? pasta + "/saida" : destino, err = pasta + "/erro";
  int cano[2] = {-1, -1};
  if (leitor_saiu && ::pipe(cano) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  // The read end is closed before the spawn so that neither process holds a reader; the child's
  // first write then meets a broken pipe instead of filling a buffer.
  if (leitor_saiu) {
    ::close(cano[0]);
    posix_spawn_file_actions_adddup2(&fa, cano[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> todos{programa};
  todos.insert(todos.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : todos) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, programa.c_str(), &fa, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("posix_spawn");
  }
  posix_spawn_file_actions_destroy(&fa);
  if (leitor_saiu) ::close(cano[1]);
  int st = 0;
  rusage uso{};
  // A signal can interrupt the wait, so a negative return tries again.
  while (::wait4(pid, &st, 0, &uso) < 0) {
  }
  corrida c;
  c.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  c.sinal = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
  c.pico_kb = uso.ru_maxrss;
  // Both files must be read before limpar removes their directory.
  c.saida = leitor_saiu || !destino.empty() ? "" : ler(out);
  c.erro = ler(err);
  limpar(pasta);
  return c;
}

}  // namespace

corrida rodar(const std::vector<std::string>& args) { return correr(MC_MEDIDAS, args, false, ""); }

corrida rodar_leitor_saiu(const std::vector<std::string>& args, const std::string& programa) {
  return correr(programa.empty() ? MC_MEDIDAS : programa, args, true, "");
}

corrida rodar_programa(const std::string& programa, const std::vector<std::string>& args,
                       const std::string& destino) {
  return correr(programa, args, false, destino);
}

}  // namespace teste
