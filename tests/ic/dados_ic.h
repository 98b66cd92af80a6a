// The shipped interactions, read from the source tree for the tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// n numbers in [-0.5, 0.5), the same for the same seed on every machine.
inline std::vector<double> aleatorio(std::int64_t n, unsigned semente) {
  std::vector<double> x(n);
  for (auto& c : x) {
    semente = semente * 1103515245u + 12345u;
    c = static_cast<double>(semente >> 8) / 16777216.0 - 0.5;
  }
  return x;
}

}  // namespace teste_ic
