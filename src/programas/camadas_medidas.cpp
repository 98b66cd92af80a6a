// camadas_medidas: sets the shell model's predictions beside the measured
// ground-state spins, parities and magnetic moments (NUBASE2020, the IAEA
// table of recommended moments and, where it has no ground state, Stone's
// 2014 table through EasySpin's file), nucleus by nucleus, as a table, a CSV
// file, the summary counts, the figures or a page. Every text is Portuguese.
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/opcoes.h"
#include "cli/programa.h"
#include "comparacao/pares_tabela.h"
#include "comum/arquivo.h"
#include "comum/linhas.h"
#include "comum/numero.h"
#include "comum/texto.h"
#include "fontes/dados_medidos.h"
#include "fontes/niveis.h"
#include "fontes/nome.h"
#include "fontes/quadrupolo.h"
#include "modelo/moments.h"
#include "saidas/cobertura.h"
#include "saidas/csv.h"
#include "saidas/eletromagnetico_ic.h"
#include "saidas/figuras.h"
#include "saidas/niveis_medidas.h"
#include "saidas/niveis_pagina.h"
#include "saidas/pagina.h"
#include "saidas/relatorio_nucleo.h"
#include "saidas/resumo.h"
#include "saidas/svg.h"
#include "saidas/tabela.h"
#include "saidas/texto_mistura.h"
#include "saidas/texto_niveis.h"

namespace {

// How many of a nucleus' lowest measured levels its report lists.
constexpr std::size_t niveis_no_relatorio = 10;

constexpr const char* uso =
    "uso: camadas_medidas NÚCLEO [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --tabela [--csv [--planilha] | --largura N] [--saida ARQUIVO]\n"
    "                     [--dados PASTA]\n"
    "     camadas_medidas --resumo [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --niveis [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas [--html ARQUIVO [--terminal]] [--svg-schmidt ARQUIVO]\n"
    "                     [--svg-carta ARQUIVO] [--svg-e2 ARQUIVO]\n"
    "                     [--svg-cobertura ARQUIVO] [--dados PASTA]\n"
    "     camadas_medidas --help | --version\n"
    "NÚCLEO: Z e A (83 209), o símbolo e A (Bi 209, 209Bi, Bi-209) ou o nome e A (bismuto 209)\n";

constexpr const char* programa = "camadas_medidas";

void erro(const std::string& m) { cli::erro(programa, m); }

// The shipped data's fields that cannot be read, known and listed in the
// README: a run on the shipped data names them only under --avisos. Any
// other unreadable field, or any in a folder of the user's own, is warned.
struct campo_conhecido {
  const char* arquivo;
  std::size_t linha;
  const char* campo;
  const char* texto;
};
constexpr campo_conhecido conhecidos[] = {
    {"magn_mom_recomm.csv", 2013, "magnetic dipole", "Ref. estimated +4.14(4)"},
    {"magn_mom_recomm.csv", 2087, "spin", "if 1-"},
};

bool conhecido(const medidas::aviso& a) {
  const std::string nome = std::filesystem::path(a.arquivo).filename().string();
  return std::any_of(std::begin(conhecidos), std::end(conhecidos), [&](const campo_conhecido& c) {
    return nome == c.arquivo && a.linha == c.linha && a.campo == c.campo && a.texto == c.texto;
  });
}

void avisar(const medidas::aviso& a) {
  erro("aviso: " + a.arquivo + ": linha " + std::to_string(a.linha) + ": campo " + a.campo +
       " ilegível: " + medidas::citar(a.texto));
}

constexpr const char* largura_texto_erro = "--largura precisa de um número de 40 a 1000";

// The reasons of this program's own options; the rest are the shared ones.
std::string motivo(const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::RequiresError*>(&e)) {
    const std::string m = e.what();
    if (m.starts_with("--planilha")) return "--planilha só vale com --csv";
    if (m.starts_with("--largura")) return "--largura só vale com --tabela";
    return "--csv só vale com --tabela";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return largura_texto_erro;
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) {
    if (std::string(e.what()).find("--largura") != std::string::npos) {
      return "--largura é para a tabela alinhada, não para o CSV";
    }
    return "opções que se excluem: um núcleo vale sozinho, e --tabela, --resumo e --niveis um de "
           "cada vez";
  }
  return "";
}

