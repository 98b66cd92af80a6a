// The rotation by pi about the y axis, R, in the M = 0 basis of an even
// number of nucleons. R sends substate m of an orbit j to -m with the phase
// (-1)^(j - m) (Wigner's d^j(pi), Condon and Shortley's phases, those of the
// J+ the program builds), so a pattern to its mirror and the basis to
// itself; H commutes with R, and R|J 0> = (-1)^J |J 0>. The states of even J
// and those of odd J thus lie in two halves of the basis, each about half
// its size, and a product in a half computes about half the rows: the
// others are their mirrors.
#pragma once

#include <cstdint>
#include <vector>

#include "ic/base.h"

namespace ic {

// One half: the vectors x with R x = sinal x, in an orthonormal basis of its
// own. Component c stands for (row + sinal * fase * espelho) / sqrt(2), or
// for row alone when the row is its own mirror (espelho -1, fase = sinal).
struct metade {
  int sinal = 1;  // +1: the states of even J; -1: those of odd J
  std::int64_t dim = 0;
  std::vector<std::int64_t> linha, espelho;
  std::vector<std::int8_t> fase;
  std::vector<std::int64_t> nulas;  // rows their own mirror of the other phase: 0 here
};

// Whether the basis of 2M with prot protons and neut neutrons splits: 2M = 0,
// both species present (with one alone every sector has M_p = 0 and a
// half's product would cost the whole).
bool divide_em_metades(int dois_m, int prot, int neut);
// The rows a half's product needs, per sector a flag per proton pattern:
// every one of M_p > 0, in a sector of M_p = 0 those whose proton pattern
// comes no later than its mirror.
std::vector<std::vector<char>> linhas_da_metade(const base& b);
// Precondition: b.dois_m == 0 and sinal is +1 or -1.
metade monta_metade(const base& b, int sinal);
// x (b.dim rows, every one written) from the half's components xc.
void expande(const metade& m, const double* xc, double* x);
// The half's components of y, which is R-symmetric of sinal m.sinal: only
// the rows of linhas_da_metade are read.
void contrai(const metade& m, const double* y, double* yc);

}  // namespace ic
