// The comparison rules, in one place: the predicted J^pi against the
// measured one, Nordheim's strong rule for odd-odd nuclei, and where a
// measured moment lies against the two Schmidt lines.
#pragma once

#include <optional>

#include "comparacao/previsao.h"
#include "fontes/iaea.h"
#include "fontes/ic_tabela.h"
#include "fontes/nubase.h"

namespace medidas {

enum class veredito {
  concorda,                // J and parity as predicted
  paridade_difere,         // J as predicted, the other parity
  discorda,                // another J
  dentro,                  // odd-odd: J in the predicted range, parity as predicted
  dentro_paridade_difere,  // odd-odd: J in the range, the other parity
  fora,                    // odd-odd: J outside the range
  sem_atribuicao,          // no value, several, or one from systematics only
  ilegivel,                // the field could not be read
};

enum class regra_forte { nao_se_aplica, concorda, discorda, sem_atribuicao };

// The two Schmidt lines at a measured J and where the moment lies.
struct schmidt {
  int dois_j = 0;
  float mais = 0.0f;   // j = l + 1/2
  float menos = 0.0f;  // j = l - 1/2
  bool entre = false;  // the moment lies between the two lines, ends included
};

struct comparacao {
  veredito v = veredito::sem_atribuicao;
  bool tentativo = false;     // judged on a tentative assignment
  bool sem_paridade = false;  // judged on J alone: the data give no parity
  regra_forte nordheim = regra_forte::nao_se_aplica;
  int nordheim_dois_j = 0;  // the strong rule's J, twice
  // Odd-A with a readable moment whose sign is given and a single measured
  // J in the moment table.
  std::optional<schmidt> linhas;
  bool junto_camada_fechada = false;
  // Odd-odd with a judged J in the predicted range: the additivity rule's
  // moment at that J (aditividade.h); with a measured moment read with its
  // sign, whether it lies within 0.3 muN of it and has its sign.
  std::optional<double> aditivo;
  std::optional<bool> aditivo_perto, aditivo_sinal;
};

// Whether the odd nucleon count(s) lie next to a magic number (magic +- 1):
// for odd-A the odd count, for odd-odd both. Even-even: false.
bool junto_camada_fechada(const previsao& p);

// The Schmidt values at J (twice dois_j) for the odd nucleon of the class.
schmidt linhas_schmidt(camadas::classe c, int dois_j);

// Judges the prediction against the ground state and its moment, if any.
comparacao comparar(const previsao& p, const estado_nubase& e, const estado_iaea* m);

// The mixing model against measurement: its single J^pi with the measured
// ground state (concorda, paridade_difere, discorda, or no firm or tentative
// value to judge), and its moment with the measured one when that has one
// reading with a sign.
struct comparacao_ic {
  veredito v = veredito::sem_atribuicao;
  bool tentativo = false;
  std::optional<bool> mu_perto;  // |mu - measured| <= tolerancia_mu
};
inline constexpr double tolerancia_mu = 0.3;  // nuclear magnetons

comparacao_ic comparar_ic(const estado_ic& s, const estado_nubase& e, const estado_iaea* m);

// Short Portuguese text of a verdict, for tables and the verdict line.
const char* texto_veredito(veredito v);
const char* texto_regra_forte(regra_forte r);

}  // namespace medidas
