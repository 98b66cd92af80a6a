// The reader of ".snt" interactions and the table filled by symmetry.
#include "ic/interacao.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dados_ic.h"

namespace {

// Two orbits per species (0d5/2 and 1s1/2), a one-body block with hbar
// omega, and one element of each kind; the pn line neutron first.
constexpr const char* pequeno =
    "! a small space\n"
    "   2   2     8   8\n"
    "   1   0   2   5  -1   ! p 0d5/2\n"
    "   2   1   0   1  -1\n"
    "   3   0   2   5   1\n"
    "   4   1   0   1   1\n"
    "! one body\n"
    "   4   0   14.0\n"
    "   1   1  -3.9\n"
    "   2   2  -3.2\n"
    "   3   3  -3.9\n"
    "   4   4  -3.2\n"
    "   3   1   18  -0.3\n"
    "   1   2   1   2   2   -0.5\n"
    "   3   3   3   3   0   -2.5\n"
    "   4   1   2   3   3    0.7\n";

// The file counts orbits from 1 and the vectors from 0, so the line "2 1 0 1 -1" comes back as
// orbitas[1]. Spins stay doubled integers, 2j = 1 for j = 1/2.
TEST(Interacao, LeArquivoPequeno) {
  const ic::interacao h = ic::ler_interacao(pequeno, "p.snt");
  EXPECT_EQ(h.nome, "p.snt");
  ASSERT_EQ(h.orbitas.size(), 4u);
  EXPECT_EQ(h.orbitas[1].n, 1);
  EXPECT_EQ(h.orbitas[1].l, 0);
  EXPECT_EQ(h.orbitas[1].dois_j, 1);
  EXPECT_EQ(h.orbitas[2].dois_tz, 1);
  EXPECT_EQ(h.energias, (std::vector<double>{-3.9, -3.2, -3.9, -3.2}));
  EXPECT_EQ(h.metodo, 1);
  EXPECT_EQ(h.a0, 18);
  EXPECT_EQ(h.potencia, -0.3);
  EXPECT_EQ(h.nucleo_z, 8);
  EXPECT_EQ(h.nucleo_n, 8);
  ASSERT_EQ(h.elementos.size(), 3u);
  // The listed line "4 1 2 3 3 0.7" keeps its neutron-first order, with 1 taken from each orbit
  // index and J left as it is. Reordering, its phase and the mass scaling belong to tabela_v, so
  // the element still holds +0.7 here.
  EXPECT_EQ(h.elementos[2].a, 3);
  EXPECT_EQ(h.elementos[2].b, 0);
  EXPECT_EQ(h.elementos[2].j, 3);
  EXPECT_EQ(h.elementos[2].v, 0.7);
}

// Every ordering from one listed element: hermiticity, the exchange phase
// -(-1)^(ja + jb - J) on either side for like particles, the same phase to
// bring a neutron-first pn line to proton first, and the mass scaling.
TEST(Interacao, PreenchePorSimetria) {
  const ic::interacao h = ic::ler_interacao(pequeno, "p.snt");
  // Method 1 scales by (A/A0)^power: with A = 20, A0 = 18 and power -0.3 the factor is about
  // 0.969, so a listed -0.5 becomes about -0.484.
  const double f = std::pow(20.0 / 18.0, -0.3);
  const ic::tabela_v v(h, 20);
  // Orbits count from 0 and J is not doubled. The listed 0.7 is (3 0 1 2) at J = 3: turning (3 0)
  // into (0 3) costs the phase -1, which gives -0.7 for (0 3 1 2), and exchanging the two pairs
  // gives (1 2 0 3) the same value. The last two rows are not listed in the text and read as zero.
  struct {
    int a, b, c, d, j;
    double esperado;
  } casos[] = {
      {0, 1, 0, 1, 2, -0.5 * f}, {1, 0, 0, 1, 2, -0.5 * f},  // 5/2 + 1/2 - 2 = 1: phase +1
      {0, 1, 1, 0, 2, -0.5 * f}, {1, 0, 1, 0, 2, -0.5 * f}, {2, 2, 2, 2, 0, -2.5 * f},
      {1, 2, 0, 3, 3, -0.7 * f},  // 1/2 + 5/2 - 3 = 0: phase -1
      {0, 3, 1, 2, 3, -0.7 * f}, {0, 3, 0, 3, 3, 0.0},      {0, 1, 0, 1, 3, 0.0},
  };
  // EXPECT_DOUBLE_EQ allows four units in the last place, so the test does not depend on the order
  // in which value, phase and factor are multiplied.
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(v.v(c.a, c.b, c.c, c.d, c.j), c.esperado)
        << c.a << c.b << c.c << c.d << " J " << c.j;
  // Without scaling the values are the listed ones.
  ic::interacao sem = h;
  // A0 and the power stay set, so this also shows that method 0 ignores them even at A = 20. With
  // no factor applied the comparison can be exact.
  sem.metodo = 0;
  EXPECT_EQ(ic::tabela_v(sem, 20).v(0, 1, 0, 1, 2), -0.5);
}

// The shipped files read whole; their pn elements are in the product basis
// (usdb.snt lists "1 4 1 4 0" equal to "1 1 1 1 0").
TEST(Interacao, ArquivosDistribuidos) {
  // The orbit count covers both species: 6 is three proton and three neutron orbits, 8 is four of
  // each.
  struct {
    const char* nome;
    std::size_t orbitas, elementos;
    int z, n;
  } casos[] = {{"usdb.snt", 6, 158, 8, 8},
               {"usda.snt", 6, 158, 8, 8},
               {"w.snt", 6, 158, 8, 8},
               {"gxpf1a.snt", 8, 518, 20, 20}};
  for (const auto& c : casos) {
    const ic::interacao h = teste_ic::carrega(c.nome);
    EXPECT_EQ(h.orbitas.size(), c.orbitas) << c.nome;
    EXPECT_EQ(h.elementos.size(), c.elementos) << c.nome;
    EXPECT_EQ(h.nucleo_z, c.z) << c.nome;
    EXPECT_EQ(h.nucleo_n, c.n) << c.nome;
  }
  // Both elements come from one table at one mass, so a scale factor is common to them. Indices (0
  // 3 0 3) are the file's "1 4 1 4"; a further normalisation of proton-neutron pairs would break
  // the exact equality.
  const ic::tabela_v v(teste_ic::carrega("usdb.snt"), 18);
  EXPECT_EQ(v.v(0, 3, 0, 3, 0), v.v(0, 0, 0, 0, 0));
}

// Every malformed, unknown or inconsistent form: the file, the line and
// the reason, whole.
TEST(Interacao, RecusaComArquivoELinha) {
  const std::string cab = "2 2 8 8\n1 0 2 5 -1\n2 1 0 1 -1\n3 0 2 5 1\n4 1 0 1 1\n";
  const std::string um = "4 0\n1 1 -3.9\n2 2 -3.2\n3 3 -3.9\n4 4 -3.2\n";
  struct {
    std::string texto;
    const char* mensagem;
  } casos[] = {
      {"", "x.snt:1: arquivo sem o espaço de modelo"},
      {"! only a comment\n", "x.snt:1: arquivo sem o espaço de modelo"},
      {"2 2 8\n",
       "x.snt:1: espaço de modelo malformado: esperados 4 inteiros (órbitas de prótons, de "
       "nêutrons, Z e N do caroço)"},
      {"2 2 8 8\n1 0 2 5 -1\n", "x.snt:2: o arquivo termina depois de 1 das 4 órbitas anunciadas"},
      {"2 2 8 8\n1 0 2 5\n", "x.snt:2: órbita malformada: esperados índice, n, l, 2j e 2tz"},
      {"2 2 8 8\n2 0 2 5 -1\n", "x.snt:2: órbita fora de ordem: esperado o índice 1, lido 2"},
      {"2 2 8 8\n1 0 2 7 -1\n", "x.snt:2: órbita impossível: n = 0, l = 2, 2j = 7"},
      {"2 2 8 8\n1 0 2 5 0\n", "x.snt:2: 2tz deve ser -1 (próton) ou 1 (nêutron), lido 0"},
      {"1 3 8 8\n1 0 2 5 -1\n2 1 0 1 -1\n3 0 2 5 1\n4 1 0 1 1\n",
       "x.snt:1: o cabeçalho anuncia 1 órbitas de prótons e 3 de nêutrons; as órbitas dão 2 e 2"},
      // The core must be every orbit that fills before the valence ones:
      // not the closed oscillator shell below them when 0f7/2 is full.
      {"2 2 8 20\n1 0 2 5 -1\n2 1 0 1 -1\n3 0 2 5 1\n4 1 0 1 1\n",
       "x.snt:1: o caroço do cabeçalho (Z 8, N 20) não é o das órbitas cheias abaixo das de "
       "valência (Z 8, N 8)"},
      {"2 2 20 20\n1 1 1 3 -1\n2 0 4 9 -1\n3 1 1 3 1\n4 0 4 9 1\n",
       "x.snt:1: o caroço do cabeçalho (Z 20, N 20) não é o das órbitas cheias abaixo das de "
       "valência (Z 28, N 28)"},
      {"1 1 8 8\n1 0 2 5 -1\n2 3 0 1 1\n",
       "x.snt:1: o caroço do cabeçalho (Z 8, N 8) não é o das órbitas cheias abaixo das de "
       "valência (Z 8, N ?)"},
      {cab, "x.snt:5: arquivo sem o bloco de um corpo"},
      {cab + "4\n",
       "x.snt:6: cabeçalho de um corpo malformado: esperados o número de linhas, o método e, "
       "opcional, hbar omega"},
      {cab + "4 1\n", "x.snt:6: método de um corpo desconhecido: 1 (só 0, energias sem escala)"},
      {cab + "4 0 -14.0\n", "x.snt:6: hbar omega deve ser positivo, lido -14.0"},
      {cab + "4 0\n1 1 -3.9\n",
       "x.snt:7: o arquivo termina depois de 1 das 4 linhas de um corpo anunciadas"},
      {cab + "4 0\n1 1 x\n", "x.snt:7: linha de um corpo malformada: esperados i, j e a energia"},
      {cab + "4 0\n1 5 1.0\n", "x.snt:7: órbita desconhecida: 5 (há 4)"},
      {cab + "4 0\n1 3 1.0\n", "x.snt:7: elemento de um corpo fora da diagonal (1 3): não aceito"},
      {cab + "4 0\n1 1 1.0\n1 1 2.0\n", "x.snt:8: energia da órbita 1 repetida (já na linha 7)"},
      {cab + um, "x.snt:10: arquivo sem o bloco de dois corpos"},
      {cab + um + "2 1 18\n", "x.snt:11: o método 1 pede A0 > 0 e a potência"},
      {cab + um + "2 2 18 -0.3\n",
       "x.snt:11: método de escala desconhecido: 2 (0: nenhum, 1: (A/A0)^potência)"},
      {cab + um + "2 1 18 z\n",
       "x.snt:11: cabeçalho de dois corpos malformado: esperados número de linhas, método, A0 e "
       "potência"},
      {cab + um + "2 1 18 -0.3\n1 1 1 1 0 -1.0\n",
       "x.snt:12: o arquivo termina depois de 1 das 2 linhas de dois corpos anunciadas"},
      {cab + um + "1 0\n1 1 1 1 0 -1.0\n1 2 1 2 2 0.5\n",
       "x.snt:13: linha a mais: o bloco de dois corpos anuncia 1 linhas"},
      {cab + um + "1 0\n1 1 1 1 0\n",
       "x.snt:12: linha de dois corpos malformada: esperados i, j, k, l, J e V"},
      {cab + um + "1 0\n1 1 1 1 0 nan\n",
       "x.snt:12: linha de dois corpos malformada: esperados i, j, k, l, J e V"},
      {cab + um + "1 0\n1 1 1 9 0 -1.0\n", "x.snt:12: órbita desconhecida: 9 (há 4)"},
      {cab + um + "1 0\n1 2 1 2 4 -1.0\n",
       "x.snt:12: J = 4 impossível para as órbitas (1 2) (2j = 5 e 1)"},
      {cab + um + "1 0\n1 1 1 1 1 -1.0\n",
       "x.snt:12: J = 1 ímpar para duas partículas iguais na órbita 1"},
      {cab + um + "1 0\n1 1 3 3 0 -1.0\n",
       "x.snt:12: pares de carga diferente: (1 1) é próton-próton, (3 3) é nêutron-nêutron"},
      {cab + um + "1 0\n1 3 1 1 0 -1.0\n",
       "x.snt:12: pares de carga diferente: (1 3) é próton-nêutron, (1 1) é próton-próton"},
      // 0p3/2 and 0g9/2 pairs: an element that would join the two parities.
      {"2 2 28 28\n1 1 1 3 -1\n2 0 4 9 -1\n3 1 1 3 1\n4 0 4 9 1\n" + um + "1 0\n1 2 2 2 4 1.0\n",
       "x.snt:12: pares de paridade diferente: (1 2) e (2 2)"},
      {cab + um + "2 0\n1 2 1 1 2 -1.0\n1 1 2 1 2 -1.0\n",
       "x.snt:13: elemento repetido: já dado na linha 12"},
      {cab + um + "2 0\n1 4 2 3 2 -1.0\n4 1 3 2 2 -1.0\n",
       "x.snt:13: elemento repetido: já dado na linha 12"},
  };
  for (const auto& c : casos) {
    // Only erro_interacao is accepted. ADD_FAILURE runs when nothing was thrown and is not fatal,
    // so the remaining rows are still tried.
    try {
      ic::ler_interacao(c.texto, "x.snt");
      ADD_FAILURE() << "accepted: " << c.texto;
    } catch (const ic::erro_interacao& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem) << c.texto;
      EXPECT_EQ(e.arquivo, "x.snt");
    }
  }
}

}  // namespace
