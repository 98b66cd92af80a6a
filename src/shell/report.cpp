#include "shell/report.h"

#include <string_view>

#include "console/output.h"
#include "dialogue/dados.h"
#include "shell/levels.h"
#include "shell/moments.h"

namespace camadas {
namespace {

using consola::registro;

// The intrinsic spin of a nucleon, kept for the whole run.
const float s = 0.5f;

void vazio() { registro({""}); }

void invalido() {
  vazio();
  registro({"Valor invalido para Z e/ou A"});
  vazio();
}

constexpr std::string_view finais = "Resultados finais ................................";

// What differs between the two kinds of nucleon: the single-particle routine
// with its built-in g-factors, and the g-factors of the Schmidt formula.
struct nucleon {
  void (*momento)(const float&, const float&, const float&, float&);
  float gl;
  float gs;
};
constexpr nucleon proton{calmup, gl_proton, gs_proton};
constexpr nucleon neutron{calmun, gl_neutron, gs_neutron};

// The level of the last nucleon of `contagem` and its two moments. For a
// proton, calmup writes its two records here.
void calcula(const std::int32_t& contagem, const nucleon& k, nivel& nv, float& mu,
             float& muschmidt) {
  desdobramento(contagem, nv);
  k.momento(s, nv.l, nv.j, mu);
  calmuschmidt(k.gl, k.gs, nv.j, muschmidt, nv.caso);
}

// Odd proton or odd neutron: one unpaired nucleon.
void impar(const std::int32_t& contagem, const nucleon& k) {
  nivel nv;
  float mu = 0.0f;
  float muschmidt = 0.0f;
  calcula(contagem, k, nv, mu, muschmidt);
  registro({finais});
  escrever(nv.spin, nv.paridade, mu, muschmidt);
}

void impar_impar() {
  // The lookups write nothing, so each heading may stand before its lookup;
  // the proton's lines are complete before the neutron's level is found.
  registro({"[ Nucleons desemparelhados ]"});
  registro({"Dados para o Proton ........"});
  nivel nv;
  float mup = 0.0f;
  float muschmidtp = 0.0f;
  calcula(dados::z, proton, nv, mup, muschmidtp);
  const float jp = nv.j;
  const std::int32_t pp = nv.paridade;
  escrever(nv.spin, nv.paridade, mup, muschmidtp);

  registro({"Dados para o Neutron ......."});
  float mun = 0.0f;
  float muschmidtn = 0.0f;
  calcula(dados::n, neutron, nv, mun, muschmidtn);
  const float jn = nv.j;
  const std::int32_t pn = nv.paridade;
  escrever(nv.spin, nv.paridade, mun, muschmidtn);

  vazio();
  registro({"Resultados finais combinados ....................."});
  vazio();
  // The j values are half-integers, so their difference and sum are whole
  // numbers held exactly; truncation only changes the type.
  const auto menor = static_cast<std::int32_t>(jp - jn);
  const auto maior = static_cast<std::int32_t>(jp + jn);
  registro({"Possiveis Spins: ", menor < 0 ? -menor : menor, "    ou    ", maior});
  registro({"Paridade: ", pp * pn});
  // Single-precision sums: the exact sum of the two stored values, rounded
  // once. Stored to float so that no wider intermediate survives.
  const float soma = mup + mun;
  const float soma_schmidt = muschmidtp + muschmidtn;
  registro({"O valor do mu eh: ", soma, "muN"});
  registro({"O valor do mu eh (por Schimdt): ", soma_schmidt, "muN"});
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

void executa() {
  dados::ler(dados::z, dados::a, dados::n);
  const std::int32_t z = dados::z;
  const std::int32_t a = dados::a;
  const std::int32_t n = dados::n;
  // Remainders truncate toward zero: a negative odd count gives -1, which is
  // neither odd (1) nor even (0) and falls through to invalid input.
  const std::int32_t rz = z % 2;
  const std::int32_t rn = n % 2;
  // The scheme has no level above 184 nucleons; A alone does not bound N,
  // so such a nucleus is refused here, before any record of its report.
  const bool sem_nivel = (rz == 1 && !tem_nivel(z)) || (rn == 1 && !tem_nivel(n));
  if (z > z_max || a > a_max || sem_nivel) {
    invalido();
  } else if (rz == 1 && rn == 0) {
    impar(z, proton);
  } else if (rz == 0 && rn == 1) {
    impar(n, neutron);
  } else if (rz == 1 && rn == 1) {
    impar_impar();
  } else if (rz == 0 && rn == 0) {
    par_par();
  } else {
    invalido();
  }
}

}  // namespace camadas
