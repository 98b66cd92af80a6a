/*
 * Sets up a CLI11 app with Portuguese wording, parses the command line and turns each way it can
 * end into an exit status, or into nothing when the program goes on. `preparar` comes first, as it
 * puts the labels and flags on the app that `ler` then parses. `ler` sends help through `ajuda`,
 * and any other parse error through `motivo` to standard error, followed by the usage lines.
 */
#include "cli/opcoes.h"

#include <initializer_list>

#include "cli/programa.h"
#include "comum/arquivo.h"
#include "comum/linhas.h"

namespace cli {
namespace {

// CLI11 leaves two blank lines between groups, where one is enough, and the
// mark of an option kept out of the usage line.
std::string ajuda(const CLI::App& app) {
  std::string h = app.help();
  // Each pass drops one newline and searches again from the start, so a run of any length shrinks
  // to two: four, then three, then two.
  for (std::size_t k; (k = h.find("\n\n\n")) != std::string::npos;) h.erase(k, 1);
  for (std::size_t k; (k = h.find(std::string(" ") + fora_do_uso)) != std::string::npos;) {
    // Two characters go, the space and the one-byte mark; a longer mark would need a larger count.
    h.erase(k, 2);
  }
  return h;
}

}  // namespace

ajuda_versao preparar(CLI::App& app, const std::string& programa) {
  // The labels are changed on the formatter the app holds now; one set later would not have them.
  const auto f = app.get_formatter();
  for (const auto& [chave, texto] :
       std::initializer_list<std::pair<const char*, const char*>>{{"Usage", "Uso"},
                                                                  {"Options", "Opções"},
                                                                  {"OPTIONS", "OPÇÕES"},
                                                                  {"Positionals", "Argumentos"},
                                                                  {"REQUIRED", "OBRIGATÓRIO"},
                                                                  {"Excludes", "Exclui"},
                                                                  {"Needs", "Requer"},
                                                                  {"Env", "Ambiente"},
                                                                  {"SUBCOMMAND", "SUBCOMANDO"},
                                                                  {"SUBCOMMANDS", "SUBCOMANDOS"},
                                                                  {"TEXT", "TEXTO"},
                                                                  {"INT", "INTEIRO"}}) {
    f->label(chave, texto);
  }
  // CLI11 copies these defaults into an option when it is added, so this comes before the two
  // flags below and before the program's own options.
  app.option_defaults()->group("Opções");
  ajuda_versao r;
  r.ajuda = app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
  r.versao =
      app.set_version_flag("--version", programa + " " + MC_VERSAO, "Mostra a versão e termina");
  return r;
}

std::string motivo(const CLI::App& app, const CLI::ParseError& e, const linha_de_comando& l) {
  if (l.proprios) {
    if (std::string s = l.proprios(e); !s.empty()) return s;
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    const std::vector<std::string> resto = app.remaining();
    // The first leftover word picks the wording for the whole list: "--x foo" reads as an unknown
    // option, with both words quoted after it.
    std::string s =
        !resto.empty() && resto[0].starts_with("-") ? "opção desconhecida:" : "argumento a mais:";
    for (const std::string& x : resto) s += " " + medidas::citar(x);
    return s;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // CLI11 names the option first: "--html: 1 required TEXT missing".
    const std::string m = e.what();
    // The colon is part of the match, so an entry for "--saida" does not catch a message about
    // "--saida-x".
    for (const auto& [nome, texto] : l.sem_valor) {
      if (m.starts_with(nome + ":")) return texto;
    }
    const std::size_t k = m.find(':');
    // For "--html: 1 required TEXT missing" k is 6, which gives "--html precisa de um valor". A
    // message that does not begin with a long option gets the general sentence below.
    if (m.starts_with("--") && k != std::string::npos)
      return m.substr(0, k) + " precisa de um valor";
    return "falta o valor de uma opção";
  }
  return e.what();
}

std::optional<int> ler(CLI::App& app, int argc, char** argv, const linha_de_comando& l,
                       const std::function<void()>& validar) {
  // CallForHelp and CallForVersion derive from ParseError in CLI11, so their handlers must stand
  // before it, or --help would end as a refused line.
  try {
    app.parse(argc, argv);
    // Runs inside the try and after a successful parse, so the program's own refusals take the
    // same path as CLI11's and may rely on parsed values.
    if (validar) validar();
  } catch (const CLI::CallForHelp&) {
    medidas::escrever_fd(1, ajuda(app), "stdout");
    return sucesso;
  } catch (const CLI::CallForVersion&) {
    medidas::escrever_fd(1, app.version() + "\n", "stdout");
    return sucesso;
  } catch (const CLI::ParseError& e) {
    erro(l.programa, motivo(app, e, l));
    escrever_erro(l.uso);
    return uso_errado;
  }
  return std::nullopt;
}

}  // namespace cli
