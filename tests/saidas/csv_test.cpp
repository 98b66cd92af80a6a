// Both CSV dialects on the fixture data, read back by libcsv to the same
// fields.
#include "saidas/csv.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "comparacao/dados_teste.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

using registros = std::vector<std::vector<std::string>>;

// The records of a CSV text, as libcsv reads them with `delim`.
registros ler_csv(const std::string& texto, unsigned char delim) {
  registros r(1);
  csv_parser p;
  EXPECT_EQ(csv_init(&p, CSV_STRICT | CSV_STRICT_FINI), 0);
  csv_set_delim(&p, delim);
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

using teste::dados;
const dados& fixture() { return teste::carregar_fixture(MC_FIXTURE); }

std::size_t coluna(const registros& r, const std::string& nome) {
  const auto k = std::find(r[0].begin(), r[0].end(), nome);
  EXPECT_NE(k, r[0].end()) << nome;
  return static_cast<std::size_t>(k - r[0].begin());
}

// Both dialects hold the same fields. The spreadsheet's file has one
// decimal mark, the comma, and no cell a spreadsheet set to Portuguese reads
// as a date ("1/2" is 1 February): J is 2J there, and the column's name
// says so.
TEST(Csv, BothDialectsReadBack) {
  const std::string rfc = texto_csv(fixture().j.nucleos);
  const std::string pl = texto_csv(fixture().j.nucleos, dialeto::planilha);
  ASSERT_EQ(pl.substr(0, 3), "\xef\xbb\xbf");  // the mark spreadsheets read the encoding by
  EXPECT_NE(rfc.substr(0, 3), "\xef\xbb\xbf");
  const registros a = ler_csv(rfc, ',');
  const registros b = ler_csv(pl.substr(3), ';');
  ASSERT_EQ(a.size(), fixture().j.nucleos.size() + 1);
  ASSERT_EQ(b.size(), a.size());
  std::vector<std::string> titulos = a[0];
  for (std::string& t : titulos) {
    if (t == "j_previsto_min" || t == "j_previsto_max") t = "dois_" + t;
  }
  EXPECT_EQ(b[0], titulos);
  const std::regex data("[0-9]+/[0-9]+"), ponto(".*[0-9][.][0-9].*");
  const std::size_t jmin = coluna(a, "j_previsto_min"), jmax = coluna(a, "j_previsto_max");
  const std::vector<std::string> numericas = {"mu_particula_unica", "mu_schmidt",
                                              "mu_valor",           "mu_incerteza_mais",
                                              "mu_incerteza_menos", "mu_aditivo"};
  std::vector<std::size_t> ks;
  for (const std::string& n : numericas) ks.push_back(coluna(a, n));
  for (std::size_t r = 1; r < a.size(); ++r) {
    ASSERT_EQ(a[r].size(), a[0].size());
    ASSERT_EQ(b[r].size(), a[0].size());
    for (std::size_t c = 0; c < a[r].size(); ++c) {
      EXPECT_FALSE(std::regex_match(b[r][c], data)) << a[r][0] << " " << a[0][c];
      EXPECT_FALSE(std::regex_match(b[r][c], ponto)) << a[r][0] << " " << a[0][c];
      if (std::find(ks.begin(), ks.end(), c) != ks.end()) {
        std::string esperado = a[r][c];
        std::replace(esperado.begin(), esperado.end(), '.', ',');
        EXPECT_EQ(b[r][c], esperado) << a[r][0] << " " << a[0][c];
      }
      if (c == jmin || c == jmax) {
        // 2J, read back as J.
        const std::string& j = a[r][c];
        const std::string metade = j.find('/') == std::string::npos
                                       ? std::to_string(std::stoi(j) * 2)
                                       : j.substr(0, j.find('/'));
        EXPECT_EQ(b[r][c], metade) << a[r][0];
      }
    }
  }
  // 17O, read back: its numbers in each dialect, its moment's text as the
  // source writes it in both.
  const std::size_t o17 = 5;
  ASSERT_EQ(a[o17][0], "17O");
  EXPECT_EQ(a[o17][coluna(a, "mu_valor")], "-1.893543");
  EXPECT_EQ(b[o17][coluna(a, "mu_valor")], "-1,893543");
  EXPECT_EQ(b[o17][coluna(a, "mu_schmidt")], "-1,915");
  EXPECT_EQ(a[o17][coluna(a, "mu_medido")], "-1.893543(10)");
  EXPECT_EQ(b[o17][coluna(a, "mu_medido")], "-1,893543(10)");
  EXPECT_EQ(a[o17][jmin], "5/2");
  EXPECT_EQ(b[o17][jmin], "5");
  EXPECT_EQ(b[o17][coluna(a, "tentativo")], "não");
}

}  // namespace
}  // namespace medidas
