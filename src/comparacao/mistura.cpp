/*
 * Links the configuration-mixing tables to the joined nuclei and scores them against the extreme
 * model and the measurements. `ligar_ic` stores each nucleus' mixing state and verdict in its
 * line; `comparar_modelos` and `comparar_em` then go table by table and count the nuclei that
 * table holds. A nucleus present in several tables therefore counts once in each row of the
 * result.
 */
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

}  // namespace

void ligar_ic(nucleos_comparados& j, const tabela_ic& t) {
  for (nucleo_comparado& l : j.nucleos) {
    l.mistura = t.fundamental(l.previsao.z, l.previsao.a);
    l.mistura_2 = nullptr;
    // Looked up only when no table gives a ground state, so a line never has both pointers set.
    l.fora_da_tabela =
        l.mistura == nullptr ? tabela_que_omite(t, l.previsao.z, l.previsao.n) : nullptr;
    // The mixing verdict is not written here, so it means something only where `mistura` is not
    // null.
    if (l.mistura == nullptr) continue;
    l.veredito_mistura = comparar_ic(*l.mistura, *l.nubase, l.momento);
    l.mistura_2 = dois_mais(t, l.mistura);
  }
}

const estado_ic* dois_mais(const tabela_ic& t, const estado_ic* g) {
  // The doubled spin 0 with positive parity is a 0+; a null state is accepted and gives null.
  if (g == nullptr || g->dois_j != 0 || g->paridade < 0) return nullptr;
  // Doubled spin 4 is J = 2. The first match is returned, so it is the lowest 2+ only as long as
  // `de_nucleo` lists states by rising energy.
  for (const estado_ic* s : t.de_nucleo(g))
    if (s->dois_j == 4 && s->paridade > 0) return s;
  return nullptr;
}

std::optional<bool> mu_extremo_perto(const nucleo_comparado& l) {
  // Nothing means the moment cannot be judged, which callers must keep apart from false. The sign
  // test also comes before the first reading is used.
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
      // Asks this one table, while `mistura` holds the choice made over all of them.
      const estado_ic* g = t.fundamental(tl, l.previsao.z, l.previsao.a);
      if (g == nullptr) continue;
      // The stored verdict belongs to the state `mistura` points to; a state from another table is
      // compared afresh.
      const comparacao_ic v =
          g == l.mistura ? l.veredito_mistura : comparar_ic(*g, *l.nubase, l.momento);
      ++c.nucleos;
      if (impar_a(l)) {
        // Both models must have a verdict, so that their scores share one total. Tentative
        // assignments stay out.
        if (julgado(l.veredito.v) && !l.veredito.tentativo && julgado(v.v)) {
          ++c.impar_firme.total;
          c.impar_firme.extremo += l.veredito.v == veredito::concorda;
          c.impar_firme.mistura += v.v == veredito::concorda;
        }
        const std::optional<bool> ext = mu_extremo_perto(l);
        // Tests that both answers exist, not that they are true; a false one still adds to the
        // total.
        if (ext && v.mu_perto) {
          ++c.momentos.total;
          c.momentos.extremo += *ext;
          c.momentos.mistura += *v.mu_perto;
        }
      } else if (l.previsao.c == camadas::classe::impar_impar && julgado(l.veredito.v) &&
                 julgado(v.v)) {
        ++c.impar_impar.total;
        // The extreme model gives a range of spins and scores unless the measured one falls
        // outside; the mixing model scores unless it disagrees.
        c.impar_impar.extremo += l.veredito.v != veredito::fora;
        c.impar_impar.mistura += v.v != veredito::discorda;
      }
    }
    r.push_back(std::move(c));
  }
  return r;
}

namespace {

// A measured moment that may be set against a computed one: one reading,
// its sign measured (not presumed nor unknown).
bool firme(const momento& q) { return q.com_sinal() && q.leituras[0].s == sinal::medido; }

}  // namespace

std::vector<em_lado_a_lado> comparar_em(const std::vector<nucleo_comparado>& ls, const tabela_ic& t,
                                        const quadrupolos* qs, const be2_medidos& be2) {
  std::vector<em_lado_a_lado> r;
  for (const tabela_lida& tl : t.tabelas) {
    em_lado_a_lado c;
    c.espaco = tl.espaco->nome;
    c.interacao = tl.interacao->nome;
    std::vector<double> razoes;
    for (const nucleo_comparado& l : ls) {
      const int z = l.previsao.z, a = l.previsao.a;
      const estado_ic* g = t.fundamental(tl, z, a);
      if (g == nullptr) continue;
      const estado_ic* g2 = dois_mais(t, g);
      // The measured rows: the ground state's, and the lowest firm 2+ above it.
      const quadrupolo_medido *fund = nullptr, *dois = nullptr;
      // Without a quadrupole table both rows stay null, and the counts of computed signs below
      // still go on.
      if (qs != nullptr) {
        for (const quadrupolo_medido* q : de_nucleo(*qs, z, a)) {
          // The first row at energy zero is the ground state's. A row with a negative energy
          // passes neither this test nor the next.
          if (q->kev == 0 && fund == nullptr) fund = q;
          // `firme` is asked before the first value is read; among firm 2+ rows the one of least
          // energy stays.
          if (q->kev > 0 && q->jp.firme() && q->jp.valores[0].dois_j == 4 &&
              q->jp.valores[0].paridade > 0 && (dois == nullptr || q->kev < dois->kev))
            dois = q;
        }
      }
      if (g->q && fund != nullptr && firme(fund->q)) {
        // One barn is 100 fm^2, so 0.2 b becomes 20 e fm^2.
        const double med = fund->q.leituras[0].valor * 100;  // b to e fm^2
        ++c.q_fund;
        c.q_fund_sinal += (*g->q < 0) == (med < 0);
        // A measured 20 accepts computed values from 14 to 26; the sign is counted apart, above.
        c.q_fund_30 += std::abs(*g->q - med) <= 0.3 * std::abs(med);
      }
      if (g2 != nullptr && g2->q) {
        const double q2 = *g2->q;
        // A negative moment of a 2+ state goes with a prolate shape, a positive one with an oblate
        // shape. These counts need no measurement, and a zero adds to neither.
        c.q2_prolato += q2 < 0;
        c.q2_oblato += q2 > 0;
        if (dois != nullptr && firme(dois->q)) {
          ++c.q2_medido;
          // Only signs are compared, so the measured value can stay in barns.
          c.q2_sinal += (q2 < 0) == (dois->q.leituras[0].valor < 0);
        }
      }
      if (g2 != nullptr && g2->be2_fund) {
        const auto m = be2.find({z, a});
        // A measured value of zero or less is left out, as it would spoil the ratio.
        if (m != be2.end() && m->second > 0) razoes.push_back(*g2->be2_fund / m->second);
      }
    }
    c.be2 = razoes.size();
    // With no ratios the median keeps its default, so read it together with `be2`. Ratios 0.8,
    // 1.0, 1.4 and 2.0 give 1.2.
    if (!razoes.empty()) {
      std::sort(razoes.begin(), razoes.end());
      const std::size_t n = razoes.size();
      c.be2_mediana = n % 2 ? razoes[n / 2] : (razoes[n / 2 - 1] + razoes[n / 2]) / 2;
    }
    r.push_back(std::move(c));
  }
  return r;
}

}  // namespace medidas
