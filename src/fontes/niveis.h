// The measured levels of the RIPL-3 discrete-level library (IAEA, 2023), one
// file per element ("z012.dat"), read by the layout of its levels-readme:
//   identification (a5,6i5,2f12.6): "A El", A, Z, levels, gammas, Nmax, Nc,
//     Sn, Sp;
//   level: number 1-3, energy (MeV) 5-14, half-life (s) 25-34, gammas that
//     follow 35-37, spin-estimation flag 39, uncertain-energy mark 41-44, the
//     ENSDF spin and parity text 46-63;
//   gamma: 39 blanks, final level 40-43, energy 45-54, Pg, Pe, ICC.
// J^pi comes from the ENSDF text only: the numeric J and parity columns
// (16-23) hold what the library drew at random where ENSDF gives none, and
// are never read. Columns past the end of a line are blank.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "comum/linhas.h"
#include "fontes/jpi.h"

namespace fontes {

// What the ENSDF text says of a level's J^pi, each kept apart.
enum class atribuicao {
  firme,         // one J with its parity, no parentheses: "2+", "5/2-", "6+*"
  tentativa,     // one value with parentheses: "(2+)", "3/2(-)"
  candidatos,    // several values: "(1,2)+", "3/2+,5/2+"
  sistematica,   // NUBASE2020's "#": from systematics, not measured ("3/2+#")
  incompleta,    // J without parity ("1", "(3/2)") or parity alone ("+", "(-)")
  outra,         // a form not split into values: ranges "(2:5)+", "LE 3", "[2+]"
  desconhecida,  // empty text: ENSDF gives nothing
};
inline constexpr std::size_t n_atribuicoes = 7;
// "firme", "tentativa", ... as the reports print them.
const char* texto_atribuicao(atribuicao a);

// A half-life as the file gives it: seconds, stable, or not given.
struct meia_vida {
  enum class tipo { desconhecida, estavel, segundos } t = tipo::desconhecida;
  double segundos = 0.0;  // when t == segundos
  std::string texto;      // the field as written, blanks trimmed ("1.330E-12")
};

struct gama {
  int final = 0;         // number of the level it feeds
  double energia = 0.0;  // MeV
  double pg = 0.0, pe = 0.0, icc = 0.0;
};

struct nivel_medido {
  int numero = 0;
  double energia = 0.0;       // MeV, as published
  std::string texto_energia;  // the field, trimmed ("1.368672")
  std::string marca;          // uncertain-energy mark ("X", "SP"); "" none
  medidas::jpi jp;            // from the ENSDF text, with its flags
  atribuicao a = atribuicao::desconhecida;
  meia_vida t;
  char flag_spin = ' ';  // column 39 as published ('u', 'c', 'n', 'g', ' ')
  std::vector<gama> gamas;
  std::size_t linha = 0;

  // An energy relative to a band head of unknown energy cannot be compared.
  bool comparavel() const { return marca.empty(); }
};

struct nuclideo {
  std::string nome;  // "24Mg"
  int a = 0, z = 0;
  int niveis_anunciados = 0, gamas_anunciados = 0;
  int nmax = 0, nc = 0;              // the library's completeness numbers, as published
  std::string sn, sp;                // separation energies, MeV, the fields trimmed
  std::vector<nivel_medido> niveis;  // in the file's order, a repeated record once
  std::size_t repetidos = 0;         // records equal to the one before, dropped
  std::size_t linha = 0;             // of the identification record
};

struct arquivo_niveis {
  std::vector<nuclideo> nuclideos;  // in the file's order
};

// The assignment of an ENSDF text as medidas::ler_jpi read it.
atribuicao classificar(const medidas::jpi& jp);

// Reads a whole file. A malformed record, a count of levels or gammas that
// the identification record does not announce, a level number out of turn,
// an empty or missing file: medidas::erro_dados, one line naming the file
// and the line.
arquivo_niveis ler_niveis(medidas::leitor_linhas& l);
arquivo_niveis ler_niveis(const std::string& caminho);

// Whether the data folder holds the level library, a folder niveis/ (a data
// folder of the user's own may leave it out, as it may leave EasySpin's).
bool ha_niveis(const std::string& pasta_dados);

// The lowest and highest Z of the shipped files (helium to tin).
inline constexpr int z_min_niveis = 2, z_max_niveis = 50;

// The file of element Z in folder `pasta` ("PASTA/z012.dat"). Precondition:
// 0 < z < 1000.
std::string caminho_niveis(const std::string& pasta, int z);

// The nuclide of mass A in a file, or null.
const nuclideo* procurar(const arquivo_niveis& f, int a);

// The levels of Z, A in a data folder, or why there are none: the folder has
// no niveis/, Z lies beyond the shipped files, or the file has no nuclide of
// mass A. erro_dados when niveis/ is there and Z's file is missing or
// damaged.
struct busca_niveis {
  std::optional<nuclideo> x;
  std::string sem;  // when !x, Portuguese: "a pasta de dados não tem niveis/"
};
busca_niveis buscar_niveis(const std::string& pasta_dados, int z, int a);

}  // namespace fontes
