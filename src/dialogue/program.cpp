/*
 * Drives one run, repeating calculations until the user declines.
 */
#include "dialogue/program.h"

#include "console/channels.h"
#include "console/input.h"
#include "console/output.h"
#include "dialogue/dados.h"
#include "dialogue/report.h"
#include "modelo/moments.h"

namespace programa {

void principal() {
  char resposta = ' ';
  camadas::executa();
  for (;;) {
    consola::pedido(" Desejas fazer outro calculo? (S) ou (N): ");
    // An answer other than s, S, n or N passes both tests, so the question is asked again without
    // a new calculation.
    consola::ler_resposta(resposta, pergunta_repetir);
    if (resposta == 's' || resposta == 'S') {
      camadas::executa();
    } else if (resposta == 'n' || resposta == 'N') {
      break;
    }
  }
  consola::mensagem("PAUSE");
  consola::mensagem(" statement executed.  Hit Return to continue\n");
  consola::ler_pausa();
}

void correr(const consola::canais& c) {
  consola::ligar(c);
  dados::zerar();
  camadas::modo_fp();
  principal();
  consola::fechar_saida();
  // Must not come back, since correr is [[noreturn]]; hence output is closed before it.
  consola::terminar(0);
}

}  // namespace programa
