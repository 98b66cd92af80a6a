#include "comparacao/mistura.h"

#include <algorithm>
#include <cmath>
#include <string_view>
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

namespace {

// A measured moment that may be set against a computed one: one reading,
// its sign measured (not presumed nor unknown).
bool firme(const momento& q) { return q.com_sinal() && q.leituras[0].s == sinal::medido; }

}  // namespace

std::vector<em_lado_a_lado> comparar_em(const std::vector<nucleo_comparado>& ls,
                                        const quadrupolos* qs, const be2_medidos& be2) {
  std::vector<em_lado_a_lado> r(2);
  r[0].espaco = "sd";
  r[1].espaco = "pf";
  std::vector<std::vector<double>> razoes(2);
  for (const nucleo_comparado& l : ls) {
    if (l.mistura == nullptr) continue;
    const std::size_t k = std::string_view(espaco_de(*l.mistura)) == "sd" ? 0 : 1;
    em_lado_a_lado& c = r[k];
    const int z = l.previsao.z, a = l.previsao.a;
    // The measured rows: the ground state's, and the lowest firm 2+ above it.
    const quadrupolo_medido *fund = nullptr, *dois = nullptr;
    if (qs != nullptr) {
      for (const quadrupolo_medido* q : de_nucleo(*qs, z, a)) {
        if (q->kev == 0 && fund == nullptr) fund = q;
        if (q->kev > 0 && q->jp.firme() && q->jp.valores[0].dois_j == 4 &&
            q->jp.valores[0].paridade > 0 && (dois == nullptr || q->kev < dois->kev))
          dois = q;
      }
    }
    if (l.mistura->q && fund != nullptr && firme(fund->q)) {
      const double med = fund->q.leituras[0].valor * 100;  // b to e fm^2
      ++c.q_fund;
      c.q_fund_sinal += (*l.mistura->q < 0) == (med < 0);
      c.q_fund_30 += std::abs(*l.mistura->q - med) <= 0.3 * std::abs(med);
    }
    if (l.mistura_2 != nullptr && l.mistura_2->q) {
      const double q2 = *l.mistura_2->q;
      c.q2_prolato += q2 < 0;
      c.q2_oblato += q2 > 0;
      if (dois != nullptr && firme(dois->q)) {
        ++c.q2_medido;
        c.q2_sinal += (q2 < 0) == (dois->q.leituras[0].valor < 0);
      }
    }
    if (l.mistura_2 != nullptr && l.mistura_2->be2_fund) {
      const auto m = be2.find({z, a});
      if (m != be2.end() && m->second > 0) {
        ++c.be2;
        razoes[k].push_back(*l.mistura_2->be2_fund / m->second);
      }
    }
  }
  for (std::size_t k = 0; k < 2; ++k) {
    std::vector<double>& v = razoes[k];
    if (v.empty()) continue;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    r[k].be2_mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  return r;
}

}  // namespace medidas
