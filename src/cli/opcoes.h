// The command line of a companion program, on CLI11 (the only room that
// uses it): its own words in Portuguese, --help and --version, and the
// reason for a refused line, said the same way by both programs.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// Put before an option's usage text by a formatter, it keeps the option out
// of the help's usage line (the second word of a two-word argument).
inline constexpr const char* fora_do_uso = "\x01";

struct ajuda_versao {
  CLI::Option* ajuda = nullptr;
  CLI::Option* versao = nullptr;
};

// CLI11's own words in Portuguese on the app's formatter (set a formatter of
// one's own first), options in the group "Opções" unless placed elsewhere,
// and the flags -h/--help and --version ("PROGRAMA 1.0.0").
ajuda_versao preparar(CLI::App& app, const std::string& programa);

// What a program says for a refused line of its own options; "" leaves the
// error to the reasons every program shares.
using motivos = std::function<std::string(const CLI::ParseError&)>;

struct linha_de_comando {
  std::string programa;  // "camadas_ic", first on every message
  std::string uso;       // the usage lines written after a refusal
  motivos proprios;
  // The messages for an option given without its value, by option
  // ("--saida", "--saida precisa de um arquivo"); others read "--x precisa de
  // um valor".
  std::vector<std::pair<std::string, std::string>> sem_valor;
};

// The reason for a refused line: the program's own, else an unknown option
// or an argument too many (each quoted), an option without its value, or
// CLI11's text.
std::string motivo(const CLI::App& app, const CLI::ParseError& e, const linha_de_comando& l);

// Parses the line, then runs `validar` (the program's own checks, which
// throw CLI::ValidationError). Nothing when the program goes on; else the
// status to end with: sucesso after --help or --version (written to
// standard output), uso_errado after a refused line (the reason and the
// usage on standard error).
std::optional<int> ler(CLI::App& app, int argc, char** argv, const linha_de_comando& l,
                       const std::function<void()>& validar = {});

}  // namespace cli
