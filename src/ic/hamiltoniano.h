// The Hamiltonian of the valence nucleons applied to a vector of the M-scheme
// basis, never stored whole: the proton-proton part per proton pattern, the
// neutron-neutron part per neutron pattern, the proton-neutron part as
// products of a proton and a neutron one-body jump.
#pragma once

#include <cstdint>
#include <vector>

#include "ic/base.h"
#include "ic/interacao.h"

namespace ic {

// A one-body jump a+_alpha a_gamma from one pattern to another of its
// species: target index in its group, operator alpha * substates + gamma.
struct salto {
  std::int32_t alvo = 0;
  std::int16_t op = 0;
  std::int16_t grupo = 0;  // target group
  std::int8_t sinal = 1;
  std::int8_t balde = 0;  // (Delta 2m + largest) / 2, plus largest + 1 if parity changes
};

class hamiltoniano {
 public:
  // Precondition: b built from h's orbits; v the table for the nucleus.
  hamiltoniano(const interacao& h, const tabela_v& v, const base& b);
  // y = H x over b.dim components. Preconditions: x and y do not overlap.
  void aplica(const double* x, double* y) const;
  // Nonzero elements of H met in one application (each once, whether or
  // not the symmetric half is skipped), for the memory-traffic figure.
  std::int64_t produtos() const { return produtos_; }
  // Bytes of the precomputed tables.
  std::int64_t bytes() const;

 private:
  struct lista {  // per pattern, CSR: (target index in the group, value)
    std::vector<std::int64_t> inicio;
    std::vector<std::int32_t> alvo;
    std::vector<double> valor;
  };
  // The bucket of a jump of Delta 2m = dm, and the bucket of the neutron
  // jumps that complete a proton jump of bucket b (Delta 2m and parity undone).
  int balde(int dm, bool muda_paridade) const {
    return (dm + desvio_) / 2 + (muda_paridade ? baldes_m_ : 0);
  }
  int oposto(int b) const { return desvio_ - b % baldes_m_ + b / baldes_m_ * baldes_m_; }

  const base& b_;
  int nsp_ = 0, nsn_ = 0, baldes_ = 0, baldes_m_ = 0, desvio_ = 0;
  std::vector<lista> pp_, nn_;  // per group
  // Proton jumps per group, CSR over the patterns.
  std::vector<std::vector<std::int64_t>> ip_;
  std::vector<std::vector<salto>> sp_;
  // Neutron jumps per (group, bucket of Delta m), CSR over the patterns, so
  // that a proton jump's sweep over the neutron index reads them in order.
  struct salto_n {
    std::int32_t alvo;
    std::int16_t op;
    std::int16_t sinal;
  };
  std::vector<std::vector<std::int64_t>> in_;
  std::vector<std::vector<salto_n>> sn_;
  std::vector<double> w_;                             // pn element per (proton op, neutron op)
  std::vector<std::pair<int, std::int64_t>> linhas_;  // (sector, proton index): the work items
  std::int64_t produtos_ = 0;
};

// The M-scheme like-particle element <alpha beta | V | gamma delta>,
// antisymmetrised and normalised, over substates of one species.
double elemento_igual(const especie& e, const interacao& h, const tabela_v& v, int alfa, int beta,
                      int gama, int delta);
// The M-scheme pn element <alpha_p beta_n | V | gamma_p delta_n>.
double elemento_pn(const especie& p, const especie& n, const interacao& h, const tabela_v& v,
                   int alfa, int beta, int gama, int delta);

// Applies a+_alpha a_gamma to pattern p: the new pattern, and the fermion
// sign in s; false when the jump is blocked.
bool pula(std::uint64_t p, int alfa, int gama, std::uint64_t& q, int& s);

}  // namespace ic
