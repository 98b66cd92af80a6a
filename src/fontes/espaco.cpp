/*
 * Compares a nucleus with the room that an interaction's orbits offer above its core, and writes
 * out the proton orbits as text.
 */
#include "fontes/espaco.h"

#include "comum/elementos.h"

#include <cassert>
#include <iterator>

namespace fontes {

capacidade capacidade_de(const ic::interacao& h) {
  capacidade c;
  // An orbit holds 2j + 1 nucleons, and a negative dois_tz marks protons. Orbits with dois_j of 5,
  // 1 and 3 hold 6 + 2 + 4 = 12.
  for (const ic::orbita& o : h.orbitas) (o.dois_tz < 0 ? c.protons : c.neutrons) += o.dois_j + 1;
  return c;
}

std::optional<std::string> fora_do_espaco(const ic::interacao& h, const std::string& nome, int z,
                                          int a) {
  const capacidade c = capacidade_de(h);
  // Counts beyond the core; a negative one means the nucleus has fewer nucleons of that kind than
  // the core itself.
  const int n = a - z, prot_valencia = z - h.nucleo_z, neut_valencia = n - h.nucleo_n;
  if (prot_valencia >= 0 && neut_valencia >= 0 && prot_valencia <= c.protons &&
      neut_valencia <= c.neutrons)
    return std::nullopt;
  return medidas::nome_nucleo(z, a) + " (Z = " + std::to_string(z) + ", N = " + std::to_string(n) +
         ") fora do espaço de " + nome + ": " + std::to_string(h.nucleo_z) + " ≤ Z ≤ " +
         std::to_string(h.nucleo_z + c.protons) + " e " + std::to_string(h.nucleo_n) + " ≤ N ≤ " +
         std::to_string(h.nucleo_n + c.neutrons);
}

std::string orbitas(const ic::interacao& h) {
  static constexpr char letras[] = "spdfghijklmno";
  std::string s;
  for (const ic::orbita& o : h.orbitas) {
    if (o.dois_tz >= 0) continue;
    if (!s.empty()) s += ' ';
    s += std::to_string(o.n);
    // The array's final zero byte is left out of the range, and an l without a letter shows as
    // '?'.
    s += o.l >= 0 && o.l < static_cast<int>(sizeof letras - 1) ? letras[o.l] : '?';
    s += std::to_string(o.dois_j) + "/2";
  }
  return s;
}

}  // namespace fontes
