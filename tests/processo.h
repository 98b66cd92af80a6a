// Runs the real executable with its standard streams bound as a test asks:
// input from bytes (through a pipe), from /dev/null, from a directory or
// closed; output into a pipe, /dev/full, or a pipe whose reader leaves early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace teste {

enum class entrada_de { pipe, diretorio, fechada };
enum class saida_para { pipe, dev_full, leitor_sai };

struct opcoes {
  entrada_de entrada = entrada_de::pipe;
  saida_para saida = saida_para::pipe;
  // With leitor_sai: bytes of standard output read before the reader closes.
  std::size_t ler_antes_de_fechar = 0;
  // A run that takes longer is killed and reported as hung.
  int segundos_max = 30;
};

struct execucao {
  std::string saida;
  std::string erro;
  int status = -1;         // exit status, or -1 when killed by a signal
  int sinal = 0;           // the signal that ended it, if any
  bool pendurado = false;  // killed after segundos_max
};

// Runs MC_PROGRAMA with `entrada` on standard input.
execucao executar(std::string_view entrada, const opcoes& o = {});

}  // namespace teste
