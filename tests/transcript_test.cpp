// Whole sessions of the dialogue, byte for byte: standard input, standard
// output, standard error and exit status.
#include <gtest/gtest.h>

#include <string>

#include "dialogo.h"
#include "harness.h"
#include "processo.h"
#include "transcrito.h"

namespace teste {
namespace {

// Feeds typed sessions to the dialogue and compares output, error text and exit status with
// strings put together from shared pieces. One table varies the whole conversation: line ends,
// null values, repeat answers and where the input stops. The other varies only the Z answer and
// keeps the rest of the session fixed, so the printed N reveals the integer that was read. Both
// hand their rows to the same check, which runs each session in several ways. The prefix declared
// here is the first calculation with Z = 6 and A = 12, up to its verdict.
const std::string r6 = abertura("6") + par_par;
// The number passed with this message tells which read met the end: 20 for Z, 22 for A, 38 for the
// repeat question, and 0 for the pause, whose report has no location line.
const std::string eof = "End of file";

// The numeric questions skip blank lines silently, while at the repeat question an empty line is
// an answer and brings the prompt again: Y, 0, an empty line and a blank before s are four
// refusals, hence five prompts. A null value keeps what the variable held: after 6 and 12, a null
// Z with A = 14 gives N = 8, and Z = 8 with a null A gives N = 4. A last line without LF still
// answers a question, but does not satisfy the pause.
TEST(Transcript, DialogueAndEndOfInput) {
  const transcrito linhas[] = {
      {"worked example: x repeats the question, N pauses, an empty line ends", "6\n12\nx\nN\n\n",
       r6 + pedido_repetir + pedido_repetir, pausa, 0},
      {"no line after N: the pause read meets the end, no location line", "6\n12\nx\nN\n",
       r6 + pedido_repetir + pedido_repetir, pausa + relatorio(0, eof), 2},
      {"N as a last line without LF: the pause read fails", "6\n12\nN", r6 + pedido_repetir,
       pausa + relatorio(0, eof), 2},
      {"a pause line without LF is not a complete line", "6\n12\nN\nok", r6 + pedido_repetir,
       pausa + relatorio(0, eof), 2},
      {"CR LF line ends", "6\r\n12\r\nN\r\n\r\n", r6 + pedido_repetir, pausa, 0},
      {"end of input at the Z question", "", banner + pedido_z, relatorio(20, eof), 2},
      {"only blank lines before the end at the Z question", "\n \n\t\n", banner + pedido_z,
       relatorio(20, eof), 2},
      {"end of input at the A question", "6\n", banner + pedido_z + pedido_a, relatorio(22, eof),
       2},
      {"a last line 42 without LF gives Z, the A question meets the mark", "42",
       banner + pedido_z + pedido_a, relatorio(22, eof), 2},
      {"end of input at the repeat question", "6\n12\n", r6 + pedido_repetir, relatorio(38, eof),
       2},
      {"s as a last line without LF: the next Z question meets the mark", "6\n12\ns",
       r6 + pedido_repetir + banner + pedido_z, relatorio(20, eof), 2},
      {"empty lines and blank lines at Z are passed over without a new prompt",
       "\n  \n\t\n6\n12\nn\n\n", r6 + pedido_repetir, pausa, 0},
      {"4 2 at Z: the 2 is discarded, A waits for its own line", "4 2\n10\nn\n\n",
       abertura("6") + par_par + pedido_repetir, pausa, 0},
      {"N may be negative", "10\n4\nn\n\n", abertura("-6") + par_par + pedido_repetir, pausa, 0},
      {"a null Z at the first calculation leaves 0", ",\n12\nn\n\n",
       abertura("12") + par_par + pedido_repetir, pausa, 0},
      {"a null Z at a later calculation keeps the Z before; N from the new A",
       "6\n12\ns\n,\n14\nn\n\n", r6 + pedido_repetir + abertura("8") + par_par + pedido_repetir,
       pausa, 0},
      {"a null A keeps the A before", "6\n12\nS\n8\n/\nn\n\n",
       r6 + pedido_repetir + abertura("4") + par_par + pedido_repetir, pausa, 0},
      {"only the first character counts: sim, Nao", "6\n12\nsim\n6\n12\nNao\n\n",
       r6 + pedido_repetir + r6 + pedido_repetir, pausa, 0},
      {"Y, 0, an empty line and a blank before s all ask again", "6\n12\nY\n0\n\n s\nn\n\n",
       r6 + pedido_repetir + pedido_repetir + pedido_repetir + pedido_repetir + pedido_repetir,
       pausa, 0},
      {"a CR LF answer line gives the letter", "6\n12\nn\r\n\n", r6 + pedido_repetir, pausa, 0},
      {"an empty CR LF answer line gives a blank: asks again", "6\n12\n\r\nn\n\n",
       r6 + pedido_repetir + pedido_repetir, pausa, 0},
      {"a lone CR not before LF is the answer itself, not a blank: asks again", "6\n12\n\r \nn\n\n",
       r6 + pedido_repetir + pedido_repetir, pausa, 0},
      {"bad integer at A reports line 22", "6\n1x\n", banner + pedido_z + pedido_a,
       relatorio(22, "Bad integer for item 1 in list input"), 2},
  };
  // The check uses non-fatal expectations, so a failing row does not stop the ones after it.
  for (const transcrito& t : linhas) confere(t);
}

// The integer read, one typed line at the Z question each; A is a null
// value, so the N record shows -Z for a value that was read.
struct leitura {
  // Without its LF, which the loop adds. A std::string because one row holds a NUL byte, where a
  // plain C string would end.
  std::string linha;
  bool lido;
  // A null value counts as read and leaves 0 here, since each row is a program's first
  // calculation.
  int z;             // when lido
  const char* erro;  // when not lido
};

// A repeat count before an asterisk must be from 1 to 200000000, leading zeros not counting, and
// the value after it is what Z receives; a separator or the line end right after the asterisk
// makes it null. The count is judged at the asterisk, so 000*x reports the zero count and not the
// x. The value's overflow is judged only once its digits end properly, so 2147483648x is a bad
// integer.
TEST(Transcript, IntegerReadTable) {
  const char* ruim = "Bad integer for item 1 in list input";
  // The accepted range is symmetric: -2147483648 overflows too, although it would fit in 32 bits.
  const char* estouro = "Integer overflow while reading item 1";
  const leitura linhas[] = {
      {"42", true, 42, nullptr},
      {"+42", true, 42, nullptr},
      {"0042", true, 42, nullptr},
      {"-7", true, -7, nullptr},
      {"4 2", true, 4, nullptr},
      {"42,17", true, 42, nullptr},
      {"42/", true, 42, nullptr},
      {"  42", true, 42, nullptr},
      {"\t42\t", true, 42, nullptr},
      {"42\r", true, 42, nullptr},    // CR LF line end
      {"42\r\r", true, 42, nullptr},  // a CR not before the LF is a blank
      {"42abc", false, 0, ruim},
      {"42;", false, 0, ruim},
      {"-42;", false, 0, ruim},
      {"12.5", false, 0, ruim},
      {"12.", false, 0, ruim},
      {"1e2", false, 0, ruim},
      {"abc", false, 0, ruim},
      {";5", false, 0, ruim},
      {"*5", false, 0, ruim},
      {"+ 5", false, 0, ruim},
      {"+", false, 0, ruim},  // does not go on to the next line
      {"-", false, 0, ruim},
      {"\xe9", false, 0, ruim},  // bytes above 127 are ordinary characters
      {std::string("4\0", 2), false, 0, ruim},
      {",", true, 0, nullptr},
      {"/", true, 0, nullptr},
      {", 5", true, 0, nullptr},
      {"3*7", true, 7, nullptr},
      {"3*", true, 0, nullptr},
      {"3* 7", true, 0, nullptr},
      {"3*,7", true, 0, nullptr},
      {"3*-7", true, -7, nullptr},
      {"3*+7", true, 7, nullptr},
      {"3*7.5", false, 0, ruim},
      {"3*7*", false, 0, ruim},
      {"3**7", false, 0, ruim},
      {"3*-", false, 0, ruim},
      {"3*x", false, 0, ruim},
      {"+3*7", false, 0, ruim},
      {"0*7", false, 0, "Zero repeat count in item 1 of list input"},
      {"000*x", false, 0, "Zero repeat count in item 1 of list input"},  // judged at the asterisk
      {"200000000*7", true, 7, nullptr},
      {"0000200000000*7", true, 7, nullptr},
      {"200000001*7", false, 0, "Repeat count overflow in item 1 of list input"},
      {"99999999999999999999*x", false, 0, "Repeat count overflow in item 1 of list input"},
      {"2147483647", true, 2147483647, nullptr},
      {"-2147483647", true, -2147483647, nullptr},
      {"00000000002147483647", true, 2147483647, nullptr},
      {"2147483648", false, 0, estouro},
      {"-2147483648", false, 0, estouro},
      {"3*2147483648", false, 0, estouro},
      {"99999999999999999999999", false, 0, estouro},
      {"2147483648x", false, 0, ruim},  // the run must end first
      {"-99999999999999999999;", false, 0, ruim},
  };
  for (const leitura& l : linhas) {
    transcrito t;
    // Borrows the row's characters, which outlive the check because the table does. For the row
    // with a NUL the trace shows only the part before it.
    t.canto = l.linha.c_str();
    // After the tested line, the comma leaves A at 0, n declines another calculation and the empty
    // line ends the pause. When the read fails, these lines are not consumed.
    t.entrada = l.linha + "\n,\nn\n\n";
    if (l.lido) {
      // With A null, N = -Z: an even Z gives an even-even nucleus, an odd
      // one a negative odd count, and Z above 112 is out of range.
      const bool par = l.z % 2 == 0 && l.z <= 112;
      // Z = 42 prints N = -42 as even-even, and Z = -7 prints N = 7 as invalid. In C++ -7 % 2 is
      // -1, so comparing with 0 sorts negative values correctly.
      t.saida = abertura(std::to_string(-static_cast<long>(l.z))) + (par ? par_par : invalido) +
                pedido_repetir;
      t.erro = pausa;
      t.status = 0;
      confere(t);
    } else {
      // The output stops at the Z prompt even though more lines are waiting. For a lone + this
      // also shows that the read did not take the comma line as its continuation.
      t.saida = banner + pedido_z;
      t.erro = relatorio(20, l.erro);
      t.status = 2;
      confere(t);
    }
  }
}

}  // namespace
}  // namespace teste
