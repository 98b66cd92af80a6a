/*
 * Turns levels that are already paired into one SVG string, appended from top to bottom.
 * svg_esquema first settles which measured levels are drawn and how far the energy scale reaches,
 * since the heights of the levels depend on it. The levels then become marks, afastar spaces the
 * labels of a column, and desenhar writes line, label and leader. Drawing the levels also records
 * their heights in y_calc and y_med, which the pair lines and the E2 arrows read, so the levels
 * must come first.
 */
#include "saidas/esquema.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "ic/eletromagnetico.h"
#include "saidas/figuras.h"
#include "saidas/formatos.h"
#include "saidas/svg.h"

namespace saidas {
namespace {

using comparacao::motivo;
using medidas::atributo;
using medidas::escapar;
using medidas::texto;

std::string px(double v) { return medidas::texto_pixel(v); }

std::string mev(double e) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", e);
  return b;
}

// altura is the height without the electromagnetic legend; svg_esquema adds the room for that. The
// last source line has its baseline at 785, which leaves 31 px below it.
constexpr double largura = 820, altura = 816;
constexpr double topo = 120, base = 660;  // the energy axis, 0 at base
constexpr double eixo = 52;
constexpr double folga_rotulo = 13;  // least distance of two labels of a column

// The four columns: where the lines go and on which side the labels stand.
struct coluna {
  double x1, x2;
  bool rotulo_esquerda;
  const char* titulo;
};
// The paired columns stand in the middle, so that the pair lines cross just the gap from 352 to
// 472; levels without a partner go to the outside.
constexpr coluna calc_sem{112, 162, true, "calculado, sem par"};
constexpr coluna calc_par{262, 352, true, "calculado"};
constexpr coluna med_par{472, 562, false, "medido"};
constexpr coluna med_sem{672, 722, false, "medido, sem par"};

struct marca {
  // SVG's y grows downwards, so a higher level has a smaller y. The label's own height, y_rot,
  // means nothing until afastar has run.
  double y;         // of the level
  std::string rot;  // its label
  double y_rot = 0;
  std::string extra = {};  // drawn after the label (a computed Q)
};

// Labels of one column moved apart, lowest level first, so that close
// levels keep readable labels; each label is joined to its level below.
void afastar(std::vector<marca>& ms) {
  // Pointers are sorted, not the marks: the callers keep a vector of indices parallel to ms, and
  // reordering ms itself would give the marks to other levels.
  std::vector<marca*> o;
  for (marca& m : ms) o.push_back(&m);
  std::stable_sort(o.begin(), o.end(), [](const marca* a, const marca* b) { return a->y > b->y; });
  double anterior = 1e9;
  for (marca* m : o) {
    // Labels move up, by no more than the one below requires: levels at y 660, 655 and 600 get
    // labels at 660, 647 and 600. The starting 1e9 leaves the lowest label at its own level.
    m->y_rot = std::min(m->y, anterior - folga_rotulo);
    anterior = m->y_rot;
  }
}

// A level's line and its label, inside the group the caller opened.
void desenhar(std::string& s, const coluna& c, const marca& m, bool par) {
  medidas::linha_svg(s, c.x1, m.y, c.x2, m.y,
                     par ? " stroke=\"#000000\" stroke-width=\"2\""
                         : " stroke=\"#555555\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"");
  // The text stands 4 px beyond the leader's outer end. The 4 added to y lowers the baseline, so
  // that the characters are roughly centred on y_rot.
  const double xr = c.rotulo_esquerda ? c.x1 - 34 : c.x2 + 34;
  texto(s, xr, m.y_rot + 4, m.rot + m.extra,
        c.rotulo_esquerda ? " text-anchor=\"end\" font-size=\"12\"" : " font-size=\"12\"");
  // A thin leader from the label to its level.
  const double xa = c.rotulo_esquerda ? c.x1 - 30 : c.x2 + 30;
  const double xb = c.rotulo_esquerda ? c.x1 : c.x2;
  medidas::linha_svg(s, xa, m.y_rot, xb, m.y, " stroke=\"#000000\" stroke-width=\"0.6\"");
}

std::string texto_jpi_calculado(const comparacao::calculado& c) {
  return medidas::texto_valor({c.dois_j, c.paridade});
}

std::string texto_meia_vida(const fontes::meia_vida& t) {
  switch (t.t) {
    case fontes::meia_vida::tipo::desconhecida:
      return "meia-vida não dada";
    case fontes::meia_vida::tipo::estavel:
      return "estável";
    case fontes::meia_vida::tipo::segundos:
      return "meia-vida " + t.texto + " s";
  }
  return "";
}

// The words of t in lines of at most n bytes (a word longer stays whole).
std::vector<std::string> linhas_de(const std::string& t, std::size_t n) {
  std::vector<std::string> ls;
  std::string l;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t f = t.find(' ', i);
    if (f == std::string::npos) f = t.size();
    const std::string w = t.substr(i, f - i);
    i = f + 1;
    // The 1 is the joining space: with n = 5, "aa bb cc" gives "aa bb", as 2 + 1 + 2 still fits,
    // and then "cc". Accented letters take more than one byte in UTF-8, so such text wraps before
    // n visible characters.
    if (!l.empty() && l.size() + 1 + w.size() > n) {
      ls.push_back(l);
      l.clear();
    }
    l += (l.empty() ? "" : " ") + w;
  }
  if (!l.empty()) ls.push_back(l);
  return ls;
}

// The legend's lines of the electromagnetic side.
std::vector<std::string> legenda_em(const em_esquema& m) {
  std::vector<std::string> ls;
  const auto junta = [&](const std::string& t) {
    for (const std::string& l : linhas_de(t, 130)) ls.push_back(l);
  };
  junta("Setas: B(E2) calculado, " + m.quais + "; largura de 1 px por " +
        medidas::numero_impresso("%.0f", e2_por_pixel) +
        " e\xc2\xb2 fm\xe2\x81\xb4 (no mínimo 0,5 px); sem seta abaixo de 1 e\xc2\xb2 "
        "fm\xe2\x81\xb4. Ao lado do J\xcf\x80 calculado, Q: momento de quadrupolo "
        "espectroscópico em e fm\xc2\xb2, em M = J.");
  junta("Convenções: " + m.convencoes + ".");
  junta(ic::regra_forma);
  if (!m.forma.empty()) junta(m.forma);
  return ls;
}

// The finest step that cuts the axis into at most 12 intervals: for 5 MeV, 0.25 would give 20 and
// is refused, while 0.5 gives 10 and is taken. Above 120 MeV the step is 20.
double passo_tiques(double emax) {
  for (double p : {0.25, 0.5, 1.0, 2.0, 5.0, 10.0}) {
    if (emax / p <= 12) return p;
  }
  return 20.0;
}

}  // namespace

