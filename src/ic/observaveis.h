// One-body operators on the M-scheme basis: J+, and the magnetic moment
// operator mu_z = sum (g_l l_z + g_s s_z), for <J^2> and mu at M = J.
#pragma once

#include <vector>

#include "ic/base.h"

namespace ic {

// y = O x with O = sum o_p(alpha, gamma) a+_alpha a_gamma over protons plus
// the same over neutrons (o[alpha * substates + gamma]). Preconditions: every
// nonzero element changes 2M by para.dois_m - de.dois_m and keeps parity;
// both bases of the same valence counts and parity; y holds para.dim zeros or a sum to add to.
void aplica_um_corpo(const base& de, const base& para, const std::vector<double>& o_p,
                     const std::vector<double>& o_n, const double* x, double* y);

// J+ over the substates of a species: sqrt(j(j+1) - m(m+1)) from m to m + 1.
std::vector<double> matriz_jmais(const interacao& h, const especie& e);

// The order in which orbital and spin couple to j, which fixes the relative
// sign of the l_z and s_z elements between j = l + 1/2 and j = l - 1/2.
enum class acoplamento { l_s, s_l };

// mu_z over the substates of a species, in nuclear magnetons: free g-factors
// (g_l 1 proton, 0 neutron; g_s 5.586, -3.826) with g_s times fator_gs.
std::vector<double> matriz_mu(const interacao& h, const especie& e, bool proton, double fator_gs,
                              acoplamento ordem);

}  // namespace ic
