// Columns of UTF-8 text on a terminal. Every character the program writes
// (its Portuguese texts, and the data's texts, escaped to ASCII) takes one
// column: no wide or combining characters occur, so a character is a column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace medidas {

// Columns the text takes: its characters, not its bytes ("Núcleo" is 6).
std::size_t largura_texto(std::string_view s);

// The text followed by blanks up to `largura` columns (never cut).
std::string preencher(std::string_view s, std::size_t largura);

// Blanks, then the text, up to `largura` columns (never cut): a number's
// column, aligned on its right.
std::string alinhar_direita(std::string_view s, std::size_t largura);
// The text cut to at most `largura` columns, its last one "…" when it was
// cut; never in the middle of a character. Precondition: largura >= 1.
std::string encurtar(std::string_view s, std::size_t largura);

}  // namespace medidas
