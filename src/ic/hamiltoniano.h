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

// A one-body jump a+_alfa a_gama from one pattern to another of its species:
// target group and index in it, the substates, the fermion sign.
struct salto {
  std::int32_t alvo = 0;
  std::int16_t grupo = 0;
  std::uint8_t alfa = 0, gama = 0;
  std::int8_t sinal = 1;
};

// One species' jumps out of the patterns of some groups, every target group
// included: the Hamiltonian's proton-neutron part is built from them and
// every one-body operator is applied with them.
struct saltos {
  // Per group, CSR over its patterns; empty for a group not a source.
  std::vector<std::vector<std::int64_t>> inicio;
  std::vector<std::vector<salto>> lista;
};

// The jumps out of the groups marked in origem (one entry per group of e).
// Precondition: e has at most 64 substates (true of every especie).
saltos monta_saltos(const especie& e, const std::vector<char>& origem);
// The groups of one species (protons when proton) that some sector of b holds.
std::vector<char> grupos_usados(const base& b, bool proton);

class hamiltoniano {
 public:
  // Precondition: b built from h's orbits; v the table for the nucleus.
  hamiltoniano(const interacao& h, const tabela_v& v, const base& b);
  // The same from jump tables made already, read only while it is built.
  // With linhas (per sector of b, a flag per proton pattern): only the rows
  // of the proton patterns marked are computed, the others of y are left 0
  // (for a caller that knows them another way, by a symmetry).
  // Precondition: sp and sn have at least b's groups as sources.
  hamiltoniano(const interacao& h, const tabela_v& v, const base& b, const saltos& sp,
               const saltos& sn, const std::vector<std::vector<char>>* linhas = nullptr);
  // y = H x over b.dim components. Preconditions: x and y do not overlap;
  // one call at a time per object (with threads it keeps one sum per thread).
  void aplica(const double* x, double* y) const;
  // Nonzero elements of H the product visits (each symmetric pair twice,
  // whether or not one pass gives both), for the rate figure.
  std::int64_t produtos() const { return produtos_; }

 private:
  // A sparse matrix over one group's patterns, CSR, in the shared arrays.
  struct lista {
    std::vector<std::int64_t> inicio;
    std::vector<std::int32_t> alvo;
    std::vector<double> valor;
  };
  // The proton rows ip -> jp of one proton operator a+_alfa a_gama (alfa >=
  // gama) inside one sector pair, with the neutron matrix that goes with it:
  // sum over neutron operators of the pn elements, signs included. The like
  // neutrons' part is a block too, with ip = jp and no operator.
  // m^T, whose rows are m's colunas targets (each row's targets increasing).
  static lista transposta(const lista& m, std::int64_t colunas);
  struct bloco {
    int s = 0, s2 = 0;                // sectors of the rows ip and jp
    std::int64_t par0 = 0, par1 = 0;  // range in pares_
    int matriz = 0;                   // index in matrizes_
    bool transposta = false;          // alfa > gama: the transposed element too
  };
  struct par {
    std::int32_t ip, jp;
    double sinal;
  };
  // The like protons of sector s: y += their part of H x.
  void aplica_iguais_p(const double* x, double* y, int s) const;
  void aplica_blocos(const double* x, double* y, std::int64_t b0, std::int64_t b1,
                     double* folga) const;

  const base& b_;
  std::vector<lista> pp_;  // per proton group
  std::vector<lista> matrizes_;
  std::vector<bloco> blocos_;
  std::vector<par> pares_;
  std::vector<std::vector<char>> linhas_;  // per sector and proton pattern: its rows computed
  std::int64_t maior_padroes_n_ = 0;
  std::int64_t produtos_ = 0;
  // The work before each like-proton sector and each block (prefix sums of
  // an estimate: elements visited and rows copied), one more entry than
  // there are of them: threads take runs of equal work, fixed by the count
  // of threads alone, so that the sums still repeat run after run.
  std::vector<double> antes_setor_, antes_bloco_;
  // With threads (MC_OPENMP, a definition of the library's own build only,
  // so the member is there in every build): one y per extra thread, left
  // zero between products.
  mutable std::vector<std::vector<double>> somas_;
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
