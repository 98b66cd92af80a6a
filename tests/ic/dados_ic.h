// The shipped interactions, read from the source tree for the tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "ic/ic.h"

namespace teste_ic {

inline std::string conteudo(const std::string& nome) {
  std::ifstream f(std::string(MC_DADOS) + "/" + nome, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline ic::interacao carrega(const std::string& nome) {
  return ic::ler_interacao(conteudo(nome), nome);
}

}  // namespace teste_ic
