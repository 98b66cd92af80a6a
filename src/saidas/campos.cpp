/*
 * Turns a compared nucleus into the text of each field, through one constant table of keys,
 * headers and functions. A caller takes the table from campos or one entry from campo_de, then
 * calls valor directly or through the cell functions, which fill in empty values and escape or
 * typeset the text. numero_de parses that same text back, so sorting follows what is shown. An
 * empty string stands for "no value" throughout, and the functions in the table keep no state:
 * they are plain function pointers, so a lambda there cannot capture.
 */
#include "saidas/campos.h"

#include <cassert>
#include <charconv>

#include "comum/linhas.h"
#include "fontes/jpi.h"
#include "saidas/figuras.h"
#include "saidas/formatos.h"
#include "saidas/texto_mistura.h"

namespace medidas {
namespace {

using tipo_campo::numero;
using tipo_campo::texto;

std::string inteiro(int v) { return std::to_string(v); }
std::string sim_nao(bool b) { return b ? "sim" : "não"; }

// An even-even nucleus has no moment to compute: the dialogue says 0.
std::string texto_mu(const previsao& p, float mu) {
  // Only the even-even class gets the bare "0". The fields mu_particula_unica and mu_schmidt_real
  // call texto_real themselves and so bypass this choice.
  return p.c == camadas::classe::par_par ? "0" : texto_real(mu);
}

// The tentative mark is left off only where there is no assignment to qualify. An unreadable
// verdict can still carry it here, while nota_veredito gives no note for one.
std::string veredito_curto(const nucleo_comparado& l) {
  std::string s = texto_veredito(l.veredito.v);
  if (l.veredito.tentativo && l.veredito.v != veredito::sem_atribuicao) s += " (tent.)";
  return s;
}

// Empty when the rule does not apply, so that the cell shows the field's vazio instead of a
// phrase; nordheim_nota spells that case out.
std::string regra_forte_curta(const nucleo_comparado& l) {
  return l.veredito.nordheim == regra_forte::nao_se_aplica ? ""
                                                           : texto_regra_forte(l.veredito.nordheim);
}

// An absent optional gives an empty text, not a zero. The value is narrowed to float before it is
// written, the type texto_mu also hands to texto_real.
std::string aditivo(const nucleo_comparado& l) {
  return l.veredito.aditivo ? texto_real(static_cast<float>(*l.veredito.aditivo)) : std::string();
}

// The one reading of a measured moment, for a spreadsheet.
const leitura* unica(const nucleo_comparado& l) {
  // Null without a moment, and also with no reading or several, so the fields for value,
  // uncertainties and sign are empty together rather than picking one of the alternatives. The
  // pointer leads into the nucleus's own moment and must not outlive it.
  return l.momento && l.momento->mu.leituras.size() == 1 ? &l.momento->mu.leituras[0] : nullptr;
}

// What qualifies a verdict, as the report of one nucleus says it.
std::string nota_veredito(const nucleo_comparado& l) {
  // Both remarks can hold at once and are then joined by "; ", the parity one first. The result is
  // empty when nothing qualifies the verdict, or when the verdict is one of the two excluded here.
  std::string s;
  if (l.veredito.v != veredito::sem_atribuicao && l.veredito.v != veredito::ilegivel) {
    if (l.veredito.sem_paridade) s += "só J: os dados não dão a paridade";
    if (l.veredito.tentativo) {
      if (!s.empty()) s += "; ";
      s += "atribuição tentativa";
    }
  }
  return s;
}

// Without a moment the text is empty; a moment that is not legible is left to texto_momento;
// otherwise each reading is written with its uncertainty and sign, and two readings are joined as
// "... ou ...".
std::string leituras(const nucleo_comparado& l) {
  if (l.momento == nullptr) return "";
  const momento& mu = l.momento->mu;
  if (!mu.legivel()) return texto_momento(l);
  std::string s;
  for (const leitura& r : mu.leituras) {
    if (!s.empty()) s += " ou ";
    s += r.texto + " muN (" + incerteza(r) + ", " + texto_sinal(r) + ")";
  }
  return s;
}

// Two members share a name: previsao.nordheim is the Nordheim number, veredito.nordheim the
// outcome of the rule. The predicted J is written only when the rule applies, and nuclei that are
// not odd-odd get an empty text.
std::string nordheim_nota(const nucleo_comparado& l) {
  if (l.previsao.c != camadas::classe::impar_impar) return "";
  std::string s = "número de Nordheim " + std::to_string(l.previsao.nordheim);
  if (l.veredito.nordheim == regra_forte::nao_se_aplica)
    return s + ", não se aplica (só vale para 0)";
  return s + ", prevê J = " + texto_j(l.veredito.nordheim_dois_j) + ": " +
         texto_regra_forte(l.veredito.nordheim);
}

// Empty when the verdict holds no lines. The J written is the one stored with the lines, not the
// model's own, and it is kept as twice its value, so dois_j = 9 means J = 9/2.
std::string linhas_schmidt(const nucleo_comparado& l) {
  if (!l.veredito.linhas) return "";
  const schmidt& sc = *l.veredito.linhas;
  return "em J = " + texto_j(sc.dois_j) + ": " + texto_real(sc.menos) + " e " +
         texto_real(sc.mais) + " muN; o μ medido está " + (sc.entre ? "entre elas" : "fora delas");
}

// Which program computes the configuration-mixing states: for a nucleus a
// shipped table holds, the one that made it; for another, the command that
// computes it where a known space holds it.
std::string nota_ic(const nucleo_comparado& l) {
  // Built once for both sentences below, Z before A: for Z = 83 and A = 209 it reads "camadas_ic
  // 83 209".
  const std::string comando =
      "camadas_ic " + std::to_string(l.previsao.z) + " " + std::to_string(l.previsao.a);
  if (l.mistura != nullptr) {
    return "Da tabela de mistura de configurações que os dados trazem (interação " +
           l.mistura->interacao + "), calculada por " + comando + ".";
  }
  // Whether a space holds the nucleus depends on the interaction files
  // camadas_ic reads (ic/registro.h); the program itself says so.
  return "As tabelas de mistura de configurações não trazem este núcleo; " + comando +
         " calcula os seus estados se um dos espaços de modelo que conhece o contém.";
}

// An absent odd nucleon gives an empty text in these three functions, so a reader can tell it from
// a nucleon whose moment is zero.
std::string nivel_de(const nucleon_impar& k) { return k.presente ? k.nome : ""; }
std::string mu_de(const nucleon_impar& k) { return k.presente ? texto_real(k.mu) : ""; }
std::string mu_schmidt_de(const nucleon_impar& k) {
  return k.presente ? texto_real(k.muschmidt) : "";
}

// The keys, the CSV's column names and the headers are those the outputs
// had before they shared this list.
// clang-format off
const campo lista[] = {
    {"nome", "nucleo", "Núcleo", "Núcleo", texto, [](const nucleo_comparado& l) { return l.nubase->nome; }, true},
    {"z", "z", "Z", "Z", numero, [](const nucleo_comparado& l) { return inteiro(l.previsao.z); }},
    {"n", "n", "N", "N", numero, [](const nucleo_comparado& l) { return inteiro(l.previsao.n); }},
    {"a", "a", nullptr, "A", numero, [](const nucleo_comparado& l) { return inteiro(l.previsao.a); }},
    {"classe", nullptr, nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return std::string(id_classe(classificar_figura(l))); }},
    {"niveis", "niveis", "Nível(is)", "Nível(is) do modelo", texto,
     [](const nucleo_comparado& l) { return texto_niveis(l.previsao); }},
    {"previsto", nullptr, "J^pi previsto", "J\xcf\x80 previsto", texto,
     [](const nucleo_comparado& l) { return texto_previsto(l.previsao); }},
    {"j_previsto_min", "j_previsto_min", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return texto_j(l.previsao.dois_j_min); }},
    {"j_previsto_max", "j_previsto_max", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return texto_j(l.previsao.dois_j_max); }},
    {"paridade_prevista", "paridade_prevista", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return std::string(l.previsao.paridade > 0 ? "+" : "-"); }},
    // The dialogue's numbers: an even-even nucleus's 0 as it says it in the
    // tables, as the real zero in the CSV.
    {"mu", nullptr, "mu part. única", "\xce\xbc part. única", numero,
     [](const nucleo_comparado& l) { return texto_mu(l.previsao, l.previsao.mu); }},
    {"mu_schmidt", nullptr, "mu Schmidt", "\xce\xbc Schmidt", numero,
     [](const nucleo_comparado& l) { return texto_mu(l.previsao, l.previsao.muschmidt); }},
    {"mu_particula_unica", "mu_particula_unica", nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { return texto_real(l.previsao.mu); }},
    {"mu_schmidt_real", "mu_schmidt", nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { return texto_real(l.previsao.muschmidt); }},
    {"jpi_medido", "jpi_medido", "J^pi medido", "J\xcf\x80 medido", texto,
     [](const nucleo_comparado& l) { return l.nubase->jp.texto; }, true, "-"},
    {"jpi_situacao", "jpi_situacao", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return std::string(texto_bandeiras(l.nubase->jp)); }},
    {"veredito", "veredito", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return std::string(texto_veredito(l.veredito.v)); }},
    {"veredito_curto", nullptr, "Veredito", "Veredito", texto, veredito_curto},
    {"veredito_nota", nullptr, nullptr, nullptr, texto, nota_veredito},
    {"tentativo", "tentativo", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return sim_nao(l.veredito.tentativo); }},
    {"regra_forte", "nordheim", "Nordheim", "Regra forte", texto, regra_forte_curta},
    {"nordheim_nota", nullptr, nullptr, nullptr, texto, nordheim_nota},
    {"mu_medido", "mu_medido", "mu medido", "\xce\xbc medido", texto, texto_momento},
    {"mu_leituras", nullptr, nullptr, nullptr, texto, leituras},
    {"mu_valor", "mu_valor", nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { const leitura* r = unica(l); return r ? numero_dado(r->valor) : ""; }},
    // The page sorts the measured moments by this one: only a signed value.
    {"mu_com_sinal", nullptr, nullptr, nullptr, numero,
     [](const nucleo_comparado& l) {
       // The test for a moment comes first because the pointer may be null, and com_sinal() must
       // hold before the first reading is used. mu_valor differs: it asks for exactly one reading,
       // whatever its sign says.
       return l.momento && l.momento->mu.com_sinal() ? numero_dado(l.momento->mu.leituras[0].valor) : "";
     }},
    // The second source gives no uncertainty: none, rather than a zero.
    {"mu_incerteza_mais", "mu_incerteza_mais", nullptr, nullptr, numero,
     [](const nucleo_comparado& l) {
       // A non-null r implies a non-null l.momento, since unica returns a reading only from an
       // existing moment; the dereference after the && relies on that order.
       const leitura* r = unica(l);
       return r && l.momento->f == fonte::iaea ? numero_dado(r->mais) : "";
     }},
    {"mu_incerteza_menos", "mu_incerteza_menos", nullptr, nullptr, numero,
     [](const nucleo_comparado& l) {
       // The same conditions as for the upper uncertainty, so the two columns are filled or empty
       // together; they stay separate because a reading holds its upper and lower values apart.
       const leitura* r = unica(l);
       return r && l.momento->f == fonte::iaea ? numero_dado(r->menos) : "";
     }},
    {"mu_sinal", "mu_sinal", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { const leitura* r = unica(l); return r ? texto_sinal(*r) : ""; }},
    {"mu_jpi", "spin_do_momento", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return l.momento ? l.momento->jp.texto : std::string(); }, true},
    {"mu_metodo", nullptr, nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return l.momento ? l.momento->metodo : std::string(); }, true},
    {"entre", "schmidt_entre", nullptr, "Entre as linhas", texto,
     [](const nucleo_comparado& l) { return l.veredito.linhas ? sim_nao(l.veredito.linhas->entre) : ""; }},
    {"schmidt", nullptr, nullptr, nullptr, texto, linhas_schmidt},
    {"junto_camada_fechada", "junto_camada_fechada", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return sim_nao(l.veredito.junto_camada_fechada); }},
    {"referencia", "referencia", nullptr, nullptr, texto,
     [](const nucleo_comparado& l) { return l.momento ? l.momento->referencia : std::string(); }, true},
    {"ref", nullptr, "Ref.", "Ref.", texto,
     [](const nucleo_comparado& l) {
       // Keeps what stands before the first comma. With no comma find returns npos, and substr
       // then keeps the whole reference.
       return l.momento ? l.momento->referencia.substr(0, l.momento->referencia.find(',')) : std::string();
     }, true},
    {"mu_fonte", "mu_fonte", "Fonte", nullptr, texto,
     [](const nucleo_comparado& l) { return std::string(texto_fonte(l)); }},
    {"mu_aditivo", "mu_aditivo", "mu aditivo", nullptr, numero, aditivo},
    {"nubase_linha", nullptr, nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { return inteiro(static_cast<int>(l.nubase->linha)); }},
    {"proton_nivel", nullptr, nullptr, nullptr, texto, [](const nucleo_comparado& l) { return nivel_de(l.previsao.proton); }},
    {"proton_mu", nullptr, nullptr, nullptr, numero, [](const nucleo_comparado& l) { return mu_de(l.previsao.proton); }},
    {"proton_mu_schmidt", nullptr, nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { return mu_schmidt_de(l.previsao.proton); }},
    {"neutron_nivel", nullptr, nullptr, nullptr, texto, [](const nucleo_comparado& l) { return nivel_de(l.previsao.neutron); }},
    {"neutron_mu", nullptr, nullptr, nullptr, numero, [](const nucleo_comparado& l) { return mu_de(l.previsao.neutron); }},
    {"neutron_mu_schmidt", nullptr, nullptr, nullptr, numero,
     [](const nucleo_comparado& l) { return mu_schmidt_de(l.previsao.neutron); }},
    {"jpi_mistura", "jpi_mistura", "J^pi mistura", "J\xcf\x80 mistura", texto, jpi_ic},
    {"mu_mistura", "mu_mistura", "mu mistura", "\xce\xbc mistura", numero, mu_ic},
    {"veredito_mistura", "veredito_mistura", "Veredito mistura", "Veredito mistura", texto,
     veredito_ic},
    {"mu_mistura_perto", "mu_mistura_perto", nullptr, nullptr, texto, mu_ic_perto},
    {"q_mistura", "q_mistura_efm2", nullptr, nullptr, numero, q_ic},
    {"q_2_mistura", "q_2_mistura_efm2", nullptr, nullptr, numero, q_2_ic},
    {"be2_2_mistura", "be2_2_mistura_e2fm4", nullptr, nullptr, numero, be2_2_ic},
    {"ic_nota", nullptr, nullptr, nullptr, texto, nota_ic},
};
// clang-format on

}  // namespace

