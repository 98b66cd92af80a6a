/*
 * Turns computed nuclear states and their E2 and M1 observables, with measured values beside them,
 * into Portuguese report text and an SVG figure. Two entry points share one section builder:
 * computed results go straight in, while table rows are first rebuilt as results of the same
 * shape. The builder merges the parities into one energy-ordered list, and the numbers given there
 * label the moments, the comparisons and the transitions. The yrast functions work separately from
 * a band of levels, taking excitation energies from the lowest level found and E_gamma from the
 * level two units of J below. Angular momenta are held doubled throughout.
 */
#include "saidas/eletromagnetico_ic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "comum/linhas.h"
#include "comum/prosa.h"
#include "comum/texto.h"
#include "saidas/figuras.h"
#include "saidas/formatos.h"
#include "saidas/niveis_ic.h"
#include "saidas/svg.h"

namespace saidas {
namespace {

std::string num(const char* forma, double x) { return medidas::numero_impresso(forma, x); }

std::string dir(const std::string& s, std::size_t w) { return medidas::alinhar_direita(s, w); }

// J arrives doubled so that half-integers stay exact: 4 stands for J = 2 and 5 for J = 5/2. A
// parity that is not positive prints as "-", so callers pass +1 or -1.
std::string jpi(int dois_j, int paridade) {
  return medidas::texto_j(dois_j) + (paridade > 0 ? "+" : "-");
}

// The states of every parity in the report's order: lowest first, as the
// report joins them (a stable sort of the parities one after the other).
struct lugar {
  std::size_t k;  // which result
  int i;          // which state of it
  double e;
  int dois_j;
};
// Flattens the results into one list while keeping (k, i), the way back to each state's Q and
// transitions in em[k]. The sort is stable, so states that compare equal keep the order of their
// results.
std::vector<lugar> ordem(const std::vector<ic::resultado>& rs) {
  std::vector<lugar> v;
  for (std::size_t k = 0; k < rs.size(); ++k)
    for (std::size_t i = 0; i < rs[k].estados.size(); ++i)
      v.push_back({k, static_cast<int>(i), rs[k].estados[i].e, rs[k].estados[i].dois_j});
  // A degenerate level's states by J, as the report's list (ic::mais_baixo).
  std::stable_sort(v.begin(), v.end(), [](const lugar& x, const lugar& y) {
    return ic::mais_baixo(x.e, x.dois_j, y.e, y.dois_j);
  });
  return v;
}

// What the table's sign means, when it is not a measured one.
std::string sinal(const medidas::momento& q) {
  // One reading is enough to set a flag. The order of the tests below matters: an unknown sign
  // outranks a presumed one, and the note on two readings appears only when neither flag is set.
  bool desconhecido = false, presumido = false;
  for (const medidas::leitura& l : q.leituras) {
    desconhecido = desconhecido || l.s == medidas::sinal::desconhecido;
    presumido = presumido || l.s == medidas::sinal::presumido;
  }
  if (desconhecido) return "; só o módulo: o sinal não foi medido";
  if (presumido) return "; o sinal entre parênteses não foi medido";
  if (q.leituras.size() > 1) return "; duas leituras que a medida não separa";
  return "";
}

}  // namespace

std::string texto_convencoes(const ic::parametros_em& p, double hw, double b2) {
  return ic::frase_convencoes(p, hw, b2);
}

namespace {

// The section; `da_tabela`: the transitions are only those to the lowest
// state, as a committed table keeps them.
std::string secao(const std::vector<ic::resultado>& rs, const std::vector<ic::eletromagnetico>& em,
                  const ic::parametros_em& p, const medidos_em& m, bool da_tabela) {
  // The two vectors are walked with the same index, and the front elements are read without a
  // further check. The assertion vanishes in a build with NDEBUG, so the caller must keep the
  // precondition.
  assert(!rs.empty() && rs.size() == em.size());
  const std::vector<lugar> v = ordem(rs);
  // The report's number of state i of result k, from 1.
  std::map<std::pair<std::size_t, int>, std::size_t> numero;
  // Every state gets an entry here, so the later lookups with operator[] find a number and never
  // insert a zero.
  for (std::size_t n = 0; n < v.size(); ++n) numero[{v[n].k, v[n].i}] = n + 1;
  // The zero of excitation energy is the lowest state of any parity, not the lowest of each
  // result.
  const double e0 = v.front().e;
  auto est = [&](std::size_t k, int i) -> const ic::estado& { return rs[k].estados[i]; };

  std::string s = "Observáveis eletromagnéticos\n";
  s += "  " + texto_convencoes(p, em[0].hw, em[0].b2) + "\n";
  s += "  Q: momento de quadrupolo espectroscópico, em M = J\n";
  s += std::string("  B: de cada estado para ") +
       (da_tabela ? "o mais baixo do núcleo (a tabela só guarda esses)"
                  : "cada um mais baixo que as regras de seleção permitem") +
       "; convenção de Edmonds, B(i -> f) = |<f||T||i>|² / (2 J_i + 1)\n";

  // The moments.
  s += "\n  estado   J^pi   Ex (MeV)    Q (e fm²)\n";
  bool algum_q = false;
  for (std::size_t n = 0; n < v.size(); ++n) {
    const std::size_t k = v[n].k;
    const int i = v[n].i;
    const double e = v[n].e;
    const ic::estado& x = est(k, i);
    // A state without Q is skipped but keeps its number. If state 1 is a 0+, the table starts at
    // 2, and the numbers still agree with those in the transitions.
    if (!em[k].tem_q[i]) continue;
    algum_q = true;
    s += dir(std::to_string(n + 1), 8) + dir(jpi(x.dois_j, x.paridade), 7) +
         dir(num("%.3f", e - e0), 11) + dir(num("%+.2f", em[k].q[i]), 13) + "\n";
  }
  if (!algum_q) s += "  (nenhum estado com J ≥ 1: Q é zero em J = 0 e J = 1/2)\n";

  // The measured moments, the n-th row of a J^pi beside the n-th computed
  // state of that J^pi.
  s += "\n  Q medido (IAEA, N. J. Stone, INDC(NDS)-0833, 2021; em b, 1 b = 100 e fm²)\n";
  // A reason for a table that was not read comes before the empty-list message; otherwise an
  // unread table would be reported as one that lacks the nucleus.
  if (!m.sem_q.empty()) {
    s += "    " + m.sem_q + "\n";
  } else if (m.q.empty()) {
    s += "    a tabela não tem este núcleo\n";
  }
  std::map<std::pair<int, int>, int> vistos;  // rows of each J^pi compared so far
  // A copy of the pointers is sorted, since m is const. Rising energy puts the measured rows in
  // the same sense as v, which the pairing by position within a J^pi depends on.
  std::vector<const medidas::quadrupolo_medido*> comparaveis = m.q;
  std::stable_sort(comparaveis.begin(), comparaveis.end(),
                   [](const medidas::quadrupolo_medido* x, const medidas::quadrupolo_medido* y) {
                     return x->kev < y->kev;
                   });
  for (const medidas::quadrupolo_medido* q : comparaveis) {
    const std::string onde = (q->kev == 0 ? std::string("no estado fundamental ")
                                          : "no nível de " + q->energia + " keV, ") +
                             q->jp.texto;
    const std::string fonte = " (" + q->metodo + ", " + q->referencia + ")";
    // A negative kev marks an energy that was not given. Such a row, or one whose J^pi is not
    // firm, is still printed with its reason but takes no part in the pairing.
    if (q->kev < 0 || !q->jp.firme()) {
      s += "    medido " + onde + ": " + q->q.texto + " b" + fonte +
           "; não comparado: " + (q->kev < 0 ? "energia não dada" : "J^pi não firme") + "\n";
      continue;
    }
    // The text is quoted as it stands in the table, because no number could be read from it.
    if (!q->q.legivel()) {
      s += "    medido " + onde + ": " + medidas::citar(q->q.texto) + fonte +
           "; não comparado: o valor não se lê\n";
      continue;
    }
    const medidas::valor_jpi vj = q->jp.valores[0];
    // The post-increment gives this row's rank from 0 and reserves the next one. The first 2+ row
    // gets 0 and the second gets 1, counted apart from the rows of other J^pi.
    const int ordem_j = vistos[{vj.dois_j, vj.paridade}]++;
    int achados = 0;
    const lugar* par = nullptr;
    for (const lugar& l : v) {
      const ic::estado& x = est(l.k, l.i);
      // The short circuit makes achados count only states with the right J and parity. For rank 1,
      // the first match compares 0 with 1 and moves on; the second compares 1 with 1 and is taken.
      if (x.dois_j == vj.dois_j && x.paridade == vj.paridade && achados++ == ordem_j) {
        par = &l;
        break;
      }
    }
    // Reached when the table has more rows of this J^pi than there are computed states of it,
    // including when there are none.
    if (par == nullptr) {
      s += "    medido " + onde + ": " + q->q.texto + " b" + fonte + "; nenhum estado " +
           jpi(vj.dois_j, vj.paridade) + " calculado para comparar\n";
      continue;
    }
    // The computed Q is in e fm² and the table's in b, hence the division by 100 below: -15 e fm²
    // prints as -0.150 b.
    const double qc = em[par->k].q[par->i];
    s += "    estado " + std::to_string(numero[{par->k, par->i}]) + " (" +
         jpi(vj.dois_j, vj.paridade) + "): calculado " + num("%+.3f", qc / 100) + " b; medido " +
         q->q.texto + " b " + onde + fonte + sinal(q->q) + "\n";
  }

  // The transitions.
  s += "\n  Transições                  B(E2) (e² fm⁴)   B(M1) (muN²)\n";
  struct linha {
    std::size_t ni, nf;
    std::string t;
  };
  std::vector<linha> ls;
  for (std::size_t k = 0; k < rs.size(); ++k)
    for (const ic::transicao& t : em[k].transicoes) {
      // A transition's i and f are indices within result k alone. They are translated to report
      // numbers, since index 0 of the second parity is usually not state 1.
      const std::size_t ni = numero[{k, t.i}], nf = numero[{k, t.f}];
      const ic::estado& xi = est(k, t.i);
      const ic::estado& xf = est(k, t.f);
      // The row's text is built now but stored with its two numbers, so that the rows can be
      // sorted across parities afterwards. A multipole that the transition lacks shows "-" instead
      // of a zero.
      ls.push_back({ni, nf,
                    dir(std::to_string(ni), 6) + " " +
                        medidas::preencher(jpi(xi.dois_j, xi.paridade), 5) + " -> " +
                        dir(std::to_string(nf), 2) + " " +
                        medidas::preencher(jpi(xf.dois_j, xf.paridade), 5) +
                        dir(t.tem_e2 ? num("%.2f", t.be2) : "-", 17) +
                        dir(t.tem_m1 ? num("%.4f", t.bm1) : "-", 15) + "\n"});
    }
  // Transitions were gathered parity by parity; sorting by initial and then final number
  // interleaves them in the report's order.
  std::sort(ls.begin(), ls.end(), [](const linha& x, const linha& y) {
    return x.ni != y.ni ? x.ni < y.ni : x.nf < y.nf;
  });
  for (const linha& l : ls) s += l.t;
  if (ls.empty()) s += "  (nenhuma: E2 e M1 não ligam estes estados)\n";

  // B(E2; 2+ -> 0+) beside the value the half-life gives, for an even-even
  // nucleus.
  if (rs[0].z % 2 != 0 || (rs[0].a - rs[0].z) % 2 != 0) return s;
  // Only nuclei with even Z and even N get this far; with Z = 8 and A = 18, for instance, N = 10
  // passes. For the others the section has already ended.
  s += "\n  B(E2; 2+ -> 0+) medido, derivado (RIPL-3, IAEA 2023, de ENSDF): ";
  if (!m.be2.x) {
    s += "nenhum (" + m.be2.sem + ")\n";
  } else {
    // The derivation gives the whole decay rate to one gamma. When the level has more gammas, this
    // one carries only part of the rate, so the printed B can only be too large, and the text
    // calls it an upper limit.
    const comparacao::be2_derivado& d = *m.be2.x;
    s += num("%.1f", d.be2) + " e² fm⁴, da meia-vida " + d.meia_vida + " s do nível " +
         std::to_string(d.nivel) + " (" + num("%.6f", d.energia) + " MeV) e do gama de " +
         num("%.4f", d.egama) + " MeV para o fundamental (alfa " + num("%.3e", d.alfa) +
         "), supondo que esse gama é o único ramo" +
         (d.gamas > 1
              ? " (o nível tem " + std::to_string(d.gamas) + " gamas: o valor é um limite superior)"
              : std::string()) +
         ": B = 1 / (1.223e9 s^-1 E^5 tau (1 + alfa)), tau = T1/2 / ln 2\n";
  }
  // The computed one: the first 2+ to the lowest state, a 0+.
  const lugar* dois = nullptr;
  for (const lugar& l : v)
    if (est(l.k, l.i).dois_j == 4 && est(l.k, l.i).paridade > 0) {
      dois = &l;
      break;
    }
  const ic::estado& fundo = est(v[0].k, v[0].i);
  // Transition indices have meaning only inside one result, so both states must come from the same
  // k before t.i and t.f are compared with them.
  if (dois != nullptr && fundo.dois_j == 0 && fundo.paridade > 0 && dois->k == v[0].k) {
    for (const ic::transicao& t : em[dois->k].transicoes)
      if (t.i == dois->i && t.f == v[0].i)
        s += "  B(E2; 2+ -> 0+) calculado: " + num("%.1f", t.be2) + " e² fm⁴ (estado " +
             std::to_string(numero[{dois->k, dois->i}]) + " -> 1)\n";
  } else {
    // The lowest state is examined first: if it is not a 0+, that is the reason given, even when a
    // 2+ was also not found.
    s += "  B(E2; 2+ -> 0+) calculado: nenhum (" +
         std::string(fundo.dois_j != 0 || fundo.paridade < 0 ? "o estado mais baixo não é 0+"
                                                             : "nenhum 2+ entre os calculados") +
         ")\n";
  }
  return s;
}

}  // namespace

std::string secao_em(const std::vector<ic::resultado>& rs,
                     const std::vector<ic::eletromagnetico>& em, const ic::parametros_em& p,
                     const medidos_em& m) {
  // False keeps the heading that announces transitions to every allowed lower state, not only to
  // the lowest.
  return secao(rs, em, p, m, false);
}

// Rebuilds results from table rows so that the one section builder serves both sources. The rows
// must come lowest first: the position of a row within its parity becomes its state index.
std::string secao_em_tabela(const std::vector<const medidas::estado_ic*>& linhas,
                            const medidos_em& m) {
  assert(!linhas.empty());
  if (!linhas[0]->com_em) return "";
  // The rows as one result per parity, the ground state's first, and the
  // table's numbers as the library's would hold them.
  const medidas::estado_ic& f = *linhas[0];
  std::vector<ic::resultado> rs;
  std::vector<ic::eletromagnetico> em;
  const ic::parametros_em p;
  // The parity of the first row goes first, which puts the nucleus' lowest state at index 0 of
  // rs[0].
  for (const int par : {f.paridade, -f.paridade}) {
    ic::resultado r;
    r.z = f.z;
    r.a = f.a;
    r.convergiu = true;
    ic::eletromagnetico x;
    // The oscillator values are recomputed from A with default parameters, because the conventions
    // line prints them from em[0].
    x.hw = ic::hbar_omega(p, f.a);
    x.b2 = ic::b_quadrado(x.hw);
    for (const medidas::estado_ic* l : linhas) {
      if (l->paridade != par) continue;
      const int i = static_cast<int>(r.estados.size());
      ic::estado e;
      e.e = l->e;
      e.ex = l->ex;
      e.dois_j = l->dois_j;
      e.paridade = l->paridade;
      e.j2 = l->j2;
      e.tem_mu = l->mu.has_value();
      e.mu = l->mu.value_or(0.0);
      e.residuo = l->residuo;
      r.estados.push_back(e);
      // Q and its flag are pushed for every row, even an absent one as 0.0, so that both vectors
      // stay indexed like r.estados.
      x.tem_q.push_back(l->q.has_value());
      x.q.push_back(l->q.value_or(0.0));
      // The first row of a parity cannot decay to itself, hence i > 0. Final index 0 is the
      // nucleus' lowest state within its own parity; E2 and M1 do not change parity, so a row of
      // the other one has no such transition to it.
      if (i > 0 && (l->be2_fund || l->bm1_fund)) {
        ic::transicao t;
        t.i = i;
        t.f = 0;
        t.tem_e2 = l->be2_fund.has_value();
        t.tem_m1 = l->bm1_fund.has_value();
        t.be2 = l->be2_fund.value_or(0.0);
        t.bm1 = l->bm1_fund.value_or(0.0);
        x.transicoes.push_back(t);
      }
    }
    // A parity without rows adds nothing to either vector, which keeps rs and em the same length.
    // The first row's parity is never empty, so rs has at least one result.
    if (r.estados.empty()) continue;
    r.dimensao = linhas[0]->paridade == par ? f.dimensao : 0;
    rs.push_back(std::move(r));
    em.push_back(std::move(x));
  }
  return secao(rs, em, p, m, true);
}

// Writes one row per computed level, looking up the measured level of the same J, then the notes
// and the energy ratios. The measured levels must have at least one J value each, since the first
// is read unchecked.
std::string texto_yrast(const ic::banda_yrast& b, const std::string& nome,
                        const ic::parametros_em& p, int paridade,
                        const std::vector<const fontes::nivel_medido*>& medidos,
                        const std::string& sem) {
  assert(!b.niveis.empty());
  std::string s = "Banda yrast de " + nome + " (o estado mais baixo de cada J, na base de M = J)\n";
  s += "  " + texto_convencoes(p, b.hw, b.b2) + "\n";
  // The lowest level found gives the zero of energy, whatever its J. It stays null only if no
  // level was found, and then no row below dereferences it.
  const ic::nivel_yrast* base = nullptr;
  for (const ic::nivel_yrast& n : b.niveis)
    if (n.achado && (base == nullptr || n.e < base->e)) base = &n;
  // Keyed by doubled J, one level for each; if two shared a J, the later one in the vector would
  // stay.
  std::map<int, const fontes::nivel_medido*> med;
  for (const fontes::nivel_medido* l : medidos) med[l->jp.valores[0].dois_j] = l;
  // The measured energies get their own zero, the lowest measured level, so each side's Ex is
  // relative to its own base.
  const fontes::nivel_medido* med0 = nullptr;
  for (const fontes::nivel_medido* l : medidos)
    if (med0 == nullptr || l->energia < med0->energia) med0 = l;
  s += "\n   J^pi   dimensão   Ex (MeV)   Q (e fm²)   B(E2; J -> J-2)   Egama (MeV)"
       "   | medido: nível   Ex (MeV)   Egama (MeV)\n";
  for (std::size_t k = 0; k < b.niveis.size(); ++k) {
    const ic::nivel_yrast& n = b.niveis[k];
    std::string l = dir(jpi(n.dois_j, paridade), 7) + dir(medidas::inteiro_prosa(n.dimensao), 11);
    if (!n.achado) {
      // The message fills 55 columns, the sum of the four cells it replaces (11 + 12 + 18 + 14),
      // so the measured half stays aligned.
      l += medidas::preencher("   nenhum estado desse J achado na base de M = J", 55);
    } else {
      l += dir(num("%.3f", n.e - base->e), 11) + dir(n.dois_j >= 2 ? num("%+.2f", n.q) : "-", 12) +
           dir(n.tem_be2 ? num("%.2f", n.be2) : "-", 18);
      // J - 2 is 4 less in doubled units. The level is searched by J, not taken from the previous
      // row, because the band may hold every J or have gaps; without it Egama shows "-".
      const ic::nivel_yrast* ant = nullptr;
      for (const ic::nivel_yrast& x : b.niveis)
        if (x.achado && x.dois_j == n.dois_j - 4) ant = &x;
      l += dir(ant != nullptr ? num("%.3f", n.e - ant->e) : "-", 14);
      if (!n.convergiu) l += " (não convergiu)";
    }
    l += "   |";
    const auto m = med.find(n.dois_j);
    if (m == med.end()) {
      l += "            -";
    } else {
      l += dir(std::to_string(m->second->numero), 13) +
           dir(num("%.3f", m->second->energia - med0->energia), 11);
      // The same step on the measured side: both J and J - 2 must have been measured for an Egama
      // to appear.
      const auto m2 = med.find(n.dois_j - 4);
      l += dir(m2 != med.end() ? num("%.3f", m->second->energia - m2->second->energia) : "-", 14);
    }
    while (!l.empty() && l.back() == ' ') l.pop_back();
    s += l + "\n";
  }
  {
    // Collects the levels obtained in the M = 0 basis and whether their J are even or odd, to name
    // the half of that basis in the note. J = 2 has dois_j = 4, a multiple of 4; J = 3 has 6,
    // which is not.
    std::vector<std::string> de_m0;
    bool par = false, impar = false;
    for (const ic::nivel_yrast& n : b.niveis)
      if (n.achado && n.de_m_zero) {
        de_m0.push_back(jpi(n.dois_j, paridade));
        (n.dois_j % 4 == 0 ? par : impar) = true;
      }
    if (!de_m0.empty()) {
      // Joins the names as Portuguese prose: three entries become "0+, 2+ e 4+", since only the
      // last is preceded by " e ".
      std::string lista = de_m0[0];
      for (std::size_t k = 1; k < de_m0.size(); ++k)
        lista += (k + 1 == de_m0.size() ? " e " : ", ") + de_m0[k];
      const bool um = de_m0.size() == 1;
      const std::string metade = par && impar ? "da metade de J par ou da de J ímpar"
                                 : par        ? "da metade de J par"
                                              : "da metade de J ímpar";
      s += "  " + lista + (um ? ": achado" : ": achados") + " entre os mais baixos " + metade +
           " da base de M = 0 (menor que a de M = J) e " + (um ? "levado" : "levados") +
           " a M = J por J+; os outros J, buscados na base de M = J\n";
    }
  }
  s += "  Egama = E(J) - E(J-2); onde Egama cai ao subir J, a banda dobra para trás "
       "(backbending): outra configuração passa a ser a mais baixa\n";
  if (b.tem_razao_e)
    s += "  E(4+)/E(2+) = " + num("%.2f", b.razao_e) + " (rotor 10/3 = 3.33, vibrador 2)\n";
  if (b.tem_razao_b)
    s += "  B(E2; 4+ -> 2+)/B(E2; 2+ -> 0+) = " + num("%.2f", b.razao_b) +
         " (rotor 10/7 = 1.43, vibrador 2)\n";
  {
    // Doubled J of 0, 4 and 8 are the levels 0, 2 and 4. The ratio needs all three, and the 2
    // strictly above the 0 so that the denominator is positive.
    const auto m0 = med.find(0), m2 = med.find(4), m4 = med.find(8);
    if (m0 != med.end() && m2 != med.end() && m4 != med.end() &&
        m2->second->energia > m0->second->energia)
      s += "  medido: E(4+)/E(2+) = " +
           num("%.2f", (m4->second->energia - m0->second->energia) /
                           (m2->second->energia - m0->second->energia)) +
           "\n";
  }
  if (medidos.empty()) {
    s += "  Medido: " + sem + "\n";
  } else {
    s += "  Medido: o nível mais baixo de J^pi firme de cada J (RIPL-3, IAEA 2023, de ENSDF); "
         "um nível de J^pi tentativo mais baixo pode ser o yrast de fato\n";
  }
  return s;
}

}  // namespace saidas

