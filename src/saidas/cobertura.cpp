#include "saidas/cobertura.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "comum/linhas.h"
#include "comum/sistema.h"
#include "fontes/ic_tabela.h"
#include "fontes/nubase.h"
#include "ic/espaco_modelo.h"
#include "ic/registro.h"
#include "saidas/svg.h"

namespace medidas {
namespace {

std::string px(double v) { return texto_pixel(v); }

// How each table is drawn, by its place in the registry: a grey and a mark
// of its own, so that the classes stay apart printed in black and white.
// The patterns are in the page's units, so that a hatch runs on from one
// cell to the next and a region of one table reads as one. A registry with
// more tables than styles reuses them from the first.
struct estilo {
  const char* fundo;
  const char* marca;  // the pattern's lines over the grey, in a 4-pixel tile
};
constexpr estilo estilos[] = {
    {"#d9d9d9", ""},
    {"#a6a6a6",
     "<path d=\"M-1,1 L1,-1 M0,4 L4,0 M3,5 L5,3\" stroke=\"#000000\" "
     "stroke-width=\"0.7\"/>"},
    {"#595959", ""},
    {"#ffffff", "<path d=\"M0,1 L4,1 M0,3 L4,3\" stroke=\"#000000\" stroke-width=\"0.8\"/>"},
    {"#262626",
     "<path d=\"M-1,3 L1,5 M0,0 L4,4 M3,-1 L5,1\" stroke=\"#ffffff\" "
     "stroke-width=\"0.7\"/>"},
};
constexpr const char* cor_so_extremo = "#ffffff";

const estilo& estilo_de(std::size_t i) { return estilos[i % std::size(estilos)]; }

std::string ler_tudo(const std::string& caminho) {
  errno = 0;
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw erro_dados(falha_sistema(caminho, errno));
  std::ostringstream b;
  b << f.rdbuf();
  return b.str();
}

// The tables of a class, by index.
std::vector<std::size_t> indices(unsigned classe) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < 32; ++i) {
    if ((classe >> i) & 1u) r.push_back(i);
  }
  return r;
}

// The order of the legend: the extreme model alone, then by the first table
// a class holds, then by the set.
bool antes(unsigned a, unsigned b) {
  if ((a == 0) != (b == 0)) return a == 0;
  const int pa = std::countr_zero(a), pb = std::countr_zero(b);
  return pa != pb ? pa < pb : a < b;
}

// The stripes of one cell or swatch: one per table of the class, side by
// side in registry order, or the extreme model's empty square.
void faixas(std::string& s, unsigned classe, double x, double y, double lado,
            const std::vector<tabela_coberta>& ts) {
  const std::vector<std::size_t> is = indices(classe);
  if (is.empty()) {
    s += "<rect";
    atributo(s, "x", px(x));
    atributo(s, "y", px(y));
    atributo(s, "width", px(lado));
    atributo(s, "height", px(lado));
    s += " fill=\"";
    s += cor_so_extremo;
    s += "\" stroke=\"#8c8c8c\" stroke-width=\"0.5\"/>";
    return;
  }
  const double w = lado / static_cast<double>(is.size());
  for (std::size_t k = 0; k < is.size(); ++k) {
    s += "<rect";
    atributo(s, "x", px(x + w * static_cast<double>(k)));
    atributo(s, "y", px(y));
    atributo(s, "width", px(w));
    atributo(s, "height", px(lado));
    s += " fill=\"url(#c-" + escapar(ts[is[k]].interacao) + ")\"/>";
  }
}

constexpr double linha_fonte = 14.0;     // the height of a line of sources
constexpr double legenda_extra = 100.0;  // the legend's room beyond the verdict chart's

}  // namespace

cobertura_lida ler_cobertura(const std::string& pasta) {
  cobertura_lida r;
  for (const ic::interacao_no_espaco& e : ic::com_tabela()) {
    tabela_coberta t;
    t.espaco = e.espaco->nome;
    t.interacao = e.interacao->nome;
    t.titulo = e.interacao->titulo;
    t.referencia = e.interacao->referencia;
    t.arquivo = e.interacao->tabela;
    tabela_ic lida;
    ler_tabela_ic(pasta + "/" + t.arquivo, lida);
    for (const auto& [za, i] : lida.fundamentais) t.nucleos.insert(za);
    r.tabelas.push_back(std::move(t));
  }
  for (const ic::espaco_conhecido& e : ic::espacos) {
    const std::string arquivo = pasta + "/" + e.interacoes[0].arquivo;
    const ic::interacao h = ic::ler_interacao(ler_tudo(arquivo), arquivo);
    r.bordas.push_back({e.nome, h.nucleo_z, h.nucleo_n, h.nucleo_z + ic::capacidade(h, -1),
                        h.nucleo_n + ic::capacidade(h, 1)});
  }
  return r;
}

