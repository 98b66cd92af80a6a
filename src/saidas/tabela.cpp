#include "saidas/tabela.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "comum/texto.h"
#include "saidas/campos.h"

namespace medidas {
namespace {

// A column of the table: a field (saidas/campos.h) and how the column gives
// way when the table must fit a width: its long cells are first cut to
// `curta` columns (0: never), then columns go from the highest `descarte`
// down; 0 is never dropped.
struct coluna {
  const char* chave;
  int descarte;
  std::size_t curta = 0;
};

const coluna colunas[] = {
    {"nome", 0},
    {"z", 8},
    {"n", 8},
    {"niveis", 6, 20},
    {"previsto", 0},
    {"jpi_medido", 0},
    {"veredito_curto", 0, 30},
    {"regra_forte", 12, 10},
    {"mu", 13},
    {"mu_schmidt", 5},
    {"mu_aditivo", 10},
    {"mu_medido", 4, 16},
    {"mu_fonte", 11},
    {"ref", 14, 10},
    {"jpi_mistura", 7},
    {"mu_mistura", 9},
    {"veredito_mistura", 3, 30},
};

// The widths of the columns shown within `largura` columns in all: the
// columns that matter least go first, then the widest that are left are
// cut. 0 marks a column left out.
template <std::size_t nc>
std::array<std::size_t, nc> caber(std::array<std::size_t, nc> w, std::size_t largura) {
  auto total = [&] {
    std::size_t t = 0, n = 0;
    for (const std::size_t x : w) {
      t += x;
      n += x > 0;
    }
    return n == 0 ? 0 : t + 2 * (n - 1);
  };
  if (total() > largura) {
    for (std::size_t k = 0; k < nc; ++k) {
      if (colunas[k].curta > 0) w[k] = std::min(w[k], colunas[k].curta);
    }
  }
  for (int d = 14; d > 0 && total() > largura; --d) {
    for (std::size_t k = 0; k < nc; ++k) {
      if (colunas[k].descarte == d) w[k] = 0;
    }
  }
  // Cut the widest column by one until the table fits; a column keeps at
  // least 4 columns, room for "9/2…".
  while (total() > largura) {
    std::size_t maior = 0;
    for (std::size_t k = 1; k < nc; ++k) {
      if (w[k] > w[maior]) maior = k;
    }
    if (w[maior] <= 4) break;
    --w[maior];
  }
  return w;
}

}  // namespace

std::string texto_tabela(const std::vector<nucleo_comparado>& ls, std::size_t caber_em) {
  assert(caber_em == 0 || caber_em >= 40);
  constexpr std::size_t nc = std::size(colunas);
  std::array<const campo*, nc> cs{};
  for (std::size_t k = 0; k < nc; ++k) cs[k] = &campo_de(colunas[k].chave);
  // Every cell's text one after another, and where each ends: the widths
  // are known only when all rows are made.
  std::string celulas;
  std::vector<std::size_t> fins;
  fins.reserve((ls.size() + 1) * nc);
  std::array<std::size_t, nc> largura{};
  auto guardar = [&](std::size_t k, std::string_view t) {
    celulas += t;
    fins.push_back(celulas.size());
    largura[k] = std::max(largura[k], largura_texto(t));
  };
  for (std::size_t k = 0; k < nc; ++k) guardar(k, cs[k]->titulo);
  for (const nucleo_comparado& l : ls) {
    for (std::size_t k = 0; k < nc; ++k) guardar(k, celula_texto(*cs[k], l));
  }
  // Every cell of a column is as wide as the widest: an empty column (no
  // value in any row, and no title) does not occur.
  std::array<std::size_t, nc> mostrada = caber_em == 0 ? largura : caber(largura, caber_em);
  std::size_t total = 0;
  for (std::size_t w : mostrada) total += w + 2;
  std::string s;
  s.reserve((ls.size() + 1) * (total + 1));
  std::size_t de = 0;
  for (std::size_t r = 0; r < fins.size(); r += nc) {
    // Blanks pad a cell only when another non-empty cell that is shown
    // follows it.
    std::size_t ultima = nc;
    while (ultima > 0 && (mostrada[ultima - 1] == 0 ||
                          fins[r + ultima - 1] == (ultima > 1 ? fins[r + ultima - 2] : de))) {
      --ultima;
    }
    for (std::size_t k = 0; k < nc; ++k) {
      const std::size_t fim = fins[r + k];
      if (k < ultima && mostrada[k] > 0) {
        std::string_view t(celulas.data() + de, fim - de);
        std::string curto;
        if (mostrada[k] < largura[k]) {
          curto = encurtar(t, mostrada[k]);
          t = curto;
        }
        s += t;
        if (k + 1 < ultima) s.append(mostrada[k] - largura_texto(t) + 2, ' ');
      }
      de = fim;
    }
    s += '\n';
  }
  return s;
}

}  // namespace medidas
