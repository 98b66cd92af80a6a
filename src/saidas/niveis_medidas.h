// camadas_medidas' outputs of the committed mixing tables against the
// measured levels (comparacao/pares_tabela.h): the one-nucleus report's
// section, the summary's statistics and first-2+ table, the levels CSV and
// the figure of the first 2+ state along the sd and pf shells.
//
// The levels CSV (RFC 4180, every field quoted, CR LF, a header row), one
// row per matched pair, the columns of `colunas_niveis` in its order:
//   z, a            the nucleus
//   interacao       the table's interaction ("usdb")
//   dois_j          twice J of both states
//   paridade        "+" or "-"
//   ordem           n: the n-th computed state of that J^pi with the n-th
//                   firm measured level of it
//   calculado_mev   the computed excitation energy (6 decimals)
//   medido_mev      the measured energy as the RIPL-3 file writes it
//   diferenca_mev   computed minus measured (6 decimals)
//   nivel           the level's number in the RIPL-3 file
//   atribuicao      the measured J^pi's assignment flag ("firme": the rule
//                   pairs no other)
//
// The figure: <svg id="fig-e2"> with <title>; one <g class="painel"
// data-espaco="sd"> per space; per Z a <g class="serie" data-z="Z"> holding
// <g class="ponto medido|calculado" data-n="N" data-e="MeV"> points (filled
// black circles for measured, open grey squares for computed) and the
// polylines joining them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "comparacao/pares_tabela.h"

namespace saidas {

// The tolerance of the summary's fraction, MeV.
inline constexpr double tolerancia_niveis_mev = 0.3;
// How many nuclei the summary names among those weighing most in the rms.
inline constexpr std::size_t maiores_niveis = 3;

// One column of the levels CSV: its name, what it holds (Portuguese, for
// --help and the man page), and its text for a pair.
struct coluna_niveis {
  const char* nome;
  const char* descricao;
  std::string (*valor)(const comparacao::par_tabela& p, const comparacao::pares_interacao& i);
};
std::span<const coluna_niveis> colunas_niveis();

// The CSV of every pair of every table given, in their order.
// Precondition (here and below): each table's espaco and interacao set, as
// parear_tabela sets them.
std::string csv_niveis(const std::vector<comparacao::pares_interacao>& ts);

// The summary's section: per table, the nuclei, the excited pairs, their
// median, rms, fraction within tolerancia_niveis_mev and the nuclei weighing
// most; then the first 2+ of every even-even nucleus of each table.
std::string texto_resumo_niveis(const std::vector<comparacao::pares_interacao>& ts);

// The one-nucleus report's section for Z, A: for each table that holds the
// nucleus, its states beside the levels `ns` (saidas/texto_niveis.h's
// section), or "" when none holds it. `tabelas` holds each table's rows
// with its registry entry, in registry order.
struct tabela_lida {
  ic::interacao_no_espaco i;
  std::vector<medidas::estado_ic> estados;
};
std::vector<tabela_lida> ler_tabelas_registro(const std::string& pasta);
std::string secao_tabelas(int z, int a, const std::vector<tabela_lida>& tabelas,
                          const std::vector<fontes::nivel_medido>& ns);

// The level schemes of the page's nucleus panel, as JSON safe inside a
// <script>: {"24Mg": {"titulo": "...", "svg": SVG}, ...}, the figure of
// saidas/esquema.h (for a page) for every nucleus that a space's default
// interaction's table holds and the library has levels of. A nucleus on the
// border of two spaces (16O, 40Ca) takes the table of the space the
// registry makes its default (padrao_desde). `niveis` as niveis_da_pasta.
std::string json_esquemas(const std::vector<tabela_lida>& tabelas,
                          const comparacao::niveis_de& niveis);

// The figure of E(2+) by N, one line per Z, computed and measured, one panel
// per space, sd and pf, from the table of its default interaction (usdb,
// gxpf1a), the even-even nuclei of that table.
// `arquivo`: a file of its own, with the XML declaration.
std::string svg_e2(const std::vector<comparacao::pares_interacao>& ts, bool arquivo);

}  // namespace saidas
