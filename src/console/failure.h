// The failure report that ends a run: an optional location line, a trace
// line, then the message line, each on standard error with a single LF, and
// exit status 2. It never returns to the failing read or write.
#pragma once

#include <string_view>

namespace consola {

// Where a failing statement stands: the line number and the channel
// (5 standard input, 6 standard output).
struct etiqueta {
  int linha;
  int unidade;
};

// The program's source file as the location line names it.
inline constexpr std::string_view arquivo_fonte = "modelo_camadas2a.cpp";

// The prefix of the message line: marks it as a run-time error report.
inline constexpr std::string_view prefixo_erro = "Run-time error: ";

// The line written in every report between the location and the message.
inline constexpr std::string_view linha_rastro =
    "No trace of the calls that led here is available.\n";

// Output statements have no source line of their own: a failure of standard
// output is found by the channel, not by one statement, so its location line
// names line 0 with the channel number 6.
inline constexpr etiqueta etiqueta_escrita{0, 6};

// Exit status of a run ended by a failure report.
inline constexpr int status_falha = 2;

// Writes the report and ends the run with status 2. `onde` is null for a
// read without position tag (the pause).
[[noreturn]] void falha(std::string_view mensagem, const etiqueta* onde);

}  // namespace consola
