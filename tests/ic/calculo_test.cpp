// The whole calculation: symmetries the physics demands, the corners of the
// space, and the refusals.
#include "ic/calculo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "dados_ic.h"
#include "ic/base.h"
#include "ic/hamiltoniano.h"
#include "ic/lanczos.h"
#include "ic/observaveis.h"

namespace {

const ic::interacao& usdb() {
  static const ic::interacao h = teste_ic::carrega("usdb.snt");
  return h;
}

const ic::interacao& ckpot() {
  static const ic::interacao h = teste_ic::carrega("ckpot.snt");
  return h;
}

// An even count of nucleons at M = 0 is computed in the two halves of the
// rotation by pi about y: the same lowest states as Lanczos on the whole
// basis, even J from one half and odd J from the other, in the p, sd, pf
// and f5pg9 spaces (the odd-odd ones with odd J among the lowest).
TEST(Calculo, AsDuasMetadesDaoOEspectroDaBaseInteira) {
  struct {
    const char* arquivo;
    int z, a, paridade;
  } casos[] = {{"ckpot.snt", 5, 10, 0},  {"usdb.snt", 9, 18, 0},    {"usdb.snt", 10, 20, 0},
               {"usdb.snt", 11, 22, 0},  {"gxpf1a.snt", 21, 42, 0}, {"gxpf1a.snt", 22, 44, 0},
               {"jun45.snt", 30, 60, 1}, {"jun45.snt", 29, 58, -1}};
  for (const auto& c : casos) {
    const ic::interacao h = teste_ic::carrega(c.arquivo);
    ic::opcoes o;
    o.estados = 8;
    o.paridade = c.paridade;
    const ic::resultado r = ic::calcula(h, c.z, c.a, o);
    ASSERT_TRUE(r.convergiu) << c.arquivo << " A " << c.a;
    const int p = c.z - h.nucleo_z, n = c.a - c.z - h.nucleo_n;
    const ic::tabela_v v(h, c.a);
    const ic::base b = ic::monta_base(h, p, n, 0, c.paridade);
    const ic::hamiltoniano ham(h, v, b);
    const auto l = ic::lanczos(b.dim, [&](const double* x, double* y) { ham.aplica(x, y); }, 8,
                               1e-7, 3000, 40, {});
    ASSERT_TRUE(l.convergiu);
    ASSERT_EQ(r.estados.size(), l.e.size()) << c.arquivo << " A " << c.a;
    bool par = false, impar = false;
    for (std::size_t i = 0; i < l.e.size(); ++i) {
      EXPECT_NEAR(r.estados[i].e, l.e[i], 1e-6) << c.arquivo << " A " << c.a << " state " << i;
      (r.estados[i].dois_j % 4 == 0 ? par : impar) = true;
    }
    EXPECT_TRUE(par) << c.arquivo << " A " << c.a;
    if (c.z % 2 == 1) {
      EXPECT_TRUE(impar) << c.arquivo << " A " << c.a;
    }
    // One half alone: the states of its J parity among the whole's, in order.
    for (const int pj : {1, -1}) {
      o.paridade_de_j = pj;
      o.estados = 3;
      const ic::resultado m = ic::calcula(h, c.z, c.a, o);
      ASSERT_TRUE(m.convergiu);
      std::vector<double> esperados;
      for (const ic::estado& e : r.estados)
        if ((e.dois_j % 4 == 0) == (pj > 0)) esperados.push_back(e.e);
      for (std::size_t i = 0; i < m.estados.size(); ++i) {
        EXPECT_EQ(m.estados[i].dois_j % 4 == 0, pj > 0) << c.arquivo << " A " << c.a;
        if (i < esperados.size()) {
          EXPECT_NEAR(m.estados[i].e, esperados[i], 1e-6) << c.arquivo << " A " << c.a;
        }
      }
      EXPECT_EQ(m.estados.size(), 3u) << c.arquivo << " A " << c.a << " " << pj;
    }
  }
}

// Mirror nuclei: swapping protons and neutrons leaves an isospin-invariant
// Hamiltonian's spectrum unchanged (the moments change). In the sd shell
// 19O and 19Na, 19F and 19Ne, 21Ne and 21Na, 23Na and 23Mg; in the p shell
// (Cohen-Kurath: the same energies for both kinds) 7Li and 7Be, 8Li and 8B,
// 9Be and 9B, 11B and 11C, 13C and 13N, 15N and 15O.
TEST(Calculo, NucleosEspelhoTemOMesmoEspectro) {
  struct {
    const ic::interacao& h;
    int z1, z2, a;
  } pares[] = {
      {usdb(), 8, 11, 19}, {usdb(), 9, 10, 19}, {usdb(), 10, 11, 21}, {usdb(), 11, 12, 23},
      {ckpot(), 3, 4, 7},  {ckpot(), 3, 5, 8},  {ckpot(), 4, 5, 9},   {ckpot(), 5, 6, 11},
      {ckpot(), 6, 7, 13}, {ckpot(), 7, 8, 15},
  };
  for (const auto& p : pares) {
    const ic::resultado a = ic::calcula(p.h, p.z1, p.a, {});
    const ic::resultado b = ic::calcula(p.h, p.z2, p.a, {});
    ASSERT_TRUE(a.convergiu && b.convergiu);
    ASSERT_EQ(a.estados.size(), b.estados.size());
    EXPECT_EQ(a.dimensao, b.dimensao);
    EXPECT_EQ(a.paridade, b.paridade);
    for (std::size_t i = 0; i < a.estados.size(); ++i) {
      EXPECT_NEAR(a.estados[i].e, b.estados[i].e, 1e-8) << p.z1 << " " << p.a << " " << i;
      EXPECT_EQ(a.estados[i].dois_j, b.estados[i].dois_j);
    }
  }
}

// JUN45's orbits and energies without its two-body part: every state is a
// sum of single-particle energies, of the parity of its orbits (0g9/2 +,
// the others -), and the lowest of each parity is the lowest such sum.
TEST(Calculo, SoUmCorpoNumEspacoDeDuasParidades) {
  ic::interacao h = teste_ic::carrega("jun45.snt");
  h.elementos.clear();
  struct {
    int z, a;  // valence: z - 28 protons, a - z - 28 neutrons
  } nucleos[] = {{29, 57}, {28, 57}, {28, 58}, {29, 58}, {29, 59}, {30, 59}};
  for (const auto& nu : nucleos) {
    const int vp = nu.z - 28, vn = nu.a - nu.z - 28;
    // Every occupation of the orbits by vp protons and vn neutrons (at most
    // two of each here), its energy and parity.
    std::vector<std::pair<double, int>> somas;
    const int norb = static_cast<int>(h.orbitas.size());
    auto ocupa = [&](auto&& self, int o, int p, int n, double e, int par) -> void {
      if (o == norb) {
        if (p == 0 && n == 0) somas.emplace_back(e, par);
        return;
      }
      const bool proton = h.orbitas[o].dois_tz < 0;
      const int resta = proton ? p : n;
      for (int k = 0; k <= std::min(resta, h.orbitas[o].dois_j + 1); ++k)
        self(self, o + 1, proton ? p - k : p, proton ? n : n - k, e + k * h.energias[o],
             (h.orbitas[o].l * k) % 2 ? -par : par);
    };
    ocupa(ocupa, 0, vp, vn, 0.0, 1);
    for (int par : {1, -1}) {
      ic::opcoes o;
      o.paridade = par;
      o.estados = 4;
      const ic::resultado r = ic::calcula(h, nu.z, nu.a, o);
      ASSERT_TRUE(r.convergiu) << nu.z << " " << nu.a;
      double menor = 1e9;
      for (const auto& [e, pp] : somas)
        if (pp == par) menor = std::min(menor, e);
      EXPECT_NEAR(r.estados[0].e, menor, 1e-8) << nu.z << " " << nu.a << " " << par;
      for (const ic::estado& e : r.estados) {
        EXPECT_EQ(e.paridade, par);
        bool achou = false;
        for (const auto& [soma, pp] : somas) achou |= pp == par && std::abs(soma - e.e) < 1e-8;
        EXPECT_TRUE(achou) << nu.z << " " << nu.a << " " << par << " E " << e.e;
      }
    }
  }
}

// 18O, 18Ne and the T = 1 states of 18F: the same spectrum only with the pn
// elements in the product basis (see tabela_v); and 18F's ground state 1+.
TEST(Calculo, IsospinDe18FixaANormalizacaoPn) {
  ic::opcoes o;
  o.estados = 6;
  const ic::resultado o18 = ic::calcula(usdb(), 8, 18, o);
  const ic::resultado ne18 = ic::calcula(usdb(), 10, 18, o);
  o.estados = 30;
  const ic::resultado f18 = ic::calcula(usdb(), 9, 18, o);
  ASSERT_TRUE(o18.convergiu && ne18.convergiu && f18.convergiu);
  EXPECT_EQ(f18.estados[0].dois_j, 2);
  EXPECT_EQ(f18.estados[0].paridade, 1);
  for (std::size_t i = 0; i < o18.estados.size(); ++i) {
    EXPECT_NEAR(o18.estados[i].e, ne18.estados[i].e, 1e-8);
    bool achou = false;
    for (const auto& e : f18.estados)
      achou |= std::abs(e.e - o18.estados[i].e) < 1e-8 && e.dois_j == o18.estados[i].dois_j;
    EXPECT_TRUE(achou) << "18O state " << i << " E " << o18.estados[i].e;
  }
}

// Converged states have <J^2> = J(J+1) to 1e-6, J of the parity of A.
TEST(Calculo, J2Inteiro) {
  const int nucleos[][2] = {{10, 20}, {11, 22}, {9, 21}, {9, 19}};
  for (const auto& n : nucleos) {
    const ic::resultado r = ic::calcula(usdb(), n[0], n[1], {});
    ASSERT_TRUE(r.convergiu);
    for (const auto& e : r.estados) {
      const double j = e.dois_j / 2.0;
      EXPECT_NEAR(e.j2, j * (j + 1), 1e-6) << n[0] << " " << n[1];
      EXPECT_EQ(e.dois_j % 2, n[1] % 2);
      EXPECT_LE(e.residuo, 1e-6);
      EXPECT_EQ(e.tem_mu, e.dois_j > 0);
    }
  }
}

// A one-body-only Hamiltonian: every energy a sum of single-particle
// energies, the lowest the filling of the lowest orbits.
TEST(Calculo, SoUmCorpo) {
  ic::interacao h = usdb();
  h.elementos.clear();
  const ic::resultado r = ic::calcula(h, 10, 21, {});  // 2 protons, 3 neutrons
  ASSERT_TRUE(r.convergiu);
  // d5/2 -3.9257, s1/2 -3.2079, d3/2 2.1117: sums of 2 + 3 occupations.
  std::set<long> somas;
  const double e[] = {2.1117, -3.9257, -3.2079};
  const int cap[] = {4, 6, 2};
  for (int a = 0; a <= 2; ++a)
    for (int b = 0; a + b <= 2; ++b)
      for (int c = 0; c <= 3; ++c)
        for (int d = 0; c + d <= 3; ++d) {
          const int na[] = {2 - a - b, a, b}, nb[] = {3 - c - d, c, d};
          bool cabe = true;
          double s = 0;
          for (int i = 0; i < 3; ++i) {
            cabe &= na[i] <= cap[i] && nb[i] <= cap[i];
            s += (na[i] + nb[i]) * e[i];
          }
          if (cabe) somas.insert(std::lround(s * 1e4));
        }
  EXPECT_NEAR(r.estados[0].e, 5 * -3.9257, 1e-9);
  for (const auto& x : r.estados) EXPECT_EQ(somas.count(std::lround(x.e * 1e4)), 1u) << x.e;
}

// The corners: no valence nucleon (16O, one state of energy 0), a full
// shell (40Ca in the sd shell, one state), fewer states than asked (17O).
TEST(Calculo, EspacosMinimos) {
  struct {
    int z, a;
    std::int64_t dim;
    std::size_t estados;
    int dois_j;
  } casos[] = {{8, 16, 1, 1, 0}, {20, 40, 1, 1, 0}, {8, 17, 3, 3, 5}};
  for (const auto& c : casos) {
    const ic::resultado r = ic::calcula(usdb(), c.z, c.a, {});
    EXPECT_TRUE(r.convergiu);
    EXPECT_EQ(r.dimensao, c.dim);
    ASSERT_EQ(r.estados.size(), c.estados) << c.a;
    EXPECT_EQ(r.estados[0].dois_j, c.dois_j);
    EXPECT_EQ(r.estados[0].paridade, 1);
  }
  EXPECT_EQ(ic::calcula(usdb(), 8, 16, {}).estados[0].e, 0.0);
}

// The estimate without building: the default limit lets 48Cr run.
TEST(Calculo, EstimativaSemConstruir) {
  const ic::interacao pf = teste_ic::carrega("gxpf1a.snt");
  EXPECT_EQ(ic::dimensao(pf, 4, 4), 1963461);
  EXPECT_EQ(ic::dimensao(usdb(), 6, 6), 93710);
  EXPECT_LT(ic::memoria(pf, 4, 4, {}), ic::opcoes{}.max_memoria);
  EXPECT_GT(ic::memoria(pf, 4, 4, {}), 8 * 1963461 * 30);
  EXPECT_GT(ic::memoria(pf, 10, 10, {}), ic::opcoes{}.max_memoria);
}

// The estimate against the peak resident memory of whole runs of the lowest
// 6 states, measured with /usr/bin/time -v on a driver of this library
// alone (one thread): within 30% either way, in each space. In f5pg9 the
// pn blocks were once counted with every proton operator for every sector
// (67Cu at 14.7 GB).
TEST(Calculo, MemoriaEstimadaPertoDaMedida) {
  struct {
    const char* arquivo;
    int z, a, paridade;
    double medido_mb;
  } casos[] = {
      // sd and pf
      {"usdb.snt", 14, 28, 0, 32.3},
      {"gxpf1a.snt", 22, 46, 0, 91.5},
      {"gxpf1a.snt", 24, 48, 0, 492.9},
      // f5pg9, both parities in the space
      {"jun45.snt", 29, 63, -1, 183.3},
      {"jun45.snt", 29, 67, -1, 1838.0},
      {"jun45.snt", 35, 85, -1, 45.5},
  };
  for (const auto& c : casos) {
    const ic::interacao h = teste_ic::carrega(c.arquivo);
    ic::opcoes o;
    o.paridade = c.paridade;
    const double mb =
        static_cast<double>(ic::memoria(h, c.z - h.nucleo_z, c.a - c.z - h.nucleo_n, o)) /
        (1024.0 * 1024.0);
    EXPECT_NEAR(mb / c.medido_mb, 1.0, 0.3) << c.arquivo << " Z " << c.z << " A " << c.a;
  }
}

// The one time estimate: nothing for an empty basis, the two runs it was
// drawn through within 10% (one core: 28Si in 2.0 s, 48Cr in 72 s), more
// for more states.
TEST(Calculo, TempoEstimado) {
  EXPECT_EQ(ic::segundos_estimados(0, 6), 0.0);
  struct {
    std::int64_t dim;
    double medido_s;
  } medidos[] = {{93710, 2.0}, {1963461, 72.0}};
  for (const auto& m : medidos)
    EXPECT_NEAR(ic::segundos_estimados(m.dim, 6) / m.medido_s, 1.0, 0.1) << m.dim;
  EXPECT_LT(ic::segundos_estimados(1963461, 1), ic::segundos_estimados(1963461, 6));
}

// Many like nucleons: most of a species' patterns lie in groups no sector
// uses, and only the others get tables, so the estimate stays in proportion
// to the basis (47Ca, 7,531 states, was estimated at 2.0 GB and refused).
TEST(Calculo, EstimativaComMuitosNucleonsIguais) {
  const ic::interacao pf = teste_ic::carrega("gxpf1a.snt");
  struct {
    const char* nucleo;
    int p, n;
    std::int64_t dim;
  } casos[] = {
      {"47Ca", 0, 7, 7531},   {"47Co", 7, 0, 7531},    {"52Ca", 0, 12, 12022},
      {"50Ca", 0, 10, 17276}, {"70Zr", 20, 10, 17276}, {"48Sc", 1, 7, 139046},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ic::dimensao(pf, c.p, c.n), c.dim) << c.nucleo;
    const std::int64_t m = ic::memoria(pf, c.p, c.n, {});
    EXPECT_LT(m, ic::opcoes{}.max_memoria) << c.nucleo;
    // Never below the vectors Lanczos keeps, whatever the tables.
    EXPECT_GT(m, 8 * c.dim * ic::vetores_guardados(c.dim, 6)) << c.nucleo;
  }
}

