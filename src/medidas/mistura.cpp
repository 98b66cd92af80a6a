/*
 * Brings the configuration-mixing results into the joined rows and counts how they fare beside the
 * extreme model. ligar_ic must run first: it sets the state and comparison that all the rest
 * reads, and a row without a state yields empty texts and is left out of the counts.
 * comparar_modelos then makes one tally for the sd shell and one for the pf shell, which the text
 * and HTML writers print with the same three measures.
 */
#include "medidas/mistura.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "medidas/jpi.h"
#include "medidas/texto.h"

namespace medidas {
namespace {

// The sign is always printed, so 2.7 becomes "+2.700".
std::string mu_texto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.3f", v);
  return b;
}

// True when exactly one kind of nucleon is odd in number, the case in which a Schmidt moment can
// be compared.
bool impar_a(const linha& l) {
  return l.p.c == camadas::classe::proton_impar || l.p.c == camadas::classe::neutron_impar;
}

// Tells whether a comparison took place at all; a nucleus without a usable measured assignment
// counts neither for nor against a model.
bool julgado(veredito v) { return v != veredito::sem_atribuicao && v != veredito::ilegivel; }

// The sd shell lies between 8 and 20 protons and neutrons, the pf shell above.
const char* camada_de(const estado_ic& s) { return s.z <= 20 && s.n <= 20 ? "sd" : "pf"; }

}  // namespace

void ligar_ic(juncao& j, const tabela_ic& t) {
  for (linha& l : j.linhas) {
    // Null when the table lacks the nucleus. The row holds a pointer, not a copy, so the state
    // must outlive the row.
    l.ic = t.fundamental(l.p.z, l.p.a);
    if (l.ic != nullptr) l.cic = comparar_ic(*l.ic, *l.e, l.m);
  }
}

std::string jpi_ic(const linha& l) { return l.ic ? texto_jpi_ic(*l.ic) : ""; }
std::string mu_ic(const linha& l) {
  // Empty means there is no mixing state; "0" means there is one, but it carries no moment.
  return l.ic && l.ic->mu ? mu_texto(*l.ic->mu) : l.ic ? "0" : "";
}
std::string veredito_ic(const linha& l) {
  if (!l.ic) return "";
  std::string s = texto_veredito(l.cic.v);
  if (l.cic.tentativo && julgado(l.cic.v)) s += " (tent.)";
  return s;
}
std::string mu_ic_perto(const linha& l) {
  // An unset optional means no comparison was possible, and it shows as empty instead of "não".
  return !l.cic.mu_perto ? "" : *l.cic.mu_perto ? "sim" : "não";
}

std::optional<bool> mu_extremo_perto(const linha& l) {
  // The first reading is used only after com_sinal has accepted the measurement; without a sign
  // the difference from the Schmidt value would mean nothing.
  if (!impar_a(l) || l.m == nullptr || !l.m->mu.com_sinal()) return std::nullopt;
  return std::abs(l.p.muschmidt - l.m->mu.leituras[0].valor) <= tolerancia_mu;
}

std::string texto_nucleo_ic(const linha& l) {
  if (!l.ic) return "";
  const estado_ic& s = *l.ic;
  std::string r = "\nMistura de configurações (tabela " + s.interacao + ", dimensão " +
                  std::to_string(s.dimensao) + ")\n";
  r += "  J^pi do estado fundamental: " + texto_jpi_ic(s) + "\n";
  r += "  mu: " + (s.mu ? mu_texto(*s.mu) : std::string("0")) + " muN\n";
  r += "  Veredito: " + veredito_ic(l);
  if (l.cic.mu_perto) {
    r += std::string("; mu ") + (*l.cic.mu_perto ? "dentro" : "fora") + " de 0,3 muN do medido";
  }
  return r + "\n";
}

