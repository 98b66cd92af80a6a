// The nucleus panel's data: JSON that the page's script only looks up and
// draws. Everything the panel shows of the model comes from here, computed
// by the model's own routines: the level scheme in filling order, how many
// nucleons each level holds for every count, and for every ground state of
// the table the texts of its prediction, its measurement and its verdict.
//
//   {"niveis":    [{"nome": "1s1/2", "capacidade": 2, "fecha": 2}, ...]
//                  in filling order; "fecha": the magic number the level
//                  closes, 0 when it closes none
//    "ocupacao":  [[], [1], [2], [2, 1], ...]   by nucleon count, 0 to 184:
//                  the nucleons in each level, empty levels at the end left out
//    "impar":     [-1, 0, -1, 1, ...]   by count: the level of the odd
//                  nucleon, -1 for an even count
//    "elementos": ["hidrogênio", ...]   the Portuguese name of Z = 1, 2, ...
//    "campos":    ["nome", "z", ...]    the fields of a nucleus, in order
//    "nucleos":   [["57Fe", 26, ...], ...]   one per row of the table, in
//                  its order; numbers as numbers, every other field a string
//    "ic":        {"57Fe": {...}, ...}  optional: the configuration-mixing
//                  states of the nuclei its tables hold (absent for now)}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "saidas/tabela.h"

namespace medidas {

// The names of a nucleus's fields, in the order of its array.
std::vector<std::string> campos_painel();

// The fields of one nucleus, each as a JSON value.
std::vector<std::string> valores_painel(const linha& l);

// The whole document; the element names are nome.h's.
std::string dados_painel(const std::vector<linha>& ls);

// A JSON string literal for s (UTF-8 passes as it is) that is safe inside an
// HTML <script> element: quotes, backslashes, control characters and '<'
// are escaped.
std::string json_texto(std::string_view s);

}  // namespace medidas
