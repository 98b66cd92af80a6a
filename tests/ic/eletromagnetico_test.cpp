// The electromagnetic observables against closed forms and against the
// symmetries that any correct reduction to reduced matrix elements keeps.
#include "ic/eletromagnetico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "dados_ic.h"
#include "ic/calculo.h"
#include "ic/clebsch.h"

namespace {

const ic::interacao& carregada(const std::string& nome) {
  static std::map<std::string, ic::interacao> cache;
  auto it = cache.find(nome);
  if (it == cache.end()) it = cache.emplace(nome, teste_ic::carrega(nome)).first;
  return it->second;
}

ic::resultado com_vetores(const ic::interacao& h, int z, int a, int estados, int paridade = 0) {
  ic::opcoes o;
  o.vetores = true;
  o.estados = estados;
  o.paridade = paridade;
  const ic::resultado r = ic::calcula(h, z, a, o);
  EXPECT_TRUE(r.convergiu) << z << " " << a;
  return r;
}

// <n l|r^2|n2 l2> / b^2 by Simpson's rule over radial functions made by the
// Laguerre recurrence, normalised numerically: apart from integral_r2's sum.
double r2_numerico(int n, int l, int n2, int l2) {
  const auto radial = [](int nn, int ll, double r) {
    const double a = ll + 0.5, x = r * r;
    double l0 = 1, l1 = 1 + a - x;
    if (nn == 0) l1 = l0;
    for (int k = 1; k < nn; ++k) {
      const double l2v = ((2 * k + 1 + a - x) * l1 - (k + a) * l0) / (k + 1);
      l0 = l1;
      l1 = l2v;
    }
    return std::pow(r, ll) * std::exp(-x / 2) * l1;
  };
  const int passos = 20000;
  const double h = 14.0 / passos;
  double s = 0, n1 = 0, n2v = 0;
  for (int i = 0; i <= passos; ++i) {
    const double r = i * h, w = (i == 0 || i == passos) ? 1 : (i % 2 ? 4 : 2);
    const double a = radial(n, l, r), b = radial(n2, l2, r);
    s += w * a * b * r * r * r * r;
    n1 += w * a * a * r * r;
    n2v += w * b * b * r * r;
  }
  return s / std::sqrt(n1 * n2v);
}

TEST(Eletromagnetico, IntegralRadial) {
  struct {
    int n, l, n2, l2;
    double fechado;  // (N + 3/2) on the diagonal; NAN: quadrature only
  } casos[] = {
      // Diagonal: <r^2> = (N + 3/2) b^2.
      {0, 1, 0, 1, 2.5},
      {0, 2, 0, 2, 3.5},
      {1, 0, 1, 0, 3.5},
      {0, 3, 0, 3, 4.5},
      {1, 1, 1, 1, 4.5},
      {0, 4, 0, 4, 5.5},
      {2, 0, 2, 0, 5.5},
      // Between orbits of one shell: positive at the origin gives the sign.
      {0, 2, 1, 0, NAN},
      {1, 0, 0, 2, NAN},
      {0, 3, 1, 1, NAN},
      {1, 2, 0, 4, NAN},
      {2, 0, 1, 2, NAN},
  };
  for (const auto& c : casos) {
    const double x = ic::integral_r2(c.n, c.l, c.n2, c.l2);
    EXPECT_NEAR(x, r2_numerico(c.n, c.l, c.n2, c.l2), 1e-9) << c.n << c.l << c.n2 << c.l2;
    if (!std::isnan(c.fechado)) {
      EXPECT_NEAR(x, c.fechado, 1e-12);
    }
  }
  // Between (n, l) and (n + 1, l - 2): -2 sqrt((n + 1)(n + l + 1/2)), either order.
  const int fora[][2] = {{0, 2}, {0, 3}, {1, 2}, {0, 4}, {1, 3}};
  for (const auto& [n, l] : fora) {
    const double x = -2 * std::sqrt((n + 1) * (n + l + 0.5));
    EXPECT_NEAR(ic::integral_r2(n, l, n + 1, l - 2), x, 1e-12) << n << " " << l;
    EXPECT_NEAR(ic::integral_r2(n + 1, l - 2, n, l), x, 1e-12) << n << " " << l;
  }
}

TEST(Eletromagnetico, ComprimentoDoOscilador) {
  ic::parametros_em p;
  EXPECT_NEAR(ic::hbar_omega(p, 27), 41.0 / 3, 1e-12);
  p.hw = ic::forma_hw::a45_25;
  EXPECT_NEAR(ic::hbar_omega(p, 27), 15 - 25.0 / 9, 1e-12);
  p.hw = ic::forma_hw::fixo;
  p.hw_fixo = 12.5;
  EXPECT_EQ(ic::hbar_omega(p, 27), 12.5);
  EXPECT_NEAR(ic::b_quadrado(10.0), 197.327 * 197.327 / 9389.2, 1e-12);
}

// The forms --hw takes; everything else refused, the parameters untouched.
TEST(Eletromagnetico, FormasDeHbarOmega) {
  struct {
    const char* texto;
    bool aceita;
    ic::forma_hw forma;
    double fixo;
  } casos[] = {
      {"41", true, ic::forma_hw::a41, 0.0},
      {"45-25", true, ic::forma_hw::a45_25, 0.0},
      {"12.5", true, ic::forma_hw::fixo, 12.5},
      {"1e1", true, ic::forma_hw::fixo, 10.0},
      // Refused.
      {"", false, ic::forma_hw::fixo, 7.0},
      {"0", false, ic::forma_hw::fixo, 7.0},
      {"-3", false, ic::forma_hw::fixo, 7.0},
      {"12 MeV", false, ic::forma_hw::fixo, 7.0},
      {"45-26", false, ic::forma_hw::fixo, 7.0},
      {"inf", false, ic::forma_hw::fixo, 7.0},
      {"nan", false, ic::forma_hw::fixo, 7.0},
  };
  for (const auto& c : casos) {
    ic::parametros_em p;
    p.hw = ic::forma_hw::fixo;
    p.hw_fixo = 7.0;
    EXPECT_EQ(ic::le_hw(c.texto, p), c.aceita) << c.texto;
    EXPECT_EQ(p.hw, c.forma) << c.texto;
    EXPECT_EQ(p.hw_fixo, c.aceita && c.forma != ic::forma_hw::fixo ? 7.0 : c.fixo) << c.texto;
  }
}

// The shape read from Q(2+): its sign decides, as the rule says; a moment
// that prints as zero reads none.
TEST(Eletromagnetico, FormaDoSinalDeQ) {
  const struct {
    const char* canto;
    double q2;
    std::string frase;
  } casos[] = {
      {"negative: prolate (20Ne)", -13.78,
       "Aqui Q(2+) = -13.78 e fm², negativo: prolato, se o 2+ mais baixo é da banda K = 0 do "
       "estado fundamental."},
      {"positive: oblate (28Si)", 18.7,
       "Aqui Q(2+) = +18.70 e fm², positivo: oblato, se o 2+ mais baixo é da banda K = 0 do "
       "estado fundamental."},
      {"zero at two decimals: none", -0.004, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(ic::frase_forma(c.q2), c.frase);
  }
}

// One nucleon outside the core: Q = -e (2j - 1)/(2j + 2) (N + 3/2) b^2 with
// e its effective charge; one hole: the opposite sign.
TEST(Eletromagnetico, UmNucleonForaDoCaroco) {
  struct {
    const char* arquivo;
    int z, a, paridade;
    int dois_j, n_osc;  // the ground state's 2j and its shell
    bool proton, buraco;
  } casos[] = {
      // Particles.
      {"usdb.snt", 8, 17, 0, 5, 2, false, false},
      {"usdb.snt", 9, 17, 0, 5, 2, true, false},
      {"ckpot.snt", 2, 5, 0, 3, 1, false, false},
      {"ckpot.snt", 3, 5, 0, 3, 1, true, false},
      {"gxpf1a.snt", 20, 41, 0, 7, 3, false, false},
      {"gxpf1a.snt", 21, 41, 0, 7, 3, true, false},
      {"jun45.snt", 28, 57, -1, 3, 3, false, false},
      {"jun45.snt", 29, 57, -1, 3, 3, true, false},
      // Holes.
      {"usdb.snt", 19, 39, 0, 3, 2, true, true},
      {"usdb.snt", 20, 39, 0, 3, 2, false, true},
      {"jun45.snt", 49, 99, 1, 9, 4, true, true},
      {"jun45.snt", 50, 99, 1, 9, 4, false, true},
  };
  for (const double ep : {1.5, 1.0, 0.0})
    for (const auto& c : casos) {
      const ic::interacao& h = carregada(c.arquivo);
      const ic::resultado r = com_vetores(h, c.z, c.a, 2, c.paridade);
      ic::parametros_em p;
      p.carga_p = ep;
      p.carga_n = 0.5;
      const ic::eletromagnetico em = ic::calcula_em(h, r, p);
      ASSERT_EQ(r.estados[0].dois_j, c.dois_j) << c.z << " " << c.a;
      const double j = c.dois_j / 2.0, e = c.proton ? ep : 0.5;
      const double q =
          (c.buraco ? 1 : -1) * e * (2 * j - 1) / (2 * j + 2) * (c.n_osc + 1.5) * em.b2;
      EXPECT_TRUE(em.tem_q[0]);
      EXPECT_NEAR(em.q[0], q, 1e-9) << c.z << " " << c.a << " ep " << ep;
    }
}

// The radial phase the measured signs chose (eletromagnetico.h): with the
// other, six of these signs turn.
TEST(Eletromagnetico, SinaisMedidosDaCamadaSd) {
  struct {
    int z, a, estado, dois_j;
    int sinal;  // IAEA recommended table (Stone 2021)
  } casos[] = {
      {10, 20, 1, 4, -1}, {12, 24, 1, 4, -1}, {14, 28, 1, 4, +1}, {11, 23, 0, 3, +1},
      {12, 25, 0, 5, +1}, {13, 27, 0, 5, +1}, {16, 33, 0, 3, -1}, {17, 35, 0, 3, -1},
  };
  int certos = 0, outros = 0;  // signs right with this phase and with the other
  for (const auto& c : casos) {
    const ic::interacao& h = carregada("usdb.snt");
    const ic::resultado r = com_vetores(h, c.z, c.a, 2);
    ASSERT_EQ(r.estados[c.estado].dois_j, c.dois_j) << c.z << " " << c.a;
    ic::parametros_em p;
    certos += ic::calcula_em(h, r, p).q[c.estado] * c.sinal > 0;
    p.fase = ic::fase_radial::positiva_no_infinito;
    outros += ic::calcula_em(h, r, p).q[c.estado] * c.sinal > 0;
  }
  EXPECT_EQ(certos, 8);
  EXPECT_EQ(outros, 3);
}

// 17O and 17F, 1/2+ -> 5/2+: one nucleon from 1s1/2 to 0d5/2, B(E2) = e^2
// (3 / 4 pi) <0d|r^2|1s>^2 = e^2 (3 / 4 pi) 10 b^4 with e its charge,
// whatever the radial phase (it enters squared).
TEST(Eletromagnetico, BDeSParaD) {
  for (const int z : {8, 9})
    for (const auto fase :
         {ic::fase_radial::positiva_na_origem, ic::fase_radial::positiva_no_infinito}) {
      const ic::interacao& h = carregada("usdb.snt");
      const ic::resultado r = com_vetores(h, z, 17, 2);
      ASSERT_EQ(r.estados[0].dois_j, 5);
      ASSERT_EQ(r.estados[1].dois_j, 1);
      ic::parametros_em p;
      p.fase = fase;
      const ic::eletromagnetico em = ic::calcula_em(h, r, p);
      ASSERT_EQ(em.transicoes.size(), 1u);
      const double e = z == 8 ? p.carga_n : p.carga_p;
      EXPECT_NEAR(em.transicoes[0].be2, e * e * 3 / (4 * std::numbers::pi) * 10 * em.b2 * em.b2,
                  1e-9);
      EXPECT_FALSE(em.transicoes[0].tem_m1);  // 1/2 to 5/2: no M1
    }
}

// Edmonds' reduced elements of a Hermitian operator: |<f||T||i>| =
// |<i||T||f>|, so B(i -> f)(2 J_i + 1) = B(f -> i)(2 J_f + 1), whichever
// pair of M the Clebsch-Gordan coefficients allowed.
TEST(Eletromagnetico, BDeIdaEVolta) {
  struct {
    const char* arquivo;
    int z, a, estados;
  } casos[] = {
      {"usdb.snt", 10, 20, 6},  // even J only at M = 0 with mu = 0
      {"usdb.snt", 11, 22, 8},  // odd J: <J 0 2 0|J' 0> = 0 for J + J' odd
      {"usdb.snt", 10, 21, 8},  // half-integer J at M = 1/2
      {"ckpot.snt", 3, 6, 8},   // 1+ and 0+: M1 at M = 0 needs Delta M = 1
  };
  int vistos = 0;
  for (const auto& c : casos) {
    const ic::interacao& h = carregada(c.arquivo);
    const ic::resultado r = com_vetores(h, c.z, c.a, c.estados);
    const ic::eletromagnetico em = ic::calcula_em(h, r, {});
    const ic::estados_reduzidos er(h, r);
    std::vector<ic::operador_um_corpo> q, m;
    for (int mu = -2; mu <= 2; ++mu) q.push_back(ic::op_e2(h, er.b, mu, em.b2, {}));
    for (int k = -1; k <= 1; ++k)
      m.push_back(ic::op_m1(h, er.b, k, ic::fatores_livres(1.0), ic::acoplamento::l_s));
    for (const ic::transicao& t : em.transicoes) {
      const int ji = r.estados[t.i].dois_j;
      if (t.tem_e2) {
        EXPECT_NEAR(t.be2 * (ji + 1), t.e2 * t.e2, 1e-9);
        const double volta = er.reduzido(2, q, t.f, t.i);
        EXPECT_NEAR(std::abs(volta), std::abs(t.e2), 1e-5 * (1 + std::abs(t.e2)))
            << c.z << " " << c.a << " " << t.i << " -> " << t.f;
        vistos += std::abs(t.e2) > 0.1;
      }
      if (t.tem_m1) {
        const double volta = er.reduzido(1, m, t.f, t.i);
        EXPECT_NEAR(std::abs(volta), std::abs(t.m1), 1e-5 * (1 + std::abs(t.m1)))
            << c.z << " " << c.a << " " << t.i << " -> " << t.f << " M1";
        EXPECT_NEAR(t.bm1, 3 / (4 * std::numbers::pi) * t.m1 * t.m1 / (ji + 1), 1e-12);
        vistos += std::abs(t.m1) > 0.1;
      }
      EXPECT_LE(r.estados[t.f].e, r.estados[t.i].e);
    }
  }
  EXPECT_GT(vistos, 20);
}

// mu_10 made from the spherical components is the mu_z the moments use.
TEST(Eletromagnetico, M1ComponenteZEOMomento) {
  for (const char* arquivo : {"usdb.snt", "gxpf1a.snt"}) {
    const ic::interacao& h = carregada(arquivo);
    const ic::base b = ic::monta_base(h, 2, 2, 0);
    for (const double f : {1.0, 0.7}) {
      const ic::operador_um_corpo m =
          ic::op_m1(h, b, 0, ic::fatores_livres(f), ic::acoplamento::l_s);
      const ic::operador_um_corpo z = ic::op_mu(h, b, f, ic::acoplamento::l_s);
      ASSERT_EQ(m.p.size(), z.p.size());
      for (std::size_t k = 0; k < m.p.size(); ++k) EXPECT_NEAR(m.p[k], z.p[k], 1e-14);
      for (std::size_t k = 0; k < m.n.size(); ++k) EXPECT_NEAR(m.n[k], z.n[k], 1e-14);
    }
  }
}

// The Q at M = J from the reduced element at the lowest M equals the
// expectation value in the basis of M = J (the yrast states), and B(E2; J ->
// J - 2) between the bases of M = J and J - 2 equals the one from the lowest M.
TEST(Eletromagnetico, WignerEckartContraMIgualAJ) {
  struct {
    int z, a, estados, dois_j_max;
  } casos[] = {{10, 20, 12, 8}, {11, 22, 12, 2 * 7}, {10, 21, 12, 11}};
  int vistos = 0;
  for (const auto& c : casos) {
    const ic::interacao& h = carregada("usdb.snt");
    const ic::resultado r = com_vetores(h, c.z, c.a, c.estados);
    const ic::eletromagnetico em = ic::calcula_em(h, r, {});
    ic::opcoes o;
    o.estados = 2;
    const ic::banda_yrast y = ic::calcula_yrast(h, c.z, c.a, o, {}, c.dois_j_max);
    for (const ic::nivel_yrast& nv : y.niveis) {
      if (!nv.achado) continue;
      int i = 0;  // the lowest state of that J at the lowest M
      while (i < static_cast<int>(r.estados.size()) && r.estados[i].dois_j != nv.dois_j) ++i;
      if (i == static_cast<int>(r.estados.size())) continue;
      EXPECT_NEAR(nv.e, r.estados[i].e, 1e-7) << c.z << " " << c.a << " 2J " << nv.dois_j;
      if (nv.dois_j >= 2) {
        EXPECT_NEAR(nv.q, em.q[i], 1e-4 * (1 + std::abs(em.q[i])))
            << c.z << " " << c.a << " " << nv.dois_j;
      }
      ++vistos;
      if (!nv.tem_be2) continue;
      int f = 0;
      while (f < i && r.estados[f].dois_j != nv.dois_j - 4) ++f;
      for (const ic::transicao& t : em.transicoes)
        if (t.i == i && t.f == f) {
          EXPECT_NEAR(nv.be2, t.be2, 1e-4 * (1 + t.be2)) << c.z << " " << c.a << " " << nv.dois_j;
          ++vistos;
        }
    }
  }
  EXPECT_GT(vistos, 20);
}

// Mirror nuclei: the isospin-symmetric interaction gives the same states
// with protons and neutrons exchanged, so exchanging the charges exchanges
// nothing else.
TEST(Eletromagnetico, EspelhosTrocamCargas) {
  const int pares[][3] = {{10, 11, 21}, {9, 10, 19}, {8, 10, 18}};
  for (const auto& pr : pares) {
    const ic::interacao& h = carregada("usdb.snt");
    const ic::resultado a = com_vetores(h, pr[0], pr[2], 5), b = com_vetores(h, pr[1], pr[2], 5);
    ic::parametros_em pa, pb;
    pa.carga_p = pb.carga_n = 1.3;
    pa.carga_n = pb.carga_p = 0.4;
    const ic::eletromagnetico ea = ic::calcula_em(h, a, pa), eb = ic::calcula_em(h, b, pb);
    ASSERT_EQ(ea.q.size(), eb.q.size());
    for (std::size_t i = 0; i < ea.q.size(); ++i)
      EXPECT_NEAR(ea.q[i], eb.q[i], 1e-5 * (1 + std::abs(ea.q[i]))) << pr[2];
    ASSERT_EQ(ea.transicoes.size(), eb.transicoes.size());
    for (std::size_t k = 0; k < ea.transicoes.size(); ++k)
      EXPECT_NEAR(ea.transicoes[k].be2, eb.transicoes[k].be2, 1e-5 * (1 + ea.transicoes[k].be2));
  }
}

// <x|P|x> with P the exchange of the proton and neutron patterns (an N = Z
// nucleus, the same orbits for both): (-1)^T up to one sign for the nucleus.
double troca(const ic::interacao& h, const ic::resultado& r, int i) {
  const ic::base b = ic::monta_base(h, r.prot_valencia, r.neut_valencia, r.dois_m, r.paridade);
  const double* x = r.vetores.data() + static_cast<std::size_t>(i) * b.dim;
  double s = 0;
  for (const ic::setor& st : b.setores) {
    const ic::grupo& gp = b.p.grupos[st.gp];
    const ic::grupo& gn = b.n.grupos[st.gn];
    for (std::int64_t ip = 0; ip < st.padroes_p; ++ip)
      for (std::int64_t in = 0; in < st.padroes_n; ++in) {
        // The neutron pattern as protons, the proton pattern as neutrons.
        const int gp2 = b.p.grupo_de(gn.dois_m, gn.paridade);
        const ic::setor& t = b.setores[b.setor_do_grupo[gp2]];
        const std::int64_t jp = b.p.grupos[gp2].indice(gn.padroes[in]);
        const std::int64_t jn = b.n.grupos[t.gn].indice(gp.padroes[ip]);
        s += x[st.inicio + ip * st.padroes_n + in] * x[t.inicio + jp * t.padroes_n + jn];
      }
  }
  return s;
}

// M1 in N = Z nuclei: between states of different isospin only the
// isovector part of mu acts, between states of the same only the isoscalar.
TEST(Eletromagnetico, M1IsovetorialEmNIgualAZ) {
  struct {
    const char* arquivo;
    int z, a, estados;
  } casos[] = {{"ckpot.snt", 3, 6, 8}, {"usdb.snt", 11, 22, 10}, {"usdb.snt", 9, 18, 10}};
  const ic::fatores_g livre = ic::fatores_livres(1.0);
  ic::fatores_g escalar, vetor;
  escalar.gl_p = escalar.gl_n = (livre.gl_p + livre.gl_n) / 2;
  escalar.gs_p = escalar.gs_n = (livre.gs_p + livre.gs_n) / 2;
  vetor.gl_p = (livre.gl_p - livre.gl_n) / 2;
  vetor.gl_n = -vetor.gl_p;
  vetor.gs_p = (livre.gs_p - livre.gs_n) / 2;
  vetor.gs_n = -vetor.gs_p;
  int diferentes = 0, iguais = 0;
  for (const auto& c : casos) {
    const ic::interacao& h = carregada(c.arquivo);
    const ic::resultado r = com_vetores(h, c.z, c.a, c.estados);
    const ic::estados_reduzidos er(h, r);
    const ic::base& b = er.b;
    const auto componentes = [&](const ic::fatores_g& g) {
      std::vector<ic::operador_um_corpo> m;
      for (int q = -1; q <= 1; ++q) m.push_back(ic::op_m1(h, b, q, g, ic::acoplamento::l_s));
      return m;
    };
    const auto tudo = componentes(livre), so_s = componentes(escalar), so_v = componentes(vetor);
    std::vector<double> sinal;
    for (int i = 0; i < static_cast<int>(r.estados.size()); ++i) {
      sinal.push_back(troca(h, r, i));
      ASSERT_NEAR(std::abs(sinal.back()), 1.0, 1e-6) << c.z << " " << c.a << " " << i;
    }
    for (int i = 0; i < static_cast<int>(r.estados.size()); ++i)
      for (int f = 0; f < i; ++f) {
        const int ji = r.estados[i].dois_j, jf = r.estados[f].dois_j;
        if (std::abs(ji - jf) > 2 || ji + jf < 2) continue;
        const double t = er.reduzido(1, tudo, i, f);
        const double s = er.reduzido(1, so_s, i, f);
        const double v = er.reduzido(1, so_v, i, f);
        EXPECT_NEAR(t, s + v, 1e-9);
        if (sinal[i] * sinal[f] < 0) {
          EXPECT_NEAR(s, 0.0, 1e-5) << c.z << " " << c.a << " " << i << " -> " << f;
          diferentes += std::abs(t) > 0.1;
        } else {
          EXPECT_NEAR(v, 0.0, 1e-5) << c.z << " " << c.a << " " << i << " -> " << f;
          iguais += std::abs(t) > 0.01;
        }
      }
  }
  EXPECT_GT(diferentes, 3);
  EXPECT_GT(iguais, 3);
}

// The J whose M = J basis is larger than their half of M = 0 (J even or
// odd) come from that half, raised: the energies of the search at M = J
// (the lifted vectors' own are tested in calculo_test.cpp), and from both
// halves, in even-even and odd-odd nuclei.
TEST(Eletromagnetico, JDasMetadesDeMZero) {
  const ic::interacao& h = carregada("usdb.snt");
  ic::opcoes o;
  o.estados = 1;
  for (const auto& [z, a] :
       {std::pair{10, 20}, std::pair{12, 24}, std::pair{14, 28}, std::pair{11, 22}}) {
    const ic::banda_yrast y = ic::calcula_yrast(h, z, a, o, {}, -1);
    int pares = 0, impares = 0;
    for (const ic::nivel_yrast& nv : y.niveis) {
      if (!nv.de_m_zero) continue;
      ++(nv.dois_j % 4 == 0 ? pares : impares);
      EXPECT_TRUE(nv.achado && nv.convergiu) << a;
      ic::opcoes om = o;
      om.dois_m = nv.dois_j;
      om.penalidade_j = nv.dois_j > 0 ? 8.0 / (nv.dois_j + 2) : 0.0;
      om.paridade_de_j = nv.dois_j == 0 ? 1 : 0;
      const ic::resultado r = ic::calcula(h, z, a, om);
      ASSERT_FALSE(r.estados.empty());
      EXPECT_EQ(r.estados[0].dois_j, nv.dois_j) << a;
      EXPECT_NEAR(r.estados[0].e, nv.e, 1e-6) << a << " 2J = " << nv.dois_j;
    }
    EXPECT_GT(pares, 0) << a;
    EXPECT_GT(impares, 0) << a;
  }
}

// The band of 20Ne: every J from 0 to 8, J read back from <J^2>; a J
// outside the nucleus's range refused whole.
TEST(Eletromagnetico, BandaYrast) {
  const ic::interacao& h = carregada("usdb.snt");
  ic::opcoes o;
  o.estados = 1;
  const ic::banda_yrast y = ic::calcula_yrast(h, 10, 20, o, {}, -1);
  ASSERT_EQ(y.niveis.size(), 9u);
  for (std::size_t k = 0; k < y.niveis.size(); ++k) {
    const ic::nivel_yrast& nv = y.niveis[k];
    EXPECT_EQ(nv.dois_j, 2 * static_cast<int>(k));
    EXPECT_TRUE(nv.achado) << k;
    EXPECT_TRUE(nv.convergiu) << k;
    EXPECT_EQ(nv.tem_be2, k >= 2 && y.niveis[k - 2].achado) << k;
  }
  // Every other J: the same levels, B(E2; J -> J - 2) found one level back.
  const ic::banda_yrast pares = ic::calcula_yrast(h, 10, 20, o, {}, 16, 4);
  ASSERT_EQ(pares.niveis.size(), 5u);
  for (std::size_t k = 0; k < pares.niveis.size(); ++k) {
    const ic::nivel_yrast &a = pares.niveis[k], &b = y.niveis[2 * k];
    EXPECT_EQ(a.dois_j, b.dois_j);
    EXPECT_NEAR(a.e, b.e, 1e-8);
    EXPECT_NEAR(a.q, b.q, 1e-4 * (1 + std::abs(b.q)));
    EXPECT_EQ(a.tem_be2, b.tem_be2);
    EXPECT_NEAR(a.be2, b.be2, 1e-4 * (1 + b.be2));
  }
  EXPECT_TRUE(pares.tem_razao_e && pares.tem_razao_b);
  EXPECT_NEAR(pares.razao_e, y.razao_e, 1e-8);
  // The runs made by the caller, here the last first: the same band, every
  // number equal, and each run's memory from its own basis, the least at the
  // top of the band (the first call's last run).
  std::vector<std::vector<double>> chamadas;
  const ic::banda_yrast invertida = ic::calcula_yrast(
      h, 10, 20, o, {}, -1, 2,
      [&](const std::vector<double>& m, const std::function<void(std::size_t)>& tarefa) {
        chamadas.push_back(m);
        for (std::size_t t = m.size(); t-- > 0;) tarefa(t);
      });
  ASSERT_FALSE(chamadas.empty());
  ASSERT_GT(chamadas[0].size(), 1u);
  EXPECT_EQ(*std::min_element(chamadas[0].begin(), chamadas[0].end()), chamadas[0].back());
  EXPECT_LT(chamadas[0].back(), chamadas[0].front());
  ASSERT_EQ(invertida.niveis.size(), y.niveis.size());
  for (std::size_t k = 0; k < y.niveis.size(); ++k) {
    const ic::nivel_yrast &a = invertida.niveis[k], &b = y.niveis[k];
    EXPECT_EQ(a.dois_j, b.dois_j);
    EXPECT_EQ(a.e, b.e) << k;
    EXPECT_EQ(a.q, b.q) << k;
    EXPECT_EQ(a.tem_be2, b.tem_be2) << k;
    EXPECT_EQ(a.be2, b.be2) << k;
  }
  EXPECT_EQ(invertida.razao_e, y.razao_e);
  EXPECT_EQ(invertida.razao_b, y.razao_b);
  EXPECT_EQ(ic::dois_j_maximo(h, 10, 20), 16);
  EXPECT_EQ(ic::dois_j_maximo(h, 11, 22), 2 * 11);  // d5/2 5/2 3/2, d3/2 3/2, twice
  struct {
    int z, a, dois_j;
    const char* erro;
  } recusas[] = {
      {10, 20, 18, "J máximo 9 fora do alcance de Z = 10, A = 20 no espaço de usdb.snt (de 0 a 8)"},
      {10, 21, 4,
       "J máximo 2 fora do alcance de Z = 10, A = 21 no espaço de usdb.snt (de 1/2 a 19/2)"},
  };
  for (const auto& c : recusas) {
    try {
      ic::calcula_yrast(h, c.z, c.a, o, {}, c.dois_j);
      ADD_FAILURE() << c.erro;
    } catch (const ic::erro_calculo& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

}  // namespace
