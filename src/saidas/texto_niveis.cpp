/*
 * Writes the measured levels of a nucleus as aligned plain text, either the lowest ones alone or
 * beside the computed states. The pairing is finished before it gets here: texto_niveis follows
 * p.parceiro from a computed state to an index in ns and reads p.medidos by that same index, so
 * cs, ns and p must belong together and keep their order. Levels for which comparavel() is false
 * get no row; they are counted and mentioned in a line near the end. Columns are padded by
 * displayed characters, since the texts hold accents.
 */
#include "saidas/texto_niveis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "comum/linhas.h"
#include "saidas/formatos.h"

namespace saidas {
namespace {

using comparacao::motivo;

std::string num(const char* forma, double x) { return medidas::numero_impresso(forma, x); }

// Display width of UTF-8 text: one column per character.
std::size_t largura(const std::string& s) {
  // Continuation bytes of UTF-8 have 10 as their top two bits and are skipped, so "nível", six
  // bytes long, counts as 5.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text wider than w comes back whole and pushes the rest of its line to the right; nothing is cut.
// The test also keeps the unsigned w - n from wrapping round.
std::string direita(const std::string& s, std::size_t w) {
  const std::size_t n = largura(s);
  return (n < w ? std::string(w - n, ' ') : std::string()) + s;
}

std::string esquerda(const std::string& s, std::size_t w) {
  const std::size_t n = largura(s);
  return s + (n < w ? std::string(w - n, ' ') : std::string());
}

// A dash stands for a missing J^pi, so the column is never blank.
std::string jpi_medido(const fontes::nivel_medido& v) {
  return v.jp.texto.empty() ? std::string("-") : medidas::visivel(v.jp.texto);
}

// Uses the same texto_valor as the measured ground state's line in texto_niveis, so the two values
// can be compared by eye.
std::string jpi_calculado(const comparacao::calculado& c) {
  return medidas::texto_valor({c.dois_j, c.paridade});
}

}  // namespace

double energia_mostrada(const std::vector<comparacao::calculado>& cs) {
  assert(!cs.empty());
  double m = 0.0;
  for (const comparacao::calculado& c : cs) m = std::max(m, c.ex);
  return m + margem_niveis_mev;
}

std::string texto_sem_niveis(const std::string& nucleo, const std::string& motivo) {
  return "Níveis medidos de " + nucleo + ": nenhum (" + motivo + ")\n";
}

// Takes the first n comparable levels in the order of ns and does not sort, so they are the lowest
// only if ns comes in ascending energy.
std::string texto_niveis_baixos(const std::vector<fontes::nivel_medido>& ns, std::size_t n) {
  std::string s =
      "\nNíveis medidos mais baixos (RIPL-3, IAEA 2023, de ENSDF; J^pi do texto do "
      "ENSDF)\n";
  s += direita("nível", 7) + direita("E (MeV)", 11) + "   " + esquerda("J^pi", 18) +
       esquerda("atribuição", 14) + "meia-vida\n";
  std::size_t mostrados = 0, incertos = 0;
  for (const fontes::nivel_medido& v : ns) {
    if (!v.comparavel()) {
      ++incertos;
      continue;
    }
    // Goes on instead of leaving the loop: the non-comparable levels after the n-th row must still
    // be counted, and the totals below depend on it.
    if (mostrados == n) continue;
    ++mostrados;
    std::string t;
    // There is no default case, so a new kind of half-life without a case here would print an
    // empty cell.
    switch (v.t.t) {
      case fontes::meia_vida::tipo::desconhecida:
        t = "-";
        break;
      case fontes::meia_vida::tipo::estavel:
        t = "estável";
        break;
      case fontes::meia_vida::tipo::segundos:
        t = medidas::visivel(v.t.texto) + " s";
        break;
    }
    s += direita(std::to_string(v.numero), 7) + direita(v.texto_energia, 11) + "   " +
         esquerda(jpi_medido(v), 18) + esquerda(fontes::texto_atribuicao(v.a), 14) + t + "\n";
  }
  // With 30 levels, 4 of them not comparable, and n = 10, this is 26 and the note reads "10 dos
  // 26".
  const std::size_t comparaveis = ns.size() - incertos;
  if (comparaveis > mostrados) {
    s += "  (" + std::to_string(mostrados) + " dos " + std::to_string(comparaveis) +
         " níveis de energia conhecida)\n";
  }
  if (incertos > 0) {
    s += "  " + std::to_string(incertos) +
         (incertos == 1 ? " nível de energia relativa a uma banda de energia desconhecida (X, "
                          "SP...) não mostrado\n"
                        : " níveis de energia relativa a uma banda de energia desconhecida (X, "
                          "SP...) não mostrados\n");
  }
  return s;
}

// Beyond the header's preconditions, this relies on cs being in ascending energy: cs[0] is named
// as the lowest computed state, and index k is printed as state k + 1.
std::string texto_niveis(const std::string& nucleo, const std::vector<comparacao::calculado>& cs,
                         const std::vector<fontes::nivel_medido>& ns,
                         const comparacao::pareamento& p) {
  assert(!cs.empty());
  assert(p.medidos.size() == ns.size() && p.parceiro.size() == cs.size());
  const double emax = energia_mostrada(cs);
  std::string s = "Níveis medidos de " + nucleo + " (RIPL-3, IAEA 2023, de ENSDF) até " +
                  num("%.3f", emax) + " MeV\n";
  if (p.completo) {
    s += "  Todo nível comparável do arquivo tem J^pi firme: o esquema não tem limite de "
         "completeza conhecido\n";
  } else {
    // nivel_completeza is used as an index only in this branch, where the scheme has a first level
    // without firm J^pi.
    const fontes::nivel_medido& v = ns[p.nivel_completeza];
    s += "  Completo (todo nível com J^pi firme) abaixo de Ec = " + num("%.3f", p.completeza) +
         " MeV: o nível " + std::to_string(v.numero) + ", J^pi " +
         (v.jp.texto.empty()
              ? std::string("não dado")
              : medidas::citar(v.jp.texto) + " (" + fontes::texto_atribuicao(v.a) + ")") +
         ", é o primeiro sem J^pi firme\n";
  }

  s += "\n  Estado calculado              Nível medido par\n";
  s += direita("n", 4) + direita("J^pi", 7) + direita("Ex (MeV)", 11) + direita("nível", 10) +
       "   " + esquerda("J^pi", 6) + direita("E (MeV)", 10) + direita("calc. - med.", 15) + "\n";
  double soma2 = 0.0;
  std::size_t pares = 0;
  for (std::size_t k = 0; k < cs.size(); ++k) {
    s += direita(std::to_string(k + 1), 4) + direita(jpi_calculado(cs[k]), 7) +
         direita(num("%.3f", cs[k].ex), 11);
    const int i = p.parceiro[k];
    // A negative index means no partner. It must be caught before the cast below, which would turn
    // it into a huge unsigned index.
    if (i < 0) {
      s += "         -   sem par medido\n";
      continue;
    }
    const fontes::nivel_medido& v = ns[static_cast<std::size_t>(i)];
    // Read at the measured level's index i, not at k: p.medidos runs parallel to ns.
    const double d = p.medidos[static_cast<std::size_t>(i)].diferenca;
    soma2 += d * d;
    ++pares;
    s += direita(std::to_string(v.numero), 10) + "   " + esquerda(jpi_medido(v), 6) +
         direita(v.texto_energia, 10) + direita(num("%+.3f", d), 15) + "\n";
  }
  // Differences of +0.3 and -0.4 give a sum of squares of 0.25, a mean of 0.125 and a printed root
  // of 0.354. Without pairs the mean would divide by zero.
  if (pares > 0) {
    s += "  " + std::to_string(pares) + (pares == 1 ? " par" : " pares") +
         ", raiz da média dos quadrados das diferenças " +
         num("%.3f", std::sqrt(soma2 / static_cast<double>(pares))) + " MeV\n";
  } else {
    s += "  Nenhum par\n";
  }

  // The measured ground state elsewhere in the computed spectrum.
  if (p.fundamental_firme && p.fundamental_calculado != 0) {
    const std::string jp = medidas::texto_valor(p.fundamental);
    // Zero, the agreement of both ground states, was excluded above and prints nothing. A positive
    // value is an index into cs, so 2 is reported as state 3; a negative one means the J^pi was
    // not found.
    if (p.fundamental_calculado > 0) {
      const std::size_t k = static_cast<std::size_t>(p.fundamental_calculado);
      s += "  O estado fundamental medido, " + jp + ", é o estado calculado " +
           std::to_string(k + 1) + ", a " + num("%.3f", cs[k].ex) + " MeV; o calculado mais " +
           "baixo é " + jpi_calculado(cs[0]) + "\n";
    } else {
      s += "  O estado fundamental medido, " + jp + ", não está entre os " +
           std::to_string(cs.size()) + " estados calculados\n";
    }
  }

  // The measured levels shown that have no partner.
  std::string sem;
  std::size_t incertos = 0;
  for (std::size_t i = 0; i < ns.size(); ++i) {
    const fontes::nivel_medido& v = ns[i];
    // Tested before the energy, because a level placed relative to a band of unknown energy cannot
    // be held against emax.
    if (!v.comparavel()) {
      ++incertos;
      continue;
    }
    // A level exactly at emax is still listed. Paired levels are left out because the table above
    // already shows them.
    if (v.energia > emax || p.medidos[i].m == motivo::par) continue;
    sem += direita(std::to_string(v.numero), 10) + direita(v.texto_energia, 11) + "   " +
           esquerda(jpi_medido(v), 18) + esquerda(fontes::texto_atribuicao(v.a), 14) +
           comparacao::texto_motivo(p.medidos[i].m) + "\n";
  }
  // The rows were gathered first so that the heading appears only when there is at least one.
  if (!sem.empty()) {
    s += "\n  Níveis medidos sem par\n" + direita("nível", 10) + direita("E (MeV)", 11) + "   " +
         esquerda("J^pi", 18) + esquerda("atribuição", 14) + "por quê\n" + sem;
  }
  // Counts such levels in the whole of ns, not just up to emax.
  if (incertos > 0) {
    s += "  " + std::to_string(incertos) +
         (incertos == 1 ? " nível tem energia relativa a uma banda de energia desconhecida (X, "
                          "SP...): não comparável\n"
                        : " níveis têm energia relativa a uma banda de energia desconhecida (X, "
                          "SP...): não comparáveis\n");
  }
  s += "  Pares: o n-ésimo estado calculado de um J^pi com o n-ésimo nível medido desse J^pi, "
       "só atribuições firmes, só abaixo de Ec (camadas_ic --help)\n";
  return s;
}

}  // namespace saidas
