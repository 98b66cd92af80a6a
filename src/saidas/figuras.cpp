/*
 * Computes the geometry and texts of two figures from the same list of compared nuclei: magnetic
 * moments against the Schmidt lines, and a chart of nuclides by N and Z. No markup is written
 * here; the results hold pixel positions, ticks, tips and counts. In both, the data ranges are
 * gathered first, the axes are set from them, and the positions come last, since they need a
 * finished axis. classificar_figura gives the class by which both figures count.
 */
#include "saidas/figuras.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace medidas {
namespace {

// Layout of the Schmidt diagram, in pixels.
constexpr double schmidt_largura = 1000.0;
constexpr double schmidt_altura = 610.0;
// The panels span 80 to 460 and 580 to 960, leaving 120 px between them and 40 at the right.
constexpr double painel_esquerda[2] = {80.0, 580.0};
constexpr double painel_topo = 80.0;
constexpr double painel_largura = 380.0;
constexpr double painel_altura = 400.0;

// Layout of the chart.
constexpr double carta_lado = 6.0;
constexpr double carta_esquerda = 70.0;
constexpr double carta_topo = 80.0;
constexpr double carta_legenda = 300.0;  // room at the right for the legend
constexpr double carta_abaixo = 70.0;

std::string texto_menos(int v) {
  // A true minus sign, as print sets it.
  return v < 0 ? "\xe2\x88\x92" + std::to_string(-v) : std::to_string(v);
}

std::string dica_jpi(const nucleo_comparado& l) {
  std::string s = l.nubase->nome;
  s += " (Z = ";
  s += std::to_string(l.previsao.z);
  s += ", N = ";
  s += std::to_string(l.previsao.n);
  s += "): J\xcf\x80 previsto ";
  s += texto_previsto(l.previsao);
  if (l.previsao.c != camadas::classe::par_par) {
    s += " (";
    s += texto_niveis(l.previsao);
    s += ")";
  }
  s += ", medido ";
  s += l.nubase->jp.texto.empty() ? "-" : l.nubase->jp.texto;
  s += ": ";
  // Typeset like the rest of the tip ("Jπ previsto"): the verdict's own
  // texts are the text table's.
  s += tipografar(texto_veredito(l.veredito.v));
  // The mark qualifies an assignment, so it is left out where the verdict says there is none.
  if (l.veredito.tentativo && l.veredito.v != veredito::sem_atribuicao) s += " (tentativo)";
  return s;
}

}  // namespace

classe_figura classificar_figura(const nucleo_comparado& l) {
  // Tested before the verdict, so that an even-even nucleus is counted apart and does not raise
  // the number of agreements.
  if (l.previsao.c == camadas::classe::par_par) return classe_figura::par_par;
  switch (l.veredito.v) {
    case veredito::concorda:
    case veredito::dentro:
      return classe_figura::concorda;
    case veredito::paridade_difere:
    case veredito::dentro_paridade_difere:
      return classe_figura::paridade;
    case veredito::discorda:
    case veredito::fora:
      return classe_figura::discorda;
    // An unreadable assignment shares the class of a missing one, through the return after the
    // switch.
    case veredito::sem_atribuicao:
    case veredito::ilegivel:
      break;
  }
  return classe_figura::sem_atribuicao;
}

const char* id_classe(classe_figura k) {
  switch (k) {
    case classe_figura::par_par:
      return "par-par";
    case classe_figura::concorda:
      return "concorda";
    case classe_figura::paridade:
      return "paridade";
    case classe_figura::discorda:
      return "discorda";
    case classe_figura::sem_atribuicao:
      break;
  }
  return "sem-atribuicao";
}

const char* texto_classe(classe_figura k) {
  switch (k) {
    case classe_figura::par_par:
      return "par-par (0+ previsto)";
    case classe_figura::concorda:
      return "J\xcf\x80 concorda";
    case classe_figura::paridade:
      return "J concorda, paridade não";
    case classe_figura::discorda:
      return "J discorda";
    case classe_figura::sem_atribuicao:
      break;
  }
  return "sem atribuição firme";
}

