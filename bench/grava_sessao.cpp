// Runs the dialogue in process on the bytes of INPUT and records its output
// statements, each as it reached the sink (one write per statement), for the
// session floor piso_sessao to replay.
//
//   grava_sessao INPUT RECORD_FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/platform.h"
#include "dialogue/program.h"

namespace {

std::string entrada, gravado;
std::size_t lidos = 0;
const char* destino = nullptr;

long ler(void*, char* p, std::size_t cap, int*) {
  const std::size_t n = std::min(cap, entrada.size() - lidos);
  std::memcpy(p, entrada.data() + lidos, n);
  lidos += n;
  return static_cast<long>(n);
}

long escrever(void*, int fd, const char* p, std::size_t n, int*) {
  gravado.push_back(static_cast<char>(fd));
  for (int i = 0; i < 4; ++i) gravado.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  gravado.append(p, n);
  return static_cast<long>(n);
}

// The floor runs through pipes, where the dialogue never clears.
void limpar(void*) {}

[[noreturn]] void terminar(void*, int status) {
  FILE* f = std::fopen(destino, "wb");
  if (f == nullptr || std::fwrite(gravado.data(), 1, gravado.size(), f) != gravado.size() ||
      std::fclose(f) != 0) {
    std::perror(destino);
    std::exit(1);
  }
  std::exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grava_sessao INPUT RECORD_FILE\n");
    return 1;
  }
  FILE* f = std::fopen(argv[1], "rb");
  if (f == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  char b[65536];
  std::size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) entrada.append(b, n);
  std::fclose(f);
  destino = argv[2];
  consola::canais c;
  c.entrada = ler;
  c.saida = escrever;
  c.limpar = limpar;
  c.terminar = terminar;
  programa::correr(c);
}
