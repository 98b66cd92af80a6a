// The electromagnetic section on small results written by hand: states of
// two parities numbered as the report numbers them, the measured moments
// set n-th beside n-th with their signs read as published, the rows that
// cannot be compared said so, the derived B(E2) for even-even nuclei only,
// and the yrast band's transition energies, ratios and figure.
#include "saidas/eletromagnetico_ic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace saidas {
namespace {

// Builds one computed state from its energy, twice its J and its parity. J is doubled so that
// half-integer spins stay integers: 7 with parity 1 is 7/2+, and 4 is J = 2.
ic::estado est(double e, int dois_j, int paridade) {
  ic::estado x;
  x.e = e;
  x.dois_j = dois_j;
  x.paridade = paridade;
  return x;
}

// The states keep the order given, and that order matters: the Q list of em and the indices of tr
// refer to a state by its position here. The result is marked converged.
ic::resultado res(int z, int a, std::vector<ic::estado> es) {
  ic::resultado r;
  r.z = z;
  r.a = a;
  r.convergiu = true;
  r.estados = std::move(es);
  return r;
}

// Electromagnetic side of one res, with q[k] belonging to its state k. The list must therefore be
// as long as that result's states, and ems must run parallel to rs in the calls to secao_em.
ic::eletromagnetico em(std::vector<double> q, std::vector<ic::transicao> ts) {
  ic::eletromagnetico x;
  x.hw = 15.0;
  x.b2 = 2.7;
  for (double v : q) {
    // An exact zero in the list stands for "no Q", not for a Q of zero, so the 0+ states below
    // pass 0. Both vectors grow together and stay aligned.
    x.tem_q.push_back(v != 0);
    x.q.push_back(v);
  }
  x.transicoes = std::move(ts);
  return x;
}

// A transition from state i to state f, both zero-based positions within one result and not the
// report's numbers. E2 is present in each one; a negative bm1, the default, means no M1, while 0
// would be an M1 of zero strength.
ic::transicao tr(int i, int f, double be2, double bm1 = -1) {
  ic::transicao t;
  t.i = i;
  t.f = f;
  t.tem_e2 = true;
  t.be2 = be2;
  t.tem_m1 = bm1 >= 0;
  t.bm1 = bm1 >= 0 ? bm1 : 0;
  return t;
}

// One row of the measured table, from the strings as published. Spin and moment go through the
// library's own parsers, so tentative spins and unreadable values reach the section as they would
// from real text.
medidas::quadrupolo_medido linha(const char* energia, const char* spin, const char* q) {
  medidas::quadrupolo_medido m;
  m.energia = energia;
  int k = 0;
  // Digits alone become the energy in keV; anything else gives -1, as "0 + x" does for its spaces,
  // plus sign and letter. The energy must not be empty: an empty string passes the digit check and
  // std::stoi then throws.
  m.kev = std::string(energia).find_first_not_of("0123456789") == std::string::npos
              ? (k = std::stoi(energia), k)
              : -1;
  m.jp = medidas::ler_jpi(spin);
  m.q = medidas::ler_momento(q);
  m.metodo = "CER";
  m.referencia = "1981Sp07, PRep 73 369 (1981)";
  return m;
}

// The text between a line starting `de` and the next blank line.
std::string bloco(const std::string& s, const std::string& de) {
  const std::size_t i = s.find(de);
  // A missing block comes back as a marker text, so the comparison fails showing which heading was
  // not found instead of throwing from substr.
  if (i == std::string::npos) return "(sem " + de + ")";
  // The + 1 keeps the newline that ends the block's last line and leaves out the blank line's own,
  // which is why the expected texts end in a single \n.
  return s.substr(i, s.find("\n\n", i) - i + 1);
}

TEST(SecaoEm, StatesOfBothParitiesNumberedAsTheReportNumbersThem) {
  // + at -10 and -8, - at -9: the report lists 1 (+), 2 (-), 3 (+).
  const std::vector<ic::resultado> rs = {res(21, 43, {est(-10, 7, 1), est(-8, 3, 1)}),
                                         res(21, 43, {est(-9, 5, -1)})};
  // tr(1, 0) uses positions in the first result, where 1 is the 3/2+ at -8. The 5/2- of the other
  // result falls between the two, so the same transition is printed as 3 -> 1. Each Q likewise
  // follows its state: 3.5 goes to number 3.
  const std::vector<ic::eletromagnetico> ems = {em({-5.25, 3.5}, {tr(1, 0, 12.345, 0.5)}),
                                                em({-1.0}, {})};
  const std::string s = secao_em(rs, ems, {}, {});
  EXPECT_EQ(bloco(s, "  estado   J^pi"),
            "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
            "       1   7/2+      0.000        -5.25\n"
            "       2   5/2-      1.000        -1.00\n"
            "       3   3/2+      2.000        +3.50\n");
  EXPECT_EQ(bloco(s, "  Transições"),
            "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
            "     3 3/2+  ->  1 7/2+             12.35         0.5000\n");
  EXPECT_EQ(s.find("B(E2; 2+ -> 0+)"), std::string::npos) << "an odd nucleus has no such line";
}

// A degenerate level (energies equal to 1e-6 MeV) of states of both
// parities: numbered by J, as the report's list (ic::mais_baixo) numbers
// them, whichever is lower in the last digits.
TEST(SecaoEm, ADegenerateLevelNumberedByJAsTheReport) {
  // The 5/2+ is lower than the 3/2- by 1e-7 MeV, inside the 1e-6 tolerance, so J decides and the
  // 3/2- becomes state 2. Sorting on the raw energies would swap states 2 and 3, and their Q
  // values with them.
  const std::vector<ic::resultado> rs = {res(21, 43, {est(-10, 7, 1), est(-9.0000002, 5, 1)}),
                                         res(21, 43, {est(-9.0000001, 3, -1)})};
  const std::vector<ic::eletromagnetico> ems = {em({-5.25, 3.5}, {}), em({-1.0}, {})};
  EXPECT_EQ(bloco(secao_em(rs, ems, {}, {}), "  estado   J^pi"),
            "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
            "       1   7/2+      0.000        -5.25\n"
            "       2   3/2-      1.000        -1.00\n"
            "       3   5/2+      1.000        +3.50\n");
}

TEST(SecaoEm, MeasuredMomentsAsPublished) {
  const std::vector<ic::resultado> rs = {
      res(11, 23, {est(-10, 3, 1), est(-9, 5, 1), est(-8, 3, 1)})};
  // Q is in e fm² here and in barns in the comparison, with 100 e fm² to the barn: 10.4 is printed
  // as 0.104 b and -4.0 as -0.040 b.
  const std::vector<ic::eletromagnetico> ems = {em({10.4, 20.0, -4.0}, {})};
  // The rows are out of energy order on purpose of the check: the section lists them by keV, the
  // one without an energy (-1) first. Rows that cannot be compared use up no computed state: if "0
  // + x" counted as the first 5/2+, the 300 keV level would be left without state 2.
  const std::vector<medidas::quadrupolo_medido> ls = {
      linha("0", "3/2+", "+0.104(1)"),     // the ground state
      linha("700", "7/2+", "+0.2(1)"),     // no computed 7/2+
      linha("500", "3/2+", "0.05(1)"),     // the second 3/2+: magnitude only
      linha("400", "(5/2)+", "+0.1(1)"),   // tentative spin
      linha("0 + x", "5/2+", "+0.1(1)"),   // energy not given
      linha("900", "5/2+", "<0"),          // unreadable
      linha("300", "5/2+", "(-)0.02(1)"),  // sign not measured
  };
  medidos_em m;
  // The loop variable must be a reference. medidos_em holds pointers to the rows, and a copy per
  // turn would leave them pointing at a destroyed object; ls has to outlive the call for the same
  // reason.
  for (const auto& l : ls) m.q.push_back(&l);
  EXPECT_EQ(bloco(secao_em(rs, ems, {}, m), "  Q medido"),
            "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
            "    medido no nível de 0 + x keV, 5/2+: +0.1(1) b (CER, 1981Sp07, PRep 73 369 "
            "(1981)); não comparado: energia não dada\n"
            "    estado 1 (3/2+): calculado +0.104 b; medido +0.104(1) b no estado fundamental "
            "3/2+ (CER, 1981Sp07, PRep 73 369 (1981))\n"
            "    estado 2 (5/2+): calculado +0.200 b; medido (-)0.02(1) b no nível de 300 keV, "
            "5/2+ (CER, 1981Sp07, PRep 73 369 (1981)); o sinal entre parênteses não foi medido\n"
            "    medido no nível de 400 keV, (5/2)+: +0.1(1) b (CER, 1981Sp07, PRep 73 369 "
            "(1981)); não comparado: J^pi não firme\n"
            "    estado 3 (3/2+): calculado -0.040 b; medido 0.05(1) b no nível de 500 keV, 3/2+ "
            "(CER, 1981Sp07, PRep 73 369 (1981)); só o módulo: o sinal não foi medido\n"
            "    medido no nível de 700 keV, 7/2+: +0.2(1) b (CER, 1981Sp07, PRep 73 369 (1981)); "
            "nenhum estado 7/2+ calculado para comparar\n"
            "    medido no nível de 900 keV, 5/2+: \"<0\" (CER, 1981Sp07, PRep 73 369 (1981)); não "
            "comparado: o valor não se lê\n");
}

TEST(SecaoEm, MeasuredTableAbsent) {
  const std::vector<ic::resultado> rs = {res(11, 23, {est(-10, 3, 1)})};
  const std::vector<ic::eletromagnetico> ems = {em({10.4}, {})};
  medidos_em m;
  // A reason in sem_q is printed in place of the rows. With no reason and no rows, as in the
  // second call, the section says that the table lacks this nucleus.
  m.sem_q = "sem a tabela";
  EXPECT_EQ(bloco(secao_em(rs, ems, {}, m), "  Q medido"),
            "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
            "    sem a tabela\n");
  EXPECT_EQ(bloco(secao_em(rs, ems, {}, {}), "  Q medido"),
            "  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n"
            "    a tabela não tem este núcleo\n");
}

TEST(SecaoEm, DerivedStrengthOfAnEvenEvenNucleus) {
  const std::vector<ic::resultado> rs = {res(14, 28, {est(-10, 0, 1), est(-8, 4, 1)})};
  // 56.25 is a tie at one decimal and exact in binary, so it is printed as 56.2, rounded to even,
  // and not as 56.3.
  const std::vector<ic::eletromagnetico> ems = {em({0, 18.8}, {tr(1, 0, 56.25)})};
  medidos_em m;
  // The numbers agree with the printed formula: tau = 4.750E-13 / ln 2 = 6.853e-13 s and 1.779^5 =
  // 17.82, so B = 1 / (1.223e9 x 17.82 x 6.853e-13 x 1.0002) = 66.95, shown as 67.0.
  comparacao::be2_derivado d;
  d.nivel = 2;
  d.energia = 1.77903;
  d.meia_vida = "4.750E-13";
  d.egama = 1.779;
  d.alfa = 2.177e-4;
  // More than the one gamma to the ground state makes the single-branch assumption an upper limit,
  // and the text adds that remark.
  d.gamas = 2;
  d.be2 = 66.95;
  m.be2.x = d;
  const std::string s = secao_em(rs, ems, {}, m);
  EXPECT_EQ(s.substr(s.find("  B(E2; 2+ -> 0+) medido")),
            "  B(E2; 2+ -> 0+) medido, derivado (RIPL-3, IAEA 2023, de ENSDF): 67.0 e² fm⁴, da "
            "meia-vida 4.750E-13 s do nível 2 (1.779030 MeV) e do gama de 1.7790 MeV para o "
            "fundamental (alfa 2.177e-04), supondo que esse gama é o único ramo (o nível tem 2 "
            "gamas: o valor é um limite superior): B = 1 / (1.223e9 s^-1 E^5 tau (1 + alfa)), tau "
            "= T1/2 / ln 2\n"
            "  B(E2; 2+ -> 0+) calculado: 56.2 e² fm⁴ (estado 2 -> 1)\n");
  // Resetting first drops the derived value in x, so that the reason in sem is what gets printed.
  m.be2 = {};
  m.be2.sem = "nenhum nível 2+ firme";
  // Twice J of 8 is a 4+, so this even-even nucleus has no computed 2+ and the calculated line
  // must say so too.
  const std::vector<ic::resultado> sem2 = {res(14, 28, {est(-10, 0, 1), est(-8, 8, 1)})};
  const std::string t = secao_em(sem2, {em({0, 10}, {})}, {}, m);
  EXPECT_EQ(
      t.substr(t.find("  B(E2; 2+ -> 0+) medido")),
      "  B(E2; 2+ -> 0+) medido, derivado (RIPL-3, IAEA 2023, de ENSDF): nenhum (nenhum nível "
      "2+ firme)\n"
      "  B(E2; 2+ -> 0+) calculado: nenhum (nenhum 2+ entre os calculados)\n");
}

TEST(SecaoEm, Conventions) {
  struct caso {
    const char* canto;
    ic::parametros_em p;
    const char* texto;
  };
  // a keeps the defaults; b and c each change the form of hbar omega and one more group of
  // settings, the charges or the spin factor, so each part of the sentence is seen in two states.
  ic::parametros_em a, b, c;
  b.hw = ic::forma_hw::a45_25;
  b.carga_p = 1.3;
  b.carga_n = 0.0;
  c.hw = ic::forma_hw::fixo;
  c.hw_fixo = 14;
  c.fator_gs = 0.75;
  const caso casos[] = {
      {"the defaults", a,
       "hbar omega = 41 A^(-1/3) MeV = 14.00 MeV (oscilador harmônico, b = 1.700 fm); cargas "
       "efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres"},
      {"Blomqvist and Molinari's form, other charges", b,
       "hbar omega = 45 A^(-1/3) - 25 A^(-2/3) MeV = 14.00 MeV (oscilador harmônico, b = 1.700 "
       "fm); cargas efetivas e_p = 1.3 e, e_n = 0 e; g de M1 livres"},
      {"a number, quenched spin g-factors", c,
       "hbar omega = 14.00 MeV (oscilador harmônico, b = 1.700 fm); cargas efetivas e_p = 1.5 e, "
       "e_n = 0.5 e; g de M1: g_l livres, g_s livres vezes 0.75"},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    // The last argument is b squared, hence 1.7 * 1.7 for a printed b of 1.700 fm. The 14.00 MeV
    // is the value passed in: the text names the formula in A but has no A to evaluate it with.
    EXPECT_EQ(texto_convencoes(k.p, 14.0, 1.7 * 1.7), k.texto);
  }
}

// A measured level of the RIPL kind. The classification is computed from the parsed J^pi, so jp
// has to be set before it.
fontes::nivel_medido nv(int numero, double e, const char* jpi) {
  fontes::nivel_medido v;
  v.numero = numero;
  v.energia = e;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  return v;
}

// A committed table's rows of one nucleus, format 4 unless told.
medidas::estado_ic fila(int indice, double ex, int dois_j, int paridade, std::optional<double> q,
                        std::optional<double> be2, std::optional<double> bm1, bool com_em = true) {
  medidas::estado_ic e;
  e.z = 14;
  e.a = 28;
  e.n = 14;
  e.interacao = "usdb";
  e.dimensao = 93710;
  e.indice = indice;
  // The absolute energy is built from ex, so the two columns agree, with the lowest state at -130.
  e.e = -130.0 + ex;
  e.ex = ex;
  e.dois_j = dois_j;
  e.paridade = paridade;
  // An empty optional means the table has no value, unlike em above, where 0 plays that part.
  e.q = q;
  e.be2_fund = be2;
  e.bm1_fund = bm1;
  e.com_em = com_em;
  return e;
}

// The section from a table's rows: every Q it holds, numbered as the rows
// are (a state of the other parity among them), only the transitions to the
// lowest state, the B(E2; 2+ -> 0+) of the first 2+; nothing from rows of a
// format without the columns.
TEST(SecaoEmTabela, TheTablesMomentsAndStrengthsToTheLowestState) {
  // Row index k is printed as state k + 1. The 0+ has no Q and gets no line in the Q table; the 4+
  // and 3- have no strengths and are missing from the transitions. The second 2+ has its own
  // B(E2), 2.5, but the 2+ -> 0+ line must take the first one's.
  const std::vector<medidas::estado_ic> fs = {
      fila(0, 0.0, 0, 1, {}, {}, {}),       fila(1, 1.9, 4, 1, 18.8, 56.25, {}),
      fila(2, 4.3, 8, 1, 21.0, {}, {}),     fila(3, 4.9, 6, -1, -5.5, {}, {}),
      fila(4, 5.2, 2, 1, -1.2, {}, 0.0125), fila(5, 6.0, 4, 1, -3.0, 2.5, {})};
  std::vector<const medidas::estado_ic*> linhas;
  for (const medidas::estado_ic& f : fs) linhas.push_back(&f);
  medidos_em m;
  m.sem_q = "sem a tabela";
  m.be2.sem = "nenhum nível 2+ firme";
  const std::string s = secao_em_tabela(linhas, m);
  struct caso {
    const char* bloco;
    std::string texto;
  };
  const caso casos[] = {
      {"  B:",
       "  B: de cada estado para o mais baixo do núcleo (a tabela só guarda esses); "
       "convenção de Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n"},
      {"  estado",
       "  estado   J^pi   Ex (MeV)    Q (e fm²)\n"
       "       2     2+      1.900       +18.80\n"
       "       3     4+      4.300       +21.00\n"
       "       4     3-      4.900        -5.50\n"
       "       5     1+      5.200        -1.20\n"
       "       6     2+      6.000        -3.00\n"},
      {"  Transições",
       "  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n"
       "     2 2+    ->  1 0+               56.25              -\n"
       "     5 1+    ->  1 0+                   -         0.0125\n"
       "     6 2+    ->  1 0+                2.50              -\n"},
      {"  B(E2; 2+ -> 0+) calculado", "  B(E2; 2+ -> 0+) calculado: 56.2 e² fm⁴ (estado 2 -> 1)\n"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.bloco);
    const std::size_t i = s.find(c.bloco);
    // Stops here when the heading is absent, since substr at npos would throw. The comparison then
    // covers just the expected text's length, so whatever follows the block is not checked.
    ASSERT_NE(i, std::string::npos) << s;
    EXPECT_EQ(s.substr(i, c.texto.size()), c.texto);
  }
  // A table of format 3 has no such columns: no section.
  std::vector<medidas::estado_ic> velhas = fs;
  // The values stay in the rows and just the flag is cleared: the flag alone must suppress the
  // section.
  for (medidas::estado_ic& f : velhas) f.com_em = false;
  std::vector<const medidas::estado_ic*> lv;
  for (const medidas::estado_ic& f : velhas) lv.push_back(&f);
  EXPECT_EQ(secao_em_tabela(lv, m), "");
}

// A band of J = 0, 2, 4, 6, 8 with round numbers. The last transition energy drops from 2.5 to 1
// MeV, the fall the table's note calls backbending.
ic::banda_yrast banda() {
  ic::banda_yrast b;
  b.hw = 14;
  b.b2 = 1.7 * 1.7;
  const double es[] = {-30, -29, -27, -24.5, -23.5};  // 0 2 4 6 8: Egama 1 2 2.5 1
  for (int k = 0; k < 5; ++k) {
    ic::nivel_yrast n;
    // Twice J grows by 4 per step because J grows by 2.
    n.dois_j = 4 * k;
    n.achado = true;
    n.convergiu = true;
    n.e = es[k];
    n.q = k > 0 ? -10.0 * k : 0;
    n.dimensao = 100 - 20 * k;
    // The 0+ has no J-2 to decay to. Its be2 is filled in all the same, so this flag is what keeps
    // it from being shown.
    n.tem_be2 = k > 0;
    n.be2 = 40;
    b.niveis.push_back(n);
  }
  // The ratios are stored, not derived here, and must match the levels above: E(4+)/E(2+) = (30 -
  // 27) / (30 - 29) = 3, and the B(E2) ratio is 40 / 40 = 1. Changing es or be2 means changing
  // them too.
  b.tem_razao_e = true;
  b.razao_e = 3.0;
  b.tem_razao_b = true;
  b.razao_b = 1.0;
  return b;
}

TEST(Yrast, BandBesideTheMeasuredLevels) {
  const std::vector<fontes::nivel_medido> ns = {nv(1, 0, "0+"), nv(2, 0.8, "2+"), nv(3, 2.4, "4+")};
  const std::vector<const fontes::nivel_medido*> med = {&ns[0], &ns[1], &ns[2]};
  ic::banda_yrast b = banda();
  // A J that was not found keeps its row and its dimension, 20, with a sentence in place of the
  // numbers.
  b.niveis[4].achado = false;
  EXPECT_EQ(
      texto_yrast(b, "24Mg", {}, 1, med, ""),
      "Banda yrast de 24Mg (o estado mais baixo de cada J, na base de M = J)\n"
      "  hbar omega = 41 A^(-1/3) MeV = 14.00 MeV (oscilador harmônico, b = 1.700 fm); cargas "
      "efetivas e_p = 1.5 e, e_n = 0.5 e; g de M1 livres\n"
      "\n"
      "   J^pi   dimensão   Ex (MeV)   Q (e fm²)   B(E2; J -> J-2)   Egama (MeV)   | medido: nível "
      "  Ex (MeV)   Egama (MeV)\n"
      "     0+        100      0.000           -                 -             -   |            1  "
      "    0.000             -\n"
      "     2+         80      1.000      -10.00             40.00         1.000   |            2  "
      "    0.800         0.800\n"
      "     4+         60      3.000      -20.00             40.00         2.000   |            3  "
      "    2.400         1.600\n"
      "     6+         40      5.500      -30.00             40.00         2.500   |            -\n"
      "     8+         20   nenhum estado desse J achado na base de M = J          |            "
      "-\n"
      "  Egama = E(J) - E(J-2); onde Egama cai ao subir J, a banda dobra para trás (backbending): "
      "outra configuração passa a ser a mais baixa\n"
      "  E(4+)/E(2+) = 3.00 (rotor 10/3 = 3.33, vibrador 2)\n"
      "  B(E2; 4+ -> 2+)/B(E2; 2+ -> 0+) = 1.00 (rotor 10/7 = 1.43, vibrador 2)\n"
      "  medido: E(4+)/E(2+) = 3.00\n"
      "  Medido: o nível mais baixo de J^pi firme de cada J (RIPL-3, IAEA 2023, de ENSDF); um "
      "nível de J^pi tentativo mais baixo pode ser o yrast de fato\n");
}

// The J taken from a half of M = 0 are named, in one line after the table,
// with the half or halves; none, no line.
TEST(Yrast, NamesTheJFromTheHalvesOfMZero) {
  const std::string fim =
      " da base de M = 0 (menor que a de M = J) e levado a M = J por J+; os outros J, buscados na "
      "base de M = J\n";
  const std::string fins =
      " da base de M = 0 (menor que a de M = J) e levados a M = J por J+; "
      "os outros J, buscados na base de M = J\n";
  // The cases cover no J, one (singular wording), two joined by "e", and more with commas. The
  // half is named by J, not by twice J: 6 is J = 3, odd, and 4 is J = 2, even. The last case mixes
  // both halves.
  struct {
    std::vector<int> dois_j;
    std::string linha;
  } casos[] = {
      {{}, ""},
      {{6}, "  3+: achado entre os mais baixos da metade de J ímpar" + fim},
      {{0, 4}, "  0+ e 2+: achados entre os mais baixos da metade de J par" + fins},
      {{2, 6, 10}, "  1+, 3+ e 5+: achados entre os mais baixos da metade de J ímpar" + fins},
      {{0, 2, 4, 6},
       "  0+, 1+, 2+ e 3+: achados entre os mais baixos da metade de J par ou da de J ímpar" +
           fins},
  };
  for (const auto& c : casos) {
    ic::banda_yrast b = banda();
    for (const int dj : c.dois_j) {
      const auto n = std::find_if(b.niveis.begin(), b.niveis.end(),
                                  [&](const ic::nivel_yrast& x) { return x.dois_j == dj; });
      // The band already has the even J, so those are just flagged; an odd J such as 3 is missing
      // and is added below as a copy of the 2+ with its J replaced.
      if (n != b.niveis.end()) {
        n->de_m_zero = true;
        continue;
      }
      ic::nivel_yrast novo = b.niveis[1];
      novo.dois_j = dj;
      novo.de_m_zero = true;
      novo.tem_be2 = false;
      b.niveis.push_back(novo);
    }
    // Added levels land at the end, after the 8+. Sorting restores the order by J, which the
    // expected list of names follows, and keeps the 8+ as the last row for the case without a
    // line.
    std::sort(
        b.niveis.begin(), b.niveis.end(),
        [](const ic::nivel_yrast& x, const ic::nivel_yrast& y) { return x.dois_j < y.dois_j; });
    const std::string t = texto_yrast(b, "24Mg", {}, 1, {}, "sem");
    // The " = " matters: the table's heading also contains "  Egama", followed by "(MeV)".
    const std::size_t depois = t.find("  Egama = ");
    ASSERT_NE(depois, std::string::npos);
    // Takes the line just before the Egama note. depois - 1 is that line's own newline, so the
    // backward search starts at depois - 2 and stops at the newline before it; the text cut out
    // keeps its final \n, as fim and fins do.
    const std::size_t antes = t.rfind('\n', depois - 2) + 1;
    const std::string linha = t.substr(antes, depois - antes);
    if (c.linha.empty())
      EXPECT_TRUE(linha.starts_with("     8+")) << linha;  // the table's last row
    else
      EXPECT_EQ(linha, c.linha);
  }
}

// The measured levels of a J the band does not have (an odd J of an
// even-even nucleus, a J above the space's) are left out of the figure.
TEST(Yrast, FigureDrawsEveryLevelAndCitesItsSources) {
  // The 3+ and the 10+ are the two levels to be left out. The 3+ lies between the 2+ and the 4+ in
  // energy, so it would also spoil the 4+ transition if it were taken as the level below.
  const std::vector<fontes::nivel_medido> ns = {nv(1, 0, "0+"), nv(2, 0.8, "2+"), nv(3, 1.9, "3+"),
                                                nv(4, 2.4, "4+"), nv(5, 20, "10+")};
  const std::vector<const fontes::nivel_medido*> med = {&ns[0], &ns[1], &ns[2], &ns[3], &ns[4]};
  const std::string s = svg_yrast(banda(), "24Mg", 1, med, "usdb");
  auto conta = [&](const std::string& x) {
    std::size_t n = 0;
    for (std::size_t i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
  };
  // Five computed energies and four E_gamma; three measured and two.
  EXPECT_EQ(conta("<circle "), 9u);
  // Measured points are squares: 0+, 2+ and 4+ give three energies and two differences. The four
  // lines below are energy and E_gamma, each computed and measured.
  EXPECT_EQ(conta("<rect x="), 5u);
  EXPECT_EQ(conta("<polyline "), 4u);
  // From the band's energies, -23.5 - (-24.5) = 1.000; for the measured 4+, 2.4 - 0.8 = 1.600. The
  // arrow's > is escaped, as the titles are XML text.
  EXPECT_EQ(conta("<title>calculado 8+ -&gt; J-2: 1.000 MeV</title>"), 1u);
  EXPECT_EQ(conta("<title>medido 4+ -&gt; J-2: 1.600 MeV</title>"), 1u);
  EXPECT_NE(s.find("<title>24Mg: banda yrast calculada (usdb) e medida (RIPL-3)</title>"),
            std::string::npos);
  EXPECT_NE(s.find("Medido: RIPL-3, IAEA 2023, de ENSDF (R. Capote et al., Nucl. Data Sheets 110, "
                   "3107 (2009); INDC(NDS)-0702)."),
            std::string::npos);
  EXPECT_NE(s.find("Calculado: camadas_ic, usdb (B. A. Brown"), std::string::npos);
}

}  // namespace
}  // namespace saidas
