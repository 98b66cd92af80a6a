// modelo_camadas2a: predicts the ground-state spin, parity and magnetic
// moment of a nucleus from the nuclear shell model, in a console dialogue.
// Takes no arguments, reads no files and writes none.
#include "console/platform.h"
#include "dialogue/program.h"

int main() {
  consola::preparar_processo();
  programa::correr(consola::canais_do_processo());
}
