/*
 * Reports how the levels of the configuration-mixing tables compare with the measured ones, as
 * CSV, plain text, JSON with embedded figures and an SVG of the first 2+ states. csv_niveis,
 * texto_resumo_niveis and svg_e2 take pairs already made, while secao_tabelas and json_esquemas
 * start from the tables ler_tabelas_registro loads and do the pairing themselves. A space's
 * default interaction is recognised by address, as the first element of its interacoes, so the
 * pointers must lead to the registry's own entries and not to copies.
 */
#include "saidas/niveis_medidas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "comum/elementos.h"
#include "comum/json.h"
#include "comum/linhas.h"
#include "ic/eletromagnetico.h"
#include "saidas/esquema.h"
#include "saidas/figuras.h"
#include "saidas/formatos.h"
#include "saidas/svg.h"
#include "saidas/texto_niveis.h"

namespace saidas {
namespace {

using comparacao::par_tabela;
using comparacao::pares_interacao;

std::string num(const char* forma, double x) { return medidas::numero_impresso(forma, x); }

// Pads by characters, not bytes: UTF-8 continuation bytes, 10xxxxxx in binary, are not counted.
// "núcleos" has 8 bytes but 7 characters, so width 9 adds two blanks where printf would add one.
// Text wider than w is kept whole.
std::string direita(const std::string& s, std::size_t w) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return (n < w ? std::string(w - n, ' ') : std::string()) + s;
}

// Counts as direita does, with the blanks after the text.
std::string esquerda(const std::string& s, std::size_t w) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return s + (n < w ? std::string(w - n, ' ') : std::string());
}

// The one definition of the CSV's columns: csv_niveis takes both the heading and the cells from
// it, so a column is added, moved or dropped here alone. The lambdas capture nothing and get all
// they need from the pair and its table.
const coluna_niveis colunas[] = {
    {"z", "Z do núcleo",
     [](const par_tabela& p, const pares_interacao&) { return std::to_string(p.z); }},
    {"a", "A do núcleo",
     [](const par_tabela& p, const pares_interacao&) { return std::to_string(p.a); }},
    {"interacao", "a interação da tabela (usdb, gxpf1a, ...)",
     [](const par_tabela&, const pares_interacao& i) { return std::string(i.interacao->nome); }},
    {"dois_j", "2J dos dois estados",
     [](const par_tabela& p, const pares_interacao&) { return std::to_string(p.dois_j); }},
    {"paridade", "a paridade, + ou -",
     [](const par_tabela& p, const pares_interacao&) {
       return std::string(p.paridade > 0 ? "+" : "-");
     }},
    {"ordem", "n: o n-ésimo calculado desse J^pi com o n-ésimo medido firme",
     [](const par_tabela& p, const pares_interacao&) { return std::to_string(p.ordem); }},
    {"calculado_mev", "energia de excitação calculada, MeV",
     [](const par_tabela& p, const pares_interacao&) { return num("%.6f", p.ex); }},
    {"medido_mev", "energia medida, MeV, como o arquivo do RIPL-3 a escreve",
     [](const par_tabela& p, const pares_interacao&) { return p.texto_energia; }},
    {"diferenca_mev", "calculado menos medido, MeV",
     [](const par_tabela& p, const pares_interacao&) { return num("%.6f", p.diferenca); }},
    {"nivel", "o número do nível no arquivo do RIPL-3",
     [](const par_tabela& p, const pares_interacao&) { return std::to_string(p.nivel); }},
    {"atribuicao", "a atribuição do J^pi medido (firme: a regra não pareia outras)",
     [](const par_tabela& p, const pares_interacao&) {
       return std::string(fontes::texto_atribuicao(p.atribuicao));
     }},
};

std::string aspas(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    // A quote inside a field is doubled, so a"b is written "a""b" and cannot end the field early.
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

}  // namespace

// A view of a static array, valid for the whole run.
std::span<const coluna_niveis> colunas_niveis() { return colunas; }

