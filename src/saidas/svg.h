// The two figures as SVG. The writer only places what figuras.h computed;
// every number has a fixed format, so the same data give the same bytes.
//
// What a reader (or a test) can find in the result:
//   <g id="painel-proton"> and <g id="painel-neutron">, each with
//     <line class="tique-j" data-valor="J" x1=.. x2=..>   a J tick, x1 == x2
//     <line class="tique-mu" data-valor="MU" y1=.. y2=..> a moment tick
//     <polyline class="schmidt-mais" points="x,y ...">   j = l + 1/2
//     <polyline class="schmidt-menos" points="x,y ...">  j = l - 1/2
//     <g class="ponto CLASS" data-nucleo="NAME"><title>..</title>
//        <use href="#s-CLASS" x=.. y=../></g>             one per point
//   in the chart:
//     <line class="tique-n" data-valor="N" ...>, <line class="tique-z" ...>
//     <g class="celulas CLASS"> holding one
//        <rect data-nucleo="NAME" x=.. y=.. width=.. height=..><title>..</title></rect>
//     per ground state.
#pragma once

#include <string>

#include "saidas/figuras.h"

namespace medidas {

// `arquivo`: a file of its own, with the XML declaration; else for a page.
std::string svg_schmidt(const diagrama_schmidt& d, bool arquivo);
std::string svg_carta(const carta_nuclideos& c, bool arquivo);

// Text escaped for XML and HTML content and attribute values.
std::string escapar(const std::string& s);

// The pieces every figure is written with; coordinates in texto_pixel's
// fixed format, so that the same data give the same bytes. `extra` holds
// further attributes, starting with a blank.
void atributo(std::string& s, const char* nome, const std::string& valor);  // ` nome="valor"`
void texto(std::string& s, double x, double y, const std::string& t, const char* extra = "");
void linha_svg(std::string& s, double x1, double y1, double x2, double y2, const char* extra);
// The black frame of a plot's area.
void moldura(std::string& s, const area& a);
// The ticks of a horizontal axis below the plot at `base`, and of a vertical
// one left of it at `esquerda`, each labelled; `classe` names their lines.
void tiques_x(std::string& s, const char* classe, const std::vector<tique>& ts, double base);
void tiques_y(std::string& s, const char* classe, const std::vector<tique>& ts, double esquerda);

}  // namespace medidas
