/*
 * Builds the Schmidt diagram and the nuclide chart as SVG text, each function appending its piece
 * to one string. inicio opens the root element, writes the definitions and lays the white ground;
 * svg_schmidt or svg_carta then draws the content and closes the root. Positions arrive already in
 * pixels, and what is added here is offsets for labels, ticks and legends. SVG paints in document
 * order, so the order of the calls decides what covers what. Shapes and patterns are defined once
 * and referenced by ids built from id_classe, so definitions and uses must agree on those names.
 */
#include "saidas/svg.h"

#include <cstdio>

namespace medidas {
namespace {

std::string px(double v) { return texto_pixel(v); }

void abrir_svg(std::string& s, double largura, double altura, const char* id, bool arquivo) {
  // An XML declaration may stand just at the very start of a document, so it is left out when the
  // figure is to be placed inside another one.
  if (arquivo) s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  atributo(s, "id", id);
  atributo(s, "width", px(largura));
  atributo(s, "height", px(altura));
  // The viewBox has the same size as the figure, so one user unit is one pixel at natural size.
  atributo(s, "viewBox", "0 0 " + px(largura) + " " + px(altura));
  s += " font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13\">\n";
}

// The leading space lets the count be appended straight to a legend label.
std::string contagem(std::size_t n) { return " (" + std::to_string(n) + ")"; }

// The marker of each class, centred on the origin: a shape per class, so
// that none is told by colour alone.
void marcadores(std::string& s) {
  // Shared by the three filled markers. The ids written below must equal "s-" plus id_classe of
  // their class, because usar builds its references that way.
  const char* borda = " stroke=\"#000000\" stroke-width=\"0.8\" fill-opacity=\"0.9\"";
  s += "<circle id=\"s-concorda\" r=\"5\" fill=\"";
  s += cor_classe(classe_figura::concorda);
  s += '"';
  s += borda;
  s += "/>\n<path id=\"s-paridade\" d=\"M0,-6.5 L5.6,3.2 L-5.6,3.2 Z\" fill=\"";
  s += cor_classe(classe_figura::paridade);
  s += '"';
  s += borda;
  s += "/>\n<rect id=\"s-discorda\" x=\"-4.5\" y=\"-4.5\" width=\"9\" height=\"9\" fill=\"";
  s += cor_classe(classe_figura::discorda);
  s += '"';
  s += borda;
  // Here the class colour is on the outline and the fill is white, so this marker carries its own
  // stroke and does not take borda.
  s += "/>\n<path id=\"s-sem-atribuicao\" d=\"M0,-6 L6,0 L0,6 L-6,0 Z\" fill=\"#ffffff\" "
       "fill-opacity=\"0.6\" stroke=\"";
  s += cor_classe(classe_figura::sem_atribuicao);
  s += "\" stroke-width=\"1.8\"/>\n";
}

// Since the markers are centred on the origin, x and y place the centre of the shape. par_par has
// no marker defined, so k must be one of the other four classes.
void usar(std::string& s, classe_figura k, double x, double y) {
  s += "<use href=\"#s-";
  s += id_classe(k);
  s += '"';
  atributo(s, "x", px(x));
  atributo(s, "y", px(y));
  s += "/>";
}

// Gives the "x1,y1 x2,y2" form of a points attribute; an empty list gives an empty string.
std::string pontos_linha(const std::vector<vertice>& vs) {
  std::string s;
  for (const vertice& v : vs) {
    if (!s.empty()) s += ' ';
    s += px(v.x) + "," + px(v.y);
  }
  return s;
}

// The title of a vertical axis, turned to read upwards beside it.
void titulo_y(std::string& s, const area& a, const std::string& t) {
  // The same point is both the text's anchor and the centre of the rotation, so the title turns in
  // place; rotating about the origin would carry it away from the axis.
  const std::string meio = px(a.topo + a.altura / 2);
  const std::string xr = px(a.esquerda - 44);
  s += "<text x=\"" + xr + "\" y=\"" + meio + "\" transform=\"rotate(-90 " + xr + " " + meio +
       ")\" text-anchor=\"middle\" font-size=\"14\">";
  s += escapar(t);
  s += "</text>\n";
}

void painel(std::string& s, const painel_schmidt& p) {
  const area& a = p.a;
  // y grows downwards in SVG, so the bottom edge is the top plus the height: a top of 50 and a
  // height of 400 give 450.
  const double direita = a.esquerda + a.largura, base = a.topo + a.altura;
  s += p.proton ? "<g id=\"painel-proton\" class=\"painel\">\n"
                : "<g id=\"painel-neutron\" class=\"painel\">\n";
  texto(s, a.esquerda + a.largura / 2, a.topo - 14, p.titulo,
        " text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\"");
  // Grid first, then the frame, the lines and the points on top.
  for (const tique& t : p.tiques_mu) {
    // The line at zero is darker than the rest. The comparison is exact, so a tick that is merely
    // close to 0.0 gets the pale colour.
    linha_svg(s, a.esquerda, t.pixel, direita, t.pixel,
              t.valor == 0.0 ? " stroke=\"#888888\" stroke-width=\"1\""
                             : " stroke=\"#e4e4e4\" stroke-width=\"1\"");
  }
  moldura(s, a);
  tiques_x(s, "tique-j", p.tiques_j, base);
  tiques_y(s, "tique-mu", p.tiques_mu, a.esquerda);
  texto(s, a.esquerda + a.largura / 2, base + 42, "J, spin medido (\xc4\xa7)",
        " text-anchor=\"middle\" font-size=\"14\"");
  titulo_y(s, a, "momento magnético \xce\xbc (\xce\xbcN)");
  s += "<polyline class=\"schmidt-mais\"";
  atributo(s, "points", pontos_linha(p.mais));
  s += " fill=\"none\" stroke=\"#000000\" stroke-width=\"1.8\"/>\n";
  // The dash pattern is repeated in the legend of svg_schmidt; change both together.
  s += "<polyline class=\"schmidt-menos\"";
  atributo(s, "points", pontos_linha(p.menos));
  s += " fill=\"none\" stroke=\"#000000\" stroke-width=\"1.8\" stroke-dasharray=\"7 4\"/>\n";
  // Each line named at its right end, above it.
  if (!p.mais.empty()) {
    // Takes the last vertex as the right end, so the vertices must run from left to right.
    texto(s, p.mais.back().x - 4, p.mais.back().y - 8, "l + 1/2",
          " text-anchor=\"end\" font-style=\"italic\"");
    // Guarded by the test of mais alone, so menos must have vertices whenever mais has.
    texto(s, p.menos.back().x - 4, p.menos.back().y - 8, "l \xe2\x88\x92 1/2",
          " text-anchor=\"end\" font-style=\"italic\"");
  }
  s += "<g class=\"pontos\">\n";
  for (const ponto_schmidt& q : p.pontos) {
    s += "<g class=\"ponto ";
    s += id_classe(q.k);
    s += '"';
    // Escaped by the caller because atributo writes its value as it stands.
    atributo(s, "data-nucleo", escapar(q.nome));
    s += "><title>";
    // A title child is what browsers show as the tooltip of the group, here of the whole marker.
    s += escapar(q.dica);
    s += "</title>";
    usar(s, q.k, q.x, q.y);
    s += "</g>\n";
  }
  s += "</g>\n</g>\n";
}

// The patterns of the chart's cells: each fills one cell whatever its size,
// a colour and a mark per class.
void padroes(std::string& s) {
  const classe_figura ks[] = {classe_figura::par_par, classe_figura::concorda,
                              classe_figura::paridade, classe_figura::discorda,
                              classe_figura::sem_atribuicao};
  for (classe_figura k : ks) {
    // The "t-" prefix keeps these ids apart from the "s-" ids of the markers, since ids must be
    // unique if both figures stand in one page.
    s += "<pattern id=\"t-";
    s += id_classe(k);
    // With both units set to objectBoundingBox, lengths are fractions of the filled shape: on a
    // cell 8 pixels wide, a radius of 0.2 is drawn as 1.6 pixels.
    s += "\" patternUnits=\"objectBoundingBox\" patternContentUnits=\"objectBoundingBox\" "
         "width=\"1\" height=\"1\">";
    const std::string cor = cor_classe(k);
    switch (k) {
      case classe_figura::par_par:
        s += "<rect width=\"1\" height=\"1\" fill=\"" + cor + "\"/>";
        break;
      case classe_figura::concorda:
        s += "<rect width=\"1\" height=\"1\" fill=\"" + cor +
             "\"/><circle cx=\"0.5\" cy=\"0.5\" r=\"0.2\" fill=\"#ffffff\"/>";
        break;
      case classe_figura::paridade:
        s += "<rect width=\"1\" height=\"1\" fill=\"" + cor +
             "\"/><path d=\"M0,1 L1,0\" stroke=\"#000000\" stroke-width=\"0.16\"/>";
        break;
      case classe_figura::discorda:
        s += "<rect width=\"1\" height=\"1\" fill=\"" + cor +
             "\"/><path d=\"M0,0 L1,1 M0,1 L1,0\" stroke=\"#000000\" stroke-width=\"0.16\"/>";
        break;
      case classe_figura::sem_atribuicao:
        // The stroke is centred on the inner rectangle's edge at 0.12, so a width of 0.14 covers
        // 0.05 to 0.19 and stays inside the cell.
        s += "<rect width=\"1\" height=\"1\" fill=\"#ffffff\"/><rect x=\"0.12\" y=\"0.12\" "
             "width=\"0.76\" height=\"0.76\" fill=\"none\" stroke=\"" +
             cor + "\" stroke-width=\"0.14\"/>";
        break;
    }
    s += "</pattern>\n";
  }
}

}  // namespace

// The value goes in unescaped: pass it through escapar first if it may hold quotes, ampersands or
// angle brackets.
void atributo(std::string& s, const char* nome, const std::string& valor) {
  s += ' ';
  s += nome;
  s += "=\"";
  s += valor;
  s += '"';
}

// y is the baseline of the text. The text is escaped here, so an already escaped one would show
// its entities; extra is raw markup and must begin with a space.
void texto(std::string& s, double x, double y, const std::string& t, const char* extra) {
  s += "<text";
  atributo(s, "x", texto_pixel(x));
  atributo(s, "y", texto_pixel(y));
  s += extra;
  s += '>';
  s += escapar(t);
  s += "</text>\n";
}

// Each mark runs 6 pixels down from the axis, with its label centred under it. data-valor keeps
// the tick's value beside its position, written with the pixel format.
void tiques_x(std::string& s, const char* classe, const std::vector<tique>& ts, double base) {
  for (const tique& t : ts) {
    s += "<line class=\"";
    s += classe;
    s += "\"";
    atributo(s, "data-valor", px(t.valor));
    atributo(s, "x1", px(t.pixel));
    atributo(s, "y1", px(base));
    atributo(s, "x2", px(t.pixel));
    atributo(s, "y2", px(base + 6));
    s += " stroke=\"#000000\"/>\n";
    texto(s, t.pixel, base + 20, t.rotulo, " text-anchor=\"middle\"");
  }
}

void tiques_y(std::string& s, const char* classe, const std::vector<tique>& ts, double esquerda) {
  for (const tique& t : ts) {
    s += "<line class=\"";
    s += classe;
    s += "\"";
    atributo(s, "data-valor", px(t.valor));
    atributo(s, "x1", px(esquerda - 6));
    atributo(s, "y1", px(t.pixel));
    atributo(s, "x2", px(esquerda));
    atributo(s, "y2", px(t.pixel));
    s += " stroke=\"#000000\"/>\n";
    texto(s, esquerda - 9, t.pixel + 4.5, t.rotulo, " text-anchor=\"end\"");
  }
}

// Without a fill, the frame leaves visible the grid that painel draws before it.
void moldura(std::string& s, const area& a) {
  s += "<rect";
  atributo(s, "x", texto_pixel(a.esquerda));
  atributo(s, "y", texto_pixel(a.topo));
  atributo(s, "width", texto_pixel(a.largura));
  atributo(s, "height", texto_pixel(a.altura));
  s += " fill=\"none\" stroke=\"#000000\"/>\n";
}

// With an empty extra the line has no stroke of its own and shows just if an enclosing group sets
// one.
void linha_svg(std::string& s, double x1, double y1, double x2, double y2, const char* extra) {
  s += "<line";
  atributo(s, "x1", texto_pixel(x1));
  atributo(s, "y1", texto_pixel(y1));
  atributo(s, "x2", texto_pixel(x2));
  atributo(s, "y2", texto_pixel(y2));
  s += extra;
  s += "/>\n";
}

// A single pass, so the ampersands it writes are not escaped again. Bytes of accented UTF-8
// letters match none of the cases and are copied unchanged. The apostrophe needs no case because
// attributes here are in double quotes.
std::string escapar(const std::string& t) {
  std::string s;
  s.reserve(t.size());
  for (char c : t) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

namespace {

constexpr const char* fontes_svg =
    "Dados: NUBASE2020 (Kondev et al. 2021); momentos: IAEA INDC(NDS)-0794 e -0816 (Stone); "
    "onde faltam, INDC(NDS)-0658 (Stone 2014, via EasySpin)";

// What opens every figure: the root element, its title for a reader, the
// definitions it uses, a white ground, the visible title and the sources.
void inicio(std::string& s, double largura, double altura, const char* id, bool arquivo,
            const char* titulo, void (*definicoes)(std::string&), const char* titulo_visivel) {
  abrir_svg(s, largura, altura, id, arquivo);
  s += "<title>";
  // Written raw, unlike titulo_visivel, which texto escapes; it must therefore hold no markup
  // characters.
  s += titulo;
  s += "</title>\n<defs>\n";
  // The callback appends the figure's own definitions: marcadores for the Schmidt diagram, padroes
  // for the chart.
  definicoes(s);
  // The ground has to be the first thing painted, or it would hide whatever came before it.
  s += "</defs>\n<rect";
  atributo(s, "width", px(largura));
  atributo(s, "height", px(altura));
  s += " fill=\"#ffffff\"/>\n";
  texto(s, largura / 2, 30, titulo_visivel,
        " text-anchor=\"middle\" font-size=\"18\" font-weight=\"bold\"");
  // The data's sources, as data/README.md asks of every figure made from them.
  texto(s, 10, altura - 8, fontes_svg, " font-size=\"11\" fill=\"#333333\"");
}

}  // namespace

std::string svg_schmidt(const diagrama_schmidt& d, bool arquivo) {
  std::string s;
  inicio(s, d.largura, d.altura, "fig-schmidt", arquivo,
         "Diagrama de Schmidt: momentos magnéticos medidos de núcleos de A ímpar e as linhas de "
         "Schmidt",
         marcadores, "Diagrama de Schmidt: o momento magnético medido e as duas linhas");
  // inicio has already written the markers that the points refer to, and the legend below uses the
  // same ones.
  for (const painel_schmidt& p : d.paineis) painel(s, p);
  // The legend: the markers in two columns of two, then the lines.
  s += "<g class=\"legenda\">\n";
  const classe_figura ks[] = {classe_figura::concorda, classe_figura::paridade,
                              classe_figura::discorda, classe_figura::sem_atribuicao};
  const double y0 = d.altura - 60;
  for (int i = 0; i < 4; ++i) {
    // The four entries share y0 and stand at x = 90, 315, 540 and 765.
    const double x = 90.0 + 225.0 * i;
    usar(s, ks[i], x, y0);
    s += '\n';
    // The enumerator's value indexes the counts, so the order of ks can be chosen for display
    // without disturbing them.
    texto(s, x + 12, y0 + 4.5,
          std::string(texto_classe(ks[i])) + contagem(d.contagem[static_cast<std::size_t>(ks[i])]));
  }
  // Between the markers at altura - 60 and the sources that inicio writes at altura - 8.
  const double y1 = d.altura - 30;
  linha_svg(s, 80, y1, 110, y1, " stroke=\"#000000\" stroke-width=\"1.8\"");
  texto(s, 116, y1 + 4.5, "Schmidt, j = l + 1/2");
  linha_svg(s, 305, y1, 335, y1,
            " stroke=\"#000000\" stroke-width=\"1.8\" stroke-dasharray=\"7 4\"");
  texto(s, 341, y1 + 4.5, "Schmidt, j = l \xe2\x88\x92 1/2");
  texto(s, 530, y1 + 4.5, "um ponto por núcleo de A ímpar com \xce\xbc medido (com sinal) num só J",
        " font-size=\"12\"");
  s += "</g>\n</svg>\n";
  return s;
}

std::string svg_carta(const carta_nuclideos& c, bool arquivo) {
  std::string s;
  inicio(s, c.largura, c.altura, "fig-carta", arquivo,
         "Carta de nuclídeos: a previsão de J\xcf\x80 do modelo frente ao NUBASE2020", padroes,
         "Carta de nuclídeos: o J\xcf\x80 previsto pelo modelo frente ao medido (NUBASE2020)");
  const area& a = c.a;
  const double direita = a.esquerda + a.largura, base = a.topo + a.altura;
  moldura(s, a);
  // All cells have the same side, so its text is made once.
  const std::string lado = px(c.lado);
  // One group per class lets the fill be stated once and inherited, while the pattern still scales
  // to each rectangle. The cells are scanned again for each class, and a class without cells
  // leaves an empty group. The classes must number from 0 to n_classes - 1 without gaps.
  for (std::size_t k = 0; k < n_classes; ++k) {
    const auto kf = static_cast<classe_figura>(k);
    s += "<g class=\"celulas ";
    s += id_classe(kf);
    s += "\" fill=\"url(#t-";
    s += id_classe(kf);
    s += ")\">\n";
    for (const celula& x : c.celulas) {
      if (x.k != kf) continue;
      s += "<rect";
      atributo(s, "data-nucleo", escapar(x.nome));
      // Cells come by their centre and a rect is placed by its corner: a centre at 100 with a side
      // of 8 starts at 96.
      atributo(s, "x", px(x.x - c.lado / 2));
      atributo(s, "y", px(x.y - c.lado / 2));
      atributo(s, "width", lado);
      atributo(s, "height", lado);
      s += "><title>";
      s += escapar(x.dica);
      s += "</title></rect>\n";
    }
    s += "</g>\n";
  }
  // The magic numbers: two lines along the edges of their column or row,
  // the number outside the plot (N above it, Z at its right).
  s += "<g class=\"magicos\" stroke=\"#000000\" stroke-width=\"0.7\" pointer-events=\"none\">\n";
  // Drawn over the cells, so the group turns pointer events off; otherwise the lines would take
  // the hover from the tooltips beneath them.
  for (const faixa_magica& m : c.magicas) {
    for (double v : {m.de, m.a}) {
      if (m.de_n) {
        // No stroke is given because the group opened above supplies colour and width.
        linha_svg(s, v, a.topo, v, base, "");
      } else {
        linha_svg(s, a.esquerda, v, direita, v, "");
      }
    }
  }
  s += "</g>\n<g class=\"magicos-rotulos\" font-weight=\"bold\" font-size=\"12\">\n";
  for (const faixa_magica& m : c.magicas) {
    // The labels have a group of their own, since inside the previous one the letters would
    // inherit its stroke. Edges at 100 and 108 put the number at 104.
    const double meio = (m.de + m.a) / 2;
    if (m.de_n) {
      texto(s, meio, a.topo - 6, std::to_string(m.numero), " text-anchor=\"middle\"");
    } else {
      texto(s, direita + 4, meio + 4, std::to_string(m.numero));
    }
  }
  s += "</g>\n";
  // Unlike the Schmidt panels, the chart has no grid, so the ticks can follow the cells.
  tiques_x(s, "tique-n", c.tiques_n, base);
  tiques_y(s, "tique-z", c.tiques_z, a.esquerda);
  texto(s, a.esquerda + a.largura / 2, base + 44, "N, número de nêutrons",
        " text-anchor=\"middle\" font-size=\"14\"");
  titulo_y(s, a, "Z, número de prótons");
  // The legend at the right of the plot.
  const double lx = direita + 40, ly = a.topo + 10;
  s += "<g class=\"legenda\">\n";
  texto(s, lx, ly, "Estado fundamental:", " font-weight=\"bold\"");
  for (std::size_t k = 0; k < n_classes; ++k) {
    const auto kf = static_cast<classe_figura>(k);
    // Rows are 26 pixels apart: the first square is at ly + 16, the second at ly + 42, the third
    // at ly + 68.
    const double y = ly + 16 + 26.0 * static_cast<double>(k);
    s += "<rect";
    atributo(s, "x", px(lx));
    atributo(s, "y", px(y));
    // The same patterns as the cells, scaled to this 16-pixel square, so the legend shows the
    // marks exactly as the chart does.
    s += " width=\"16\" height=\"16\" fill=\"url(#t-";
    s += id_classe(kf);
    s += ")\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    texto(s, lx + 24, y + 12.5, std::string(texto_classe(kf)) + contagem(c.contagem[k]));
  }
  // Placed below the last row, so it moves by itself when n_classes changes: five classes give ly
  // + 156.
  const double ym = ly + 16 + 26.0 * n_classes + 10;
  linha_svg(s, lx, ym, lx, ym + 16, " stroke=\"#000000\" stroke-width=\"0.7\"");
  linha_svg(s, lx + 6, ym, lx + 6, ym + 16, " stroke=\"#000000\" stroke-width=\"0.7\"");
  texto(s, lx + 24, ym + 12.5, "número mágico de N ou Z");
  texto(s, lx, ym + 44, "ímpar-ímpar: J medido dentro do", " font-size=\"12\"");
  texto(s, lx, ym + 60, "intervalo previsto conta como", " font-size=\"12\"");
  texto(s, lx, ym + 76, "concorda; fora dele, discorda", " font-size=\"12\"");
  // Closes the legend and then the root element that abrir_svg opened.
  s += "</g>\n</svg>\n";
  return s;
}

}  // namespace medidas
