/*
 * Finds the level of a count's last nucleon by walking a fixed table in filling order. camada_de
 * does the search, and both forms of desdobramento go through it to copy out the level's fields.
 * The table is constant and lives for the whole run, so the returned span and references stay
 * valid.
 */
#include "modelo/levels.h"

#include <cassert>
#include <cstring>

namespace camadas {
namespace {

// Filling order with spin-orbit splitting: each level holds 2j + 1 nucleons,
// and the closed shells end at the magic numbers 2, 8, 20, 28, 50, 82, 126
// and 184. The order is the scheme's own, not a sort by n, l or j.
constexpr camada niveis[] = {
    {"1s1/2", 2, {0, 0.5f, 1, {'1', '/', '2', ' '}, 1}},
    {"1p3/2", 6, {1, 1.5f, 1, {'3', '/', '2', ' '}, -1}},
    {"1p1/2", 8, {1, 0.5f, 2, {'1', '/', '2', ' '}, -1}},
    {"1d5/2", 14, {2, 2.5f, 1, {'5', '/', '2', ' '}, 1}},
    {"2s1/2", 16, {0, 0.5f, 1, {'1', '/', '2', ' '}, 1}},
    {"1d3/2", 20, {2, 1.5f, 2, {'3', '/', '2', ' '}, 1}},
    {"1f7/2", 28, {3, 3.5f, 1, {'7', '/', '2', ' '}, -1}},
    {"2p3/2", 32, {1, 1.5f, 1, {'3', '/', '2', ' '}, -1}},
    {"1f5/2", 38, {3, 2.5f, 2, {'5', '/', '2', ' '}, -1}},
    {"2p1/2", 40, {1, 0.5f, 2, {'1', '/', '2', ' '}, -1}},
    {"1g9/2", 50, {4, 4.5f, 1, {'9', '/', '2', ' '}, 1}},
    {"1g7/2", 58, {4, 3.5f, 2, {'7', '/', '2', ' '}, 1}},
    {"2d5/2", 64, {2, 2.5f, 1, {'5', '/', '2', ' '}, 1}},
    {"2d3/2", 68, {2, 1.5f, 2, {'3', '/', '2', ' '}, 1}},
    {"3s1/2", 70, {0, 0.5f, 1, {'1', '/', '2', ' '}, 1}},
    {"1h11/2", 82, {5, 5.5f, 1, {'1', '1', '/', '2'}, -1}},
    {"1h9/2", 92, {5, 4.5f, 2, {'9', '/', '2', ' '}, -1}},
    {"2f7/2", 100, {3, 3.5f, 1, {'7', '/', '2', ' '}, -1}},
    {"3p3/2", 104, {1, 1.5f, 1, {'3', '/', '2', ' '}, -1}},
    {"2f5/2", 110, {3, 2.5f, 2, {'5', '/', '2', ' '}, -1}},
    {"3p1/2", 112, {1, 0.5f, 2, {'1', '/', '2', ' '}, -1}},
    {"1i13/2", 126, {6, 6.5f, 1, {'1', '3', '/', '2'}, 1}},
    {"2g9/2", 136, {4, 4.5f, 1, {'9', '/', '2', ' '}, 1}},
    {"3d5/2", 142, {2, 2.5f, 1, {'5', '/', '2', ' '}, 1}},
    {"1i11/2", 154, {6, 5.5f, 2, {'1', '1', '/', '2'}, 1}},
    {"2g7/2", 162, {4, 3.5f, 2, {'7', '/', '2', ' '}, 1}},
    {"4s1/2", 164, {0, 0.5f, 1, {'1', '/', '2', ' '}, 1}},
    {"3d3/2", 168, {2, 1.5f, 2, {'3', '/', '2', ' '}, 1}},
    {"1j15/2", 184, {7, 7.5f, 1, {'1', '5', '/', '2'}, -1}},
};
static_assert(std::size(niveis) == 29);
// Ties the table to tem_nivel: every count it accepts finds a level in the loop of camada_de.
static_assert(niveis[std::size(niveis) - 1].ultimo == contagem_max);

}  // namespace

std::span<const camada> ordem_de_enchimento() { return niveis; }

const camada& camada_de(std::int32_t contagem) {
  assert(tem_nivel(contagem));
  for (const camada& c : niveis) {
    // ultimo rises down the table, so the first match is the right level: 17 passes 14 and 16 and
    // stops at 20, 1d3/2.
    if (contagem <= c.ultimo) return c;
  }
  // Reached only for a count above 184 with assertions disabled.
  return niveis[std::size(niveis) - 1];
}

void desdobramento(const std::int32_t& contagem, float& l, float& j, std::int32_t& caso,
                   char (&spin)[4], std::int32_t& paridade) {
  assert(tem_nivel(contagem));
  // With assertions disabled, this keeps the caller's values untouched.
  if (!tem_nivel(contagem)) return;
  const nivel& e = camada_de(contagem).estado;
  l = e.l;
  j = e.j;
  caso = e.caso;
  // spin is a reference to an array, so sizeof gives its 4 bytes, not a pointer's size.
  std::memcpy(spin, e.spin, sizeof spin);
  paridade = e.paridade;
}

void desdobramento(const std::int32_t& contagem, nivel& nv) {
  desdobramento(contagem, nv.l, nv.j, nv.caso, nv.spin, nv.paridade);
}

}  // namespace camadas
