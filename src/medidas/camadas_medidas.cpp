// camadas_medidas: sets the shell model's predictions beside the measured
// ground-state spins, parities and magnetic moments (NUBASE2020 and the
// IAEA table of recommended moments), nucleus by nucleus, as a table, a CSV
// file or the summary counts.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "medidas/arquivo.h"
#include "medidas/dados_medidos.h"
#include "medidas/figuras.h"
#include "medidas/linhas.h"
#include "medidas/mistura.h"
#include "medidas/pagina.h"
#include "medidas/resumo.h"
#include "medidas/svg.h"
#include "medidas/tabela.h"
#include "shell/moments.h"

namespace {

constexpr const char* uso =
    "uso: camadas_medidas Z A [--dados PASTA]\n"
    "     camadas_medidas --tabela [--csv] [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --resumo [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas [--html ARQUIVO] [--svg-schmidt ARQUIVO] [--svg-carta ARQUIVO]\n"
    "                     [--dados PASTA]\n"
    "     camadas_medidas --help | --version\n";

// Prefixes the program's name and writes the line to descriptor 2. It must not throw: main calls
// it from inside its own handlers, where a second exception would find no handler and end the
// program without the chosen exit status.
void erro(const std::string& m) {
  const std::string t = "camadas_medidas: " + m + "\n";
  try {
    medidas::escrever_fd(2, t, "stderr");
  } catch (const medidas::erro_saida&) {
    // Nowhere left to say it; the exit status still tells.
  }
}

// A warning takes the same path as an error, so it stays out of the table or CSV on stdout, and it
// leaves the exit status alone.
void avisar(const medidas::aviso& a) {
  erro("aviso: " + a.arquivo + ": linha " + std::to_string(a.linha) + ": campo " + a.campo +
       " ilegivel: " + medidas::citar(a.texto));
}

// The reason for a refused command line, in the program's language.
std::string motivo(const CLI::App& app, const CLI::ParseError& e) {
  // Picks the sentence by the dynamic type of the CLI11 exception. What matches none of the tests
  // keeps its own text, which is how the ValidationError messages thrown in executar reach the
  // user.
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    const std::vector<std::string> resto = app.remaining();
    // Only the first leftover decides the wording, but all are listed: "26 56 7" gives "argumento
    // a mais: 7".
    std::string s =
        !resto.empty() && resto[0].starts_with("-") ? "opcao desconhecida:" : "argumento a mais:";
    for (const std::string& x : resto) s += " " + x;
    return s;
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return "Z e A devem ser numeros inteiros";
  if (dynamic_cast<const CLI::RequiresError*>(&e)) return "--csv so vale com --tabela";
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) {
    return "opcoes que se excluem: Z A vale sozinho, e --tabela e --resumo um de cada vez";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return "falta o valor de uma opcao";
  return e.what();
}

// The summary counts, then the two models side by side.
std::string texto_resumo(const medidas::medidos& m, const medidas::juncao& j) {
  return medidas::texto_resumo(medidas::resumir(j, m.nb, m.ia)) +
         medidas::texto_lado_a_lado(medidas::comparar_modelos(j));
}

// The figures and the page asked for, each file written whole; false when
// none was asked.
struct figuras {
  // Output paths, where an empty string means the figure was not asked for. CLI11 keeps references
  // to these members, so the object has to stay alive through app.parse.
  std::string html, schmidt, carta;
  bool alguma() const { return !html.empty() || !schmidt.empty() || !carta.empty(); }
  void opcoes(CLI::App& app, CLI::Option* z, CLI::Option* a) {
    for (auto* o : {app.add_option("--html", html, "Uma pagina HTML com resumo, figuras e tabela"),
                    app.add_option("--svg-schmidt", schmidt, "O diagrama de Schmidt em SVG"),
                    app.add_option("--svg-carta", carta, "A carta de nuclideos em SVG")}) {
      // A figure covers the whole set of nuclei, so each of the three options refuses to stand
      // beside Z or A.
      o->excludes(z)->excludes(a);
    }
  }
  // Returns before computing anything when no path was given. Otherwise both diagrams are built
  // even for a single file, because the page needs the two of them.
  bool gravar(const medidas::medidos& m, const medidas::juncao& j) const {
    if (!alguma()) return false;
    const medidas::diagrama_schmidt d = medidas::fazer_schmidt(j.linhas);
    const medidas::carta_nuclideos c = medidas::fazer_carta(j.linhas);
    if (!schmidt.empty()) medidas::gravar(schmidt, medidas::svg_schmidt(d, true));
    if (!carta.empty()) medidas::gravar(carta, medidas::svg_carta(c, true));
    if (!html.empty()) {
      const std::string r = texto_resumo(m, j);
      medidas::gravar(html, medidas::pagina_html(j.linhas, r, d, c));
    }
    return true;
  }
};

int executar(int argc, char** argv) {
  CLI::App app{
      "Poe as previsoes do modelo de camadas ao lado do spin, da paridade e do momento "
      "magnetico medidos dos estados fundamentais (NUBASE2020 e tabela de momentos da IAEA).",
      "camadas_medidas"};
  // CLI11's help headings are English by default; these labels turn them into the program's
  // language.
  app.get_formatter()->label("Options", "Opcoes");
  app.get_formatter()->label("Positionals", "Argumentos");
  app.get_formatter()->label("Usage", "Uso");
  app.get_formatter()->label("REQUIRED", "OBRIGATORIO");
  app.get_formatter()->label("Excludes", "Exclui");
  app.get_formatter()->label("Needs", "Requer");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
  app.set_version_flag("--version", std::string("camadas_medidas ") + MC_VERSAO,
                       "Mostra a versao e termina");
  // Optional, so that a missing Z differs from Z = 0: "0 1" asks for the neutron and must not be
  // read as no nucleus given.
  std::optional<int> z, a;
  bool tabela = false, csv = false, resumo = false;
  std::string saida, dados;
  auto* oz = app.add_option("Z", z, "Numero atomico do nucleo");
  auto* oa = app.add_option("A", a, "Numero de massa do nucleo");
  auto* ot =
      app.add_flag("--tabela", tabela, "Todos os estados fundamentais cobertos, um por linha");
  auto* oc = app.add_flag("--csv", csv, "A tabela em CSV (RFC 4180), para uma planilha");
  auto* orr = app.add_flag("--resumo", resumo, "As contagens de acertos do modelo");
  auto* os = app.add_option("--saida", saida, "Grava num arquivo em vez da saida padrao");
  app.add_option("--dados", dados, "Pasta com os arquivos de dados");
  // These relations are checked inside app.parse and arrive below as RequiresError or
  // ExcludesError, which motivo puts into words.
  oc->needs(ot);
  ot->excludes(orr);
  oz->excludes(ot)->excludes(orr);
  oa->excludes(ot)->excludes(orr);
  os->excludes(oz);
  figuras fig;
  fig.opcoes(app, oz, oa);
  try {
    app.parse(argc, argv);
    // Thrown inside the try so that it ends like any parse error, with the usage and status 2. A
    // line with nothing but --dados stops here.
    if (!tabela && !resumo && !z && !fig.alguma()) {
      throw CLI::ValidationError("diga Z e A, --tabela, --resumo, --html ou --svg-...");
    }
    // The figures name their own files; --saida is for the table or the summary.
    if (!saida.empty() && !tabela && !resumo) {
      throw CLI::ValidationError("--saida so vale com --tabela ou --resumo");
    }
    // Positionals are filled in order, so a single number lands in Z and leaves A empty; past this
    // check, a set z implies a set a.
    if (z && !a) throw CLI::ValidationError("falta A depois de Z");
  } catch (const CLI::CallForHelp&) {
    // Help and version are exceptions derived from ParseError. Their handlers must stay ahead of
    // the general one, which would print the usage and return 2.
    medidas::escrever_fd(1, app.help(), "stdout");
    return 0;
  } catch (const CLI::CallForVersion&) {
    medidas::escrever_fd(1, app.version() + "\n", "stdout");
    return 0;
  } catch (const CLI::ParseError& e) {
    erro(motivo(app, e));
    try {
      // If stderr is closed the usage is dropped, so that the status is still 2, the value for a
      // refused command line, and not the 1 of a failed run.
      medidas::escrever_fd(2, uso, "stderr");
    } catch (const medidas::erro_saida&) {
    }
    return 2;
  }

  camadas::modo_fp();
  // The rows of j point at the states held in m, so m has to outlive j and must not be modified
  // once they are joined.
  const medidas::medidos m = medidas::carregar(medidas::pasta_dados(dados));
  medidas::juncao j = medidas::juntar(m.nb, m.ia);
  // Runs after juntar because the comparison reads the measured state and moment already set in
  // each row.
  medidas::ligar_ic(j, m.ic);

  if (z) {
    const medidas::estado_nubase* e = nullptr;
    for (const auto& x : m.nb.estados) {
      // Keeps the address of the record itself, since the rows are matched by pointer below.
      if (x.z == *z && x.a == *a) e = &x;
    }
    if (e == nullptr) {
      erro("o NUBASE2020 nao tem estado fundamental com Z = " + std::to_string(*z) +
           " e A = " + std::to_string(*a));
      return 1;
    }
    const medidas::linha* l = nullptr;
    for (const auto& x : j.linhas) {
      // Compares addresses, not Z and A, so the row found is the one built from this very record.
      if (x.e == e) l = &x;
    }
    // The nucleus is measured but has no row, which is a different answer from one missing in
    // NUBASE2020.
    if (l == nullptr) {
      erro("o modelo nao cobre " + e->nome + " (Z = " + std::to_string(*z) + ", N = " +
           std::to_string(*a - *z) + "): so Z ate 112, A ate 285 e contagens impares ate 184");
      return 1;
    }
    // For one nucleus only the warnings from its own source line matter; the others would be noise
    // here.
    for (const auto& w : m.nb.avisos) {
      if (w.linha == e->linha) avisar(w);
    }
    for (const auto& w : m.ia.avisos) {
      // A row may have no measured moment, so l->m is tested before its line number is read.
      if (l->m != nullptr && w.linha == l->m->linha) avisar(w);
    }
    medidas::escrever_fd(1, medidas::texto_nucleo(*l), "stdout");
    return 0;
  }

  for (const auto& w : m.nb.avisos) avisar(w);
  for (const auto& w : m.ia.avisos) avisar(w);
  // gravar stands on the left of && so that the figures are written in every case: "--html p.html
  // --resumo" writes the page and then prints the counts.
  if (fig.gravar(m, j) && !tabela && !resumo) return 0;
  // Exactly one of resumo and tabela is true here, and csv can only come with tabela, so the last
  // branch is the plain table.
  const std::string texto = resumo ? texto_resumo(m, j)
                            : csv  ? medidas::texto_csv(j.linhas)
                                   : medidas::texto_tabela(j.linhas);
  if (saida.empty()) {
    medidas::escrever_fd(1, texto, "stdout");
  } else {
    medidas::gravar(saida, texto);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that leaves early is a failed write to report, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return executar(argc, argv);
  } catch (const medidas::erro_dados& e) {
    // Every handler reports one line and falls through to status 1.
    erro(e.what());
  } catch (const medidas::erro_saida& e) {
    erro(e.what());
  } catch (const std::bad_alloc&) {
    erro("memoria insuficiente");
  }
  return 1;
}
