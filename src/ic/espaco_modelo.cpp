/*
 * Answers questions about a model space by plain scans of its orbit list, which stays unchanged.
 * The core count and the proton listing also match orbits to ordem_enchimento, by n, l and 2j
 * together.
 */
#include "ic/espaco_modelo.h"

#include <algorithm>
#include <iterator>

namespace ic {

int capacidade(const espaco_modelo& e, int dois_tz) {
  int c = 0;
  for (const orbita& o : e.orbitas)
    if (o.dois_tz == dois_tz) c += o.dois_j + 1;
  return c;
}

bool paridade_mista(const espaco_modelo& e) {
  // The first orbit is read only inside the loop, so an empty list gives false.
  for (const orbita& o : e.orbitas)
    if (o.l % 2 != e.orbitas[0].l % 2) return true;
  return false;
}

int caroco_abaixo(const espaco_modelo& e, int dois_tz) {
  int primeiro = -1;
  for (const orbita& o : e.orbitas) {
    if (o.dois_tz != dois_tz) continue;
    int k = 0;
    while (k < static_cast<int>(std::size(ordem_enchimento)) &&
           !(ordem_enchimento[k].n == o.n && ordem_enchimento[k].l == o.l &&
             ordem_enchimento[k].dois_j == o.dois_j))
      ++k;
    if (k == static_cast<int>(std::size(ordem_enchimento))) return -1;
    if (primeiro < 0 || k < primeiro) primeiro = k;
  }
  if (primeiro < 0) return -1;
  int c = 0;
  // With 0f7/2 lowest, primeiro is 6 and the sum is 2 + 4 + 2 + 6 + 2 + 4 = 20.
  for (int k = 0; k < primeiro; ++k) c += ordem_enchimento[k].dois_j + 1;
  return c;
}

std::string nome_orbita(const orbita& o) {
  static constexpr char letras[] = "spdfghijklmno";
  std::string s = std::to_string(o.n);
  // The - 1 leaves out the terminating zero: l from 0 to 12 has a letter, any other gives '?'.
  s += o.l >= 0 && o.l < static_cast<int>(sizeof letras - 1) ? letras[o.l] : '?';
  return s + std::to_string(o.dois_j) + "/2";
}

std::string orbitas_de_protons(const espaco_modelo& e) {
  std::string s;
  auto poe = [&](const orbita& o) {
    if (!s.empty()) s += ' ';
    s += nome_orbita(o);
  };
  for (const nivel_enchimento& k : ordem_enchimento)
    for (const orbita& o : e.orbitas)
      if (o.dois_tz < 0 && o.n == k.n && o.l == k.l && o.dois_j == k.dois_j) poe(o);
  // Second pass: only protons that no level matched, so none is written twice.
  for (const orbita& o : e.orbitas)
    if (o.dois_tz < 0 && !std::any_of(std::begin(ordem_enchimento), std::end(ordem_enchimento),
                                      [&](const nivel_enchimento& k) {
                                        return o.n == k.n && o.l == k.l && o.dois_j == k.dois_j;
                                      }))
      poe(o);
  return s;
}

}  // namespace ic
