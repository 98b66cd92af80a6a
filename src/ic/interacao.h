// The two-body elements of an interaction for one nucleus: every ordering of
// the orbits filled from the listed ones by symmetry, the mass scaling done.
#pragma once

#include <vector>

#include "ic/ic.h"

namespace ic {

// Like particles (both protons or both neutrons): V_J(ab, cd) between
// normalised antisymmetrised pair states |ab; J> = (1 + d_ab)^(-1/2) [a+ b+]^J
// |0>, for every ordering of a, b and of c, d. Proton and neutron (a a
// proton orbit, b a neutron orbit, likewise c, d): V_J(a_p b_n, c_p d_n)
// between plain product states |a_p b_n; J M> = sum CG a+_p a+_n |0>, with no
// 1/sqrt(1 + d) factor even when a and b are the same shell: usdb.snt lists
// "1 4 1 4 0" equal to "1 1 1 1 0", which is the T = 1, J = 0 element in both
// bases only with this normalisation, and the isospin test of 18O, 18Ne and
// the T = 1 states of 18F confirms it.
class tabela_v {
 public:
  // Scales by (a / a0)^potencia when h.metodo is 1. Precondition: a > 0.
  tabela_v(const interacao& h, int a);
  // V_J(ab, cd) in MeV; 0 for elements the file does not give. Precondition:
  // pairs of the same kind, pn pairs proton first, J >= 0.
  double v(int a, int b, int c, int d, int j) const;
  int j_max() const { return j_max_; }

 private:
  int norb_ = 0, j_max_ = 0;
  std::vector<double> v_;
};

// The exchange phase of two fermions in orbits of 2j = dois_ja, dois_jb
// coupled to J: |b a; J> = fase_troca |a b; J>.
int fase_troca(int dois_ja, int dois_jb, int j);

}  // namespace ic