std::vector<lado_a_lado> comparar_modelos(const std::vector<linha>& ls) {
  // Both shells are always returned, sd at 0 and pf at 1, even with no nuclei.
  std::vector<lado_a_lado> r(2);
  r[0].camada = "sd";
  r[1].camada = "pf";
  for (const linha& l : ls) {
    if (l.ic == nullptr) continue;
    // The string_view makes this a comparison of characters; two const char* would compare
    // addresses.
    lado_a_lado& c = r[std::string_view(camada_de(*l.ic)) == "sd" ? 0 : 1];
    ++c.nucleos;
    if (impar_a(l)) {
      // A nucleus enters the total only when both models could be judged on a firm assignment, so
      // both scores share one denominator. The bools add 0 or 1.
      if (julgado(l.c.v) && !l.c.tentativo && julgado(l.cic.v)) {
        ++c.impar_firme.total;
        c.impar_firme.extremo += l.c.v == veredito::concorda;
        c.impar_firme.mistura += l.cic.v == veredito::concorda;
      }
      const std::optional<bool> ext = mu_extremo_perto(l);
      // Again both verdicts are required, to keep the total common.
      if (ext && l.cic.mu_perto) {
        ++c.momentos.total;
        c.momentos.extremo += *ext;
        c.momentos.mistura += *l.cic.mu_perto;
      }
    } else if (l.p.c == camadas::classe::impar_impar && julgado(l.c.v) && julgado(l.cic.v)) {
      ++c.impar_impar.total;
      // The extreme model predicts a range of J here, so anything not outside it counts, while the
      // mixing gives one J and fails only on discorda. Tentative assignments are kept, unlike for
      // odd A.
      c.impar_impar.extremo += l.c.v != veredito::fora;
      c.impar_impar.mistura += l.cic.v != veredito::discorda;
    }
  }
  return r;
}

namespace {

std::string linha_acertos(const char* titulo, const acertos& a) {
  auto pct = [&](std::size_t k) {
    char t[16];
    // An empty group shows a dash instead of dividing by zero; 3 of 8 gives " 37.5%".
    if (a.total == 0) return std::string("  -  ");
    std::snprintf(t, sizeof t, "%5.1f%%",
                  100.0 * static_cast<double>(k) / static_cast<double>(a.total));
    return std::string(t);
  };
  char t[200];
  std::snprintf(t, sizeof t, " extremo: %4zu de %4zu %s   mistura: %4zu de %4zu %s\n", a.extremo,
                a.total, pct(a.extremo).c_str(), a.mistura, a.total, pct(a.mistura).c_str());
  // Padded by characters, not bytes: the titles hold accents.
  return "  " + preencher(titulo, 40) + t;
}

}  // namespace

std::string texto_lado_a_lado(const std::vector<lado_a_lado>& ls) {
  std::string s = "\nModelo extremo e mistura de configurações nos mesmos núcleos\n";
  for (const lado_a_lado& c : ls) {
    s += "Camada " + c.camada + ": " + std::to_string(c.nucleos) + " núcleos nas tabelas\n";
    s += linha_acertos("A ímpar, J^pi certo (atribuição firme)", c.impar_firme);
    s += linha_acertos("ímpar-ímpar, J certo", c.impar_impar);
    s += linha_acertos("A ímpar, mu a 0,3 muN do medido", c.momentos);
  }
  return s;
}

std::string html_lado_a_lado(const std::vector<lado_a_lado>& ls) {
  auto celula = [](std::size_t k, std::size_t total) {
    if (total == 0) return std::string("<td>-</td>");
    char t[64];
    std::snprintf(t, sizeof t, "<td>%zu de %zu (%.1f%%)</td>", k, total,
                  100.0 * static_cast<double>(k) / static_cast<double>(total));
    return std::string(t);
  };
  std::string s =
      "<div class=\"caixa-resumo\"><table class=\"lado-a-lado\"><caption>Os dois modelos nos "
      "mesmos núcleos</caption>\n"
      "<thead><tr><th scope=\"col\">Camada</th><th scope=\"col\">O que se conta</th>"
      "<th scope=\"col\">Modelo extremo</th><th scope=\"col\">Mistura</th></tr></thead>\n"
      "<tbody>\n";
  for (const lado_a_lado& c : ls) {
    // The titles hold markup and go out unescaped. The pointers refer to c, which lasts through
    // the inner loop.
    const std::pair<const char*, const acertos*> linhas[] = {
        {"A ímpar, J<sup>π</sup> certo (atribuição firme)", &c.impar_firme},
        {"ímpar-ímpar, J certo", &c.impar_impar},
        {"A ímpar, μ a 0,3 μ<sub>N</sub> do medido", &c.momentos}};
    for (const auto& [titulo, a] : linhas) {
      s += "<tr><th scope=\"row\">" + c.camada + " (" + std::to_string(c.nucleos) +
           " núcleos)</th><td>" + titulo + "</td>" + celula(a->extremo, a->total) +
           celula(a->mistura, a->total) + "</tr>\n";
    }
  }
  return s + "</tbody></table></div>\n";
}

}  // namespace medidas
