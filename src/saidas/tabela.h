// The texts that show the joined ground states (comparacao/juncao.h): one
// nucleus, the aligned table, the CSV, and the cells they share.
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"

namespace medidas {

// The source of the line's moment for display: "IAEA", "EasySpin" or "".
const char* texto_fonte(const linha& l);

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
