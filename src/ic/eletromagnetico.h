// Electromagnetic observables of the computed states: spectroscopic
// quadrupole moments, B(E2) and B(M1) between states, and the yrast band.
//
// Conventions (also in the README):
// - E2: Q_2mu = sum_i e_i r_i^2 Y_2mu(r_i), Y with Condon-Shortley phases and
//   no i^l; harmonic-oscillator radial functions, b^2 = (hbar c)^2 /
//   (m c^2 hbar omega), m c^2 = 938.92 MeV, hbar c = 197.327 MeV fm.
// - The single-particle states are |(l 1/2) j m> coupled l then s, the order
//   the magnetic moments were decided by (calculo.cpp).
// - The radial functions are positive at the origin (L_n^(l+1/2)(0) > 0, so
//   (-1)^n at infinity): between orbits of one major shell with different n
//   (0d5/2 and 1s1/2) the radial integral of r^2 is then negative. The files
//   do not say; the measured signs decide. USDB, e_p = 1.5, e_n = 0.5, hbar
//   omega = 41 A^(-1/3), Q in e fm^2, this convention / positive at infinity
//   / IAEA recommended (Stone, INDC(NDS)-0833, in b):
//     20Ne 2+   -13.8 / +3.7 / -0.23(3)     24Mg 2+   -17.1 / +0.4 / -0.29(3)
//     28Si 2+   +18.8 / -0.2 / +0.16(3)     23Na 3/2+ +10.4 / -2.7 / +0.104(1)
//     25Mg 5/2+ +20.0 / +2.7 / +0.199(2)    27Al 5/2+ +16.2 / +3.2 / +0.1466(10)
//     33S 3/2+   -6.7 / +0.4 / -0.694(4)    35Cl 3/2+  -8.9 / -2.1 / -0.0817(8)
//     22Ne 2+   -13.5 / +2.7 / -0.215(12)   26Mg 2+   -12.9 / +2.3 / -0.21(2)
//   Positive at the origin agrees in all ten signs, and in size within a
//   factor 1.7 save 33S (the table's -0.694(4) b is ten times this value);
//   positive at infinity has seven of the ten signs wrong and the moments of
//   20Ne, 24Mg and 28Si nearly vanish.
// - Reduced matrix elements in Edmonds' convention:
//   <j' m'| T_kq |j m> = <j m k q | j' m'> <j' || T_k || j> / sqrt(2j' + 1).
//   B(E2; i -> f) = |<f||Q_2||i>|^2 / (2 J_i + 1), e^2 fm^4;
//   B(M1; i -> f) = (3 / 4 pi) |<f||mu||i>|^2 / (2 J_i + 1), muN^2.
// - Q = sqrt(16 pi / 5) <J, M = J| Q_20 |J, M = J>, e fm^2.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ic/base.h"
#include "ic/ic.h"
#include "ic/observaveis.h"