// The vectors calcula returns are what a caller needs for observables of its
// own: on the basis monta_base rebuilds they are orthonormal eigenvectors of
// H within the tolerance, and J+ through the same jump tables gives back the
// <J^2> calcula reported. Without the option none are kept.
TEST(Calculo, VetoresParaObservaveisDeQuemChama) {
  struct {
    const char* arquivo;
    int z, a;
  } casos[] = {{"usdb.snt", 10, 20}, {"usdb.snt", 11, 23}, {"gxpf1a.snt", 21, 43}};
  for (const auto& c : casos) {
    const ic::interacao h = teste_ic::carrega(c.arquivo);
    ic::opcoes o;
    o.vetores = true;
    const ic::resultado r = ic::calcula(h, c.z, c.a, o);
    ASSERT_TRUE(r.convergiu) << c.a;
    EXPECT_TRUE(ic::calcula(h, c.z, c.a, {}).vetores.empty());
    const std::int64_t d = r.dimensao;
    ASSERT_EQ(r.vetores.size(), r.estados.size() * static_cast<std::size_t>(d)) << c.a;
    const ic::base b = ic::monta_base(h, r.prot_valencia, r.neut_valencia, r.dois_m, r.paridade);
    const ic::base b2 =
        ic::monta_base(h, r.prot_valencia, r.neut_valencia, r.dois_m + 2, r.paridade);
    ASSERT_EQ(b.dim, d);
    const ic::saltos sp = ic::monta_saltos(b.p, std::vector<char>(b.p.grupos.size(), 1));
    const ic::saltos sn = ic::monta_saltos(b.n, std::vector<char>(b.n.grupos.size(), 1));
    const ic::tabela_v v(h, c.a);
    const ic::hamiltoniano ham(h, v, b, sp, sn);
    const ic::operador_um_corpo jmais = ic::op_jmais(h, b);
    std::vector<double> hx(d), y(b2.dim);
    for (std::size_t i = 0; i < r.estados.size(); ++i) {
      const double* x = r.vetores.data() + i * d;
      for (std::size_t k = 0; k <= i; ++k) {
        double s = 0;
        for (std::int64_t j = 0; j < d; ++j) s += x[j] * r.vetores[k * d + j];
        EXPECT_NEAR(s, k == i ? 1.0 : 0.0, 1e-10) << c.a << " " << i << " " << k;
      }
      ham.aplica(x, hx.data());
      double q = 0;
      for (std::int64_t j = 0; j < d; ++j)
        q += (hx[j] - r.estados[i].e * x[j]) * (hx[j] - r.estados[i].e * x[j]);
      EXPECT_LE(std::sqrt(q), 1e-6) << c.a << " " << i;
      std::fill(y.begin(), y.end(), 0.0);
      ic::aplica_um_corpo(b, b2, sp, sn, jmais, x, y.data());
      double n2 = 0;
      for (double t : y) n2 += t * t;
      const double m = r.dois_m / 2.0;
      EXPECT_NEAR(n2 + m * (m + 1), r.estados[i].j2, 1e-9) << c.a << " " << i;
    }
  }
}

