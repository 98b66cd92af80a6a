/*
 * Turns converged configuration-mixing results into rows and into the Portuguese text of a
 * one-nucleus report and a many-nuclei table. A result's states become medidas::estado_ic rows
 * through linhas_ic, and both outputs print from such rows. States of two bases computed apart are
 * merged in one of two ways: as rows by junta_paridades, or as results inside texto_relatorio;
 * both sort again and measure Ex from the common lowest state. The report then sets the ground
 * state beside the extreme model and the measured values. Nothing is kept between calls: each
 * function returns its text or rows. States are numbered from 0 in the rows and from 1 in print.
 */
#include "saidas/relatorio_ic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "comum/elementos.h"
#include "comum/linhas.h"
#include "comum/prosa.h"
#include "comum/texto.h"
#include "fontes/espaco.h"
#include "fontes/jpi.h"
#include "ic/degenerados.h"
#include "saidas/formatos.h"

namespace saidas {
namespace {

using medidas::alinhar_direita;
using medidas::preencher;

std::string num(const char* forma, double x) { return medidas::numero_impresso(forma, x); }

// The sign is always asked for, but numero_impresso drops it from a value that rounds to zero:
// 0.0002 prints as "0.000". A state without a moment prints "-", so the column is never blank.
std::string texto_mu(const medidas::estado_ic& s) {
  return s.mu ? num("%+.3f", *s.mu) : std::string("-");
}

// Only exactly 1 takes the singular, so a nucleus without valence protons reads "0 prótons".
std::string contagem(int n, const char* um, const char* varios) {
  return std::to_string(n) + " " + (n == 1 ? um : varios);
}

// Starts from 0, so a result without states gives 0.
double residuo_maximo(const ic::resultado& r) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  return m;
}

// A verdict is a sentence: its tolerance has the decimal comma.
std::string texto_perto(const std::optional<bool>& p) {
  // An absent answer means that no moments were compared. The empty text lets callers append the
  // result without testing first.
  if (!p) return "";
  return std::string("; mu ") + (*p ? "dentro" : "fora") + " de " +
         medidas::decimal_prosa(medidas::tolerancia_mu, 1) + " muN do medido";
}

// The extreme model's J^pi and moment, as the comparison program shows them.
std::string extremo(const medidas::previsao& p) {
  std::string s = "J^pi " + medidas::texto_previsto(p);
  // An even-even nucleus has no odd nucleon whose level could be named, and its moment is written
  // as a plain "0" below; for odd-odd nuclei the value is marked as a sum.
  if (p.c != camadas::classe::par_par) s += " (" + medidas::texto_niveis(p) + ")";
  s += ", mu de Schmidt ";
  s += p.c == camadas::classe::par_par ? "0" : medidas::texto_real(p.muschmidt);
  s += " muN";
  if (p.c == camadas::classe::impar_impar) s += " (a soma)";
  return s;
}

}  // namespace

// Copies each state to a row in r's order, so row k describes r.estados[k]; the overload below
// relies on this. Q and the transition strengths stay unset here.
std::vector<medidas::estado_ic> linhas_ic(const ic::resultado& r, const std::string& interacao) {
  assert(r.convergiu);
  std::vector<medidas::estado_ic> es;
  for (std::size_t k = 0; k < r.estados.size(); ++k) {
    const ic::estado& x = r.estados[k];
    medidas::estado_ic e;
    e.z = r.z;
    e.a = r.a;
    e.n = r.a - r.z;
    e.interacao = interacao;
    e.dimensao = r.dimensao;
    e.indice = static_cast<int>(k);
    e.e = x.e;
    e.ex = x.ex;
    e.dois_j = x.dois_j;
    e.paridade = x.paridade;
    e.j2 = x.j2;
    // Left empty when the state has no moment, so that "none" stays distinct from a computed zero.
    if (x.tem_mu) e.mu = x.mu;
    e.residuo = x.residuo;
    es.push_back(std::move(e));
  }
  return es;
}

std::vector<medidas::estado_ic> linhas_ic(const ic::resultado& r, const std::string& interacao,
                                          const ic::eletromagnetico& em) {
  // q and tem_q run parallel to r.estados; a shorter vector would be read past its end in the loop
  // below.
  assert(em.q.size() == r.estados.size() && em.tem_q.size() == r.estados.size());
  std::vector<medidas::estado_ic> es = linhas_ic(r, interacao);
  for (std::size_t k = 0; k < es.size(); ++k)
    if (em.tem_q[k]) es[k].q = em.q[k];
  // Keeps only transitions from an excited state to state 0, stored in the row of the initial
  // state: i = 2, f = 0 fills es[2], while i = 2, f = 1 is skipped. An index beyond the rows is
  // skipped too. E2 and M1 are set separately, since a transition may have just one of them.
  for (const ic::transicao& t : em.transicoes) {
    if (t.f != 0 || t.i <= 0 || static_cast<std::size_t>(t.i) >= es.size()) continue;
    if (t.tem_e2) es[static_cast<std::size_t>(t.i)].be2_fund = t.be2;
    if (t.tem_m1) es[static_cast<std::size_t>(t.i)].bm1_fund = t.bm1;
  }
  return es;
}

