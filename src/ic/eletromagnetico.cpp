#include "ic/eletromagnetico.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <locale>
#include <numbers>
#include <sstream>
#include <string>

#include "ic/calculo.h"
#include "ic/clebsch.h"
#include "ic/hamiltoniano.h"
#include "ic/observaveis.h"
#include "ic/rotacao.h"

namespace ic {

namespace {

constexpr double pi = std::numbers::pi;

// Coefficients of L_n^(l + 1/2)(x) = sum_k c_k x^k, so that R_nl(r) is
// proportional to r^l exp(-r^2 / 2) sum_k c_k r^(2k) (r in units of b), and
// positive at the origin (c_0 > 0).
std::vector<double> laguerre(int n, int l) {
  const double alfa = l + 0.5;
  std::vector<double> c(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k)
    c[k] = (k % 2 ? -1.0 : 1.0) * std::tgamma(n + alfa + 1) /
           (std::tgamma(n - k + 1.0) * std::tgamma(alfa + k + 1) * std::tgamma(k + 1.0));
  return c;
}

// Integral of r^(2 + potencia) R R' exp(-r^2) over r, without normalisation.
double momento(int n, int l, int n2, int l2, int potencia) {
  const auto c = laguerre(n, l), c2 = laguerre(n2, l2);
  double s = 0;
  for (int k = 0; k <= n; ++k)
    for (int k2 = 0; k2 <= n2; ++k2)
      s += c[k] * c2[k2] * std::tgamma((l + l2 + 2 * k + 2 * k2 + 3 + potencia) / 2.0) / 2;
  return s;
}

std::vector<double> matriz_e2(const interacao& h, const especie& e, int mu, double carga, double b2,
                              const parametros_em& p) {
  const int ns = static_cast<int>(e.dois_m.size());
  std::vector<double> o(static_cast<std::size_t>(ns) * ns, 0.0);
  for (int a = 0; a < ns; ++a)
    for (int c = 0; c < ns; ++c) {
      const orbita& oa = h.orbitas[e.orbita[a]];
      const orbita& oc = h.orbitas[e.orbita[c]];
      const int ma = e.dois_m[a], mc = e.dois_m[c];
      if (ma - mc != 2 * mu || (oa.l + oc.l) % 2 != 0 || std::abs(oa.l - oc.l) > 2) continue;
      // <la mla| Y_2mu |lc mlc> = sqrt(5 (2lc + 1) / (4 pi (2la + 1)))
      //   <lc 0 2 0|la 0> <lc mlc 2 mu|la mla>.
      const double reduzido_y = std::sqrt(5.0 * (2 * oc.l + 1) / (4 * pi * (2 * oa.l + 1))) *
                                cg(2 * oc.l, 0, 4, 0, 2 * oa.l, 0);
      if (reduzido_y == 0.0) continue;
      double ang = 0;
      for (int ms : {-1, 1}) {
        const int mla = ma - ms, mlc = mc - ms;
        if (std::abs(mla) > 2 * oa.l || std::abs(mlc) > 2 * oc.l) continue;
        ang += acopla(oa, mla, ms, ma, p.ordem) * acopla(oc, mlc, ms, mc, p.ordem) *
               cg(2 * oc.l, mlc, 4, 2 * mu, 2 * oa.l, mla);
      }
      double rad = integral_r2(oa.n, oa.l, oc.n, oc.l);
      if (p.fase == fase_radial::positiva_no_infinito && (oa.n + oc.n) % 2 != 0) rad = -rad;
      o[static_cast<std::size_t>(a) * ns + c] = carga * b2 * rad * reduzido_y * ang;
    }
  return o;
}

double produto(const double* x, const std::vector<double>& y) {
  double s = 0;
  for (std::size_t k = 0; k < y.size(); ++k) s += x[k] * y[k];
  return s;
}

double produto(const std::vector<double>& x, const std::vector<double>& y) {
  assert(x.size() == y.size());
  return produto(x.data(), y);
}

std::vector<operador_um_corpo> componentes_e2(const interacao& h, const base& b, double b2,
                                              const parametros_em& p) {
  std::vector<operador_um_corpo> r;
  for (int mu = -2; mu <= 2; ++mu) r.push_back(op_e2(h, b, mu, b2, p));
  return r;
}

std::vector<operador_um_corpo> componentes_m1(const interacao& h, const base& b,
                                              const parametros_em& p) {
  std::vector<operador_um_corpo> r;
  for (int q = -1; q <= 1; ++q) r.push_back(op_m1(h, b, q, fatores_livres(p.fator_gs), p.ordem));
  return r;
}

// J from 2J: "3", "7/2".
std::string meio(int dois_j) {
  return dois_j % 2 ? std::to_string(dois_j) + "/2" : std::to_string(dois_j / 2);
}

}  // namespace

bool le_hw(std::string_view texto, parametros_em& p) {
  if (texto == "41") {
    p.hw = forma_hw::a41;
    return true;
  }
  if (texto == "45-25") {
    p.hw = forma_hw::a45_25;
    return true;
  }
  // A stream in the classic locale, not from_chars: the WebAssembly build's
  // C++ library has no floating-point from_chars, and strtod follows the
  // user's locale.
  double x = 0;
  std::istringstream in{std::string(texto)};
  in.imbue(std::locale::classic());
  in >> std::noskipws >> x;
  if (texto.empty() || in.fail() || in.peek() != std::char_traits<char>::eof() ||
      !std::isfinite(x) || !(x > 0))
    return false;
  p.hw = forma_hw::fixo;
  p.hw_fixo = x;
  return true;
}

double hbar_omega(const parametros_em& p, int a) {
  assert(a >= 1);
  const double x = std::cbrt(static_cast<double>(a));
  switch (p.hw) {
    case forma_hw::a41:
      return 41.0 / x;
    case forma_hw::a45_25:
      return 45.0 / x - 25.0 / (x * x);
    case forma_hw::fixo:
      break;
  }
  assert(p.hw_fixo > 0);
  return p.hw_fixo;
}

double b_quadrado(double hw) {
  assert(hw > 0);
  const double hc = 197.327, mc2 = 938.92;
  return hc * hc / (mc2 * hw);
}

std::string impresso(const char* forma, double x) {
  char b[64];
  std::snprintf(b, sizeof b, forma, x);
  std::string s = b;
  if (s.find_first_of("123456789") == std::string::npos && (s[0] == '-' || s[0] == '+'))
    s = s.substr(1);
  return s;
}

namespace {

// A charge or factor with no trailing zeros: "1.5", "0".
std::string curto(double c) {
  std::string s = impresso("%.3f", c);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string frase_convencoes(const parametros_em& p, double hw, double b2) {
  assert(hw > 0 && b2 > 0);
  std::string s = "hbar omega = ";
  if (p.hw == forma_hw::a41) s += "41 A^(-1/3) MeV = ";
  if (p.hw == forma_hw::a45_25) s += "45 A^(-1/3) - 25 A^(-2/3) MeV = ";
  s += impresso("%.2f", hw) + " MeV (oscilador harmônico, b = " + impresso("%.3f", std::sqrt(b2)) +
       " fm); cargas efetivas e_p = " + curto(p.carga_p) + " e, e_n = " + curto(p.carga_n) +
       " e; " +
       (p.fator_gs != 1.0 ? "g de M1: g_l livres, g_s livres vezes " + curto(p.fator_gs)
                          : std::string("g de M1 livres"));
  return s;
}

std::string frase_forma(double q2) {
  const std::string q = impresso("%+.2f", q2);
  if (q.find_first_of("123456789") == std::string::npos) return "";
  return "Aqui Q(2+) = " + q + " e fm², " + (q2 < 0 ? "negativo: prolato" : "positivo: oblato") +
         ", se o 2+ mais baixo é da banda K = 0 do estado fundamental.";
}

double integral_r2(int n, int l, int n2, int l2) {
  assert(n >= 0 && l >= 0 && n2 >= 0 && l2 >= 0);
  return momento(n, l, n2, l2, 2) / std::sqrt(momento(n, l, n, l, 0) * momento(n2, l2, n2, l2, 0));
}

operador_um_corpo op_e2(const interacao& h, const base& b, int mu, double b2,
                        const parametros_em& p) {
  assert(std::abs(mu) <= 2 && p.carga_p >= 0 && p.carga_n >= 0);
  return {matriz_e2(h, b.p, mu, p.carga_p, b2, p), matriz_e2(h, b.n, mu, p.carga_n, b2, p), 2 * mu};
}

fatores_g fatores_livres(double fator_gs) {
  fatores_g g;
  g.gs_p *= fator_gs;
  g.gs_n *= fator_gs;
  return g;
}

operador_um_corpo op_m1(const interacao& h, const base& b, int q, const fatores_g& g,
                        acoplamento ordem) {
  assert(std::abs(q) <= 1);
  return {matriz_m1(h, b.p, q, g.gl_p, g.gs_p, ordem), matriz_m1(h, b.n, q, g.gl_n, g.gs_n, ordem),
          2 * q};
}

estados_reduzidos::estados_reduzidos(const interacao& h, const resultado& r_)
    : r(r_),
      b(monta_base(h, r.prot_valencia, r.neut_valencia, r.dois_m, r.paridade)),
      b1(monta_base(h, r.prot_valencia, r.neut_valencia, r.dois_m + 2, r.paridade)) {
  assert(b.dim == r.dimensao &&
         r.vetores.size() == r.estados.size() * static_cast<std::size_t>(b.dim));
  std::vector<char> op = grupos_usados(b, true), on = grupos_usados(b, false);
  for (const setor& st : b1.setores) op[st.gp] = on[st.gn] = 1;
  sp = monta_saltos(b.p, op);
  sn = monta_saltos(b.n, on);
  const operador_um_corpo jp = op_jmais(h, b);
  for (std::size_t i = 0; i < r.estados.size(); ++i) {
    const double* v = r.vetores.data() + i * static_cast<std::size_t>(b.dim);
    x.push_back(v);
    std::vector<double> y(static_cast<std::size_t>(b1.dim), 0.0);
    aplica_um_corpo(b, b1, sp, sn, jp, v, y.data());
    const double n2 = produto(y, y);
    if (r.estados[i].dois_j > r.dois_m && n2 > 1e-12) {
      for (double& c : y) c /= std::sqrt(n2);
      x1.push_back(std::move(y));
    } else {
      x1.emplace_back();
    }
  }
}

std::vector<double> estados_reduzidos::reduzidos(int k, const std::vector<operador_um_corpo>& op,
                                                 int i, const std::vector<int>& fs) const {
  assert(static_cast<int>(op.size()) == 2 * k + 1);
  const int ji = r.estados[i].dois_j, m = r.dois_m;
  // (2 M_i, 2 M_f, q) candidates: both at M, f raised, i raised.
  struct escolha {
    int mi, mf, q;
  };
  const escolha opcoes_m[] = {{m, m, 0}, {m, m + 2, 1}, {m + 2, m, -1}};
  // T_kq applied to i, once for each candidate some f takes: 48Cr's six
  // states took one application for each of their 17 Q and B, where 7
  // serve them all.
  std::vector<double> aplicado[3];
  bool feito[3] = {false, false, false};
  std::vector<double> saida;
  for (const int f : fs) {
    const int jf = r.estados[f].dois_j;
    double melhor = 0;
    int e = -1;
    for (int c = 0; c < 3; ++c) {
      const escolha& o = opcoes_m[c];
      if ((o.mf > m && x1[f].empty()) || (o.mi > m && x1[i].empty()) || std::abs(o.q) > k) continue;
      const double g = cg(ji, o.mi, 2 * k, 2 * o.q, jf, o.mf);
      if (std::abs(g) > std::abs(melhor) + 1e-9) {
        melhor = g;
        e = c;
      }
    }
    if (e < 0) {
      saida.push_back(0.0);
      continue;
    }
    const escolha& o = opcoes_m[e];
    const base& para = o.mf > m ? b1 : b;
    std::vector<double>& y = aplicado[e];
    if (!feito[e]) {
      const base& de = o.mi > m ? b1 : b;
      y.assign(static_cast<std::size_t>(para.dim), 0.0);
      aplica_um_corpo(de, para, sp, sn, op[o.q + k], o.mi > m ? x1[i].data() : x[i], y.data());
      feito[e] = true;
    }
    const double* xf = o.mf > m ? x1[f].data() : x[f];
    saida.push_back(std::sqrt(jf + 1.0) * produto(xf, y) / melhor);
  }
  return saida;
}

double estados_reduzidos::reduzido(int k, const std::vector<operador_um_corpo>& op, int i,
                                   int f) const {
  return reduzidos(k, op, i, {f})[0];
}

eletromagnetico calcula_em(const interacao& h, const resultado& r, const parametros_em& p) {
  eletromagnetico em;
  em.hw = hbar_omega(p, r.a);
  em.b2 = b_quadrado(em.hw);
  const estados_reduzidos c(h, r);
  const auto e2 = componentes_e2(h, c.b, em.b2, p);
  const auto m1 = componentes_m1(h, c.b, p);
  const int n = static_cast<int>(r.estados.size());
  for (int i = 0; i < n; ++i) {
    const int dj = r.estados[i].dois_j;
    // The elements from i: its own Q first, then those of every lower
    // state the selection rules allow, each operator applied to i once per M.
    std::vector<transicao> de_i;
    std::vector<int> para_e2, para_m1;
    if (dj >= 2) para_e2.push_back(i);
    for (int f = 0; f < i; ++f) {
      const int jf = r.estados[f].dois_j;
      transicao t;
      t.i = i;
      t.f = f;
      t.tem_e2 = std::abs(dj - jf) <= 4 && dj + jf >= 4;
      t.tem_m1 = std::abs(dj - jf) <= 2 && dj + jf >= 2;
      if (!t.tem_e2 && !t.tem_m1) continue;
      if (t.tem_e2) para_e2.push_back(f);
      if (t.tem_m1) para_m1.push_back(f);
      de_i.push_back(t);
    }
    const std::vector<double> de_e2 = c.reduzidos(2, e2, i, para_e2);
    const std::vector<double> de_m1 = c.reduzidos(1, m1, i, para_m1);
    em.tem_q.push_back(dj >= 2);
    em.q.push_back(dj >= 2 ? std::sqrt(16 * pi / 5) * cg(dj, dj, 4, 0, dj, dj) * de_e2[0] /
                                 std::sqrt(dj + 1.0)
                           : 0.0);
    std::size_t ke2 = dj >= 2 ? 1 : 0, km1 = 0;
    for (transicao& t : de_i) {
      if (t.tem_e2) {
        t.e2 = de_e2[ke2++];
        t.be2 = t.e2 * t.e2 / (dj + 1.0);
      }
      if (t.tem_m1) {
        t.m1 = de_m1[km1++];
        t.bm1 = 3 / (4 * pi) * t.m1 * t.m1 / (dj + 1.0);
      }
      em.transicoes.push_back(t);
    }
  }
  return em;
}

int dois_j_maximo(const interacao& h, int z, int a) {
  int total = 0;
  for (const auto& [dois_tz, k] :
       {std::pair{-1, z - h.nucleo_z}, std::pair{1, a - z - h.nucleo_n}}) {
    std::vector<int> m = estados_m(h, dois_tz).dois_m;
    assert(k >= 0 && k <= static_cast<int>(m.size()));
    std::sort(m.rbegin(), m.rend());
    for (int i = 0; i < k; ++i) total += m[i];
  }
  return total;
}

banda_yrast calcula_yrast(const interacao& h, int z, int a, const opcoes& o, const parametros_em& p,
                          int dois_j_max, int passo, const executor& em_paralelo) {
  assert(passo == 2 || passo == 4);
  banda_yrast banda;
  banda.hw = hbar_omega(p, a);
  banda.b2 = b_quadrado(banda.hw);
  banda.par_par = z % 2 == 0 && (a - z) % 2 == 0;
  // The counts are checked by calcula; the least J first, so that a nucleus
  // outside the space is refused with its own message.
  opcoes oj = o;
  oj.vetores = true;
  const int prot = z - h.nucleo_z, neut = a - z - h.nucleo_n;
  const int menor = ((prot + neut) % 2 + 2) % 2;
  oj.dois_m = menor;
  oj.estados = 1;
  oj.max_dimensao = o.max_dimensao;
  if (prot < 0 || neut < 0 || prot > static_cast<int>(estados_m(h, -1).dois_m.size()) ||
      neut > static_cast<int>(estados_m(h, 1).dois_m.size()))
    calcula(h, z, a, oj);  // throws the space's message
  const int maior = dois_j_maximo(h, z, a);
  if (dois_j_max < 0) dois_j_max = maior;
  if (dois_j_max > maior || dois_j_max % 2 != menor)
    throw erro_calculo("J máximo " + meio(dois_j_max) + " fora do alcance de Z = " +
                       std::to_string(z) + ", A = " + std::to_string(a) + " no espaço de " +
                       h.nome + " (de " + meio(menor) + " a " + meio(maior) + ")");
  // Each J's lowest state with its basis, kept for B(E2; J -> J - 2).
  struct guardado {
    int dois_j = -1;
    base b;
    std::vector<double> x;
  };
  std::vector<int> js;
  for (int dj = menor; dj <= dois_j_max; dj += passo) js.push_back(dj);
  const int par = o.paridade != 0 ? o.paridade : 0;
  std::vector<nivel_yrast> niveis(js.size());
  std::vector<guardado> gs(js.size());
  for (std::size_t t = 0; t < js.size(); ++t) {
    niveis[t].dois_j = js[t];
    niveis[t].dimensao = tamanho_base(h, prot, neut, js[t], par);
  }
  // One J's search: independent of every other, so that a caller's threads
  // may run several at once; each writes only its own slot.
  const auto um_j = [&](std::size_t t) {
    const int dj = js[t];
    opcoes oj2 = oj;
    nivel_yrast& nv = niveis[t];
    const std::int64_t d = nv.dimensao;
    const std::int64_t acima = tamanho_base(h, prot, neut, dj + 2, par);
    guardado& g = gs[t];
    if (d > acima) {  // some state has exactly this J
      // The lowest of M = J may have a larger J (the 4+ below the 3+ of a
      // rotor, the many states below a 1+): then again with a term that
      // lifts every J above M, ever stronger, until the lowest is of J = M.
      // An odd J of an even-even nucleus lies off its ground band, above
      // the even J next to it: the lift from the first run.
      // The term c (J^2 - M(M + 1)) lifts J = M + 1 by 2c(M + 1) = c (2J + 2)
      // and the largest J of the space by far more, which spreads the
      // spectrum and slows Lanczos (24Mg, M = 1: 51 products without it, 137
      // with c = 2, 249 with c = 8). So c is set by the lift of J = M + 1,
      // 8, 32, then 128 MeV: a weaker c at high M, as strong as before at
      // M = 1 (24Mg at M = 5: 65 products against 104 with c = 2).
      const bool fora_da_banda = banda.par_par && dj % 4 != 0;
      for (const double elevacao : {0.0, 8.0, 32.0, 128.0}) {
        if (fora_da_banda && elevacao == 0.0) continue;
        oj2.dois_m = dj;
        oj2.estados = static_cast<int>(std::min<std::int64_t>(std::max(1, o.estados), d));
        oj2.penalidade_j = elevacao / (dj + 2.0);
        // J = 0 lies in the half of even J of M = 0, where that basis splits.
        oj2.paridade_de_j = dj == 0 ? 1 : 0;
        const resultado r = calcula(h, z, a, oj2);
        for (std::size_t i = 0; i < r.estados.size(); ++i)
          if (r.estados[i].dois_j == dj) {
            nv.achado = true;
            nv.e = r.estados[i].e;
            nv.residuo = r.estados[i].residuo;
            nv.convergiu = r.estados[i].residuo <= o.tolerancia;
            g.b = monta_base(h, prot, neut, dj, r.paridade);
            g.x.assign(r.vetores.begin() + static_cast<std::ptrdiff_t>(i * d),
                       r.vetores.begin() + static_cast<std::ptrdiff_t>((i + 1) * d));
            g.dois_j = dj;
            break;
          }
        if (nv.achado) break;
      }
    }
  };
  // The low J of a nucleus whose M = 0 basis splits have M = J bases
  // nearly as large as the whole M = 0 basis, and the odd J of an even-even
  // one lie there among many states, where Lanczos takes 200 products for
  // one (48Cr: 217 at M = 1, 211 at M = 3). Every state of J has its M = 0
  // component in the half of M = 0 of J's parity (ic/rotacao.h), where the
  // lowest few come out of one run of products of half the rows (48Cr's
  // lowest three of odd J are its 3+, 5+ and 1+, in 183 products; of even J
  // its 0+, 2+ and 4+, in 106). So the J whose M = J basis is larger than
  // that half are asked of it, as many states as there are such J; the first
  // state of each J among them, the lowest of the half being the lowest of
  // the nucleus's J of that parity, is raised to M = J by J+. One not among
  // them is searched at M = J as the other J are, and so is every J of a
  // half whose run would not fit in the memory allowed.
  struct metade_m0 {
    opcoes o;
    std::vector<std::size_t> ts;  // indices in js
  };
  std::vector<metade_m0> metades;
  if (menor == 0 && divide_em_metades(0, prot, neut)) {
    const std::int64_t metade = tamanho_base(h, prot, neut, 0, par) / 2;
    for (const int sinal : {1, -1}) {
      metade_m0 m;
      for (std::size_t t = 0; t < js.size(); ++t) {
        const std::int64_t d = niveis[t].dimensao;
        if ((js[t] % 4 == 0) == (sinal > 0) && d > metade &&
            d > tamanho_base(h, prot, neut, js[t] + 2, par))
          m.ts.push_back(t);
      }
      if (m.ts.empty()) continue;
      m.o = oj;
      m.o.dois_m = 0;
      m.o.paridade_de_j = sinal;
      m.o.estados = static_cast<int>(m.ts.size());
      // Raising a state to M = J multiplies its residual's parts of larger
      // J by more than the state's own (48Cr's 5+: 1.8e-8 at M = 0, 8e-7 at
      // M = 5), so the half's run goes a hundred times further; a state
      // raised still above the tolerance is searched at M = J.
      m.o.tolerancia = o.tolerancia / 100;
      if (memoria(h, prot, neut, m.o) <= o.max_memoria) metades.push_back(std::move(m));
    }
  }
  const auto de_m_zero = [&](const metade_m0& m) {
    const resultado r = calcula(h, z, a, m.o);
    // Unconverged, the states found may not be the lowest.
    if (!r.convergiu || r.estados.empty()) return;
    const std::size_t d0 = r.vetores.size() / r.estados.size();
    for (const std::size_t t : m.ts) {
      const int dj = js[t];
      std::size_t i = 0;
      while (i < r.estados.size() && r.estados[i].dois_j != dj) ++i;
      if (i == r.estados.size()) continue;
      std::vector<double> x(r.vetores.begin() + static_cast<std::ptrdiff_t>(i * d0),
                            r.vetores.begin() + static_cast<std::ptrdiff_t>((i + 1) * d0));
      double e = r.estados[i].e, residuo = r.estados[i].residuo;
      if (dj > 0) {
        estado_em_m em = eleva_a_m_igual_j(h, a, prot, neut, r.paridade, dj, x);
        e = em.e;
        residuo = em.residuo;
        x = std::move(em.x);
      }
      if (!(residuo <= o.tolerancia)) continue;
      nivel_yrast& nv = niveis[t];
      nv.achado = true;
      nv.de_m_zero = true;
      nv.convergiu = true;
      nv.e = e;
      nv.residuo = residuo;
      gs[t].b = monta_base(h, prot, neut, dj, r.paridade);
      gs[t].x = std::move(x);
      gs[t].dois_j = dj;
    }
  };
  // The runs in turn or through the caller's executor, each with its memory
  // as its own basis gives it (the high J cost little).
  const auto roda = [&](const std::vector<std::function<void()>>& tarefas,
                        const std::vector<double>& memorias) {
    if (tarefas.empty()) return;
    if (em_paralelo)
      em_paralelo(memorias, [&](std::size_t i) { tarefas[i](); });
    else
      for (const auto& f : tarefas) f();
  };
  const auto memoria_em = [&](int dois_m) {
    opcoes oo = oj;
    oo.dois_m = dois_m;
    return static_cast<double>(memoria(h, prot, neut, oo));
  };
  std::vector<std::function<void()>> tarefas;
  std::vector<double> memorias;
  std::vector<char> de_uma_metade(js.size(), 0);
  for (const metade_m0& m : metades) {
    tarefas.emplace_back([&de_m_zero, &m] { de_m_zero(m); });
    // The half's run, then the raisings, the largest to the least J's basis
    // above M = 0, with its H.
    double mem = static_cast<double>(memoria(h, prot, neut, m.o));
    for (const std::size_t t : m.ts) {
      de_uma_metade[t] = 1;
      if (js[t] > 0) mem = std::max(mem, memoria_em(js[t]));
    }
    memorias.push_back(mem);
  }
  for (std::size_t t = 0; t < js.size(); ++t)
    if (!de_uma_metade[t]) {
      tarefas.emplace_back([&um_j, t] { um_j(t); });
      memorias.push_back(memoria_em(js[t]));
    }
  roda(tarefas, memorias);
  tarefas.clear();
  memorias.clear();
  for (std::size_t t = 0; t < js.size(); ++t)
    if (de_uma_metade[t] && !niveis[t].achado) {
      tarefas.emplace_back([&um_j, t] { um_j(t); });
      memorias.push_back(memoria_em(js[t]));
    }
  roda(tarefas, memorias);
  // Q and B(E2; J -> J - 2) along the band, from the kept states: one-body
  // products, cheap beside the searches.
  for (std::size_t t = 0; t < js.size(); ++t) {
    nivel_yrast& nv = niveis[t];
    const guardado& g = gs[t];
    const int dj = js[t];
    if (!nv.achado) continue;
    const saltos sp = monta_saltos(g.b.p, grupos_usados(g.b, true));
    const saltos sn = monta_saltos(g.b.n, grupos_usados(g.b, false));
    if (dj >= 2) {
      std::vector<double> y(static_cast<std::size_t>(g.b.dim), 0.0);
      aplica_um_corpo(g.b, g.b, sp, sn, op_e2(h, g.b, 0, banda.b2, p), g.x.data(), y.data());
      nv.q = std::sqrt(16 * pi / 5) * produto(g.x, y);
    }
    for (std::size_t u = 0; u < t; ++u) {
      const guardado& ant = gs[u];
      if (ant.dois_j != dj - 4) continue;
      std::vector<double> y(static_cast<std::size_t>(ant.b.dim), 0.0);
      aplica_um_corpo(g.b, ant.b, sp, sn, op_e2(h, g.b, -2, banda.b2, p), g.x.data(), y.data());
      const double red =
          std::sqrt(dj - 3.0) * produto(ant.x, y) / cg(dj, dj, 4, -4, dj - 4, dj - 4);
      nv.tem_be2 = true;
      nv.be2 = red * red / (dj + 1.0);
    }
  }
  banda.niveis = std::move(niveis);
  const nivel_yrast* n[3] = {};
  for (const nivel_yrast& nv : banda.niveis)
    if (nv.achado && nv.dois_j <= 8 && nv.dois_j % 4 == 0) n[nv.dois_j / 4] = &nv;
  if (n[0] && n[1] && n[2] && n[1]->e > n[0]->e) {
    banda.tem_razao_e = true;
    banda.razao_e = (n[2]->e - n[0]->e) / (n[1]->e - n[0]->e);
  }
  if (n[1] && n[2] && n[1]->tem_be2 && n[2]->tem_be2 && n[1]->be2 > 0) {
    banda.tem_razao_b = true;
    banda.razao_b = n[2]->be2 / n[1]->be2;
  }
  return banda;
}

}  // namespace ic
