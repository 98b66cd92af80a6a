// camadas_medidas' outputs of the tables against the measured levels, on a
// small table paired in the test: the levels CSV read back by libcsv, the
// summary's section, the one-nucleus section, and the first-2+ figure
// (well formed, titled, its points and the gaps in its lines).
#include "saidas/niveis_medidas.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace saidas {
namespace {

using registros = std::vector<std::vector<std::string>>;

registros ler_csv(const std::string& texto) {
  registros r(1);
  csv_parser p;
  EXPECT_EQ(csv_init(&p, CSV_STRICT | CSV_STRICT_FINI), 0);
  auto campo = [](void* s, std::size_t n, void* d) {
    static_cast<registros*>(d)->back().emplace_back(static_cast<const char*>(s), n);
  };
  auto fim = [](int, void* d) { static_cast<registros*>(d)->emplace_back(); };
  EXPECT_EQ(csv_parse(&p, texto.data(), texto.size(), campo, fim, &r), texto.size());
  EXPECT_EQ(csv_fini(&p, campo, fim, &r), 0);
  csv_free(&p);
  r.pop_back();
  return r;
}

medidas::estado_ic linha(int z, int a, double ex, int dois_j, int paridade = 1) {
  medidas::estado_ic s;
  s.z = z;
  s.a = a;
  s.n = a - z;
  s.ex = ex;
  s.dois_j = dois_j;
  s.paridade = paridade;
  return s;
}

fontes::nivel_medido nv(int numero, const char* e, const char* jpi) {
  fontes::nivel_medido v;
  v.numero = numero;
  v.energia = std::stod(e);
  v.texto_energia = e;
  v.jp = medidas::ler_jpi(jpi);
  v.a = fontes::classificar(v.jp);
  return v;
}

// sd: 20Ne, 22Ne (measured 2+ tentative) and 26Ne (24Ne missing: a gap
// in the neon line); pf: 44Ti.
struct fixture {
  std::map<std::pair<int, int>, fontes::nuclideo> lib;
  std::vector<medidas::estado_ic> sd, pf;
  std::vector<comparacao::pares_interacao> ts;
  fixture() {
    sd = {linha(10, 20, 0.0, 0), linha(10, 20, 1.8, 4), linha(10, 20, 4.1, 8),
          linha(10, 22, 0.0, 0), linha(10, 22, 1.4, 4), linha(10, 26, 0.0, 0),
          linha(10, 26, 2.1, 4)};
    pf = {linha(22, 44, 0.0, 0), linha(22, 44, 1.25, 4), linha(22, 44, 2.5, 8)};
    lib[{10, 20}].niveis = {nv(1, "0.000000", "0+"), nv(2, "1.633674", "2+"),
                            nv(3, "4.247700", "4+"), nv(4, "4.966500", "(2-)")};
    lib[{10, 22}].niveis = {nv(1, "0.000000", "0+"), nv(2, "1.274537", "(2)+")};
    lib[{10, 26}].niveis = {nv(1, "0.000000", "0+"), nv(2, "2.018000", "2+")};
    lib[{22, 44}].niveis = {nv(1, "0.000000", "0+"), nv(2, "1.083060", "2+"),
                            nv(3, "2.454000", "4+")};
    const comparacao::niveis_de niveis = [this](int z, int a) -> const fontes::nuclideo* {
      const auto k = lib.find({z, a});
      return k == lib.end() ? nullptr : &k->second;
    };
    ts.push_back(comparacao::parear_tabela(ic::por_nome("usdb"), sd, niveis));
    ts.push_back(comparacao::parear_tabela(ic::por_nome("gxpf1a"), pf, niveis));
  }
};

TEST(NiveisMedidas, CsvLidoPeloLibcsv) {
  const fixture f;
  const std::string texto = csv_niveis(f.ts);
  const registros r = ler_csv(texto);
  std::vector<std::string> cabecalho;
  for (const coluna_niveis& c : colunas_niveis()) cabecalho.push_back(c.nome);
  const registros esperado = {
      cabecalho,
      // Each nucleus' ground states, then its excited pairs, in the
      // table's order; 22Ne's tentative 2+ has no row.
      {"10", "20", "usdb", "0", "+", "1", "0.000000", "0.000000", "0.000000", "1", "firme"},
      {"10", "20", "usdb", "4", "+", "1", "1.800000", "1.633674", "0.166326", "2", "firme"},
      {"10", "20", "usdb", "8", "+", "1", "4.100000", "4.247700", "-0.147700", "3", "firme"},
      {"10", "22", "usdb", "0", "+", "1", "0.000000", "0.000000", "0.000000", "1", "firme"},
      {"10", "26", "usdb", "0", "+", "1", "0.000000", "0.000000", "0.000000", "1", "firme"},
      {"10", "26", "usdb", "4", "+", "1", "2.100000", "2.018000", "0.082000", "2", "firme"},
      {"22", "44", "gxpf1a", "0", "+", "1", "0.000000", "0.000000", "0.000000", "1", "firme"},
      {"22", "44", "gxpf1a", "4", "+", "1", "1.250000", "1.083060", "0.166940", "2", "firme"},
      {"22", "44", "gxpf1a", "8", "+", "1", "2.500000", "2.454000", "0.046000", "3", "firme"},
  };
  EXPECT_EQ(r, esperado);
  // RFC 4180: every record ends in CR LF, and no line feed stands alone.
  std::size_t crlf = 0, lf = 0;
  for (std::size_t k = 0; k < texto.size(); ++k) {
    if (texto[k] != '\n') continue;
    ++lf;
    if (k > 0 && texto[k - 1] == '\r') ++crlf;
  }
  EXPECT_EQ(lf, esperado.size());
  EXPECT_EQ(crlf, esperado.size());
  EXPECT_EQ(texto.back(), '\n');
}

TEST(NiveisMedidas, Resumo) {
  const fixture f;
  EXPECT_EQ(texto_resumo_niveis(f.ts),
            "\nNíveis excitados: os estados das tabelas de mistura de configurações ao lado dos\n"
            "níveis medidos (RIPL-3, IAEA 2023, de ENSDF), pela regra de pares de camadas_ic\n"
            "(o n-ésimo calculado de um J^pi com o n-ésimo medido firme, abaixo de Ec); o par\n"
            "dos estados fundamentais fica de fora; diferença = calculado - medido, MeV\n"
            "  espaço interação    núcleos  pares  mediana     rms |d| <= 0.3\n"
            "  sd     usdb             3/3      3   +0.082   0.137       100%\n"
            "  pf     gxpf1a           1/1      2   +0.106   0.122       100%\n"
            "  núcleos: os da tabela com níveis no RIPL-3 / os da tabela\n"
            "Os núcleos que mais pesam na rms (parte da soma dos quadrados, pares):\n"
            "  usdb: 20Ne 88% (2 pares); 26Ne 12% (1 par)\n"
            "  gxpf1a: 44Ti 100% (2 pares)\n"
            "\n"
            "Primeiro 2+ dos núcleos par-par das tabelas: o calculado mais baixo e o seu par\n"
            "  núcleo  interação   calculado     medido  calc. - med.\n"
            "  20Ne    usdb            1.800   1.633674        +0.166\n"
            "  22Ne    usdb            1.400   sem par: o nível 2 (1.274537 MeV, \"(2)+\", "
            "tentativa): J^pi não firme\n"
            "  26Ne    usdb            2.100   2.018000        +0.082\n"
            "  44Ti    gxpf1a          1.250   1.083060        +0.167\n");
}

TEST(NiveisMedidas, SecaoDeUmNucleo) {
  const fixture f;
  const std::vector<tabela_lida> tabelas = {{ic::por_nome("usdb"), f.sd},
                                            {ic::por_nome("gxpf1a"), f.pf}};
  // A nucleus no table holds: nothing.
  EXPECT_EQ(secao_tabelas(12, 24, tabelas, f.lib.at({10, 20}).niveis), "");
  // One table holds it: its header, then the pairs' section.
  const std::string s = secao_tabelas(10, 20, tabelas, f.lib.at({10, 20}).niveis);
  EXPECT_TRUE(
      s.starts_with("\nEstados da tabela usdb (ic_usdb.csv, espaço sd) ao lado dos níveis medidos\n"
                    "Níveis medidos de 20Ne (RIPL-3, IAEA 2023, de ENSDF) até 5.100 MeV\n"))
      << s;
  EXPECT_NE(s.find("   2     2+      1.800         2   2+      1.633674         +0.166\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("(2-)              tentativa     J^pi não firme\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("gxpf1a"), std::string::npos);
}

std::size_t contar(const std::string& s, const std::string& x);

// The page's level schemes: one per nucleus of a default interaction's
// table with levels, the figure escaped for a <script>; the border nucleus
// 16O, in the p and the sd tables, drawn from the sd table, the space the
// registry makes the default from A = 16; a table of a second interaction
// (kb3g) gives none.
TEST(NiveisMedidas, EsquemasDaPagina) {
  const fixture f;
  std::vector<medidas::estado_ic> p = {linha(8, 16, 0.0, 0), linha(8, 16, 11.0, 4)};
  std::vector<medidas::estado_ic> sd = f.sd;
  sd.insert(sd.begin(), {linha(8, 16, 0.0, 0), linha(8, 16, 7.0, 4)});
  std::vector<medidas::estado_ic> kb3g = {linha(22, 46, 0.0, 0), linha(22, 46, 0.9, 4)};
  auto lib = f.lib;
  lib[{8, 16}].niveis = {nv(1, "0.000000", "0+"), nv(2, "6.917100", "2+")};
  lib[{22, 46}].niveis = {nv(1, "0.000000", "0+"), nv(2, "0.889286", "2+")};
  const comparacao::niveis_de niveis = [&](int z, int a) -> const fontes::nuclideo* {
    const auto k = lib.find({z, a});
    return k == lib.end() ? nullptr : &k->second;
  };
  const std::vector<tabela_lida> tabelas = {{ic::por_nome("ckpot"), p},
                                            {ic::por_nome("usdb"), sd},
                                            {ic::por_nome("gxpf1a"), f.pf},
                                            {ic::por_nome("kb3g"), kb3g}};
  const std::string j = json_esquemas(tabelas, niveis);
  std::vector<std::string> chaves;
  for (std::size_t k = j.find(":{\"titulo\":"); k != std::string::npos;
       k = j.find(":{\"titulo\":", k + 1)) {
    const std::size_t de = j.rfind('"', k - 2);
    chaves.push_back(j.substr(de + 1, k - de - 2));
  }
  EXPECT_EQ(chaves, (std::vector<std::string>{"16O", "20Ne", "22Ne", "26Ne", "44Ti"}));
  EXPECT_EQ(j.find('<'), std::string::npos);
  EXPECT_NE(j.find("\"16O\":{\"titulo\":\"Níveis calculados (USDB, ic_usdb.csv) e medidos "
                   "(RIPL-3)\",\"svg\":\"\\u003csvg xmlns="),
            std::string::npos);
  // 16O's computed 2+ at 7 MeV (sd), not at 11 (p).
  EXPECT_NE(j.find("16O: níveis calculados (USDB)"), std::string::npos);
  EXPECT_NE(j.find("data-e=\\\"7.000\\\""), std::string::npos);
  EXPECT_EQ(j.find("data-e=\\\"11.000\\\""), std::string::npos);
}

std::size_t contar(const std::string& s, const std::string& x) {
  std::size_t n = 0;
  for (std::size_t k = s.find(x); k != std::string::npos; k = s.find(x, k + 1)) ++n;
  return n;
}

TEST(NiveisMedidas, FiguraE2) {
  const fixture f;
  const std::string s = svg_e2(f.ts, true);
  EXPECT_TRUE(s.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_NE(s.find("<title>Primeiro 2+ dos núcleos par-par por N, uma linha por Z: calculado e "
                   "medido</title>"),
            std::string::npos);
  EXPECT_EQ(contar(s, "<g class=\"painel\""), 2u);
  // A computed point for each of 20Ne, 22Ne, 26Ne and 44Ti; a measured one
  // where the first 2+ has a firm partner only (not 22Ne).
  EXPECT_EQ(contar(s, "<g class=\"ponto calculado\""), 4u);
  EXPECT_EQ(contar(s, "<g class=\"ponto medido\""), 3u);
  EXPECT_EQ(s.find("data-nucleo=\"22Ne\" data-n=\"12\" data-e=\"1.275\""), std::string::npos);
  EXPECT_NE(s.find("<g class=\"ponto medido\" data-nucleo=\"26Ne\" data-n=\"16\" "
                   "data-e=\"2.018\">"),
            std::string::npos);
  // Neon's computed line runs N = 10, 12 and stops at the missing 24Ne; the
  // measured one has no two neighbours (22Ne unpaired): no measured line.
  EXPECT_EQ(contar(s, "<polyline class=\"calculado\""), 1u);
  EXPECT_EQ(contar(s, "<polyline class=\"medido\""), 0u);
  // The sources of both sides.
  EXPECT_NE(s.find("Medido: RIPL-3, IAEA 2023"), std::string::npos);
  EXPECT_NE(s.find("B. A. Brown e W. A. Richter"), std::string::npos);
  EXPECT_NE(s.find("M. Honma"), std::string::npos);

  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  }
  const std::string caminho = testing::TempDir() + "niveis_medidas_test.svg";
  {
    std::ofstream o(caminho, std::ios::binary);
    o << s;
  }
  EXPECT_EQ(std::system(("xmllint --noout '" + caminho + "'").c_str()), 0);
  std::remove(caminho.c_str());
}

}  // namespace
}  // namespace saidas
