// The IAEA table of recommended electric quadrupole moments (N. J. Stone,
// INDC(NDS)-0833, 2021), an RFC 4180 file with a header row:
//   z, n.n+n.z (A), symbol, energy [keV], halflife, spin,
//   electric quadrupole [b], method, description, nsr, journal, indc
// Ground states (energy "0") and excited states (the first 2+ of 20Ne,
// 24Mg, 28Si, ...), every row kept. The moment is read as the moment
// reader reads the magnetic table's (unsigned when the sign is not known,
// "(-)" for a sign not measured, "x or y"); "<0" and other texts are
// unreadable and never guessed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fontes/iaea.h"
#include "fontes/jpi.h"
#include "fontes/momento.h"
#include "fontes/nubase.h"

namespace medidas {

struct quadrupolo_medido {
  int z = 0, a = 0;
  std::string energia;     // the field as written, keV: "0", "1634", "605 + x"
  double kev = -1.0;       // the energy when the field is a plain number; -1 if not
  jpi jp;                  // the spin of the state measured
  momento q;               // barn
  std::string metodo;      // "CER", "MB", ...
  std::string referencia;  // "1981Sp07, PRep 73 369 (1981)"
  std::size_t linha = 0;
};

struct quadrupolos {
  std::vector<quadrupolo_medido> estados;  // in the file's order
  std::vector<aviso> avisos;               // unreadable spins and moments
};

// Reads every row; erro_dados names the file and the line of what is not of
// this format, or says the file is empty or cut.
quadrupolos ler_quadrupolos(leitor_linhas& l);
quadrupolos ler_quadrupolos(const std::string& caminho);

// Every row of Z, A, in the file's order, readable or not.
std::vector<const quadrupolo_medido*> de_nucleo(const quadrupolos& t, int z, int a);

}  // namespace medidas
