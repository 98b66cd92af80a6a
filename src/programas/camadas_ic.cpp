// camadas_ic: configuration mixing for one nucleus (its lowest states, and
// the ground state beside the extreme model and the measurement) or for a
// whole valence space, as a table or a CSV file.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "cli/opcoes.h"
#include "cli/programa.h"
#include "comparacao/pares.h"
#include "comum/arquivo.h"
#include "comum/elementos.h"
#include "comum/linhas.h"
#include "fontes/dados_medidos.h"
#include "fontes/espaco.h"
#include "fontes/ic_tabela.h"
#include "fontes/niveis.h"
#include "ic/espaco_modelo.h"
#include "ic/ic.h"
#include "ic/registro.h"
#include "modelo/moments.h"
#include "saidas/niveis_ic.h"
#include "saidas/relatorio_ic.h"
#include "saidas/tabela.h"

namespace {

// The shipped interactions' names, "ckpot, usdb, ..." (sep between them).
std::string nomes_interacoes(const char* sep) {
  std::string s;
  for (const ic::espaco_conhecido& e : ic::espacos)
    for (const ic::interacao_conhecida& i : e.interacoes)
      if (i.nome != nullptr) s += (s.empty() ? "" : sep) + std::string(i.nome);
  return s;
}

const std::string uso =
    "uso: camadas_ic Z A [--interacao " + nomes_interacoes("|") +
    "|ARQUIVO]\n"
    "                    [--paridade +|-] [--estados K] [--csv] [--gs-efetivo FATOR]\n"
    "                    [--max-dimensao N] [--max-memoria GB] [--dados PASTA] [--svg ARQUIVO]\n"
    "     camadas_ic --tabela --interacao NOME [--csv] [--paridade +|-] [--estados K]\n"
    "                [--max-dimensao N]\n"
    "     camadas_ic --help | --version\n";

constexpr const char* programa = "camadas_ic";

void erro(const std::string& m) { cli::erro(programa, m); }

// The reasons of this program's own options; the rest are the shared ones.
std::string motivo(const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ConversionError*>(&e)) {
    // CLI11 says "Could not convert: NAME = VALUE"; the name and value are what count.
    std::string m = e.what();
    const std::size_t k = m.find(": ");
    return "não é um número: " + (k == std::string::npos ? m : m.substr(k + 2));
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "Z A e --tabela se excluem";
  return "";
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
  static void escrever(const std::string& t) { cli::escrever_erro(t); }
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

std::string texto_n(const char* forma, double x) {
  char b[48];
  std::snprintf(b, sizeof b, forma, x);
  return b;
}

// A name of the shipped ones, or the path of a file.
struct escolhida {
  std::string rotulo;  // "usdb", or the path
  std::string espaco;  // the registry's name, "sd"; "" for a file
  std::string caminho;
};

escolhida escolher(const std::string& nome, const std::string& pasta) {
  if (const ic::interacao_no_espaco i = ic::por_nome(nome); i.interacao != nullptr) {
    return {i.interacao->nome, i.espaco->nome, pasta + "/" + i.interacao->arquivo};
  }
  return {nome, "", nome};
}

// "2 ≤ Z ≤ 8".
std::string faixa(int caroco, int capacidade, const char* x) {
  return std::to_string(caroco) + " ≤ " + x + " ≤ " + std::to_string(caroco + capacidade);
}

// calcula, with the way round a refusal for size added to its reason.
ic::resultado calcula_ou_explica(const ic::interacao& h, int z, int a, const ic::opcoes& o) {
  try {
    return ic::calcula(h, z, a, o);
  } catch (const ic::erro_calculo& e) {
    const int p = z - h.nucleo_z, n = a - z - h.nucleo_n;
    const std::int64_t d = ic::dimensao(h, p, n, o.paridade);
    if (o.max_dimensao > 0 && d > o.max_dimensao)
      throw ic::erro_calculo(std::string(e.what()) + "; sem --max-dimensao, ou com " +
                             std::to_string(d) + ", o cálculo roda assim mesmo");
    const std::int64_t mem = ic::memoria(h, p, n, o);
    if (mem > o.max_memoria) {
      const double gb = std::ceil(static_cast<double>(mem) / (1 << 30) * 10) / 10;
      throw ic::erro_calculo(std::string(e.what()) + "; --max-memoria " + texto_n("%.1f", gb) +
                             " o roda assim mesmo, se a máquina tiver essa memória livre");
    }
    throw;
  }
}

// The parities computed apart as one result: every state, lowest first, Ex
// above the lowest of all (for the figure and the levels beside it).
ic::resultado juntos(const std::vector<ic::resultado>& rs) {
  ic::resultado r = rs[0];
  r.estados.clear();
  r.iteracoes = 0;
  for (const ic::resultado& x : rs) {
    r.estados.insert(r.estados.end(), x.estados.begin(), x.estados.end());
    r.iteracoes += x.iteracoes;
  }
  std::stable_sort(r.estados.begin(), r.estados.end(),
                   [](const ic::estado& x, const ic::estado& y) { return x.e < y.e; });
  for (ic::estado& e : r.estados) e.ex = e.e - r.estados[0].e;
  return r;
}

[[noreturn]] void nao_convergiu(const ic::resultado& r, const ic::opcoes& o) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  throw ic::erro_calculo("o Lanczos não convergiu para " + medidas::nome_nucleo(r.z, r.a) + " em " +
                         std::to_string(r.iteracoes) + " produtos H·v (resíduo " +
                         texto_n("%.1e", m) + " MeV, acima de " + texto_n("%.0e", o.tolerancia) +
                         " MeV): nenhum resultado");
}

int executar(int argc, char** argv) {
  CLI::App app{
      "Mistura de configurações nas camadas p, sd, pf e f5pg9: os estados mais baixos de um\n"
      "núcleo, com J^pi, <J^2> e momento magnético, ao lado do modelo extremo e da medida.",
      "camadas_ic"};
  cli::preparar(app, programa);
  std::optional<int> z, a;
  bool tabela = false, csv = false;
  std::string interacao, dados, svg;
  int estados = 6;
  double fator_gs = 1.0;
  std::int64_t max_dimensao = 0;  // 0: what fits in the memory limit
  std::string paridade;           // "", "+" or "-"
  double max_memoria_gb = 0.0;    // 0: the library's default
  auto* oz = app.add_option("Z", z, "Número atômico do núcleo");
  auto* oa = app.add_option("A", a, "Número de massa do núcleo");
  auto* ot = app.add_flag("--tabela", tabela, "Todos os núcleos do espaço dentro do limite");
  app.add_option("--interacao", interacao, nomes_interacoes(", ") + " ou um arquivo .snt")
      ->option_text("NOME");
  app.add_option("--paridade", paridade,
                 "+ ou -: só os estados dessa paridade (as duas sem a opção, num espaço que as "
                 "tem)")
      ->option_text("+|-");
  app.add_option("--estados", estados, "Quantos estados mais baixos (1 a 100; 6 sem a opção)")
      ->option_text("K");
  app.add_flag("--csv", csv, "Os estados em CSV (RFC 4180), para uma planilha");
  app.add_option("--gs-efetivo", fator_gs,
                 "Fator dos g de spin, acima de 0 e até 1 (1 sem a opção)")
      ->option_text("FATOR");
  app.add_option("--max-dimensao", max_dimensao, "Maior dimensão da base aceita")->option_text("N");
  app.add_option("--max-memoria", max_memoria_gb, "Maior memória aceita, em GB (2 sem a opção)")
      ->option_text("GB");
  app.add_option("--dados", dados, "Pasta com as interações e os dados medidos")
      ->option_text("PASTA");
  app.add_option("--svg", svg, "O esquema de níveis calculado e medido em SVG")
      ->option_text("ARQUIVO");
  app.footer(std::string("Níveis medidos (RIPL-3): os de até 1 MeV acima do estado calculado mais\n"
                         "alto, ao lado dos calculados.\n") +
             comparacao::regra_pares);
  oz->excludes(ot);
  oa->excludes(ot);
  if (const auto fim = cli::ler(app, argc, argv, {programa, uso, motivo, {}}, [&] {
        if (!tabela && !z) throw CLI::ValidationError("diga Z e A, ou --tabela");
        if (z && !a) throw CLI::ValidationError("falta A depois de Z");
        if (tabela && interacao.empty()) throw CLI::ValidationError("--tabela pede --interacao");
        if (tabela && !svg.empty()) throw CLI::ValidationError("--svg pede Z A, não --tabela");
        if (estados < 1 || estados > 100) throw CLI::ValidationError("--estados vai de 1 a 100");
        if (!(fator_gs > 0.0 && fator_gs <= 1.0)) {
          throw CLI::ValidationError("--gs-efetivo fica acima de 0 e até 1");
        }
        if (max_dimensao < 0) throw CLI::ValidationError("--max-dimensao deve ser positivo");
        if (!paridade.empty() && paridade != "+" && paridade != "-") {
          throw CLI::ValidationError("--paridade é + ou -, não " + medidas::citar(paridade));
        }
        if (max_memoria_gb < 0 || (max_memoria_gb > 0 && max_memoria_gb < 0.01)) {
          throw CLI::ValidationError("--max-memoria é um número de GB acima de 0");
        }
      })) {
    return *fim;
  }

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
    const ic::espaco_conhecido* e = ic::padrao(*z, *a, lidos, por_que);
    if (e == nullptr) {
      std::vector<std::string> fs;
      for (std::size_t k = 0; k < lidos.size(); ++k) {
        const ic::espaco_modelo& x = lidos[k];
        if (x.orbitas.empty()) continue;
        fs.push_back(std::string(ic::espacos[k].nome) + " (" +
                     faixa(x.nucleo_z, ic::capacidade(x, -1), "Z") + ", " +
                     faixa(x.nucleo_n, ic::capacidade(x, 1), "N") + ")");
      }
      std::string faixas;
      for (std::size_t k = 0; k < fs.size(); ++k)
        faixas += (k == 0 ? "" : k + 1 == fs.size() ? " e " : ", ") + fs[k];
      if (fs.empty()) faixas = "nenhuma interação padrão na pasta " + pasta;
      erro(medidas::nome_nucleo(*z, *a) + " (Z = " + std::to_string(*z) +
           ", N = " + std::to_string(*a - *z) + ") fora dos espaços de valência: " + faixas);
      return 1;
    }
    interacao = e->interacoes[0].nome;
    if (por_que != "o único espaço que o contém")
      escolha = std::string(e->nome) + ": " + por_que + " (" + e->interacoes[0].titulo +
                " ajustada a " + e->interacoes[0].ajuste + "; --interacao escolhe outra)";
  }
  const escolhida esc = escolher(interacao, pasta);
  ic::interacao h = ic::ler_interacao(ler_arquivo(esc.caminho), esc.caminho);
  // Past the reading, a shipped interaction is named as the user typed it.
  h.nome = esc.rotulo;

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

