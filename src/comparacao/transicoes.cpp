/*
 * Works on one nuclide's measured levels in two ways: it derives a B(E2) value from the half-life
 * of a firm 2+ level, and it picks the lowest firm level of each J for one parity. The B(E2)
 * search is a chain of checks that returns at the first failure with the reason in `sem`, so the
 * formula is reached only with a positive half-life and gamma energy.
 */
#include "comparacao/transicoes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

namespace comparacao {

double be2_da_meia_vida(double meia_vida_s, double egama_mev, double alfa) {
  assert(meia_vida_s > 0 && egama_mev > 0 && alfa >= 0);
  const double tau = meia_vida_s / std::log(2.0);
  // With tau = 1e-12 s, E = 1 MeV and alfa = 0 this gives 1 / (1.223e9 * 1e-12), about 818 e^2
  // fm^4.
  return 1.0 / (taxa_e2 * std::pow(egama_mev, 5) * tau * (1.0 + alfa));
}

namespace {

bool firme(const fontes::nivel_medido& l, int dois_j, int paridade) {
  return l.a == fontes::atribuicao::firme && l.jp.valores.size() == 1 &&
         l.jp.valores[0].dois_j == dois_j && l.jp.valores[0].paridade == paridade;
}

}  // namespace

busca_be2 be2_2_para_0(const fontes::nuclideo& n) {
  busca_be2 r;
  if (n.niveis.empty() || !firme(n.niveis[0], 0, 1)) {
    r.sem = "o estado fundamental não é um 0+ firme";
    return r;
  }
  // List order decides, not energy, and if this level fails a later check no other 2+ is tried.
  const auto l = std::find_if(n.niveis.begin(), n.niveis.end(), [](const fontes::nivel_medido& x) {
    return x.comparavel() && firme(x, 4, 1);
  });
  if (l == n.niveis.end()) {
    r.sem = "nenhum nível 2+ firme";
    return r;
  }
  const std::string qual = "o primeiro 2+ (nível " + std::to_string(l->numero) + ")";
  if (l->t.t != fontes::meia_vida::tipo::segundos || !(l->t.segundos > 0)) {
    r.sem = qual + " não tem meia-vida";
    return r;
  }
  const auto g = std::find_if(l->gamas.begin(), l->gamas.end(),
                              [&](const fontes::gama& x) { return x.final == n.niveis[0].numero; });
  // The negated comparisons also refuse a NaN.
  if (g == l->gamas.end() || !(g->energia > 0) || !(g->icc >= 0)) {
    r.sem = qual + " não tem gama para o estado fundamental";
    return r;
  }
  be2_derivado d;
  d.nivel = l->numero;
  d.energia = l->energia;
  d.meia_vida = l->t.texto;
  d.meia_vida_s = l->t.segundos;
  d.egama = g->energia;
  d.alfa = g->icc;
  d.gamas = static_cast<int>(l->gamas.size());
  d.be2 = be2_da_meia_vida(d.meia_vida_s, d.egama, d.alfa);
  r.x = d;
  return r;
}

std::vector<const fontes::nivel_medido*> yrast_medido(const fontes::nuclideo& n, int paridade) {
  std::map<int, const fontes::nivel_medido*> por_j;
  for (const fontes::nivel_medido& l : n.niveis) {
    if (!l.comparavel() || l.a != fontes::atribuicao::firme || l.jp.valores.size() != 1) continue;
    const medidas::valor_jpi& v = l.jp.valores[0];
    if (v.paridade != paridade) continue;
    const auto k = por_j.find(v.dois_j);
    // On equal energies the level listed first stays. The pointers lead into n.niveis, so the
    // result must not outlive n.
    if (k == por_j.end() || l.energia < k->second->energia) por_j[v.dois_j] = &l;
  }
  std::vector<const fontes::nivel_medido*> r;
  for (const auto& [j, l] : por_j) r.push_back(l);
  return r;
}

}  // namespace comparacao
