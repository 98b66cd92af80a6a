/*
 * Turns Z and A into a shell-model prediction and its text. prever classifies the nucleus,
 * computes the orbit and moments of each unpaired nucleon, then either copies them to the nucleus
 * (odd A) or combines the two (odd-odd). The text functions read only the finished previsao.
 */
#include "comparacao/previsao.h"

#include <cassert>

#include "console/real.h"
#include "fontes/jpi.h"

namespace medidas {
namespace {

void calcular(std::int32_t contagem, const camadas::particula& k, nucleon_impar& r) {
  r.presente = true;
  r.contagem = contagem;
  r.nome = camadas::camada_de(contagem).nome;
  camadas::calcula(contagem, k, r.orbita, r.mu, r.muschmidt);
}

// j is a half-integer, exact in a float, so the cast drops nothing: 4.5 gives 9.
int dois_j(const camadas::nivel& nv) { return static_cast<int>(nv.j * 2.0f); }

// An odd-A nucleus takes its J^pi and moments from its one unpaired nucleon.
void do_nucleon(previsao& p, const nucleon_impar& k) {
  p.dois_j_min = p.dois_j_max = dois_j(k.orbita);
  p.paridade = k.orbita.paridade;
  p.mu = k.mu;
  p.muschmidt = k.muschmidt;
}

}  // namespace

bool coberto(std::int32_t z, std::int32_t a) {
  return camadas::classificar(z, a, a - z) != camadas::classe::invalido;
}

previsao prever(std::int32_t z, std::int32_t a) {
  assert(coberto(z, a));
  previsao p;
  p.z = z;
  p.a = a;
  p.n = a - z;
  p.c = camadas::classificar(p.z, p.a, p.n);
  switch (p.c) {
    case camadas::classe::proton_impar:
      calcular(p.z, camadas::proton, p.proton);
      do_nucleon(p, p.proton);
      break;
    case camadas::classe::neutron_impar:
      calcular(p.n, camadas::neutron, p.neutron);
      do_nucleon(p, p.neutron);
      break;
    case camadas::classe::impar_impar: {
      calcular(p.z, camadas::proton, p.proton);
      calcular(p.n, camadas::neutron, p.neutron);
      // Takes the orbits and moments of both nucleons, so both calcular calls must come first.
      camadas::combina(p.proton.orbita, p.proton.mu, p.proton.muschmidt, p.neutron.orbita,
                       p.neutron.mu, p.neutron.muschmidt, p.comb);
      p.dois_j_min = 2 * p.comb.menor;
      p.dois_j_max = 2 * p.comb.maior;
      p.paridade = p.comb.paridade;
      p.mu = p.comb.soma;
      p.muschmidt = p.comb.soma_schmidt;
      // j - l is +1/2 or -1/2, so the sum is exact in single precision.
      const float v =
          (p.proton.orbita.j - p.proton.orbita.l) + (p.neutron.orbita.j - p.neutron.orbita.l);
      // Gives -1, 0 or 1. A proton with j = 3/2, l = 2 adds -1/2 and a neutron with j = 7/2, l = 3
      // adds +1/2, so the sum is 0.
      p.nordheim = static_cast<int>(v);
      break;
    }
    // Only the parity needs setting: J and the moments keep their zero defaults, which makes 0+.
    case camadas::classe::par_par:
      p.paridade = 1;
      break;
    case camadas::classe::invalido:
      break;
  }
  return p;
}

std::string texto_real(float v) {
  char b[consola::real_max];
  return std::string(b, consola::texto_real(v, b));
}

std::string texto_previsto(const previsao& p) {
  const char* par = p.paridade > 0 ? "+" : "-";
  // The class picks the range form, so an odd-odd nucleus whose bounds coincide still prints both.
  if (p.c == camadas::classe::impar_impar) {
    return texto_j(p.dois_j_min) + " a " + texto_j(p.dois_j_max) + ", " + par;
  }
  return texto_j(p.dois_j_min) + par;
}

std::string texto_niveis(const previsao& p) {
  std::string s;
  if (p.proton.presente) s = std::string("próton ") + p.proton.nome;
  // The comma appears only when a proton was written first; with no unpaired nucleon the result is
  // "-".
  if (p.neutron.presente) s += (s.empty() ? "" : ", ") + std::string("nêutron ") + p.neutron.nome;
  return s.empty() ? "-" : s;
}

}  // namespace medidas
