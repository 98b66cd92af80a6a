// Drives the console in process: standard input from memory, standard
// output and error into strings, and the end of the run caught instead of
// exiting. Faults of the streams can be injected.
#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.h"

namespace teste {

struct falhas {
  // Standard output accepts this many bytes in all, then refuses each write
  // with erro_saida; npos never refuses.
  std::size_t saida_aceita = std::string::npos;
  int erro_saida = EPIPE;
  // After this many bytes of standard input, reading fails with erro_entrada.
  std::size_t entrada_ate = std::string::npos;
  int erro_entrada = EIO;
  // Largest block a read of standard input returns, to exercise block ends.
  std::size_t pedaco = std::string::npos;
};

struct resultado {
  std::string saida;
  std::string erro;
  // Both streams in the order written, as a shared console shows them.
  std::string ambos;
  int status = -1;  // -1 while the run has not ended
  // Offsets in `saida` at which the screen was cleared.
  std::vector<std::size_t> limpezas;
  // Calls of the standard-output sink, to check statement-by-statement writes.
  std::size_t escritas = 0;
  // What the channels' listener was told, one entry per calculation, with
  // the size of standard output at the time.
  std::vector<consola::calculo> calculos;
  std::vector<std::size_t> calculos_em;
};

// The console bound to memory channels for the lifetime of this object.
class memoria {
 public:
  explicit memoria(std::string_view entrada = {}, const falhas& f = {});
  memoria(const memoria&) = delete;
  memoria& operator=(const memoria&) = delete;

  // Runs fn on the bound console; sets r.status when the run ends inside it.
  void rodar(const std::function<void()>& fn);

  resultado r;
  std::string_view entrada;
  // When set, standard input comes from it instead of `entrada`: it fills at
  // most cap bytes and returns the count, 0 at the end.
  std::function<std::size_t(char* p, std::size_t cap)> gerador;
  std::size_t lidos = 0;
  falhas f;
  // Whether the channels have a listener of calculations, as the terminal
  // page's module has; the native program has none.
  bool ouvinte = true;
};

// Runs the whole program on `entrada` and returns what it wrote and its status.
resultado sessao(std::string_view entrada, const falhas& f = {}, bool ouvinte = true);

// Runs fn on a console bound to memory channels over `entrada`.
resultado com_consola(std::string_view entrada, void (*fn)(), const falhas& f = {});

}  // namespace teste
