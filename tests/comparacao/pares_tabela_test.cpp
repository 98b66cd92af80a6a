// A table's rows against small level schemes: the parities each space of
// the registry allows, which pairs are collected and how they are numbered,
// the ground-state pair kept out of the statistics, and the first 2+ of an
// even-even nucleus with its partner or the reason it has none.
#include "comparacao/pares_tabela.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace comparacao {
namespace {

const ic::espaco_conhecido& espaco(const char* nome) {
  for (const ic::espaco_conhecido& e : ic::espacos) {
    if (std::string(e.nome) == nome) return e;
  }
  ADD_FAILURE() << nome;
  return ic::espacos[0];
}

TEST(ParesTabela, Paridades) {
  struct caso {
    const char* espaco;
    int paridade;
    bool positiva, negativa;
  } casos[] = {
      // One major shell: only the parity of the computed states.
      {"p", -1, false, true},
      {"p", 1, true, false},
      {"sd", 1, true, false},
      {"pf", -1, false, true},
      // Orbits of both parities (0g9/2 beside the pf orbits): both.
      {"f5pg9", 1, true, true},
      {"f5pg9", -1, true, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(std::string(c.espaco) + " " + std::to_string(c.paridade));
    const paridades p = paridades_da_tabela(espaco(c.espaco), c.paridade);
    EXPECT_EQ(p.positiva, c.positiva);
    EXPECT_EQ(p.negativa, c.negativa);
  }
}

medidas::estado_ic linha(int z, int a, int indice, double ex, int dois_j, int paridade = 1) {
  medidas::estado_ic s;
  s.z = z;
  s.a = a;
  s.n = a - z;
  s.interacao = "usdb";
  s.indice = indice;
  s.ex = ex;
  s.dois_j = dois_j;
  s.paridade = paridade;
  return s;
}

fontes::nivel_medido nv(int numero, double e, const char* jpi) {
  fontes::nivel_medido v;
  v.numero = numero;
  v.energia = e;
  v.texto_energia = std::to_string(e);
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  return v;
}

TEST(ParesTabela, TabelaContraNiveis) {
  // 20Ne: 0+, 2+, 4+, 2+ computed; measured 0+, 2+, 4+ firm, then a
  // tentative level that ends the comparison. 22Ne: the first 2+ computed
  // but the measured one tentative. 19F: odd, no 2+ entry; its ground state
  // computed 1/2+ is the measured 1/2+. 21Ne: no levels in the library.
  const std::vector<medidas::estado_ic> es = {
      linha(9, 19, 0, 0.0, 1),  linha(9, 19, 1, 0.3, 5),  linha(10, 20, 0, 0.0, 0),
      linha(10, 20, 1, 1.8, 4), linha(10, 20, 2, 4.1, 8), linha(10, 20, 3, 7.6, 4),
      linha(10, 21, 0, 0.0, 3), linha(10, 22, 0, 0.0, 0), linha(10, 22, 1, 1.4, 4),
  };
  std::map<std::pair<int, int>, fontes::nuclideo> lib;
  lib[{9, 19}].niveis = {nv(1, 0.0, "1/2+"), nv(2, 0.11, "1/2-"), nv(3, 0.197, "5/2+")};
  lib[{10, 20}].niveis = {nv(1, 0.0, "0+"), nv(2, 1.634, "2+"), nv(3, 4.248, "4+"),
                          nv(4, 4.967, "(2-)"), nv(5, 7.42, "2+")};
  lib[{10, 22}].niveis = {nv(1, 0.0, "0+"), nv(2, 1.275, "(2)+")};
  const niveis_de niveis = [&](int z, int a) -> const fontes::nuclideo* {
    const auto k = lib.find({z, a});
    return k == lib.end() ? nullptr : &k->second;
  };
  const ic::interacao_no_espaco i = ic::por_nome("usdb");
  const pares_interacao r = parear_tabela(i, es, niveis);

  EXPECT_EQ(r.nucleos, 4u);
  EXPECT_EQ(r.nucleos_com_niveis, 3u);

  struct esperado {
    int z, a, dois_j, ordem, calculado, nivel;
    double diferenca;
    bool fundamental;
  };
  const std::vector<esperado> pares = {
      // 19F: the ground states, then the 5/2+ (the 1/2- is outside sd).
      {9, 19, 1, 1, 0, 1, 0.0, true},
      {9, 19, 5, 1, 1, 3, 0.3 - 0.197, false},
      // 20Ne: below Ec = 4.967 only; the second computed 2+ is left alone.
      {10, 20, 0, 1, 0, 1, 0.0, true},
      {10, 20, 4, 1, 1, 2, 1.8 - 1.634, false},
      {10, 20, 8, 1, 2, 3, 4.1 - 4.248, false},
      // 22Ne: the measured 2+ is not firm, only the ground states pair.
      {10, 22, 0, 1, 0, 1, 0.0, true},
  };
  ASSERT_EQ(r.pares.size(), pares.size());
  for (std::size_t k = 0; k < pares.size(); ++k) {
    SCOPED_TRACE(k);
    const par_tabela& p = r.pares[k];
    EXPECT_EQ(p.z, pares[k].z);
    EXPECT_EQ(p.a, pares[k].a);
    EXPECT_EQ(p.dois_j, pares[k].dois_j);
    EXPECT_EQ(p.ordem, pares[k].ordem);
    EXPECT_EQ(p.calculado, pares[k].calculado);
    EXPECT_EQ(p.nivel, pares[k].nivel);
    EXPECT_NEAR(p.diferenca, pares[k].diferenca, 1e-12);
    EXPECT_EQ(p.fundamental(), pares[k].fundamental);
  }
  const std::vector<diferenca_nivel> ex = r.excitados();
  ASSERT_EQ(ex.size(), 3u);
  EXPECT_EQ(ex[0].a, 19);
  EXPECT_EQ(ex[1].a, 20);
  EXPECT_EQ(ex[2].a, 20);

  ASSERT_EQ(r.e2.size(), 2u);
  EXPECT_EQ(r.e2[0].a, 20);
  EXPECT_TRUE(r.e2[0].par);
  EXPECT_EQ(r.e2[0].nivel, 2);
  EXPECT_DOUBLE_EQ(r.e2[0].ex, 1.8);
  EXPECT_DOUBLE_EQ(r.e2[0].energia, 1.634);
  EXPECT_EQ(r.e2[1].a, 22);
  EXPECT_FALSE(r.e2[1].par);
  EXPECT_EQ(r.e2[1].sem_par,
            "o nível 2 (" + std::to_string(1.275) + " MeV, \"(2)+\", tentativa): J^pi não firme");
}

}  // namespace
}  // namespace comparacao