// Every refusal, whole.
// The lift of the larger J at M = J: the lowest state found is of J = M,
// with the energy of H and a residual of H, the same as the lowest state of
// that J among the lowest of the basis; without it the lowest is of a larger
// J. 20Ne at M = 1: the 1+ lies 9.4 MeV above the 2+, so that a factor of 2
// MeV (which lifts the 2+ by 2 MeV times J(J+1) - M(M+1), 8 MeV) is not
// enough and one of 8 is; 21Ne at
// M = 1/2 (the 3/2+ ground state lowest) and 24Mg at M = 3 (the 4+ lowest).
TEST(Calculo, PenalidadeDeJAchaOEstadoDeJIgualAM) {
  struct {
    int z, a, dois_m;
    double penalidade;
    int estados_sem;  // enough states without the lift to hold the lowest of J = M
  } casos[] = {{10, 20, 2, 8, 60}, {10, 21, 1, 2, 8}, {12, 24, 6, 2, 6}};
  for (const auto& c : casos) {
    ic::opcoes o;
    o.dois_m = c.dois_m;
    o.estados = 1;
    const ic::resultado simples = ic::calcula(usdb(), c.z, c.a, o);
    ASSERT_EQ(simples.estados.size(), 1u);
    EXPECT_GT(simples.estados[0].dois_j, c.dois_m) << c.a;
    o.penalidade_j = c.penalidade;
    const ic::resultado r = ic::calcula(usdb(), c.z, c.a, o);
    ASSERT_TRUE(r.convergiu) << c.a;
    ASSERT_EQ(r.estados.size(), 1u);
    EXPECT_EQ(r.estados[0].dois_j, c.dois_m) << c.a;
    EXPECT_LE(r.estados[0].residuo, o.tolerancia);
    ic::opcoes sem;
    sem.dois_m = c.dois_m;
    sem.estados = c.estados_sem;
    const ic::resultado t = ic::calcula(usdb(), c.z, c.a, sem);
    const auto e = std::find_if(t.estados.begin(), t.estados.end(),
                                [&](const ic::estado& x) { return x.dois_j == c.dois_m; });
    ASSERT_NE(e, t.estados.end()) << c.a;
    EXPECT_NEAR(r.estados[0].e, e->e, 1e-6) << c.a;
  }
  // A lift too weak to put 20Ne's 2+ above its 1+ at M = 1 still gives the
  // 1+: the start holds J = 1 alone, and so does the Krylov space but for
  // rounding (which the yrast search's stronger lifts guard against).
  ic::opcoes fraca;
  fraca.dois_m = 2;
  fraca.estados = 1;
  fraca.penalidade_j = 2;
  EXPECT_EQ(ic::calcula(usdb(), 10, 20, fraca).estados[0].dois_j, 2);
}