// The same file named twice for two outputs: by its path, or, when it
// exists, by its device and inode (a link or another spelling of it).
std::string repetido(const std::vector<std::pair<const char*, std::string>>& saidas) {
  for (std::size_t i = 0; i < saidas.size(); ++i) {
    for (std::size_t k = i + 1; k < saidas.size(); ++k) {
      const std::string& a = saidas[i].second;
      const std::string& b = saidas[k].second;
      if (a.empty() || b.empty()) continue;
      bool mesmo = std::filesystem::path(a).lexically_normal() ==
                   std::filesystem::path(b).lexically_normal();
      struct stat sa {
      }, sb{};
      if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
        mesmo = mesmo || (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino);
      }
      if (mesmo) {
        return std::string(saidas[i].first) + " e " + saidas[k].first +
               " nomeiam o mesmo arquivo: " + medidas::citar(b);
      }
    }
  }
  return "";
}

// The summary counts, then the two models side by side, then the tables'
// quadrupole moments and E2 strengths against the measured ones (the
// quadrupole table and the level library of the folder, when it has them).
std::string texto_resumo(const medidas::medidos& m, const medidas::nucleos_comparados& j,
                         const std::string& pasta) {
  std::optional<medidas::quadrupolos> qs;
  std::error_code ec;
  if (const std::string c = pasta + "/elec_mom_recomm.csv"; std::filesystem::exists(c, ec))
    qs.emplace(medidas::ler_quadrupolos(c));
  medidas::be2_medidos be2;
  if (fontes::ha_niveis(pasta)) {
    for (const medidas::nucleo_comparado& l : j.nucleos) {
      // Every even-even nucleus some table holds.
      if (l.mistura == nullptr || l.previsao.z % 2 != 0 || l.previsao.n % 2 != 0) continue;
      const fontes::busca_niveis b = fontes::buscar_niveis(pasta, l.previsao.z, l.previsao.a);
      if (!b.x) continue;
      const comparacao::busca_be2 d = comparacao::be2_2_para_0(*b.x);
      // An upper limit (the 2+ has other gammas) is not a measured value.
      if (d.x && d.x->gamas == 1) be2[{l.previsao.z, l.previsao.a}] = d.x->be2;
    }
  }
  return medidas::texto_resumo(medidas::resumir(j, m.nb, m.ia)) +
         medidas::texto_lado_a_lado(medidas::comparar_modelos(j.nucleos, m.ic)) +
         medidas::texto_em_lado_a_lado(
             medidas::comparar_em(j.nucleos, m.ic, qs ? &*qs : nullptr, be2));
}

// A whole file's bytes, for a copy.
std::string ler_tudo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw medidas::erro_dados(caminho + ": não pôde ser lido");
  std::ostringstream b;
  b << f.rdbuf();
  return b.str();
}

