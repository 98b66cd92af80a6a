/*
 * Builds the HTML section that sets the extreme model beside the configuration-mixing one,
 * appending text piece by piece to a string. secao_ic walks the rows once to note which tables
 * need a chart and to collect the moments to plot; it then writes the comparison table, one
 * svg_camada figure per noted table and at most one svg_momentos figure. na_tabela decides both
 * which tables are drawn and which rows fill their cells. A verdict becomes a class name in
 * classe_de and that name a fill in cor, so the two must agree on the strings.
 */
#include "saidas/figuras_ic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comum/elementos.h"
#include "saidas/figuras.h"
#include "saidas/svg.h"
#include "saidas/texto_mistura.h"

namespace medidas {
namespace {

std::string f1(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", x);
  return b;
}

// The same colours as the chart of nuclides, by verdict.
const char* classe_de(veredito v) {
  // Unlike the classes of figuras.h, these have none for even-even nuclei: such a nucleus takes
  // the colour of its own verdict. A verdict without a case here, a newly added one included, is
  // drawn as sem-atribuicao.
  switch (v) {
    case veredito::concorda:
    case veredito::dentro:
      return "concorda";
    case veredito::paridade_difere:
    case veredito::dentro_paridade_difere:
      return "paridade";
    case veredito::discorda:
    case veredito::fora:
      return "discorda";
    default:
      return "sem-atribuicao";
  }
}

// Matches the exact names classe_de returns. Any other name gets white, and the cell is then
// visible only by the blue outline svg_camada draws.
const char* cor(const std::string& k) {
  if (k == "concorda") return "#009e73";
  if (k == "paridade") return "#e69f00";
  if (k == "discorda") return "#d55e00";
  return "#ffffff";
}

// Whether the row's ground state is of this table: its interaction, a
// nucleus the table holds.
bool na_tabela(const nucleo_comparado& l, const tabela_ic& t, const tabela_lida& tl) {
  // The null test must come first, because the interaction's name is read through the same
  // pointer. Without the name test, a table of another interaction that also holds the nucleus
  // would claim the row.
  return l.mistura != nullptr && l.mistura->interacao == tl.interacao->nome &&
         t.fundamental(tl, l.previsao.z, l.previsao.a) != nullptr;
}

std::string svg_camada(const std::vector<nucleo_comparado>& ls, const tabela_ic& t,
                       const tabela_lida& tl) {
  // Both axes share one range, so the grid is square and N = Z runs along its diagonal. With Z and
  // N both from 8 to 20, lado is 13 * 22 = 286 pixels. The margin lies to the left and below,
  // where the axis numbers go; the other two sides get 10 pixels.
  const int lo = std::min(tl.z_min, tl.n_min), hi = std::max(tl.z_max, tl.n_max), passo = 22,
            margem = 40;
  const int lado = (hi - lo + 1) * passo;
  const std::string nome = tl.espaco->nome;
  std::string s = "<svg id=\"fig-ic-" + nome +
                  "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                  std::to_string(lado + margem + 10) + " " + std::to_string(lado + margem + 10) +
                  "\" role=\"img\" aria-labelledby=\"fig-ic-" + nome + "-titulo\">\n" +
                  "<title id=\"fig-ic-" + nome + "-titulo\">Camada " + nome +
                  ": o veredito do modelo extremo e o da mistura de configurações, núcleo a "
                  "núcleo</title>\n";
  for (int v = lo; v <= hi; v += 2) {
    // The centre of the cell. SVG's y grows downwards, so rows count from hi: with lo = 8 and hi =
    // 20, Z = 20 is centred at 10 + 11 = 21 and Z = 8 at 10 + 264 + 11 = 285.
    const int x = margem + (v - lo) * passo + passo / 2, y = 10 + (hi - v) * passo + passo / 2;
    s += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(lado + 28) +
         "\" font-size=\"11\" text-anchor=\"middle\">" + std::to_string(v) + "</text>";
    s += "<text x=\"" + std::to_string(margem - 6) + "\" y=\"" + std::to_string(y + 4) +
         "\" font-size=\"11\" text-anchor=\"end\">" + std::to_string(v) + "</text>\n";
  }
  s += "<text x=\"" + std::to_string(margem + lado / 2) + "\" y=\"" + std::to_string(lado + 45) +
       "\" font-size=\"12\" text-anchor=\"middle\">N</text><text x=\"10\" y=\"" +
       std::to_string(10 + lado / 2) + "\" font-size=\"12\">Z</text>\n";
  for (const nucleo_comparado& l : ls) {
    // The range test keeps a row from being drawn outside the viewBox, which is sized from lo and
    // hi alone.
    if (!na_tabela(l, t, tl) || l.previsao.n < lo || l.previsao.n > hi || l.previsao.z < lo ||
        l.previsao.z > hi)
      continue;
    // The cell's top left corner here, not its centre as for the axis numbers.
    const int x = margem + (l.previsao.n - lo) * passo, y = 10 + (hi - l.previsao.z) * passo;
    const std::string ke = classe_de(l.veredito.v), km = classe_de(l.veredito_mistura.v);
    s += "<g class=\"par-ic\" data-nucleo=\"" + escapar(l.nubase->nome) +
         "\" style=\"cursor: pointer\"><title>" + escapar(l.nubase->nome) + ": medido " +
         escapar(l.nubase->jp.texto.empty() ? "-" : l.nubase->jp.texto) + "; extremo " +
         escapar(texto_previsto(l.previsao)) + " (" + texto_veredito(l.veredito.v) + "); mistura " +
         escapar(jpi_ic(l)) + " (" + texto_veredito(l.veredito_mistura.v) + ")</title>";
    // Each half is 10 pixels wide in a cell of 22: the left one spans x + 1 to x + 11, the right
    // one x + 11 to x + 21. One pixel stays free at each edge, which separates neighbouring
    // nuclei.
    const int w = passo / 2 - 1;
    s += "<rect class=\"extremo " + ke + "\" x=\"" + std::to_string(x + 1) + "\" y=\"" +
         std::to_string(y + 1) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(passo - 2) + "\" fill=\"" + cor(ke) + "\" stroke=\"#0072b2\"/>";
    s += "<rect class=\"mistura " + km + "\" x=\"" + std::to_string(x + 1 + w) + "\" y=\"" +
         std::to_string(y + 1) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(passo - 2) + "\" fill=\"" + cor(km) + "\" stroke=\"#0072b2\"/></g>\n";
  }
  return s + "</svg>\n";
}

// One nucleus of the moments figure with its three values in muN. l points into the vector given
// to secao_ic, so a ponto must not outlive that vector.
struct ponto {
  const nucleo_comparado* l;
  double medido, extremo, mistura;
};

std::string svg_momentos(const std::vector<ponto>& ps) {
  // Starting both limits at 0 keeps zero inside the frame even when all moments have one sign.
  double lo = 0.0, hi = 0.0;
  for (const ponto& p : ps) {
    lo = std::min({lo, p.medido, p.extremo, p.mistura});
    hi = std::max({hi, p.medido, p.extremo, p.mistura});
  }
  // Rounding outwards and adding a half keeps marks off the frame and the range at least 1 wide,
  // so px and py never divide by zero. Values from -1.3 to 4.6 give -2.5 to 5.5, with ticks at -2
  // to 5.
  lo = std::floor(lo) - 0.5;
  hi = std::ceil(hi) + 0.5;
  const double lado = 420.0, margem = 50.0;
  // Both return text already rounded to one decimal, ready for an attribute; py is flipped so that
  // larger moments stand higher.
  auto px = [&](double v) { return f1(margem + (v - lo) / (hi - lo) * lado); };
  auto py = [&](double v) { return f1(10.0 + (hi - v) / (hi - lo) * lado); };
  std::string s =
      "<svg id=\"fig-ic-momentos\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
      f1(lado + margem + 10) + " " + f1(lado + margem + 10) +
      "\" role=\"img\" aria-labelledby=\"fig-ic-momentos-titulo\">\n"
      "<title id=\"fig-ic-momentos-titulo\">Momentos magnéticos previstos contra medidos: "
      "Schmidt (modelo extremo) e mistura de configurações</title>\n";
  s += "<rect x=\"" + px(lo) + "\" y=\"" + py(hi) + "\" width=\"" + f1(lado) + "\" height=\"" +
       f1(lado) + "\" fill=\"none\" stroke=\"#999\"/>\n";
  for (int v = static_cast<int>(std::ceil(lo)); v <= static_cast<int>(std::floor(hi)); ++v) {
    s += "<text x=\"" + px(v) + "\" y=\"" + f1(lado + 26) +
         "\" font-size=\"11\" text-anchor=\"middle\">" + std::to_string(v) + "</text>";
    s += "<text x=\"" + f1(margem - 6) + "\" y=\"" + py(v) +
         "\" font-size=\"11\" text-anchor=\"end\" dominant-baseline=\"middle\">" +
         std::to_string(v) + "</text>\n";
  }
  s += "<line class=\"y-igual-x\" x1=\"" + px(lo) + "\" y1=\"" + py(lo) + "\" x2=\"" + px(hi) +
       "\" y2=\"" + py(hi) + "\" stroke=\"#555\" stroke-dasharray=\"4 3\"/>\n";
  s += "<text x=\"" + f1(margem + lado / 2) + "\" y=\"" + f1(lado + 44) +
       "\" font-size=\"12\" text-anchor=\"middle\">μ medido (μN)</text>"
       "<text x=\"12\" y=\"" +
       f1(10 + lado / 2) + "\" font-size=\"12\" transform=\"rotate(-90 12 " + f1(10 + lado / 2) +
       ")\" text-anchor=\"middle\">μ previsto (μN)</text>\n";
  for (const ponto& p : ps) {
    const std::string nome = escapar(p.l->nubase->nome);
    // A rect is placed by its corner, so half its side of 7 is taken from the centre. The centre
    // is parsed back from the text of px and py, which rounds it just as the circle's is. Both
    // marks of a nucleus share the measured value as x and so stand on one vertical.
    s += "<g class=\"ponto-ic extremo\" data-nucleo=\"" + nome +
         "\" style=\"cursor: pointer\"><title>" + nome + ": Schmidt " + f1(p.extremo) +
         ", medido " + escapar(p.l->momento->mu.leituras[0].texto) + " μN</title><rect x=\"" +
         f1(std::stod(px(p.medido)) - 3.5) + "\" y=\"" + f1(std::stod(py(p.extremo)) - 3.5) +
         "\" width=\"7\" height=\"7\" fill=\"none\" stroke=\"#d55e00\"/></g>\n";
    s += "<g class=\"ponto-ic mistura\" data-nucleo=\"" + nome +
         "\" style=\"cursor: pointer\"><title>" + nome + ": mistura " + f1(p.mistura) +
         ", medido " + escapar(p.l->momento->mu.leituras[0].texto) + " μN</title><circle cx=\"" +
         px(p.medido) + "\" cy=\"" + py(p.mistura) + "\" r=\"4\" fill=\"#009e73\"/></g>\n";
  }
  return s + "</svg>\n";
}

}  // namespace

std::string secao_ic(const std::vector<nucleo_comparado>& ls, const tabela_ic& t) {
  std::vector<ponto> ps;
  // One flag per table, at the same index as in t.tabelas. The elements are char because those of
  // a vector<bool> do not support |=.
  std::vector<char> algum(t.tabelas.size(), 0);
  bool alguma = false;
  for (const nucleo_comparado& l : ls) {
    if (l.mistura == nullptr) continue;
    alguma = true;
    for (std::size_t k = 0; k < t.tabelas.size(); ++k) algum[k] |= na_tabela(l, t, t.tabelas[k]);
    // mu_extremo_perto must accept the row before its moment and first reading are used. The
    // mixing moment is optional and tested apart; a nucleus lacking it is left out whole, so each
    // one plotted shows both marks.
    if (mu_extremo_perto(l) && l.mistura->mu) {
      ps.push_back({&l, l.momento->mu.leituras[0].valor, l.previsao.muschmidt, *l.mistura->mu});
    }
  }
  if (!alguma) return "";
  std::string s = "<h2 id=\"mistura\">Modelo extremo e mistura de configurações</h2>\n";
  s += html_lado_a_lado(comparar_modelos(ls, t));
  for (std::size_t k = 0; k < t.tabelas.size(); ++k) {
    if (!algum[k]) continue;
    const tabela_lida& tl = t.tabelas[k];
    // The core is named from the table's lowest Z and N: z_min = 8 and n_min = 8 give Z = 8, A =
    // 16.
    s += "<figure>\n" + svg_camada(ls, t, tl) + "<figcaption>Camada " + tl.espaco->nome +
         " (sobre o " + nome_nucleo(tl.z_min, tl.z_min + tl.n_min) + ", interação " +
         tl.interacao->titulo + ")" +
         ": cada célula é um núcleo das tabelas de mistura, N na horizontal e Z na vertical; a "
         "metade esquerda é o veredito do modelo extremo, a direita o da mistura de "
         "configurações. Verde: J<sup>π</sup> concorda (ímpar-ímpar no modelo extremo: J no "
         "intervalo); laranja: só a paridade difere; vermelhão: discorda; branco: sem "
         "atribuição firme.</figcaption>\n</figure>\n";
  }
  if (!ps.empty()) {
    s += "<figure>\n" + svg_momentos(ps) +
         "<figcaption>Momentos magnéticos de A ímpar com sinal medido: o previsto contra o "
         "medido, quadrado vermelhão o de Schmidt (modelo extremo), círculo verde o da mistura "
         "(g livres). Sobre a reta tracejada y = x a previsão é exata.</figcaption>\n"
         "</figure>\n";
  }
  return s;
}

}  // namespace medidas