// A state of J found at M = 0, raised to M = J: the vector the search at
// M = J finds (up to its sign), of J = M (J+ leaves nothing), at the M = 0
// energy; J = 0 is left where it is. In the sd and p spaces, odd and even J.
TEST(Calculo, ElevadoAMIgualJ) {
  struct {
    const ic::interacao& h;
    int z, a, dois_j, paridade_de_j, estados;
  } casos[] = {{usdb(), 10, 20, 6, -1, 2},
               {usdb(), 12, 24, 4, 1, 3},
               {ckpot(), 5, 10, 6, -1, 2},
               {usdb(), 12, 24, 0, 1, 1}};
  for (const auto& c : casos) {
    const int p = c.z - c.h.nucleo_z, n = c.a - c.z - c.h.nucleo_n;
    ic::opcoes o;
    o.dois_m = 0;
    o.paridade_de_j = c.paridade_de_j;
    o.estados = c.estados;
    o.vetores = true;
    o.tolerancia = 1e-8;
    const ic::resultado r0 = ic::calcula(c.h, c.z, c.a, o);
    const std::size_t d0 = static_cast<std::size_t>(r0.dimensao);
    std::size_t i = 0;
    while (i < r0.estados.size() && r0.estados[i].dois_j != c.dois_j) ++i;
    ASSERT_LT(i, r0.estados.size()) << c.a;
    const ic::estado_em_m em = ic::eleva_a_m_igual_j(
        c.h, c.a, p, n, r0.paridade, c.dois_j,
        std::vector<double>(r0.vetores.begin() + static_cast<std::ptrdiff_t>(i * d0),
                            r0.vetores.begin() + static_cast<std::ptrdiff_t>((i + 1) * d0)));
    EXPECT_NEAR(em.e, r0.estados[i].e, 1e-9) << c.a;
    EXPECT_LE(em.residuo, 1e-6) << c.a;
    const ic::base b = ic::monta_base(c.h, p, n, c.dois_j, r0.paridade);
    ASSERT_EQ(static_cast<std::int64_t>(em.x.size()), b.dim);
    const ic::base acima = ic::monta_base(c.h, p, n, c.dois_j + 2, r0.paridade);
    const ic::saltos sp = ic::monta_saltos(b.p, ic::grupos_usados(b, true));
    const ic::saltos sn = ic::monta_saltos(b.n, ic::grupos_usados(b, false));
    std::vector<double> y(static_cast<std::size_t>(acima.dim), 0.0);
    ic::aplica_um_corpo(b, acima, sp, sn, ic::op_jmais(c.h, b), em.x.data(), y.data());
    double resto = 0;
    for (const double v : y) resto += v * v;
    EXPECT_LT(std::sqrt(resto), 1e-6) << c.a;
    ic::opcoes om;
    om.dois_m = c.dois_j;
    om.estados = 1;
    om.vetores = true;
    om.penalidade_j = c.dois_j > 0 ? 8.0 / (c.dois_j + 2) : 0.0;
    om.paridade_de_j = c.dois_j == 0 ? 1 : 0;
    const ic::resultado rm = ic::calcula(c.h, c.z, c.a, om);
    ASSERT_EQ(rm.estados.size(), 1u);
    ASSERT_EQ(rm.estados[0].dois_j, c.dois_j) << c.a;
    double sobre = 0;
    for (std::size_t k = 0; k < em.x.size(); ++k) sobre += em.x[k] * rm.vetores[k];
    EXPECT_NEAR(std::abs(sobre), 1.0, 1e-6) << c.a;
  }
}