// The figures and the page asked for, each file written whole; false when
// none was asked.
struct figuras {
  std::string html, schmidt, carta, e2, cobertura;
  bool terminal = false;
  bool alguma() const {
    return !html.empty() || !schmidt.empty() || !carta.empty() || !e2.empty() || !cobertura.empty();
  }
  void opcoes(CLI::App& app, CLI::Option* n) {
    const char* grupo = "Figuras e página";
    for (auto* o : {app.add_option("--html", html, "Uma página HTML com resumo, figuras e tabela"),
                    app.add_option("--svg-schmidt", schmidt, "O diagrama de Schmidt em SVG"),
                    app.add_option("--svg-carta", carta, "A carta de nuclídeos em SVG"),
                    app.add_option("--svg-e2", e2,
                                   "O primeiro 2+ calculado e medido por N nas camadas sd e pf, "
                                   "em SVG"),
                    app.add_option("--svg-cobertura", cobertura,
                                   "A carta de nuclídeos pelo cálculo que cobre cada núcleo "
                                   "(modelo extremo, tabelas de mistura) em SVG")}) {
      o->excludes(n)->group(grupo)->option_text("ARQUIVO");
      criadas.push_back(o);
    }
    app.add_flag("--terminal", terminal,
                 "A página leva o terminal do programa (xterm.js e modelo_camadas2a.js ao "
                 "lado); figuras e dados vão para dados_pagina.js ao lado dela")
        ->group(grupo);
  }
  void opcoes_excluem(CLI::Option* n) {
    for (auto* o : criadas) o->excludes(n);
  }
  std::vector<CLI::Option*> criadas;
  // The files the page with the terminal loads beside it, besides the data
  // script it gets from the program: the dialogue built to WebAssembly and
  // the terminal. The installed page's folder has them.
  static constexpr const char* da_pagina[] = {"terminal.js", "modelo_camadas2a.js", "xterm.js",
                                              "xterm.css"};
  // Copied too when the source folder has them: the page's own calculation
  // (the mixing library and its interactions, which the panel's "calcular
  // aqui" loads), the search's lookup and the licences, the project's and
  // xterm.js's.
  static constexpr const char* se_houver[] = {"ic_pagina.js", "busca_pagina.js", "LICENSE.txt",
                                              "xterm-LICENSE.txt"};
  std::string pasta_html() const {
    const std::size_t barra = html.rfind('/');
    return barra == std::string::npos ? "" : html.substr(0, barra + 1);
  }
  // Where the page's files come from: the page's own folder when they are
  // there already, else the installed page (share/modelo_camadas2a/web).
  // Refused, before anything is written, when neither has them all.
  std::string fonte_do_terminal(const std::string& dados) const {
    std::error_code ec;
    auto todos_em = [&](const std::string& p) {
      return std::all_of(std::begin(da_pagina), std::end(da_pagina),
                         [&](const char* f) { return std::filesystem::exists(p + f, ec); });
    };
    const std::string aqui = pasta_html().empty() ? "./" : pasta_html();
    if (todos_em(aqui)) return "";
    const std::string instalada = dados + "/web/";
    if (todos_em(instalada)) return instalada;
    throw CLI::ValidationError(
        "--terminal precisa, ao lado de " + medidas::citar(html) +
        ", dos arquivos da página do terminal (terminal.js, modelo_camadas2a.js, xterm.js e "
        "xterm.css), que não estão lá nem em " +
        medidas::citar(instalada) +
        ": faça a página com bash tools/wasm_build.sh, ou use a instalada pelo pacote");
  }
  std::string origem;       // where the page's files are copied from; "" for none
  std::string pasta_dados;  // the data folder, for the measured levels
  bool gravar(const medidas::medidos& m, const medidas::nucleos_comparados& j) const {
    if (!alguma()) return false;
    const medidas::diagrama_schmidt d = medidas::fazer_schmidt(j.nucleos);
    const medidas::carta_nuclideos c = medidas::fazer_carta(j.nucleos);
    if (!schmidt.empty()) medidas::gravar(schmidt, medidas::svg_schmidt(d, true));
    if (!carta.empty()) medidas::gravar(carta, medidas::svg_carta(c, true));
    if (!e2.empty()) {
      if (!fontes::ha_niveis(pasta_dados)) {
        throw medidas::erro_dados("--svg-e2 precisa dos níveis medidos: " +
                                  medidas::citar(pasta_dados) + " não tem niveis/");
      }
      medidas::gravar(e2, saidas::svg_e2(comparacao::parear_tabelas(pasta_dados), true));
    }
    if (!cobertura.empty()) {
      medidas::gravar(cobertura, medidas::svg_cobertura(medidas::fazer_cobertura(
                                     j.nucleos, medidas::ler_cobertura(pasta_dados))));
    }
    if (!html.empty()) {
      const medidas::resumo r = medidas::resumir(j, m.nb, m.ia);
      // The panel's level schemes, where the data folder has the levels.
      const std::string esquemas =
          fontes::ha_niveis(pasta_dados)
              ? saidas::json_esquemas(saidas::ler_tabelas_registro(pasta_dados),
                                      comparacao::niveis_da_pasta(pasta_dados))
              : "{}";
      medidas::gravar(html, medidas::pagina_html(j.nucleos, m, r, d, c, terminal, esquemas));
      if (terminal) {
        const std::string pasta = pasta_html();
        medidas::gravar(pasta + medidas::arquivo_carga,
                        medidas::carga_pagina(j.nucleos, m, d, c, esquemas));
        // The measured levels the panel's own calculations are drawn beside.
        medidas::gravar(pasta + saidas::arquivo_niveis_pagina,
                        saidas::script_niveis(pasta_dados, j.nucleos));
        if (!origem.empty()) {
          std::vector<std::string> copiar(std::begin(da_pagina), std::end(da_pagina));
          std::error_code ec;
          for (const char* l : se_houver) {
            if (std::filesystem::exists(origem + l, ec)) copiar.push_back(l);
          }
          for (const std::string& f : copiar) {
            medidas::gravar(pasta + f, ler_tudo(origem + f));
          }
        }
      }
    }
    return true;
  }
};

