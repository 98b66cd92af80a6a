/*
 * Turns the configuration-mixing results joined to a nucleus, and the counts made over many
 * nuclei, into Portuguese text. The cell functions each read one nucleo_comparado and give an
 * empty string where the value they need is absent, so a caller can write the result without
 * testing first. texto_nucleo_ic builds its report block partly from the same helpers, which keeps
 * the verdict and the moment worded alike in a cell and in the report. The three functions over
 * vectors compute no counts of their own: they format finished ones, as text or as HTML. No state
 * is kept between calls.
 */
#include "saidas/texto_mistura.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "comum/linhas.h"
#include "comum/prosa.h"
#include "comum/texto.h"
#include "fontes/jpi.h"
#include "saidas/formatos.h"

namespace medidas {
namespace {

// The plus sign is forced, so 1.5 becomes "+1.500" and a moment's sign is explicit in both
// directions.
std::string mu_texto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.3f", v);
  return b;
}

// False for the two verdicts that rest on no readable assignment; veredito_ic then leaves off the
// "(tent.)" mark, which would qualify nothing.
bool julgado(veredito v) { return v != veredito::sem_atribuicao && v != veredito::ilegivel; }

}  // namespace

std::string jpi_ic(const nucleo_comparado& l) { return l.mistura ? texto_jpi_ic(*l.mistura) : ""; }
// Three cases: no mixing result gives "", a result with a moment gives it signed with three
// decimals, and a result without one gives a bare "0". A computed moment that rounds to zero still
// has its sign and decimals, so the two zeros can be told apart.
std::string mu_ic(const nucleo_comparado& l) {
  return l.mistura && l.mistura->mu ? mu_texto(*l.mistura->mu) : l.mistura ? "0" : "";
}
std::string veredito_ic(const nucleo_comparado& l) {
  if (!l.mistura) return "";
  std::string s = texto_veredito(l.veredito_mistura.v);
  if (l.veredito_mistura.tentativo && julgado(l.veredito_mistura.v)) s += " (tent.)";
  return s;
}
// mu_perto has three states: the first test asks whether a comparison exists at all, and only then
// is its value read. An absent comparison must stay "" and not turn into "não".
std::string mu_ic_perto(const nucleo_comparado& l) {
  return !l.veredito_mistura.mu_perto ? "" : *l.veredito_mistura.mu_perto ? "sim" : "não";
}

namespace {
std::string duas_casas(const std::optional<double>& v) {
  if (!v) return "";
  char b[32];
  // Worked values: -0.004 prints as "-0.00" and is returned as "0.00", while -0.006 keeps its sign
  // as "-0.01".
  std::snprintf(b, sizeof b, "%.2f", *v);
  // A value that rounds to zero is written without a sign.
  return std::string_view(b) == "-0.00" ? "0.00" : b;
}
}  // namespace

// Empty for either of two reasons: there is no mixing result, or there is one whose q has no
// value.
std::string q_ic(const nucleo_comparado& l) { return l.mistura ? duas_casas(l.mistura->q) : ""; }
std::string q_2_ic(const nucleo_comparado& l) {
  return l.mistura_2 ? duas_casas(l.mistura_2->q) : "";
}
std::string be2_2_ic(const nucleo_comparado& l) {
  return l.mistura_2 ? duas_casas(l.mistura_2->be2_fund) : "";
}

// A mixing result wins over fora_da_tabela, which is looked at only without one. With the pointer
// set, the text names the table's limit and ends in a command holding Z and A, such as "camadas_ic
// 12 24". With neither, the result is "", so the report gains no lines.
std::string texto_nucleo_ic(const nucleo_comparado& l) {
  // A nucleus that a committed table leaves out (its basis above the
  // table's limit): camadas_ic computes it, given the time.
  if (!l.mistura && l.fora_da_tabela != nullptr) {
    const tabela_lida& t = *l.fora_da_tabela;
    return "\nMistura de configurações: " + visivel(l.nubase->nome) + " não está na tabela " +
           t.interacao->nome + ", que guarda só os núcleos da camada " + t.espaco->nome +
           " com até " + inteiro_prosa(t.interacao->limite_tabela) +
           " estados na base (data/ic_tabelas.md); calcule-o com: camadas_ic " +
           std::to_string(l.previsao.z) + " " + std::to_string(l.previsao.a) + "\n";
  }
  if (!l.mistura) return "";
  const estado_ic& s = *l.mistura;
  std::string r = "\nMistura de configurações (tabela " + s.interacao + ", dimensão " +
                  std::to_string(s.dimensao) + ")\n";
  r += "  J^pi do estado fundamental: " + texto_jpi_ic(s) + "\n";
  r += "  mu: " + (s.mu ? mu_texto(*s.mu) : std::string("0")) + " muN\n";
  r += "  Veredito: " + veredito_ic(l);
  // Without a measured comparison the line ends after the verdict; "fora" appears only when a
  // comparison was made and failed.
  if (l.veredito_mistura.mu_perto) {
    r += std::string("; mu ") + (*l.veredito_mistura.mu_perto ? "dentro" : "fora") +
         " de 0,3 muN do medido";
  }
  return r + "\n";
}

