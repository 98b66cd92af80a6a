/*
 * Searches the static table `espacos` in registry order, for an interaction by its name or for the
 * space that should compute a nucleus. The choice runs in two steps: `contem` filters the spaces
 * as read from their files, then `escolha_padrao` settles an overlap by mass number. Indices into
 * `espacos` link the steps, so the caller's models must stand in the table's order.
 */
#include "ic/registro.h"

#include <cassert>
#include <iterator>

#include "ic/espaco_modelo.h"

namespace ic {

interacao_no_espaco por_nome(const std::string& nome) {
  for (const espaco_conhecido& e : espacos)
    for (const interacao_conhecida& i : e.interacoes)
      if (i.nome != nullptr && nome == i.nome) return {&e, &i};
  return {};
}

std::vector<interacao_no_espaco> com_tabela() {
  std::vector<interacao_no_espaco> r;
  for (const espaco_conhecido& e : espacos)
    for (const interacao_conhecida& i : e.interacoes)
      if (i.nome != nullptr && i.tabela != nullptr) r.push_back({&e, &i});
  return r;
}

bool contem(const espaco_modelo& e, int z, int a) {
  // With a core of Z = N = 8, Z = 8 and A = 18 give p = 0 and n = 2. A nucleus below the core
  // gives a negative count and is refused.
  const int p = z - e.nucleo_z, n = a - z - e.nucleo_n;
  return p >= 0 && n >= 0 && p <= capacidade(e, -1) && n <= capacidade(e, 1);
}

std::size_t escolha_padrao(int a, std::span<const std::size_t> cabe) {
  assert(!cabe.empty());
  std::size_t k = cabe[0];
  // With sd (from 16) and pf (from 41) both holding it, A = 40 stays in sd and A = 41 moves to pf.
  for (std::size_t i : cabe)
    if (espacos[i].padrao_desde <= a) k = i;
  return k;
}

const espaco_conhecido* padrao(int z, int a, std::span<const espaco_modelo> lidos,
                               std::string& por_que) {
  assert(lidos.size() == std::size(espacos));
  std::vector<std::size_t> cabe;
  for (std::size_t i = 0; i < lidos.size(); ++i)
    if (contem(lidos[i], z, a)) cabe.push_back(i);
  if (cabe.empty()) return nullptr;
  if (cabe.size() == 1) {
    por_que = std::string("o único espaço que o contém");
    return &espacos[cabe[0]];
  }
  const std::size_t k = escolha_padrao(a, cabe);
  std::string nomes;
  for (std::size_t j = 0; j < cabe.size(); ++j)
    nomes += std::string(j == 0 ? "" : j + 1 == cabe.size() ? " e " : ", ") + espacos[cabe[j]].nome;
  // The entry after the one taken that also holds it says where the choice
  // turns; the one taken says where it began.
  std::string regra;
  // An entry after k has a padrao_desde above A, or `escolha_padrao` would have taken it.
  for (std::size_t i : cabe)
    if (i > k) {
      regra = std::string("o padrão é ") + espacos[k].nome +
              " abaixo de A = " + std::to_string(espacos[i].padrao_desde);
      break;
    }
  if (regra.empty())
    regra = std::string("o padrão é ") + espacos[k].nome +
            " a partir de A = " + std::to_string(espacos[k].padrao_desde);
  por_que = "cabe nos espaços " + nomes + "; " + regra;
  return &espacos[k];
}

}  // namespace ic
