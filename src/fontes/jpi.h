// A measured spin and parity as the data files write them, with its flags
// kept apart from its values: "9/2-*", "(3/2)(+#)", "(5+,6+,4+)", "1/2-,5/2-",
// "3- or 4-", "0+      T=1", or nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace medidas {

// One candidate: J as twice its value, and the parity (+1, -1, 0 not given).
struct valor_jpi {
  int dois_j = 0;
  int paridade = 0;
  bool operator==(const valor_jpi&) const = default;
};

struct jpi {
  std::string texto;               // the field as written, blanks trimmed
  std::vector<valor_jpi> valores;  // empty: no assignment (or unreadable)
  bool legivel = true;             // false: not of any known form
  bool medido = false;             // '*': measured directly
  bool sistematica = false;        // '#': from systematics, not measured
  bool tentativo = false;          // parentheses around a spin or a parity

  bool nenhum() const { return legivel && valores.empty(); }
  bool varios() const { return valores.size() > 1; }
  // One value, not from systematics, not tentative: a firm assignment.
  bool firme() const { return legivel && valores.size() == 1 && !sistematica && !tentativo; }
  // One value that may be judged: firm or tentative, not from systematics.
  bool avaliavel() const { return legivel && valores.size() == 1 && !sistematica; }
};

// Reads a spin and parity field. Never fails: what it cannot read comes
// back with legivel false and the text kept.
jpi ler_jpi(std::string_view campo);

// "9/2-", "2+", "3/2", "(0 a 5)-" and the like, for display.
std::string texto_j(int dois_j);
std::string texto_valor(const valor_jpi& v);

}  // namespace medidas
