// camadas_ic: configuration mixing for one nucleus (its lowest states, and
// the ground state beside the extreme model and the measurement) or for a
// whole valence space, as a table or a CSV file.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "comum/arquivo.h"
#include "comum/linhas.h"
#include "fontes/dados_medidos.h"
#include "fontes/espaco.h"
#include "fontes/ic_tabela.h"
#include "ic/ic.h"
#include "modelo/moments.h"
#include "saidas/relatorio_ic.h"
#include "saidas/tabela.h"

namespace {

constexpr const char* uso =
    "uso: camadas_ic Z A [--interacao usdb|usda|w|gxpf1a|ARQUIVO] [--estados K] [--csv]\n"
    "                    [--gs-efetivo FATOR] [--max-dimensao N] [--dados PASTA]\n"
    "     camadas_ic --tabela --interacao NOME [--csv] [--estados K] [--max-dimensao N]\n"
    "     camadas_ic --help | --version\n";

void erro(const std::string& m) {
  try {
    medidas::escrever_fd(2, "camadas_ic: " + m + "\n", "stderr");
  } catch (const medidas::erro_saida&) {
    // Nowhere left to say it; the exit status still tells.
  }
}

std::string motivo(const CLI::App& app, const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    const std::vector<std::string> resto = app.remaining();
    std::string s =
        !resto.empty() && resto[0].starts_with("-") ? "opção desconhecida:" : "argumento a mais:";
    for (const std::string& x : resto) s += " " + medidas::citar(x);
    return s;
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) {
    // CLI11 says "Could not convert: NAME = VALUE"; the name and value are what count.
    std::string m = e.what();
    const std::size_t k = m.find(": ");
    return "não é um número: " + (k == std::string::npos ? m : m.substr(k + 2));
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "Z A e --tabela se excluem";
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // CLI11 names the option first: "--interacao: 1 required TEXT missing".
    const std::string m = e.what();
    const std::size_t k = m.find(':');
    if (m.starts_with("--") && k != std::string::npos)
      return m.substr(0, k) + " precisa de um valor";
    return "falta o valor de uma opção";
  }
  return e.what();
}

// Progress on a terminal only, and only once a run has lasted a second: a
// quick run or a pipe sees nothing extra.
class progresso {
 public:
  progresso() : ativo_(::isatty(2) == 1), inicio_(std::chrono::steady_clock::now()) {}
  ~progresso() { limpar(); }
  progresso(const progresso&) = delete;
  progresso& operator=(const progresso&) = delete;

  void ligar(ic::opcoes& o, const std::string& nucleo) {
    if (!ativo_) return;
    o.progresso = [this, nucleo](int produtos, double residuo) {
      if (std::chrono::steady_clock::now() - inicio_ < std::chrono::seconds(1)) return;
      char b[160];
      std::snprintf(b, sizeof b, "\r\x1b[K%s: Lanczos, %d produtos H·v, resíduo %.1e MeV",
                    nucleo.c_str(), produtos, residuo);
      escrever(b);
      escrito_ = true;
    };
  }

  void limpar() {
    if (escrito_) escrever("\r\x1b[K");
    escrito_ = false;
  }

 private:
  static void escrever(const std::string& t) {
    try {
      medidas::escrever_fd(2, t, "stderr");
    } catch (const medidas::erro_saida&) {
    }
  }
  bool ativo_;
  bool escrito_ = false;
  std::chrono::steady_clock::time_point inicio_;
};

std::string ler_arquivo(const std::string& caminho) {
  medidas::leitor_linhas f(caminho);
  std::string texto;
  std::string_view l;
  while (f.proxima(l)) {
    texto += l;
    texto += '\n';
  }
  return texto;
}

// A name of the shipped ones, or the path of a file.
struct escolhida {
  std::string rotulo;  // "usdb", or the path
  std::string espaco;  // "sd", "pf", "" for a file
  std::string caminho;
};

escolhida escolher(const std::string& nome, const std::string& pasta) {
  if (const ic_programa::interacao_nomeada* i = ic_programa::por_nome(nome)) {
    return {i->nome, i->espaco, pasta + "/" + i->arquivo};
  }
  return {nome, "", nome};
}