// The terminal's width when standard output is one, at least 40; else 0.
int largura_terminal() {
  if (::isatty(1) == 0) return 0;
  winsize w{};
  int c = ::ioctl(1, TIOCGWINSZ, &w) == 0 ? w.ws_col : 0;
  if (c == 0) {
    const char* e = std::getenv("COLUMNS");
    int n = 0;
    // A COLUMNS that is not a number gives the narrowest table.
    c = e == nullptr ? 80 : medidas::ler_natural(e, n) ? n : 0;
  }
  return std::clamp(c, 40, 1000);
}

int executar(int argc, char** argv) {
  CLI::App app{
      "Põe as previsões do modelo de camadas ao lado do spin, da paridade e do momento\n"
      "magnético medidos dos estados fundamentais (NUBASE2020 e tabela de momentos da IAEA).",
      "camadas_medidas"};
  app.formatter(std::make_shared<cli::formato>("NÚCLEO", "NUCLEO"));
  const cli::ajuda_versao av = cli::preparar(app, programa);
  av.ajuda->group("Ajuda");
  av.versao->group("Ajuda");
  app.get_formatter()->column_width(26);
  app.footer(uso);
  std::string nucleo1, nucleo2;
  bool tabela = false, csv = false, planilha = false, resumo = false, avisos = false,
       niveis_csv = false;
  int largura = 0;
  std::string saida, dados;
  // Two words at most; the second, hidden from the help, is A when the
  // first is not the whole name.
  auto* on = app.add_option("NUCLEO", nucleo1,
                            "O núcleo: Z e A, o símbolo e A ou o nome e A (veja abaixo)")
                 ->group("Um núcleo");
  auto* on2 = app.add_option("A", nucleo2)->group("");
  const char* g_tabela = "Tabela e resumo";
  auto* ot =
      app.add_flag("--tabela", tabela, "Todos os estados fundamentais cobertos, um por linha")
          ->group(g_tabela);
  auto* oc =
      app.add_flag("--csv", csv, "A tabela em CSV (RFC 4180), para uma planilha")->group(g_tabela);
  auto* op = app.add_flag("--planilha", planilha,
                          "O CSV para uma planilha em português: ponto e vírgula, vírgula decimal")
                 ->group(g_tabela);
  auto* ol = app.add_option("--largura", largura,
                            "A tabela em N colunas de texto (num terminal: a largura dele)")
                 ->option_text("N")
                 ->group(g_tabela);
  auto* orr =
      app.add_flag("--resumo", resumo, "As contagens de acertos do modelo")->group(g_tabela);
  // The CSV's columns named from its one list of them.
  std::string colunas;
  for (const saidas::coluna_niveis& c : saidas::colunas_niveis()) {
    colunas += (colunas.empty() ? "" : ", ") + std::string(c.nome);
  }
  auto* onv = app.add_flag("--niveis", niveis_csv,
                           "Os pares estado calculado-nível medido das tabelas de mistura, em CSV, "
                           "um por linha; colunas: " +
                               colunas)
                  ->group(g_tabela);
  app.add_option("--saida", saida, "Grava num arquivo em vez da saída padrão")
      ->option_text("ARQUIVO")
      ->group(g_tabela);
  app.add_option("--dados", dados, "Pasta com os arquivos de dados")
      ->option_text("PASTA")
      ->group("Dados");
  app.add_flag("--avisos", avisos, "Lista cada campo ilegível dos dados")->group("Dados");
  oc->needs(ot);
  op->needs(oc);
  ol->needs(ot)->excludes(oc);
  ot->excludes(orr);
  onv->excludes(ot)->excludes(orr)->excludes(oc);
  on->excludes(ot)->excludes(orr)->excludes(onv);
  on2->excludes(ot)->excludes(orr)->excludes(onv)->needs(on);
  figuras fig;
  fig.opcoes(app, on);
  fig.opcoes_excluem(on2);
  std::vector<std::string> nucleo;
  const cli::linha_de_comando linha{programa,
                                    uso,
                                    motivo,
                                    {{"--saida", "--saida precisa de um arquivo"},
                                     {"--dados", "--dados precisa de uma pasta"},
                                     {"--html", "--html precisa de um arquivo"},
                                     {"--svg-schmidt", "--svg-schmidt precisa de um arquivo"},
                                     {"--svg-carta", "--svg-carta precisa de um arquivo"},
                                     {"--svg-e2", "--svg-e2 precisa de um arquivo"},
                                     {"--svg-cobertura", "--svg-cobertura precisa de um arquivo"},
                                     {"--largura", largura_texto_erro}}};
  if (const auto fim = cli::ler(app, argc, argv, linha, [&] {
        for (const std::string* w : {&nucleo1, &nucleo2}) {
          if (!w->empty()) nucleo.push_back(*w);
        }
        if (fig.terminal && fig.html.empty()) {
          throw CLI::ValidationError(
              "--terminal só vale com --html: a página que leva o terminal (--html "
              "PASTA/index.html --terminal)");
        }
        if (!tabela && !resumo && !niveis_csv && nucleo.empty() && !fig.alguma()) {
          throw CLI::ValidationError("diga um núcleo, --tabela, --resumo, --html ou --svg-...");
        }
        // The figures name their own files; --saida is for a text.
        if (!saida.empty() && !tabela && !resumo && !niveis_csv && nucleo.empty()) {
          throw CLI::ValidationError(
              "--saida só vale com um núcleo, --tabela, --resumo ou --niveis");
        }
        if (ol->count() > 0 && (largura < 40 || largura > 1000)) {
          throw CLI::ValidationError(largura_texto_erro);
        }
        if (const std::string r = repetido({{"--saida", saida},
                                            {"--html", fig.html},
                                            {"--svg-schmidt", fig.schmidt},
                                            {"--svg-carta", fig.carta},
                                            {"--svg-e2", fig.e2},
                                            {"--svg-cobertura", fig.cobertura}});
            !r.empty()) {
          throw CLI::ValidationError(r);
        }
        if (fig.terminal) fig.origem = fig.fonte_do_terminal(medidas::pasta_dados(dados));
      })) {
    return *fim;
  }

  camadas::modo_fp();
  const medidas::medidos m = medidas::carregar(medidas::pasta_dados(dados));
  medidas::nucleos_comparados j = medidas::juntar(m.nb, m.ia, m.es);
  medidas::ligar_ic(j, m.ic);
  auto escrever = [&](const std::string& texto) {
    if (saida.empty()) {
      medidas::escrever_fd(1, texto, "stdout");
    } else {
      medidas::gravar(saida, texto);
    }
  };

  if (!nucleo.empty()) {
    const medidas::achado x = medidas::achar(medidas::nomes(m.nb), nucleo);
    if (x.so_numero) {
      erro("falta A depois de Z");
      cli::escrever_erro(uso);
      return cli::uso_errado;
    }
    if (!x.ok()) {
      erro(x.erro);
      if (!x.uso) return cli::falhou;
      cli::escrever_erro(uso);
      return cli::uso_errado;
    }
    const medidas::estado_nubase* e = nullptr;
    for (const auto& y : m.nb.estados) {
      if (y.z == x.z && y.a == x.a) e = &y;
    }
    if (e == nullptr) {
      erro("o NUBASE2020 não tem estado fundamental com Z = " + std::to_string(x.z) +
           " e A = " + std::to_string(x.a));
      return 1;
    }
    const medidas::nucleo_comparado* l = nullptr;
    for (const auto& y : j.nucleos) {
      if (y.nubase == e) l = &y;
    }
    if (l == nullptr) {
      erro("o modelo não cobre " + e->nome + " (Z = " + std::to_string(x.z) + ", N = " +
           std::to_string(x.a - x.z) + "): só Z até 112, A até 285 e contagens ímpares até 184");
      return 1;
    }
    const bool todos = avisos || !dados.empty();
    for (const auto& w : m.nb.avisos) {
      if (w.linha == e->linha && (todos || !conhecido(w))) avisar(w);
    }
    for (const auto& w : m.ia.avisos) {
      if (l->momento != nullptr && w.linha == l->momento->linha && (todos || !conhecido(w)))
        avisar(w);
    }
    // The lowest measured levels, from a data folder that holds the level
    // library; one of the user's own may leave it out.
    std::string niveis;
    const std::string pasta = medidas::pasta_dados(dados);
    // The mixing table's moments and strengths beside the measured ones: the
    // quadrupole table's rows of the nucleus and the B(E2) its first 2+'s
    // half-life gives.
    saidas::medidos_em me;
    me.be2.sem = "a pasta de dados não tem a biblioteca de níveis";
    if (fontes::ha_niveis(pasta)) {
      const fontes::busca_niveis b = fontes::buscar_niveis(pasta, x.z, x.a);
      niveis = b.x ? saidas::texto_niveis_baixos(b.x->niveis, niveis_no_relatorio)
                   : "\n" + saidas::texto_sem_niveis(e->nome, b.sem);
      // The states of each committed table that holds the nucleus, paired
      // with those levels.
      if (b.x) {
        niveis += saidas::secao_tabelas(x.z, x.a, saidas::ler_tabelas_registro(pasta), b.x->niveis);
        me.be2 = comparacao::be2_2_para_0(*b.x);
      } else {
        me.be2.sem = b.sem;
      }
    }
    std::string em;
    if (l->mistura != nullptr) {
      std::error_code ec;
      std::optional<medidas::quadrupolos> qs;
      if (const std::string c = pasta + "/elec_mom_recomm.csv"; std::filesystem::exists(c, ec)) {
        qs.emplace(medidas::ler_quadrupolos(c));
        me.q = medidas::de_nucleo(*qs, x.z, x.a);
      } else {
        me.sem_q =
            "sem a tabela (a pasta " + medidas::citar(pasta) + " não tem elec_mom_recomm.csv)";
      }
      const std::string t = saidas::secao_em_tabela(m.ic.de_nucleo(x.z, x.a), me);
      if (!t.empty()) em = "\n" + t;
    }
    escrever(medidas::texto_nucleo(*l) + em + niveis);
    return 0;
  }

  // The shipped files' few unreadable fields are known (the README lists
  // them): named under --avisos only. A folder of the user's own, or a field
  // not among the known ones, is warned in full.
  for (const std::vector<medidas::aviso>* ws : {&m.nb.avisos, &m.ia.avisos}) {
    for (const auto& w : *ws) {
      if (avisos || !dados.empty() || !conhecido(w)) avisar(w);
    }
  }
  fig.pasta_dados = medidas::pasta_dados(dados);
  if (fig.gravar(m, j) && !tabela && !resumo && !niveis_csv) return 0;
  // The tables' states against the measured levels, where the data folder
  // has the level library.
  const std::string pasta = fig.pasta_dados;
  auto pares = [&] {
    return fontes::ha_niveis(pasta) ? comparacao::parear_tabelas(pasta)
                                    : std::vector<comparacao::pares_interacao>{};
  };
  if (niveis_csv) {
    if (!fontes::ha_niveis(pasta)) {
      erro("--niveis precisa dos níveis medidos: " + medidas::citar(pasta) + " não tem niveis/");
      return cli::falhou;
    }
    escrever(saidas::csv_niveis(pares()));
  } else if (resumo) {
    escrever(texto_resumo(m, j, pasta) +
             (fontes::ha_niveis(pasta) ? saidas::texto_resumo_niveis(pares()) : ""));
  } else if (csv) {
    escrever(medidas::texto_csv(j.nucleos,
                                planilha ? medidas::dialeto::planilha : medidas::dialeto::rfc4180));
  } else {
    // On a terminal the table fits its width; into a pipe or a file every
    // column stays whole, for the tools that read it.
    if (ol->count() == 0 && saida.empty()) largura = largura_terminal();
    escrever(medidas::texto_tabela(j.nucleos, static_cast<std::size_t>(largura)));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return cli::principal(programa, [&] { return executar(argc, argv); });
}
