// A measured magnetic moment as the moment table writes it. The forms and
// what each one means:
//   "+1.234(5)"            sign measured, uncertainty in the last digits
//   "1.234(5)"             no sign: only the magnitude is known
//   "(+)2.69(4)"           sign given in parentheses: not measured
//   "(-)0.32(+8/-20)"      an uncertainty of +0.08 and -0.20
//   "+1.00(4) or -1.07(4)" two readings the measurement cannot tell apart
// Blanks anywhere in the field are dropped ("+ 0.7547(3)", "2.012 (11)");
// an uncertainty closed twice ("(14))") or left open at the end of the
// field ("(1") is read as the digits it encloses. Anything else, such as a
// text note, is unreadable and never guessed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace medidas {

enum class sinal { medido, presumido, desconhecido };

struct leitura {
  double valor = 0.0;  // nuclear magnetons; the magnitude when the sign is unknown
  double mais = 0.0;   // uncertainty upwards
  double menos = 0.0;  // uncertainty downwards (equal to mais when symmetric)
  sinal s = sinal::medido;
  std::string texto;  // the normalized form, "+2.69(4)", "(+)2.69(4)"
};

struct momento {
  std::string texto;              // the field as written
  std::vector<leitura> leituras;  // one, or two for "or"; none: unreadable
  bool legivel() const { return !leituras.empty(); }
  // One reading with a sign: a value that may be set against a line.
  bool com_sinal() const { return leituras.size() == 1 && leituras[0].s != sinal::desconhecido; }
};

// Reads a moment field; never fails: an unreadable one has no readings.
momento ler_momento(std::string_view campo);

}  // namespace medidas
