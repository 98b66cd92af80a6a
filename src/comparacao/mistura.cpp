#include "comparacao/mistura.h"

#include <cmath>
#include <utility>

namespace medidas {
namespace {

bool impar_a(const nucleo_comparado& l) {
  return l.p.c == camadas::classe::proton_impar || l.p.c == camadas::classe::neutron_impar;
}

bool julgado(veredito v) { return v != veredito::sem_atribuicao && v != veredito::ilegivel; }

// The sd shell lies between 8 and 20 protons and neutrons, the pf shell above.
const char* camada_de(const estado_ic& s) { return s.z <= 20 && s.n <= 20 ? "sd" : "pf"; }

}  // namespace

void ligar_ic(nucleos_comparados& j, const tabela_ic& t) {
  for (nucleo_comparado& l : j.nucleos) {
    l.ic = t.fundamental(l.p.z, l.p.a);
    if (l.ic != nullptr) l.cic = comparar_ic(*l.ic, *l.e, l.m);
  }
}

std::optional<bool> mu_extremo_perto(const nucleo_comparado& l) {
  if (!impar_a(l) || l.m == nullptr || !l.m->mu.com_sinal()) return std::nullopt;
  return std::abs(l.p.muschmidt - l.m->mu.leituras[0].valor) <= tolerancia_mu;
}

std::vector<lado_a_lado> comparar_modelos(const std::vector<nucleo_comparado>& ls) {
  std::vector<lado_a_lado> r(2);
  r[0].camada = "sd";
  r[1].camada = "pf";
  for (const nucleo_comparado& l : ls) {
    if (l.ic == nullptr) continue;
    lado_a_lado& c = r[std::string_view(camada_de(*l.ic)) == "sd" ? 0 : 1];
    ++c.nucleos;
    if (impar_a(l)) {
      if (julgado(l.c.v) && !l.c.tentativo && julgado(l.cic.v)) {
        ++c.impar_firme.total;
        c.impar_firme.extremo += l.c.v == veredito::concorda;
        c.impar_firme.mistura += l.cic.v == veredito::concorda;
      }
      const std::optional<bool> ext = mu_extremo_perto(l);
      if (ext && l.cic.mu_perto) {
        ++c.momentos.total;
        c.momentos.extremo += *ext;
        c.momentos.mistura += *l.cic.mu_perto;
      }
    } else if (l.p.c == camadas::classe::impar_impar && julgado(l.c.v) && julgado(l.cic.v)) {
      ++c.impar_impar.total;
      c.impar_impar.extremo += l.c.v != veredito::fora;
      c.impar_impar.mistura += l.cic.v != veredito::discorda;
    }
  }
  return r;
}

}  // namespace medidas
