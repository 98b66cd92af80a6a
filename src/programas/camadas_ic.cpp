// camadas_ic: configuration mixing for one nucleus (its lowest states, and
// the ground state beside the extreme model and the measurement) or for a
// whole valence space, as a table or a CSV file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "cli/opcoes.h"
#include "cli/programa.h"
#include "comum/arquivo.h"
#include "comum/elementos.h"
#include "comum/linhas.h"
#include "comum/numero.h"
#include "comum/prosa.h"
#include "fontes/dados_medidos.h"
#include "fontes/espaco.h"
#include "fontes/ic_tabela.h"
#include "fontes/nome.h"
#include "ic/ic.h"
#include "modelo/moments.h"
#include "saidas/progresso_ic.h"
#include "saidas/relatorio_ic.h"
#include "saidas/tabela.h"

namespace {

// Every option the manual page lists, in the form each use takes.
constexpr const char* uso =
    "uso: camadas_ic NÚCLEO [--interacao NOME] [--estados K] [--gs-efetivo FATOR]\n"
    "                [--max-dimensao N] [--csv [--planilha]] [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_ic --tabela --interacao NOME [--estados K] [--gs-efetivo FATOR]\n"
    "                [--max-dimensao N] [--csv [--planilha]] [--saida ARQUIVO] [--dados PASTA]\n"
    "     camadas_ic --help | --version\n"
    "NÚCLEO: Z e A (8 17), o símbolo e A (O 17, 17O) ou o nome e A (oxigênio 17)\n"
    "NOME: usdb, usda, w ou gxpf1a, em qualquer caixa, ou o caminho de um arquivo .snt\n";

constexpr const char* programa = "camadas_ic";

void erro(const std::string& m) { cli::erro(programa, m); }

// The reasons of this program's own options; the rest are the shared ones.
std::string motivo(const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "o núcleo e --tabela se excluem";
  if (dynamic_cast<const CLI::RequiresError*>(&e)) return "--planilha só vale com --csv";
  return "";
}

// Progress on a terminal only, once the run has lasted a second: a quick
// run or a pipe sees nothing extra. The line says, in words, how far the
// calculation is and how long it still takes.
class progresso {
 public:
  progresso() : ativo_(::isatty(2) == 1), inicio_(agora()) {}
  ~progresso() { limpar(); }
  progresso(const progresso&) = delete;
  progresso& operator=(const progresso&) = delete;

  // Follows one calculation, named by `prefixo` ("48Cr", "núcleo 3 de 41, 24Mg").
  // A reader of standard output that has left ends the run at once, even in
  // the middle of a long calculation.
  void ligar(ic::opcoes& o, const std::string& prefixo) {
    const auto comeco = agora();
    ritmo_.emplace(o.tolerancia);
    if (ativo_ && segundos(inicio_) >= 1) mostrar(prefixo);
    o.progresso = [this, prefixo, comeco, meta = o.tolerancia](int produtos, double residuo) {
      if (cli::leitor_foi_embora(1)) cli::leitor_saiu();
      if (!ativo_) return;
      const double t = segundos(comeco);
      ritmo_->marcar(t, produtos, residuo);
      if (segundos(inicio_) < 1) return;
      mostrar(
          ic_programa::texto_progresso(prefixo, produtos, residuo, meta, t, ritmo_->restante()));
    };
  }

  void limpar() {
    if (escrito_) cli::escrever_erro("\r\x1b[K");
    escrito_ = false;
  }

 private:
  using relogio = std::chrono::steady_clock;
  static relogio::time_point agora() { return relogio::now(); }
  static double segundos(relogio::time_point de) {
    return std::chrono::duration<double>(agora() - de).count();
  }
  void mostrar(const std::string& t) {
    cli::escrever_erro("\r\x1b[K" + t);
    escrito_ = true;
  }
  bool ativo_;
  bool escrito_ = false;
  relogio::time_point inicio_;
  std::optional<ic_programa::ritmo> ritmo_;
};

// Where the results go: standard output piece by piece, as they are made
// (a reader that leaves ends the program at the next piece), or a file
// written whole at the end.
class saida {
 public:
  explicit saida(std::string arquivo) : arquivo_(std::move(arquivo)) {}
  void escrever(const std::string& t) {
    if (arquivo_.empty()) {
      medidas::escrever_fd(1, t, "stdout");
    } else {
      texto_ += t;
    }
  }
  void fechar() {
    if (!arquivo_.empty()) medidas::gravar(arquivo_, texto_);
  }

