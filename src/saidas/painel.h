// The nucleus panel's data: JSON that the page's script only looks up and
// draws. Everything the page shows of the model and the data comes from
// here, computed by the model's own routines and written as the page shows
// it (typeset: "Jπ", "μN", the minus sign): the level scheme in filling
// order, how many nucleons each level holds for every count, the fields of
// every ground state of the table (saidas/campos.h), the search index
// (saidas/busca.h) and the configuration-mixing states the tables hold.
//
//   {"niveis":    [{"nome": "1s1/2", "capacidade": 2, "fecha": 2}, ...]
//                  in filling order; "fecha": the magic number the level
//                  closes, 0 when it closes none
//    "ocupacao":  [[], [1], [2], [2, 1], ...]   by nucleon count, 0 to 184:
//                  the nucleons in each level, empty levels at the end left out
//    "impar":     [-1, 0, -1, 1, ...]   by count: the level of the odd
//                  nucleon, -1 for an even count
//    "elementos": ["hidrogênio", ...]   the Portuguese name of Z = 1, 2, ...
//    "campos":    ["nome", "z", ...]    the keys of a nucleus's fields, in order
//    "nucleos":   [["57Fe", ["26", 26], ...], ...]   one per row of the
//                  table, in its order: a text field its text, a number field
//                  [its text, its number or null]
//    "busca":     the search index, busca.h's json_busca
//    "icColunas": ["Jπ", ...]   the headers of a state's cells
//    "ic":        {"17O": {"titulo": "...", "estados": [["5/2+", ...], ...]}}
//                  the configuration-mixing states of the nuclei the tables
//                  hold, lowest first}
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"
#include "fontes/dados_medidos.h"

namespace medidas {

// The keys of a nucleus's fields, in the order of its array.
std::vector<std::string> campos_painel();

// The fields of one nucleus, each as a JSON value.
std::vector<std::string> valores_painel(const nucleo_comparado& l);

// The whole document for the rows ls of the data m; the element names are
// nome.h's.
std::string dados_painel(const std::vector<nucleo_comparado>& ls, const medidos& m);

}  // namespace medidas
