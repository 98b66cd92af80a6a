// Configuration mixing in one major shell above an inert core: every valence
// proton and neutron in the open shell, an effective interaction read from a
// ".snt" text, the lowest states by Lanczos in the M-scheme. The library does
// no I/O of its own (the caller reads the file and writes the results), so it
// builds for WebAssembly as it does natively.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

// One orbit of the model space, as the file lists it.
struct orbita {
  int n = 0;  // radial quantum number, counted from 0 (0d5/2, 1s1/2)
  int l = 0;
  int dois_j = 0;   // 2j
  int dois_tz = 0;  // -1 proton, +1 neutron
};

// A two-body element <a b; J | V | c d; J> in MeV, orbit indices 0-based,
// as listed (before the mass scaling).
struct elemento {
  int a = 0, b = 0, c = 0, d = 0;
  int j = 0;
  double v = 0.0;
};

// The model space apart from any interaction: the valence orbits and the
// inert core below them. The core is the file's own (56Ni for f5pg9, whose
// 0f7/2 is full: not a closed oscillator shell); ler_interacao checks that it
// is exactly the orbits that fill before the valence ones (see espaco_modelo.h).
struct espaco_modelo {
  std::vector<orbita> orbitas;
  int nucleo_z = 0, nucleo_n = 0;  // the inert core
  double hbar_omega = 0.0;         // oscillator frequency, MeV, when the file gives it; 0 if not
};

struct interacao : espaco_modelo {
  std::string nome;                 // the file's name, for messages
  std::vector<double> energias;     // one-body energy of each orbit, MeV
  std::vector<elemento> elementos;  // as listed
  int metodo = 0;                   // 0: no scaling; 1: V (A/a0)^potencia
  double a0 = 0.0;
  double potencia = 0.0;
};

// A fault in the text of an interaction: the file and the 1-based line.
struct erro_interacao : std::runtime_error {
  erro_interacao(std::string arquivo, int linha, const std::string& motivo);
  std::string arquivo;
  int linha;
  std::string motivo;  // Portuguese, without the file and line
};

// Parses the text of a ".snt" file; `arquivo` names it in errors. Throws
// erro_interacao for every malformed, unknown or inconsistent line.
interacao ler_interacao(std::string_view texto, const std::string& arquivo);

struct opcoes {
  int estados = 6;                                   // K, the lowest states wanted
  double fator_gs = 1.0;                             // spin g-factors times this (quenching)
  std::int64_t max_dimensao = 0;                     // 0: what fits in max_memoria
  std::int64_t max_memoria = std::int64_t{2} << 30;  // bytes
  double tolerancia = 1e-6;                          // residual |H x - E x| in MeV, at most 1e-6
  // +1 or -1: the states of that parity; 0: the only parity of a space of
  // one parity. A space of both parities (f5pg9) needs +1 or -1.
  int paridade = 0;
  int max_iteracoes = 3000;  // matrix-vector products, in all
  // Return the states' vectors too (resultado::vetores), for observables of
  // the caller's own.
  bool vetores = false;
  // Twice the total M of the basis; -1: the lowest (0 or 1). A basis of M = J
  // holds the states of J or more only, so that a high spin costs little.
  int dois_m = -1;
  // MeV; > 0 adds c (J^2 - M(M + 1)) = c J- J+ to the operator Lanczos
  // diagonalises, which leaves the states of J = M where they are and lifts
  // every state of larger J by at least 2c(M + 1): the lowest states found
  // are then those of J = M (the yrast state of J at M = J), however many of
  // higher J lie below. Energies and residuals are always those of H itself.
  double penalidade_j = 0.0;
  // At 2M = 0, with protons and neutrons both present, without a penalty:
  // +1 the states of even J alone, -1 those of odd J, 0 both (the two halves
  // the basis splits into, ic/rotacao.h; the yrast band's J = 0 needs one).
  int paridade_de_j = 0;
  // Called now and then during Lanczos: products so far, largest residual of
  // the wanted states. Never required; no output of the library's own.
  std::function<void(int, double)> progresso;
};

