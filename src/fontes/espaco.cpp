#include "fontes/espaco.h"

#include <cassert>
#include <iterator>

namespace ic_programa {
namespace {

constexpr const char* simbolos[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

}  // namespace

const interacao_nomeada* por_nome(const std::string& nome) {
  for (const interacao_nomeada& i : nomeadas) {
    if (nome == i.nome) return &i;
  }
  return nullptr;
}

const interacao_nomeada* padrao(int z, int n) {
  if (z >= 8 && z <= 20 && n >= 8 && n <= 20) return &nomeadas[0];
  if (z >= 20 && z <= 40 && n >= 20 && n <= 40) return &nomeadas[3];
  return nullptr;
}

capacidade capacidade_de(const ic::interacao& h) {
  capacidade c;
  for (const ic::orbita& o : h.orbitas) (o.dois_tz < 0 ? c.protons : c.neutrons) += o.dois_j + 1;
  return c;
}

std::optional<std::string> fora_do_espaco(const ic::interacao& h, const std::string& nome, int z,
                                          int a) {
  const capacidade c = capacidade_de(h);
  const int n = a - z, pv = z - h.nucleo_z, nv = n - h.nucleo_n;
  if (pv >= 0 && nv >= 0 && pv <= c.protons && nv <= c.neutrons) return std::nullopt;
  return nome_nucleo(z, a) + " (Z = " + std::to_string(z) + ", N = " + std::to_string(n) +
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
    s += o.l >= 0 && o.l < static_cast<int>(sizeof letras - 1) ? letras[o.l] : '?';
    s += std::to_string(o.dois_j) + "/2";
  }
  return s;
}

const char* simbolo(int z) {
  return z >= 1 && z <= static_cast<int>(std::size(simbolos)) ? simbolos[z - 1] : "";
}

std::string nome_nucleo(int z, int a) {
  const char* s = simbolo(z);
  if (*s == '\0') return "Z=" + std::to_string(z) + " A=" + std::to_string(a);
  return std::to_string(a) + s;
}

}  // namespace ic_programa
