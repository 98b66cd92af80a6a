// One self-contained HTML page for a teacher to open from disk: the
// summary, the Schmidt diagram, the chart of nuclides and the whole table,
// sortable by any column and filterable. Nothing is fetched: the figures are
// inline SVG, the style and the script are in the page.
//
// What a reader (or a browser test) can find in it: the figures' elements as
// svg.h says; <table id="tabela">, one <tbody> row per ground state with
// data-k the figures' class; each header cell sorts on a click, ascending
// first, and tells the order in aria-sort; <input id="filtro"> and
// <select id="filtro-classe"> hide the rows that do not match.
#pragma once

#include <string>
#include <vector>

#include "medidas/figuras.h"
#include "medidas/tabela.h"

namespace medidas {

std::string pagina_html(const std::vector<linha>& ls, const std::string& resumo,
                        const diagrama_schmidt& d, const carta_nuclideos& c);

}  // namespace medidas
