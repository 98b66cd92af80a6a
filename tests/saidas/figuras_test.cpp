// The figures: which ground states become points and cells and in which
// class, and, read back from the SVG text, that every point and cell sits
// where the drawn axes say its measured values belong and that the Schmidt
// lines pass through the Schmidt values at each J.
#include "saidas/figuras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fontes/dados_medidos.h"
#include "modelo/moments.h"
#include "saidas/svg.h"

namespace medidas {
namespace {

struct dados {
  medidos m;
  nucleos_comparados j;
};

dados carregar_fixture(const char* pasta) {
  camadas::modo_fp();
  dados d;
  d.m = carregar(pasta);
  d.j = juntar(d.m.nb, d.m.ia);
  return d;
}

// The value of attribute `nome` in the tag that starts at `inicio`.
std::string valor(const std::string& s, std::size_t inicio, const std::string& nome) {
  const std::size_t fim = s.find('>', inicio);
  const std::string chave = " " + nome + "=\"";
  const std::size_t k = s.find(chave, inicio);
  if (k == std::string::npos || k > fim) return {};
  const std::size_t a = k + chave.size();
  return s.substr(a, s.find('"', a) - a);
}

double numero(const std::string& s, std::size_t inicio, const std::string& nome) {
  const std::string v = valor(s, inicio, nome);
  EXPECT_FALSE(v.empty()) << nome << " in " << s.substr(inicio, 80);
  return std::strtod(v.c_str(), nullptr);
}

// Every tag that starts with `abertura` in s.
std::vector<std::size_t> tags(const std::string& s, const std::string& abertura) {
  std::vector<std::size_t> r;
  for (std::size_t k = s.find(abertura); k != std::string::npos; k = s.find(abertura, k + 1)) {
    r.push_back(k);
  }
  return r;
}

// The linear map that the drawn ticks of one axis define: from the first
// and last tick; every tick between must lie on it.
struct mapa {
  double v0 = 0, p0 = 0, v1 = 1, p1 = 1;
  double operator()(double v) const { return p0 + (v - v0) * (p1 - p0) / (v1 - v0); }
};

mapa eixo_lido(const std::string& s, const std::string& classe, const char* coordenada) {
  const auto ts = tags(s, "<line class=\"" + classe + "\"");
  EXPECT_GE(ts.size(), 2u) << classe;
  if (ts.size() < 2) return {};
  mapa m;
  m.v0 = numero(s, ts.front(), "data-valor");
  m.p0 = numero(s, ts.front(), coordenada);
  m.v1 = numero(s, ts.back(), "data-valor");
  m.p1 = numero(s, ts.back(), coordenada);
  for (std::size_t t : ts) {
    EXPECT_NEAR(numero(s, t, coordenada), m(numero(s, t, "data-valor")), 0.011) << classe;
  }
  return m;
}

std::string trecho(const std::string& s, const std::string& de, const std::string& ate) {
  const std::size_t a = s.find(de);
  const std::size_t b = s.find(ate, a);
  EXPECT_NE(a, std::string::npos) << de;
  EXPECT_NE(b, std::string::npos) << ate;
  return s.substr(a, b - a);
}

// The fixture's odd-A ground states with a moment read with a sign for one
// J, as its two files give them, and the class their J^pi earns.
struct ponto_esperado {
  const char* nome;
  bool proton;
  int dois_j;
  double mu;
  const char* classe;
};
const ponto_esperado pontos_fixture[] = {
    {"11Be", false, 1, -1.6816, "paridade"},       // 1/2+ measured, 1p1/2 predicted
    {"15N", true, 1, -0.2830569, "concorda"},      // outside the lines, below both
    {"17O", false, 5, -1.893543, "concorda"},      //
    {"19F", true, 1, 2.628321, "discorda"},        // 1/2+ measured, 1d5/2 predicted
    {"27Al", true, 5, 3.64070, "concorda"},        //
    {"35Si", false, 7, -1.639, "sem-atribuicao"},  // 7/2-# in NUBASE, sign in parentheses
    {"39K", true, 3, 0.391470, "concorda"},        //
};

// The Schmidt values by the textbook formulas with the program's g-factors.
double schmidt_mais(bool proton, double j) {
  const double gl = proton ? camadas::gl_proton : camadas::gl_neutron;
  const double gs = proton ? camadas::gs_proton : camadas::gs_neutron;
  return (j - 0.5) * gl + gs / 2;
}
double schmidt_menos(bool proton, double j) {
  const double gl = proton ? camadas::gl_proton : camadas::gl_neutron;
  const double gs = proton ? camadas::gs_proton : camadas::gs_neutron;
  return j / (j + 1) * ((j + 1.5) * gl - gs / 2);
}

// What a verdict says of the measured ground state, whatever the class of
// the nucleus: the figures must tell apart exactly these.
enum class sentido { acerto, so_paridade, erro_j, sem_dado };

// Every verdict of every class of nucleus: an even-even nucleus is its own
// class whatever the data say; an odd one falls in a class that is never
// even-even's, the same for two verdicts exactly when they say the same;
// each class has its own id, legend text and colour, and an entry in the
// legend of each figure it is drawn in.
TEST(Figuras, EveryVerdictMapsToADistinctClassWithALegendEntry) {
  struct caso {
    veredito v;
    sentido s;
  };
  const caso vereditos[] = {
      {veredito::concorda, sentido::acerto},
      {veredito::dentro, sentido::acerto},
      {veredito::paridade_difere, sentido::so_paridade},
      {veredito::dentro_paridade_difere, sentido::so_paridade},
      {veredito::discorda, sentido::erro_j},
      {veredito::fora, sentido::erro_j},
      {veredito::sem_atribuicao, sentido::sem_dado},
      {veredito::ilegivel, sentido::sem_dado},
  };
  using camadas::classe;
  std::map<sentido, std::set<classe_figura>> por_sentido;
  std::set<classe_figura> alcancadas;
  for (const caso& x : vereditos) {
    for (classe c :
         {classe::proton_impar, classe::neutron_impar, classe::impar_impar, classe::par_par}) {
      nucleo_comparado l;
      l.previsao.c = c;
      l.veredito.v = x.v;
      const classe_figura k = classificar_figura(l);
      alcancadas.insert(k);
      SCOPED_TRACE(std::to_string(static_cast<int>(c)) + " " + texto_veredito(x.v));
      if (c == classe::par_par) {
        EXPECT_EQ(k, classe_figura::par_par);
      } else {
        EXPECT_NE(k, classe_figura::par_par);
        por_sentido[x.s].insert(k);
      }
    }
  }
  std::set<classe_figura> dos_sentidos;
  for (const auto& [s, ks] : por_sentido) {
    EXPECT_EQ(ks.size(), 1u) << "one meaning, several classes: " << static_cast<int>(s);
    dos_sentidos.insert(ks.begin(), ks.end());
  }
  EXPECT_EQ(dos_sentidos.size(), por_sentido.size()) << "two meanings share a class";
  EXPECT_EQ(alcancadas.size(), n_classes);

  std::set<std::string> ids, textos, cores;
  for (classe_figura k : alcancadas) {
    ids.insert(id_classe(k));
    textos.insert(texto_classe(k));
    cores.insert(cor_classe(k));
  }
  EXPECT_EQ(ids.size(), n_classes);
  EXPECT_EQ(textos.size(), n_classes);
  EXPECT_EQ(cores.size(), n_classes);

  // The legends as drawn: the chart shows every class, the Schmidt diagram
  // (odd-A nuclei only) every class but even-even's.
  const dados d = carregar_fixture(MC_DADOS);
  const std::string carta = svg_carta(fazer_carta(d.j.nucleos), false);
  const std::string schmidt = svg_schmidt(fazer_schmidt(d.j.nucleos), false);
  const auto legenda = [](const std::string& svg) {
    const std::size_t i = svg.find("<g class=\"legenda\">");
    return i == std::string::npos ? std::string() : svg.substr(i, svg.find("</g>", i) - i);
  };
  const std::string lc = legenda(carta), ls = legenda(schmidt);
  ASSERT_FALSE(lc.empty());
  ASSERT_FALSE(ls.empty());
  for (classe_figura k : alcancadas) {
    SCOPED_TRACE(id_classe(k));
    std::string texto_legenda = ">";
    texto_legenda += escapar(texto_classe(k));
    EXPECT_NE(lc.find(std::string("fill=\"url(#t-") + id_classe(k) + ")\""), std::string::npos);
    EXPECT_NE(lc.find(texto_legenda), std::string::npos);
    if (k == classe_figura::par_par) {
      EXPECT_EQ(ls.find(texto_legenda), std::string::npos);
    } else {
      EXPECT_NE(ls.find(std::string("href=\"#s-") + id_classe(k) + "\""), std::string::npos);
      EXPECT_NE(ls.find(texto_legenda), std::string::npos);
    }
  }
}

// On the shipped data: a point for exactly the rows whose moment is set
// against the two lines, in the panel of the odd nucleon, at the measured J
// and moment; a cell for every row.
TEST(Figuras, ShippedDataOnePointPerMomentOneCellPerGroundState) {
  const dados d = carregar_fixture(MC_DADOS);
  const diagrama_schmidt ds = fazer_schmidt(d.j.nucleos);
  const carta_nuclideos c = fazer_carta(d.j.nucleos);
  std::map<std::string, const ponto_schmidt*> pontos;
  for (const painel_schmidt& p : ds.paineis) {
    for (const ponto_schmidt& q : p.pontos) {
      EXPECT_TRUE(pontos.emplace(q.nome, &q).second) << q.nome << " twice";
      EXPECT_EQ(p.proton, q.z % 2 == 1) << q.nome;
    }
  }
  std::size_t esperados = 0;
  for (const nucleo_comparado& l : d.j.nucleos) {
    const auto k = pontos.find(l.nubase->nome);
    if (!l.veredito.linhas) {
      EXPECT_EQ(k, pontos.end()) << l.nubase->nome << " has no moment against the lines";
      continue;
    }
    ++esperados;
    ASSERT_NE(k, pontos.end()) << l.nubase->nome;
    EXPECT_EQ(k->second->dois_j, l.momento->jp.valores[0].dois_j) << l.nubase->nome;
    EXPECT_EQ(k->second->mu, l.momento->mu.leituras[0].valor) << l.nubase->nome;
    EXPECT_EQ(k->second->entre, l.veredito.linhas->entre) << l.nubase->nome;
  }
  EXPECT_EQ(pontos.size(), esperados);
  EXPECT_GT(esperados, 400u);
  ASSERT_EQ(c.celulas.size(), d.j.nucleos.size());
  std::set<std::pair<int, int>> lugares;
  for (std::size_t i = 0; i < c.celulas.size(); ++i) {
    EXPECT_EQ(c.celulas[i].nome, d.j.nucleos[i].nubase->nome);
    EXPECT_TRUE(lugares.insert({c.celulas[i].z, c.celulas[i].n}).second) << c.celulas[i].nome;
    // Inside the plot.
    EXPECT_GT(c.celulas[i].x, c.a.esquerda);
    EXPECT_LT(c.celulas[i].x, c.a.esquerda + c.a.largura);
    EXPECT_GT(c.celulas[i].y, c.a.topo);
    EXPECT_LT(c.celulas[i].y, c.a.topo + c.a.altura);
  }
  // Every point inside its panel.
  for (const painel_schmidt& p : ds.paineis) {
    for (const ponto_schmidt& q : p.pontos) {
      EXPECT_GT(q.x, p.a.esquerda) << q.nome;
      EXPECT_LT(q.x, p.a.esquerda + p.a.largura) << q.nome;
      EXPECT_GT(q.y, p.a.topo) << q.nome;
      EXPECT_LT(q.y, p.a.topo + p.a.altura) << q.nome;
    }
  }
}

// The fixture's points, read back from the SVG: each at its measured J and
// moment as the drawn ticks map them, of the class its J^pi earns; no
// other point.
TEST(Figuras, SchmidtSvgPointsAtMeasuredValues) {
  const dados d = carregar_fixture(MC_FIXTURE_FIGURAS);
  const std::string svg = svg_schmidt(fazer_schmidt(d.j.nucleos), true);
  const std::string paineis[2] = {
      trecho(svg, "<g id=\"painel-proton\"", "<g id=\"painel-neutron\""),
      trecho(svg, "<g id=\"painel-neutron\"", "<g class=\"legenda\"")};
  std::size_t vistos = 0;
  for (int i = 0; i < 2; ++i) {
    const std::string& p = paineis[i];
    const mapa mj = eixo_lido(p, "tique-j", "x1");
    const mapa mmu = eixo_lido(p, "tique-mu", "y1");
    const auto pontos = tags(p, "<g class=\"ponto ");
    std::size_t deste = 0;
    for (const ponto_esperado& e : pontos_fixture) {
      if (e.proton != (i == 0)) continue;
      ++deste;
      const std::string chave = "data-nucleo=\"" + std::string(e.nome) + "\"";
      const std::size_t g = p.find(chave);
      ASSERT_NE(g, std::string::npos) << e.nome;
      const std::size_t inicio = p.rfind("<g class=\"ponto ", g);
      EXPECT_EQ(valor(p, inicio, "class"), std::string("ponto ") + e.classe) << e.nome;
      const std::size_t u = p.find("<use ", g);
      EXPECT_EQ(valor(p, u, "href"), std::string("#s-") + e.classe) << e.nome;
      EXPECT_NEAR(numero(p, u, "x"), mj(e.dois_j / 2.0), 0.011) << e.nome;
      EXPECT_NEAR(numero(p, u, "y"), mmu(e.mu), 0.011) << e.nome;
      // The hover text names the nucleus first.
      const std::size_t t = p.find("<title>", g);
      EXPECT_EQ(p.substr(t + 7, std::string(e.nome).size() + 1), std::string(e.nome) + " ");
    }
    EXPECT_EQ(pontos.size(), deste) << (i == 0 ? "proton" : "neutron");
    vistos += pontos.size();
  }
  EXPECT_EQ(vistos, std::size(pontos_fixture));
}

// Both lines, read back from the SVG: a vertex at each J from 1/2 up, on
// the Schmidt value for that J by the program's g-factors.
TEST(Figuras, SchmidtSvgLinesThroughSchmidtValues) {
  const dados d = carregar_fixture(MC_FIXTURE_FIGURAS);
  const std::string svg = svg_schmidt(fazer_schmidt(d.j.nucleos), true);
  struct caso {
    const char* painel;
    const char* fim;
    bool proton;
  };
  const caso casos[] = {{"<g id=\"painel-proton\"", "<g id=\"painel-neutron\"", true},
                        {"<g id=\"painel-neutron\"", "<g class=\"legenda\"", false}};
  for (const caso& c : casos) {
    const std::string p = trecho(svg, c.painel, c.fim);
    const mapa mj = eixo_lido(p, "tique-j", "x1");
    const mapa mmu = eixo_lido(p, "tique-mu", "y1");
    for (const char* qual : {"schmidt-mais", "schmidt-menos"}) {
      const auto ls = tags(p, std::string("<polyline class=\"") + qual + "\"");
      ASSERT_EQ(ls.size(), 1u) << c.painel << qual;
      const std::string pts = valor(p, ls[0], "points");
      std::size_t k = 0;
      int dois_j = 1;
      for (; k < pts.size(); dois_j += 2) {
        const std::size_t virgula = pts.find(',', k);
        const std::size_t espaco = std::min(pts.find(' ', k), pts.size());
        const double x = std::strtod(pts.substr(k, virgula - k).c_str(), nullptr);
        const double y =
            std::strtod(pts.substr(virgula + 1, espaco - virgula - 1).c_str(), nullptr);
        const double j = dois_j / 2.0;
        const double mu = std::string(qual) == "schmidt-mais" ? schmidt_mais(c.proton, j)
                                                              : schmidt_menos(c.proton, j);
        EXPECT_NEAR(x, mj(j), 0.011) << qual << " J=" << j;
        EXPECT_NEAR(y, mmu(mu), 0.011) << qual << " J=" << j << " mu=" << mu;
        k = espaco + 1;
      }
      // J = 1/2 to 9/2: the fixture's largest J is 7/2, below the least range.
      EXPECT_EQ(dois_j, 11) << qual;
    }
  }
}

// The fixture's cells, read back from the SVG: one per ground state, its
// centre at N and Z as the drawn ticks map them, in the group of its class.
TEST(Figuras, CartaSvgCellsAtNAndZ) {
  const dados d = carregar_fixture(MC_FIXTURE_FIGURAS);
  const std::string svg = svg_carta(fazer_carta(d.j.nucleos), true);
  const mapa mn = eixo_lido(svg, "tique-n", "x1");
  const mapa mz = eixo_lido(svg, "tique-z", "y1");
  struct caso {
    const char* nome;
    int z, n;
    const char* classe;
  };
  const caso casos[] = {
      {"2H", 1, 1, "concorda"},      // odd-odd, 1+ inside 0 to 1, +
      {"11Be", 4, 7, "paridade"},    //
      {"15N", 7, 8, "concorda"},     //
      {"15O", 8, 7, "concorda"},     // a moment without sign: a cell, no point
      {"16O", 8, 8, "par-par"},      //
      {"17O", 8, 9, "concorda"},     //
      {"19F", 9, 10, "discorda"},    //
      {"27Al", 13, 14, "concorda"},  //
      {"35Si", 14, 21, "sem-atribuicao"}, {"39K", 19, 20, "concorda"},  //
      {"41Ca", 20, 21, "concorda"},                                     // no moment at all
      {"210Bi", 83, 127, "concorda"},  // odd-odd, 1- inside 0 to 9, -
  };
  EXPECT_EQ(tags(svg, "<rect data-nucleo=").size(), std::size(casos));
  for (const caso& c : casos) {
    const std::size_t r = svg.find("<rect data-nucleo=\"" + std::string(c.nome) + "\"");
    ASSERT_NE(r, std::string::npos) << c.nome;
    const std::size_t g = svg.rfind("<g class=\"celulas ", r);
    EXPECT_EQ(valor(svg, g, "class"), std::string("celulas ") + c.classe) << c.nome;
    EXPECT_EQ(valor(svg, g, "fill"), std::string("url(#t-") + c.classe + ")") << c.nome;
    const double w = numero(svg, r, "width"), h = numero(svg, r, "height");
    EXPECT_GT(w, 0.0);
    EXPECT_EQ(w, h) << c.nome;
    EXPECT_NEAR(numero(svg, r, "x") + w / 2, mn(c.n), 0.011) << c.nome;
    EXPECT_NEAR(numero(svg, r, "y") + h / 2, mz(c.z), 0.011) << c.nome;
    // One cell a step apart: the side is one unit of N and of Z.
    EXPECT_NEAR(w, mn(1) - mn(0), 0.011);
    EXPECT_NEAR(h, mz(0) - mz(1), 0.011);
  }
}

// The magic numbers: two lines along the edges of each magic column and
// row within the chart, none elsewhere.
TEST(Figuras, CartaMarksMagicNumbers) {
  const dados d = carregar_fixture(MC_FIXTURE_FIGURAS);
  const carta_nuclideos c = fazer_carta(d.j.nucleos);
  std::vector<std::pair<int, bool>> vistos;
  for (const faixa_magica& m : c.magicas) {
    vistos.push_back({m.numero, m.de_n});
    const eixo& e = m.de_n ? c.en : c.ez;
    EXPECT_NEAR(std::abs(m.a - m.de), c.lado, 1e-9);
    EXPECT_NEAR((m.de + m.a) / 2, e.pixel(m.numero), 1e-9);
  }
  // The fixture reaches N = 127 and Z = 83: the axes run to 130 and 90.
  const std::vector<std::pair<int, bool>> esperados = {
      {2, true},  {8, true},  {20, true},  {28, true},  {50, true},  {82, true}, {126, true},
      {2, false}, {8, false}, {20, false}, {28, false}, {50, false}, {82, false}};
  EXPECT_EQ(vistos, esperados);
}

// Each figure names the sources of its data, inside its own area, in a file
// of its own and in the page alike.
TEST(Figuras, EachFigureCitesItsSources) {
  const dados d = carregar_fixture(MC_FIXTURE_FIGURAS);
  const diagrama_schmidt ds = fazer_schmidt(d.j.nucleos);
  const carta_nuclideos dc = fazer_carta(d.j.nucleos);
  const std::string linha =
      "font-size=\"11\" fill=\"#333333\">Dados: NUBASE2020 (Kondev et al. 2021); momentos: "
      "IAEA INDC(NDS)-0794 e -0816 (Stone); onde faltam, INDC(NDS)-0658 (Stone 2014, via "
      "EasySpin)</text>";
  for (const bool arquivo : {true, false}) {
    const std::string s = svg_schmidt(ds, arquivo), c = svg_carta(dc, arquivo);
    EXPECT_NE(s.find("<text x=\"10.00\" y=\"" + texto_pixel(ds.altura - 8) + "\" " + linha),
              std::string::npos);
    EXPECT_NE(c.find("<text x=\"10.00\" y=\"" + texto_pixel(dc.altura - 8) + "\" " + linha),
              std::string::npos);
  }
}

}  // namespace
}  // namespace medidas