unsigned classe_cobertura(const std::vector<tabela_coberta>& tabelas, int z, int a) {
  assert(tabelas.size() <= 32);
  unsigned k = 0;
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    if (tabelas[i].nucleos.count({z, a}) != 0) k |= 1u << i;
  }
  return k;
}

std::string texto_cobertura(const std::vector<tabela_coberta>& tabelas, unsigned classe) {
  if (classe == 0) return "só o modelo extremo";
  // The tables grouped by space, each space after its interactions.
  std::vector<std::pair<std::string, std::vector<std::string>>> grupos;
  for (std::size_t i : indices(classe)) {
    assert(i < tabelas.size());
    const tabela_coberta& t = tabelas[i];
    if (grupos.empty() || grupos.back().first != t.espaco) grupos.push_back({t.espaco, {}});
    grupos.back().second.push_back(t.titulo);
  }
  auto juntar = [](const std::vector<std::string>& vs) {
    std::string s;
    for (std::size_t k = 0; k < vs.size(); ++k) {
      if (k > 0) s += k + 1 == vs.size() ? " e " : ", ";
      s += vs[k];
    }
    return s;
  };
  // Spaces apart with a plus, so that "GXPF1A e KB3G (pf)" stays one group.
  std::string s;
  for (const auto& [espaco, titulos] : grupos) {
    if (!s.empty()) s += " + ";
    s += juntar(titulos) + " (" + espaco + ")";
  }
  return s;
}

carta_cobertura fazer_cobertura(const std::vector<nucleo_comparado>& ls, cobertura_lida t) {
  carta_cobertura c;
  c.base = fazer_carta(ls);
  c.tabelas = std::move(t.tabelas);
  c.bordas = std::move(t.bordas);
  std::set<std::pair<int, int>> na_carta;
  std::map<unsigned, std::size_t> contagem;
  for (const celula& x : c.base.celulas) {
    celula_coberta y;
    y.nome = x.nome;
    y.z = x.z;
    y.n = x.n;
    y.classe = classe_cobertura(c.tabelas, x.z, x.z + x.n);
    y.x = x.x;
    y.y = x.y;
    y.dica = x.nome + " (Z = " + std::to_string(x.z) + ", N = " + std::to_string(x.n) +
             "): " + texto_cobertura(c.tabelas, y.classe);
    ++contagem[y.classe];
    na_carta.insert({x.z, x.z + x.n});
    c.celulas.push_back(std::move(y));
  }
  for (const auto& [k, n] : contagem) c.classes.push_back({k, n});
  std::sort(
      c.classes.begin(), c.classes.end(),
      [](const classe_contada& a, const classe_contada& b) { return antes(a.classe, b.classe); });
  std::set<std::pair<int, int>> fora;
  for (const tabela_coberta& x : c.tabelas) {
    for (const auto& za : x.nucleos) {
      if (na_carta.count(za) == 0) fora.insert(za);
    }
  }
  c.fora = fora.size();
  // Below the chart: the nuclei's source, the tables, one line per interaction.
  c.largura = c.base.largura + legenda_extra;
  c.altura = c.base.altura + linha_fonte * static_cast<double>(2 + c.tabelas.size());
  return c;
}

