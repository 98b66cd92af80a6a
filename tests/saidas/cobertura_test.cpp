// The chart by covering calculation: the class of a nucleus in each
// situation, the counts per class against the shipped tables read a second
// way (every data/ic_*.csv file, without the registry), and the SVG text.
#include "saidas/cobertura.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

// The value of attribute `nome` in the tag that starts at `inicio`.
std::string valor(const std::string& s, std::size_t inicio, const std::string& nome) {
  const std::size_t fim = s.find('>', inicio);
  const std::string chave = " " + nome + "=\"";
  const std::size_t k = s.find(chave, inicio);
  if (k == std::string::npos || k > fim) return {};
  const std::size_t a = k + chave.size();
  return s.substr(a, s.find('"', a) - a);
}

// Four tables in three spaces, the second and third of one space, the
// fourth sharing a nucleus with the first across a border.
std::vector<tabela_coberta> fixture() {
  return {{"sd", "usdb", "USDB", "", "ic_usdb.csv", {{8, 16}, {12, 24}, {20, 40}}},
          {"pf", "gxpf1a", "GXPF1A", "", "ic_gxpf1a.csv", {{20, 40}, {20, 44}, {22, 50}}},
          {"pf", "kb3g", "KB3G", "", "ic_kb3g.csv", {{20, 40}, {20, 44}}},
          {"p", "ckpot", "Cohen-Kurath", "", "ic_ckpot.csv", {{8, 16}, {3, 7}}}};
}

TEST(Cobertura, ClasseDeUmNucleo) {
  const std::vector<tabela_coberta> ts = fixture();
  struct caso {
    int z, a;
    unsigned classe;
    const char* texto;
  };
  const caso casos[] = {
      // In no table: the extreme model alone.
      {82, 208, 0u, "só o modelo extremo"},
      {12, 25, 0u, "só o modelo extremo"},
      // In one table.
      {12, 24, 1u, "USDB (sd)"},
      {22, 50, 2u, "GXPF1A (pf)"},
      {3, 7, 8u, "Cohen-Kurath (p)"},
      // In two tables of one space.
      {20, 44, 6u, "GXPF1A e KB3G (pf)"},
      // On a border: tables of two spaces, each named with its space.
      {8, 16, 9u, "USDB (sd) + Cohen-Kurath (p)"},
      {20, 40, 7u, "USDB (sd) + GXPF1A e KB3G (pf)"},
  };
  for (const caso& c : casos) {
    const unsigned k = classe_cobertura(ts, c.z, c.a);
    EXPECT_EQ(k, c.classe) << c.z << " " << c.a;
    EXPECT_EQ(texto_cobertura(ts, k), c.texto) << c.z << " " << c.a;
  }
}

// The shipped data, once for the tests below.
struct dados {
  medidos m;
  nucleos_comparados j;
  carta_cobertura c;
};

const dados& enviados() {
  static const dados d = [] {
    camadas::modo_fp();
    dados x;
    x.m = carregar(MC_DADOS);
    x.j = juntar(x.m.nb, x.m.ia);
    x.c = fazer_cobertura(x.j.nucleos, ler_cobertura(MC_DADOS));
    return x;
  }();
  return d;
}

// The registry's tables on the shipped data, border nuclei included.
TEST(Cobertura, ClasseNosDadosEnviados) {
  const carta_cobertura& c = enviados().c;
  struct caso {
    int z, a;
    const char* texto;
  };
  const caso casos[] = {
      {82, 208, "só o modelo extremo"},
      {3, 7, "Cohen-Kurath (p)"},
      {12, 24, "USDB (sd)"},
      {20, 48, "GXPF1A e KB3G (pf)"},
      {28, 60, "JUN45 (f5pg9)"},
      {8, 16, "Cohen-Kurath (p) + USDB (sd)"},
      {20, 40, "USDB (sd) + GXPF1A e KB3G (pf)"},
  };
  for (const caso& x : casos) {
    EXPECT_EQ(texto_cobertura(c.tabelas, classe_cobertura(c.tabelas, x.z, x.a)), x.texto)
        << x.z << " " << x.a;
  }
}

