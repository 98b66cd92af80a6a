// The aligned table of the joined ground states (comparacao/juncao.h), for
// a terminal: its columns are fields of saidas/campos.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "comparacao/juncao.h"

namespace medidas {

// The aligned table, a header row first, aligned by characters (the texts
// hold accents). `largura` 0: every column whole; else at most that many
// columns a line (the terminal's), leaving out the columns that matter least
// and then shortening the widest cells with "…". Precondition: largura is 0
// or at least 40, room for the columns that always stay.
std::string texto_tabela(const std::vector<nucleo_comparado>& ls, std::size_t largura = 0);

}  // namespace medidas
