// Drives whole sessions in process: standard input from memory, standard
// output and error into strings, and the end of the run caught instead of
// exiting. Faults of the streams can be injected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace teste {

struct falhas {
  // Standard output accepts this many bytes, then refuses with erro_saida;
  // npos never refuses.
  std::size_t saida_aceita = std::string::npos;
  int erro_saida = 32;  // EPIPE
  // After this many bytes of standard input, reading fails with erro_entrada.
  std::size_t entrada_ate = std::string::npos;
  int erro_entrada = 5;  // EIO
  // Largest block a read of standard input returns, to exercise block ends.
  std::size_t pedaco = std::string::npos;
};

struct resultado {
  std::string saida;
  std::string erro;
  int status = -1;
  // Offsets in `saida` at which the screen was cleared.
  std::vector<std::size_t> limpezas;
};

// Runs the program on `entrada` and returns what it wrote and its status.
resultado sessao(std::string_view entrada, const falhas& f = {});

// Runs fn with the console bound to memory channels over `entrada`; fn may
// end the run through a read failure, which is caught like a whole session's.
resultado com_consola(std::string_view entrada, void (*fn)(), const falhas& f = {});

}  // namespace teste
