// camadas_ic: configuration mixing for one nucleus (its lowest states, and
// the ground state beside the extreme model and the measurement) or for a
// whole valence space, as a table or a CSV file.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "cli/opcoes.h"
#include "cli/programa.h"
#include "comparacao/pares.h"
#include "comparacao/transicoes.h"
#include "comum/arquivo.h"
#include "comum/elementos.h"
#include "comum/em_ordem.h"
#include "comum/linhas.h"
#include "comum/numero.h"
#include "comum/prosa.h"
#include "fontes/dados_medidos.h"
#include "fontes/espaco.h"
#include "fontes/ic_tabela.h"
#include "fontes/niveis.h"
#include "fontes/nome.h"
#include "fontes/quadrupolo.h"
#include "ic/controles.h"
#include "ic/eletromagnetico.h"
#include "ic/espaco_modelo.h"
#include "ic/ic.h"
#include "ic/registro.h"
#include "modelo/moments.h"
#include "saidas/eletromagnetico_ic.h"
#include "saidas/niveis_ic.h"
#include "saidas/progresso_ic.h"
#include "saidas/relatorio_ic.h"
#include "saidas/tabela.h"

namespace {

// The shipped interactions' names, "ckpot, usdb, ... e jun45" (`ultimo`
// before the last).
std::string nomes_interacoes(const char* ultimo) {
  std::vector<std::string> ns;
  for (const ic::espaco_conhecido& e : ic::espacos)
    for (const ic::interacao_conhecida& i : e.interacoes)
      if (i.nome != nullptr) ns.emplace_back(i.nome);
  std::string s;
  for (std::size_t k = 0; k < ns.size(); ++k)
    s += (k == 0 ? "" : k + 1 == ns.size() ? ultimo : ", ") + ns[k];
  return s;
}

// Every option the manual page lists, in the form each use takes.
const std::string uso =
    "uso: camadas_ic NÚCLEO [--interacao NOME] [--paridade +|-] [--estados K] [--gs-efetivo "
    "FATOR]\n"
    "                [--max-dimensao N] [--max-memoria GB] [--csv [--planilha]] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--svg ARQUIVO] [--hw 41|45-25|MEV] [--cargas EP EN]\n"
    "                [--paralelos N] [--escala-dois-corpos F] [--escala-pn F]\n"
    "                [--escala-pares F] [--energia ÓRBITA=MEV]...\n"
    "     camadas_ic NÚCLEO --yrast [--jmax J] [--svg ARQUIVO] [--hw 41|45-25|MEV] [--cargas EP "
    "EN]\n"
    "                [--interacao NOME] [--paridade +|-] [--max-memoria GB] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--paralelos N]\n"
    "     camadas_ic --tabela --interacao NOME [--paridade +|-] [--estados K] [--gs-efetivo "
    "FATOR]\n"
    "                [--max-dimensao N] [--max-memoria GB] [--csv [--planilha]] [--saida ARQUIVO]\n"
    "                [--dados PASTA] [--paralelos N] [--escala-dois-corpos F]\n"
    "                [--escala-pn F] [--escala-pares F] [--energia ÓRBITA=MEV]...\n"
    "     camadas_ic --help | --version\n"
    "NÚCLEO: Z e A (8 17), o símbolo e A (O 17, 17O) ou o nome e A (oxigênio 17)\n"
    "NOME: " +
    nomes_interacoes(" ou ") +
    ", em qualquer caixa, ou o caminho\n"
    "      de um arquivo .snt\n";

constexpr const char* programa = "camadas_ic";

void erro(const std::string& m) { cli::erro(programa, m); }

// The reasons of this program's own options; the rest are the shared ones.
std::string motivo(const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "o núcleo e --tabela se excluem";
  if (dynamic_cast<const CLI::RequiresError*>(&e)) {
    const std::string m = e.what();
    if (m.starts_with("--jmax")) return "--jmax só vale com --yrast";
    return "--planilha só vale com --csv";
  }
  return "";
}

// A table's nucleus computed after a failure before it: its rows would
// never be written, so its calculation stops at the next report.
struct parado {};

// The turn of the calculation this thread runs for the yrast band, whose J
// share one report function.
thread_local const medidas::vez* vez_deste_fio = nullptr;

// Progress on a terminal only, once the run has lasted a second: a quick
// run or a pipe sees nothing extra. The line says, in words, how far the
// calculation is and how long it still takes. A table computed several
// nuclei at a time calls it from their threads: one lock keeps the lines
// whole, and only the nucleus whose rows come next shows its line.
class progresso {
 public:
  progresso() : ativo_(::isatty(2) == 1), inicio_(agora()) {}
  ~progresso() { limpar(); }
  progresso(const progresso&) = delete;
  progresso& operator=(const progresso&) = delete;

  // Follows one calculation, named by `prefixo` ("48Cr", "núcleo 3 de 41, 24Mg").
  // A reader of standard output that has left ends the run at once, even in
  // the middle of a long calculation. v: the calculation's turn in a table
  // computed in parallel (nullptr otherwise); one that a failure before it
  // made useless ends by throwing parado.
  void ligar(ic::opcoes& o, const std::string& prefixo, const medidas::vez* v = nullptr) {
    const auto comeco = agora();
    auto ritmo = std::make_shared<saidas::ritmo>(o.tolerancia);
    {
      const std::lock_guard<std::mutex> t(m_);
      if (ativo_ && segundos(inicio_) >= 1 && (!v || v->primeiro())) mostrar(prefixo);
    }
    o.progresso = [this, prefixo, comeco, meta = o.tolerancia, ritmo, v](int produtos,
                                                                         double residuo) {
      if (cli::leitor_foi_embora(1)) cli::leitor_saiu();
      if (v && v->parar()) throw parado{};
      if (!ativo_) return;
      const double t = segundos(comeco);
      ritmo->marcar(t, produtos, residuo);
      if (segundos(inicio_) < 1 || (v && !v->primeiro())) return;
      const std::lock_guard<std::mutex> trava(m_);
      mostrar(saidas::texto_progresso(prefixo, produtos, residuo, meta, t, ritmo->restante()));
    };
  }

