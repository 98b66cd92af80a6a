// What the measured level scheme says of E2 collectivity: B(E2; 2+ -> 0+)
// derived from the first 2+'s half-life, and the yrast levels (the lowest
// firm level of each J^pi), for the computed band beside them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fontes/niveis.h"

namespace comparacao {

// The E2 rate of a transition, per MeV^5 and per e^2 fm^4: lambda(E2) =
// 1.223e9 s^-1 * E_gamma[MeV]^5 * B(E2)[e^2 fm^4], the long-wavelength rate
// 8 pi (L + 1) / (L ((2L + 1)!!)^2 hbar) (E / hbar c)^(2L + 1) B(EL) at L = 2
// with e^2 = 1.44 MeV fm (the constant data/README.md cites).
inline constexpr double taxa_e2 = 1.223e9;

// B(E2) in e^2 fm^4 of a level that decays by one E2 gamma only:
// 1 / (taxa_e2 E^5 tau (1 + alfa)), tau = T1/2 / ln 2. Preconditions:
// meia_vida_s > 0, egama_mev > 0, alfa >= 0.
double be2_da_meia_vida(double meia_vida_s, double egama_mev, double alfa);

struct be2_derivado {
  int nivel = 0;             // the 2+ level's number in the file
  double energia = 0.0;      // of that level, MeV
  std::string meia_vida;     // its half-life field as written, s ("7.300E-13")
  double meia_vida_s = 0.0;  // seconds
  double egama = 0.0;        // the gamma to the ground state, MeV
  double alfa = 0.0;         // its conversion coefficient
  int gamas = 0;             // the gammas the level has; 1: the only branch indeed
  double be2 = 0.0;          // B(E2; 2+ -> 0+), e^2 fm^4
};
struct busca_be2 {
  std::optional<be2_derivado> x;
  std::string sem;  // when !x, Portuguese: why there is no value
};
// From the first level whose J^pi is a firm 2+, with a half-life in
// seconds and a gamma to level 1, a firm 0+: that gamma taken as the only
// branch, its conversion coefficient included.
busca_be2 be2_2_para_0(const fontes::nuclideo& n);

// The lowest comparable level with a firm J^pi of each J of parity
// `paridade` (+1 or -1), by J; at most one per J.
std::vector<const fontes::nivel_medido*> yrast_medido(const fontes::nuclideo& n, int paridade);

}  // namespace comparacao