namespace saidas {
namespace {

std::string px(double v) { return medidas::texto_pixel(v); }

// Here j is the real J, not doubled, so 5/2 is drawn at 2.5; rotulo becomes the tooltip of the
// mark.
struct ponto {
  double j, y;
  std::string rotulo;
};

// One panel: axes from 0 to the largest J and y, the computed points joined
// by a full black line, the measured by a dashed grey one.
void painel(std::string& s, const char* id, double x0, double y0, double w, double h,
            const std::string& titulo, const std::string& eixo_y, const std::vector<ponto>& calc,
            const std::vector<ponto>& med) {
  // These starting values keep both ranges above zero, so the scales never divide by zero, even
  // with no points. They also keep y = 0 inside the axis, while a negative Egama lowers ymin.
  double jmax = 1, ymin = 0, ymax = 0.1;
  for (const std::vector<ponto>* v : {&calc, &med})
    for (const ponto& p : *v) {
      jmax = std::max(jmax, p.j);
      ymax = std::max(ymax, p.y);
      ymin = std::min(ymin, p.y);
    }
  ymax *= 1.05;
  const auto xp = [&](double j) { return x0 + w * j / jmax; };
  // SVG's y grows downward, so the value is subtracted from the bottom edge: ymin falls on y0 + h
  // and ymax on y0.
  const auto yp = [&](double y) { return y0 + h - h * (y - ymin) / (ymax - ymin); };
  s += std::string("<g id=\"") + id + "\">\n";
  medidas::texto(s, x0 + w / 2, y0 - 14, titulo,
                 " text-anchor=\"middle\" font-size=\"13\" font-weight=\"bold\"");
  medidas::linha_svg(s, x0, y0 + h, x0 + w, y0 + h, " stroke=\"#000000\"");
  medidas::linha_svg(s, x0, y0, x0, y0 + h, " stroke=\"#000000\"");
  // Beyond J = 12 only every second integer gets a tick, to keep the labels apart. Half-integer J
  // fall between ticks.
  const int passo_j = jmax > 12 ? 2 : 1;
  for (int j = 0; j <= jmax + 1e-9; j += passo_j) {
    medidas::linha_svg(s, xp(j), y0 + h, xp(j), y0 + h + 5, " stroke=\"#000000\"");
    medidas::texto(s, xp(j), y0 + h + 18, std::to_string(j),
                   " text-anchor=\"middle\" font-size=\"11\"");
  }
  medidas::texto(s, x0 + w / 2, y0 + h + 36, "J", " text-anchor=\"middle\"");
  // The step doubles until at most 10 intervals fit. A range of 12.6 gives 25.2 at 0.5 and 12.6 at
  // 1, then 6.3 at 2, which is kept.
  double passo_y = 0.5;
  while ((ymax - ymin) / passo_y > 10) passo_y *= 2;
  // Starts at the first multiple of the step inside the axis: with ymin = -0.7 and step 0.5,
  // ceil(-1.4) is -1 and the first tick is -0.5. The small tolerance keeps a last tick that
  // rounding would push past the end.
  for (double y = std::ceil(ymin / passo_y) * passo_y; y <= ymax + 1e-9; y += passo_y) {
    medidas::linha_svg(s, x0 - 5, yp(y), x0, yp(y), " stroke=\"#000000\"");
    medidas::texto(s, x0 - 8, yp(y) + 4, num("%.1f", y), " text-anchor=\"end\" font-size=\"11\"");
  }
  // The rotation is about the text's own anchor, so the same coordinates appear in both attributes
  // and the label turns in place.
  const std::string xr = px(x0 - 44), ym = px(y0 + h / 2);
  s += "<text x=\"" + xr + "\" y=\"" + ym + "\" transform=\"rotate(-90 " + xr + " " + ym +
       ")\" text-anchor=\"middle\">" + medidas::escapar(eixo_y) + "</text>\n";
  const auto serie = [&](const std::vector<ponto>& v, const char* classe, const char* traco,
                         bool cheio) {
    s += std::string("<g class=\"") + classe + "\">\n";
    // A line needs two points; a single one is drawn as a mark only, and an empty series leaves
    // just its group.
    if (v.size() > 1) {
      s += "<polyline fill=\"none\"" + std::string(traco) + " points=\"";
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (k > 0) s += ' ';
        s += px(xp(v[k].j));
        s += ',';
        s += px(yp(v[k].y));
      }
      s += "\"/>\n";
    }
    for (const ponto& p : v) {
      s += "<g><title>" + medidas::escapar(p.rotulo) + "</title>";
      if (cheio)
        s += "<circle cx=\"" + px(xp(p.j)) + "\" cy=\"" + px(yp(p.y)) +
             "\" r=\"4\" fill=\"#000000\"/>";
      else
        s += "<rect x=\"" + px(xp(p.j) - 4) + "\" y=\"" + px(yp(p.y) - 4) +
             "\" width=\"8\" height=\"8\" fill=\"#ffffff\" stroke=\"#555555\" "
             "stroke-width=\"1.5\"/>";
      s += "</g>\n";
    }
    s += "</g>\n";
  };
  // The measured series is drawn first, so where marks overlap the computed ones lie on top.
  serie(med, "medido", " stroke=\"#555555\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"", false);
  serie(calc, "calculado", " stroke=\"#000000\" stroke-width=\"2\"", true);
  s += "</g>\n";
}

}  // namespace

// Builds four series, energy and Egama for each side, and draws them in two panels above a legend.
// Missing levels simply leave points out, so an empty measured list still gives a valid figure.
std::string svg_yrast(const ic::banda_yrast& b, const std::string& nome, int paridade,
                      const std::vector<const fontes::nivel_medido*>& medidos,
                      const std::string& interacao) {
  const ic::nivel_yrast* base = nullptr;
  for (const ic::nivel_yrast& n : b.niveis)
    if (n.achado && (base == nullptr || n.e < base->e)) base = &n;
  // The line of an even-even nucleus is its ground band, the even J; its odd
  // J (in the text) would make it zigzag. The measured band at the drawn J
  // only (none above the space's largest): a measured level of another J
  // would join the line and its E_gamma would compare no computed one.
  const auto na_linha = [&](int dois_j) { return !b.par_par || dois_j % 4 == 0; };
  // Every drawn J of the band enters, even one whose level was not found, so its measured level
  // can still appear.
  std::set<int> js;
  for (const ic::nivel_yrast& n : b.niveis)
    if (na_linha(n.dois_j)) js.insert(n.dois_j);
  std::vector<const fontes::nivel_medido*> da_banda;
  for (const fontes::nivel_medido* l : medidos)
    if (js.count(l->jp.valores[0].dois_j) > 0) da_banda.push_back(l);
  // The measured zero is taken among the levels kept for drawing, not among all those passed in.
  const fontes::nivel_medido* med0 = nullptr;
  for (const fontes::nivel_medido* l : da_banda)
    if (med0 == nullptr || l->energia < med0->energia) med0 = l;
  std::vector<ponto> ec, em, gc, gm;
  // The maps order the points by J, which lets the polyline run from left to right whatever the
  // order of the input.
  std::map<int, double> calc_e, med_e;
  for (const ic::nivel_yrast& n : b.niveis)
    if (n.achado && na_linha(n.dois_j)) calc_e[n.dois_j] = n.e - base->e;
  for (const fontes::nivel_medido* l : da_banda)
    med_e[l->jp.valores[0].dois_j] = l->energia - med0->energia;
  for (const auto& [dj, e] : calc_e) {
    const std::string j = jpi(dj, paridade);
    ec.push_back({dj / 2.0, e, "calculado " + j + ": " + num("%.3f", e) + " MeV"});
    // A point in the Egama panel needs the level of J - 2 as well, so the lowest J of a series has
    // none there.
    if (const auto k = calc_e.find(dj - 4); k != calc_e.end())
      gc.push_back({dj / 2.0, e - k->second,
                    "calculado " + j + " -> J-2: " + num("%.3f", e - k->second) + " MeV"});
  }
  for (const auto& [dj, e] : med_e) {
    const std::string j = jpi(dj, paridade);
    em.push_back({dj / 2.0, e, "medido " + j + ": " + num("%.3f", e) + " MeV"});
    if (const auto k = med_e.find(dj - 4); k != med_e.end())
      gm.push_back({dj / 2.0, e - k->second,
                    "medido " + j + " -> J-2: " + num("%.3f", e - k->second) + " MeV"});
  }
  const double largura = 960, altura = 600;
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"fig-yrast\"";
  medidas::atributo(s, "width", px(largura));
  medidas::atributo(s, "height", px(altura));
  medidas::atributo(s, "viewBox", "0 0 " + px(largura) + " " + px(altura));
  s += " font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13\">\n";
  const std::string titulo = nome + ": banda yrast calculada (" + interacao + ") e medida (RIPL-3)";
  s += "<title>" + medidas::escapar(titulo) + "</title>\n";
  s += "<rect width=\"" + px(largura) + "\" height=\"" + px(altura) + "\" fill=\"#ffffff\"/>\n";
  medidas::texto(s, largura / 2, 30, titulo,
                 " text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
  // The panels span x from 90 to 440 and from 570 to 920 on a canvas 960 wide. Their axes end at y
  // = 450 and the "J" label sits at 486, above the legend that starts at 510.
  painel(s, "painel-energia", 90, 80, 350, 370, "Energia de excitação", "Ex (MeV)", ec, em);
  painel(s, "painel-egama", 570, 80, 350, 370, "Egama = E(J) - E(J-2)", "Egama (MeV)", gc, gm);
  // A running baseline for the legend: each line advances it, and the even-even note does so only
  // when printed, so no gap is left without it.
  double y = 510;
  s += "<g class=\"legenda\">\n";
  medidas::texto(s, 20, y,
                 "Círculos e linha cheia: calculado, o estado mais baixo de cada J na base de M = "
                 "J.");
  y += 16;
  medidas::texto(s, 20, y,
                 "Quadrados e linha tracejada: medido, o nível mais baixo de J\xcf\x80 firme de "
                 "cada J da banda calculada.");
  y += 16;
  if (b.par_par) {
    medidas::texto(s, 20, y,
                   "Núcleo par-par: a linha é a banda do estado fundamental, os J pares; os J "
                   "ímpares, fora dela, estão no texto.");
    y += 16;
  }
  medidas::texto(s, 20, y, "Onde Egama cai ao subir J, a banda dobra para trás (backbending).");
  y += 24;
  medidas::texto(s, 20, y,
                 "Medido: RIPL-3, IAEA 2023, de ENSDF (R. Capote et al., Nucl. Data Sheets 110, "
                 "3107 (2009); INDC(NDS)-0702).",
                 " fill=\"#333333\"");
  y += 15;
  medidas::texto(
      s, 20, y,
      "Calculado: camadas_ic, " + interacao + " (" + referencia_interacao(interacao) + ").",
      " fill=\"#333333\"");
  s += "</g>\n</svg>\n";
  return s;
}

}  // namespace saidas
