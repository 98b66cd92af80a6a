// The reasons both programs give for a refused command line, on a small app
// with the kinds of option they have: whole texts, byte for byte.
#include "cli/opcoes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

struct caso {
  const char* canto;
  std::vector<std::string> argumentos;
  std::string motivo;
};

// The reason for args, or "" when the line is accepted.
std::string recusa(const std::vector<std::string>& args) {
  CLI::App app{"teste", "prog"};
  preparar(app, "prog");
  std::string arquivo, pasta, nucleo;
  int n = 0;
  app.add_option("NUCLEO", nucleo);
  app.add_option("--saida", arquivo);
  app.add_option("--dados", pasta);
  app.add_option("--n", n);
  const linha_de_comando l{"prog",
                           "uso: prog\n",
                           [](const CLI::ParseError& e) -> std::string {
                             if (dynamic_cast<const CLI::ConversionError*>(&e)) {
                               return "--n precisa de um número";
                             }
                             return "";
                           },
                           {{"--saida", "--saida precisa de um arquivo"}}};
  std::vector<std::string> inv(args.rbegin(), args.rend());  // CLI11 reads them backwards
  try {
    app.parse(inv);
  } catch (const CLI::ParseError& e) {
    return motivo(app, e, l);
  }
  return "";
}

TEST(Opcoes, ReasonsOfARefusedLine) {
  const caso casos[] = {
      // What is not an option of the program, each word quoted as given.
      {"an unknown option", {"--nada"}, "opção desconhecida: \"--nada\""},
      {"an argument too many", {"83", "209"}, "argumento a mais: \"209\""},
      {"control bytes escaped", {"--a\x1b[2J"}, "opção desconhecida: \"--a\\x1b[2J\""},
      // An option without its value: the program's words for it, or the
      // shared form naming the option.
      {"the program's words", {"--saida"}, "--saida precisa de um arquivo"},
      {"the shared form", {"--dados"}, "--dados precisa de um valor"},
      // The program's own reasons come first.
      {"a reason of the program", {"--n", "x"}, "--n precisa de um número"},
      // Accepted lines.
      {"a value given", {"--saida", "t.txt", "--n", "3"}, ""},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(recusa(c.argumentos), c.motivo);
  }
}

TEST(Opcoes, HelpAndVersionInPortuguese) {
  CLI::App app{"Descrição.", "prog"};
  const ajuda_versao av = preparar(app, "prog");
  int n = 0;
  app.add_option("N", n, "Um número");
  EXPECT_EQ(app.version(), std::string("prog ") + MC_VERSAO);
  EXPECT_EQ(av.ajuda->get_description(), "Mostra esta ajuda e termina");
  EXPECT_EQ(av.versao->get_description(), "Mostra a versão e termina");
  const std::string h = app.help();
  for (const char* palavra : {"Uso", "Argumentos:", "Opções:", "INTEIRO"}) {
    EXPECT_NE(h.find(palavra), std::string::npos) << palavra << " in:\n" << h;
  }
  for (const char* palavra : {"Usage", "Positionals", "OPTIONS", " INT "}) {
    EXPECT_EQ(h.find(palavra), std::string::npos) << palavra << " in:\n" << h;
  }
}

}  // namespace
}  // namespace cli
