/*
 * Judges a predicted nuclear state against measured data and turns the verdicts into text. The
 * J^pi verdict comes from the NUBASE state, while the moment checks take their value from the
 * optional IAEA entry and are skipped when it is null. Spins are compared as twice J, in integers,
 * so half-integer values match exactly. Results that do not apply keep their defaults or stay
 * empty.
 */
#include "comparacao/veredito.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "comparacao/aditividade.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

constexpr int magicos[] = {2, 8, 20, 28, 50, 82, 126, 184};

bool junto(std::int32_t contagem) {
  // A magic count itself does not qualify: 27 and 29 do, 28 does not.
  return std::any_of(std::begin(magicos), std::end(magicos),
                     [&](int m) { return contagem == m - 1 || contagem == m + 1; });
}

}  // namespace

bool junto_camada_fechada(const previsao& p) {
  switch (p.c) {
    case camadas::classe::proton_impar:
      return junto(p.z);
    case camadas::classe::neutron_impar:
      return junto(p.n);
    case camadas::classe::impar_impar:
      return junto(p.z) && junto(p.n);
    default:
      return false;
  }
}

schmidt linhas_schmidt(camadas::classe c, int dois_j) {
  schmidt s;
  s.dois_j = dois_j;
  const bool proton = c == camadas::classe::proton_impar;
  const float gl = proton ? camadas::gl_proton : camadas::gl_neutron;
  const float gs = proton ? camadas::gs_proton : camadas::gs_neutron;
  // j = l - 1/2 needs l = j + 1/2 >= 1, which every j >= 1/2 allows.
  const float j = static_cast<float>(dois_j) / 2.0f;
  camadas::calmuschmidt(gl, gs, j, s.mais, 1);
  camadas::calmuschmidt(gl, gs, j, s.menos, 2);
  return s;
}

// Fills the result in independent stages: the J^pi verdict, Nordheim's strong rule, the additive
// moment and the Schmidt lines. A stage that does not apply leaves its fields untouched.
// avaliavel() is asked before valores[0] is read.
comparacao comparar(const previsao& p, const estado_nubase& e, const estado_iaea* m) {
  comparacao r;
  r.junto_camada_fechada = junto_camada_fechada(p);
  const jpi& jp = e.jp;
  if (!jp.legivel) {
    r.v = veredito::ilegivel;
  } else if (!jp.avaliavel()) {
    r.v = veredito::sem_atribuicao;
  } else {
    const valor_jpi& med = jp.valores[0];
    r.tentativo = jp.tentativo;
    r.sem_paridade = med.paridade == 0;
    // A measurement without parity counts as agreeing; sem_paridade records that J alone was
    // judged.
    const bool paridade_ok = med.paridade == 0 || med.paridade == p.paridade;
    if (p.c == camadas::classe::impar_impar) {
      // Both ends belong to the range: with limits 2 and 8 (J = 1 to 4), a measured dois_j of 8 is
      // still inside.
      const bool no_intervalo = med.dois_j >= p.dois_j_min && med.dois_j <= p.dois_j_max;
      r.v = !no_intervalo ? veredito::fora
            : paridade_ok ? veredito::dentro
                          : veredito::dentro_paridade_difere;
    } else {
      // Outside the odd-odd class only dois_j_min is read as the predicted J. J is tested first,
      // so a wrong J gives discorda whatever the parity.
      r.v = med.dois_j != p.dois_j_min ? veredito::discorda
            : paridade_ok              ? veredito::concorda
                                       : veredito::paridade_difere;
    }
  }
  if (p.c == camadas::classe::impar_impar && p.nordheim == 0) {
    // The strong rule gives J = |jp - jn|. For j = 2.5 and 1.5 the doubled values are 5 and 3, so
    // nordheim_dois_j is 2, that is J = 1. Parity plays no part in this check.
    r.nordheim_dois_j = std::abs(static_cast<int>(p.proton.orbita.j * 2.0f) -
                                 static_cast<int>(p.neutron.orbita.j * 2.0f));
    if (!jp.avaliavel()) {
      r.nordheim = regra_forte::sem_atribuicao;
    } else {
      r.nordheim =
          jp.valores[0].dois_j == r.nordheim_dois_j ? regra_forte::concorda : regra_forte::discorda;
    }
  }
  if (p.c == camadas::classe::impar_impar && jp.avaliavel() &&
      no_intervalo(p, jp.valores[0].dois_j)) {
    r.aditivo = mu_aditivo(p, jp.valores[0].dois_j);
    if (m != nullptr && m->mu.com_sinal()) {
      const double v = m->mu.leituras[0].valor;
      // The summary's tolerance, 0.3 muN, and the sign apart from it.
      r.aditivo_perto = std::fabs(v - *r.aditivo) <= 0.3;
      // A zero on either side never counts as the same sign.
      r.aditivo_sinal = (v > 0) == (*r.aditivo > 0) && v != 0 && *r.aditivo != 0;
    }
  }
  const bool impar_a =
      p.c == camadas::classe::proton_impar || p.c == camadas::classe::neutron_impar;
  // J comes from the moment table here, not from the NUBASE state, so the lines belong to the same
  // entry as the moment. An odd-A nucleus has half-integer J, hence the test for an odd dois_j.
  if (impar_a && m != nullptr && m->mu.com_sinal() && m->jp.legivel && m->jp.valores.size() == 1 &&
      m->jp.valores[0].dois_j % 2 == 1) {
    schmidt s = linhas_schmidt(p.c, m->jp.valores[0].dois_j);
    const double v = m->mu.leituras[0].valor;
    // Which line is the upper one is not fixed: with a negative spin g factor, as the neutron has,
    // the j = l + 1/2 line is the lower.
    const double lo = std::min(s.mais, s.menos), hi = std::max(s.mais, s.menos);
    s.entre = v >= lo && v <= hi;
    r.linhas = s;
  }
  return r;
}

