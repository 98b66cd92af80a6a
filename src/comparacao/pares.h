// Computed states against measured levels: which computed state is the
// partner of which measured level, and why a measured level has none.
//
// The rule (regra_pares below says it to the user):
//   - the completeness energy Ec is the energy of the lowest measured level
//     whose J^pi is not firm (tentative, candidates, from systematics, J or
//     parity missing, a range, or empty); below Ec the scheme has no level
//     without a firm J^pi, so counting levels of one J^pi there is counting
//     them as nature has them. Levels whose energy is relative to a band head
//     of unknown energy (X, SP, ...) stand outside the order and do not set Ec;
//   - only firm levels below Ec, of a parity the model space can make, take
//     part: the n-th of them with a given J^pi (by energy) is the partner of
//     the n-th computed state of that J^pi (by energy);
//   - energies are excitation energies, each scheme from its own lowest
//     state; the difference is computed minus measured.
// A measured level without partner has one reason, the first that applies in
// the order of `motivo`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fontes/niveis.h"

namespace comparacao {

// The rule in the words of --help and the README (Portuguese, one paragraph
// in lines of at most 78 columns, each ending in a line break).
extern const char* const regra_pares;

struct calculado {
  double ex = 0.0;  // MeV above the computed lowest state
  int dois_j = 0;
  int paridade = 1;  // +1 or -1
};

// The parities a calculation of this space can give (sd: positive only; a
// space with orbits of both parities: both).
struct paridades {
  bool positiva = true;
  bool negativa = false;
};

// The parities a calculation can give with `valencia` nucleons in orbits of
// these l: one major shell (all l of one parity) gives (-1)^(l valencia)
// only; orbits of both parities give both. Precondition: ls not empty.
paridades paridades_do_espaco(const std::vector<int>& ls, int valencia);

enum class motivo {
  par,               // has a computed partner
  energia_incerta,   // relative to a band head of unknown energy
  nao_firme,         // its J^pi is not firm
  paridade_fora,     // firm, of a parity the space cannot make
  acima_completeza,  // firm, at or above Ec
  sem_calculado,     // firm, below Ec, but fewer computed states of its J^pi
};
// "energia relativa a uma banda de energia desconhecida", ... for reports.
const char* texto_motivo(motivo m);

struct medido {
  std::size_t indice = 0;  // index into the levels given
  motivo m = motivo::par;
  int calculado = -1;      // index of the partner, when m == par
  double diferenca = 0.0;  // MeV, computed minus measured, when m == par
};

struct pareamento {
  bool completo = true;              // no level without a firm J^pi among those given
  double completeza = 0;             // Ec, MeV, when !completo
  std::size_t nivel_completeza = 0;  // index of the level that sets Ec
  std::vector<medido> medidos;       // one per level given, in their order
  std::vector<int> parceiro;         // per computed state: level index, -1 none

  // The measured ground state (the lowest comparable level) when firm, and
  // where its J^pi first appears among the computed states (-1: nowhere).
  bool fundamental_firme = false;
  medidas::valor_jpi fundamental;
  int fundamental_calculado = -1;
};

// Pairs `cs` (lowest first) with the levels `ns` of one nucleus.
// Precondition: cs sorted by ex (to 1e-6 MeV), each paridade +1 or -1, dois_j >= 0.
pareamento parear(const std::vector<calculado>& cs, const std::vector<fontes::nivel_medido>& ns,
                  paridades p);

}  // namespace comparacao
