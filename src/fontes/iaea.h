// The ground states of the IAEA table of recommended magnetic moments, an
// RFC 4180 file with a header row:
//   z, n.n+n.z (A), symbol, energy [keV], halflife, spin,
//   magnetic dipole [nm], method, description, nsr, journal, indc
// A ground state is a row whose energy is exactly "0"; "0 + x" is an isomer
// of unknown energy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fontes/jpi.h"
#include "fontes/momento.h"
#include "fontes/nubase.h"

namespace medidas {

// Where a moment comes from: the IAEA table, or the second source where the
// IAEA table has no ground state (see easyspin.h), given in the same form.
enum class fonte { iaea, easyspin };

struct estado_iaea {
  fonte f = fonte::iaea;
  int z = 0;
  int a = 0;
  jpi jp;  // the spin of the state whose moment was measured
  momento mu;
  std::string metodo;
  std::string referencia;  // NSR key and journal, "2014Ol01, Chin. Phys. C38 090001 (2014)"
  std::size_t linha = 0;
};

struct iaea {
  std::vector<estado_iaea> estados;
  std::vector<aviso> avisos;
};

class leitor_linhas;

// Reads every row; erro_dados names the file and the line of what is not
// of this format, or says the file is empty or cut.
iaea ler_iaea(leitor_linhas& l);
iaea ler_iaea(const std::string& caminho);

// The rows of either of the IAEA's moment tables (this one, the quadrupole
// table): RFC 4180, the first row exactly `cabecalho`, every row as wide.
// `registro` gets each row after the header with its line and returns ""
// or the reason to refuse the file there. erro_dados as ler_iaea.
using registro_iaea = std::function<std::string(const std::vector<std::string>&, std::size_t)>;
void ler_linhas_iaea(leitor_linhas& l, const std::vector<std::string_view>& cabecalho,
                     const registro_iaea& registro);
// "NSR, journal", either left out when empty.
std::string referencia_iaea(const std::string& nsr, const std::string& revista);

}  // namespace medidas
