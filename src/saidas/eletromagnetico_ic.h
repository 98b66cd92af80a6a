// The electromagnetic observables camadas_ic prints for one nucleus: the
// conventions they are computed in, each state's spectroscopic quadrupole
// moment beside the IAEA table's, the B(E2) and B(M1) of every allowed
// transition to a lower state, B(E2; 2+ -> 0+) beside the value derived
// from the measured half-life, and the yrast band with its ratios beside
// the measured yrast levels, as text and as an SVG figure.
#pragma once

#include <string>
#include <vector>

#include "comparacao/transicoes.h"
#include "fontes/ic_tabela.h"
#include "fontes/niveis.h"
#include "fontes/quadrupolo.h"
#include "ic/eletromagnetico.h"
#include "ic/ic.h"

namespace saidas {

// "hbar omega = 41 A^(-1/3) MeV = 14.92 MeV (oscilador harmônico, b = 1.668
// fm); cargas efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres" as one line
// of the report. Preconditions: hw > 0 and b2 > 0, as calcula_em made them.
std::string texto_convencoes(const ic::parametros_em& p, double hw, double b2);

// The measured side of the section: the quadrupole table's rows of the
// nucleus (every row, readable or not), or why there are none; the
// derived B(E2), or why there is none.
struct medidos_em {
  std::vector<const medidas::quadrupolo_medido*> q;  // the nucleus' rows, in the file's order
  std::string sem_q;                                 // when the table was not read
  comparacao::busca_be2 be2;
};

// The section, one result per parity as computed (rs[k] with em[k]), the
// states numbered as the report's list numbers them (every parity, lowest
// first). Preconditions: rs.size() == em.size(), not empty, each converged.
std::string secao_em(const std::vector<ic::resultado>& rs,
                     const std::vector<ic::eletromagnetico>& em, const ic::parametros_em& p,
                     const medidos_em& m);

// The same section for one nucleus of a committed mixing table (what
// camadas_medidas shows): its rows, lowest first, with the table's Q and B to
// the lowest state under the default hbar omega and charges the tables are
// made with, beside the same measured side. "" when the rows are of a format
// before 4, which has no such columns. Precondition: the rows of one nucleus,
// as tabela_ic::de_nucleo gives them, not empty.
std::string secao_em_tabela(const std::vector<const medidas::estado_ic*>& linhas,
                            const medidos_em& m);

// The yrast section of the nucleus `nome`, the band beside the measured
// yrast levels of its parity (comparacao::yrast_medido; empty when there
// are none), `sem` saying why when there are none. Precondition: the band
// has at least one level.
std::string texto_yrast(const ic::banda_yrast& b, const std::string& nome,
                        const ic::parametros_em& p, int paridade,
                        const std::vector<const fontes::nivel_medido*>& medidos,
                        const std::string& sem);

// The band drawn: energies against J computed and measured, and E_gamma =
// E(J) - E(J - 2) against J, where a backbend shows as a fall. `interacao`
// names the interaction's reference for the sources.
std::string svg_yrast(const ic::banda_yrast& b, const std::string& nome, int paridade,
                      const std::vector<const fontes::nivel_medido*>& medidos,
                      const std::string& interacao);

}  // namespace saidas