std::string csv_niveis(const std::vector<pares_interacao>& ts) {
  std::string s;
  for (const coluna_niveis& c : colunas) {
    // An empty s marks the first column, which works because aspas gives at least its two quotes.
    // In the rows below s already holds the heading, hence the separate flag.
    if (!s.empty()) s += ',';
    s += aspas(c.nome);
  }
  s += "\r\n";
  for (const pares_interacao& t : ts) {
    // Both pointers are preconditions: the column functions follow i.interacao without a test.
    assert(t.espaco != nullptr && t.interacao != nullptr);
    for (const par_tabela& p : t.pares) {
      bool primeiro = true;
      for (const coluna_niveis& c : colunas) {
        if (!primeiro) s += ',';
        primeiro = false;
        s += aspas(c.valor(p, t));
      }
      s += "\r\n";
    }
  }
  return s;
}

std::string texto_resumo_niveis(const std::vector<pares_interacao>& ts) {
  std::string s =
      "\nNíveis excitados: os estados das tabelas de mistura de configurações ao lado dos\n"
      "níveis medidos (RIPL-3, IAEA 2023, de ENSDF), pela regra de pares de camadas_ic\n"
      "(o n-ésimo calculado de um J^pi com o n-ésimo medido firme, abaixo de Ec); o par\n"
      "dos estados fundamentais fica de fora; diferença = calculado - medido, MeV\n";
  // These widths, 9, 11, 9, 7, 9, 8 and 11, are repeated in the rows below and must change
  // together with them.
  s += esquerda("  espaço", 9) + esquerda("interação", 11) + direita("núcleos", 9) +
       direita("pares", 7) + direita("mediana", 9) + direita("rms", 8) +
       direita("|d| <= " + num("%.1f", tolerancia_niveis_mev), 11) + "\n";
  // Filled in the same loop as the table but printed after it, so that the statistics are computed
  // once per table.
  std::string pesos;
  for (const pares_interacao& t : ts) {
    assert(t.espaco != nullptr && t.interacao != nullptr);
    const comparacao::estatistica_niveis e =
        comparacao::estatisticas(t.excitados(), tolerancia_niveis_mev, maiores_niveis);
    s += esquerda(std::string("  ") + t.espaco->nome, 9) + esquerda(t.interacao->nome, 11) +
         direita(std::to_string(t.nucleos_com_niveis) + "/" + std::to_string(t.nucleos), 9) +
         direita(std::to_string(e.pares), 7);
    // Without pairs there is no median or rms to show. The three dashes end where fields of width
    // 9, 8 and 11 would, and the table adds no line to pesos.
    if (e.pares == 0) {
      s += "        -       -          -\n";
      continue;
    }
    // num drops the sign of a median that rounds to zero, so it reads 0.000 in spite of the + in
    // the format.
    s += direita(num("%+.3f", e.mediana), 9) + direita(num("%.3f", e.rms), 8) +
         direita(num("%.0f", 100.0 * e.fracao_dentro) + "%", 11) + "\n";
    pesos += "  " + std::string(t.interacao->nome) + ":";
    for (std::size_t k = 0; k < e.maiores.size(); ++k) {
      const comparacao::contribuicao& c = e.maiores[k];
      pesos += (k == 0 ? " " : "; ") + medidas::nome_nucleo(c.z, c.a) + " " +
               num("%.0f", 100.0 * c.fracao) + "% (" + std::to_string(c.pares) +
               (c.pares == 1 ? " par" : " pares") + ")";
    }
    pesos += "\n";
  }
  s += "  núcleos: os da tabela com níveis no RIPL-3 / os da tabela\n";
  if (!pesos.empty()) {
    s += "Os núcleos que mais pesam na rms (parte da soma dos quadrados, pares):\n" + pesos;
  }

  s += "\nPrimeiro 2+ dos núcleos par-par das tabelas: o calculado mais baixo e o seu par\n";
  s += esquerda("  núcleo", 10) + esquerda("interação", 11) + direita("calculado", 10) +
       direita("medido", 11) + direita("calc. - med.", 14) + "\n";
  for (const pares_interacao& t : ts) {
    for (const comparacao::primeiro_2& e : t.e2) {
      s += esquerda("  " + medidas::nome_nucleo(e.z, e.a), 10) + esquerda(t.interacao->nome, 11) +
           direita(num("%.3f", e.ex), 10);
      // e.energia and its text are used only with a pair; otherwise the reason in sem_par takes
      // the place of both columns.
      if (e.par) {
        s += direita(e.texto_energia, 11) + direita(num("%+.3f", e.ex - e.energia), 14) + "\n";
      } else {
        s += "   sem par: " + e.sem_par + "\n";
      }
    }
  }
  return s;
}