const char* cor_classe(classe_figura k) {
  switch (k) {
    case classe_figura::par_par:
      return "#bbbbbb";
    case classe_figura::concorda:
      return "#009e73";  // bluish green
    case classe_figura::paridade:
      return "#e69f00";  // orange
    case classe_figura::discorda:
      return "#d55e00";  // vermillion
    case classe_figura::sem_atribuicao:
      break;
  }
  return "#0072b2";  // blue: drawn as an outline, the shape left empty
}

std::string texto_pixel(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  // A value such as -0.003 prints as "-0.00"; without the sign, positions equal in print give
  // equal bytes.
  if (s == "-0.00") s = "0.00";
  return s;
}

diagrama_schmidt fazer_schmidt(const std::vector<nucleo_comparado>& ls) {
  diagrama_schmidt d;
  d.largura = schmidt_largura;
  d.altura = schmidt_altura;
  d.dois_j_max = 9;  // 9/2 at least, so that a sparse panel still shows the lines' shape
  // Taken over the whole list before either panel is built, so that both have the same J axis.
  for (const nucleo_comparado& l : ls) {
    if (l.veredito.linhas) d.dois_j_max = std::max(d.dois_j_max, l.veredito.linhas->dois_j);
  }
  for (int i = 0; i < 2; ++i) {
    painel_schmidt& p = d.paineis[i];
    p.proton = i == 0;
    const camadas::classe c =
        p.proton ? camadas::classe::proton_impar : camadas::classe::neutron_impar;
    p.titulo = p.proton ? "Próton ímpar (Z ímpar, N par)" : "Nêutron ímpar (Z par, N ímpar)";
    p.a = {painel_esquerda[i], painel_topo, painel_largura, painel_altura};
    double lo = 0.0, hi = 0.0;  // the range always holds mu = 0
    for (int dj = 1; dj <= d.dois_j_max; dj += 2) {
      const schmidt s = linhas_schmidt(c, dj);
      // The two zeros are pixel positions, filled in once the panel's axes are known.
      p.mais.push_back({dj, s.mais, 0.0, 0.0});
      p.menos.push_back({dj, s.menos, 0.0, 0.0});
      lo = std::min({lo, static_cast<double>(s.mais), static_cast<double>(s.menos)});
      hi = std::max({hi, static_cast<double>(s.mais), static_cast<double>(s.menos)});
    }
    for (const nucleo_comparado& l : ls) {
      if (!l.veredito.linhas || l.previsao.c != c) continue;
      ponto_schmidt q;
      q.nome = l.nubase->nome;
      q.z = l.previsao.z;
      q.n = l.previsao.n;
      q.dois_j = l.veredito.linhas->dois_j;
      // Precondition: a verdict with Schmidt lines comes from a moment with at least one reading,
      // since both are dereferenced directly.
      q.mu = l.momento->mu.leituras[0].valor;
      q.k = classificar_figura(l);
      q.entre = l.veredito.linhas->entre;
      q.dica = dica_jpi(l);
      q.dica += "; \xce\xbc medido ";
      q.dica += texto_momento(l);
      q.dica += " \xce\xbcN (";
      q.dica += texto_fonte(l);
      q.dica += ") em J = ";
      q.dica += texto_j(q.dois_j);
      q.dica += "; linhas de Schmidt ";
      q.dica += texto_real(l.veredito.linhas->menos);
      q.dica += " e ";
      q.dica += texto_real(l.veredito.linhas->mais);
      q.dica += " \xce\xbcN: ";
      q.dica += q.entre ? "entre elas" : "fora delas";
      lo = std::min(lo, q.mu);
      hi = std::max(hi, q.mu);
      // Kept in d, so the counts run over both panels together.
      ++d.contagem[static_cast<std::size_t>(q.k)];
      p.pontos.push_back(std::move(q));
    }
    // J from 0 to half a unit past the largest, so that no point sits on a border.
    p.ej = {0.0, d.dois_j_max / 2.0 + 0.5, p.a.esquerda, p.a.esquerda + p.a.largura};
    // Whole magnetons, with a quarter of one to spare on each side.
    p.emu = {std::floor(lo - 0.25), std::ceil(hi + 0.25), p.a.topo + p.a.altura, p.a.topo};
    for (int dj = 1; dj <= d.dois_j_max; dj += 2) {
      p.tiques_j.push_back({dj / 2.0, p.ej.pixel(dj / 2.0), texto_j(dj)});
    }
    // A span of 10, as from -3 to 7, still has a tick per unit; a wider one has a tick at the even
    // values. An odd negative v leaves -1, not 0, so the test below skips it too, and 0 keeps its
    // tick.
    const int passo = p.emu.max - p.emu.min > 10.0 ? 2 : 1;
    for (int v = static_cast<int>(p.emu.min); v <= static_cast<int>(p.emu.max); ++v) {
      if (v % passo != 0) continue;
      p.tiques_mu.push_back({static_cast<double>(v), p.emu.pixel(v), texto_menos(v)});
    }
    // Lines and points get their pixels here because the mu axis depends on the values of both.
    for (auto* linha_s : {&p.mais, &p.menos}) {
      for (vertice& v : *linha_s) {
        v.x = p.ej.pixel(v.dois_j / 2.0);
        v.y = p.emu.pixel(v.mu);
      }
    }
    for (ponto_schmidt& q : p.pontos) {
      q.x = p.ej.pixel(q.dois_j / 2.0);
      q.y = p.emu.pixel(q.mu);
    }
  }
  return d;
}