  void limpar() {
    const std::lock_guard<std::mutex> t(m_);
    apagar();
  }

  // A message of its own line on standard error, the progress line gone.
  void avisar(const std::string& m) {
    const std::lock_guard<std::mutex> t(m_);
    apagar();
    erro(m);
  }

  // A line of progress of the caller's own (the band's J computed so far).
  void situacao(const std::string& t) {
    const std::lock_guard<std::mutex> trava(m_);
    if (ativo_ && segundos(inicio_) >= 1) mostrar(t);
  }

  // Results on standard output with the progress line gone, and none drawn
  // until they are written: on a terminal the two streams share the screen.
  void escrever(const std::function<void()>& f) {
    const std::lock_guard<std::mutex> t(m_);
    apagar();
    f();
  }

 private:
  void apagar() {
    if (escrito_) cli::escrever_erro("\r\x1b[K");
    escrito_ = false;
  }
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
  std::mutex m_;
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

// A shipped interaction's name in any case ("USDB"), lower-cased for the
// registry; anything else (a path) as typed.
std::string nome_registrado(const std::string& nome) {
  std::string s = nome;
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ic::por_nome(s).interacao != nullptr ? s : nome;
}

// A word after --interacao that names no shipped interaction and no file,
// and does not look like a path: a misspelt name, to be told which exist.
bool nome_desconhecido(const std::string& nome) {
  if (ic::por_nome(nome_registrado(nome)).interacao != nullptr) return false;
  if (nome.find('/') != std::string::npos || nome.ends_with(".snt")) return false;
  std::error_code ec;
  return !std::filesystem::exists(nome, ec);
}

// A number as a Portuguese speaker types it too: "0,75" is 0.75.
// A number typed with a decimal comma (1,5), as with a point.
std::string com_ponto(std::string s) {
  if (std::count(s.begin(), s.end(), ',') == 1 && s.find('.') == std::string::npos) {
    std::replace(s.begin(), s.end(), ',', '.');
  }
  return s;
}

bool ler_fator(const std::string& texto, double& v) {
  const std::string s = com_ponto(texto);
  return s.size() <= 30 && medidas::ler_decimal(s, v);
}

// The Hamiltonian's controls (ic/controles.h) as typed: a factor from 0 to
// ic::fator_maximo, or "ORBITA=MEV" with the orbit as the program names it
// ("0d3/2") and the energy within ic::energia_maxima_mev. False for
// anything else; whether the space has the orbit is the library's to say.
bool ler_escala(const std::string& s, double& v) {
  return ler_fator(s, v) && v >= 0.0 && v <= ic::fator_maximo;
}

bool ler_energia(const std::string& s, ic::energia_orbita& e) {
  const std::size_t igual = s.find('=');
  if (igual == std::string::npos) return false;
  const std::string o = s.substr(0, igual);
  // n, l as a letter, 2j, "/2": "0d3/2", "0g9/2", "1p1/2".
  static const std::string letras = "spdfghi";
  if (o.size() < 5 || o.size() > 6 || o[0] < '0' || o[0] > '9' ||
      letras.find(o[1]) == std::string::npos || !o.ends_with("/2"))
    return false;
  const std::string dj = o.substr(2, o.size() - 4);
  for (char c : dj)
    if (c < '0' || c > '9') return false;
  const int l = static_cast<int>(letras.find(o[1])), j2 = std::stoi(dj);
  if (j2 != 2 * l + 1 && j2 != 2 * l - 1) return false;
  e.orbita = o;
  return ler_fator(s.substr(igual + 1), e.mev) && std::abs(e.mev) <= ic::energia_maxima_mev;
}

// A name of the shipped ones, or the path of a file.
struct escolhida {
  std::string rotulo;  // "usdb", or the path
  std::string espaco;  // the registry's name, "sd"; "" for a file
  std::string caminho;
};

escolhida escolher(const std::string& nome, const std::string& pasta) {
  if (const ic::interacao_no_espaco i = ic::por_nome(nome_registrado(nome));
      i.interacao != nullptr) {
    return {i.interacao->nome, i.espaco->nome, pasta + "/" + i.interacao->arquivo};
  }
  return {nome, "", nome};
}

// "2 ≤ Z ≤ 8".
std::string faixa(int caroco, int capacidade, const char* x) {
  return std::to_string(caroco) + " ≤ " + x + " ≤ " + std::to_string(caroco + capacidade);
}

// The parities computed apart as one result: every state, lowest first, Ex
// above the lowest of all (for the figure and the levels beside it).
ic::resultado juntos(const std::vector<ic::resultado>& rs) {
  ic::resultado r = ic::sem_vetores(rs[0]);
  r.estados.clear();
  r.iteracoes = 0;
  for (const ic::resultado& x : rs) {
    r.estados.insert(r.estados.end(), x.estados.begin(), x.estados.end());
    r.iteracoes += x.iteracoes;
  }
  std::stable_sort(r.estados.begin(), r.estados.end(),
                   [](const ic::estado& x, const ic::estado& y) {
                     return ic::mais_baixo(x.e, x.dois_j, y.e, y.dois_j);
                   });
  for (ic::estado& e : r.estados) e.ex = e.e - r.estados[0].e;
  return r;
}

[[noreturn]] void nao_convergiu(const ic::resultado& r, const ic::opcoes& o) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  throw ic::erro_calculo("o Lanczos não convergiu para " + medidas::nome_nucleo(r.z, r.a) + " em " +
                         medidas::inteiro_prosa(r.iteracoes) + " produtos H·v (resíduo " +
                         medidas::cientifico_prosa(m) + " MeV, acima de " +
                         medidas::cientifico_prosa(o.tolerancia) + " MeV): nenhum resultado");
}

std::string texto_n(const char* forma, double x) {
  char b[48];
  std::snprintf(b, sizeof b, forma, x);
  return b;
}

// The refusal of a basis above a limit, before anything is built, in the
// program's words (the library refuses the same run the same way), with how
// to run it anyway. For the parity of o.paridade.
std::optional<std::string> acima_do_limite(const ic::interacao& h, int z, int a,
                                           const ic::opcoes& o) {
  const int prot_valencia = z - h.nucleo_z, neut_valencia = a - z - h.nucleo_n;
  const std::int64_t d = ic::dimensao(h, prot_valencia, neut_valencia, o.paridade),
                     mem = ic::memoria(h, prot_valencia, neut_valencia, o);
  // The library's estimate of the whole run, the one its own refusal gives.
  const double s = ic::segundos_estimados(d, o.estados);
  const std::string tempo =
      (s < 1 ? "" : "cerca de ") + saidas::texto_duracao(s) + " de um núcleo de CPU";
  const std::string base =
      "a base de " + medidas::nome_nucleo(z, a) + " (Z = " + std::to_string(z) +
      ", A = " + std::to_string(a) + ")" +
      (ic::paridade_mista(h) ? std::string(" de paridade ") + (o.paridade > 0 ? "+" : "-")
                             : std::string()) +
      " tem " + medidas::inteiro_prosa(d) + (d == 1 ? " estado" : " estados");
  if (o.max_dimensao > 0 && d > o.max_dimensao) {
    return base + ", acima do limite de " + medidas::inteiro_prosa(o.max_dimensao) +
           " dado por --max-dimensao (precisaria de " + medidas::memoria_prosa(mem) +
           " de memória e " + tempo + "); sem --max-dimensao, ou com " + std::to_string(d) +
           ", o cálculo roda assim mesmo";
  }
  if (mem > o.max_memoria) {
    // The option's value as it is typed, rounded up to what suffices.
    const double gb = std::ceil(static_cast<double>(mem) / (1 << 30) * 10) / 10;
    return base + " e o cálculo precisaria de " + medidas::memoria_prosa(mem) +
           " de memória, acima do limite de " + medidas::memoria_prosa(o.max_memoria) + ", e " +
           tempo + "; --max-memoria " + texto_n("%.1f", gb) +
           " o roda assim mesmo, se a máquina tiver essa memória livre";
  }
  return std::nullopt;
}

// Independent calculations, paralelos at a time (medidas::em_ordem), each
// admitted while the memory of those running fits limite. Every thread takes
// the moment formulas' extended precision first, as the main thread did; v
// is null when they run one at a time, so that a lone calculation reports
// its progress as it always has.
void ao_mesmo_tempo(
    int paralelos, const std::vector<double>& memorias, std::int64_t limite,
    const std::function<void(std::size_t, const medidas::vez*)>& calculo,
    const std::function<void(std::size_t)>& entrega = [](std::size_t) {}) {
  medidas::em_ordem(
      paralelos, memorias, static_cast<double>(limite),
      [&](std::size_t k, const medidas::vez& v) {
        camadas::modo_fp();
        calculo(k, paralelos > 1 ? &v : nullptr);
      },
      entrega);
}

// Says before a long run how long it will be, so that a student can stop it.
void anunciar(progresso& prog, const std::string& nome, const ic::interacao& h, int prot_valencia,
              int neut_valencia, const ic::opcoes& o) {
  const std::int64_t d = ic::dimensao(h, prot_valencia, neut_valencia, o.paridade);
  const double s = ic::segundos_estimados(d, o.estados);
  if (s >= saidas::segundos_para_avisar) {
    prog.avisar(
        saidas::texto_estimativa(nome, d, ic::memoria(h, prot_valencia, neut_valencia, o), s));
  }
}

// The parity of every state of mass A in a space of one parity: its orbits
// share the parity of l.
int paridade_unica(const ic::interacao& h, int a) {
  const int n = a - h.nucleo_z - h.nucleo_n;
  return h.orbitas[0].l % 2 != 0 && n % 2 != 0 ? -1 : 1;
}

// "8", "17/2".
std::string texto_j2(int dois_j) {
  return dois_j % 2 == 0 ? std::to_string(dois_j / 2) : std::to_string(dois_j) + "/2";
}

// --yrast: the lowest state of every J up to dois_jmax (-1: the largest the
// space allows), beside the measured yrast levels; the figure with --svg
// (for an even-even nucleus its line is the ground band, the even J).
int banda_yrast(const ic::interacao& h, const std::string& rotulo, int z, int a,
                const ic::opcoes& o, const std::string& paridade, const ic::parametros_em& pem,
                int dois_jmax, const std::string& pasta, const std::string& svg, saida& out,
                progresso& prog, const std::string& alteracao, int paralelos) {
  const std::string nome = medidas::nome_nucleo(z, a);
  const int prot_valencia = z - h.nucleo_z, neut_valencia = a - z - h.nucleo_n;
  const int menor = (prot_valencia + neut_valencia) % 2, maior = ic::dois_j_maximo(h, z, a);
  const std::string faixa_j = "J " + std::string(menor == 0 ? "inteiro" : "meio-inteiro") + " de " +
                              texto_j2(menor) + " a " + texto_j2(maior);
  // An even-even nucleus's ground band is of even J: it asks for a J max
  // of 2 at least, so that the band has two of them.
  const bool par_par = z % 2 == 0 && (a - z) % 2 == 0;
  const int minimo = menor + (par_par ? 4 : 2);
  if (maior < minimo) {
    erro("--yrast: " + nome + " tem " + (maior == menor ? "só J = " + texto_j2(menor) : faixa_j) +
         " no espaço de " + rotulo + " (" + std::to_string(prot_valencia + neut_valencia) +
         (prot_valencia + neut_valencia == 1 ? " núcleon" : " núcleons") +
         " de valência): não há banda");
    return cli::falhou;
  }
  if (dois_jmax >= 0 && (dois_jmax > maior || dois_jmax % 2 != menor || dois_jmax < minimo)) {
    erro("--jmax " + texto_j2(dois_jmax) + ": " + nome + " tem " + faixa_j + " no espaço de " +
         rotulo +
         (dois_jmax < minimo && dois_jmax <= maior && dois_jmax % 2 == menor
              ? ", e a banda pede ao menos dois J" + std::string(par_par ? " pares" : "")
              : ""));
    return cli::falhou;
  }
  ic::opcoes oy = o;
  oy.estados = 1;
  int par = 0;
  if (paridade == "+")
    par = 1;
  else if (paridade == "-")
    par = -1;
  else if (ic::paridade_mista(h))
    par = 1;
  oy.paridade = par;
  if (const auto acima = acima_do_limite(h, z, a, oy)) {
    erro(*acima);
    return cli::falhou;
  }
  // Several J at a time, as the table's nuclei are: each its own basis,
  // admitted while the memory of those running fits.
  ic::executor em_paralelo;
  if (paralelos > 1) {
    em_paralelo = [&](const std::vector<double>& memorias,
                      const std::function<void(std::size_t)>& tarefa) {
      std::mutex m;
      std::size_t prontos = 0;
      ao_mesmo_tempo(paralelos, memorias, oy.max_memoria,
                     [&](std::size_t t, const medidas::vez* v) {
                       struct nesta_vez {
                         explicit nesta_vez(const medidas::vez* v) { vez_deste_fio = v; }
                         ~nesta_vez() { vez_deste_fio = nullptr; }
                       } const guarda(v);
                       tarefa(t);
                       const std::lock_guard<std::mutex> trava(m);
                       // A run may give several J (a half of M = 0): runs, not J.
                       prog.situacao(nome + ", banda yrast: " + std::to_string(++prontos) + " de " +
                                     std::to_string(memorias.size()) + " buscas feitas");
                     });
    };
    // One report function for every J: each thread asks its own J's turn.
    oy.progresso = [](int, double) {
      if (cli::leitor_foi_embora(1)) cli::leitor_saiu();
      if (vez_deste_fio != nullptr && vez_deste_fio->parar()) throw parado{};
    };
  } else {
    prog.ligar(oy, nome + ", banda yrast");
  }
  const ic::banda_yrast b = ic::calcula_yrast(h, z, a, oy, pem, dois_jmax, 2, em_paralelo);
  prog.limpar();
  const int p = par != 0 ? par : paridade_unica(h, a);
  const fontes::busca_niveis niveis = fontes::buscar_niveis(pasta, z, a);
  std::vector<const fontes::nivel_medido*> medidos;
  if (niveis.x) medidos = comparacao::yrast_medido(*niveis.x, p);
  if (!svg.empty()) {
    if (!niveis.x) {
      erro("--svg: nenhum nível medido de " + nome + " (" + niveis.sem + ")");
      return cli::falhou;
    }
    medidas::gravar(svg, saidas::svg_yrast(b, nome, p, medidos, rotulo));
  }
  std::string t = saidas::texto_yrast(b, nome, pem, p, medidos,
                                      niveis.x ? "nenhum nível firme dessa paridade" : niveis.sem);
  std::string nota;
  if (ic::paridade_mista(h))
    nota += std::string("  Paridade ") + (p > 0 ? "+" : "-") + ": o espaço de " + rotulo +
            " tem as duas" + (paridade.empty() ? " (--paridade escolhe)" : "") + "\n";
  nota += "  Todos os J até " + texto_j2(b.niveis.back().dois_j) + " (" + faixa_j + " no espaço)" +
          std::string(par_par ? "; núcleo par-par: a banda do estado fundamental é a dos J pares, "
                                "os J ímpares ficam fora dela"
                              : "") +
          "\n";
  // A band of a changed Hamiltonian says so above its numbers, as the
  // spectrum does.
  out.escrever((alteracao.empty() ? std::string() : alteracao + "\n") + t + nota);
  out.fechar();
  return cli::sucesso;
}

int executar(int argc, char** argv) {
  CLI::App app{
      "Mistura de configurações nas camadas p, sd, pf e f5pg9: os estados mais baixos de um\n"
      "núcleo, com J^pi, <J^2> e momento magnético, ao lado do modelo extremo e da medida.",
      "camadas_ic"};
  app.formatter(std::make_shared<cli::formato>("NÚCLEO", "NUCLEO"));
  cli::preparar(app, programa);
  app.get_formatter()->column_width(24);
  app.footer(uso + "\n" +
             "Níveis medidos (RIPL-3): os de até 1 MeV acima do estado calculado mais\n"
             "alto, ao lado dos calculados.\n" +
             comparacao::regra_pares);
  std::string palavra1, palavra2;
  bool tabela = false, csv = false, planilha = false;
  std::string interacao, dados, arquivo, svg, estados_texto, fator_texto, max_texto, memoria_texto;
  std::string paridade;  // "", "+" or "-"
  // Two words at most; the second, hidden from the help, is A when the
  // first is not the whole name.
  auto* on = app.add_option("NUCLEO", palavra1,
                            "O núcleo: Z e A, o símbolo e A ou o nome e A (veja abaixo)");
  auto* on2 = app.add_option("A", palavra2)->group("");
  auto* ot = app.add_flag("--tabela", tabela, "Todos os núcleos do espaço dentro do limite");
  app.add_option("--interacao", interacao,
                 "A interação: " + nomes_interacoes(", ") + " ou um arquivo .snt")
      ->option_text("NOME");
  app.add_option("--paridade", paridade,
                 "+ ou -: só os estados dessa paridade (as duas sem a opção, num espaço que as "
                 "tem)")
      ->option_text("+|-");
  app.add_option("--estados", estados_texto,
                 "Quantos estados mais baixos (1 a 100; sem a opção, 6, e 10 com --tabela)")
      ->option_text("K");
  auto* oc = app.add_flag("--csv", csv, "Os estados em CSV (RFC 4180), para um programa");
  app.add_flag("--planilha", planilha,
               "O CSV para uma planilha em português: ponto e vírgula, vírgula decimal")
      ->needs(oc);
  app.add_option("--gs-efetivo", fator_texto,
                 "Fator dos g de spin, acima de 0 e até 1 (1 sem a opção; 0.75 ou 0,75)")
      ->option_text("FATOR");
  app.add_option("--max-dimensao", max_texto, "Maior dimensão da base aceita")->option_text("N");
  app.add_option("--max-memoria", memoria_texto,
                 "Maior memória aceita, em GB (2 sem a opção; 2.5 ou 2,5)")
      ->option_text("GB");
  app.add_option("--saida", arquivo, "Grava num arquivo em vez da saída padrão")
      ->option_text("ARQUIVO");
  std::string paralelos_texto;
  app.add_option("--paralelos", paralelos_texto,
                 "Quantos cálculos ao mesmo tempo: os núcleos da tabela, as duas paridades de um "
                 "núcleo de f5pg9, os J da banda yrast (1 a 64; sem a opção, um por processador), "
                 "a memória somada dentro de --max-memoria")
      ->option_text("N");
  app.add_option("--dados", dados, "Pasta com as interações e os dados medidos")
      ->option_text("PASTA");
  app.add_option("--svg", svg,
                 "O esquema de níveis (com --yrast, a banda) calculado e medido em SVG")
      ->option_text("ARQUIVO");
  // The electromagnetic observables' conventions, and the yrast band.
  std::string hw_texto, jmax_texto;
  std::vector<std::string> cargas_texto;
  bool yrast = false;
  app.add_option("--hw", hw_texto,
                 "hbar omega do oscilador das funções radiais: 41 (41 A^(-1/3), sem a opção), "
                 "45-25 (45 A^(-1/3) - 25 A^(-2/3)) ou um número de MeV")
      ->option_text("41|45-25|MEV");
  app.add_option("--cargas", cargas_texto,
                 "As cargas efetivas de próton e de nêutron, em e (1.5 0.5 sem a opção)")
      ->expected(2)
      ->allow_extra_args(false)
      ->option_text("EP EN");
  auto* oy = app.add_flag("--yrast", yrast,
                          "A banda yrast: o estado mais baixo de cada J, com Q e B(E2; J -> J-2), "
                          "ao lado dos níveis medidos");
  app.add_option("--jmax", jmax_texto,
                 "O maior J da banda yrast (8, 17/2; o maior do espaço sem a opção)")
      ->option_text("J")
      ->needs(oy);
  // The Hamiltonian's controls.
  std::string escala_dois_texto, escala_pn_texto, escala_pares_texto;
  std::vector<std::string> energias_texto;
  app.add_option("--escala-dois-corpos", escala_dois_texto,
                 "Multiplica toda a interação de dois corpos (0 a 5; 0: só as energias de "
                 "partícula única)")
      ->option_text("F");
  app.add_option("--escala-pn", escala_pn_texto,
                 "Multiplica a parte próton-nêutron da interação (0 a 5; 0: desligada)")
      ->option_text("F");
  app.add_option("--escala-pares", escala_pares_texto,
                 "Multiplica o emparelhamento: os elementos J = 0 entre dois prótons ou dois "
                 "nêutrons (0 a 5)")
      ->option_text("F");
  app.add_option("--energia", energias_texto,
                 "Põe a energia de partícula única da órbita, prótons e nêutrons (0d3/2=3.5; "
                 "repetível)")
      ->option_text("ÓRBITA=MEV")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  ic::controles controles;

  on->excludes(ot);
  on2->excludes(ot)->needs(on);

  int estados = 6;
  // One nucleus a processor: each runs on one thread, and the rows come out
  // in the same order and with the same bytes whatever the count.
  int paralelos = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
  double fator_gs = 1.0;
  std::int64_t max_dimensao = 0;  // 0: what fits in the memory limit
  double max_memoria_gb = 0.0;    // 0: the library's default
  medidas::achado x;
  const cli::linha_de_comando linha{
      programa,
      uso,
      motivo,
      {{"--saida", "--saida precisa de um arquivo"},
       {"--svg", "--svg precisa de um arquivo"},
       {"--dados", "--dados precisa de uma pasta"},
       {"--interacao", "--interacao precisa de um nome ou arquivo"},
       {"--cargas", "--cargas precisa de duas cargas, EP e EN (1.5 0.5)"},
       {"--hw", "--hw precisa de 41, 45-25 ou um número de MeV"},
       {"--jmax", "--jmax precisa de um J (8, 17/2)"}}};
  ic::parametros_em pem;
  int dois_jmax = -1;
  if (const auto fim = cli::ler(app, argc, argv, linha, [&] {
        std::vector<std::string> palavras;
        for (const std::string* w : {&palavra1, &palavra2}) {
          if (!w->empty()) palavras.push_back(*w);
        }
        if (!tabela && palavras.empty()) {
          throw CLI::ValidationError("diga o núcleo (8 17, O 17, 17O, oxigênio 17), ou --tabela");
        }
        if (tabela && interacao.empty()) throw CLI::ValidationError("--tabela pede --interacao");
        if (tabela && !svg.empty()) throw CLI::ValidationError("--svg pede o núcleo, não --tabela");
        if (!palavras.empty()) {
          x = medidas::achar(medidas::nomes(), palavras, 1);
          if (x.so_numero) throw CLI::ValidationError("falta A depois de Z");
          if (x.uso) throw CLI::ValidationError(x.erro);
        }
        // A table holds ten states of each nucleus unless told otherwise.
        if (tabela && estados_texto.empty()) estados = 10;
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
        // 0 is the default; a million GB at most, so that the bytes fit the
        // library's count.
        if (!memoria_texto.empty() &&
            (!ler_fator(memoria_texto, max_memoria_gb) ||
             !(max_memoria_gb == 0 || (max_memoria_gb >= 0.01 && max_memoria_gb <= 1e6)))) {
          throw CLI::ValidationError(
              "--max-memoria precisa de um número de GB acima de 0 e até 1 000 000 (2.5 ou 2,5): " +
              medidas::citar(memoria_texto));
        }
        if (!paralelos_texto.empty() && (!medidas::ler_natural(paralelos_texto, paralelos, 2) ||
                                         paralelos < 1 || paralelos > 64)) {
          throw CLI::ValidationError("--paralelos precisa de um inteiro de 1 a 64: " +
                                     medidas::citar(paralelos_texto));
        }
        if (!paridade.empty() && paridade != "+" && paridade != "-") {
          throw CLI::ValidationError("--paridade é + ou -, não " + medidas::citar(paridade));
        }
        if (yrast && (tabela || csv))
          throw CLI::ValidationError(std::string("--yrast pede o núcleo, sem ") +
                                     (tabela ? "--tabela" : "--csv"));
        // The band takes the lowest state of each J and gives no magnetic
        // moments: a count of states or a spin factor would be ignored.
        if (yrast && !estados_texto.empty())
          throw CLI::ValidationError(
              "--estados não vale com --yrast: a banda é o estado mais baixo de cada J");
        if (yrast && !fator_texto.empty())
          throw CLI::ValidationError(
              "--gs-efetivo não vale com --yrast: a banda não dá momentos magnéticos");
        if (!hw_texto.empty()) {
          const std::string t = com_ponto(hw_texto);
          if (t.size() > 30 || !ic::le_hw(t, pem) ||
              (pem.hw == ic::forma_hw::fixo && pem.hw_fixo > 100))
            throw CLI::ValidationError(
                "--hw é 41, 45-25 ou um número de MeV acima de 0 e até 100 (14.5 ou 14,5): " +
                medidas::citar(hw_texto));
        }
        if (!cargas_texto.empty() && cargas_texto.size() != 2)
          throw CLI::ValidationError("--cargas precisa de duas cargas, EP e EN (1.5 0.5)");
        if (!cargas_texto.empty()) {
          double c[2] = {0, 0};
          for (int k = 0; k < 2; ++k)
            if (!ler_fator(cargas_texto[k], c[k]) || !(c[k] >= 0 && c[k] <= 10))
              throw CLI::ValidationError(
                  std::string("--cargas: a carga efetiva ") +
                  (k == 0 ? "de próton" : "de nêutron") +
                  " é um número de 0 a 10, em e (1.5 ou 1,5): " + medidas::citar(cargas_texto[k]));
          pem.carga_p = c[0];
          pem.carga_n = c[1];
        }
        if (!jmax_texto.empty()) {
          const std::size_t barra = jmax_texto.find('/');
          int j = 0;
          const bool meio = barra != std::string::npos && jmax_texto.substr(barra) == "/2";
          if (!medidas::ler_natural(meio ? jmax_texto.substr(0, barra) : jmax_texto, j, 3) ||
              (meio && j % 2 == 0))
            throw CLI::ValidationError(
                "--jmax precisa de um J inteiro ou meio-inteiro (8, 17/2): " +
                medidas::citar(jmax_texto));
          dois_jmax = meio ? j : 2 * j;
        }
        for (auto [texto, valor, nome] :
             {std::tuple{&escala_dois_texto, &controles.dois_corpos, "--escala-dois-corpos"},
              std::tuple{&escala_pn_texto, &controles.pn, "--escala-pn"},
              std::tuple{&escala_pares_texto, &controles.pares, "--escala-pares"}}) {
          if (!texto->empty() && !ler_escala(*texto, *valor)) {
            throw CLI::ValidationError(
                std::string(nome) +
                " precisa de um número de 0 a 5 (0.5 ou 0,5): " + medidas::citar(*texto));
          }
        }
        for (const std::string& t : energias_texto) {
          ic::energia_orbita e;
          if (!ler_energia(t, e)) {
            throw CLI::ValidationError(
                "--energia precisa de ÓRBITA=MEV, a órbita como o programa a escreve e de -50 a "
                "50 MeV (0d3/2=3.5 ou 0d3/2=3,5): " +
                medidas::citar(t));
          }
          controles.energias.push_back(e);
        }
        if (!interacao.empty() && nome_desconhecido(interacao)) {
          throw CLI::ValidationError("interação desconhecida: " + medidas::citar(interacao) +
                                     "; as conhecidas são " + nomes_interacoes(" e ") +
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
  std::string escolha;  // why the default space, when more than one holds the nucleus
  if (interacao.empty()) {
    // Each space's core and capacity come from its default interaction's
    // file; a space whose file the folder lacks (--dados with the sd files
    // alone) is no candidate: an empty space holds no nucleus.
    std::vector<ic::espaco_modelo> lidos;
    for (const ic::espaco_conhecido& e : ic::espacos) {
      const std::string c = pasta + "/" + e.interacoes[0].arquivo;
      lidos.push_back(std::filesystem::exists(c) ? ic::ler_interacao(ler_arquivo(c), c)
                                                 : ic::espaco_modelo{});
    }
    std::string por_que;
    const ic::espaco_conhecido* e = ic::padrao(z, a, lidos, por_que);
    if (e == nullptr) {
      std::vector<std::string> fs;
      for (std::size_t k = 0; k < lidos.size(); ++k) {
        const ic::espaco_modelo& m = lidos[k];
        if (m.orbitas.empty()) continue;
        fs.push_back(std::string(ic::espacos[k].nome) + " (" +
                     faixa(m.nucleo_z, ic::capacidade(m, -1), "Z") + ", " +
                     faixa(m.nucleo_n, ic::capacidade(m, 1), "N") + ")");
      }
      std::string faixas;
      for (std::size_t k = 0; k < fs.size(); ++k)
        faixas += (k == 0 ? "" : k + 1 == fs.size() ? " e " : ", ") + fs[k];
      if (fs.empty()) faixas = "nenhuma interação padrão na pasta " + pasta;
      erro(medidas::nome_nucleo(z, a) + " (Z = " + std::to_string(z) +
           ", N = " + std::to_string(a - z) + ") fora dos espaços de valência: " + faixas);
      return cli::falhou;
    }
    interacao = e->interacoes[0].nome;
    if (por_que != "o único espaço que o contém")
      escolha = std::string(e->nome) + ": " + por_que + " (" + e->interacoes[0].titulo +
                " ajustada a " + e->interacoes[0].ajuste + "; --interacao escolhe outra)";
  }
  escolhida esc = escolher(interacao, pasta);
  ic::interacao h = ic::ler_interacao(ler_arquivo(esc.caminho), esc.caminho);
  // Past the reading, a shipped interaction is named as the user typed it.
  h.nome = esc.rotulo;
  // A changed Hamiltonian: every output that shows its numbers names it by
  // the interaction and the controls ("usdb alterada: pn ×0"), the report
  // and the figure with the whole sentence too.
  std::string alteracao;
  const std::string publicada = esc.rotulo;
  if (ic::alterado(controles)) {
    const ic::interacao lida = h;
    h = ic::aplica_controles(lida, controles);
    alteracao = ic::descricao_controles(controles, lida);
    esc.rotulo += " " + ic::rotulo_controles(controles);
  }

  ic::opcoes o;
  o.estados = estados;
  o.fator_gs = fator_gs;
  o.max_dimensao = max_dimensao;
  if (max_memoria_gb > 0) o.max_memoria = static_cast<std::int64_t>(max_memoria_gb * (1 << 30));
  // The parities to compute: the one asked, both in a space of both, or the
  // space's only one (0).
  std::vector<int> paridades;
  if (paridade == "+")
    paridades = {1};
  else if (paridade == "-")
    paridades = {-1};
  else if (ic::paridade_mista(h))
    paridades = {1, -1};
  else
    paridades = {0};
  progresso prog;
  saida out(arquivo);
  pem.fator_gs = fator_gs;

  if (tabela) {
    // The nuclei within the limit, known before any is computed: the table
    // says how many there are and how long they will take.
    // The header at once; the estimates of a large space take a while
    // (tens of seconds for the pf shell), and a reader that leaves in the
    // meantime ends the program.
    // The aligned table has no interaction column: a changed Hamiltonian is
    // said above it (the CSV's rows name it).
    if (!csv && !alteracao.empty()) out.escrever(alteracao + "\n");
    out.escrever(csv ? medidas::cabecalho_csv_ic(planilha) : saidas::cabecalho_tabela_ic());
    const fontes::capacidade cap = fontes::capacidade_de(h);
    struct nucleo {
      int prot_valencia, neut_valencia;
      std::vector<int> paridades;  // those it has, each computed apart
      double memoria;              // bytes, the larger parity's
    };
    std::vector<nucleo> nucleos;
    std::size_t omitidos = 0;
    double total = 0;
    for (int prot_valencia = 0; prot_valencia <= cap.protons; ++prot_valencia) {
      for (int neut_valencia = 0; neut_valencia <= cap.neutrons; ++neut_valencia) {
        if (arquivo.empty() && cli::leitor_foi_embora(1)) cli::leitor_saiu();
        // A nucleus is in the table when every parity it has fits: the
        // limit applies to the larger basis.
        std::vector<int> tem;
        bool cabe = true;
        double segundos = 0, bytes = 0;
        for (int par : paridades) {
          ic::opcoes op = o;
          op.paridade = par;
          const std::int64_t d = ic::dimensao(h, prot_valencia, neut_valencia, par);
          if (d == 0 && par != 0) continue;
          tem.push_back(par);
          // The memory's estimate walks the patterns: only for a basis
          // within the limit (the f5pg9 space holds bases of 10^11 states).
          cabe = cabe && !(max_dimensao > 0 && d > max_dimensao);
          if (!cabe) break;
          const std::int64_t m = ic::memoria(h, prot_valencia, neut_valencia, op);
          cabe = m <= op.max_memoria;
          bytes = std::max(bytes, static_cast<double>(m));
          segundos += ic::segundos_estimados(d, estados);
        }
        if (!cabe || tem.empty()) {
          omitidos += !cabe;
          continue;
        }
        nucleos.push_back({prot_valencia, neut_valencia, std::move(tem), bytes});
        total += segundos;
      }
    }
    if (total >= saidas::segundos_para_avisar) {
      erro("--tabela " + esc.rotulo + ": " +
           medidas::inteiro_prosa(static_cast<std::int64_t>(nucleos.size())) +
           " núcleos; tempo estimado: cerca de " + saidas::texto_duracao(total) +
           " (estimativa grosseira)");
    }
    // The rows of nucleus k, computed on the thread that calls (v: its turn
    // when several are computed at once).
    const auto linhas = [&](std::size_t k, const medidas::vez* v) {
      const nucleo& nu = nucleos[k];
      const int zz = h.nucleo_z + nu.prot_valencia, aa = zz + h.nucleo_n + nu.neut_valencia;
      const std::string nome = medidas::nome_nucleo(zz, aa);
      const std::string prefixo =
          "núcleo " + std::to_string(k + 1) + " de " + std::to_string(nucleos.size()) + ", " + nome;
      std::vector<std::vector<medidas::estado_ic>> por_paridade;
      for (int par : nu.paridades) {
        ic::opcoes op = o;
        op.paridade = par;
        op.vetores = true;  // for Q and the B to the lowest state
        anunciar(prog, prefixo, h, nu.prot_valencia, nu.neut_valencia, op);
        prog.ligar(op, prefixo, v);
        const ic::resultado r = ic::calcula(h, zz, aa, op);
        if (!r.convergiu) nao_convergiu(r, op);
        por_paridade.push_back(saidas::linhas_ic(r, esc.rotulo, ic::calcula_em(h, r, pem)));
      }
      const std::vector<medidas::estado_ic> es = saidas::junta_paridades(std::move(por_paridade));
      return csv ? medidas::linhas_csv_ic(es, planilha) : saidas::linhas_tabela_ic(es);
    };
    // Several at a time, each admitted while the memory of those running
    // stays within the limit; the rows are written in the table's order as
    // soon as those before them are.
    std::vector<double> memorias;
    for (const nucleo& nu : nucleos) memorias.push_back(nu.memoria);
    std::vector<std::string> feitas(nucleos.size());
    ao_mesmo_tempo(
        paralelos, memorias, o.max_memoria,
        [&](std::size_t k, const medidas::vez* v) { feitas[k] = linhas(k, v); },
        [&](std::size_t k) {
          prog.escrever([&] {
            try {
              out.escrever(feitas[k]);
              feitas[k] = std::string();
            } catch (const medidas::erro_saida& e) {
              // A reader that has left ends the program now, not once
              // the nuclei being computed have stopped.
              if (e.codigo() == EPIPE) cli::leitor_saiu();
              throw;
            }
          });
        });
    prog.limpar();
    if (!csv) out.escrever(saidas::rodape_tabela_ic(omitidos, max_dimensao));
    // A CSV holds rows only; the nuclei left out are said on standard error,
    // so that a table cut short by a limit never looks whole.
    if (csv && omitidos > 0) {
      erro("--tabela " + esc.rotulo + ": " + saidas::omitidos_tabela_ic(omitidos, max_dimensao));
    }
    out.fechar();
    return cli::sucesso;
  }

  if (const auto fora = fontes::fora_do_espaco(h, publicada, z, a)) {
    erro(*fora);
    return cli::falhou;
  }
  if (yrast)
    return banda_yrast(h, esc.rotulo, z, a, o, paridade, pem, dois_jmax, pasta, svg, out, prog,
                       alteracao, paralelos);
  // The parities to compute: in a space of both a nucleus may lack one
  // (56Ni has only +): asked for, that is an error (the library's); by
  // default, the other is computed alone. Each is refused before any is
  // computed when its basis is above a limit.
  std::vector<ic::opcoes> pedidas;
  for (int par : paridades) {
    ic::opcoes op = o;
    op.paridade = par;
    if (paridades.size() > 1 && ic::dimensao(h, z - h.nucleo_z, a - z - h.nucleo_n, par) == 0)
      continue;
    if (const auto acima = acima_do_limite(h, z, a, op)) {
      erro(*acima);
      return cli::falhou;
    }
    pedidas.push_back(op);
  }
  const std::string nome = medidas::nome_nucleo(z, a);
  // The two parities of a space of both at the same time, as the table's
  // nuclei are, while their memory together fits; the progress shows the
  // first.
  std::vector<double> memorias;
  for (const ic::opcoes& op : pedidas)
    memorias.push_back(static_cast<double>(ic::memoria(h, z - h.nucleo_z, a - z - h.nucleo_n, op)));
  std::vector<ic::resultado> rs(pedidas.size());
  for (const ic::opcoes& op : pedidas)
    anunciar(prog, nome, h, z - h.nucleo_z, a - z - h.nucleo_n, op);
  ao_mesmo_tempo(paralelos, memorias, o.max_memoria, [&](std::size_t k, const medidas::vez* v) {
    ic::opcoes com_progresso = pedidas[k];
    com_progresso.vetores = true;  // for the electromagnetic observables
    prog.ligar(com_progresso, nome, v);
    rs[k] = ic::calcula(h, z, a, com_progresso);
    if (!rs[k].convergiu) nao_convergiu(rs[k], pedidas[k]);
  });
  prog.limpar();
  const ic::resultado r = juntos(rs);
  // The measured levels of the nucleus, beside the report and in the figure.
  fontes::busca_niveis niveis;
  if (!csv || !svg.empty()) niveis = fontes::buscar_niveis(pasta, z, a);
  if (!svg.empty()) {
    if (!niveis.x) {
      erro("--svg: nenhum nível medido de " + nome + " (" + niveis.sem + ")");
      return cli::falhou;
    }
    medidas::gravar(svg, saidas::svg_niveis_ic(r, h, *niveis.x, publicada, alteracao));
  }
  if (csv) {
    std::vector<std::vector<medidas::estado_ic>> por_paridade;
    for (const ic::resultado& y : rs)
      por_paridade.push_back(saidas::linhas_ic(y, esc.rotulo, ic::calcula_em(h, y, pem)));
    out.escrever(medidas::texto_csv_ic(saidas::junta_paridades(std::move(por_paridade)), planilha));
    out.fechar();
    return cli::sucesso;
  }
  saidas::espaco_usado u;
  u.interacao = esc.rotulo;
  u.espaco = esc.espaco;
  u.orbitas = fontes::orbitas(h);
  u.caroco = medidas::nome_nucleo(h.nucleo_z, h.nucleo_z + h.nucleo_n);
  u.tolerancia = o.tolerancia;
  u.escolha = escolha;
  u.alteracao = alteracao;
  // A folder of interactions alone: the spectrum without the measurement.
  const std::string nubase = pasta + "/nubase_3.mas20.txt";
  std::error_code ec;
  std::optional<medidas::medidos> m;
  std::optional<medidas::nucleos_comparados> j;
  const medidas::nucleo_comparado* l = nullptr;
  if (!std::filesystem::exists(nubase, ec)) {
    u.sem_medidas =
        "sem os dados medidos (a pasta " + medidas::citar(pasta) + " não tem nubase_3.mas20.txt)";
  } else {
    m.emplace(medidas::carregar(pasta));
    j.emplace(medidas::juntar(m->nb, m->ia, m->es));
    for (const medidas::nucleo_comparado& y : j->nucleos) {
      if (y.previsao.z == z && y.previsao.a == a) l = &y;
    }
  }
  // The electromagnetic observables, with the measured quadrupole moments
  // and the B(E2) the first 2+'s half-life gives.
  std::vector<ic::eletromagnetico> ems;
  for (const ic::resultado& y : rs) ems.push_back(ic::calcula_em(h, y, pem));
  saidas::medidos_em me;
  std::optional<medidas::quadrupolos> qs;
  if (const std::string c = pasta + "/elec_mom_recomm.csv"; std::filesystem::exists(c, ec)) {
    qs.emplace(medidas::ler_quadrupolos(c));
    me.q = medidas::de_nucleo(*qs, z, a);
  } else {
    me.sem_q = "sem a tabela (a pasta " + medidas::citar(pasta) + " não tem elec_mom_recomm.csv)";
  }
  if (niveis.x)
    me.be2 = comparacao::be2_2_para_0(*niveis.x);
  else
    me.be2.sem = niveis.sem;
  out.escrever(saidas::texto_relatorio(rs, u, l) + "\n" + saidas::secao_em(rs, ems, pem, me) +
               "\n" + saidas::secao_niveis_ic(r, h, niveis));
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
    } catch (const ic::erro_controle& e) {
      erro(e.what());
    }
    return cli::falhou;
  });
}
