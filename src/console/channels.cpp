#include "console/channels.h"

#include <cassert>
#include <cstdlib>

#include "console/input.h"
#include "console/output.h"

namespace consola {
namespace {
canais atuais;
}  // namespace

void ligar(const canais& c) {
  assert(c.entrada && c.saida && c.limpar && c.terminar);
  atuais = c;
  reiniciar_saida();
  reiniciar_entrada();
}

const canais& canal() {
  assert(atuais.terminar != nullptr);
  return atuais;
}

void anunciar(const calculo& c) {
  if (atuais.calculado != nullptr) atuais.calculado(atuais.ctx, c);
}

void terminar(int status) {
  atuais.terminar(atuais.ctx, status);
  // A binding whose end step returns would let a failed read go on as if it
  // had delivered a value; nothing may run after the end of the run.
  std::abort();
}

}  // namespace consola