// Merges the row lists of one nucleus, one list per parity, into a single list ordered by
// ic::mais_baixo. The energies must share one zero, because Ex is recomputed from their
// differences. The lists are taken by value and their rows moved out. An empty input gives an
// empty result, as r[0] is read only inside the loop.
std::vector<medidas::estado_ic> junta_paridades(std::vector<std::vector<medidas::estado_ic>> ps) {
  std::vector<medidas::estado_ic> r;
  for (auto& p : ps)
    for (auto& e : p) r.push_back(std::move(e));
  std::stable_sort(r.begin(), r.end(), [](const auto& x, const auto& y) {
    return ic::mais_baixo(x.e, x.dois_j, y.e, y.dois_j);
  });
  // Index and Ex came from each list's own lowest state and are rewritten for the merged one. With
  // + states at -10 and -8 MeV and a - state at -9, the - state goes from Ex 0 to Ex 1 and gets
  // index 1.
  for (std::size_t k = 0; k < r.size(); ++k) {
    r[k].indice = static_cast<int>(k);
    r[k].ex = r[k].e - r[0].e;
    // These strengths lead to the lowest state of the row's own list. For the other parity that is
    // not the ground state of the merged list, so they are cleared.
    if (r[k].paridade != r[0].paridade) r[k].be2_fund = r[k].bm1_fund = std::nullopt;
  }
  return r;
}

std::string texto_relatorio(const ic::resultado& r, const espaco_usado& u,
                            const medidas::nucleo_comparado* l) {
  // A list of one takes the same path as two parities; rs.size() == 1 then selects the wording for
  // a single basis.
  return texto_relatorio(std::vector<ic::resultado>{ic::sem_vetores(r)}, u, l);
}

