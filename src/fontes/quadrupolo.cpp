/*
 * Turns the rows of the IAEA quadrupole table into records and picks out those of one nucleus. The
 * row reader calls a lambda that fills one record and appends it, so the table's order is kept. An
 * unreadable spin or moment adds a warning beside the record.
 */
#include "fontes/quadrupolo.h"

#include <string_view>

#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {
namespace {

const std::vector<std::string_view> cabecalho = {"z",
                                                 "n.n+n.z",
                                                 "symbol",
                                                 "energy [keV]",
                                                 "halflife",
                                                 "spin",
                                                 "electric quadrupole [b]",
                                                 "method",
                                                 "description",
                                                 "nsr",
                                                 "journal",
                                                 "indc"};
// Indices into campos, in the order of cabecalho: a column moved in one must move in the other.
enum {
  c_z,
  c_a,
  c_simbolo,
  c_energia,
  c_meia_vida,
  c_spin,
  c_q,
  c_metodo,
  c_descricao,
  c_nsr,
  c_revista,
  c_indc
};

}  // namespace

quadrupolos ler_quadrupolos(leitor_linhas& f) {
  quadrupolos r;
  const std::string arquivo = f.caminho();
  ler_linhas_iaea(f, cabecalho, [&](const std::vector<std::string>& campos, std::size_t numero) {
    quadrupolo_medido e;
    // Only Z and A can reject a row here: the lambda returns an error text, and the empty string
    // at its end means the row was taken.
    if (!ler_natural(campos[c_z], e.z, 4) || !ler_natural(campos[c_a], e.a, 4))
      return "Z ou A não é um número: " + citar(campos[c_z]) + ", " + citar(campos[c_a]);
    e.linha = numero;
    e.energia = campos[c_energia];
    int kev = 0;
    // Read into a separate int, so that a text such as "605 + x" leaves e.kev at -1.
    if (ler_natural(e.energia, kev, 6)) e.kev = kev;
    e.jp = ler_jpi(campos[c_spin]);
    if (!e.jp.legivel) r.avisos.push_back({arquivo, numero, "spin", e.jp.texto});
    e.q = ler_momento(campos[c_q]);
    if (!e.q.legivel()) r.avisos.push_back({arquivo, numero, "electric quadrupole", e.q.texto});
    e.metodo = campos[c_metodo];
    e.referencia = referencia_iaea(campos[c_nsr], campos[c_revista]);
    r.estados.push_back(std::move(e));
    return std::string();
  });
  return r;
}

quadrupolos ler_quadrupolos(const std::string& caminho) {
  leitor_linhas f(caminho);
  return ler_quadrupolos(f);
}

// The pointers lead into t.estados, so t must outlive them and its vector must not change; no
// match gives an empty result.
std::vector<const quadrupolo_medido*> de_nucleo(const quadrupolos& t, int z, int a) {
  std::vector<const quadrupolo_medido*> r;
  for (const quadrupolo_medido& e : t.estados)
    if (e.z == z && e.a == a) r.push_back(&e);
  return r;
}

}  // namespace medidas
