// The fixed texts of the dialogue, as the tests expect them byte for byte.
#pragma once

#include <string>

namespace teste {

inline const std::string crlf = "\r\n";
inline const std::string vazio = " \r\n";

inline const std::string banner =
    "     |************************************************************|\r\n"
    "     |                                                            |\r\n"
    "     |           MODELOS NUCLEARES: Modelo de Camadas             |\r\n"
    "     |                   by Tuvamirsendakol                       |\r\n"
    "     |                                                            |\r\n"
    "     |     Predicoes para Spin, Paridade e Momento magnetico      |\r\n"
    "     |                                                            |\r\n"
    "     |************************************************************|\r\n"
    " \r\n";

inline const std::string pedido_z = " Digite o valor de Z (numero  atomico): ";
inline const std::string pedido_a = " Digite o valor de A (numero de massa): ";
inline const std::string pedido_repetir = " Desejas fazer outro calculo? (S) ou (N): ";
inline const std::string pausa = "PAUSE statement executed.  Hit Return to continue\n";
inline const std::string trace = "No trace of the calls that led here is available.\n";

// The opening dialogue of one calculation with nothing echoed, up to its two
// empty records, for the N shown.
inline std::string abertura(const std::string& n) {
  return banner + pedido_z + pedido_a + " Numero de neutrons (N):  " + n + crlf + vazio + vazio;
}

// A failure report as standard error shows it; line 0 means no location line.
inline std::string relatorio(int linha, const std::string& msg, int unidade = 5) {
  std::string r;
  if (linha != 0 || unidade != 5) {
    r = "At line " + std::to_string(linha) + " of file modelo_camadas2a.cpp (Unit " +
        std::to_string(unidade) + ")\n";
  }
  return r + trace + "Run-time error: " + msg + "\n";
}

inline const std::string par_par =
    " \r\n Spin: 0  Paridade: +\r\n O valor do mu eh: 0 muN\r\n \r\n";
inline const std::string invalido = " \r\n Valor invalido para Z e/ou A\r\n \r\n";

}  // namespace teste
