/*
 * Writes an HTML page that sets a model's predictions beside measured values, in two forms chosen
 * by one flag, and the data script that goes with one of them. pagina_html appends the sections to
 * a single string, which the small helpers take by reference, so the order of the calls is the
 * order of the document. Without the terminal the page carries its figures and data inside itself.
 * With it, the figures are only empty places and the data are left out; carga_pagina then writes
 * the same SVG and JSON into window.mcCarga, so both must be given the same data.
 */
#include "saidas/pagina.h"

#include <cstdio>

#include "comum/json.h"
#include "saidas/campos.h"
#include "saidas/figuras_ic.h"
#include "saidas/formatos.h"
#include "saidas/painel.h"
#include "saidas/recursos.h"
#include "saidas/svg.h"

namespace medidas {
namespace {

// A column of the page's table: a field (saidas/campos.h), the share of the
// width it takes, and, for a number column, the field whose number sorts it
// when that is not its own.
struct coluna {
  // The key campo_de looks up; the heading's text and type come from that field, not from this
  // table.
  const char* chave;
  const char* largura;
  // Null when the column sorts by its own field. Otherwise the key goes out as data-ordem, and the
  // type of that field, not of the one shown, decides whether the column is marked as a number.
  const char* ordem = nullptr;
};

// The order here is the order of the columns on the page. The widths add up to 100%, so widening
// one column means taking the same share from others.
constexpr coluna colunas[] = {
    // Sorted as NUBASE2020 lists them: by A, then Z.
    {"nome", "5%", "nubase_linha"},
    {"z", "3%"},
    {"n", "3%"},
    {"a", "3%"},
    {"niveis", "11%"},
    {"previsto", "6%"},
    {"jpi_medido", "7%"},
    {"veredito_curto", "11%"},
    {"regra_forte", "6%"},
    {"mu", "6%"},
    {"mu_schmidt", "6%"},
    // By its one signed reading.
    {"mu_medido", "8%", "mu_com_sinal"},
    {"entre", "4.5%"},
    {"ref", "5.5%"},
    {"jpi_mistura", "5%"},
    {"mu_mistura", "5%"},
    {"veredito_mistura", "5%"},
};

// Goes into the footer unescaped because it holds cite elements, so an ampersand or less-than sign
// added to this text has to be written as an entity.
constexpr const char* fontes =
    "NUBASE2020: F.G. Kondev, M. Wang, W.J. Huang, S. Naimi, G. Audi, <cite>The NUBASE2020 "
    "evaluation of nuclear physics properties</cite>, Chin. Phys. C 45, 030001 (2021). Momentos "
    "magnéticos: N.J. Stone, <cite>Table of recommended nuclear magnetic dipole moments</cite>, "
    "IAEA INDC(NDS)-0794 e INDC(NDS)-0816, IAEA Nuclear Data Section, Viena; onde esta não "
    "tem o estado fundamental, N.J. Stone, <cite>Table of nuclear magnetic dipole and electric "
    "quadrupole moments</cite>, IAEA INDC(NDS)-0658 (2014), na tabela de isótopos do EasySpin "
    "(S. Stoll e A. Schweiger, J. Magn. Reson. 178, 42 (2006)).";

std::string n(std::size_t v) { return std::to_string(v); }

// Appends two cells, the count and then its share, which is why each group heading in resumo_html
// spans two columns. A total of zero is passed on to texto_parte as it is; nothing is divided
// here.
void celulas_placar(std::string& s, std::size_t certos, std::size_t total) {
  s += "<td class=\"num\">";
  s += n(certos);
  s += " de ";
  s += n(total);
  s += "</td><td class=\"num\">";
  s += texto_parte(certos, total);
  s += "</td>";
}

// titulo is written as markup, since the callers pass sup and sub elements in it. One call makes a
// heading cell and six number cells, to match the seven columns of the table head.
void linha_placar(std::string& s, const char* titulo, const placar& p) {
  s += "<tr><th scope=\"row\">";
  s += titulo;
  s += "</th>";
  // Index 0 counts the nuclei next to a closed shell and index 1 the rest, and the first pair of
  // cells is their sum. For example, certos {30, 50} with total {40, 80} gives "80 de 120", then
  // "30 de 40", then "50 de 80".
  celulas_placar(s, p.certos[0] + p.certos[1], p.total[0] + p.total[1]);
  celulas_placar(s, p.certos[0], p.total[0]);
  celulas_placar(s, p.certos[1], p.total[1]);
  s += "</tr>\n";
}

// The summary's counts, the scores as a table.
void resumo_html(std::string& s, const resumo& r) {
  s += "<p>Estados fundamentais cobertos pelo modelo: " + n(r.estados) +
       " (fora do modelo: " + n(r.nao_cobertos) +
       "). “Junto”: a contagem ímpar (para os ímpar-ímpar, as duas) igual a um número mágico "
       "± 1.</p>\n<div class=\"caixa-resumo\"><table id=\"tabela-resumo\">\n"
       "<caption>Acertos do modelo: em todos os núcleos, junto a uma camada fechada e no "
       "resto</caption>\n<thead><tr><th scope=\"col\">Comparação</th>"
       "<th scope=\"col\" colspan=\"2\">Todos</th><th scope=\"col\" colspan=\"2\">Junto</th>"
       "<th scope=\"col\" colspan=\"2\">Resto</th></tr></thead>\n<tbody>\n";
  linha_placar(s, "A ímpar, J<sup>π</sup> certo (atribuição firme)", r.impar_firme);
  linha_placar(s, "A ímpar, J<sup>π</sup> certo (atribuição tentativa)", r.impar_tentativo);
  linha_placar(s, "Ímpar-ímpar, J medido no intervalo previsto", r.impar_impar);
  linha_placar(s, "Ímpar-ímpar, regra forte de Nordheim", r.nordheim);
  linha_placar(s, "Ímpar-ímpar, μ aditivo a 0,3 μ<sub>N</sub> do medido", r.aditivo_perto);
  linha_placar(s, "Ímpar-ímpar, μ aditivo com o sinal do medido", r.aditivo_sinal);
  linha_placar(s, "A ímpar, μ medido entre as linhas de Schmidt", r.schmidt);
  // The IAEA count is found by subtraction, so momentos_impar has to include the EasySpin moments:
  // 900 in all with 60 from EasySpin shows 840. A total below the EasySpin count would wrap to a
  // huge number, because n takes a std::size_t.
  s += "</tbody>\n</table></div>\n<ul>\n<li>A ímpar sem atribuição para julgar: " + n(r.impar_sem) +
       "; ímpar-ímpar sem atribuição para julgar: " + n(r.impar_impar_sem) +
       ".</li>\n<li>Momentos de A ímpar: " + n(r.momentos_impar) + " (" +
       n(r.momentos_impar - r.momentos_impar_easyspin) + " da IAEA, " +
       n(r.momentos_impar_easyspin) + " do EasySpin); fora da conta: " + n(r.momentos_sem_sinal) +
       " só com o módulo, " + n(r.momentos_ambiguos) + " com duas leituras, " +
       n(r.momentos_sem_j) + " sem um J medido, " +
       contagem(r.ilegiveis_momento, "ilegível", "ilegíveis") +
       ".</li>\n<li>Momentos do EasySpin (Stone 2014), onde a IAEA não tem o estado "
       "fundamental: " +
       contagem(r.segunda_usados, "usado", "usados") + ", " +
       contagem(r.segunda_recusados, "não usado", "não usados") +
       " (o I não é o J do NUBASE2020).</li>\n<li>Campos ilegíveis: " + n(r.avisos_nubase) +
       " no NUBASE2020, " + n(r.avisos_iaea) +
       " na tabela da IAEA; estados fundamentais da IAEA sem par no NUBASE2020: " +
       n(r.iaea_sem_nubase) + ".</li>\n</ul>\n";
}

// Kept apart because its place depends on the form of the page: in the header without the
// terminal, below the panel with it.
void introducao(std::string& s) {
  s += "<p>As previsões do modelo de camadas de partícula única (os níveis preenchidos sempre "
       "na mesma ordem) ao lado dos spins e paridades medidos dos estados fundamentais "
       "(NUBASE2020) e dos momentos magnéticos recomendados pela IAEA. Um clique num ponto, "
       "numa célula da carta ou numa linha da tabela mostra o núcleo no painel; a busca aceita "
       "57Fe, Fe-57, fe57, Fe 57, ferro 57 ou Z e A (26 57).</p>\n";
}

// The four scripts have neither async nor defer, so they run in the order written and after the
// elements above them exist. xterm.js therefore comes before terminal.js, and the page's own
// script, inlined at the end of the body, runs after all four. Their names are relative, so the
// files must lie beside the page.
void terminal_html(std::string& s) {
  s += "<section id=\"sessao\" aria-labelledby=\"sessao-titulo\">\n"
       "<h2 id=\"sessao-titulo\" class=\"so-leitor\">O programa</h2>\n"
       "<div id=\"caixa-terminal\"><div id=\"terminal\" role=\"application\" "
       "aria-label=\"Terminal do programa\"></div></div>\n"
       "<p id=\"estado\" role=\"status\">Carregando o programa…</p>\n"
       "<button id=\"novamente\" type=\"button\" hidden>Nova execução</button>\n"
       "<p class=\"teclas\"><kbd>Enter</kbd> envia a linha, <kbd>Backspace</kbd> apaga, "
       "<kbd>Ctrl</kbd>+<kbd>D</kbd> no início de uma linha encerra a entrada; colar várias "
       "linhas equivale a digitá-las; <kbd>Tab</kbd> passa ao resto da página. O programa roda "
       "neste navegador, compilado para WebAssembly a partir do mesmo código do programa de "
       "console, com o mesmo diálogo byte a byte; nada vai pela rede.</p>\n"
       "</section>\n"
       "<script src=\"xterm.js\"></script>\n<script src=\"modelo_camadas2a.js\"></script>\n"
       "<script src=\"terminal.js\"></script>\n<script src=\"busca_pagina.js\"></script>\n";
}

void painel_html(std::string& s, bool terminal) {
  // With the terminal, the panel can compute configuration mixing in a
  // worker whose module and data are in ic_pagina.js beside the page.
  s += terminal
           ? "<section id=\"painel\" aria-labelledby=\"painel-titulo\" data-ic=\"ic_pagina.js\">\n"
           : "<section id=\"painel\" aria-labelledby=\"painel-titulo\">\n";
  // The ids are the same with and without the terminal, because the same roteiro_pagina goes into
  // both forms. The divs for the choice and the nucleus start empty, and aria-live makes a screen
  // reader announce what is later put in the second.
  s += "<h2 id=\"painel-titulo\">Núcleo</h2>\n"
       "<form id=\"busca\" role=\"search\"><label for=\"busca-nucleo\">Buscar:</label>"
       "<input id=\"busca-nucleo\" type=\"search\" autocomplete=\"off\" "
       "placeholder=\"57Fe, Fe-57, ferro 57, 26 57\">"
       "<button type=\"submit\">Mostrar</button></form>\n"
       "<p id=\"busca-aviso\" role=\"status\"></p>\n"
       "<div id=\"escolha\" hidden></div>\n"
       "<div id=\"nucleo\" aria-live=\"polite\"></div>\n";
  s += terminal ? "<div id=\"historico\" hidden><h3>Calculados no terminal</h3><ol></ol></div>\n"
                : "<div id=\"historico\" hidden><ol></ol></div>\n";
  s += "</section>\n";
}

// A figure kept as text until the script puts it in place: the browser
// reads a script element's text without building anything, so the first
// question of the terminal does not wait for thousands of SVG elements. The
// SVG cannot end the element early: its texts are escaped, '<' included.
// With the terminal the figure comes from the data script instead, and only
// its place is here.
void adiado(std::string& s, const char* nome, const std::string* svg) {
  // The pointer chooses the element here and again at the closing tag, so both tests must stay
  // alike. Either way the id is the same: "schmidt" gives svg-schmidt.
  s += svg ? "<script type=\"text/plain\" class=\"svg-adiado\" id=\"svg-"
           : "<div class=\"svg-adiado\" id=\"svg-";
  s += nome;
  s += "\">";
  if (svg) s += *svg;
  s += svg ? "</script>\n" : "</div>\n";
}

}  // namespace

// With the terminal, d, c and esquemas are not read at all, and of m only m.ic is used; the
// summary and the configuration-mixing section are written in both forms.
std::string pagina_html(const std::vector<nucleo_comparado>& ls, const medidos& m, const resumo& r,
                        const diagrama_schmidt& d, const carta_nuclideos& c, bool terminal,
                        const std::string& esquemas) {
  std::string s;
  // A rough size that spares repeated reallocation, not a limit: 3000 nuclei reserve 3.1 million
  // bytes.
  s.reserve(ls.size() * 700 + 1000000);
  s += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       // No icon: a browser would ask the server for /favicon.ico, outside
       // the page's folder when a school serves it from one of its own.
       "<link rel=\"icon\" href=\"data:,\">\n";
  s += terminal ? "<title>Modelo de Camadas: spin, paridade e momento magnético</title>\n"
                  "<link rel=\"stylesheet\" href=\"xterm.css\">\n"
                : "<title>O modelo de camadas frente às medidas</title>\n";
  s += "<style>\n";
  // Inserted raw, so the style text must not contain a closing style tag, which would end the
  // element early.
  s += estilo_pagina;
  s += "</style>\n</head>\n<body>\n<header>\n";
  s += terminal ? "<h1>Modelo de Camadas</h1>\n"
                  "<p>Digite Z e A de um núcleo no terminal: o programa prevê o spin, a "
                  "paridade e o momento magnético do estado fundamental pelo modelo de "
                  "camadas. Ao lado, o núcleo calculado: os seus níveis, a previsão e o que foi "
                  "medido.</p>\n"
                : "<h1>O modelo de camadas frente às medidas</h1>\n";
  if (!terminal) introducao(s);
  s += "</header>\n<main>\n<div id=\"topo\">\n";
  if (terminal) terminal_html(s);
  painel_html(s, terminal);
  s += "</div>\n";
  // The introduction left out of the header goes here instead, so each form of the page shows it
  // once.
  if (terminal) {
    s += "<h2 id=\"medidas\">O modelo frente às medidas</h2>\n";
    introducao(s);
  }
  s += "<h2 id=\"resumo\">Resumo</h2>\n";
  resumo_html(s, r);
  s += "<h2 id=\"schmidt\">Diagrama de Schmidt</h2>\n<figure aria-labelledby=\"schmidt\">\n";
  // Drawn only when the page will hold it. The string has to outlive the call to adiado, which
  // receives its address and copies the text.
  const std::string schmidt = terminal ? std::string() : svg_schmidt(d, false);
  adiado(s, "schmidt", terminal ? nullptr : &schmidt);
  s += "<figcaption>Cada ponto é um estado fundamental de A ímpar com momento magnético medido "
       "(com sinal) num só J, desenhado no J medido. As duas linhas são os momentos de Schmidt "
       "do núcleon desemparelhado: linha cheia para j = l + 1/2, tracejada para j = l − 1/2. O "
       "modelo põe cada momento numa das linhas; os medidos ficam, quase todos, entre elas. A "
       "cor e a forma dizem se o J<sup>π</sup> previsto concorda com o medido: círculo verde "
       "concorda, triângulo laranja só a paridade difere, quadrado vermelhão discorda, losango "
       "vazio azul sem atribuição firme.</figcaption>\n</figure>\n"
       "<h2 id=\"carta\">Carta de nuclídeos</h2>\n<figure aria-labelledby=\"carta\">\n";
  const std::string carta = terminal ? std::string() : svg_carta(c, false);
  adiado(s, "carta", terminal ? nullptr : &carta);
  s += "<figcaption>Uma célula por estado fundamental coberto pelo modelo, N na horizontal e Z "
       "na vertical. Verde com ponto branco: J<sup>π</sup> concorda; laranja com um traço: J "
       "concorda e a paridade não; vermelhão com um X: J discorda; quadrado vazio azul: sem "
       "atribuição firme; cinza: par-par. Para os ímpar-ímpar, J medido dentro do intervalo "
       "previsto conta como concorda (com a paridade) e fora dele como discorda. As linhas "
       "duplas marcam os números mágicos.</figcaption>\n</figure>\n";
  s += secao_ic(ls, m.ic);
  s += "<h2 id=\"tabela-titulo\">Tabela</h2>\n<p id=\"controles\">"
       "<label>Filtrar: <input id=\"filtro\" type=\"search\" "
       "placeholder=\"núcleo, nível, veredito...\"></label>"
       "<label>Classe: <select id=\"filtro-classe\"><option value=\"\">todas</option>";
  // The cast relies on the values of classe_figura running from 0 to n_classes - 1 without gaps.
  // The option written before the loop has an empty value and stands for all classes.
  for (std::size_t k = 0; k < n_classes; ++k) {
    const auto kf = static_cast<classe_figura>(k);
    s += "<option value=\"";
    s += id_classe(kf);
    s += "\">";
    s += escapar(texto_classe(kf));
    s += "</option>";
  }
  s += "</select></label><span id=\"contagem\" role=\"status\"></span></p>\n"
       "<p>Um clique no título de uma coluna ordena a tabela por ela; outro inverte a ordem. "
       "Um clique numa linha mostra o núcleo no painel, com os textos inteiros.</p>\n"
       "<p id=\"ordem-aviso\" class=\"so-leitor\" role=\"status\"></p>\n"
       "<div id=\"caixa-tabela\" tabindex=\"0\" role=\"region\" "
       "aria-labelledby=\"tabela-titulo\">\n<table id=\"tabela\">\n<colgroup>";
  // This loop and the next walk the same array, which keeps each width on the column of its
  // heading.
  for (const coluna& k : colunas) {
    s += "<col style=\"width:";
    s += k.largura;
    s += "\">";
  }
  s += "</colgroup>\n<thead><tr>";
  for (const coluna& k : colunas) {
    const campo& c = campo_de(k.chave);
    s += "<th scope=\"col\" data-campo=\"";
    s += c.chave;
    s += "\"";
    // A column sorted by another field's number is a number column.
    if ((k.ordem != nullptr ? campo_de(k.ordem) : c).tipo == tipo_campo::numero) {
      s += " data-tipo=\"num\"";
    }
    // For mu_medido this writes the key of mu_com_sinal, so the cell can show one text while the
    // sorting has another field to go by.
    if (k.ordem != nullptr) {
      s += " data-ordem=\"";
      s += campo_de(k.ordem).chave;
      s += "\"";
    }
    s += "><button type=\"button\">";
    // Written without escaping, so the title must already be valid HTML.
    s += c.titulo_pagina;
    s += "</button></th>";
  }
  // The table body is left empty on purpose: no rows are written here, and the nuclei travel only
  // as the JSON of dados_painel.
  s += "</tr></thead>\n<tbody></tbody>\n</table>\n</div>\n</main>\n<footer>\n<p>Fontes dos "
       "dados: ";
  s += fontes;
  s += "</p>\n</footer>\n";
  // A browser does not run a script element of type application/json; it only keeps the text. Both
  // texts go in raw, so neither may contain a closing script tag, and they stand before the page's
  // script so that it finds them when it runs.
  if (!terminal) {
    s += "<script type=\"application/json\" id=\"dados-painel\">";
    s += dados_painel(ls, m);
    s += "</script>\n<script type=\"application/json\" id=\"dados-esquemas\">";
    s += esquemas;
    s += "</script>\n";
  }
  // Last in the body, so every element above is already parsed when this script runs.
  s += "<script>\n";
  s += roteiro_pagina;
  s += "</script>\n</body>\n</html>\n";
  return s;
}

// Makes one assignment holding a single object with the keys svg, dados and esquemas. The drawings
// are text and need json_texto to quote and escape them, while the other two are already JSON and
// go in as they are. Hence esquemas must be a complete value, at least {}, or the whole script
// fails to parse.
std::string carga_pagina(const std::vector<nucleo_comparado>& ls, const medidos& m,
                         const diagrama_schmidt& d, const carta_nuclideos& c,
                         const std::string& esquemas) {
  std::string s = "window.mcCarga = {\"svg\": {\"schmidt\": ";
  // The flag is false here as in pagina_html, so a figure is the same drawing whichever way it
  // reaches the page.
  s += json_texto(svg_schmidt(d, false));
  s += ",\n\"carta\": ";
  s += json_texto(svg_carta(c, false));
  s += "},\n\"dados\": ";
  s += dados_painel(ls, m);
  s += ",\n\"esquemas\": ";
  s += esquemas;
  s += "};\n";
  return s;
}

}  // namespace medidas