struct estado {
  double e = 0.0;        // energy, MeV (valence part, core excluded)
  double ex = 0.0;       // above the lowest state
  int dois_j = 0;        // J from <J^2>, twice
  int paridade = 0;      // +1 or -1
  double j2 = 0.0;       // <J^2>
  bool tem_mu = false;   // J > 0
  double mu = 0.0;       // magnetic moment at M = J, nuclear magnetons
  double residuo = 0.0;  // |H x - E x|, MeV
};

// Lowest first; the states of one level (a degenerate one: energies equal to
// 1e-6 MeV) by J, so that rounding does not shuffle them.
inline bool mais_baixo(double e1, int dois_j1, double e2, int dois_j2) {
  const long long a = std::llround(e1 * 1e6), b = std::llround(e2 * 1e6);
  return a != b ? a < b : dois_j1 < dois_j2;
}

struct resultado {
  int z = 0, a = 0;
  int prot_valencia = 0, neut_valencia = 0;
  std::int64_t dimensao = 0;  // M-scheme, at total 2M = dois_m, of the parity computed
  int dois_m = 0;
  int paridade = 1;             // of every state of estados
  std::vector<estado> estados;  // lowest first
  int iteracoes = 0;            // matrix-vector products used
  bool convergiu = false;       // every state within tolerancia
  // With opcoes::vetores: state i's normalised vector in
  // [i * dimensao, (i + 1) * dimensao), over the basis that
  // monta_base(h, prot_valencia, neut_valencia, dois_m, paridade) builds
  // (base.h).
  std::vector<double> vetores;
};

// r without its vectors, for a caller that reports the numbers: a state's
// vector is 16 MB for 48Cr. Every field is listed, so that one added to
// resultado and not here fails the build (-Wmissing-field-initializers).
inline resultado sem_vetores(const resultado& r) {
  return resultado{r.z,        r.a,       r.prot_valencia, r.neut_valencia, r.dimensao, r.dois_m,
                   r.paridade, r.estados, r.iteracoes,     r.convergiu,     {}};
}

// Basis size at the lowest total M and the memory the run would need, bytes,
// without building anything, for the parity of o.paridade (dimensao: of
// `paridade`, 0 for both), memoria at o.dois_m when it is set. Preconditions:
// 0 <= valence counts <= capacity.
std::int64_t dimensao(const interacao& h, int prot_valencia, int neut_valencia, int paridade = 0);
std::int64_t memoria(const interacao& h, int prot_valencia, int neut_valencia, const opcoes& o);

// Seconds of one core (x86-64 with AVX2, shared with other work) a run of
// that dimension takes for the lowest `estados` states, roughly: the
// products they usually take, 20 per state and 30 more (117 to 200 measured
// for 6), times the cost of one, (d / 93,710)^1.18 times 2.0 s / 150, the
// power through 28Si (USDB, 162 products, 2.0 s) and 48Cr (GXPF1A,
// 1,963,461 states, 176 products, 72 s). The one estimate of the library
// and of the program. Good to a factor of about 2 in sd and pf; f5pg9 runs
// cost more per state (63Cu, 61,698 states, 4.5 s against 1.2). Preconditions:
// dimensao >= 0, estados >= 1.
double segundos_estimados(std::int64_t dimensao, int estados);

// A count in the programs' prose: groups of three digits apart by a space
// from five digits on ("1963", "1 963 461").
std::string com_milhar(std::int64_t n);

// Why calcula refuses: the nucleus is outside the space, or too large.
struct erro_calculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The lowest states of Z, A. Throws erro_calculo when the valence counts do
// not fit the space or the estimate exceeds the limits; a run that does not
// converge returns convergiu = false and the caller must not print its
// numbers as results.
resultado calcula(const interacao& h, int z, int a, const opcoes& o);

}  // namespace ic
