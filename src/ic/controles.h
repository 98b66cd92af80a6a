// Changes to a read interaction before a calculation, for a student to see
// what each part of the Hamiltonian does: a factor on the whole two-body
// part, one on its proton-neutron part, one on the like-particle pairing
// elements, and each orbit's single-particle energy set by hand.
//
// The ".snt" files (ic/interacao.h) are in the proton-neutron formalism:
// every orbit is a proton orbit or a neutron orbit, and each two-body line is
// pp, nn or pn by the orbits of its pairs (a line never joins pairs of
// different charge). The controls act on those lines as read, before the mass
// scaling (A / A0)^p, which multiplies every element alike:
//  - dois_corpos multiplies every two-body line: 0 leaves the single-particle
//    energies alone, so every state is a sum of them.
//  - pn multiplies the lines whose pairs are a proton and a neutron (both
//    isospins, T = 0 and T = 1, as the file mixes them); 0 turns the
//    proton-neutron interaction off, so protons and neutrons move
//    independently, each species in its own like-particle field.
//  - pares multiplies the pp and nn lines of J = 0: in these spaces no two
//    orbits of one species share a j, so those are the pairing elements
//    <a a; 0|V|c c; 0> (T = 1). The pn lines of J = 0 (also T = 1) are left
//    to pn: the control is the like-particle pairing, so it splits isospin
//    multiplets (18O against the T = 1 0+ of 18F) when not 1, and keeps mirror
//    nuclei alike, pp and nn being scaled together.
//  - energias sets the one-body energy of an orbit, by the name the programs
//    print ("0d3/2"), for its proton and its neutron orbit together, so that
//    mirror nuclei stay alike.
// Every factor 1 and no energy set leaves the interaction exactly as read.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ic/ic.h"

namespace ic {

// Allowed ranges, shared by the programs and the page.
inline constexpr double fator_maximo = 5.0;         // each factor from 0 to this
inline constexpr double energia_maxima_mev = 50.0;  // |energy set| at most this

struct energia_orbita {
  std::string orbita;  // "0d3/2", as nome_orbita writes it
  double mev = 0.0;
};

struct controles {
  double dois_corpos = 1.0;
  double pn = 1.0;
  double pares = 1.0;
  std::vector<energia_orbita> energias;  // later entries for one orbit win
};

// A control out of range, or an orbit the space lacks: Portuguese text.
struct erro_controle : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether any control differs from the published Hamiltonian's.
bool alterado(const controles& c);

// h with the controls applied (h itself when none is set). Throws
// erro_controle for a factor outside [0, fator_maximo], an energy outside
// +-energia_maxima_mev or not finite, or an orbit name h has not.
interacao aplica_controles(const interacao& h, const controles& c);

// The controls in one Portuguese sentence, with the published energy beside
// each one set ("Hamiltoniano alterado: parte próton-nêutron desligada; ...").
// Precondition: alterado(c), c valid for h.
std::string descricao_controles(const controles& c, const interacao& h);

// The same, short, for a label field: no comma, semicolon or quote, the
// decimal point ("alterada: pn ×0 pares ×0.5 0d3/2=3 MeV"). Precondition:
// alterado(c).
std::string rotulo_controles(const controles& c);

}  // namespace ic