// Each class's count against one made from the files themselves: every
// data/ic_*.csv, the rows of index 1, the interaction named in each.
TEST(Cobertura, ContagensDosArquivos) {
  const carta_cobertura& c = enviados().c;
  std::map<std::pair<int, int>, std::set<std::string>> de;
  std::size_t arquivos = 0;
  for (const auto& f : std::filesystem::directory_iterator(MC_DADOS)) {
    const std::string nome = f.path().filename().string();
    if (nome.rfind("ic_", 0) != 0 || f.path().extension() != ".csv") continue;
    ++arquivos;
    std::ifstream in(f.path());
    std::string linha;
    std::getline(in, linha);
    while (std::getline(in, linha)) {
      std::vector<std::string> cs;
      std::stringstream ss(linha);
      for (std::string x; std::getline(ss, x, ',');) cs.push_back(x);
      ASSERT_GE(cs.size(), 6u) << nome;
      if (cs[5] == "1") de[{std::stoi(cs[0]), std::stoi(cs[1])}].insert(cs[3]);
    }
  }
  EXPECT_EQ(arquivos, c.tabelas.size());
  std::map<std::set<std::string>, std::size_t> esperado;
  std::size_t fora = 0;
  std::set<std::pair<int, int>> na_carta;
  for (const celula_coberta& x : c.celulas) {
    na_carta.insert({x.z, x.z + x.n});
    const auto k = de.find({x.z, x.z + x.n});
    ++esperado[k == de.end() ? std::set<std::string>{} : k->second];
  }
  for (const auto& [za, is] : de) fora += na_carta.count(za) == 0 ? 1 : 0;
  std::map<std::set<std::string>, std::size_t> contado;
  for (const classe_contada& k : c.classes) {
    std::set<std::string> is;
    for (std::size_t i = 0; i < c.tabelas.size(); ++i) {
      if ((k.classe >> i) & 1u) is.insert(c.tabelas[i].interacao);
    }
    contado[is] = k.contagem;
  }
  EXPECT_EQ(contado, esperado);
  EXPECT_EQ(c.fora, fora);
  EXPECT_GT(contado.size(), 5u);
}

TEST(Cobertura, SvgBemFormadoComTituloELegenda) {
  const carta_cobertura& c = enviados().c;
  const std::string s = svg_cobertura(c);
  const std::string caminho =
      (std::filesystem::temp_directory_path() / "cobertura_test.svg").string();
  {
    std::ofstream f(caminho, std::ios::binary);
    f << s;
  }
  EXPECT_EQ(std::system(("xmllint --noout " + caminho).c_str()), 0);
  std::filesystem::remove(caminho);
  EXPECT_NE(s.find("<title>Carta de nuclídeos: o cálculo que cobre cada núcleo</title>"),
            std::string::npos);
  const std::size_t legenda = s.find("<g class=\"legenda\">");
  ASSERT_NE(legenda, std::string::npos);
  const std::size_t fim = s.find("</g>", legenda);
  ASSERT_NE(fim, std::string::npos);
  const std::string_view l = std::string_view(s).substr(legenda, fim - legenda);
  for (const classe_contada& k : c.classes) {
    std::string t = texto_cobertura(c.tabelas, k.classe);
    t.insert(0, 1, '>');
    t += " (" + std::to_string(k.contagem) + ")</text>";
    EXPECT_NE(l.find(t), std::string::npos) << t;
  }
  // One cell group per nucleus of the chart, one border per space.
  std::size_t celulas = 0, bordas = 0;
  for (std::size_t p = s.find("<g data-nucleo="); p != std::string::npos;
       p = s.find("<g data-nucleo=", p + 1)) {
    ++celulas;
  }
  for (std::size_t p = s.find("<rect data-espaco="); p != std::string::npos;
       p = s.find("<rect data-espaco=", p + 1)) {
    ++bordas;
  }
  EXPECT_EQ(celulas, c.celulas.size());
  EXPECT_EQ(bordas, c.bordas.size());
  // A nucleus in several tables shows one stripe per table, in registry
  // order, each filled with its table's pattern; one in none, an empty cell.
  struct faixas {
    const char* nucleo;
    std::vector<std::string> preenchimentos;
  };
  const faixas casos[] = {
      {"40Ca", {"url(#c-usdb)", "url(#c-gxpf1a)", "url(#c-kb3g)"}},
      {"16O", {"url(#c-ckpot)", "url(#c-usdb)"}},
      {"48Ca", {"url(#c-gxpf1a)", "url(#c-kb3g)"}},
      {"24Mg", {"url(#c-usdb)"}},
      {"208Pb", {"#ffffff"}},
  };
  for (const faixas& f : casos) {
    const std::size_t g = s.find("<g data-nucleo=\"" + std::string(f.nucleo) + "\">");
    ASSERT_NE(g, std::string::npos) << f.nucleo;
    std::vector<std::string> lidos;
    for (std::size_t r = s.find("<rect", g), fim_g = s.find("</g>", g); r < fim_g;
         r = s.find("<rect", r + 1)) {
      lidos.push_back(valor(s, r, "fill"));
    }
    EXPECT_EQ(lidos, f.preenchimentos) << f.nucleo;
  }
  // Every table's reference among the sources.
  for (const tabela_coberta& t : c.tabelas) {
    EXPECT_NE(s.find(t.referencia), std::string::npos) << t.interacao;
  }
}

}  // namespace
}  // namespace medidas
