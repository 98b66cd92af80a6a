// Runs the companion programs with arguments, their output streams into files.
#pragma once

#include <string>
#include <vector>

namespace teste {

struct corrida {
  std::string saida;
  std::string erro;
  int status = -1;   // -1: ended by a signal
  int sinal = 0;     // the signal that ended it
  long pico_kb = 0;  // peak resident memory of the child
};

// Runs MC_MEDIDAS with `args`; standard input is /dev/null.
corrida rodar(const std::vector<std::string>& args);
// Runs `programa` the same way; standard output goes to `destino` when one
// is named (a device such as /dev/full), and saida is then left empty.
corrida rodar_programa(const std::string& programa, const std::vector<std::string>& args,
                       const std::string& destino = "");

// The same with standard output a pipe whose reader has already left, as
// when `head` has read its lines: saida is empty. `programa` "" is MC_MEDIDAS.
corrida rodar_leitor_saiu(const std::vector<std::string>& args, const std::string& programa = "");

// A fresh empty directory for one test; removed with its contents by limpar.
std::string pasta_temporaria();
void limpar(const std::string& pasta);

// Whole contents of a file, or "<ausente>" when there is none.
std::string ler(const std::string& caminho);
void escrever(const std::string& caminho, const std::string& bytes);

}  // namespace teste
