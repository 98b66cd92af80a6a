#include "ic/partes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The costs before each item, from the items' own costs.
std::vector<double> antes_de(const std::vector<double>& custos) {
  std::vector<double> antes(1, 0.0);
  for (double c : custos) antes.push_back(antes.back() + c);
  return antes;
}

// The runs' first items, for t = 0 .. nt: every item in exactly one run, in
// order, the runs as even as the items let them be.
TEST(Partes, CortaEmCorridasDeCustoIgual) {
  struct caso {
    const char* nome;
    std::vector<double> custos;
    int nt;
    std::vector<std::int64_t> inicios;
  };
  const caso casos[] = {
      {"one thread: everything", {3, 1, 4, 1, 5}, 1, {0, 5}},
      {"equal costs, even split", {1, 1, 1, 1}, 2, {0, 2, 4}},
      {"equal costs, three threads", {1, 1, 1, 1, 1, 1}, 3, {0, 2, 4, 6}},
      // The run starts at the first item whose cost before reaches t / nt
      // of the whole: 4 of 8 is reached before item 2.
      {"uneven costs", {3, 1, 2, 2}, 2, {0, 2, 4}},
      {"a large item ends the run it starts in", {1, 10, 1}, 2, {0, 2, 3}},
      {"more threads than items", {1, 1}, 4, {0, 1, 1, 2, 2}},
      {"nothing costs anything", {0, 0, 0}, 2, {0, 0, 3}},
      {"no items", {}, 2, {0, 0, 0}},
  };
  for (const caso& c : casos) {
    const std::vector<double> antes = antes_de(c.custos);
    std::vector<std::int64_t> inicios;
    for (int t = 0; t <= c.nt; ++t) inicios.push_back(ic::inicio_da_parte(antes, t, c.nt));
    EXPECT_EQ(inicios, c.inicios) << c.nome;
  }
}

}  // namespace