 private:
  std::string arquivo_, texto_;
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

// A word after --interacao that names no shipped interaction and no file,
// and does not look like a path: a misspelt name, to be told which exist.
bool nome_desconhecido(const std::string& nome) {
  if (ic_programa::por_nome(nome) != nullptr) return false;
  if (nome.find('/') != std::string::npos || nome.ends_with(".snt")) return false;
  std::error_code ec;
  return !std::filesystem::exists(nome, ec);
}

// A factor as a Portuguese speaker types it too: "0,75" is 0.75.
bool ler_fator(std::string s, double& v) {
  if (std::count(s.begin(), s.end(), ',') == 1 && s.find('.') == std::string::npos) {
    std::replace(s.begin(), s.end(), ',', '.');
  }
  return s.size() <= 30 && medidas::ler_decimal(s, v);
}

[[noreturn]] void nao_convergiu(const ic::resultado& r, const ic::opcoes& o) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  throw ic::erro_calculo("o Lanczos não convergiu para " + medidas::nome_nucleo(r.z, r.a) + " em " +
                         medidas::inteiro_prosa(r.iteracoes) + " produtos H·v (resíduo " +
                         medidas::cientifico_prosa(m) + " MeV, acima de " +
                         medidas::cientifico_prosa(o.tolerancia) + " MeV): nenhum resultado");
}

// The refusal of a basis above a limit, before anything is built, in the
// program's words (the library refuses the same run the same way).
std::optional<std::string> acima_do_limite(const ic::interacao& h, int z, int a,
                                           const ic::opcoes& o) {
  const int pv = z - h.nucleo_z, nv = a - z - h.nucleo_n;
  const std::int64_t d = ic::dimensao(h, pv, nv), mem = ic::memoria(h, pv, nv, o);
  const std::string base = "a base de " + medidas::nome_nucleo(z, a) +
                           " (Z = " + std::to_string(z) + ", A = " + std::to_string(a) + ") tem " +
                           medidas::inteiro_prosa(d) + (d == 1 ? " estado" : " estados");
  if (o.max_dimensao > 0 && d > o.max_dimensao) {
    return base + ", acima do limite de " + medidas::inteiro_prosa(o.max_dimensao) +
           " dado por --max-dimensao (precisaria de " + medidas::memoria_prosa(mem) +
           " de memória)";
  }
  if (mem > o.max_memoria) {
    return base + " e o cálculo precisaria de " + medidas::memoria_prosa(mem) +
           " de memória, acima do limite de " + medidas::memoria_prosa(o.max_memoria);
  }
  return std::nullopt;
}

// Says before a long run how long it will be, so that a student can stop it.
void anunciar(const std::string& nome, const ic::interacao& h, int pv, int nv,
              const ic::opcoes& o) {
  const std::int64_t d = ic::dimensao(h, pv, nv);
  const double s = ic_programa::segundos_estimados(d, o.estados);
  if (s >= ic_programa::segundos_para_avisar) {
    erro(ic_programa::texto_estimativa(nome, d, ic::memoria(h, pv, nv, o), s));
  }
}

int executar(int argc, char** argv) {
  CLI::App app{
      "Mistura de configurações na camada sd ou pf: os estados mais baixos de um núcleo, com\n"
      "J^pi, <J^2> e momento magnético, ao lado do modelo extremo e da medida.",
      "camadas_ic"};
  app.formatter(std::make_shared<cli::formato>("NÚCLEO", "NUCLEO"));
  cli::preparar(app, programa);
  app.get_formatter()->column_width(24);
  app.footer(uso);
  std::string palavra1, palavra2;
  bool tabela = false, csv = false, planilha = false;
  std::string interacao, dados, arquivo, estados_texto, fator_texto, max_texto;
  // Two words at most; the second, hidden from the help, is A when the
  // first is not the whole name.
  auto* on = app.add_option("NUCLEO", palavra1,
                            "O núcleo: Z e A, o símbolo e A ou o nome e A (veja abaixo)");
  auto* on2 = app.add_option("A", palavra2)->group("");
  auto* ot = app.add_flag("--tabela", tabela, "Todos os núcleos do espaço dentro do limite");
  app.add_option("--interacao", interacao, "A interação: usdb, usda, w, gxpf1a ou um arquivo .snt")
      ->option_text("NOME");
  app.add_option("--estados", estados_texto, "Quantos estados mais baixos (1 a 100; 6 sem a opção)")
      ->option_text("K");
  auto* oc = app.add_flag("--csv", csv, "Os estados em CSV (RFC 4180), para um programa");
  app.add_flag("--planilha", planilha,
               "O CSV para uma planilha em português: ponto e vírgula, vírgula decimal")
      ->needs(oc);
  app.add_option("--gs-efetivo", fator_texto,
                 "Fator dos g de spin, acima de 0 e até 1 (1 sem a opção; 0.75 ou 0,75)")
      ->option_text("FATOR");
  app.add_option("--max-dimensao", max_texto, "Maior dimensão da base aceita")->option_text("N");
  app.add_option("--saida", arquivo, "Grava num arquivo em vez da saída padrão")
      ->option_text("ARQUIVO");
  app.add_option("--dados", dados, "Pasta com as interações e os dados medidos")
      ->option_text("PASTA");
  on->excludes(ot);
  on2->excludes(ot)->needs(on);

  int estados = 6;
  double fator_gs = 1.0;
  std::int64_t max_dimensao = 0;  // 0: what fits in the memory limit
  medidas::achado x;
  const cli::linha_de_comando linha{programa,
                                    uso,
                                    motivo,
                                    {{"--saida", "--saida precisa de um arquivo"},
                                     {"--dados", "--dados precisa de uma pasta"},
                                     {"--interacao", "--interacao precisa de um nome ou arquivo"}}};
  if (const auto fim = cli::ler(app, argc, argv, linha, [&] {
        std::vector<std::string> palavras;
        for (const std::string* w : {&palavra1, &palavra2}) {
          if (!w->empty()) palavras.push_back(*w);
        }
        if (!tabela && palavras.empty()) {
          throw CLI::ValidationError("diga o núcleo (8 17, O 17, 17O, oxigênio 17), ou --tabela");
        }
        if (tabela && interacao.empty()) throw CLI::ValidationError("--tabela pede --interacao");
        if (!palavras.empty()) {
          x = medidas::achar(medidas::nomes(), palavras, 1);
          if (x.so_numero) throw CLI::ValidationError("falta A depois de Z");
          if (x.uso) throw CLI::ValidationError(x.erro);
        }
        if (!estados_texto.empty() &&
            (!medidas::ler_natural(estados_texto, estados, 3) || estados < 1 || estados > 100)) {
          throw CLI::ValidationError("--estados precisa de um inteiro de 1 a 100: " +
                                     medidas::citar(estados_texto));
        }
        if (!fator_texto.empty() &&
            (!ler_fator(fator_texto, fator_gs) || !(fator_gs > 0.0 && fator_gs <= 1.0))) {
          throw CLI::ValidationError(
              "--gs-efetivo precisa de um número acima de 0 e até 1 (0.75 ou 0,75): " +
              medidas::citar(fator_texto));
        }
        if (!max_texto.empty() &&
            (max_texto.size() > 15 || !medidas::ler_inteiro(max_texto, max_dimensao) ||
             max_dimensao < 0)) {
          throw CLI::ValidationError(
              "--max-dimensao precisa de um inteiro de 0 (sem limite) a 999 999 999 999 999: " +
              medidas::citar(max_texto));
        }
        if (!interacao.empty() && nome_desconhecido(interacao)) {
          throw CLI::ValidationError("interação desconhecida: " + medidas::citar(interacao) +
                                     "; as conhecidas são " + ic_programa::conhecidas() +
                                     " (em qualquer caixa), e o caminho de um arquivo .snt "
                                     "também serve");
        }
      })) {
    return *fim;
  }
  if (!tabela && !x.ok()) {
    erro(x.erro);  // a name that names no element
    return cli::falhou;
  }
  const int z = x.z, a = x.a;

  camadas::modo_fp();
  const std::string pasta = medidas::pasta_dados(dados);
  if (interacao.empty()) {
    const ic_programa::interacao_nomeada* i = ic_programa::padrao(z, a - z);
    if (i == nullptr) {
      erro(medidas::nome_nucleo(z, a) + " (Z = " + std::to_string(z) +
           ", N = " + std::to_string(a - z) +
           ") fora dos espaços de valência: sd (8 ≤ Z, N ≤ 20) e pf (20 ≤ Z, N ≤ 40)");
      return cli::falhou;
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
  saida out(arquivo);

  if (tabela) {
    // The nuclei within the limit, known before any is computed: the table
    // says how many there are and how long they will take.
    // The header at once; the estimates of a large space take a while
    // (tens of seconds for the pf shell), and a reader that leaves in the
    // meantime ends the program.
    out.escrever(csv ? medidas::cabecalho_csv_ic(planilha) : ic_programa::cabecalho_tabela_ic());
    const ic_programa::capacidade cap = ic_programa::capacidade_de(h);
    std::vector<std::pair<int, int>> nucleos;
    std::size_t omitidos = 0;
    double total = 0;
    for (int pv = 0; pv <= cap.protons; ++pv) {
      for (int nv = 0; nv <= cap.neutrons; ++nv) {
        if (arquivo.empty() && cli::leitor_foi_embora(1)) cli::leitor_saiu();
        const std::int64_t d = ic::dimensao(h, pv, nv);
        if ((max_dimensao > 0 && d > max_dimensao) || ic::memoria(h, pv, nv, o) > o.max_memoria) {
          ++omitidos;
          continue;
        }
        nucleos.emplace_back(pv, nv);
        total += ic_programa::segundos_estimados(d, estados);
      }
    }
    if (total >= ic_programa::segundos_para_avisar) {
      erro("--tabela " + esc.rotulo + ": " +
           medidas::inteiro_prosa(static_cast<std::int64_t>(nucleos.size())) +
           " núcleos; tempo estimado: cerca de " + ic_programa::texto_duracao(total) +
           " (estimativa grosseira)");
    }
    for (std::size_t k = 0; k < nucleos.size(); ++k) {
      const auto [pv, nv] = nucleos[k];
      const int zz = h.nucleo_z + pv, aa = zz + h.nucleo_n + nv;
      const std::string nome = medidas::nome_nucleo(zz, aa);
      const std::string prefixo =
          "núcleo " + std::to_string(k + 1) + " de " + std::to_string(nucleos.size()) + ", " + nome;
      anunciar(prefixo, h, pv, nv, o);
      prog.ligar(o, prefixo);
      const ic::resultado r = ic::calcula(h, zz, aa, o);
      if (!r.convergiu) nao_convergiu(r, o);
      const std::vector<medidas::estado_ic> es = ic_programa::linhas_ic(r, esc.rotulo);
      prog.limpar();
      out.escrever(csv ? medidas::linhas_csv_ic(es, planilha) : ic_programa::linhas_tabela_ic(es));
    }
    prog.limpar();
    if (!csv) out.escrever(ic_programa::rodape_tabela_ic(omitidos, max_dimensao));
    out.fechar();
    return cli::sucesso;
  }

  if (const auto fora = ic_programa::fora_do_espaco(h, esc.rotulo, z, a)) {
    erro(*fora);
    return cli::falhou;
  }
  if (const auto acima = acima_do_limite(h, z, a, o)) {
    erro(*acima);
    return cli::falhou;
  }
  const std::string nome = medidas::nome_nucleo(z, a);
  anunciar(nome, h, z - h.nucleo_z, a - z - h.nucleo_n, o);
  prog.ligar(o, nome);
  const ic::resultado r = ic::calcula(h, z, a, o);
  prog.limpar();
  if (!r.convergiu) nao_convergiu(r, o);
  if (csv) {
    out.escrever(medidas::texto_csv_ic(ic_programa::linhas_ic(r, esc.rotulo), planilha));
    out.fechar();
    return cli::sucesso;
  }
  ic_programa::espaco_usado u;
  u.interacao = esc.rotulo;
  u.espaco = esc.espaco;
  u.orbitas = ic_programa::orbitas(h);
  u.caroco = medidas::nome_nucleo(h.nucleo_z, h.nucleo_z + h.nucleo_n);
  u.tolerancia = o.tolerancia;
  // A folder of interactions alone: the spectrum without the measurement.
  const std::string nubase = pasta + "/nubase_3.mas20.txt";
  std::error_code ec;
  std::optional<medidas::medidos> m;
  std::optional<medidas::juncao> j;
  const medidas::linha* l = nullptr;
  if (!std::filesystem::exists(nubase, ec)) {
    u.sem_medidas =
        "sem os dados medidos (a pasta " + medidas::citar(pasta) + " não tem nubase_3.mas20.txt)";
  } else {
    m.emplace(medidas::carregar(pasta));
    j.emplace(medidas::juntar(m->nb, m->ia, m->es));
    for (const medidas::linha& y : j->linhas) {
      if (y.p.z == z && y.p.a == a) l = &y;
    }
  }
  out.escrever(ic_programa::texto_relatorio(r, u, l));
  out.fechar();
  return cli::sucesso;
}

}  // namespace

int main(int argc, char** argv) {
  return cli::principal(programa, [&] {
    try {
      return executar(argc, argv);
    } catch (const ic::erro_interacao& e) {
      erro(e.arquivo + ": linha " + std::to_string(e.linha) + ": " + e.motivo);
    } catch (const ic::erro_calculo& e) {
      erro(e.what());
    }
    return cli::falhou;
  });
}
