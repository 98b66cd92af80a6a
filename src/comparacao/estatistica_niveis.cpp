/*
 * One pass over the pairs collects the differences, the sum of their squares and a subtotal for
 * each nucleus. The median then comes from the sorted copy, the rms from the sum, and the ranking
 * of nuclei from the subtotals.
 */
#include "comparacao/estatistica_niveis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <utility>

namespace comparacao {

estatistica_niveis estatisticas(const std::vector<diferenca_nivel>& ds, double tolerancia,
                                std::size_t maiores) {
  assert(tolerancia >= 0.0);
  estatistica_niveis r;
  r.pares = ds.size();
  // Leaves the zeros in place and keeps n above zero for the divisions and indexes below.
  if (ds.empty()) return r;

  std::vector<double> v;
  v.reserve(ds.size());
  double soma2 = 0.0;
  std::map<std::pair<int, int>, contribuicao> por_nucleo;
  for (const diferenca_nivel& x : ds) {
    v.push_back(x.d);
    soma2 += x.d * x.d;
    if (std::abs(x.d) <= tolerancia) ++r.dentro;
    contribuicao& c = por_nucleo[{x.z, x.a}];
    c.z = x.z;
    c.a = x.a;
    ++c.pares;
    c.soma_quadrados += x.d * x.d;
  }
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // For -1, 2, 4, 9 the middle two are 2 and 4, so the median is 3.
  r.mediana = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
  r.rms = std::sqrt(soma2 / static_cast<double>(n));
  r.fracao_dentro = static_cast<double>(r.dentro) / static_cast<double>(n);

  for (auto& [chave, c] : por_nucleo) {
    // Past this test `soma2` is above zero too, so the division is sound.
    if (c.soma_quadrados <= 0.0) continue;
    c.fracao = c.soma_quadrados / soma2;
    r.maiores.push_back(c);
  }
  // The map gives Z, then A order; a stable sort keeps it among equal sums.
  std::stable_sort(r.maiores.begin(), r.maiores.end(),
                   [](const contribuicao& a, const contribuicao& b) {
                     return a.soma_quadrados > b.soma_quadrados;
                   });
  // Cut after the fractions are taken, so those listed may add up to less than 1.
  if (r.maiores.size() > maiores) r.maiores.resize(maiores);
  return r;
}

}  // namespace comparacao
