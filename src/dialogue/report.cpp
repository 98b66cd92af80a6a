#include "dialogue/report.h"

#include <algorithm>
#include <string_view>

#include "console/channels.h"
#include "console/output.h"
#include "dialogue/dados.h"

namespace camadas {
namespace {

using consola::registro;

void vazio() { registro({""}); }

void invalido() {
  vazio();
  registro({"Valor invalido para Z e/ou A"});
  vazio();
}

constexpr std::string_view finais = "Resultados finais ................................";

// The proton as the report computes it: calmup writes its two records
// around the moment.
constexpr particula proton_relatado{calmup, gl_proton, gs_proton};

// One nucleon's results as the host is told them.
void guardar(const nivel& nv, const float& mu, const float& muschmidt,
             consola::nucleon_calculado& r) {
  r.presente = true;
  r.l = nv.l;
  r.j = nv.j;
  std::copy(nv.spin, nv.spin + sizeof nv.spin, r.spin);
  r.paridade = nv.paridade;
  r.mu = mu;
  r.mu_schmidt = muschmidt;
}

// Odd proton or odd neutron: one unpaired nucleon.
void impar(const std::int32_t& contagem, const particula& k, consola::nucleon_calculado& r) {
  nivel nv;
  float mu = 0.0f;
  float muschmidt = 0.0f;
  calcula(contagem, k, nv, mu, muschmidt);
  registro({finais});
  escrever(nv.spin, nv.paridade, mu, muschmidt);
  guardar(nv, mu, muschmidt, r);
}

void impar_impar(consola::calculo& r) {
  // The lookups write nothing, so each heading may stand before its lookup;
  // the proton's lines are complete before the neutron's level is found.
  registro({"[ Nucleons desemparelhados ]"});
  registro({"Dados para o Proton ........"});
  nivel nvp;
  float mup = 0.0f;
  float muschmidtp = 0.0f;
  calcula(dados::z, proton_relatado, nvp, mup, muschmidtp);
  escrever(nvp.spin, nvp.paridade, mup, muschmidtp);

  registro({"Dados para o Neutron ......."});
  nivel nv;
  float mun = 0.0f;
  float muschmidtn = 0.0f;
  calcula(dados::n, neutron, nv, mun, muschmidtn);
  escrever(nv.spin, nv.paridade, mun, muschmidtn);

  combinado c;
  combina(nvp, mup, muschmidtp, nv, mun, muschmidtn, c);
  guardar(nvp, mup, muschmidtp, r.proton);
  guardar(nv, mun, muschmidtn, r.neutron);
  r.spin_menor = c.menor;
  r.spin_maior = c.maior;
  r.paridade = c.paridade;
  r.mu = c.soma;
  r.mu_schmidt = c.soma_schmidt;
  vazio();
  registro({"Resultados finais combinados ....................."});
  vazio();
  registro({"Possiveis Spins: ", c.menor, "    ou    ", c.maior});
  registro({"Paridade: ", c.paridade});
  registro({"O valor do mu eh: ", c.soma, "muN"});
  registro({"O valor do mu eh (por Schimdt): ", c.soma_schmidt, "muN"});
  vazio();
}

void par_par() {
  vazio();
  registro({"Spin: 0", "  Paridade: +"});
  registro({"O valor do mu eh: 0 muN"});
  vazio();
}

}  // namespace

void escrever(const char (&spin)[4], const std::int32_t& paridade, const float& mu,
              const float& muschmidt) {
  vazio();
  registro({"Spin: ", std::string_view(spin, sizeof spin), "  Paridade: ", paridade});
  registro({"O valor do mu eh: ", mu, "muN"});
  registro({"O valor do mu eh (por Schmidt): ", muschmidt, "muN"});
  vazio();
}

void calmup(const float& s, const float& l, const float& j, float& mu) {
  registro({"j = ", j, "s = ", s, "l = ", l});
  momento_proton(s, l, j, mu);
  registro({"mu = ", mu});
}

void executa() {
  dados::ler(dados::z, dados::a, dados::n);
  consola::calculo r;
  r.z = dados::z;
  r.a = dados::a;
  r.n = dados::n;
  r.valido = true;
  switch (classificar(dados::z, dados::a, dados::n)) {
    case classe::proton_impar:
      impar(dados::z, proton_relatado, r.proton);
      break;
    case classe::neutron_impar:
      impar(dados::n, neutron, r.neutron);
      break;
    case classe::impar_impar:
      impar_impar(r);
      break;
    case classe::par_par:
      par_par();
      break;
    case classe::invalido:
      r.valido = false;
      invalido();
      break;
  }
  // After the last record, so that a page showing the nucleus never runs
  // ahead of the report on its screen.
  consola::anunciar(r);
}

}  // namespace camadas
