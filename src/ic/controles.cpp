/*
 * Applies a student's controls to a copy of an interaction and words the same controls for
 * reports. aplica_controles validates the factors and energies and throws Portuguese messages;
 * descricao_controles and rotulo_controles only format, so they rely on controls that are already
 * valid and on alterado being true. All three let the last entry for an orbit win, and must keep
 * agreeing on that.
 */
#include "ic/controles.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "ic/espaco_modelo.h"

namespace ic {

namespace {

// A number with up to 4 significant digits, the decimal point or comma.
std::string numero(double x, char decimal) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4g", x);
  std::string s = b;
  for (char& ch : s)
    if (ch == '.') ch = decimal;
  return s;
}

// The range test is negated so that NaN, for which every comparison is false, is rejected too.
void confere_fator(double f, const char* nome) {
  if (!(f >= 0.0 && f <= fator_maximo))
    throw erro_controle(std::string("o fator ") + nome + " vai de 0 a " +
                        numero(fator_maximo, ',') + ", não " + numero(f, ','));
}

// Orbits sharing a name are listed once, in order of first appearance, joined as "x, y e z".
std::string nomes_orbitas(const interacao& h) {
  std::vector<std::string> ns;
  for (const orbita& o : h.orbitas) {
    const std::string n = nome_orbita(o);
    bool visto = false;
    for (const std::string& x : ns) visto = visto || x == n;
    if (!visto) ns.push_back(n);
  }
  std::string s;
  for (std::size_t k = 0; k < ns.size(); ++k)
    s += (k == 0 ? "" : k + 1 == ns.size() ? " e " : ", ") + ns[k];
  return s;
}

}  // namespace

// The comparison with 1.0 is exact, and one energy entry counts as a change even if it repeats the
// published value.
bool alterado(const controles& c) {
  return c.dois_corpos != 1.0 || c.pn != 1.0 || c.pares != 1.0 || !c.energias.empty();
}

interacao aplica_controles(const interacao& h, const controles& c) {
  confere_fator(c.dois_corpos, "de dois corpos");
  confere_fator(c.pn, "próton-nêutron");
  confere_fator(c.pares, "de pares");
  interacao r = h;
  for (const energia_orbita& e : c.energias) {
    if (!(std::isfinite(e.mev) && std::abs(e.mev) <= energia_maxima_mev))
      throw erro_controle("a energia de " + e.orbita + " vai de -" +
                          numero(energia_maxima_mev, ',') + " a " +
                          numero(energia_maxima_mev, ',') + " MeV, não " + numero(e.mev, ','));
    bool achou = false;
    // No break after a match: the proton and the neutron orbit share the name and both must be
    // set. A later entry overwrites an earlier one here.
    for (std::size_t k = 0; k < r.orbitas.size(); ++k) {
      if (nome_orbita(r.orbitas[k]) == e.orbita) {
        r.energias[k] = e.mev;
        achou = true;
      }
    }
    if (!achou) {
      const std::string tem = orbitas_de_protons(h);
      throw erro_controle("órbita " + e.orbita + " fora do espaço de " + h.nome + ", que tem " +
                          (tem.empty() ? nomes_orbitas(h) : tem));
    }
  }
  for (elemento& x : r.elementos) {
    // The first pair is enough to tell the charge type, since a line never joins pairs of
    // different charge.
    const bool pn = r.orbitas[x.a].dois_tz != r.orbitas[x.b].dois_tz;
    double f = c.dois_corpos;
    if (pn) f *= c.pn;
    // Factors multiply: with dois_corpos 2, pn 0.5 and pares 0.25, a pn line is scaled by 1, a
    // like-particle J = 0 line by 0.5 and other like-particle lines by 2.
    if (!pn && x.j == 0) f *= c.pares;
    x.v *= f;
  }
  return r;
}

// h must be the interaction before aplica_controles, or the energy shown as published would be the
// one just set.
std::string descricao_controles(const controles& c, const interacao& h) {
  assert(alterado(c));
  std::vector<std::string> partes;
  if (c.dois_corpos == 0.0)
    partes.push_back("interação de dois corpos desligada (só as energias de partícula única)");
  else if (c.dois_corpos != 1.0)
    partes.push_back("interação de dois corpos × " + numero(c.dois_corpos, ','));
  if (c.pn == 0.0)
    partes.push_back("parte próton-nêutron desligada");
  else if (c.pn != 1.0)
    partes.push_back("parte próton-nêutron × " + numero(c.pn, ','));
  if (c.pares == 0.0)
    partes.push_back("emparelhamento J = 0 entre partículas iguais desligado");
  else if (c.pares != 1.0)
    partes.push_back("emparelhamento J = 0 entre partículas iguais × " + numero(c.pares, ','));
  for (std::size_t k = 0; k < c.energias.size(); ++k) {
    const energia_orbita& e = c.energias[k];
    bool depois = false;  // a later entry for the same orbit wins
    for (std::size_t j = k + 1; j < c.energias.size(); ++j)
      depois = depois || c.energias[j].orbita == e.orbita;
    // Skipping overwritten entries keeps the sentence to the energies the calculation uses.
    if (depois) continue;
    std::string publicada;
    for (std::size_t i = 0; i < h.orbitas.size() && publicada.empty(); ++i)
      if (nome_orbita(h.orbitas[i]) == e.orbita) publicada = numero(h.energias[i], ',');
    partes.push_back("energia de " + e.orbita + " = " + numero(e.mev, ',') + " MeV (publicada " +
                     publicada + " MeV)");
  }
  std::string s = "Hamiltoniano alterado: ";
  for (std::size_t k = 0; k < partes.size(); ++k) s += (k == 0 ? "" : "; ") + partes[k];
  return s;
}

// Takes the point as decimal mark because the label may hold no comma, and parts are split by
// spaces alone. Factors equal to 1 are left out, while 0 is written as ×0.
std::string rotulo_controles(const controles& c) {
  assert(alterado(c));
  std::string s = "alterada:";
  if (c.dois_corpos != 1.0) s += " dois corpos ×" + numero(c.dois_corpos, '.');
  if (c.pn != 1.0) s += " pn ×" + numero(c.pn, '.');
  if (c.pares != 1.0) s += " pares ×" + numero(c.pares, '.');
  for (std::size_t k = 0; k < c.energias.size(); ++k) {
    bool depois = false;
    for (std::size_t j = k + 1; j < c.energias.size(); ++j)
      depois = depois || c.energias[j].orbita == c.energias[k].orbita;
    if (!depois) s += " " + c.energias[k].orbita + "=" + numero(c.energias[k].mev, '.') + " MeV";
  }
  return s;
}

}  // namespace ic
