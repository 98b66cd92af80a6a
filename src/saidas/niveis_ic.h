// The measured levels beside a converged configuration-mixing result, as
// camadas_ic prints and draws them: the computed states as the pairing rule
// takes them, the parities the space can make for that nucleus, and the
// interaction's reference for the figure's sources.
#pragma once

#include <string>
#include <vector>

#include "comparacao/pares.h"
#include "fontes/niveis.h"
#include "ic/ic.h"

namespace saidas {

// The states of r, lowest first. Precondition: r.convergiu.
std::vector<comparacao::calculado> calculados(const ic::resultado& r);

// The parities h's space can make for r's valence nucleons.
comparacao::paridades paridades_de(const ic::interacao& h, const ic::resultado& r);

// The published reference of a shipped interaction ("usdb", ...); for any
// other name, "interação de NOME".
std::string referencia_interacao(const std::string& nome);

// The report's section: texto_niveis, or texto_sem_niveis when b has no
// levels. Precondition: r.convergiu, r.estados not empty.
std::string secao_niveis_ic(const ic::resultado& r, const ic::interacao& h,
                            const fontes::busca_niveis& b);

// The level-scheme figure (a file of its own). `interacao` names the
// interaction as the report does; `alteracao`, when not empty, says how its
// Hamiltonian was changed (ic::descricao_controles), beside its name and
// source. Preconditions as above.
std::string svg_niveis_ic(const ic::resultado& r, const ic::interacao& h, const fontes::nuclideo& x,
                          const std::string& interacao, const std::string& alteracao = "");

}  // namespace saidas
