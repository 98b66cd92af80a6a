/*
 * Keeps the numbers of the current nucleus and runs the dialogue that fills them: it clears the
 * screen, prints the banner, asks for Z and A, then derives and prints N.
 */
#include "dialogue/dados.h"

#include "console/channels.h"
#include "console/input.h"
#include "console/output.h"

namespace dados {

std::int32_t z = 0;
std::int32_t a = 0;
std::int32_t n = 0;

// The parameters hide the namespace variables of the same names, so writes go through the
// references; executa passes the module's own variables, which is how these get filled. Z = 8 and
// A = 17 give N = 9, while Z = 5 and A = 3 give N = -2, printed like any other value.
void ler(std::int32_t& z, std::int32_t& a, std::int32_t& n) {
  using consola::registro;
  // Pending output goes first, so that the clear never overtakes it.
  consola::despejar();
  consola::canal().limpar(consola::canal().ctx);
  registro({"    |************************************************************|"});
  registro({"    |                                                            |"});
  registro({"    |           MODELOS NUCLEARES: Modelo de Camadas             |"});
  registro({"    |                   by Tuvamirsendakol                       |"});
  registro({"    |                                                            |"});
  registro({"    |     Predicoes para Spin, Paridade e Momento magnetico      |"});
  registro({"    |                                                            |"});
  registro({"    |************************************************************|"});
  registro({""});
  consola::pedido(" Digite o valor de Z (numero  atomico): ");
  consola::ler_inteiro(z, pergunta_z);
  consola::pedido(" Digite o valor de A (numero de massa): ");
  consola::ler_inteiro(a, pergunta_a);
  // Two's-complement difference: wraps around instead of overflowing.
  n = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(z));
  registro({"Numero de neutrons (N): ", n});
  registro({""});
  registro({""});
}

void zerar() {
  z = 0;
  a = 0;
  n = 0;
}

}  // namespace dados
