// The page's figures of the two models side by side, on the nuclei the
// mixing tables hold: for each shell a chart of split cells (left half the
// extreme model's verdict, right half the mixing one's), and the predicted
// against the measured moments of both models with the line y = x.
//
// What a reader (or a test) can find in the result:
//   <svg id="fig-ic-SPACE"> ("fig-ic-sd", "fig-ic-pf", ...), each with one
//     <g class="par-ic" data-nucleo="NAME"><title>..</title>
//        <rect class="extremo CLASS" ../><rect class="mistura CLASS" ../></g>
//     per nucleus with a table row, CLASS as figuras.h names the classes;
//   <svg id="fig-ic-momentos"> with <line class="y-igual-x" ../> and one
//     <g class="ponto-ic extremo|mistura" data-nucleo="NAME"><title>..</title>..</g>
//     per model and odd-A nucleus with a signed measured moment.
#pragma once

#include <string>
#include <vector>

#include "saidas/formatos.h"

namespace medidas {

// The section of the page: headings, the figures and their captions; ""
// when no row has a mixing prediction.
// The figures, one per table that gives some row its ground state, in t's order.
std::string secao_ic(const std::vector<nucleo_comparado>& ls, const tabela_ic& t);

}  // namespace medidas
