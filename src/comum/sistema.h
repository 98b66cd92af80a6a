// The reasons for the system errors a user meets, in Portuguese: the C
// library speaks the locale's language, which on most machines is not the
// program's.
#pragma once

#include <string>

namespace medidas {

// The Portuguese reason for errno value `erro` ("arquivo ou pasta
// inexistente"); a value without a text of its own reads "erro do sistema
// N", so that nothing falls back to another language.
std::string motivo_sistema(int erro);

// "CAMINHO: reason", the form every message about a file takes.
std::string falha_sistema(const std::string& caminho, int erro);

}  // namespace medidas
