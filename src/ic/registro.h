// The model spaces the programs know, one entry each: the space's name, its
// orbits, the interactions shipped for it (its default first), and the
// committed table of each that has one. The core is not here: it is read
// from each interaction's file (ler_interacao checks it against the orbits).
// Adding a space is adding one entry to `espacos`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ic/ic.h"

namespace ic {

struct interacao_conhecida {
  const char* nome = nullptr;        // typed after --interacao: "usdb"
  const char* arquivo = nullptr;     // in the data folder: "usdb.snt"
  const char* titulo = nullptr;      // "USDB"
  const char* ajuste = nullptr;      // where it was fitted, for the reports
  const char* referencia = nullptr;  // its paper, as data/README.md cites it
  // Its committed table in the data folder, or null; the table holds the
  // nuclei whose larger parity basis is at most limite_tabela states (0:
  // every nucleus of the space).
  const char* tabela = nullptr;
  std::int64_t limite_tabela = 0;
};

struct espaco_conhecido {
  const char* nome;     // "sd"
  const char* orbitas;  // the proton orbits in filling order, "0d5/2 1s1/2 0d3/2"
  // The default where this space and an earlier entry both hold a nucleus:
  // this one from mass number padrao_desde on, the earlier below it.
  int padrao_desde;
  interacao_conhecida interacoes[3];  // the default first; unused slots have no nome
};

inline constexpr espaco_conhecido espacos[] = {
    {"p",
     "0p3/2 0p1/2",
     0,
     {{"ckpot", "ckpot.snt", "Cohen-Kurath", "níveis de energia da camada p, A = 8 a 16",
       "S. Cohen e D. Kurath, Nucl. Phys. 73, 1 (1965)", "ic_ckpot.csv", 0}}},
    {"sd",
     "0d5/2 1s1/2 0d3/2",
     16,
     {{"usdb", "usdb.snt", "USDB", "energias da camada sd, 16O a 40Ca",
       "B. A. Brown e W. A. Richter, Phys. Rev. C 74, 034315 (2006)", "ic_usdb.csv", 0},
      {"usda", "usda.snt", "USDA", "energias da camada sd, 16O a 40Ca",
       "B. A. Brown e W. A. Richter, Phys. Rev. C 74, 034315 (2006)", nullptr, 0},
      {"w", "w.snt", "USD (W)", "energias da camada sd, 16O a 40Ca",
       "B. H. Wildenthal, Prog. Part. Nucl. Phys. 11, 5 (1984)", nullptr, 0}}},
    {"pf",
     "0f7/2 1p3/2 0f5/2 1p1/2",
     41,
     {{"gxpf1a", "gxpf1a.snt", "GXPF1A",
       "energias de núcleos de A = 47 a 66, o ajuste de GXPF1 retocado",
       "M. Honma, T. Otsuka, B. A. Brown, T. Mizusaki, Eur. Phys. J. A 25, Suppl. 1, 499 (2005)",
       "ic_gxpf1a.csv", 2000000},
      {"kb3g", "kb3g.snt", "KB3G",
       "a camada pf inferior: a interação realista de Kuo e Brown, o monopolo corrigido",
       "A. Poves, J. Sánchez-Solano, E. Caurier, F. Nowacki, Nucl. Phys. A 694, 157 (2001)",
       "ic_kb3g.csv", 2000000}}},
    {"f5pg9",
     "1p3/2 0f5/2 1p1/2 0g9/2",
     63,
     {{"jun45", "jun45.snt", "JUN45", "energias de núcleos de A = 63 a 96",
       "M. Honma, T. Otsuka, T. Mizusaki, M. Hjorth-Jensen, Phys. Rev. C 80, 064323 (2009)",
       "ic_jun45.csv", 2000000}}},
};

// The interaction of that name and its space, or null.
struct interacao_no_espaco {
  const espaco_conhecido* espaco = nullptr;
  const interacao_conhecida* interacao = nullptr;
};
interacao_no_espaco por_nome(const std::string& nome);

// Every shipped interaction that has a committed table, in registry order.
std::vector<interacao_no_espaco> com_tabela();

// Whether the valence counts of Z, A fit the space (the core read from a
// file of it).
bool contem(const espaco_modelo& e, int z, int a);

// Of the entries that hold a nucleus of mass number A (indices into
// espacos, increasing), the default: the last whose padrao_desde is at most
// A, else the first. Precondition: cabe is not empty.
std::size_t escolha_padrao(int a, std::span<const std::size_t> cabe);

// The default space for Z, A, given the spaces as read from each entry's
// default interaction (lidos[i] for espacos[i]): of those that hold the
// nucleus, the last whose padrao_desde is at most A, else the first. `por_que`
// says which held it and why this one. Null when none holds it.
// Precondition: lidos.size() == std::size(espacos).
const espaco_conhecido* padrao(int z, int a, std::span<const espaco_modelo> lidos,
                               std::string& por_que);

}  // namespace ic