// Builds the report from one result per basis, all converged and of the same nucleus. l may be
// null, which ends the report after the mixing model's line; when it is used, l->nubase must not
// be null.
std::string texto_relatorio(const std::vector<ic::resultado>& rs, const espaco_usado& u,
                            const medidas::nucleo_comparado* l) {
  assert(!rs.empty());
  // One result holding the states of all, lowest first.
  ic::resultado r = ic::sem_vetores(rs[0]);
  // Z, A, M and the valence counts stay those of rs[0], while states and iterations are gathered
  // from all results. r.dimensao also stays that of rs[0], so with several bases the dimensions
  // must be read from rs.
  r.estados.clear();
  r.iteracoes = 0;
  for (const ic::resultado& x : rs) {
    assert(x.convergiu && x.z == r.z && x.a == r.a);
    r.estados.insert(r.estados.end(), x.estados.begin(), x.estados.end());
    r.iteracoes += x.iteracoes;
  }
  std::stable_sort(r.estados.begin(), r.estados.end(),
                   [](const ic::estado& x, const ic::estado& y) {
                     return ic::mais_baixo(x.e, x.dois_j, y.e, y.dois_j);
                   });
  // Each result measured Ex from its own lowest state; the merged list needs one common reference.
  // Only ex changes in the loop, so estados[0].e stays valid as the origin.
  for (ic::estado& e : r.estados) e.ex = e.e - r.estados[0].e;
  assert(r.convergiu && !r.estados.empty());
  const int n = r.a - r.z;
  std::string s = "Núcleo " + medidas::nome_nucleo(r.z, r.a) + " (Z = " + std::to_string(r.z) +
                  ", N = " + std::to_string(n) + ", A = " + std::to_string(r.a) + ")\n";
  s += "Espaço de valência: " + (u.espaco.empty() ? std::string() : u.espaco + " ") + "(" +
       u.orbitas + ") sobre o caroço " + u.caroco + ", interação " + u.interacao + "\n";
  if (!u.escolha.empty()) s += "Espaço escolhido: " + u.escolha + "\n";
  if (!u.alteracao.empty()) s += u.alteracao + "\n";
  s += "Valência: " + contagem(r.prot_valencia, "próton", "prótons") + " e " +
       contagem(r.neut_valencia, "nêutron", "nêutrons") + "\n";
  s += "Dimensão da base (M = " + medidas::texto_j(r.dois_m) + "): ";
  if (rs.size() == 1) {
    s += std::to_string(r.dimensao) + "\n\n";
  } else {
    // A space of both parities: a basis for each, computed apart.
    for (std::size_t k = 0; k < rs.size(); ++k)
      s += std::string(k == 0 ? "" : " e ") + std::to_string(rs[k].dimensao) + " (paridade " +
           (rs[k].paridade > 0 ? "+" : "-") + ")";
    s += "\n\n";
  }
  s += "Estados mais baixos (energia de valência, sem a do caroço)\n";
  // The spacing is written by hand to match the widths 8, 12, 11, 7, 10 and 11 of the rows below;
  // change both together.
  s += "  estado     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n";
  const std::vector<medidas::estado_ic> es = linhas_ic(r, u.interacao);
  for (const medidas::estado_ic& e : es) {
    s += alinhar_direita(std::to_string(e.indice + 1), 8) + alinhar_direita(num("%.3f", e.e), 12) +
         alinhar_direita(num("%.3f", e.ex), 11) + alinhar_direita(medidas::texto_jpi_ic(e), 7) +
         alinhar_direita(num("%.4f", e.j2), 10) + alinhar_direita(texto_mu(e), 11) + "\n";
  }
  s += "Resíduo alcançado: " + num("%.1e", residuo_maximo(r)) + " MeV (no máximo " +
       num("%.0e", u.tolerancia) + "), em " + std::to_string(r.iteracoes) + " produtos H·v\n";
  // States of one J at one energy (a Hamiltonian with a part switched off):
  // any combination of them is a state too, so their moments are those of
  // the combination computed, not of the level.
  for (std::size_t i = 0; i < es.size();) {
    // Finds the run [i, f) of adjacent states on one level. Each candidate is compared with the
    // first of the run, not with its neighbour, so small energy steps cannot add up along the run.
    // If states 2 to 4 coincide, i = 1 and f ends at 4, and the sentence names 2 and 4.
    std::size_t f = i + 1;
    while (f < es.size() && ic::mesmo_nivel(es[f].e, es[f].dois_j, es[f].paridade, es[i].e,
                                            es[i].dois_j, es[i].paridade))
      ++f;
    if (f - i > 1)
      s += ic::frase_degenerados(es[i].indice + 1, es[f - 1].indice + 1,
                                 medidas::texto_jpi_ic(es[i])) +
           "\n";
    i = f;
  }
  s += std::string(nota_energia) + "\n";
  // With each kind of nucleon absent from the shell or filling it, there is
  // one way to place them: the closed core and nothing above it. In a space
  // of both parities that is one state in both bases together.
  std::int64_t dimensoes = 0;
  // The sum covers all bases: dimensions 1 and 0 give the sentence below, 1 and 1 do not.
  for (const ic::resultado& x : rs) dimensoes += x.dimensao;
  if (dimensoes == 1) {
    s += "Um só estado: os núcleons de valência vazios ou cheios na camada só se arranjam de um "
         "modo, e neste espaço o caroço não se excita (os estados excitados deste núcleo têm "
         "núcleons fora do espaço)\n";
  }
  s += "\n";

  const medidas::estado_ic& f = es[0];
  s += "Estado fundamental\n";
  if (rs.size() > 1) {
    // The lowest state of the other parity, to say how far the ground state is below it.
    const ic::estado* outro = nullptr;
    // The states are sorted, so the first of the other parity is its lowest, and its ex is already
    // the distance from the ground state.
    for (const ic::estado& e : r.estados)
      if (outro == nullptr && e.paridade != f.paridade) outro = &e;
    s += std::string("  Paridade ") + (f.paridade > 0 ? "+" : "-") +
         ": o estado mais baixo de paridade " + (f.paridade > 0 ? "-" : "+");
    s += outro != nullptr ? " está " + num("%.3f", outro->ex) + " MeV acima\n"
                          : " fica acima dos estados mostrados\n";
  }
  s += "  Mistura de configurações: J^pi " + medidas::texto_jpi_ic(f) + ", mu " +
       (f.mu ? texto_mu(f) + " muN" : std::string("- (J = 0)")) + "\n";
  // Tested before l, so a reason given here replaces the whole comparison even when a measured row
  // was passed.
  if (!u.sem_medidas.empty()) {
    s += "  Modelo extremo e medida: " + u.sem_medidas + "\n";
    return s;
  }
  if (l == nullptr) {
    s += "  Modelo extremo e medida: o NUBASE2020 não tem este estado fundamental\n";
    return s;
  }
  s += "  Modelo extremo: " + extremo(l->previsao) + "\n";
  s += "  Medido: J^pi " +
       (l->nubase->jp.texto.empty() ? "-" : medidas::visivel(l->nubase->jp.texto)) +
       " (NUBASE2020), mu ";
  // Three cases: no text means no measured value; text with a null momento already carries its own
  // explanation and gets no unit; otherwise unit and source are added.
  const std::string mu = medidas::texto_momento(*l);
  if (mu.empty()) {
    s += "sem valor medido";
  } else if (l->momento == nullptr) {
    s += mu;  // a second-source moment that was not used, with the reason
  } else {
    s += mu + " muN (" + medidas::texto_fonte(*l) + ")";
  }
  s += "\n";
  // The mixing verdict is computed here from the lowest state, while the extreme model's verdict
  // below comes ready in l. l->momento can still be null at this point.
  const medidas::comparacao_ic c = medidas::comparar_ic(f, *l->nubase, l->momento);
  s += std::string("  Veredito da mistura: ") + medidas::texto_veredito(c.v);
  if (c.tentativo && c.v != medidas::veredito::sem_atribuicao) s += " (atribuição tentativa)";
  s += texto_perto(c.mu_perto) + "\n";
  s += std::string("  Veredito do modelo extremo: ") + medidas::texto_veredito(l->veredito.v);
  if (l->veredito.tentativo && l->veredito.v != medidas::veredito::sem_atribuicao) {
    s += " (atribuição tentativa)";
  }
  // Only odd-A nuclei have their Schmidt moment judged, not the odd-odd sum nor the even-even
  // zero.
  const bool impar_a = l->previsao.c == camadas::classe::proton_impar ||
                       l->previsao.c == camadas::classe::neutron_impar;
  // The null test must come before the sign test, and the sign test before the reading is used:
  // the difference is between signed values, so +1 and -1 are 2 apart. A difference equal to the
  // tolerance counts as within it.
  if (impar_a && l->momento != nullptr && l->momento->mu.com_sinal()) {
    s += texto_perto(std::abs(l->previsao.muschmidt - l->momento->mu.leituras[0].valor) <=
                     medidas::tolerancia_mu);
  }
  s += "\n";
  return s;
}