std::string svg_cobertura(const carta_cobertura& c) {
  const carta_nuclideos& b = c.base;
  const area& a = b.a;
  const double direita = a.esquerda + a.largura, base = a.topo + a.altura;
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  atributo(s, "id", "fig-cobertura");
  atributo(s, "width", px(c.largura));
  atributo(s, "height", px(c.altura));
  atributo(s, "viewBox", "0 0 " + px(c.largura) + " " + px(c.altura));
  s += " font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13\">\n";
  const std::string titulo = "Carta de nuclídeos: o cálculo que cobre cada núcleo";
  s += "<title>" + escapar(titulo) + "</title>\n<defs>\n";
  for (std::size_t i = 0; i < c.tabelas.size(); ++i) {
    const estilo& e = estilo_de(i);
    s += "<pattern id=\"c-" + escapar(c.tabelas[i].interacao) +
         "\" patternUnits=\"userSpaceOnUse\" width=\"4\" height=\"4\"><rect width=\"4\" "
         "height=\"4\" fill=\"";
    s += e.fundo;
    s += "\"/>";
    s += e.marca;
    s += "</pattern>\n";
  }
  s += "</defs>\n<rect";
  atributo(s, "width", px(c.largura));
  atributo(s, "height", px(c.altura));
  s += " fill=\"#ffffff\"/>\n";
  texto(s, c.largura / 2, 30, titulo,
        " text-anchor=\"middle\" font-size=\"18\" font-weight=\"bold\"");
  moldura(s, a);
  for (const classe_contada& k : c.classes) {
    s += "<g class=\"cobertura " + std::to_string(k.classe) + "\">\n";
    for (const celula_coberta& x : c.celulas) {
      if (x.classe != k.classe) continue;
      s += "<g";
      atributo(s, "data-nucleo", escapar(x.nome));
      s += "><title>" + escapar(x.dica) + "</title>";
      faixas(s, x.classe, x.x - b.lado / 2, x.y - b.lado / 2, b.lado, c.tabelas);
      s += "</g>\n";
    }
    s += "</g>\n";
  }
  // Each space's borders: its core's row and column and its last, as the
  // rectangle around the cells it holds, named at its upper left corner.
  s += "<g class=\"bordas\" pointer-events=\"none\">\n";
  for (const borda_espaco& e : c.bordas) {
    const double x0 = b.en.pixel(e.n0 - 0.5), x1 = b.en.pixel(e.n1 + 0.5);
    const double y0 = b.ez.pixel(e.z1 + 0.5), y1 = b.ez.pixel(e.z0 - 0.5);
    s += "<rect";
    atributo(s, "data-espaco", escapar(e.espaco));
    atributo(s, "x", px(x0));
    atributo(s, "y", px(y0));
    atributo(s, "width", px(x1 - x0));
    atributo(s, "height", px(y1 - y0));
    s += " fill=\"none\" stroke=\"#000000\" stroke-width=\"0.6\"/>\n";
    texto(s, x0 - 2, y0 - 2, e.espaco, " text-anchor=\"end\" font-size=\"10\"");
  }
  s += "</g>\n";
  // The axes, as the verdict chart draws them.
  tiques_x(s, "tique-n", b.tiques_n, base);
  tiques_y(s, "tique-z", b.tiques_z, a.esquerda);
  texto(s, a.esquerda + a.largura / 2, base + 44, "N, número de nêutrons",
        " text-anchor=\"middle\" font-size=\"14\"");
  const std::string meio = px(a.topo + a.altura / 2), xr = px(a.esquerda - 44);
  s += "<text x=\"" + xr + "\" y=\"" + meio + "\" transform=\"rotate(-90 " + xr + " " + meio +
       ")\" text-anchor=\"middle\" font-size=\"14\">Z, número de prótons</text>\n";
  // The legend: one swatch per class present, with its count.
  const double lx = direita + 40, ly = a.topo + 10;
  s += "<g class=\"legenda\">\n";
  texto(s, lx, ly, "Estado fundamental calculado por:", " font-weight=\"bold\"");
  double y = ly + 16;
  for (const classe_contada& k : c.classes) {
    faixas(s, k.classe, lx, y, 16, c.tabelas);
    s += "\n";
    texto(s, lx + 24, y + 12.5,
          texto_cobertura(c.tabelas, k.classe) + " (" + std::to_string(k.contagem) + ")",
          " class=\"classe\"");
    y += 26;
  }
  s += "<rect";
  atributo(s, "x", px(lx));
  atributo(s, "y", px(y));
  s += " width=\"16\" height=\"16\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.6\"/>\n";
  texto(s, lx + 24, y + 12.5, "borda de um espaço de valência");
  const char* notas[] = {"a tabela de cada interação tem o", "estado fundamental de cada núcleo",
                         "que ela calcula; um núcleo em várias",
                         "tabelas tem uma faixa de cada uma"};
  y += 44;
  for (const char* n : notas) {
    texto(s, lx, y, n, " font-size=\"12\"");
    y += 16;
  }
  if (c.fora > 0) {
    texto(s, lx, y + 8,
          std::to_string(c.fora) + (c.fora == 1 ? " núcleo das tabelas não tem célula:"
                                                : " núcleos das tabelas não têm célula:"),
          " font-size=\"12\"");
    texto(s, lx, y + 24, "a carta só tem os do NUBASE2020", " font-size=\"12\"");
  }
  s += "</g>\n";
  // The sources, as data/README.md asks of every figure made from the data.
  double yf = b.altura - 8;
  std::string arquivos;
  for (const tabela_coberta& t : c.tabelas) {
    arquivos += (arquivos.empty() ? "data/" : ", data/") + t.arquivo;
  }
  s += "<g class=\"fontes\" font-size=\"11\" fill=\"#333333\">\n";
  texto(s, 10, yf, "Núcleos: NUBASE2020 (Kondev et al. 2021), os que o modelo extremo cobre");
  yf += linha_fonte;
  texto(s, 10, yf,
        "Mistura de configurações: as tabelas " + arquivos + " (camadas_ic), com as interações:");
  yf += linha_fonte;
  for (const tabela_coberta& t : c.tabelas) {
    texto(s, 10, yf, t.titulo + " (" + t.espaco + "): " + t.referencia);
    yf += linha_fonte;
  }
  s += "</g>\n</svg>\n";
  return s;
}

}  // namespace medidas
