#include "comparacao/mistura.h"

#include <cmath>
#include <utility>

namespace medidas {
namespace {

bool impar_a(const nucleo_comparado& l) {
  return l.previsao.c == camadas::classe::proton_impar ||
         l.previsao.c == camadas::classe::neutron_impar;
}

bool julgado(veredito v) { return v != veredito::sem_atribuicao && v != veredito::ilegivel; }

// The sd shell lies between 8 and 20 protons and neutrons, the pf shell above.
const char* espaco_de(const estado_ic& s) { return s.z <= 20 && s.n <= 20 ? "sd" : "pf"; }

}  // namespace

void ligar_ic(nucleos_comparados& j, const tabela_ic& t) {
  for (nucleo_comparado& l : j.nucleos) {
    l.mistura = t.fundamental(l.previsao.z, l.previsao.a);
    l.mistura_2 = nullptr;
    if (l.mistura == nullptr) continue;
    l.veredito_mistura = comparar_ic(*l.mistura, *l.nubase, l.momento);
    if (l.mistura->dois_j != 0 || l.mistura->paridade < 0) continue;
    for (const estado_ic* s : t.de_nucleo(l.previsao.z, l.previsao.a))
      if (s->dois_j == 4 && s->paridade > 0) {
        l.mistura_2 = s;
        break;
      }
  }
}

std::optional<bool> mu_extremo_perto(const nucleo_comparado& l) {
  if (!impar_a(l) || l.momento == nullptr || !l.momento->mu.com_sinal()) return std::nullopt;
  return std::abs(l.previsao.muschmidt - l.momento->mu.leituras[0].valor) <= tolerancia_mu;
}

std::vector<lado_a_lado> comparar_modelos(const std::vector<nucleo_comparado>& ls) {
  std::vector<lado_a_lado> r(2);
  r[0].espaco = "sd";
  r[1].espaco = "pf";
  for (const nucleo_comparado& l : ls) {
    if (l.mistura == nullptr) continue;
    lado_a_lado& c = r[std::string_view(espaco_de(*l.mistura)) == "sd" ? 0 : 1];
    ++c.nucleos;
    if (impar_a(l)) {
      if (julgado(l.veredito.v) && !l.veredito.tentativo && julgado(l.veredito_mistura.v)) {
        ++c.impar_firme.total;
        c.impar_firme.extremo += l.veredito.v == veredito::concorda;
        c.impar_firme.mistura += l.veredito_mistura.v == veredito::concorda;
      }
      const std::optional<bool> ext = mu_extremo_perto(l);
      if (ext && l.veredito_mistura.mu_perto) {
        ++c.momentos.total;
        c.momentos.extremo += *ext;
        c.momentos.mistura += *l.veredito_mistura.mu_perto;
      }
    } else if (l.previsao.c == camadas::classe::impar_impar && julgado(l.veredito.v) &&
               julgado(l.veredito_mistura.v)) {
      ++c.impar_impar.total;
      c.impar_impar.extremo += l.veredito.v != veredito::fora;
      c.impar_impar.mistura += l.veredito_mistura.v != veredito::discorda;
    }
  }
  return r;
}

}  // namespace medidas