namespace ic {

// Which hbar omega: 41 A^(-1/3); 45 A^(-1/3) - 25 A^(-2/3); a number, MeV.
enum class forma_hw { a41, a45_25, fixo };
enum class fase_radial { positiva_na_origem, positiva_no_infinito };

struct parametros_em {
  forma_hw hw = forma_hw::a41;
  double hw_fixo = 0.0;                 // MeV, for forma_hw::fixo; > 0
  double carga_p = 1.5, carga_n = 0.5;  // effective charges, e; >= 0
  double fator_gs = 1.0;                // spin g-factors times this, as in opcoes
  fase_radial fase = fase_radial::positiva_na_origem;
  acoplamento ordem = acoplamento::l_s;
};

// The form as typed after --hw: "41", "45-25", or a number of MeV above 0
// (finite, the whole text); false for anything else, p left as it was.
bool le_hw(std::string_view texto, parametros_em& p);
// hbar omega in MeV for mass number a >= 1.
double hbar_omega(const parametros_em& p, int a);
// b^2 in fm^2 for hbar omega in MeV (> 0).
double b_quadrado(double hw);
// <n l | r^2 | n2 l2> / b^2, radial functions positive at the origin; n from 0.
double integral_r2(int n, int l, int n2, int l2);
// The conventions as one Portuguese line, "hbar omega = 41 A^(-1/3) MeV =
// 14.92 MeV (oscilador harmônico, b = 1.668 fm); cargas efetivas e_p = 1.5 e,
// e_n = 0.5 e; g de M1 livres": what camadas_ic's report and the page's
// service state. Preconditions: hw > 0, b2 > 0, as calcula_em makes them.
std::string frase_convencoes(const parametros_em& p, double hw, double b2);
// printf's form of one number (forma takes one double), a value that rounds
// to zero without its sign, as the reports print their numbers.
std::string impresso(const char* forma, double x);
// The rule that reads an intrinsic shape from a spectroscopic Q(2+), as one
// Portuguese sentence (docs/guia.md, exercise 5.9).
inline constexpr const char* regra_forma =
    "Forma intrínseca: num núcleo deformado de simetria axial, o 2+ da banda K = 0 do estado "
    "fundamental tem Q(2+) = -(2/7) Q0, com Q0 > 0 num elipsoide alongado (prolato) e Q0 < 0 num "
    "achatado (oblato); assim Q(2+) negativo diz prolato e positivo oblato, se esse 2+ é dessa "
    "banda.";
// What regra_forma reads from q2, the computed Q (e fm^2) of the lowest 2+
// above a 0+ ground state: "Aqui Q(2+) = -13.78 e fm², negativo: prolato,
// se ..."; "" for a q2 that rounds to zero at two decimals.
std::string frase_forma(double q2);

// The one-body E2 component Q_2mu (charges in e, r^2 in fm^2) and the M1
// component mu_1q (muN) on the bases of b's valence counts; mu_1q with free
// g-factors, g_s times fator_gs. Preconditions: |mu| <= 2, |q| <= 1.
operador_um_corpo op_e2(const interacao& h, const base& b, int mu, double b2,
                        const parametros_em& p);
struct fatores_g {
  double gl_p = 1.0, gl_n = 0.0, gs_p = 5.586, gs_n = -3.826;
};
fatores_g fatores_livres(double fator_gs);
operador_um_corpo op_m1(const interacao& h, const base& b, int q, const fatores_g& g,
                        acoplamento ordem);

struct transicao {
  int i = 0, f = 0;  // indices in resultado::estados, E_f <= E_i
  bool tem_e2 = false, tem_m1 = false;
  double e2 = 0.0, m1 = 0.0;    // reduced elements <f||T||i>, Edmonds
  double be2 = 0.0, bm1 = 0.0;  // B(i -> f)
};

struct eletromagnetico {
  double hw = 0.0, b2 = 0.0;          // MeV, fm^2
  std::vector<char> tem_q;            // per state: J >= 1
  std::vector<double> q;              // e fm^2
  std::vector<transicao> transicoes;  // every pair the selection rules allow, i > f
};

// Q of every state and the transitions from each to every lower one.
// Precondition: r from calcula with opcoes::vetores on h.
eletromagnetico calcula_em(const interacao& h, const resultado& r, const parametros_em& p);
// r's states at their M and raised once by J+ (|J, M + 1> = J+ |J M> /
// sqrt(J (J + 1) - M (M + 1)), none when J = M), with both bases' jumps.
// Precondition as for calcula_em.
struct estados_reduzidos {
  estados_reduzidos(const interacao& h, const resultado& r);
  // <f||T_k||i> with op[q + k] the component T_kq made on b, picking the
  // pair of M whose Clebsch-Gordan coefficient is largest.
  double reduzido(int k, const std::vector<operador_um_corpo>& op, int i, int f) const;
  // The same for every f of fs, in order, applying each T_kq to i once.
  std::vector<double> reduzidos(int k, const std::vector<operador_um_corpo>& op, int i,
                                const std::vector<int>& fs) const;
  const resultado& r;
  base b, b1;
  saltos sp, sn;
  std::vector<const double*> x;         // state i at M: r.vetores' own, not a copy
  std::vector<std::vector<double>> x1;  // raised, empty when J = M
};

// The yrast band: the lowest state of each J, given in the basis of M = J.
struct nivel_yrast {
  int dois_j = 0;
  bool achado = false;  // a state of that J among the lowest computed
  // Found in the half of M = 0 of J's parity (even or odd J), raised to M = J.
  bool de_m_zero = false;
  bool convergiu = false;
  double e = 0.0, residuo = 0.0, q = 0.0;
  std::int64_t dimensao = 0;
  bool tem_be2 = false;  // B(E2; J -> J - 2), both found
  double be2 = 0.0;
};
struct banda_yrast {
  std::vector<nivel_yrast> niveis;  // 2J from its least, by passo
  double hw = 0.0, b2 = 0.0;
  // Even Z and N: the ground band is that of the even J, the odd J lie
  // off it (drawn apart, left out of the ratios).
  bool par_par = false;
  // With 0+, 2+ and 4+ found: E(4+)/E(2+) above the 0+ (rotor 10/3,
  // vibrator 2) and B(E2; 4+ -> 2+)/B(E2; 2+ -> 0+) (rotor 10/7).
  bool tem_razao_e = false, tem_razao_b = false;
  double razao_e = 0.0, razao_b = 0.0;
};
// Largest 2M (and 2J) the valence nucleons of Z, A reach in h's space.
int dois_j_maximo(const interacao& h, int z, int a);
// The band from the least J to dois_j_max (-1: the largest), every J (passo
// 2) or every other (passo 4: 0, 2, 4 ... of an even-even ground band), each
// searched at M = J. Where the lowest state of M = J has a larger J, the run
// is made again with opcoes::penalidade_j (lifting J = M + 1 by 8, 32, 128
// MeV) until the lowest is of J itself; a J still not reached is left not
// found. For an even A, the J whose M = J basis is larger than the half of
// M = 0 of J's parity are first sought in that half, one run a half, and
// raised to M = J (nivel_yrast::de_m_zero); one not among that run's lowest,
// or raised above the tolerance, is searched at M = J. Throws erro_calculo as calcula
// does, and when dois_j_max exceeds the largest or has the wrong parity of
// 2J. o.estados: states computed per J. em_paralelo, when given, runs the
// runs of one stage (each independent of the others; their memory estimates
// given) however the caller likes, threads included; it is called once or
// twice (the J the halves did not give run after them), and the band is the
// same either way.
using executor = std::function<void(const std::vector<double>& memoria,
                                    const std::function<void(std::size_t)>& tarefa)>;
banda_yrast calcula_yrast(const interacao& h, int z, int a, const opcoes& o, const parametros_em& p,
                          int dois_j_max, int passo = 2, const executor& em_paralelo = {});

}  // namespace ic
