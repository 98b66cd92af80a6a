// The two figures as plain data: every point and cell with its nucleus, its
// place in pixels and its class. The SVG writer only places what is here, so
// a test can check a figure without reading SVG.
//
// Schmidt diagram: one panel for odd-proton and one for odd-neutron nuclei,
// the measured moment against the measured J of every odd-A ground state
// whose moment is read with a sign and for a single J (the rows whose
// comparison holds the Schmidt lines), and the two lines at each J.
//
// Chart of nuclides: N across, Z up, one cell per ground state the model
// covers, the magic numbers marked.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "saidas/formatos.h"

namespace medidas {

// The nucleon counts that close a major shell, as the level scheme has them.
inline constexpr int numeros_magicos[] = {2, 8, 20, 28, 50, 82, 126, 184};

// What the figures tell apart, in the order of their legends. The verdict
// folds into these:
//   even-even (any verdict)                        -> par_par
//   concorda; odd-odd dentro                       -> concorda
//   paridade_difere; dentro_paridade_difere        -> paridade
//   discorda; odd-odd fora                         -> discorda
//   sem_atribuicao; ilegivel                       -> sem_atribuicao
enum class classe_figura { par_par, concorda, paridade, discorda, sem_atribuicao };
inline constexpr std::size_t n_classes = 5;

classe_figura classificar_figura(const nucleo_comparado& l);
// A name for ids and CSS classes: "par-par", "concorda", ...
const char* id_classe(classe_figura k);
// The legend's Portuguese text.
const char* texto_classe(classe_figura k);
// The fill colour (Okabe and Ito's palette, readable with red-green colour
// blindness; grey for even-even). For sem_atribuicao it is the outline of
// an empty shape.
const char* cor_classe(classe_figura k);

// A linear map from data values to pixels.
struct eixo {
  double min = 0.0, max = 1.0;              // the range shown
  double pixel_min = 0.0, pixel_max = 1.0;  // where min and max fall
  double pixel(double v) const {
    return pixel_min + (v - min) * (pixel_max - pixel_min) / (max - min);
  }
};

struct tique {
  double valor = 0.0;
  double pixel = 0.0;
  std::string rotulo;
};

// A rectangle in pixels.
struct area {
  double esquerda = 0.0, topo = 0.0, largura = 0.0, altura = 0.0;
};

struct ponto_schmidt {
  std::string nome;
  int z = 0, n = 0;
  int dois_j = 0;   // the J of the measured moment, twice
  double mu = 0.0;  // the measured moment, muN, with its sign
  classe_figura k = classe_figura::sem_atribuicao;
  bool entre = false;  // between the two lines
  double x = 0.0, y = 0.0;
  std::string dica;  // the text shown on hover
};

// A line's value at one J.
struct vertice {
  int dois_j = 0;
  float mu = 0.0f;
  double x = 0.0, y = 0.0;
};

struct painel_schmidt {
  bool proton = true;
  std::string titulo;
  area a;
  eixo ej, emu;
  std::vector<tique> tiques_j, tiques_mu;
  std::vector<vertice> mais, menos;  // j = l + 1/2 and j = l - 1/2, J = 1/2 up
  std::vector<ponto_schmidt> pontos;
};

struct diagrama_schmidt {
  double largura = 0.0, altura = 0.0;
  int dois_j_max = 0;
  std::array<painel_schmidt, 2> paineis;  // odd proton, odd neutron
  std::array<std::size_t, n_classes> contagem{};
};

diagrama_schmidt fazer_schmidt(const std::vector<nucleo_comparado>& ls);

struct celula {
  std::string nome;
  int z = 0, n = 0;
  classe_figura k = classe_figura::par_par;
  double x = 0.0, y = 0.0;  // the centre
  std::string dica;
};

// A magic number's band: the row or column of cells it names.
struct faixa_magica {
  int numero = 0;
  bool de_n = true;          // a column N = numero; else a row Z = numero
  double de = 0.0, a = 0.0;  // its two edges, in pixels across the band
};

struct carta_nuclideos {
  double largura = 0.0, altura = 0.0;
  double lado = 0.0;  // a cell's side
  area a;             // the plot
  int n_max = 0, z_max = 0;
  eixo en, ez;
  std::vector<tique> tiques_n, tiques_z;
  std::vector<faixa_magica> magicas;
  std::vector<celula> celulas;  // in the table's order
  std::array<std::size_t, n_classes> contagem{};
};

carta_nuclideos fazer_carta(const std::vector<nucleo_comparado>& ls);

// Fixed formatting of a pixel coordinate: two decimals, never "-0.00".
std::string texto_pixel(double v);

}  // namespace medidas
