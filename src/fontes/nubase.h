// The ground states of NUBASE2020, read by the file's fixed columns:
//   1-3 A, 5-7 Z, 8 isomer index (0: ground state), 12-16 "A El",
//   89-102 spin and parity with its flags.
// Lines starting with '#' are the file's header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fontes/jpi.h"

namespace medidas {

struct estado_nubase {
  int z = 0;
  int a = 0;
  std::string nome;  // "209Bi"; "1n" for the neutron
  jpi jp;
  std::size_t linha = 0;
};

// A field that could not be read: the row stays, and this names it.
struct aviso {
  std::string arquivo;
  std::size_t linha = 0;
  std::string campo;
  std::string texto;
};

struct nubase {
  std::vector<estado_nubase> estados;  // in the file's order: by A, then Z
  std::vector<aviso> avisos;
};

// One data line; false when it is an isomer or an excited level. A line
// whose A, Z or name cannot be read is not of this format: erro_dados.
bool ler_linha_nubase(std::string_view linha, const std::string& arquivo, std::size_t numero,
                      estado_nubase& e, std::vector<aviso>& avisos);

class leitor_linhas;

// Reads the whole file; erro_dados when it is missing, empty, cut or not
// of this format.
nubase ler_nubase(leitor_linhas& l);
nubase ler_nubase(const std::string& caminho);

}  // namespace medidas
