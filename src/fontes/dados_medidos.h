// Where the measured data live and loading both files.
#pragma once

#include <string>

#include "fontes/easyspin.h"
#include "fontes/iaea.h"
#include "fontes/ic_tabela.h"
#include "fontes/nubase.h"

namespace medidas {

inline constexpr const char* arquivo_nubase = "nubase_3.mas20.txt";
inline constexpr const char* arquivo_iaea = "magn_mom_recomm.csv";
inline constexpr const char* arquivo_easyspin = "isotopedata_easyspin.txt";

// The directory of the data: `escolhido` when given; else the installed
// share/modelo_camadas2a beside the executable's bin/; else the source
// tree's data/ that the build was made from.
std::string pasta_dados(const std::string& escolhido);

struct medidos {
  nubase nb;
  iaea ia;
  easyspin es;   // empty when the directory has no such file
  tabela_ic ic;  // the configuration-mixing tables
};

// The files from the directory; erro_dados on the first that fails. The
// second source of moments is optional: a directory without it is read as
// the IAEA table alone.
medidos carregar(const std::string& pasta);

}  // namespace medidas
