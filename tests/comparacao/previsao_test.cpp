// The comparison program's numbers are the dialogue's numbers: for a
// nucleus in every level, proton and neutron, and for odd-odd sums, the
// predicted moments show exactly the text the dialogue prints.
#include "comparacao/previsao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "modelo/levels.h"

namespace medidas {
namespace {

// Every real the dialogue printed after `rotulo`, in order.
std::vector<std::string> depois(const std::string& saida, const std::string& rotulo) {
  std::vector<std::string> r;
  for (std::size_t k = saida.find(rotulo); k != std::string::npos; k = saida.find(rotulo, k + 1)) {
    const std::size_t de = k + rotulo.size();
    r.push_back(saida.substr(de, saida.find(" muN", de) - de));
  }
  return r;
}

struct dialogo {
  std::vector<std::string> mu, schmidt, schimdt;
};

dialogo rodar(int z, int a) {
  const teste::resultado r =
      teste::sessao(std::to_string(z) + "\n" + std::to_string(a) + "\nn\n\n");
  EXPECT_EQ(r.status, 0);
  return {depois(r.saida, " O valor do mu eh:  "),
          depois(r.saida, " O valor do mu eh (por Schmidt):  "),
          depois(r.saida, " O valor do mu eh (por Schimdt):  ")};
}

TEST(Previsao, SameTextAsTheDialogueInEveryLevel) {
  camadas::modo_fp();
  for (const camadas::camada& c : camadas::ordem_de_enchimento()) {
    // The level's last count but one is odd and lies inside it.
    const int impar = c.ultimo - 1;
    SCOPED_TRACE(c.nome);
    if (impar <= camadas::z_max) {
      // Odd proton: N = Z + 1 is even.
      const previsao p = prever(impar, 2 * impar + 1);
      ASSERT_EQ(p.c, camadas::classe::proton_impar);
      EXPECT_STREQ(p.proton.nome, c.nome);
      const dialogo d = rodar(impar, 2 * impar + 1);
      ASSERT_EQ(d.mu.size(), 1u);
      EXPECT_EQ(texto_real(p.mu), d.mu[0]);
      EXPECT_EQ(texto_real(p.muschmidt), d.schmidt[0]);

      // Odd-odd: the proton and the neutron in the same level.
      const previsao q = prever(impar, 2 * impar);
      ASSERT_EQ(q.c, camadas::classe::impar_impar);
      const dialogo e = rodar(impar, 2 * impar);
      ASSERT_EQ(e.mu.size(), 3u);
      EXPECT_EQ(texto_real(q.proton.mu), e.mu[0]);
      EXPECT_EQ(texto_real(q.neutron.mu), e.mu[1]);
      EXPECT_EQ(texto_real(q.mu), e.mu[2]);
      EXPECT_EQ(texto_real(q.proton.muschmidt), e.schmidt[0]);
      EXPECT_EQ(texto_real(q.neutron.muschmidt), e.schmidt[1]);
      ASSERT_EQ(e.schimdt.size(), 1u);
      EXPECT_EQ(texto_real(q.muschmidt), e.schimdt[0]);
    }
    // Odd neutron with Z 2; odd-odd with one proton, in every neutron level.
    const previsao n = prever(2, impar + 2);
    ASSERT_EQ(n.c, camadas::classe::neutron_impar);
    EXPECT_STREQ(n.neutron.nome, c.nome);
    const dialogo d = rodar(2, impar + 2);
    ASSERT_EQ(d.mu.size(), 1u);
    EXPECT_EQ(texto_real(n.mu), d.mu[0]);
    EXPECT_EQ(texto_real(n.muschmidt), d.schmidt[0]);

    const previsao q = prever(3, impar + 3);
    const dialogo e = rodar(3, impar + 3);
    ASSERT_EQ(e.mu.size(), 3u);
    EXPECT_EQ(texto_real(q.mu), e.mu[2]);
    EXPECT_EQ(texto_real(q.muschmidt), e.schimdt[0]);
  }
}

// The prediction's J^pi, level names and the odd-odd range, for the
// dialogue's worked examples and the edges of the scheme.
TEST(Previsao, SpinParityAndLevels) {
  camadas::modo_fp();
  struct caso {
    int z, a;
    const char* niveis;
    const char* jpi;
    int nordheim;
  };
  const caso linhas[] = {
      {83, 209, "próton 1h9/2", "9/2-", 0},
      {8, 17, "nêutron 1d5/2", "5/2+", 0},
      {19, 40, "próton 1d3/2, nêutron 1f7/2", "2 a 5, -", 0},
      {3, 6, "próton 1p3/2, nêutron 1p3/2", "0 a 3, +", 1},
      {7, 14, "próton 1p1/2, nêutron 1p1/2", "0 a 1, +", -1},
      {6, 12, "-", "0+", 0},
      {100, 283, "nêutron 1j15/2", "15/2-", 0},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.a));
    const previsao p = prever(c.z, c.a);
    EXPECT_EQ(texto_niveis(p), c.niveis);
    EXPECT_EQ(texto_previsto(p), c.jpi);
    EXPECT_EQ(p.nordheim, c.nordheim);
  }
}

// The model covers exactly what the dialogue's report does not refuse.
TEST(Previsao, Coverage) {
  struct caso {
    int z, a;
    bool coberto;
  };
  const caso linhas[] = {
      {112, 285, true}, {113, 250, false}, {2, 286, false}, {2, 285, false},
      {1, 186, false},  {1, 187, true},    {0, 1, true},    {-3, 5, false},
  };
  for (const caso& c : linhas) {
    EXPECT_EQ(coberto(c.z, c.a), c.coberto) << c.z << " " << c.a;
  }
}

}  // namespace
}  // namespace medidas
