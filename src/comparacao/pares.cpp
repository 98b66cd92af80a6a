/*
 * Matches computed states to measured levels by their rank within each J^pi. parear groups the
 * computed states by (2J, parity), sorts the level indices by energy, and walks that order three
 * times: to find the energy where the comparison must stop, to read the ground state, and to give
 * each level a partner or the reason it has none. Results are stored by the caller's own indices,
 * so neither input is reordered.
 */
#include "comparacao/pares.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <numeric>
#include <utility>

namespace comparacao {

const char* const regra_pares =
    "Pares: o n-ésimo estado calculado de um J^pi é comparado com o n-ésimo nível\n"
    "medido desse J^pi (por energia de excitação, cada esquema a partir do seu\n"
    "estado mais baixo), só com atribuições firmes (\"2+\", não \"(2+)\" nem \"(1,2)+\")\n"
    "e só abaixo da energia do primeiro nível medido sem J^pi firme, até onde o\n"
    "esquema medido está completo. Níveis de paridade que o espaço não faz\n"
    "(negativa no sd) e níveis de energia relativa a uma banda de energia\n"
    "desconhecida (X) ficam sem par; a diferença é calculado menos medido.\n";

const char* texto_motivo(motivo m) {
  switch (m) {
    case motivo::par:
      return "par";
    case motivo::energia_incerta:
      return "energia relativa a uma banda de energia desconhecida";
    case motivo::nao_firme:
      return "J^pi não firme";
    case motivo::paridade_fora:
      return "paridade fora do espaço";
    case motivo::acima_completeza:
      return "acima da energia até onde o esquema medido está completo";
    case motivo::sem_calculado:
      return "o cálculo não tem estado desse J^pi nessa ordem";
  }
  return "?";
}

// Even l gives positive parity whatever the count; odd l gives the sign of (-1)^valencia. With l =
// {1, 3} and 3 nucleons the result is negative only, with 4 positive only. The first l of the
// other parity ends the loop, since mixed orbits allow both.
paridades paridades_do_espaco(const std::vector<int>& ls, int valencia) {
  assert(!ls.empty());
  const bool par = ls.front() % 2 == 0;
  for (int l : ls) {
    if ((l % 2 == 0) != par) return {true, true};
  }
  const bool positiva = par || valencia % 2 == 0;
  return {positiva, !positiva};
}

pareamento parear(const std::vector<calculado>& cs, const std::vector<fontes::nivel_medido>& ns,
                  paridades p) {
  using chave = std::pair<int, int>;  // 2J, parity
  pareamento r;
  r.medidos.resize(ns.size());
  r.parceiro.assign(cs.size(), -1);

  // The computed states of each J^pi, lowest first.
  std::map<chave, std::vector<int>> por_jpi;
  for (std::size_t k = 0; k < cs.size(); ++k) {
    // Sorted, up to the rounding between the states of one degenerate
    // level, which the library orders by J (ic::mais_baixo).
    assert(k == 0 || cs[k - 1].ex <= cs[k].ex + 1e-6);
    assert(cs[k].paridade == 1 || cs[k].paridade == -1);
    assert(cs[k].dois_j >= 0);
    por_jpi[{cs[k].dois_j, cs[k].paridade}].push_back(static_cast<int>(k));
  }

  // The levels by energy; the files list them so, and the count of each
  // J^pi must follow energy whatever order they come in.
  std::vector<std::size_t> ordem(ns.size());
  std::iota(ordem.begin(), ordem.end(), std::size_t{0});
  // Stable, so levels of equal energy keep the order they were given in, and that order settles
  // which takes the lower rank.
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&](std::size_t a, std::size_t b) { return ns[a].energia < ns[b].energia; });

  // This needs its own pass before pairing: a firm level with exactly the cut's energy may sort
  // ahead of the level that sets it, and must still be excluded.
  for (std::size_t i : ordem) {
    const fontes::nivel_medido& v = ns[i];
    if (!v.comparavel()) continue;
    if (v.a != fontes::atribuicao::firme) {
      r.completo = false;
      r.completeza = v.energia;
      r.nivel_completeza = i;
      break;
    }
  }
  // Only the lowest comparable level is looked at. If its J^pi is not firm, the ground state stays
  // unknown rather than passing to a higher firm level.
  for (std::size_t i : ordem) {
    if (!ns[i].comparavel()) continue;
    const fontes::nivel_medido& g = ns[i];
    if (g.a == fontes::atribuicao::firme) {
      r.fundamental_firme = true;
      r.fundamental = g.jp.valores[0];
      const auto k = por_jpi.find({r.fundamental.dois_j, r.fundamental.paridade});
      if (k != por_jpi.end()) r.fundamental_calculado = k->second.front();
    }
    break;
  }

  std::map<chave, std::size_t> vistos;  // eligible levels of each J^pi so far
  for (std::size_t i : ordem) {
    const fontes::nivel_medido& v = ns[i];
    medido& m = r.medidos[i];
    m.indice = i;
    if (!v.comparavel()) {
      m.m = motivo::energia_incerta;
      continue;
    }
    if (v.a != fontes::atribuicao::firme) {
      m.m = motivo::nao_firme;
      continue;
    }
    const medidas::valor_jpi& jp = v.jp.valores[0];
    if ((jp.paridade > 0 && !p.positiva) || (jp.paridade < 0 && !p.negativa)) {
      m.m = motivo::paridade_fora;
      continue;
    }
    if (!r.completo && v.energia >= r.completeza) {
      m.m = motivo::acima_completeza;
      continue;
    }
    const chave c{jp.dois_j, jp.paridade};
    // Counted only after the checks above, so rejected levels take no rank. With 2+ levels at 1.0,
    // 2.0 and 3.0 MeV, a cut at 2.5 and one computed 2+, the first pairs, the second gets
    // sem_calculado and the third acima_completeza.
    const std::size_t n = vistos[c]++;
    const auto k = por_jpi.find(c);
    if (k == por_jpi.end() || n >= k->second.size()) {
      m.m = motivo::sem_calculado;
      continue;
    }
    m.m = motivo::par;
    m.calculado = k->second[n];
    m.diferenca = cs[static_cast<std::size_t>(m.calculado)].ex - v.energia;
    r.parceiro[static_cast<std::size_t>(m.calculado)] = static_cast<int>(i);
  }
  return r;
}

}  // namespace comparacao
