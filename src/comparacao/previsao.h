// The model's prediction for a nucleus Z, A, by the very routines of the
// dialogue's report: class, level of each unpaired nucleon, J^pi or the
// odd-odd range, and the single-particle and Schmidt moments.
#pragma once

#include <cstdint>
#include <string>

#include "modelo/nucleo.h"

namespace medidas {

struct nucleon_impar {
  bool presente = false;
  std::int32_t contagem = 0;  // Z for the proton, N for the neutron
  const char* nome = "";      // spectroscopic name of the level, "1h9/2"
  camadas::nivel orbita;      // the model's orbit of the unpaired nucleon
  float mu = 0.0f;
  float muschmidt = 0.0f;
};

struct previsao {
  std::int32_t z = 0, a = 0, n = 0;
  camadas::classe c = camadas::classe::invalido;
  nucleon_impar proton, neutron;
  camadas::combinado comb;  // odd-odd only
  // J^pi: one value (dois_j_min == dois_j_max) or the odd-odd range.
  int dois_j_min = 0, dois_j_max = 0;
  int paridade = 0;
  float mu = 0.0f, muschmidt = 0.0f;  // of the nucleus: 0 for even-even, the sums for odd-odd
  // Nordheim number (j_p - l_p) + (j_n - l_n), odd-odd only; 0 gives the
  // strong rule J = |j_p - j_n|.
  int nordheim = 0;
};

// Whether the model covers Z, A: the dialogue's report would not call it invalid.
bool coberto(std::int32_t z, std::int32_t a);

// The prediction. Preconditions: coberto(z, a), and camadas::modo_fp has
// run, so that both programs compute in the same mode.
previsao prever(std::int32_t z, std::int32_t a);

// The shortest single-precision text, as the dialogue prints reals.
std::string texto_real(float v);

// Predicted J^pi: "9/2-", "0+", odd-odd "2 a 5, -".
std::string texto_previsto(const previsao& p);
// The model's level(s): "proton 1h9/2", "proton 1d3/2, neutron 1f7/2", "-".
std::string texto_niveis(const previsao& p);

}  // namespace medidas
