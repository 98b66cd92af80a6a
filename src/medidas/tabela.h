// Every ground state the model covers, joined with its measured moment, and
// the texts that show them: one nucleus, the aligned table, the CSV.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "medidas/easyspin.h"
#include "medidas/iaea.h"
#include "medidas/ic_tabela.h"
#include "medidas/nubase.h"
#include "medidas/previsao.h"
#include "medidas/veredito.h"

namespace medidas {

struct linha {
  const estado_nubase* e = nullptr;
  // The moment used: the IAEA table's ground state, or else the second
  // source's; null when neither has one that may be used.
  const estado_iaea* m = nullptr;
  // The second source's row when its spin I is not NUBASE's J: shown, not used.
  const estado_easyspin* recusado = nullptr;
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
  // The second source's moments in the IAEA table's form, which the lines
  // point to; shared, so that a copy of the join points to the same ones.
  std::shared_ptr<std::vector<estado_iaea>> segunda;
};

// Joins the files by Z and A. The result points into all three. The second
// source counts only where the IAEA table has no ground-state row, and only
// when its I is NUBASE's one J for the state.
juncao juntar(const nubase& nb, const iaea& ia, const easyspin& es);
juncao juntar(const nubase& nb, const iaea& ia);

// The second source's row as a moment of the IAEA table's form: J = I with
// no parity, mu = g_n I with its sign and no uncertainty.
estado_iaea de_easyspin(const estado_easyspin& s);

// Whether the second source's I is NUBASE's J: one value, the same J.
bool spin_concorda(const estado_nubase& e, const estado_easyspin& s);

// The source of the line's moment for display: "IAEA", "EasySpin" or "".
const char* texto_fonte(const linha& l);

// The shortest single-precision text, as the dialogue prints reals.
std::string texto_real(float v);

// Predicted J^pi: "9/2-", "0+", odd-odd "2 a 5, -".
std::string texto_previsto(const previsao& p);
// The model's level(s): "proton 1h9/2", "proton 1d3/2, neutron 1f7/2", "-".
std::string texto_niveis(const previsao& p);
// A measured moment for display: "+4.1103(5)", "+1.00(4) ou -1.07(4)",
// "ilegível: <text>", "não usado: I = 5/2 não é o J do NUBASE", or "" when
// there is none.
std::string texto_momento(const linha& l);

// A measured J^pi's flags: "tentativo", "medido diretamente", ...
const char* texto_bandeiras(const jpi& j);
// Where a reading's sign comes from: "sinal medido", ...
std::string texto_sinal(const leitura& r);
// A reading's uncertainty: "+- 0.0005", "+0.08 -0.2".
std::string incerteza(const leitura& r);

// The report of one nucleus for `camadas_medidas Z A`.
std::string texto_nucleo(const linha& l);

// The aligned table, a header row first, aligned by characters (the texts
// hold accents). `largura` 0: every column whole; else at most that many
// columns a line (the terminal's), leaving out the columns that matter least
// and then shortening the widest cells with "…". Precondition: largura is 0
// or at least 40, room for the columns that always stay.
std::string texto_tabela(const std::vector<linha>& ls, std::size_t largura = 0);

// The CSV dialects: RFC 4180 with decimal points, or for a spreadsheet set
// to Portuguese: semicolons between fields, decimal commas in the numeric
// columns, and a UTF-8 byte-order mark first, by which spreadsheets know the
// encoding.
enum class dialeto { rfc4180, planilha };

// A header row, then one row per ground state; every field quoted, CR LF
// line ends.
std::string texto_csv(const std::vector<linha>& ls, dialeto d = dialeto::rfc4180);

}  // namespace medidas
