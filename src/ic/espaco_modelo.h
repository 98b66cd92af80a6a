// The model space as such (orbits and core, ic::espaco_modelo), apart from
// the interaction read with it: how many nucleons it holds, whether its
// orbits have both parities, and the core that must lie below its orbits.
#pragma once

#include <string>

#include "ic/ic.h"

namespace ic {

// One orbit of the filling order: n counted from 0 as in the ".snt" files.
struct nivel_enchimento {
  int n, l, dois_j;
};

// The orbits in the order they fill with spin-orbit splitting, to 2s1/2 (the
// shell that closes at 70 nucleons); their 2j + 1 sum to 2, 8, 20, 28, 50 at
// the magic numbers. The order above 50 is the usual textbook one.
inline constexpr nivel_enchimento ordem_enchimento[] = {
    {0, 0, 1}, {0, 1, 3}, {0, 1, 1}, {0, 2, 5}, {1, 0, 1}, {0, 2, 3}, {0, 3, 7}, {1, 1, 3},
    {0, 3, 5}, {1, 1, 1}, {0, 4, 9}, {0, 4, 7}, {1, 2, 5}, {1, 2, 3}, {2, 0, 1}};

// The m-substates of the species (2tz -1 protons, +1 neutrons): the most
// valence nucleons of that kind.
int capacidade(const espaco_modelo& e, int dois_tz);

// Whether the orbits have both parities (f5pg9: 0g9/2 with the p and f).
bool paridade_mista(const espaco_modelo& e);

// The core of one species that the valence orbits imply: the nucleons of
// every orbit that fills before the first of them in ordem_enchimento.
// -1 when the species has no orbit or one that the order does not reach.
int caroco_abaixo(const espaco_modelo& e, int dois_tz);

// "0p3/2", with n counted from 0.
std::string nome_orbita(const orbita& o);

// The proton orbits in filling order (any beyond it last, in the file's
// order), "0d5/2 1s1/2 0d3/2" whatever order the file lists them in.
std::string orbitas_de_protons(const espaco_modelo& e);

}  // namespace ic
