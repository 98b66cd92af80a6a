// Every ground state the model covers, joined with its measured moment, its
// prediction and the rules' verdicts, and with the configuration-mixing
// table's ground state where one holds the nucleus (comparacao/mistura.h
// links those).
#pragma once

#include <memory>
#include <vector>

#include "comparacao/previsao.h"
#include "comparacao/veredito.h"
#include "fontes/easyspin.h"
#include "fontes/iaea.h"
#include "fontes/ic_tabela.h"
#include "fontes/nubase.h"

namespace medidas {

struct nucleo_comparado {
  const estado_nubase* nubase = nullptr;
  // The moment used: the IAEA table's ground state, or else the second
  // source's; null when neither has one that may be used.
  const estado_iaea* momento = nullptr;
  // The second source's row when its spin I is not NUBASE's J: shown, not used.
  const estado_easyspin* recusado = nullptr;
  medidas::previsao previsao;
  comparacao veredito;                 // the rules' verdicts on the prediction
  const estado_ic* mistura = nullptr;  // the mixing table's ground state, if one holds the nucleus
  // The table's lowest 2+ state, when its ground state is a 0+ and it has one.
  const estado_ic* mistura_2 = nullptr;
  comparacao_ic veredito_mistura;
  // When no table gives its ground state: the table whose limit on the
  // basis leaves it out, if one spans it.
  const tabela_lida* fora_da_tabela = nullptr;
};

struct nucleos_comparados {
  std::vector<nucleo_comparado> nucleos;  // NUBASE's order
  std::size_t nao_cobertos = 0;           // NUBASE ground states outside the model
  std::size_t iaea_sem_nubase = 0;
  std::size_t iaea_repetidos = 0;  // a second ground-state row for one nucleus (ignored)
  // The second source's moments in the IAEA table's form, which the lines
  // point to; shared, so that a copy of the join points to the same ones.
  std::shared_ptr<std::vector<estado_iaea>> segunda;
};

// Joins the files by Z and A. The result points into all three. The second
// source counts only where the IAEA table has no ground-state row, and only
// when its I is NUBASE's one J for the state.
nucleos_comparados juntar(const nubase& nb, const iaea& ia, const easyspin& es);
nucleos_comparados juntar(const nubase& nb, const iaea& ia);

// The second source's row as a moment of the IAEA table's form: J = I with
// no parity, mu = g_n I with its sign and no uncertainty.
estado_iaea de_easyspin(const estado_easyspin& s);

// Whether the second source's I is NUBASE's J: one value, the same J.
bool spin_concorda(const estado_nubase& e, const estado_easyspin& s);

}  // namespace medidas
