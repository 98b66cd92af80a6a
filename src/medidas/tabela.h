// Every ground state the model covers, joined with its measured moment, and
// the texts that show them: one nucleus, the aligned table, the CSV.
#pragma once

#include <string>
#include <vector>

#include "medidas/iaea.h"
#include "medidas/ic_tabela.h"
#include "medidas/nubase.h"
#include "medidas/previsao.h"
#include "medidas/veredito.h"

namespace medidas {

struct linha {
  const estado_nubase* e = nullptr;
  const estado_iaea* m = nullptr;  // null: the moment table has no ground state for it
  previsao p;
  comparacao c;
  const estado_ic* ic = nullptr;  // the mixing table's ground state, if one holds the nucleus
  comparacao_ic cic;
};

struct juncao {
  std::vector<linha> linhas;     // NUBASE's order
  std::size_t nao_cobertos = 0;  // NUBASE ground states outside the model
  std::size_t iaea_sem_nubase = 0;
  std::size_t iaea_repetidos = 0;  // a second ground-state row for one nucleus (ignored)
};

// Joins the two files by Z and A. The result points into both.
juncao juntar(const nubase& nb, const iaea& ia);

// The shortest single-precision text, as the dialogue prints reals.
std::string texto_real(float v);

// Predicted J^pi: "9/2-", "0+", odd-odd "2 a 5, -".
std::string texto_previsto(const previsao& p);
// The model's level(s): "proton 1h9/2", "proton 1d3/2, neutron 1f7/2", "-".
std::string texto_niveis(const previsao& p);
// A measured moment for display: "+4.1103(5)", "+1.00(4) ou -1.07(4)",
// "ilegivel: <text>", or "" when there is none.
std::string texto_momento(const linha& l);

// The report of one nucleus for `camadas_medidas Z A`.
std::string texto_nucleo(const linha& l);

// The aligned table, a header row first.
std::string texto_tabela(const std::vector<linha>& ls);

// RFC 4180: a header row, then one row per ground state, CR LF line ends.
std::string texto_csv(const std::vector<linha>& ls);

}  // namespace medidas