std::string texto_n(const char* forma, double x) {
  char b[48];
  std::snprintf(b, sizeof b, forma, x);
  return b;
}

[[noreturn]] void nao_convergiu(const ic::resultado& r, const ic::opcoes& o) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  throw ic::erro_calculo("o Lanczos não convergiu para " + ic_programa::nome_nucleo(r.z, r.a) +
                         " em " + std::to_string(r.iteracoes) + " produtos H·v (resíduo " +
                         texto_n("%.1e", m) + " MeV, acima de " + texto_n("%.0e", o.tolerancia) +
                         " MeV): nenhum resultado");
}

int executar(int argc, char** argv) {
  CLI::App app{
      "Mistura de configurações na camada sd ou pf: os estados mais baixos de um núcleo, com\n"
      "J^pi, <J^2> e momento magnético, ao lado do modelo extremo e da medida.",
      "camadas_ic"};
  // CLI11's own words in the help, in Portuguese.
  for (const auto& [chave, texto] :
       std::initializer_list<std::pair<const char*, const char*>>{{"Options", "Opções"},
                                                                  {"OPTIONS", "OPÇÕES"},
                                                                  {"Positionals", "Argumentos"},
                                                                  {"Usage", "Uso"},
                                                                  {"REQUIRED", "OBRIGATÓRIO"},
                                                                  {"Excludes", "Exclui"},
                                                                  {"Needs", "Requer"},
                                                                  {"INT", "INTEIRO"}}) {
    app.get_formatter()->label(chave, texto);
  }
  app.option_defaults()->group("Opções");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
  app.set_version_flag("--version", std::string("camadas_ic ") + MC_VERSAO,
                       "Mostra a versão e termina");
  std::optional<int> z, a;
  bool tabela = false, csv = false;
  std::string interacao, dados;
  int estados = 6;
  double fator_gs = 1.0;
  std::int64_t max_dimensao = 0;  // 0: what fits in the memory limit
  auto* oz = app.add_option("Z", z, "Número atômico do núcleo");
  auto* oa = app.add_option("A", a, "Número de massa do núcleo");
  auto* ot = app.add_flag("--tabela", tabela, "Todos os núcleos do espaço dentro do limite");
  app.add_option("--interacao", interacao, "usdb, usda, w, gxpf1a ou um arquivo .snt")
      ->option_text("NOME");
  app.add_option("--estados", estados, "Quantos estados mais baixos (1 a 100; 6 sem a opção)")
      ->option_text("K");
  app.add_flag("--csv", csv, "Os estados em CSV (RFC 4180), para uma planilha");
  app.add_option("--gs-efetivo", fator_gs,
                 "Fator dos g de spin, acima de 0 e até 1 (1 sem a opção)")
      ->option_text("FATOR");
  app.add_option("--max-dimensao", max_dimensao, "Maior dimensão da base aceita")->option_text("N");
  app.add_option("--dados", dados, "Pasta com as interações e os dados medidos")
      ->option_text("PASTA");
  oz->excludes(ot);
  oa->excludes(ot);
  try {
    app.parse(argc, argv);
    if (!tabela && !z) throw CLI::ValidationError("diga Z e A, ou --tabela");
    if (z && !a) throw CLI::ValidationError("falta A depois de Z");
    if (tabela && interacao.empty()) throw CLI::ValidationError("--tabela pede --interacao");
    if (estados < 1 || estados > 100) throw CLI::ValidationError("--estados vai de 1 a 100");
    if (!(fator_gs > 0.0 && fator_gs <= 1.0)) {
      throw CLI::ValidationError("--gs-efetivo fica acima de 0 e até 1");
    }
    if (max_dimensao < 0) throw CLI::ValidationError("--max-dimensao deve ser positivo");
  } catch (const CLI::CallForHelp&) {
    medidas::escrever_fd(1, app.help(), "stdout");
    return 0;
  } catch (const CLI::CallForVersion&) {
    medidas::escrever_fd(1, app.version() + "\n", "stdout");
    return 0;
  } catch (const CLI::ParseError& e) {
    erro(motivo(app, e));
    try {
      medidas::escrever_fd(2, uso, "stderr");
    } catch (const medidas::erro_saida&) {
    }
    return 2;
  }

  camadas::modo_fp();
  const std::string pasta = medidas::pasta_dados(dados);
  if (interacao.empty()) {
    const ic_programa::interacao_nomeada* i = ic_programa::padrao(*z, *a - *z);
    if (i == nullptr) {
      erro(ic_programa::nome_nucleo(*z, *a) + " (Z = " + std::to_string(*z) +
           ", N = " + std::to_string(*a - *z) +
           ") fora dos espaços de valência: sd (8 ≤ Z, N ≤ 20) e pf (20 ≤ Z, N ≤ 40)");
      return 1;
    }
    interacao = i->nome;
  }
  const escolhida esc = escolher(interacao, pasta);
  const ic::interacao h = ic::ler_interacao(ler_arquivo(esc.caminho), esc.caminho);

  ic::opcoes o;
  o.estados = estados;
  o.fator_gs = fator_gs;
  o.max_dimensao = max_dimensao;
  progresso prog;

  if (tabela) {
    const ic_programa::capacidade cap = ic_programa::capacidade_de(h);
    std::vector<medidas::estado_ic> linhas;
    std::size_t omitidos = 0;
    for (int pv = 0; pv <= cap.protons; ++pv) {
      for (int nv = 0; nv <= cap.neutrons; ++nv) {
        const std::int64_t d = ic::dimensao(h, pv, nv);
        if ((max_dimensao > 0 && d > max_dimensao) || ic::memoria(h, pv, nv, o) > o.max_memoria) {
          ++omitidos;
          continue;
        }
        const int zz = h.nucleo_z + pv, aa = zz + h.nucleo_n + nv;
        prog.ligar(o, ic_programa::nome_nucleo(zz, aa));
        const ic::resultado r = ic::calcula(h, zz, aa, o);
        if (!r.convergiu) nao_convergiu(r, o);
        for (medidas::estado_ic& e : ic_programa::linhas_ic(r, esc.rotulo)) {
          linhas.push_back(std::move(e));
        }
      }
    }
    prog.limpar();
    medidas::escrever_fd(1,
                         csv ? medidas::texto_csv_ic(linhas)
                             : ic_programa::texto_tabela_ic(linhas, omitidos, max_dimensao),
                         "stdout");
    return 0;
  }

  if (const auto fora = ic_programa::fora_do_espaco(h, esc.rotulo, *z, *a)) {
    erro(*fora);
    return 1;
  }
  prog.ligar(o, ic_programa::nome_nucleo(*z, *a));
  const ic::resultado r = ic::calcula(h, *z, *a, o);
  prog.limpar();
  if (!r.convergiu) nao_convergiu(r, o);
  if (csv) {
    medidas::escrever_fd(1, medidas::texto_csv_ic(ic_programa::linhas_ic(r, esc.rotulo)), "stdout");
    return 0;
  }
  const medidas::medidos m = medidas::carregar(pasta);
  const medidas::juncao j = medidas::juntar(m.nb, m.ia, m.es);
  const medidas::linha* l = nullptr;
  for (const medidas::linha& x : j.linhas) {
    if (x.p.z == *z && x.p.a == *a) l = &x;
  }
  ic_programa::espaco_usado u;
  u.interacao = esc.rotulo;
  u.espaco = esc.espaco;
  u.orbitas = ic_programa::orbitas(h);
  u.caroco = ic_programa::nome_nucleo(h.nucleo_z, h.nucleo_z + h.nucleo_n);
  u.tolerancia = o.tolerancia;
  medidas::escrever_fd(1, ic_programa::texto_relatorio(r, u, l), "stdout");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that leaves early is a failed write to report, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return executar(argc, argv);
  } catch (const ic::erro_interacao& e) {
    erro(e.arquivo + ": linha " + std::to_string(e.linha) + ": " + e.motivo);
  } catch (const ic::erro_calculo& e) {
    erro(e.what());
  } catch (const medidas::erro_dados& e) {
    erro(e.what());
  } catch (const medidas::erro_saida& e) {
    erro(e.what());
  } catch (const std::bad_alloc&) {
    erro("memória insuficiente");
  }
  return 1;
}
