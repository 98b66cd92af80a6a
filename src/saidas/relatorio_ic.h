// The texts camadas_ic writes: the report of one nucleus (its spectrum, then
// the ground state beside the extreme model and the measurement), the rows
// of the CSV tables, and the aligned table of a whole space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fontes/ic_tabela.h"
#include "ic/eletromagnetico.h"
#include "ic/ic.h"
#include "saidas/formatos.h"

namespace saidas {

// The rows of a converged result, lowest state first. Precondition:
// r.convergiu (an unconverged result has no numbers to show).
std::vector<medidas::estado_ic> linhas_ic(const ic::resultado& r, const std::string& interacao);
// The same with em's Q of each state and B(E2), B(M1) of each to r's lowest
// state. Precondition: em = calcula_em of r (one entry per state of r).
std::vector<medidas::estado_ic> linhas_ic(const ic::resultado& r, const std::string& interacao,
                                          const ic::eletromagnetico& em);

// What the report says about the space.
struct espaco_usado {
  std::string interacao;  // "usdb", or the file given
  std::string espaco;     // "sd", "pf", or "" for a file
  std::string orbitas;    // "0d5/2 1s1/2 0d3/2"
  std::string caroco;     // "16O"
  double tolerancia = 1e-6;
  // Why the extreme model and the measurement are not shown, when the
  // data folder holds only interactions; "" when they were read.
  std::string sem_medidas;
  // Why this space, when more than one holds the nucleus and none was named
  // ("f5pg9: cabe nos espaços pf e f5pg9; ..."); empty otherwise.
  std::string escolha;
  // How the Hamiltonian was changed (ic::descricao_controles), said after
  // the space; empty for the published one.
  std::string alteracao;
};

// The rows of the parities of one nucleus, computed apart, as one list:
// lowest first, numbered again from 0, Ex above the lowest of all. Each row
// keeps the dimension of its parity's basis; a row of the parity the lowest
// state lacks loses its B to its own parity's lowest (E2 and M1 keep parity).
std::vector<medidas::estado_ic> junta_paridades(std::vector<std::vector<medidas::estado_ic>> ps);

// The report of `camadas_ic Z A`. `l` is the nucleus' row of the comparison
// with measurement, or null when NUBASE2020 has no ground state for it or
// the extreme model does not cover it. Precondition: r.convergiu.
std::string texto_relatorio(const ic::resultado& r, const espaco_usado& u,
                            const medidas::nucleo_comparado* l);
// The same for the parities computed apart (one result each, one or two):
// both spectra as one list, each basis's dimension, and which parity the
// ground state has. Precondition: every result converged, the same nucleus.
std::string texto_relatorio(const std::vector<ic::resultado>& rs, const espaco_usado& u,
                            const medidas::nucleo_comparado* l);

// The aligned table of `camadas_ic --tabela`: one line per state, then how
// many nuclei of the space lie above the dimension limit and were left out,
// and what E is. Every column has a fixed width, so that the pieces can be
// written one after another as the nuclei are computed.
std::string texto_tabela_ic(const std::vector<medidas::estado_ic>& es, std::size_t omitidos,
                            std::int64_t limite);
std::string cabecalho_tabela_ic();
std::string linhas_tabela_ic(const std::vector<medidas::estado_ic>& es);
std::string rodape_tabela_ic(std::size_t omitidos, std::int64_t limite);
// "157 núcleos do espaço acima do limite (dimensão 3) ficaram de fora", for
// the footer and, beside a CSV, for standard error. Precondition: omitidos > 0.
std::string omitidos_tabela_ic(std::size_t omitidos, std::int64_t limite);

// What E is, said wherever it is printed: the valence nucleons' nuclear
// energy, without the core's and without the Coulomb energy.
extern const char* const nota_energia;

}  // namespace saidas