// Ends without a line break; the report and the table footer each add their own.
const char* const nota_energia =
    "E: energia nuclear dos núcleons de valência, sem a do caroço e sem a coulombiana (núcleos "
    "espelho têm o mesmo E; não serve para energias de separação)";

// The column widths, 87 in all, must stay equal to those in linhas_tabela_ic.
std::string cabecalho_tabela_ic() {
  return preencher("Núcleo", 7) + alinhar_direita("Z", 4) + alinhar_direita("N", 4) +
         alinhar_direita("dimensão", 12) + alinhar_direita("estado", 8) +
         alinhar_direita("E (MeV)", 13) + alinhar_direita("Ex (MeV)", 11) +
         alinhar_direita("J^pi", 7) + alinhar_direita("<J^2>", 10) +
         alinhar_direita("mu (muN)", 11) + "\n";
}

// Rows keep the order given and carry no header, so a caller can print the table nucleus by
// nucleus. Energies have six decimals here against three in the report. An empty list gives "".
std::string linhas_tabela_ic(const std::vector<medidas::estado_ic>& es) {
  std::string s;
  for (const medidas::estado_ic& e : es) {
    s += preencher(medidas::nome_nucleo(e.z, e.a), 7) + alinhar_direita(std::to_string(e.z), 4) +
         alinhar_direita(std::to_string(e.n), 4) + alinhar_direita(std::to_string(e.dimensao), 12) +
         alinhar_direita(std::to_string(e.indice + 1), 8) + alinhar_direita(num("%.6f", e.e), 13) +
         alinhar_direita(num("%.6f", e.ex), 11) + alinhar_direita(medidas::texto_jpi_ic(e), 7) +
         alinhar_direita(num("%.4f", e.j2), 10) + alinhar_direita(texto_mu(e), 11) + "\n";
  }
  return s;
}

// A limite of 0 or less means that memory, not a dimension, was the limit: one nucleus with limite
// 0 reads "1 núcleo do espaço acima do limite (memória) ficou de fora". Verb and noun both agree
// with the count, and no line break is added.
std::string omitidos_tabela_ic(std::size_t omitidos, std::int64_t limite) {
  assert(omitidos > 0);
  return medidas::inteiro_prosa(static_cast<std::int64_t>(omitidos)) +
         (omitidos == 1 ? " núcleo" : " núcleos") + " do espaço acima do limite (" +
         (limite > 0 ? "dimensão " + medidas::inteiro_prosa(limite) : std::string("memória")) +
         (omitidos == 1 ? ") ficou de fora" : ") ficaram de fora");
}

// Skips the omission line when nothing was left out, which also keeps the assertion in
// omitidos_tabela_ic.
std::string rodape_tabela_ic(std::size_t omitidos, std::int64_t limite) {
  return (omitidos > 0 ? omitidos_tabela_ic(omitidos, limite) + "\n" : std::string()) +
         nota_energia + "\n";
}

std::string texto_tabela_ic(const std::vector<medidas::estado_ic>& es, std::size_t omitidos,
                            std::int64_t limite) {
  return cabecalho_tabela_ic() + linhas_tabela_ic(es) + rodape_tabela_ic(omitidos, limite);
}

}  // namespace saidas
