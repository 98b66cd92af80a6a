/*
 * Runs a program to its end with its output sent to files, then returns its exit status, peak
 * memory and the text it wrote. Each run gets its own temporary directory for the captured files,
 * removed once they have been read back. Standard input is /dev/null, so a program that reads
 * meets the end of input at once.
 */
#include "rodar.h"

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
  // mkdtemp replaces the X's in place, so p then holds the real name.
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

corrida rodar(const std::vector<std::string>& args) { return rodar_programa(MC_MEDIDAS, args); }

corrida rodar_programa(const std::string& programa, const std::vector<std::string>& args,
                       const std::string& destino) {
  const std::string pasta = pasta_temporaria();
  const std::string out = destino.empty() ? pasta + "/saida" : destino, err = pasta + "/erro";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
  int st = 0;
  rusage uso{};
  while (::wait4(pid, &st, 0, &uso) < 0) {
  }
  corrida c;
  // A child ended by a signal has no exit code and gives -1.
  c.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  c.pico_kb = uso.ru_maxrss;
  // Output sent to destino stays there for the caller and is not loaded here.
  c.saida = destino.empty() ? ler(out) : std::string();
  c.erro = ler(err);
  limpar(pasta);
  return c;
}

}  // namespace teste
