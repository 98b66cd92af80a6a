// How a companion program ends: its exit statuses, the form of its error
// messages, and the end when the reader of its output has left. Shared, so
// that camadas_medidas and camadas_ic end alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cli {

inline constexpr int sucesso = 0;
// Data that cannot be read, an output that cannot be written, a request the
// program refuses (a nucleus outside the model), memory.
inline constexpr int falhou = 1;
// A command line the program does not accept.
inline constexpr int uso_errado = 2;
// The reader of the output left (a closed pipe): the program ends by
// SIGPIPE, which a shell shows as 128 + 13.
inline constexpr int leitor_saiu_status = 141;

// "PROGRAMA: mensagem" on standard error.
void erro(std::string_view programa, std::string_view mensagem);
// Text on standard error. Where even that fails there is nowhere left to say
// it; the exit status still tells.
void escrever_erro(std::string_view texto);

// Ends the program at once by SIGPIPE, as text tools do when their reader
// leaves, so that a pipeline's status says the same.
[[noreturn]] void leitor_saiu();

// Runs the program's body and ends as the statuses above say: SIGPIPE is
// ignored, so that a closed pipe shows as EPIPE on a write, which ends the
// program by leitor_saiu; a data file that cannot be read, another failed
// write or a lack of memory is named on standard error and ends with
// `falhou`. A program catches its own exceptions inside `corpo`.
int principal(std::string_view programa, const std::function<int()>& corpo);

}  // namespace cli
