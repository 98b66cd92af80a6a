// States of equal energy made eigenstates of J^2. A Hamiltonian whose
// levels are degenerate (the two-body part switched off, or the
// proton-neutron part: then a proton level of J_p and a neutron level of J_n
// give every J from |J_p - J_n| to J_p + J_n at one energy) returns from
// Lanczos some vectors of each degenerate eigenspace, mixtures of several J,
// whose <J^2> is no J(J + 1). J^2 commutes with H, so it maps the
// eigenspace into itself: the space the vectors and their images under J^2
// span lies in it, and there the eigenvectors of J^2 are eigenvectors of H
// of definite J, more of them than the vectors that began (every J the
// mixtures held).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ic {

struct estados_vetores {
  std::vector<double> e;        // energies, ascending
  std::vector<double> residuo;  // |H x - e x|
  std::vector<double> x;        // normalised vectors, x[i * dim, (i + 1) * dim)
};

// Groups the states of s whose energies lie within `janela` MeV of the next
// (or whose <J^2> is farther than 1e-4 from every J(J + 1)), and replaces
// each such group by the eigenstates of J^2 in the smallest space that holds
// the group and is closed under J^2, each of them again the eigenstates of
// H within its J: energies and residuals from one product of h each (a
// state whose residual exceeds tolerancia, a direction that rounding and
// not the level gave, is dropped, so that s may come back shorter); the
// result ordered by energy, then J, the first s.e.size() kept. Copies of
// one J at one energy, whose choice among their rotations rounding would
// make, are the eigenstates of `canonico` among them, lowest first (a
// scalar that commutes with neither choice: the programs take weighted
// orbit occupations; empty: as found). h: y = H x, j2: y = J^2 x, canonico:
// y = O x, all over dim components. A group grows under J^2 to at most
// about max_vetores / 5 vectors (the memory the Lanczos basis of that many
// vectors used) or what fits in 64 MB, at most 48.  Preconditions: s.x holds
// s.e.size() vectors of dim, energies ascending; janela > 0.
struct fechamento {
  int produtos = 0;         // of h
  bool degenerado = false;  // some group had more than one state or a mixed J
};
fechamento fecha_degenerados(std::int64_t dim, const std::function<void(const double*, double*)>& h,
                             const std::function<void(const double*, double*)>& j2,
                             const std::function<void(const double*, double*)>& canonico,
                             double janela, double tolerancia, int max_vetores, estados_vetores& s);

// A degenerate level may hold more states than Lanczos returned (a second
// 0+ of one configuration, whose J^2 closure the first does not reach).
// `mais` computes the lowest states of H + sigma P, P the projector on the
// states of s (vectors orthonormal): the lowest of the rest of the spectrum,
// as many as s holds. Runs it while it finds a state within `janela` of s's
// highest or below it, each time joining the new states to s and closing
// them under J^2 (fecha_degenerados), at most `rodadas` times; a new state
// above tolerancia is not taken. Returns the
// products of h used outside `mais`, whose own the caller counts.
int completa_degenerados(std::int64_t dim, const std::function<void(const double*, double*)>& h,
                         const std::function<void(const double*, double*)>& j2,
                         const std::function<void(const double*, double*)>& canonico, double janela,
                         double tolerancia, int max_vetores,
                         const std::function<estados_vetores(const estados_vetores&)>& mais,
                         int rodadas, estados_vetores& s);

// The sentence that says states de to ate (numbered from 1, de < ate) share
// one J^pi and one energy, for the reports and the page alike.
std::string frase_degenerados(int de, int ate, const std::string& jpi);
// Whether two states belong to one degenerate level: the same J^pi and
// energies within 1e-4 MeV.
inline bool mesmo_nivel(double e1, int dois_j1, int paridade1, double e2, int dois_j2,
                        int paridade2) {
  return dois_j1 == dois_j2 && paridade1 == paridade2 && e1 - e2 <= 1e-4 && e2 - e1 <= 1e-4;
}

}  // namespace ic
