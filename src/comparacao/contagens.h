// The counts a teacher quotes, over the joined table. Every count is split
// into nuclei next to a closed shell (the odd count, or for odd-odd both odd
// counts, a magic number plus or minus one) and the rest.
#pragma once

#include <cstddef>

#include "comparacao/juncao.h"

namespace medidas {

// A score: how many of how many, next to a closed shell and elsewhere.
struct placar {
  std::size_t certos[2] = {0, 0};  // [0] next to a closed shell, [1] the rest
  std::size_t total[2] = {0, 0};
  void contar(bool junto, bool certo) {
    ++total[junto ? 0 : 1];
    if (certo) ++certos[junto ? 0 : 1];
  }
};

struct resumo {
  std::size_t estados = 0;  // ground states the model covers
  std::size_t nao_cobertos = 0;
  placar impar_firme;         // odd-A, J^pi right, firm assignments
  placar impar_tentativo;     // odd-A, tentative assignments
  std::size_t impar_sem = 0;  // odd-A without a judged assignment
  placar impar_impar;         // odd-odd, measured J in the range, any parity
  std::size_t impar_impar_sem = 0;
  placar nordheim;                          // odd-odd where the strong rule applies
  placar aditivo_perto;                     // odd-odd moments within 0.3 muN of the additivity rule
  placar aditivo_sinal;                     // the same moments: the sign of the rule
  placar schmidt;                           // odd-A moments between the two lines
  std::size_t momentos_impar = 0;           // odd-A ground states with a moment row
  std::size_t momentos_impar_easyspin = 0;  // of those, from the second source
  std::size_t segunda_usados = 0;           // second-source moments used, any class
  std::size_t segunda_recusados = 0;        // its rows whose I is not NUBASE's J
  std::size_t momentos_sem_sinal = 0;
  std::size_t momentos_ambiguos = 0;
  std::size_t momentos_sem_j = 0;
  std::size_t avisos_nubase = 0;
  std::size_t avisos_iaea = 0;
  std::size_t ilegiveis_momento = 0;
  std::size_t iaea_sem_nubase = 0;
};

resumo resumir(const nucleos_comparados& j, const nubase& nb, const iaea& ia);

}  // namespace medidas
