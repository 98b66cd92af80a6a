// The second source of moments: EasySpin's isotope table (Stone's 2014
// table, INDC(NDS)-0658, through EasySpin's file). Lines of nine fields
// separated by blanks:
//   Z  A  "*" radioactive or "-" stable  symbol  name  I  g_n  abundance %  Q [barn]
// "%" starts a comment line, whatever bytes follow (the file's comments are
// not all ASCII). A row with A = 0 (and I = -1) holds no nucleus. The moment
// is mu = g_n * I, in nuclear magnetons; the file gives no uncertainty.
#pragma once

#include <string>
#include <vector>

namespace medidas {

struct estado_easyspin {
  int z = 0;
  int a = 0;
  bool radioativo = false;
  std::string simbolo;
  int dois_i = 0;  // the spin I, twice
  double g = 0.0;  // g_n
  double mu() const { return g * dois_i / 2.0; }
  std::size_t linha = 0;
};

struct easyspin {
  std::vector<estado_easyspin> estados;  // rows with a nucleus, in the file's order
};

class leitor_linhas;

// Reads every row; erro_dados names the file and the line of a row that is
// not of this format, or says the file is empty or holds no row.
easyspin ler_easyspin(leitor_linhas& l);
easyspin ler_easyspin(const std::string& caminho);

}  // namespace medidas
