/*
 * Builds the whole HTML page as one string: style, summary, the two inline figures, the mixing
 * section, the filter controls, the table and the script. The C++ side and the script meet in the
 * markup: data-k carries a row's class for the colours and the class filter, data-v carries a sort
 * key that differs from the visible text, and data-tipo marks the numeric columns. Column order is
 * shared too, as the script finds a cell by the index of its header. A change to one of these
 * names or to that order has to be made on both sides.
 */
#include "medidas/pagina.h"

#include <cstdio>

#include "medidas/figuras_ic.h"
#include "medidas/svg.h"

namespace medidas {
namespace {

// The tr[data-k=...] selectors have to spell the classes just as id_classe returns them, or the
// coloured edge of the row's first cell stays transparent. The num and k classes are those
// linha_tabela gives its cells.
constexpr const char* estilo = R"(<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 1.5em auto; max-width: 1250px;
  padding: 0 1em; color: #111; line-height: 1.45; }
h1 { font-size: 1.6em; } h2 { margin-top: 1.8em; border-bottom: 1px solid #ccc; }
pre { background: #f6f6f6; padding: 0.8em; overflow-x: auto; font-size: 0.85em; }
figure { margin: 1em 0; } figure svg { width: 100%; height: auto; }
figcaption { font-size: 0.95em; max-width: 60em; }
.ponto, .celulas rect { cursor: pointer; }
.ponto:hover use { stroke-width: 2.5; }
.celulas rect:hover { stroke: #000; stroke-width: 1.5; }
#controles { display: flex; gap: 1em; flex-wrap: wrap; align-items: center; margin: 0.6em 0; }
#filtro { width: 18em; }
table { border-collapse: collapse; font-size: 0.82em; width: 100%; }
th, td { border: 1px solid #ddd; padding: 0.15em 0.4em; text-align: left; }
th, td.num, td.k { white-space: nowrap; }
thead th { position: sticky; top: 0; background: #eee; cursor: pointer; user-select: none; }
thead th[aria-sort="ascending"]::after { content: " \25b2"; }
thead th[aria-sort="descending"]::after { content: " \25bc"; }
tbody tr:nth-child(even) { background: #fafafa; }
td.num { text-align: right; font-variant-numeric: tabular-nums; }
td.k { border-left: 6px solid transparent; }
tr[data-k="concorda"] td.k { border-left-color: #009e73; }
tr[data-k="paridade"] td.k { border-left-color: #e69f00; }
tr[data-k="discorda"] td.k { border-left-color: #d55e00; }
tr[data-k="sem-atribuicao"] td.k { border-left-color: #0072b2; }
tr[data-k="par-par"] td.k { border-left-color: #bbbbbb; }
</style>
)";

// Sorting and filtering. Rows keep their first order as the tie-break, so
// that a sort is stable and a second click reverses it exactly; empty cells
// go last either way.
constexpr const char* roteiro = R"(<script>
"use strict";
(function () {
  const tabela = document.getElementById("tabela");
  const corpo = tabela.tBodies[0];
  const linhas = Array.from(corpo.rows);
  const textos = linhas.map((tr) => tr.textContent.toLowerCase());
  const titulos = Array.from(tabela.tHead.rows[0].cells);
  const ordem = new Intl.Collator("pt", { numeric: true, sensitivity: "base" });
  let coluna = -1, subindo = true;
  function chave(tr, i, numero) {
    const td = tr.cells[i];
    const v = td.dataset.v !== undefined ? td.dataset.v : td.textContent;
    if (v === "") return null;
    if (!numero) return v;
    const x = Number(v);
    return Number.isFinite(x) ? x : null;
  }
  titulos.forEach((th, i) => {
    th.addEventListener("click", () => {
      subindo = coluna === i ? !subindo : true;
      coluna = i;
      const numero = th.dataset.tipo === "num";
      const itens = linhas.map((tr, k) => ({ tr, k, v: chave(tr, i, numero) }));
      itens.sort((a, b) => {
        if (a.v === null || b.v === null) {
          return a.v === b.v ? a.k - b.k : a.v === null ? 1 : -1;
        }
        const c = numero ? a.v - b.v : ordem.compare(a.v, b.v);
        return (subindo ? c : -c) || a.k - b.k;
      });
      const f = document.createDocumentFragment();
      for (const it of itens) f.appendChild(it.tr);
      corpo.appendChild(f);
      for (const t of titulos) t.removeAttribute("aria-sort");
      th.setAttribute("aria-sort", subindo ? "ascending" : "descending");
    });
  });
  const filtro = document.getElementById("filtro");
  const classe = document.getElementById("filtro-classe");
  const contagem = document.getElementById("contagem");
  function filtrar() {
    const q = filtro.value.trim().toLowerCase();
    const k = classe.value;
    let n = 0;
    linhas.forEach((tr, i) => {
      const ok = (!k || tr.dataset.k === k) && (!q || textos[i].includes(q));
      tr.hidden = !ok;
      if (ok) ++n;
    });
    contagem.textContent = n + " de " + linhas.length + " estados fundamentais";
  }
  filtro.addEventListener("input", filtrar);
  classe.addEventListener("change", filtrar);
  // A point or a cell clicked shows its nucleus in the table.
  document.querySelectorAll("[data-nucleo]").forEach((el) => {
    el.addEventListener("click", () => {
      filtro.value = el.dataset.nucleo;
      classe.value = "";
      filtrar();
      tabela.scrollIntoView({ behavior: "smooth" });
    });
  });
  filtrar();
})();
</script>
)";

// numero decides how the script sorts the column: as numbers when true, by Portuguese text
// collation otherwise.
struct coluna {
  const char* titulo;
  bool numero;
};

// One entry for each celula call in linha_tabela, in the same order. The script sorts header i by
// cell i of every row, so a column added or moved in one place alone would sort by the wrong
// values.
constexpr coluna colunas[] = {
    {"Núcleo", true},  // sorted by A, then Z, as NUBASE lists them
    {"Z", true},
    {"N", true},
    {"A", true},
    {"Nível(is) do modelo", false},
    {"J\xcf\x80 previsto", false},
    {"J\xcf\x80 medido", false},
    {"Veredito", false},
    {"Regra forte", false},
    {"\xce\xbc part. única", true},
    {"\xce\xbc Schmidt", true},
    {"\xce\xbc medido", true},
    {"Entre as linhas", false},
    {"Ref.", false},
};

// Appends one cell. The text and valor are escaped, but classe is written as it is and should stay
// a plain literal.
void celula(std::string& s, const std::string& t, const char* classe = nullptr,
            const std::string* valor = nullptr) {
  s += "<td";
  if (classe != nullptr) {
    s += " class=\"";
    s += classe;
    s += '"';
  }
  // A null valor and an empty one differ. Without data-v the script sorts by the cell's text,
  // while data-v="" tells it there is no value and sends the row to the end in both directions.
  if (valor != nullptr) {
    s += " data-v=\"";
    s += escapar(*valor);
    s += '"';
  }
  s += '>';
  s += escapar(t);
  s += "</td>";
}

void linha_tabela(std::string& s, const linha& l) {
  // This attribute serves both the style, which colours the row's edge, and the class filter,
  // which compares it with the chosen option.
  s += "<tr data-k=\"";
  s += id_classe(classificar_figura(l));
  s += "\">";
  // Sorts by mass number first and then by Z: A = 56 and Z = 26 give 56026, just before cobalt's
  // 56027. As Z stays below 1000, two nuclei cannot share a key.
  const std::string ordem = std::to_string(l.p.a * 1000 + l.p.z);
  celula(s, l.e->nome, "k", &ordem);
  celula(s, std::to_string(l.p.z), "num");
  celula(s, std::to_string(l.p.n), "num");
  celula(s, std::to_string(l.p.a), "num");
  celula(s, texto_niveis(l.p));
  celula(s, texto_previsto(l.p));
  // A state with no measured J^pi text shows a dash, so the gap is visible in the table.
  celula(s, l.e->jp.texto.empty() ? "-" : l.e->jp.texto);
  std::string v = texto_veredito(l.c.v);
  // The mark says the measured assignment is tentative; with no assignment at all there is nothing
  // to qualify.
  if (l.c.tentativo && l.c.v != veredito::sem_atribuicao) v += " (tent.)";
  celula(s, v);
  // Left empty where the rule does not apply, so these rows go last when the column is sorted.
  celula(s, l.c.nordheim == regra_forte::nao_se_aplica ? "" : texto_regra_forte(l.c.nordheim));
  // No data-v here: the script turns the printed text itself into a number, and a text that is not
  // a number sorts as empty.
  celula(s, texto_real(l.p.mu), "num");
  celula(s, texto_real(l.p.muschmidt), "num");
  // The moment sorts by its value when there is one reading with a sign.
  std::string mv;
  // The null test has to come first, since many nuclei may have no measured moment. When the
  // condition fails mv stays empty, and the cell below gets an empty sort key.
  if (l.m != nullptr && l.m->mu.com_sinal()) {
    char b[40];
    // Written as a bare number so that the script's Number() can read it, whatever else
    // texto_momento prints in the cell.
    std::snprintf(b, sizeof b, "%.10g", l.m->mu.leituras[0].valor);
    mv = b;
  }
  celula(s, texto_momento(l), "num", &mv);
  // Three cases: empty when the moment was not compared with the Schmidt lines, otherwise whether
  // it lies between them.
  celula(s, !l.c.linhas ? "" : l.c.linhas->entre ? "sim" : "não");
  // Shows the reference up to its first comma. Without a comma find returns npos, and substr then
  // keeps the whole text.
  celula(s, l.m ? l.m->referencia.substr(0, l.m->referencia.find(',')) : std::string());
  s += "</tr>\n";
}

}  // namespace

std::string pagina_html(const std::vector<linha>& ls, const std::string& resumo,
                        const diagrama_schmidt& d, const carta_nuclideos& c) {
  std::string s;
  // A rough guess at the final size, to spare repeated reallocation: 3000 rows reserve 2.9 million
  // bytes. Too low a guess costs only time, as the string still grows.
  s.reserve(ls.size() * 900 + 200000);
  s += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       "<title>O modelo de camadas frente às medidas</title>\n";
  s += estilo;
  s += "</head>\n<body>\n<h1>O modelo de camadas frente às medidas</h1>\n"
       "<p>As previsões do modelo de camadas de partícula única (os níveis preenchidos sempre "
       "na mesma ordem) ao lado dos spins e paridades medidos dos estados fundamentais "
       "(NUBASE2020) e dos momentos magnéticos recomendados pela IAEA. Passe o cursor sobre um "
       "ponto ou uma célula para ver o núcleo; um clique mostra-o na tabela.</p>\n"
       "<h2 id=\"resumo\">Resumo</h2>\n<pre>";
  // The summary is plain text and has to be escaped; the pre element keeps its columns aligned.
  s += escapar(resumo);
  s += "</pre>\n<h2 id=\"schmidt\">Diagrama de Schmidt</h2>\n<figure>\n";
  // The SVG goes in as markup, without escaping. The false here is the counterpart of the true
  // passed when the figure is written to a file of its own.
  s += svg_schmidt(d, false);
  s += "<figcaption>Cada ponto é um estado fundamental de A ímpar com momento magnético medido "
       "(com sinal) num só J, desenhado no J medido. As duas linhas são os momentos de Schmidt "
       "do nucleon desemparelhado: linha cheia para j = l + 1/2, tracejada para j = l − 1/2. O "
       "modelo põe cada momento numa das linhas; os medidos ficam, quase todos, entre elas. A "
       "cor e a forma dizem se o J<sup>π</sup> previsto concorda com o medido: círculo verde "
       "concorda, triângulo laranja só a paridade difere, quadrado vermelhão discorda, losango "
       "vazio azul sem atribuição firme.</figcaption>\n</figure>\n"
       "<h2 id=\"carta\">Carta de nuclídeos</h2>\n<figure>\n";
  s += svg_carta(c, false);
  s += "<figcaption>Uma célula por estado fundamental coberto pelo modelo, N na horizontal e Z "
       "na vertical. Verde com ponto branco: J<sup>π</sup> concorda; laranja com um traço: J "
       "concorda e a paridade não; vermelhão com um X: J discorda; quadrado vazio azul: sem "
       "atribuição firme; cinza: par-par. Para os ímpar-ímpar, J medido dentro do intervalo "
       "previsto conta como concorda (com a paridade) e fora dele como discorda. As linhas "
       "duplas marcam os números mágicos.</figcaption>\n</figure>\n";
  s += secao_ic(ls);
  s += "<h2 id=\"tabela-titulo\">Tabela</h2>\n<p id=\"controles\">"
       "<label>Filtrar: <input id=\"filtro\" type=\"search\" "
       "placeholder=\"núcleo, nível, veredito...\"></label>"
       "<label>Classe: <select id=\"filtro-classe\"><option value=\"\">todas</option>";
  // The options come from the same id_classe as the rows' data-k, so the two cannot drift apart.
  // The empty value above them means no class filter.
  for (std::size_t k = 0; k < n_classes; ++k) {
    const auto kf = static_cast<classe_figura>(k);
    s += "<option value=\"";
    s += id_classe(kf);
    s += "\">";
    s += escapar(texto_classe(kf));
    s += "</option>";
  }
  // The count stays empty here; the script fills it on its first call to filtrar.
  s += "</select></label><span id=\"contagem\"></span></p>\n"
       "<p>Um clique no título de uma coluna ordena a tabela por ela; outro inverte a ordem.</p>\n"
       "<table id=\"tabela\">\n<thead><tr>";
  for (const coluna& k : colunas) {
    // data-tipo is written only for numeric columns, and the script takes a missing one as text.
    s += k.numero ? "<th data-tipo=\"num\">" : "<th>";
    s += k.titulo;
    s += "</th>";
  }
  s += "</tr></thead>\n<tbody>\n";
  // The order of ls is the page's first order, which the script also keeps as the tie-break
  // between equal keys.
  for (const linha& l : ls) linha_tabela(s, l);
  s += "</tbody>\n</table>\n";
  // The script has to follow the figures, the controls and the table: it runs as soon as it is
  // parsed and looks them up at once, so placed earlier it would find nothing to attach to.
  s += roteiro;
  s += "</body>\n</html>\n";
  return s;
}

}  // namespace medidas
