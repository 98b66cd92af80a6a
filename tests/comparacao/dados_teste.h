// The tests of the comparison and of the outputs read a small data folder of
// tests/dados and join it as the programs do; each binary reads one folder
// once per way of joining it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "comparacao/juncao.h"
#include "comparacao/mistura.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas::teste {

struct dados {
  medidos m;
  nucleos_comparados j;
};

// How the rows are joined: with the second source of moments, with the
// mixing tables' ground states.
struct juncao_teste {
  bool easyspin = true;
  bool mistura = false;
};

// The folder read and joined, in the dialogue's floating-point mode; kept
// for the whole run, so that rows may be referred to across tests.
inline const dados& carregar_fixture(const std::string& pasta, juncao_teste como = {}) {
  static std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<dados>> lidos;
  std::unique_ptr<dados>& d = lidos[{pasta, como.easyspin, como.mistura}];
  if (!d) {
    camadas::modo_fp();
    d = std::make_unique<dados>();
    d->m = carregar(pasta);
    d->j = como.easyspin ? juntar(d->m.nb, d->m.ia, d->m.es) : juntar(d->m.nb, d->m.ia);
    if (como.mistura) ligar_ic(d->j, d->m.ic);
  }
  return *d;
}

}  // namespace medidas::teste