const char* texto_veredito(veredito v) {
  switch (v) {
    case veredito::concorda:
      return "J^pi concorda";
    case veredito::paridade_difere:
      return "J concorda, paridade não";
    case veredito::discorda:
      return "J^pi discorda";
    case veredito::dentro:
      return "J medido dentro do intervalo";
    case veredito::dentro_paridade_difere:
      return "J dentro do intervalo, paridade não";
    case veredito::fora:
      return "J medido fora do intervalo";
    case veredito::sem_atribuicao:
      return "sem atribuição firme";
    case veredito::ilegivel:
      return "J^pi ilegível";
  }
  return "";
}

const char* texto_regra_forte(regra_forte r) {
  switch (r) {
    case regra_forte::nao_se_aplica:
      return "não se aplica";
    case regra_forte::concorda:
      return "concorda";
    case regra_forte::discorda:
      return "discorda";
    case regra_forte::sem_atribuicao:
      return "sem atribuição firme";
  }
  return "";
}

comparacao_ic comparar_ic(const estado_ic& s, const estado_nubase& e, const estado_iaea* m) {
  comparacao_ic r;
  const jpi& jp = e.jp;
  if (!jp.legivel) {
    r.v = veredito::ilegivel;
  } else if (jp.avaliavel()) {
    // A readable but unjudgeable field never gets here and keeps the default sem_atribuicao.
    const valor_jpi& med = jp.valores[0];
    r.tentativo = jp.tentativo;
    const bool paridade_ok = med.paridade == 0 || med.paridade == s.paridade;
    r.v = med.dois_j != s.dois_j ? veredito::discorda
          : paridade_ok          ? veredito::concorda
                                 : veredito::paridade_difere;
  }
  if (s.mu && m != nullptr && m->mu.com_sinal()) {
    r.mu_perto = std::abs(*s.mu - m->mu.leituras[0].valor) <= tolerancia_mu;
  }
  return r;
}

}  // namespace medidas
