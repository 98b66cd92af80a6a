/* The startup floor: a minimal C program that writes one record to standard
   output and one message to standard error and ends with status 2, as the
   dialogue does when its standard input is empty. */
#include <unistd.h>

int main(void) {
  static const char registro[] =
      "     |************************************************************|\r\n";
  static const char mensagem[] = "At line 20 of file modelo_camadas2a.cpp (Unit 5)\n";
  if (write(1, registro, sizeof registro - 1) < 0) return 1;
  if (write(2, mensagem, sizeof mensagem - 1) < 0) return 1;
  return 2;
}
