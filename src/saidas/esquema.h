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
//   <line class="completeza" data-e="MeV" ../> when Ec is drawn.
#pragma once

#include <string>
#include <vector>

#include "comparacao/pares.h"
#include "fontes/niveis.h"

namespace saidas {

struct esquema {
  std::string nucleo;         // "24Mg"
  std::string calculo;        // "USDB"
  std::string fonte_calculo;  // the interaction's reference, for the sources line
  std::vector<comparacao::calculado> cs;
  std::vector<fontes::nivel_medido> ns;  // the nucleus' measured levels
  comparacao::pareamento p;              // parear(cs, ns, ...)
  double emax = 0.0;  // MeV: measured levels above it are not drawn, partners excepted
};

// The letter of a reason in the figure ("p", "t", "c", "s", "x"; "" for par).
const char* letra_motivo(comparacao::motivo m);

// `arquivo`: a file of its own, with the XML declaration; else for a page.
// Preconditions: e.p.medidos.size() == e.ns.size(), e.p.parceiro.size() ==
// e.cs.size(), emax >= 0.
std::string svg_esquema(const esquema& e, bool arquivo);

}  // namespace saidas
