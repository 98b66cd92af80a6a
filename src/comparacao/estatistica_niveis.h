// The statistics of computed-minus-measured level energies that the summary
// quotes for one interaction: how many pairs, their median and rms, the
// fraction within a tolerance, and the nuclei that weigh most in the rms.
// Pure: the pairs come from comparacao/pares, the caller groups them.
#pragma once

#include <cstddef>
#include <vector>

namespace comparacao {

// One matched pair: the nucleus and its difference (MeV, computed minus
// measured).
struct diferenca_nivel {
  int z = 0, a = 0;
  double d = 0.0;
};

// A nucleus' share of the squares whose mean the rms is the root of.
struct contribuicao {
  int z = 0, a = 0;
  std::size_t pares = 0;
  double soma_quadrados = 0.0;  // MeV^2
  double fracao = 0.0;          // of the sum over every nucleus, 0 to 1
};

struct estatistica_niveis {
  std::size_t pares = 0;
  double mediana = 0.0;        // MeV; the mean of the middle two for an even count; 0 when empty
  double rms = 0.0;            // MeV; 0 when empty
  std::size_t dentro = 0;      // pairs with |d| <= tolerancia
  double fracao_dentro = 0.0;  // dentro / pares; 0 when empty
  // The nuclei by their sum of squares, largest first (ties by Z, then A),
  // at most `maiores` of them, those with a zero sum left out.
  std::vector<contribuicao> maiores;
};

// Precondition: tolerancia >= 0.
estatistica_niveis estatisticas(const std::vector<diferenca_nivel>& ds, double tolerancia,
                                std::size_t maiores);

}  // namespace comparacao