// The span views a constant array that lives as long as the program, so it can be kept. Its order
// is that of the list.
std::span<const campo> campos() { return lista; }

// A linear search that compares the characters of the keys, not pointers. Where asserts are
// compiled out, an unknown key yields the first field, the nucleus's name.
const campo& campo_de(std::string_view chave) {
  for (const campo& c : lista) {
    if (chave == c.chave) return c;
  }
  assert(false && "no field of that key");
  return lista[0];
}

// Only a value from a data file goes through visivel; vazio is returned before that step, so the
// "-" of jpi_medido comes out as written.
std::string celula_texto(const campo& c, const nucleo_comparado& l) {
  const std::string v = c.valor(l);
  if (v.empty()) return c.vazio;
  return c.do_arquivo ? visivel(v) : v;
}

// The replacement for an empty value is typeset too, unlike in celula_texto, where vazio is
// returned untouched.
std::string celula_pagina(const campo& c, const nucleo_comparado& l) {
  const std::string v = c.valor(l);
  return tipografar(v.empty() ? c.vazio : v);
}

// The whole text must be one number: "4.11" is accepted, while "4.11 x" or a value out of range
// gives false. Use v only after true, since a number followed by other text has already been
// stored in it.
bool numero_de(const campo& c, const nucleo_comparado& l, double& v) {
  assert(c.tipo == tipo_campo::numero);
  // Kept in a named variable because p and fim point into its characters until the return.
  const std::string s = c.valor(l);
  const char* p = s.data();
  // from_chars takes a leading minus but not a plus, so "+4.11" is read from the 4. The emptiness
  // test comes before the character is looked at.
  if (!s.empty() && *p == '+') ++p;
  const auto [fim, erro] = std::from_chars(p, s.data() + s.size(), v);
  return !s.empty() && erro == std::errc{} && fim == s.data() + s.size();
}

}  // namespace medidas