std::vector<tabela_lida> ler_tabelas_registro(const std::string& pasta) {
  std::vector<tabela_lida> r;
  // The registry's order is kept in the result, and json_esquemas depends on it when two tables
  // hold the same nucleus.
  for (const ic::interacao_no_espaco& i : ic::com_tabela()) {
    const std::string caminho = pasta + "/" + i.interacao->tabela;
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as absent, and
    // its table is left out.
    if (!std::filesystem::exists(caminho, ec)) continue;
    medidas::tabela_ic t;
    medidas::ler_tabela_ic(caminho, t);
    r.push_back({i, std::move(t.estados)});
  }
  return r;
}

std::string secao_tabelas(int z, int a, const std::vector<tabela_lida>& tabelas,
                          const std::vector<fontes::nivel_medido>& ns) {
  std::string s;
  const std::string nome = medidas::nome_nucleo(z, a);
  for (const tabela_lida& t : tabelas) {
    const std::vector<comparacao::calculado> cs = comparacao::calculados_da_tabela(t.estados, z, a);
    // A table without this nucleus adds nothing, so the result is empty when none holds it.
    if (cs.empty()) continue;
    s += "\nEstados da tabela " + std::string(t.i.interacao->nome) + " (" + t.i.interacao->tabela +
         ", espaço " + t.i.espaco->nome + ") ao lado dos níveis medidos\n";
    s += texto_niveis(nome, cs, ns, comparacao::parear_nucleo(*t.i.espaco, cs, ns));
  }
  return s;
}

namespace {

// The electromagnetic side of a table's nucleus, its rows in the order of
// calculados_da_tabela (by Ex, the file's order among equals): each state's
// Q and its B(E2) to the lowest, the only ones a table keeps, under the
// defaults the tables are made with. None for rows of a format before 4.
std::optional<em_esquema> em_da_tabela(const std::vector<medidas::estado_ic>& es, int z, int a) {
  // Pointers into es, so sorting moves no rows and es must stay unchanged while they are in use.
  std::vector<const medidas::estado_ic*> ls;
  for (const medidas::estado_ic& x : es)
    if (x.z == z && x.a == a) ls.push_back(&x);
  // The sort must give the same order as the computed states, because q and e2 refer to a state by
  // its position alone. Stability settles equal energies by the file's order; a plain sort could
  // give a state its neighbour's moment.
  std::stable_sort(
      ls.begin(), ls.end(),
      [](const medidas::estado_ic* x, const medidas::estado_ic* y) { return x->ex < y->ex; });
  // The first row answers for the whole nucleus, as its rows come from one table.
  if (ls.empty() || !ls[0]->com_em) return std::nullopt;
  em_esquema m;
  const ic::parametros_em p;
  const double hw = ic::hbar_omega(p, a);
  m.convencoes = ic::frase_convencoes(p, hw, ic::b_quadrado(hw));
  m.quais = "de cada estado para o mais baixo (a tabela só guarda esses)";
  for (std::size_t k = 0; k < ls.size(); ++k) {
    // Pushed even when the state has no Q, so that m.q[k] always belongs to state k. The
    // transitions carry their own index and can be skipped; state 0 has none, being the final
    // state.
    m.q.push_back(ls[k]->q);
    if (k > 0 && ls[k]->be2_fund) m.e2.push_back({k, 0, *ls[k]->be2_fund});
  }
  // The shape phrase is made only for a nucleus whose lowest state is 0+. dois_j is twice J, so 4
  // means J = 2. The search ends at the lowest 2+ even if it has no Q, rather than take the Q of a
  // higher one.
  if (ls[0]->dois_j == 0 && ls[0]->paridade > 0)
    for (const medidas::estado_ic* x : ls)
      if (x->dois_j == 4 && x->paridade > 0) {
        if (x->q) m.forma = ic::frase_forma(*x->q);
        break;
      }
  return m;
}

}  // namespace