  if (tabela) {
    const ic_programa::capacidade cap = ic_programa::capacidade_de(h);
    std::vector<medidas::estado_ic> linhas;
    std::size_t omitidos = 0;
    for (int pv = 0; pv <= cap.protons; ++pv) {
      for (int nv = 0; nv <= cap.neutrons; ++nv) {
        const int zz = h.nucleo_z + pv, aa = zz + h.nucleo_n + nv;
        // A nucleus is in the table when every parity it has fits: the
        // limit applies to the larger basis.
        std::vector<int> tem;
        bool cabe = true;
        for (int par : paridades) {
          ic::opcoes op = o;
          op.paridade = par;
          const std::int64_t d = ic::dimensao(h, pv, nv, par);
          if (d == 0 && par != 0) continue;
          tem.push_back(par);
          cabe = cabe && !(max_dimensao > 0 && d > max_dimensao) &&
                 ic::memoria(h, pv, nv, op) <= op.max_memoria;
        }
        if (!cabe || tem.empty()) {
          omitidos += !cabe;
          continue;
        }
        std::vector<std::vector<medidas::estado_ic>> por_paridade;
        for (int par : tem) {
          ic::opcoes op = o;
          op.paridade = par;
          prog.ligar(op, medidas::nome_nucleo(zz, aa));
          const ic::resultado r = ic::calcula(h, zz, aa, op);
          if (!r.convergiu) nao_convergiu(r, op);
          por_paridade.push_back(ic_programa::linhas_ic(r, esc.rotulo));
        }
        for (medidas::estado_ic& e : ic_programa::junta_paridades(std::move(por_paridade))) {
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
  std::vector<ic::resultado> rs;
  for (int par : paridades) {
    ic::opcoes op = o;
    op.paridade = par;
    // In a space of both parities a nucleus may lack one (56Ni has only +):
    // asked for, that is an error; by default, the other is computed alone.
    if (paridades.size() > 1 && ic::dimensao(h, *z - h.nucleo_z, *a - *z - h.nucleo_n, par) == 0)
      continue;
    prog.ligar(op, medidas::nome_nucleo(*z, *a));
    rs.push_back(calcula_ou_explica(h, *z, *a, op));
    prog.limpar();
    if (!rs.back().convergiu) nao_convergiu(rs.back(), op);
  }
  const ic::resultado r = juntos(rs);
  // The measured levels of the nucleus, beside the report and in the figure.
  fontes::busca_niveis niveis;
  if (!csv || !svg.empty()) niveis = fontes::buscar_niveis(pasta, *z, *a);
  if (!svg.empty()) {
    if (!niveis.x) {
      erro("--svg: nenhum nível medido de " + medidas::nome_nucleo(*z, *a) + " (" + niveis.sem +
           ")");
      return 1;
    }
    medidas::gravar(svg, saidas::svg_niveis_ic(r, h, *niveis.x, esc.rotulo));
  }
  if (csv) {
    std::vector<std::vector<medidas::estado_ic>> por_paridade;
    for (const ic::resultado& x : rs) por_paridade.push_back(ic_programa::linhas_ic(x, esc.rotulo));
    medidas::escrever_fd(
        1, medidas::texto_csv_ic(ic_programa::junta_paridades(std::move(por_paridade))), "stdout");
    return 0;
  }
  const medidas::medidos m = medidas::carregar(pasta);
  const medidas::nucleos_comparados j = medidas::juntar(m.nb, m.ia, m.es);
  const medidas::nucleo_comparado* l = nullptr;
  for (const medidas::nucleo_comparado& x : j.nucleos) {
    if (x.p.z == *z && x.p.a == *a) l = &x;
  }
  ic_programa::espaco_usado u;
  u.interacao = esc.rotulo;
  u.espaco = esc.espaco;
  u.orbitas = ic_programa::orbitas(h);
  u.caroco = medidas::nome_nucleo(h.nucleo_z, h.nucleo_z + h.nucleo_n);
  u.tolerancia = o.tolerancia;
  u.escolha = escolha;
  medidas::escrever_fd(
      1, ic_programa::texto_relatorio(rs, u, l) + "\n" + saidas::secao_niveis_ic(r, h, niveis),
      "stdout");
  return 0;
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
