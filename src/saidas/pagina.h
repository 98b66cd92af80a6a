// One self-contained HTML page for a teacher to open from disk: the nucleus
// panel (a search box, the level diagrams, the prediction, the measurement
// and the verdict of one nucleus), the summary, the Schmidt diagram, the
// chart of nuclides and the whole table, sortable by any column and
// filterable. Nothing is fetched: the figures are inline SVG; the style, the
// script and the panel's data (painel.h) are in the page.
//
// With the terminal, the page also holds the dialogue program: it loads
// xterm.css, xterm.js, modelo_camadas2a.js and terminal.js from beside it,
// and the panel follows each calculation typed there. Its panel can then
// compute configuration mixing itself (<section id="painel"
// data-ic="ic_pagina.js">): the library's module runs in a Web Worker made
// from that script beside the page (tools/wasm_build.sh writes it). Its figures and data
// are then in a script beside it, dados_pagina.js (carga_pagina), which the
// page loads once the dialogue's first question is on the screen.
//
// What a reader (or a browser test) can find in it: the summary's counts in
// <table id="tabela-resumo">; the figures' elements as
// svg.h says; <script id="dados-painel"> with the panel's data;
// <form id="busca"> with <input id="busca-nucleo">; the panel in
// <section id="painel">, the shown nucleus in <div id="nucleo"> with the
// level diagrams #niveis-proton and #niveis-neutron, one <li data-nivel
// data-ocupacao> per level; <table id="tabela"> in <div id="caixa-tabela">,
// whose header cells hold the field they show in data-campo, sort on a click
// (ascending first) and tell the order in aria-sort; <input id="filtro"> and
// <select id="filtro-classe"> keep only the rows that match. The script's
// window.paginaMedidas is described in pagina.js.
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"
#include "fontes/dados_medidos.h"
#include "saidas/figuras.h"
#include "saidas/resumo.h"

namespace medidas {

// `esquemas`: the panel's level schemes, JSON as saidas/niveis_medidas.h's
// json_esquemas writes it, in <script id="dados-esquemas"> (or, with the
// terminal, in the data script); "{}" for none.
std::string pagina_html(const std::vector<nucleo_comparado>& ls, const medidos& m, const resumo& r,
                        const diagrama_schmidt& d, const carta_nuclideos& c, bool terminal = false,
                        const std::string& esquemas = "{}");

// The name of the data script beside a page with the terminal.
inline constexpr const char* arquivo_carga = "dados_pagina.js";

// The data script: window.mcCarga = {"svg": {"schmidt": SVG, "carta": SVG},
// "dados": the panel's data, "esquemas": the level schemes}.
std::string carga_pagina(const std::vector<nucleo_comparado>& ls, const medidos& m,
                         const diagrama_schmidt& d, const carta_nuclideos& c,
                         const std::string& esquemas = "{}");

}  // namespace medidas
