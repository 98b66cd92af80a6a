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

}  // namespace

void ligar_ic(nucleos_comparados& j, const tabela_ic& t) {
  for (nucleo_comparado& l : j.nucleos) {
    l.mistura = t.fundamental(l.previsao.z, l.previsao.a);
    if (l.mistura != nullptr) l.veredito_mistura = comparar_ic(*l.mistura, *l.nubase, l.momento);
    l.fora_da_tabela =
        l.mistura == nullptr ? tabela_que_omite(t, l.previsao.z, l.previsao.n) : nullptr;
  }
}

std::optional<bool> mu_extremo_perto(const nucleo_comparado& l) {
  if (!impar_a(l) || l.momento == nullptr || !l.momento->mu.com_sinal()) return std::nullopt;
  return std::abs(l.previsao.muschmidt - l.momento->mu.leituras[0].valor) <= tolerancia_mu;
}

std::vector<lado_a_lado> comparar_modelos(const std::vector<nucleo_comparado>& ls,
                                          const tabela_ic& t) {
  std::vector<lado_a_lado> r;
  for (const tabela_lida& tl : t.tabelas) {
    lado_a_lado c;
    c.espaco = tl.espaco->nome;
    c.interacao = tl.interacao->nome;
    for (const nucleo_comparado& l : ls) {
      const estado_ic* g = t.fundamental(tl, l.previsao.z, l.previsao.a);
      if (g == nullptr) continue;
      const comparacao_ic v =
          g == l.mistura ? l.veredito_mistura : comparar_ic(*g, *l.nubase, l.momento);
      ++c.nucleos;
      if (impar_a(l)) {
        if (julgado(l.veredito.v) && !l.veredito.tentativo && julgado(v.v)) {
          ++c.impar_firme.total;
          c.impar_firme.extremo += l.veredito.v == veredito::concorda;
          c.impar_firme.mistura += v.v == veredito::concorda;
        }
        const std::optional<bool> ext = mu_extremo_perto(l);
        if (ext && v.mu_perto) {
          ++c.momentos.total;
          c.momentos.extremo += *ext;
          c.momentos.mistura += *v.mu_perto;
        }
      } else if (l.previsao.c == camadas::classe::impar_impar && julgado(l.veredito.v) &&
                 julgado(v.v)) {
        ++c.impar_impar.total;
        c.impar_impar.extremo += l.veredito.v != veredito::fora;
        c.impar_impar.mistura += v.v != veredito::discorda;
      }
    }
    r.push_back(std::move(c));
  }
  return r;
}

}  // namespace medidas
