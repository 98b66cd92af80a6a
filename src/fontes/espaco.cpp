#include "fontes/espaco.h"

#include "comum/elementos.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <iterator>
#include <string_view>

namespace ic_programa {
const interacao_nomeada* por_nome(const std::string& nome) {
  for (const interacao_nomeada& i : nomeadas) {
    const std::string_view n = i.nome;
    if (nome.size() == n.size() && std::equal(n.begin(), n.end(), nome.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      return &i;
    }
  }
  return nullptr;
}

std::string conhecidas() {
  std::string s;
  for (std::size_t k = 0; k < std::size(nomeadas); ++k) {
    s += k == 0 ? "" : k + 1 == std::size(nomeadas) ? " e " : ", ";
    s += nomeadas[k].nome;
  }
  return s;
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
    s += o.l >= 0 && o.l < static_cast<int>(sizeof letras - 1) ? letras[o.l] : '?';
    s += std::to_string(o.dois_j) + "/2";
  }
  return s;
}

}  // namespace ic_programa
