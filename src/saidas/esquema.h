// The level-scheme figure: the computed states beside the measured levels
// of one nucleus, as SVG. Four columns, each level a line with its J^pi:
// computed without partner, computed with one, measured with one, measured
// without (with the letter of its reason); a line joins each pair. Black
// and grey only, partners solid and the rest dashed, so that it reads in
// print; the sources at the bottom. Every number has a fixed format, so the
// same data give the same bytes.
//
// What a reader (or a test) can find in the result:
//   <svg id="fig-esquema"> with <title>;
//   <g class="nivel calculado par|sem-par" data-indice="K" data-jpi=".."
//      data-e="MeV"><title>..</title><line ../><text>..</text></g>
//     per computed state;
//   <g class="nivel medido par|sem-par" data-indice="I" data-jpi=".."
//      data-e="MeV" data-motivo="LETTER"><title>..</title>..</g>
//     per measured level drawn (I indexes the levels given);
//   <line class="ligacao" data-calculado="K" data-medido="I" ../> per pair;
//   <line class="completeza" data-e="MeV" ../> when Ec is drawn;
//   with the electromagnetic side (esquema::em), <g class="e2"
//     data-de="K" data-para="K2" data-be2="e2 fm4"><title>..</title><line
//     ../><path ../></g> per E2 arrow, its stroke width be2 /
//     e2_por_pixel (at least largura_minima_e2), and the Q (e fm^2) of each
//     computed state with one beside its J^pi.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comparacao/pares.h"
#include "fontes/niveis.h"

namespace saidas {

// The arrows' scale: e^2 fm^4 of B(E2) per pixel of width, the least
// width, and the least B(E2) drawn.
inline constexpr double e2_por_pixel = 10.0;
inline constexpr double largura_minima_e2 = 0.5;
inline constexpr double be2_minimo_desenhado = 1.0;

// The computed states' electromagnetic side, when the calculation has it.
struct flecha_e2 {
  std::size_t de = 0, para = 0;  // indices in esquema::cs, Ex(de) >= Ex(para)
  double be2 = 0.0;              // e^2 fm^4
};
struct em_esquema {
  std::vector<std::optional<double>> q;  // per esquema::cs: Q, e fm^2 (J >= 1)
  std::vector<flecha_e2> e2;
  std::string quais;       // which transitions the arrows are, for the legend
  std::string convencoes;  // ic::frase_convencoes
  std::string forma;       // ic::frase_forma of the lowest 2+, or ""
};

struct esquema {
  std::string nucleo;         // "24Mg"
  std::string calculo;        // "USDB"
  std::string fonte_calculo;  // the interaction's reference, for the sources line
  std::vector<comparacao::calculado> cs;
  std::vector<fontes::nivel_medido> ns;  // the nucleus' measured levels
  comparacao::pareamento p;              // parear(cs, ns, ...)
  double emax = 0.0;             // MeV: measured levels above it are not drawn, partners excepted
  std::optional<em_esquema> em;  // none: no arrow nor Q drawn
};

// The letter of a reason in the figure ("p", "t", "c", "s", "x"; "" for par).
const char* letra_motivo(comparacao::motivo m);

// `arquivo`: a file of its own, with the XML declaration; else for a page.
// Preconditions: e.p.medidos.size() == e.ns.size(), e.p.parceiro.size() ==
// e.cs.size(), emax >= 0; with em, em->q.size() == e.cs.size() and each
// arrow's indices within cs.
std::string svg_esquema(const esquema& e, bool arquivo);

}  // namespace saidas
