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

void proton_impar() {
  nivel nv;
  desdobramento(dados::z, nv);
  float mu = 0.0f;
  float muschmidt = 0.0f;
  calmup(s, nv.l, nv.j, mu);
  calmuschmidt(gl_proton, gs_proton, nv.j, muschmidt, nv.caso);
  registro({finais});
  escrever(nv.spin, nv.paridade, mu, muschmidt);
}

void neutron_impar() {
  nivel nv;
  desdobramento(dados::n, nv);
  float mu = 0.0f;
  float muschmidt = 0.0f;
  calmun(s, nv.l, nv.j, mu);
  calmuschmidt(gl_neutron, gs_neutron, nv.j, muschmidt, nv.caso);
  registro({finais});
  escrever(nv.spin, nv.paridade, mu, muschmidt);
}

void impar_impar() {
  nivel nv;
  desdobramento(dados::z, nv);
  registro({"[ Nucleons desemparelhados ]"});
  registro({"Dados para o Proton ........"});
  const float jp = nv.j;
  const std::int32_t pp = nv.paridade;
  float mup = 0.0f;
  float muschmidtp = 0.0f;
  calmup(s, nv.l, nv.j, mup);
  calmuschmidt(gl_proton, gs_proton, nv.j, muschmidtp, nv.caso);
  escrever(nv.spin, nv.paridade, mup, muschmidtp);

  desdobramento(dados::n, nv);
  registro({"Dados para o Neutron ......."});
  const float jn = nv.j;
  const std::int32_t pn = nv.paridade;
  float mun = 0.0f;
  float muschmidtn = 0.0f;
  calmun(s, nv.l, nv.j, mun);
  calmuschmidt(gl_neutron, gs_neutron, nv.j, muschmidtn, nv.caso);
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
    proton_impar();
  } else if (rz == 0 && rn == 1) {
    neutron_impar();
  } else if (rz == 1 && rn == 1) {
    impar_impar();
  } else if (rz == 0 && rn == 0) {
    par_par();
  } else {
    invalido();
  }
}

}  // namespace camadas