namespace {

// Both models are measured against the same a.total, so their percentages in one row compare
// directly. With 45 hits of 60 the share prints as " 75.0%".
std::string linha_acertos(const char* titulo, const acertos& a) {
  auto pct = [&](std::size_t k) {
    char t[16];
    // An empty sample returns here, before the division by a.total, which would otherwise print a
    // non-number.
    if (a.total == 0) return std::string("  -  ");
    std::snprintf(t, sizeof t, "%5.1f%%",
                  100.0 * static_cast<double>(k) / static_cast<double>(a.total));
    return std::string(t);
  };
  // Holds only the numeric part; even 20-digit counts fit. The title is joined outside snprintf,
  // whose field widths count bytes.
  char t[200];
  std::snprintf(t, sizeof t, " extremo: %4zu de %4zu %s   mistura: %4zu de %4zu %s\n", a.extremo,
                a.total, pct(a.extremo).c_str(), a.mistura, a.total, pct(a.mistura).c_str());
  // Padded by characters, not bytes: the titles hold accents.
  return "  " + preencher(titulo, 40) + t;
}

}  // namespace

// Each entry gives a heading and three rows, and each row has its own total: the percentages of
// different rows are shares of different samples. An empty vector leaves the title alone.
std::string texto_lado_a_lado(const std::vector<lado_a_lado>& ls) {
  std::string s = "\nModelo extremo e mistura de configurações nos mesmos núcleos\n";
  for (const lado_a_lado& c : ls) {
    s += "Camada " + c.espaco + ", interação " + c.interacao + ": " + std::to_string(c.nucleos) +
         " núcleos na tabela\n";
    s += linha_acertos("A ímpar, J^pi certo (atribuição firme)", c.impar_firme);
    s += linha_acertos("ímpar-ímpar, J certo", c.impar_impar);
    s += linha_acertos("A ímpar, mu a 0,3 muN do medido", c.momentos);
  }
  return s;
}

std::string texto_em_lado_a_lado(const std::vector<em_lado_a_lado>& ls) {
  auto de = [](std::size_t k, std::size_t n) {
    return std::to_string(k) + " de " + std::to_string(n);
  };
  std::string s =
      "\nMomentos de quadrupolo e B(E2) das tabelas de mistura (hbar omega = 41 A^(-1/3) MeV, "
      "cargas efetivas 1,5 e 0,5) contra os medidos (IAEA, INDC(NDS)-0833; B(E2) derivado da "
      "meia-vida do 2+, RIPL-3)\n";
  for (const em_lado_a_lado& c : ls) {
    s += "Camada " + c.espaco + ", interação " + c.interacao + "\n";
    // Sign and 30% agreement are both shares of q_fund, so the second count is not a share of the
    // first.
    s += "  Q do fundamental, medido com sinal medido: " + std::to_string(c.q_fund) +
         " núcleos; sinal certo em " + de(c.q_fund_sinal, c.q_fund) + ", a 30% do medido em " +
         de(c.q_fund_30, c.q_fund) + "\n";
    // The prolate and oblate counts describe the computed signs, while the sign agreement is
    // counted over q2_medido, a separate total that need not equal their sum.
    s += "  Q do 2+ mais baixo (sobre um 0+): " + std::to_string(c.q2_prolato) +
         " negativos (prolato), " + std::to_string(c.q2_oblato) + " positivos (oblato); com o " +
         "sinal medido: certo em " + de(c.q2_sinal, c.q2_medido) + "\n";
    // The median is formatted in any case but appended only when be2 is above zero, so its value
    // for an empty sample never reaches the text.
    char m[32];
    std::snprintf(m, sizeof m, "%.2f", c.be2_mediana);
    s += "  B(E2; 2+ -> 0+) calculado / medido (o 2+ com um só gama): " + std::to_string(c.be2) +
         " núcleos" + (c.be2 > 0 ? ", mediana " + std::string(m) : std::string()) + "\n";
  }
  return s;
}

std::string html_lado_a_lado(const std::vector<lado_a_lado>& ls) {
  // The share as the page's summary writes it.
  auto celula = [](std::size_t k, std::size_t total) {
    // An empty sample still gives a cell, so the row keeps its four columns, and texto_parte is
    // not called with a zero total.
    if (total == 0) return std::string("<td>-</td>");
    return "<td>" + std::to_string(k) + " de " + std::to_string(total) + " (" +
           texto_parte(k, total) + ")</td>";
  };

  std::string s =
      "<div class=\"caixa-resumo\"><table class=\"lado-a-lado\"><caption>Os dois modelos nos "
      "mesmos núcleos</caption>\n"
      "<thead><tr><th scope=\"col\">Camada</th><th scope=\"col\">O que se conta</th>"
      "<th scope=\"col\">Modelo extremo</th><th scope=\"col\">Mistura</th></tr></thead>\n"
      "<tbody>\n";
  for (const lado_a_lado& c : ls) {
    // The titles carry their own HTML markup and are inserted as they are. The pointers refer to
    // members of c, which outlives this array within the iteration.
    const std::pair<const char*, const acertos*> linhas[] = {
        {"A ímpar, J<sup>π</sup> certo (atribuição firme)", &c.impar_firme},
        {"ímpar-ímpar, J certo", &c.impar_impar},
        {"A ímpar, μ a 0,3 μ<sub>N</sub> do medido", &c.momentos}};
    for (const auto& [titulo, a] : linhas) {
      // The cell order must follow the header row above: shell, what is counted, extreme model,
      // mixing. The shell is repeated as the row header in each of its three rows.
      s += "<tr><th scope=\"row\">" + c.espaco + ", " + c.interacao + " (" +
           std::to_string(c.nucleos) + " núcleos)</th><td>" + titulo + "</td>" +
           celula(a->extremo, a->total) + celula(a->mistura, a->total) + "</tr>\n";
    }
  }
  return s + "</tbody></table></div>\n";
}

}  // namespace medidas
