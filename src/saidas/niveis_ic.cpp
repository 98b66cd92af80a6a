/*
 * Adapts a configuration-mixing result to the level comparison and hands both to the shared text
 * and figure writers. secao_niveis_ic and svg_niveis_ic follow one path: calculados strips the
 * states, paridades_de gives the parities the space allows, and comparacao::parear matches them
 * with the measured levels. Both therefore pair alike, and both need a converged result.
 */
#include "saidas/niveis_ic.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "comum/elementos.h"
#include "fontes/espaco.h"
#include "ic/registro.h"
#include "saidas/esquema.h"
#include "saidas/texto_niveis.h"

namespace saidas {

std::vector<comparacao::calculado> calculados(const ic::resultado& r) {
  assert(r.convergiu);
  std::vector<comparacao::calculado> cs;
  // Keeps the order of r.estados; nothing is sorted here.
  for (const ic::estado& e : r.estados) cs.push_back({e.ex, e.dois_j, e.paridade});
  return cs;
}

comparacao::paridades paridades_de(const ic::interacao& h, const ic::resultado& r) {
  std::vector<int> ls;
  for (const ic::orbita& o : h.orbitas) ls.push_back(o.l);
  // Protons and neutrons count together, since the total parity depends on all valence nucleons.
  return comparacao::paridades_do_espaco(ls, r.prot_valencia + r.neut_valencia);
}

std::string referencia_interacao(const std::string& nome) {
  // The registry's citation, as data/README.md gives it.
  if (const ic::interacao_no_espaco i = ic::por_nome(nome); i.interacao != nullptr) {
    return i.interacao->referencia;
  }
  return "interação de " + nome;
}

namespace {

std::string maiusculas(std::string s) {
  // The lambda takes unsigned char because toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

std::string secao_niveis_ic(const ic::resultado& r, const ic::interacao& h,
                            const fontes::busca_niveis& b) {
  const std::string nome = medidas::nome_nucleo(r.z, r.a);
  // Must precede the dereference below: without a nuclide, b.sem supplies the reason printed
  // instead.
  if (!b.x) return texto_sem_niveis(nome, b.sem);
  const fontes::nuclideo* x = &*b.x;
  const std::vector<comparacao::calculado> cs = calculados(r);
  return texto_niveis(nome, cs, x->niveis, comparacao::parear(cs, x->niveis, paridades_de(h, r)));
}

std::string svg_niveis_ic(const ic::resultado& r, const ic::interacao& h, const fontes::nuclideo& x,
                          const std::string& interacao, const std::string& alteracao) {
  esquema e;
  e.nucleo = medidas::nome_nucleo(r.z, r.a);
  // Only a registered name is put in capitals, "usdb" as "USDB"; any other is shown as given,
  // since its case may matter to the user.
  e.calculo = ic::por_nome(interacao).interacao != nullptr ? maiusculas(interacao) : interacao;
  e.fonte_calculo = referencia_interacao(interacao);
  if (!alteracao.empty()) {
    e.calculo += " alterada";
    e.fonte_calculo += "; " + alteracao;
  }
  e.cs = calculados(r);
  e.ns = x.niveis;
  // Uses the copies already stored in e, so the pairing and the drawn levels come from the same
  // two lists.
  e.p = comparacao::parear(e.cs, e.ns, paridades_de(h, r));
  e.emax = energia_mostrada(e.cs);
  return svg_esquema(e, true);
}

}  // namespace saidas
