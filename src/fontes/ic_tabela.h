// The configuration-mixing tables that camadas_ic computes and the data
// folder ships, one per interaction of the registry (ic/registro.h) that has
// one: one CSV row per state, the lowest states of each nucleus of a space. This unit writes and
// reads that format, so that both programs read the same rows without camadas_medidas recomputing
// anything; the rules that judge a row are comparacao/veredito.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fontes/iaea.h"
#include "fontes/nubase.h"
#include "ic/registro.h"

namespace medidas {

// One state of one nucleus, as a row holds it.
struct estado_ic {
  int z = 0, a = 0, n = 0;
  std::string interacao;  // "usdb"
  std::int64_t dimensao = 0;
  int indice = 0;  // 0 for the lowest state (the CSV writes it from 1)
  double e = 0.0, ex = 0.0;
  int dois_j = 0;
  int paridade = 1;
  double j2 = 0.0;
  std::optional<double> mu;  // none for J = 0
  double residuo = 0.0;
  // Format 4 on: the spectroscopic Q at M = J (e fm^2; none for J < 1) and
  // B(E2) and B(M1) to the lowest state of the nucleus (e^2 fm^4, muN^2;
  // none for the lowest state itself and where the selection rules forbid
  // the transition). Rows of formats 1 to 3 have none of the three.
  std::optional<double> q, be2_fund, bm1_fund;
  bool com_em = false;  // the row is of format 4 (the three columns were written)
};

// The CSV text: the header row, then the rows in the order given, CR LF.
// For a spreadsheet set to Portuguese (planilha): semicolons between the
// fields, decimal commas, and a UTF-8 byte-order mark before the header.
// The two pieces apart, for a table written as it is computed.
std::string texto_csv_ic(const std::vector<estado_ic>& es, bool planilha = false);
std::string cabecalho_csv_ic(bool planilha = false);
std::string linhas_csv_ic(const std::vector<estado_ic>& es, bool planilha = false);

// One committed table of the registry as read: its space and interaction,
// the ground state of each nucleus it holds, and the Z and N it spans (a
// table always holds its space's core and its full shell, of one state each).
struct tabela_lida {
  const ic::espaco_conhecido* espaco = nullptr;
  const ic::interacao_conhecida* interacao = nullptr;
  std::map<std::pair<int, int>, std::size_t> fundamentais;  // by (Z, A), into estados
  int z_min = 0, z_max = -1, n_min = 0, n_max = -1;
  bool abrange(int z, int n) const { return z >= z_min && z <= z_max && n >= n_min && n <= n_max; }
};

struct tabela_ic {
  std::vector<estado_ic> estados;  // in the files' order
  // The ground state of each nucleus, by (Z, A): an index into estados.
  // From ler_tabelas_ic, the table of the nucleus' default space (the
  // registry's rule, among the spaces whose default interaction's table
  // holds it).
  std::map<std::pair<int, int>, std::size_t> fundamentais;
  std::vector<tabela_lida> tabelas;  // ler_tabelas_ic's, in registry order
  const estado_ic* fundamental(int z, int a) const;
  // The ground state of Z, A in one table; null when it does not hold it.
  const estado_ic* fundamental(const tabela_lida& tl, int z, int a) const;
  // Every row of the nucleus in the file that gave its ground state, lowest
  // first; none when no table holds it.
  std::vector<const estado_ic*> de_nucleo(int z, int a) const;
  // The same from a ground state of estados (of any table). Precondition: g
  // points into estados.
  std::vector<const estado_ic*> de_nucleo(const estado_ic* g) const;
};

// Reads the rows of one table into t; erro_dados names the file and the line
// of a row that is not of this format or out of order (a nucleus' rows
// together, the lowest first, each nucleus once in a file). A nucleus that an
// earlier file gave keeps that file's ground state.
void ler_tabela_ic(const std::string& caminho, tabela_ic& t);
// Every committed table of the registry (ic::com_tabela()) from the folder.
tabela_ic ler_tabelas_ic(const std::string& pasta);
// The table that tells why a nucleus (Z, N) without a ground state in t is
// left out: of the default interactions' tables of a limit whose span holds
// it, the registry's default; null when none does.
const tabela_lida* tabela_que_omite(const tabela_ic& t, int z, int n);

// "5/2+", "0+".
std::string texto_jpi_ic(const estado_ic& s);

}  // namespace medidas