// The legend in svg_esquema spells out t, p, c and s by hand, so a letter changed here must be
// changed there too.
const char* letra_motivo(motivo m) {
  switch (m) {
    case motivo::par:
      return "";
    case motivo::energia_incerta:
      return "x";
    case motivo::nao_firme:
      return "t";
    case motivo::paridade_fora:
      return "p";
    case motivo::acima_completeza:
      return "c";
    case motivo::sem_calculado:
      return "s";
  }
  return "?";
}

std::string svg_esquema(const esquema& e, bool arquivo) {
  assert(e.p.medidos.size() == e.ns.size());
  assert(e.p.parceiro.size() == e.cs.size());
  assert(e.emax >= 0.0);
  assert(!e.em || e.em->q.size() == e.cs.size());
  const std::vector<std::string> linhas_em = e.em ? legenda_em(*e.em) : std::vector<std::string>{};
  // The same 8 px gap and 15 px per line that the end of the legend steps through. Four lines give
  // 884 px with the last baseline at 853, so the lower margin stays 31 px.
  const double alto = altura + 15.0 * static_cast<double>(linhas_em.size()) + (e.em ? 8 : 0);

  // Which measured levels are drawn: comparable ones up to emax.
  std::vector<std::size_t> desenhados;
  std::size_t incertos = 0;
  // Starts at emax and grows to cover partners above it and the computed states, which are drawn
  // whatever their energy.
  double escala = e.emax;
  for (std::size_t i = 0; i < e.ns.size(); ++i) {
    if (!e.ns[i].comparavel()) {
      ++incertos;
    } else if (e.ns[i].energia <= e.emax || e.p.medidos[i].m == motivo::par) {
      // A partner above emax is drawn too, so that every pair has its line.
      desenhados.push_back(i);
      escala = std::max(escala, e.ns[i].energia);
    }
  }
  for (const comparacao::calculado& c : e.cs) escala = std::max(escala, c.ex);
  // With emax = 0 and nothing but ground states, y_de would otherwise divide by zero.
  if (escala <= 0) escala = 1;
  // Linear, with 0 MeV at 660 and escala at 120: for escala = 9, a level at 3 MeV lies at 660 -
  // 540 * 3 / 9 = 480. escala is captured by reference, so it must be final before the first call.
  const auto y_de = [&](double en) { return base - (base - topo) * en / escala; };

  std::string s;
  if (arquivo) s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"fig-esquema\"";
  atributo(s, "width", px(largura));
  atributo(s, "height", px(alto));
  atributo(s, "viewBox", "0 0 " + px(largura) + " " + px(alto));
  s += " font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13\">\n";
  const std::string titulo =
      e.nucleo + ": níveis calculados (" + e.calculo + ") e medidos (RIPL-3), energia de excitação";
  s += "<title>" + escapar(titulo) + "</title>\n";
  s += "<rect width=\"" + px(largura) + "\" height=\"" + px(alto) + "\" fill=\"#ffffff\"/>\n";
  texto(s, largura / 2, 30, titulo,
        " text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
  for (const coluna* c : {&calc_sem, &calc_par, &med_par, &med_sem}) {
    texto(s, (c->x1 + c->x2) / 2, topo - 40, c->titulo,
          " text-anchor=\"middle\" font-size=\"13\" font-weight=\"bold\"");
  }

  // The energy axis.
  s += "<g class=\"eixo\">\n";
  medidas::linha_svg(s, eixo, base, eixo, topo, " stroke=\"#000000\"");
  const double passo = passo_tiques(escala);
  // Multiples of the step rather than a running sum, so no error builds up; the 1e-9 keeps the top
  // tick when escala falls short of it by rounding.
  for (int k = 0; k * passo <= escala + 1e-9; ++k) {
    const double en = k * passo, y = y_de(en);
    medidas::linha_svg(s, eixo - 5, y, eixo, y, " stroke=\"#000000\"");
    char b[16];
    std::snprintf(b, sizeof b, passo < 1 ? "%.2f" : "%.0f", en);
    texto(s, eixo - 8, y + 4, b, " text-anchor=\"end\" font-size=\"11\"");
  }
  const std::string xr = px(eixo - 36), ym = px((topo + base) / 2);
  s += "<text x=\"" + xr + "\" y=\"" + ym + "\" transform=\"rotate(-90 " + xr + " " + ym +
       ")\" text-anchor=\"middle\" font-size=\"13\">E (MeV)</text>\n</g>\n";

  // The computed states, each in its column.
  std::vector<marca> mc_par, mc_sem;
  // ic_par[j] is the index in cs of the mark mc_par[j], and ic_sem goes with mc_sem, so each pair
  // must be pushed together.
  std::vector<std::size_t> ic_par, ic_sem;
  for (std::size_t k = 0; k < e.cs.size(); ++k) {
    marca m{y_de(e.cs[k].ex), texto_jpi_calculado(e.cs[k])};
    if (e.em && e.em->q[k]) m.extra = " Q " + medidas::numero_impresso("%+.1f", *e.em->q[k]);
    if (e.p.parceiro[k] >= 0) {
      mc_par.push_back(m);
      ic_par.push_back(k);
    } else {
      mc_sem.push_back(m);
      ic_sem.push_back(k);
    }
  }
  afastar(mc_par);
  afastar(mc_sem);
  // Filled by the two calls of grupo_calc, which together cover every computed state, since a
  // state goes to one column or the other.
  std::vector<double> y_calc(e.cs.size());
  const auto grupo_calc = [&](const std::vector<marca>& ms, const std::vector<std::size_t>& ix,
                              const coluna& c, bool par) {
    for (std::size_t j = 0; j < ms.size(); ++j) {
      const comparacao::calculado& x = e.cs[ix[j]];
      // The level's own height, not the label's, so that pair lines and arrows meet the drawn
      // line.
      y_calc[ix[j]] = ms[j].y;
      s += par ? "<g class=\"nivel calculado par\"" : "<g class=\"nivel calculado sem-par\"";
      // Counted from 0, as in cs, while the tip below counts from 1: index 2 reads "calculado 3".
      atributo(s, "data-indice", std::to_string(ix[j]));
      atributo(s, "data-jpi", escapar(ms[j].rot));
      atributo(s, "data-e", mev(x.ex));
      const std::string q =
          e.em && e.em->q[ix[j]]
              ? ", Q = " + medidas::numero_impresso("%+.2f", *e.em->q[ix[j]]) + " e fm\xc2\xb2"
              : "";
      s += "><title>" +
           escapar("calculado " + std::to_string(ix[j] + 1) + ": " + ms[j].rot + ", " + mev(x.ex) +
                   " MeV" + q + (par ? "" : ", sem nível medido como par")) +
           "</title>\n";
      desenhar(s, c, ms[j], par);
      s += "</g>\n";
    }
  };
  grupo_calc(mc_par, ic_par, calc_par, true);
  grupo_calc(mc_sem, ic_sem, calc_sem, false);

  // The measured levels drawn.
  std::vector<marca> mm_par, mm_sem;
  std::vector<std::size_t> im_par, im_sem;
  for (std::size_t i : desenhados) {
    const fontes::nivel_medido& v = e.ns[i];
    const motivo m = e.p.medidos[i].m;
    std::string rot = v.jp.texto.empty() ? "?" : v.jp.texto;
    if (m != motivo::par) rot += std::string(" [") + letra_motivo(m) + "]";
    (m == motivo::par ? mm_par : mm_sem).push_back({y_de(v.energia), rot});
    (m == motivo::par ? im_par : im_sem).push_back(i);
  }
  afastar(mm_par);
  afastar(mm_sem);
  // Levels not drawn keep 0.0. The pair lines read the entries of partners, which the selection
  // above keeps even beyond emax when their energy is comparable.
  std::vector<double> y_med(e.ns.size(), 0.0);
  const auto grupo_med = [&](const std::vector<marca>& ms, const std::vector<std::size_t>& ix,
                             const coluna& c, bool par) {
    for (std::size_t j = 0; j < ms.size(); ++j) {
      const fontes::nivel_medido& v = e.ns[ix[j]];
      const motivo m = e.p.medidos[ix[j]].m;
      y_med[ix[j]] = ms[j].y;
      s += par ? "<g class=\"nivel medido par\"" : "<g class=\"nivel medido sem-par\"";
      atributo(s, "data-indice", std::to_string(ix[j]));
      atributo(s, "data-jpi", escapar(v.jp.texto));
      atributo(s, "data-e", mev(v.energia));
      if (!par) atributo(s, "data-motivo", letra_motivo(m));
      std::string dica =
          "medido: " + (v.jp.texto.empty() ? std::string("J\xcf\x80 não dado") : v.jp.texto) +
          " (" + fontes::texto_atribuicao(v.a) + "), " + v.texto_energia + " MeV, " +
          texto_meia_vida(v.t);
      if (!par) dica += "; sem par: " + std::string(comparacao::texto_motivo(m));
      s += "><title>" + escapar(dica) + "</title>\n";
      desenhar(s, c, ms[j], par);
      s += "</g>\n";
    }
  };
  grupo_med(mm_par, im_par, med_par, true);
  grupo_med(mm_sem, im_sem, med_sem, false);

  // The pairs.
  s += "<g class=\"ligacoes\">\n";
  for (std::size_t k = 0; k < e.cs.size(); ++k) {
    const int i = e.p.parceiro[k];
    if (i < 0) continue;
    s += "<line class=\"ligacao\"";
    atributo(s, "data-calculado", std::to_string(k));
    atributo(s, "data-medido", std::to_string(i));
    atributo(s, "x1", px(calc_par.x2));
    atributo(s, "y1", px(y_calc[k]));
    atributo(s, "x2", px(med_par.x1));
    atributo(s, "y2", px(y_med[static_cast<std::size_t>(i)]));
    s += " stroke=\"#000000\" stroke-width=\"0.9\"/>\n";
  }
  s += "</g>\n";

  // The E2 arrows, side by side across the paired computed column, each
  // from its state's level down to the lower one's.
  if (e.em) {
    s += "<g class=\"transicoes\">\n";
    int n = 0;
    for (const flecha_e2& f : e.em->e2) {
      assert(f.de < e.cs.size() && f.para < e.cs.size());
      // Skipped before n advances, so a weak transition leaves no gap among the arrows.
      if (f.be2 < be2_minimo_desenhado) continue;
      const double w = std::max(largura_minima_e2, f.be2 / e2_por_pixel);
      // Seven places 13 px apart, from 272 to 350, fit on the column's line from 262 to 352; the
      // eighth arrow drawn is back at 272.
      const double x = calc_par.x1 + 10 + 13 * (n++ % 7);
      const double y1 = y_calc[f.de], y2 = y_calc[f.para];
      const double ponta = 5 + w;
      s += "<g class=\"e2\"";
      atributo(s, "data-de", std::to_string(f.de));
      atributo(s, "data-para", std::to_string(f.para));
      atributo(s, "data-be2", medidas::numero_impresso("%.2f", f.be2));
      s += "><title>" +
           escapar("E2 " + texto_jpi_calculado(e.cs[f.de]) + " (" + std::to_string(f.de + 1) +
                   ") -> " + texto_jpi_calculado(e.cs[f.para]) + " (" + std::to_string(f.para + 1) +
                   "): B(E2) = " + medidas::numero_impresso("%.2f", f.be2) +
                   " e\xc2\xb2 fm\xe2\x81\xb4") +
           "</title>";
      const std::string traco = " stroke=\"#000000\" stroke-width=\"" + px(w) + "\"";
      // The shaft ends where the head begins: for y1 = 600, y2 = 640 and w = 12 the head is 17
      // long and the shaft runs from 600 to 623. Between levels closer than the head's length, max
      // gives a shaft of no length instead of one pointing upwards.
      medidas::linha_svg(s, x, y1, x, std::max(y1, y2 - ponta), traco.c_str());
      s += "<path d=\"M" + px(x - w / 2 - 2.5) + "," + px(y2 - ponta) + " L" + px(x + w / 2 + 2.5) +
           "," + px(y2 - ponta) + " L" + px(x) + "," + px(y2) + " Z\" fill=\"#000000\"/></g>\n";
    }
    s += "</g>\n";
  }

  // Where the measured scheme stops being complete.
  if (!e.p.completo && e.p.completeza <= escala) {
    const double y = y_de(e.p.completeza);
    s += "<line class=\"completeza\"";
    atributo(s, "data-e", mev(e.p.completeza));
    atributo(s, "x1", px(med_par.x1 - 20));
    atributo(s, "y1", px(y));
    atributo(s, "x2", px(largura - 10));
    atributo(s, "y2", px(y));
    s += " stroke=\"#000000\" stroke-width=\"0.8\" stroke-dasharray=\"2 3\"/>\n";
    texto(s, med_par.x1 - 22, y + 4, "Ec", " text-anchor=\"end\" font-size=\"11\"");
  }

  // The legend and the sources.
  s += "<g class=\"legenda\" font-size=\"11\">\n";
  double y = base + 38;
  texto(s, 20, y,
        "Linha cheia: nível com par (o n-ésimo J\xcf\x80 calculado com o n-ésimo medido de "
        "atribuição firme abaixo de Ec); tracejada: sem par.");
  y += 16;
  texto(s, 20, y, "Ec: energia do primeiro nível medido sem J\xcf\x80 firme.");
  y += 16;
  texto(s, 20, y,
        "Sem par porque: [t] J\xcf\x80 não firme; [p] paridade fora do espaço; [c] acima de Ec; "
        "[s] o cálculo não tem esse estado.");
  y += 16;
  // The note gives emax, the limit asked for, not escala, which a partner or a computed state may
  // have raised.
  std::string nota =
      "Energias de excitação, cada esquema a partir do seu estado mais baixo; "
      "medidos até " +
      mev(e.emax) + " MeV";
  if (incertos > 0) {
    nota += "; " + std::to_string(incertos) +
            (incertos == 1 ? " nível de energia relativa a uma banda de energia desconhecida (X) "
                             "não desenhado"
                           : " níveis de energia relativa a uma banda de energia desconhecida (X) "
                             "não desenhados");
  }
  texto(s, 20, y, nota + ".");
  y += 24;
  texto(s, 20, y,
        "Medido: RIPL-3, IAEA 2023, de ENSDF (R. Capote et al., Nucl. Data Sheets 110, 3107 "
        "(2009); INDC(NDS)-0702).",
        " fill=\"#333333\"");
  y += 15;
  texto(s, 20, y, "Calculado: camadas_ic, " + e.calculo + " (" + e.fonte_calculo + ").",
        " fill=\"#333333\"");
  if (!linhas_em.empty()) {
    y += 8;
    s += "<g class=\"legenda-em\">\n";
    for (const std::string& l : linhas_em) {
      y += 15;
      texto(s, 20, y, l);
    }
    s += "</g>\n";
  }
  s += "</g>\n</svg>\n";
  return s;
}

}  // namespace saidas