TEST(Calculo, Recusas) {
  ic::opcoes pequena;
  pequena.max_dimensao = 500;
  ic::opcoes pouca;
  pouca.max_memoria = 1 << 20;
  ic::opcoes zero;
  zero.estados = 0;
  ic::opcoes frouxa;
  frouxa.tolerancia = 1e-3;
  ic::opcoes negativa;
  negativa.penalidade_j = -1;
  ic::interacao misto = usdb();
  misto.orbitas[0].l = 1;
  const ic::interacao pf = teste_ic::carrega("gxpf1a.snt");
  const ic::interacao jun45 = teste_ic::carrega("jun45.snt");
  const ic::interacao ck = teste_ic::carrega("ckpot.snt");
  ic::opcoes impar;
  impar.paridade = -1;
  ic::opcoes par;
  par.paridade = 1;
  ic::opcoes pouca_impar = pouca;
  pouca_impar.paridade = -1;
  struct {
    const ic::interacao* h;
    int z, a;
    const ic::opcoes* o;
    const char* mensagem;
  } casos[] = {
      {&usdb(), 7, 16, nullptr,
       "Z = 7, A = 16 fora do espaço de usdb.snt: -1 prótons e 1 nêutrons de valência; o espaço "
       "(caroço Z = 8, N = 8) admite de 0 a 12 prótons e de 0 a 12 nêutrons"},
      {&usdb(), 21, 41, nullptr,
       "Z = 21, A = 41 fora do espaço de usdb.snt: 13 prótons e 12 nêutrons de valência; o "
       "espaço (caroço Z = 8, N = 8) admite de 0 a 12 prótons e de 0 a 12 nêutrons"},
      {&usdb(), 8, 15, nullptr,
       "Z = 8, A = 15 fora do espaço de usdb.snt: 0 prótons e -1 nêutrons de valência; o espaço "
       "(caroço Z = 8, N = 8) admite de 0 a 12 prótons e de 0 a 12 nêutrons"},
      {&usdb(), 10, 20, &pequena,
       "a base de Z = 10, A = 20 tem 640 estados, acima do limite de 500 (precisaria de 5 MB de "
       "memória e cerca de 1 s de um núcleo de CPU)"},
      {&pf, 24, 48, &pouca,
       "a base de Z = 24, A = 48 tem 1 963 461 estados e o cálculo precisaria de 508 MB de "
       "memória, acima do limite de 1 MB, e cerca de 72 s de um núcleo de CPU"},
      {&jun45, 29, 67, &pouca_impar,
       "a base de Z = 29, A = 67 de paridade - tem 486 154 estados e o cálculo precisaria de "
       "1,8 GB de memória, acima do limite de 1 MB, e cerca de 14 s de um núcleo de CPU"},
      {&pf, 30, 60, nullptr,
       "a base de Z = 30, A = 60 tem 2 292 604 744 estados e o cálculo precisaria de 450,4 GB de "
       "memória, acima do limite de 2,0 GB, e cerca de 3 dias de um núcleo de CPU"},
      {&usdb(), 10, 20, &zero, "o número de estados pedidos deve ser pelo menos 1"},
      {&usdb(), 10, 20, &frouxa, "a tolerância do resíduo deve estar entre 0 e 1e-6 MeV"},
      {&usdb(), 10, 20, &negativa, "a penalidade de J deve estar entre 0 e 1e6 MeV"},
      // Both parities in the space: one must be asked, and one the nucleus has.
      {&misto, 10, 20, nullptr,
       "usdb.snt: o espaço tem órbitas das duas paridades; diga qual paridade calcular"},
      {&jun45, 28, 56, &impar,
       "Z = 28, A = 56 não tem estados de paridade - no espaço de jun45.snt (0 prótons e 0 "
       "nêutrons de valência)"},
      {&usdb(), 14, 28, &impar,
       "Z = 14, A = 28 não tem estados de paridade - no espaço de usdb.snt (6 prótons e 6 "
       "nêutrons de valência)"},
      {&ck, 3, 6, &impar,
       "Z = 3, A = 6 não tem estados de paridade - no espaço de ckpot.snt (1 prótons e 1 "
       "nêutrons de valência)"},
      {&ck, 5, 11, &par,
       "Z = 5, A = 11 não tem estados de paridade + no espaço de ckpot.snt (3 prótons e 4 "
       "nêutrons de valência)"},
  };
  for (const auto& c : casos) {
    try {
      ic::calcula(*c.h, c.z, c.a, c.o ? *c.o : ic::opcoes{});
      ADD_FAILURE() << "accepted " << c.z << " " << c.a;
    } catch (const ic::erro_calculo& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

}  // namespace
