// The registry of model spaces against the shipped files: each entry's
// orbits are those its files list, its core is the orbits filled below
// them, and the default for a nucleus follows the stated rule.
#include "ic/registro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dados_ic.h"
#include "ic/espaco_modelo.h"

namespace {

// Every interaction of an entry: its file's proton orbits are the entry's,
// the neutron ones the same, and its core the one the orbits imply; the
// core of f5pg9 is 56Ni, read from the file (0f7/2 full), the others
// closed oscillator shells.
TEST(Registro, EntradasConferemComOsArquivos) {
  struct {
    const char* espaco;
    int z, n;
  } carocos[] = {{"p", 2, 2}, {"sd", 8, 8}, {"pf", 20, 20}, {"f5pg9", 28, 28}};
  ASSERT_EQ(std::size(carocos), std::size(ic::espacos));
  for (std::size_t k = 0; k < std::size(ic::espacos); ++k) {
    const ic::espaco_conhecido& e = ic::espacos[k];
    EXPECT_EQ(std::string(e.nome), carocos[k].espaco);
    ASSERT_NE(e.interacoes[0].nome, nullptr) << e.nome;
    for (const ic::interacao_conhecida& i : e.interacoes) {
      if (i.nome == nullptr) continue;
      const ic::interacao h = teste_ic::carrega(i.arquivo);
      EXPECT_EQ(ic::orbitas_de_protons(h), e.orbitas) << i.arquivo;
      EXPECT_EQ(h.nucleo_z, carocos[k].z) << i.arquivo;
      EXPECT_EQ(h.nucleo_n, carocos[k].n) << i.arquivo;
      EXPECT_EQ(h.nucleo_z, ic::caroco_abaixo(h, -1)) << i.arquivo;
      EXPECT_EQ(h.nucleo_n, ic::caroco_abaixo(h, 1)) << i.arquivo;
      EXPECT_EQ(ic::capacidade(h, -1), ic::capacidade(h, 1)) << i.arquivo;
      EXPECT_EQ(ic::por_nome(i.nome).interacao, &i);
      EXPECT_EQ(ic::paridade_mista(h), std::string(e.nome) == "f5pg9") << i.arquivo;
      // Its committed table is in the data folder (installed with it).
      if (i.tabela != nullptr) {
        EXPECT_FALSE(teste_ic::conteudo(i.tabela).empty()) << i.tabela;
      }
    }
  }
  EXPECT_EQ(ic::por_nome("nenhuma").interacao, nullptr);
}

// The default space: the only one that holds the nucleus, or where two do,
// the later entry from its padrao_desde on (16O and 40Ca with the lower
// shell they fill as before; pf below A = 63, f5pg9 from there).
TEST(Registro, PadraoPorNucleo) {
  std::vector<ic::espaco_modelo> lidos;
  for (const ic::espaco_conhecido& e : ic::espacos)
    lidos.push_back(teste_ic::carrega(e.interacoes[0].arquivo));
  struct {
    int z, a;
    const char* espaco;  // null: none
    const char* por_que;
  } casos[] = {
      {3, 6, "p", "o único espaço que o contém"},
      {5, 10, "p", "o único espaço que o contém"},
      {8, 16, "sd", "cabe nos espaços p e sd; o padrão é sd a partir de A = 16"},
      {14, 28, "sd", "o único espaço que o contém"},
      {20, 40, "sd", "cabe nos espaços sd e pf; o padrão é sd abaixo de A = 41"},
      {24, 48, "pf", "o único espaço que o contém"},
      {28, 56, "pf", "cabe nos espaços pf e f5pg9; o padrão é pf abaixo de A = 63"},
      {30, 62, "pf", "cabe nos espaços pf e f5pg9; o padrão é pf abaixo de A = 63"},
      {29, 63, "f5pg9", "cabe nos espaços pf e f5pg9; o padrão é f5pg9 a partir de A = 63"},
      {29, 75, "f5pg9", "o único espaço que o contém"},
      {40, 90, "f5pg9", "o único espaço que o contém"},
      // The edges of each space, Z and N in turn.
      {8, 28, "sd", "o único espaço que o contém"},
      {20, 28, "sd", "o único espaço que o contém"},
      {7, 15, "p", "o único espaço que o contém"},
      {8, 15, "p", "o único espaço que o contém"},
      {19, 40, nullptr, ""},
      {21, 40, nullptr, ""},
      {40, 80, "f5pg9", "cabe nos espaços pf e f5pg9; o padrão é f5pg9 a partir de A = 63"},
      {41, 81, "f5pg9", "o único espaço que o contém"},
      {40, 81, "f5pg9", "o único espaço que o contém"},
      {50, 100, "f5pg9", "o único espaço que o contém"},
      {51, 101, nullptr, ""},
      {50, 101, nullptr, ""},
      {27, 67, "pf", "o único espaço que o contém"},
      {27, 68, nullptr, ""},
      {2, 4, "p", "o único espaço que o contém"},
      {2, 3, nullptr, ""},
      {26, 56 + 30, nullptr, ""},
  };
  for (const auto& c : casos) {
    std::string por_que;
    const ic::espaco_conhecido* e = ic::padrao(c.z, c.a, lidos, por_que);
    if (c.espaco == nullptr) {
      EXPECT_EQ(e, nullptr) << c.z << " " << c.a;
      continue;
    }
    ASSERT_NE(e, nullptr) << c.z << " " << c.a;
    EXPECT_EQ(std::string(e->nome), c.espaco) << c.z << " " << c.a;
    EXPECT_EQ(por_que, c.por_que) << c.z << " " << c.a;
  }
}

}  // namespace
