// The M-scheme basis: Slater determinants of the valence protons and of the
// valence neutrons as bit patterns over their m-substates, grouped by 2M and
// parity; a state is a (proton pattern, neutron pattern) pair of total 2M and
// parity fixed. In a space of one parity every pattern of k particles has the
// same parity, so the groups are those of 2M alone; where orbits of both
// parities meet (f5pg9) a 2M has two groups and the basis of one parity holds
// no state of the other.
#pragma once

#include <cstdint>
#include <vector>

#include "ic/ic.h"

namespace ic {

// The patterns of one species with the same 2M and parity, in increasing order.
struct grupo {
  int dois_m = 0;
  int paridade = 1;  // (-1)^(sum of l): +1 or -1
  std::vector<std::uint64_t> padroes;
  // Position of p in padroes, -1 if absent.
  std::int64_t indice(std::uint64_t p) const;
};

// The m-substates of one species (bit i: orbit orbita[i], 2m dois_m[i]; the
// orbits in file order, m increasing within each) and its patterns.
struct especie {
  std::vector<int> orbita, dois_m;
  std::uint64_t impares = 0;  // the substates of odd l
  std::vector<grupo> grupos;  // increasing 2M, then parity (-1 first)
  int particulas = 0;
  // Index in grupos of the group of that 2M and parity, -1 if none.
  int grupo_de(int dois_m, int paridade) const;
  // (-1)^(sum of l) of a pattern.
  int paridade_de(std::uint64_t padrao) const;
};

// The states whose proton pattern lies in group gp: padroes_p * padroes_n of them, the
// neutron index fastest, from inicio on.
struct setor {
  int gp = 0, gn = 0;
  std::int64_t inicio = 0;
  std::int64_t padroes_p = 0, padroes_n = 0;  // the pattern counts of groups gp and gn
};

struct base {
  especie p, n;
  int dois_m = 0;
  std::vector<setor> setores;
  std::int64_t dim = 0;
  // Index in setores of the sector of proton group gp, -1 if none.
  std::vector<int> setor_do_grupo;
};

// The m-substates of the species dois_tz (-1 protons, +1 neutrons).
especie estados_m(const interacao& h, int dois_tz);
// Every pattern of k particles in the species. Precondition: 0 <= k <= its
// m-substates <= 64.
especie monta_especie(const interacao& h, int dois_tz, int k);
// Pattern counts by 2M without building them: map from 2M + deslocamento to count;
// only the patterns of that parity (+1, -1), or all of them (0).
std::vector<std::int64_t> contagem(const interacao& h, int dois_tz, int k, int& deslocamento,
                                   int paridade = 0);
// The basis of total 2M and parity (+1, -1; 0: the only one of a space of one
// parity). Preconditions as for monta_especie; 0 only in a space of one parity.
base monta_base(const interacao& h, int prot, int neut, int dois_m, int paridade = 0);
// Its size, from the counts alone (0: both parities).
std::int64_t tamanho_base(const interacao& h, int prot, int neut, int dois_m, int paridade = 0);

}  // namespace ic
