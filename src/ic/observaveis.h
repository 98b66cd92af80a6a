// One-body operators on the M-scheme basis: J+, and the magnetic moment
// operator mu_z = sum (g_l l_z + g_s s_z), for <J^2> and mu at M = J.
#pragma once

#include <vector>

#include "ic/base.h"
#include "ic/hamiltoniano.h"

namespace ic {

// A one-body operator O = sum o_p(alpha, gamma) a+_alpha a_gamma over the
// protons plus the same over the neutrons, as data: each species' matrix
// over its substates (o[alpha * substates + gamma]) and the change of 2M
// that every nonzero element makes.
struct operador_um_corpo {
  std::vector<double> p, n;
  int delta_dois_m = 0;
};

// y += O x from basis de to basis para, through the jump tables of both
// species (the Hamiltonian's). Preconditions: para.dois_m - de.dois_m ==
// o.delta_dois_m and O keeps parity; both bases of the same valence
// counts and parity; sp and sn made
// with at least de's groups as sources; y holds para.dim numbers.
void aplica_um_corpo(const base& de, const base& para, const saltos& sp, const saltos& sn,
                     const operador_um_corpo& o, const double* x, double* y);

// J+ over the substates of a species: sqrt(j(j+1) - m(m+1)) from m to m + 1.
std::vector<double> matriz_jmais(const interacao& h, const especie& e);

// The order in which orbital and spin couple to j, which fixes the relative
// sign of the l_z and s_z elements between j = l + 1/2 and j = l - 1/2.
enum class acoplamento { l_s, s_l };

// <j ma| j m> coefficient of (l ml, 1/2 ms) in the order given (m, ml, ms
// doubled).
double acopla(const orbita& o, int ml, int ms, int m, acoplamento ordem);

// The q-th spherical component of g_l l + g_s s over the substates of a
// species (in nuclear magnetons when the g are), between substates of one
// orbit's n and l. Precondition: |q| <= 1.
std::vector<double> matriz_m1(const interacao& h, const especie& e, int q, double gl, double gs,
                              acoplamento ordem);

// mu_z over the substates of a species, in nuclear magnetons: free g-factors
// (g_l 1 proton, 0 neutron; g_s 5.586, -3.826) with g_s times fator_gs.
std::vector<double> matriz_mu(const interacao& h, const especie& e, bool proton, double fator_gs,
                              acoplamento ordem);

// J+ and mu_z as operators on the bases of b's valence counts.
operador_um_corpo op_jmais(const interacao& h, const base& b);
operador_um_corpo op_mu(const interacao& h, const base& b, double fator_gs, acoplamento ordem);

}  // namespace ic