std::string json_esquemas(const std::vector<tabela_lida>& tabelas,
                          const comparacao::niveis_de& niveis) {
  // Each nucleus' table: among the default interactions' tables that hold
  // it, the last whose space is the default from its mass number on.
  std::map<std::pair<int, int>, const tabela_lida*> de;
  // The map keeps addresses of elements of tabelas, which must not be resized meanwhile.
  for (const tabela_lida& t : tabelas) {
    if (t.i.interacao != &t.i.espaco->interacoes[0]) continue;
    for (const medidas::estado_ic& s : t.estados) {
      const auto k = de.find({s.z, s.a});
      // The first table to hold a nucleus takes it whatever its mass, so none is lost; a later one
      // replaces it only from padrao_desde on. If that is 40 for the later table, a nucleus with A
      // = 42 in both moves to it and one with A = 38 stays. The address test spares rewriting the
      // entry for each further state of the same table.
      if (k == de.end() || (k->second != &t && t.i.espaco->padrao_desde <= s.a)) {
        de[{s.z, s.a}] = &t;
      }
    }
  }
  std::string s = "{";
  // The map is ordered by Z and then A, which makes the order of the JSON keys reproducible.
  for (const auto& [za, t] : de) {
    const fontes::nuclideo* x = niveis(za.first, za.second);
    if (x == nullptr) continue;
    esquema e;
    e.nucleo = medidas::nome_nucleo(za.first, za.second);
    e.calculo = t->i.interacao->titulo;
    e.fonte_calculo = t->i.interacao->referencia;
    e.cs = comparacao::calculados_da_tabela(t->estados, za.first, za.second);
    e.ns = x->niveis;
    e.p = comparacao::parear_nucleo(*t->i.espaco, e.cs, e.ns);
    e.emax = energia_mostrada(e.cs);
    e.em = em_da_tabela(t->estados, za.first, za.second);
    // The size tells whether an entry was written yet: s holds just the brace until then. Counting
    // turns of the loop would fail when the first nuclei are skipped for lack of levels.
    if (s.size() > 1) s += ",\n";
    s += medidas::json_texto(e.nucleo) + ":{\"titulo\":" +
         medidas::json_texto("Níveis calculados (" + std::string(t->i.interacao->titulo) + ", " +
                             t->i.interacao->tabela + ") e medidos (RIPL-3)") +
         ",\"svg\":" + medidas::json_texto(svg_esquema(e, false)) + "}";
  }
  return s + "}";
}

namespace {

// The figure's frame.
constexpr double largura = 980, altura = 620;
// The energy axis runs from y = 440 at zero up to y = 70, 370 pixels in all; the legend goes in
// the space below.
constexpr double topo = 70, base = 440;
// espaco must equal the space's nome, by which svg_e2 finds the panel's table; x1 and x2 are the
// plot's left and right edges in pixels.
struct painel {
  const char* espaco;
  double x1, x2;
};
constexpr painel paineis[] = {{"sd", 80, 470}, {"pf", 560, 950}};

std::string px(double v) { return medidas::texto_pixel(v); }

}  // namespace

