// The joined ground states (comparacao/juncao.h) as CSV, for a program or a
// spreadsheet: one column per field of saidas/campos.h that has a CSV name,
// in that list's order.
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"

namespace medidas {

// The CSV dialects: RFC 4180 with decimal points, or for a spreadsheet set
// to Portuguese: semicolons between fields, decimal commas in the numeric
// columns, and a UTF-8 byte-order mark first, by which spreadsheets know the
// encoding.
enum class dialeto { rfc4180, planilha };

// A header row, then one row per ground state; every field quoted, CR LF
// line ends.
std::string texto_csv(const std::vector<nucleo_comparado>& ls, dialeto d = dialeto::rfc4180);

}  // namespace medidas
