// The page's search index against the lookup it is made from: one table of
// cases (busca_casos.tsv, which the browser test runs against the page too)
// on the shipped data, and every text of the index read back by the lookup.
#include "saidas/busca.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "comparacao/mistura.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

struct dados {
  medidos m;
  nucleos_comparados j;
  nomes ns{nubase{}};
};

const dados& enviados() {
  static const dados d = [] {
    camadas::modo_fp();
    dados r;
    r.m = carregar(MC_DADOS);
    r.j = juntar(r.m.nb, r.m.ia, r.m.es);
    r.ns = nomes(r.m.nb);
    return r;
  }();
  return d;
}

struct caso {
  std::size_t linha;
  std::string texto, esperado;
};

std::vector<caso> casos() {
  std::ifstream f(MC_CASOS);
  EXPECT_TRUE(f) << MC_CASOS;
  std::vector<caso> r;
  std::string s;
  for (std::size_t n = 1; std::getline(f, s); ++n) {
    if (s.empty() || s[0] == '#') continue;
    const std::size_t tab = s.find('\t');
    EXPECT_NE(tab, std::string::npos) << "line " << n;
    r.push_back({n, s.substr(0, tab), s.substr(tab + 1)});
  }
  return r;
}

// What the program answers, in the table's words.
std::string resposta(const dados& d, const std::string& texto) {
  const std::size_t i = achar_linha(d.j.nucleos, d.ns, texto);
  if (i != std::string::npos) return d.j.nucleos[i].nubase->nome;
  // The nearest names, as the program's message gives them.
  std::vector<std::string> ps;
  const std::string k = chave_busca(texto);
  for (std::size_t de = 0; de < k.size();) {
    const std::size_t ate = std::min(k.find(' ', de), k.size());
    ps.push_back(k.substr(de, ate - de));
    de = ate + 1;
  }
  if (ps.empty() || ps.size() > 2) return "recusa";
  const achado x = achar(d.ns, ps);
  const std::string marca = "; os mais próximos: ";
  const std::size_t p = x.erro.find(marca);
  return p == std::string::npos ? "recusa" : "recusa: " + x.erro.substr(p + marca.size());
}

TEST(Busca, TheTableOfCasesOnTheShippedData) {
  const dados& d = enviados();
  const std::vector<caso> cs = casos();
  ASSERT_FALSE(cs.empty());
  for (const caso& c : cs) {
    SCOPED_TRACE("busca_casos.tsv line " + std::to_string(c.linha) + ": " + c.texto);
    EXPECT_EQ(resposta(d, c.texto), c.esperado);
  }
}

// The page's search as its WebAssembly module answers it (fontes/nome.h's
// resposta_busca on the table of names alone, the data not in the module):
// the nucleus read, then the page's row of that Z and A, or the nearest
// names; the same table of cases.
std::string resposta_do_modulo(const dados& d, const std::string& texto) {
  static const nomes sem_dados;
  const std::string j = resposta_busca(sem_dados, texto);
  int z = 0, a = 0;
  if (std::sscanf(j.c_str(), "{\"z\":%d,\"a\":%d}", &z, &a) == 2) {
    for (const nucleo_comparado& l : d.j.nucleos)
      if (l.previsao.z == z && l.previsao.a == a) return l.nubase->nome;
    return "recusa";
  }
  const std::string marca = "\"proximos\":[";
  std::string lista = j.substr(j.find(marca) + marca.size());
  lista.erase(lista.size() - 2);  // "]}"
  if (lista.empty()) return "recusa";
  std::string r;
  for (const char c : lista)
    if (c != '"') r += c;
  std::string com_espaco;
  for (std::size_t i = 0; i < r.size(); ++i) {
    com_espaco += r[i];
    if (r[i] == ',' && r.substr(i + 1, 1) != " ") com_espaco += ' ';
  }
  return "recusa: " + com_espaco;
}

TEST(Busca, TheTableOfCasesAsThePagesModuleAnswers) {
  const dados& d = enviados();
  for (const caso& c : casos()) {
    SCOPED_TRACE("busca_casos.tsv line " + std::to_string(c.linha) + ": " + c.texto);
    EXPECT_EQ(resposta_do_modulo(d, c.texto), c.esperado);
  }
}

// The index finds what the lookup finds, for every text it holds; a text is
// kept as typed only where folding it would find another nucleus.
TEST(Busca, EveryTextOfTheIndexIsTheLookups) {
  const dados& d = enviados();
  const indice_busca b = indexar(d.j.nucleos, d.ns);
  for (const auto& [t, i] : b.exatas) {
    EXPECT_EQ(achar_linha(d.j.nucleos, d.ns, t), i) << t;
    EXPECT_NE(achar_linha(d.j.nucleos, d.ns, dobrar(t)), i) << t << ": found folded too";
  }
  for (const auto& [t, i] : b.dobradas) {
    EXPECT_EQ(chave_busca(t), t);
    EXPECT_EQ(dobrar(t), t);
    EXPECT_EQ(achar_linha(d.j.nucleos, d.ns, t), i) << t;
  }
}

// Every row of the table is found by Z and A, by its name as NUBASE writes
// it, and by the element's name and A.
TEST(Busca, EveryRowByItsThreeUsualForms) {
  const dados& d = enviados();
  const indice_busca b = indexar(d.j.nucleos, d.ns);
  auto achado = [&](const std::string& t) {
    const auto e = b.exatas.find(chave_busca(t));
    if (e != b.exatas.end()) return e->second;
    const auto f = b.dobradas.find(dobrar(chave_busca(t)));
    return f == b.dobradas.end() ? std::string::npos : f->second;
  };
  for (std::size_t i = 0; i < d.j.nucleos.size(); ++i) {
    const nucleo_comparado& l = d.j.nucleos[i];
    const std::string a = std::to_string(l.previsao.a);
    EXPECT_EQ(achado(std::to_string(l.previsao.z) + " " + a), i) << l.nubase->nome;
    EXPECT_EQ(achado(l.nubase->nome), i) << l.nubase->nome;
    if (l.previsao.z > 0) {
      EXPECT_EQ(
          achado(std::string(elementos[static_cast<std::size_t>(l.previsao.z)].nome) + " " + a), i)
          << l.nubase->nome;
    }
  }
}

}  // namespace
}  // namespace medidas
