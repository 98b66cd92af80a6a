// Which interaction holds a nucleus, and the names a user types for the
// shipped ones. Pure: the caller reads the file.
#pragma once

#include <optional>
#include <string>

#include "ic/ic.h"

namespace ic_programa {

// A shipped interaction: the name typed after --interacao and its file in
// the data folder.
struct interacao_nomeada {
  const char* nome;     // "usdb"
  const char* arquivo;  // "usdb.snt"
  const char* espaco;   // "sd"
};
inline constexpr interacao_nomeada nomeadas[] = {
    {"usdb", "usdb.snt", "sd"},
    {"usda", "usda.snt", "sd"},
    {"w", "w.snt", "sd"},
    {"gxpf1a", "gxpf1a.snt", "pf"},
};

// The shipped interaction of that name, or null.
const interacao_nomeada* por_nome(const std::string& nome);

// The default for Z, N: USDB for 8 <= Z, N <= 20, GXPF1A for 20 <= Z, N <= 40
// (the sd shell first where both hold the nucleus, 40Ca); null outside both.
const interacao_nomeada* padrao(int z, int n);

// How many protons and neutrons the space holds above its core.
struct capacidade {
  int protons = 0, neutrons = 0;
};
capacidade capacidade_de(const ic::interacao& h);

// Why Z, A does not fit the space of h (called `nome` in the message), or
// nothing when it does.
std::optional<std::string> fora_do_espaco(const ic::interacao& h, const std::string& nome, int z,
                                          int a);

// "0d5/2 1s1/2 0d3/2": the proton orbits in the file's order.
std::string orbitas(const ic::interacao& h);

// The chemical symbol of Z (1 to 118), "" beyond.
const char* simbolo(int z);
// "28Si", or "Z=150 A=400" for an element without a symbol.
std::string nome_nucleo(int z, int a);

}  // namespace ic_programa
