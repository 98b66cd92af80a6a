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

// The help's layout both programs share: the positional argument named as
// the usage lines name it (mostrado, "NÚCLEO", for the option `nome`; a
// second word, any other positional, is kept out of the usage line), each
// option with its value's name only (which options go together is what the
// usage lines in the footer say), padded by columns: the names hold accents.
class formato : public CLI::Formatter {
 public:
  formato(std::string mostrado, std::string nome);
  std::string make_option_name(const CLI::Option* o, bool posicional) const override;
  std::string make_option_opts(const CLI::Option* o) const override;
  std::string make_option_usage(const CLI::Option* o) const override;
  std::string make_option(const CLI::Option* o, bool posicional) const override;

 private:
  std::string mostrado_, nome_;
};

struct ajuda_versao {
  CLI::Option* ajuda = nullptr;
  CLI::Option* versao = nullptr;
};

// CLI11's own words in Portuguese on the app's formatter (set a formatter of
// one's own first), options in the group "Opções" unless placed elsewhere,
// an option given twice taking its last value (as in most commands), and
// the flags -h/--help and --version ("PROGRAMA 1.0.0").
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