// Draws the two panels in passes: choose the tables, find a common energy scale, then for each
// panel draw axes, lines, marks and labels. Later SVG elements cover earlier ones, so the order of
// the passes matters. With arquivo the text starts with an XML declaration, for a file of its own.
std::string svg_e2(const std::vector<pares_interacao>& ts, bool arquivo) {
  using medidas::atributo;
  using medidas::escapar;
  using medidas::linha_svg;
  using medidas::texto;
  std::string s;
  if (arquivo) s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"fig-e2\"";
  atributo(s, "width", px(largura));
  atributo(s, "height", px(altura));
  atributo(s, "viewBox", "0 0 " + px(largura) + " " + px(altura));
  s += " font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13\">\n";
  const std::string titulo =
      "Primeiro 2+ dos núcleos par-par por N, uma linha por Z: calculado e medido";
  s += "<title>" + escapar(titulo) + "</title>\n";
  s += "<rect width=\"" + px(largura) + "\" height=\"" + px(altura) + "\" fill=\"#ffffff\"/>\n";
  texto(s, largura / 2, 30, titulo,
        " text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
  // Both markers are centred on the origin, the square from -4 to 4, so the x and y of a use
  // element give the centre of the mark.
  s += "<defs>\n<circle id=\"m-medido\" r=\"4\" fill=\"#000000\"/>\n"
       "<rect id=\"m-calculado\" x=\"-4\" y=\"-4\" width=\"8\" height=\"8\" fill=\"#ffffff\" "
       "stroke=\"#666666\" stroke-width=\"1.5\"/>\n</defs>\n";

  // Each panel's table: the space's default interaction, the registry's
  // first entry.
  const pares_interacao* tabelas[std::size(paineis)] = {};
  // A panel whose table is not in ts keeps its null pointer and later gets a message instead of
  // axes.
  for (std::size_t k = 0; k < std::size(paineis); ++k) {
    for (const pares_interacao& x : ts) {
      if (std::string(x.espaco->nome) == paineis[k].espaco &&
          x.interacao == &x.espaco->interacoes[0]) {
        tabelas[k] = &x;
      }
    }
  }
  // One scale for both panels, so that the shells compare by eye.
  double emax = 1.0;
  for (const pares_interacao* t : tabelas) {
    if (t == nullptr) continue;
    for (const comparacao::primeiro_2& e : t->e2) {
      emax = std::max(emax, e.ex);
      if (e.par) emax = std::max(emax, e.energia);
    }
  }
  // A whole number of MeV puts the last tick on the top edge. A highest level of 4.46 gives 5, so
  // 74 pixels per MeV, and 2.5 MeV falls at 440 - 185 = 255. The start at 1.0 keeps y_de from
  // dividing by zero when there is no table.
  emax = std::ceil(emax);
  const auto y_de = [&](double en) { return base - (base - topo) * en / emax; };
  std::vector<std::string> citados;
  for (std::size_t k = 0; k < std::size(paineis); ++k) {
    const painel& pn = paineis[k];
    const pares_interacao* t = tabelas[k];
    s += "<g class=\"painel\"";
    atributo(s, "data-espaco", pn.espaco);
    s += ">\n";
    if (t == nullptr || t->e2.empty()) {
      texto(s, (pn.x1 + pn.x2) / 2, (topo + base) / 2,
            std::string("sem tabela do espaço ") + pn.espaco, " text-anchor=\"middle\"");
      s += "</g>\n";
      continue;
    }
    // Recorded only for panels that are drawn, so the sources at the foot cite no unused table.
    citados.push_back(std::string(t->interacao->titulo) + ": " + t->interacao->referencia);
    int nmin = 1000, nmax = 0;
    std::map<int, std::vector<const comparacao::primeiro_2*>> por_z;
    struct rotulo {
      double x, y;
      std::string t;
    };
    std::vector<rotulo> rotulos;
    for (const comparacao::primeiro_2& e : t->e2) {
      nmin = std::min(nmin, e.a - e.z);
      nmax = std::max(nmax, e.a - e.z);
      por_z[e.z].push_back(&e);
    }
    // One neutron number is added at each end, which keeps marks off the frame and the divisor of
    // x_de at 2 or more, even for a single N. With N from 8 to 16 the scale runs from 7 to 17, and
    // N = 8 in the first panel falls at 80 + 390 / 10 = 119.
    nmin -= 1;
    nmax += 1;
    const auto x_de = [&](int n) {
      return pn.x1 + (pn.x2 - pn.x1) * (n - nmin) / static_cast<double>(nmax - nmin);
    };
    texto(s, (pn.x1 + pn.x2) / 2, topo - 16,
          std::string("camada ") + pn.espaco + ", " + t->interacao->titulo,
          " text-anchor=\"middle\" font-weight=\"bold\"");
    // Axes, ticks every even N and every MeV.
    linha_svg(s, pn.x1, base, pn.x2, base, " stroke=\"#000000\"");
    linha_svg(s, pn.x1, topo, pn.x1, base, " stroke=\"#000000\"");
    for (int n = nmin + 1; n < nmax; ++n) {
      if (n % 2 != 0) continue;
      s += "<line class=\"tique-n\"";
      atributo(s, "data-valor", std::to_string(n));
      atributo(s, "x1", px(x_de(n)));
      atributo(s, "y1", px(base));
      atributo(s, "x2", px(x_de(n)));
      atributo(s, "y2", px(base + 6));
      s += " stroke=\"#000000\"/>\n";
      texto(s, x_de(n), base + 20, std::to_string(n), " text-anchor=\"middle\"");
    }
    for (int e = 0; e <= static_cast<int>(emax); ++e) {
      linha_svg(s, pn.x1 - 6, y_de(e), pn.x1, y_de(e), " stroke=\"#000000\"");
      // No grid line at zero, where it would be painted over the N axis.
      if (e > 0) linha_svg(s, pn.x1, y_de(e), pn.x2, y_de(e), " stroke=\"#e0e0e0\"");
      texto(s, pn.x1 - 10, y_de(e) + 4, std::to_string(e), " text-anchor=\"end\"");
    }
    texto(s, (pn.x1 + pn.x2) / 2, base + 42, "N (nêutrons)", " text-anchor=\"middle\"");
    texto(s, pn.x1 - 40, (topo + base) / 2, "E(2+) (MeV)",
          (" text-anchor=\"middle\" transform=\"rotate(-90 " + px(pn.x1 - 40) + " " +
           px((topo + base) / 2) + ")\"")
              .c_str());
    // The lines assume that t->e2 lists each Z by rising N: por_z keeps that order, and a step
    // back in N would not be seen as a gap.
    for (const auto& [z, es] : por_z) {
      s += "<g class=\"serie\"";
      atributo(s, "data-z", std::to_string(z));
      s += ">\n";
      // A line joins neighbours two neutrons apart only: a gap in the
      // series (a nucleus the table or the file lacks) stays a gap.
      for (const bool medido : {false, true}) {
        std::string pontos;
        // Far enough below any N that the first point always counts as a new start.
        int n_antes = -10;
        std::size_t vertices = 0;
        auto fechar = [&] {
          // A run of one point gets no polyline; its mark, drawn further down, still shows it.
          // Either way the buffer is emptied for the next run.
          if (vertices >= 2) {
            s += medido ? "<polyline class=\"medido\" points=\"" + pontos +
                              "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.2\"/>\n"
                        : "<polyline class=\"calculado\" points=\"" + pontos +
                              "\" fill=\"none\" stroke=\"#666666\" stroke-width=\"1.2\" "
                              "stroke-dasharray=\"5 3\"/>\n";
          }
          pontos.clear();
          vertices = 0;
        };
        for (const comparacao::primeiro_2* e : es) {
          // A nucleus without a measured partner breaks the measured line only; the computed one
          // goes on through it. Resetting n_antes makes the next point start afresh.
          if (medido && !e->par) {
            fechar();
            n_antes = -10;
            continue;
          }
          const int n = e->a - e->z;
          // For N = 8, 10, 14 the step of 2 continues the run, and the step of 4 closes it before
          // 14 is added.
          if (n - n_antes > 2) fechar();
          n_antes = n;
          if (!pontos.empty()) pontos += ' ';
          pontos += px(x_de(n));
          pontos += ',';
          pontos += px(y_de(medido ? e->energia : e->ex));
          ++vertices;
        }
        // Writes the last run, which no later gap closes.
        fechar();
      }
      // Marks come after both lines of the series so that they lie on top, and the measured mark
      // after the computed one, which it covers where the energies agree.
      for (const comparacao::primeiro_2* e : es) {
        const int n = e->a - e->z;
        const std::string nome = medidas::nome_nucleo(e->z, e->a);
        for (const bool medido : {false, true}) {
          if (medido && !e->par) continue;
          const double en = medido ? e->energia : e->ex;
          s += medido ? "<g class=\"ponto medido\"" : "<g class=\"ponto calculado\"";
          atributo(s, "data-nucleo", nome);
          atributo(s, "data-n", std::to_string(n));
          atributo(s, "data-e", num("%.3f", en));
          s += "><title>" +
               escapar(nome + ", 2+ " + (medido ? "medido " : "calculado ") + num("%.3f", en) +
                       " MeV") +
               "</title><use href=\"" + (medido ? "#m-medido" : "#m-calculado") + "\"";
          atributo(s, "x", px(x_de(n)));
          atributo(s, "y", px(y_de(en)));
          s += "/></g>\n";
        }
      }
      // The element's symbol beside its last computed point, placed below
      // with the others so that none covers another.
      const comparacao::primeiro_2* u = es.back();
      rotulos.push_back({x_de(u->a - u->z) + 8, y_de(u->ex) - 4, medidas::simbolo(z)});
      s += "</g>\n";
    }
    // Labels near one x kept 11 px apart, pushed down from the highest.
    std::stable_sort(rotulos.begin(), rotulos.end(),
                     [](const rotulo& a, const rotulo& b) { return a.y < b.y; });
    for (std::size_t r = 0; r < rotulos.size(); ++r) {
      for (std::size_t q = 0; q < r; ++q) {
        // Each label is tested against those already placed, which no longer move, and it moves
        // only down, so a distance once gained is kept. At one x, labels at 100, 104 and 106 end
        // at 100, 111 and 122: the third is pushed to 111 by the first and then to 122 by the
        // second.
        if (std::abs(rotulos[q].x - rotulos[r].x) < 24 && rotulos[r].y < rotulos[q].y + 11) {
          rotulos[r].y = rotulos[q].y + 11;
        }
      }
    }
    for (const rotulo& r : rotulos) texto(s, r.x, r.y + 4, r.t, " font-size=\"11\"");
    s += "</g>\n";
  }

  // Legend and sources.
  double y = base + 70;
  s += "<g class=\"legenda\">\n<use href=\"#m-medido\"";
  atributo(s, "x", px(40));
  atributo(s, "y", px(y - 4));
  s += "/>\n";
  linha_svg(s, 50, y - 4, 80, y - 4, " stroke=\"#000000\" stroke-width=\"1.2\"");
  texto(s, 88, y, "medido: o nível 2+ firme que é o par do primeiro 2+ calculado");
  s += "<use href=\"#m-calculado\"";
  atributo(s, "x", px(520));
  atributo(s, "y", px(y - 4));
  s += "/>\n";
  linha_svg(s, 530, y - 4, 560, y - 4,
            " stroke=\"#666666\" stroke-width=\"1.2\" stroke-dasharray=\"5 3\"");
  texto(s, 568, y, "calculado: o 2+ mais baixo da tabela");
  y += 22;
  texto(s, 20, y,
        "Núcleos par-par das tabelas com um 2+ calculado; sem ponto medido quando o 2+ "
        "medido não tem J^pi firme abaixo de Ec.",
        " fill=\"#333333\" font-size=\"11\"");
  y += 15;
  texto(s, 20, y,
        "Medido: RIPL-3, IAEA 2023, de ENSDF (R. Capote et al., Nucl. Data Sheets 110, 3107 "
        "(2009)).",
        " fill=\"#333333\" font-size=\"11\"");
  for (const std::string& c : citados) {
    y += 15;
    texto(s, 20, y, "Calculado: camadas_ic, " + c + ".", " fill=\"#333333\" font-size=\"11\"");
  }
  s += "</g>\n</svg>\n";
  return s;
}

}  // namespace saidas