carta_nuclideos fazer_carta(const std::vector<nucleo_comparado>& ls) {
  carta_nuclideos c;
  c.lado = carta_lado;
  for (const nucleo_comparado& l : ls) {
    c.n_max = std::max(c.n_max, static_cast<int>(l.previsao.n));
    c.z_max = std::max(c.z_max, static_cast<int>(l.previsao.z));
  }
  // Round the ranges up to a whole ten, so that the last tick closes the axis.
  c.n_max = (c.n_max / 10 + 1) * 10;
  c.z_max = (c.z_max / 10 + 1) * 10;
  // 0 and the maximum both have a cell, hence the + 1: n_max = 160 gives 161 cells, 966 px, and a
  // total width of 1336.
  c.a = {carta_esquerda, carta_topo, (c.n_max + 1) * c.lado, (c.z_max + 1) * c.lado};
  c.largura = c.a.esquerda + c.a.largura + carta_legenda;
  c.altura = c.a.topo + c.a.altura + carta_abaixo;
  // Cell k spans k - 1/2 to k + 1/2.
  c.en = {-0.5, c.n_max + 0.5, c.a.esquerda, c.a.esquerda + c.a.largura};
  c.ez = {-0.5, c.z_max + 0.5, c.a.topo + c.a.altura, c.a.topo};
  for (int v = 0; v <= c.n_max; v += 10)
    c.tiques_n.push_back({1.0 * v, c.en.pixel(v), texto_menos(v)});
  for (int v = 0; v <= c.z_max; v += 10)
    c.tiques_z.push_back({1.0 * v, c.ez.pixel(v), texto_menos(v)});
  for (int m : numeros_magicos) {
    if (m <= c.n_max) c.magicas.push_back({m, true, c.en.pixel(m - 0.5), c.en.pixel(m + 0.5)});
  }
  for (int m : numeros_magicos) {
    // The limits are taken in reverse, m + 0.5 first, because y falls as Z rises; the first pixel
    // is then the smaller one, as it is for the N bands.
    if (m <= c.z_max) c.magicas.push_back({m, false, c.ez.pixel(m + 0.5), c.ez.pixel(m - 0.5)});
  }
  c.celulas.reserve(ls.size());
  for (const nucleo_comparado& l : ls) {
    celula x;
    x.nome = l.nubase->nome;
    x.z = l.previsao.z;
    x.n = l.previsao.n;
    x.k = classificar_figura(l);
    // A whole number lies in the middle of its cell, so x and y are the centre, not a corner.
    x.x = c.en.pixel(x.n);
    x.y = c.ez.pixel(x.z);
    x.dica = dica_jpi(l);
    ++c.contagem[static_cast<std::size_t>(x.k)];
    c.celulas.push_back(std::move(x));
  }
  return c;
}

}  // namespace medidas
