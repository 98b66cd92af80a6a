/*
 * Joins each predicted ground state with its measured values and writes the result as a
 * one-nucleus report, an aligned table or a CSV. juntar builds the lines, which hold the
 * prediction and comparison by value but only point to the measured rows, so the nubase and iaea
 * objects must outlive the lines and stay unchanged. The text functions only read a line: they
 * need its e to be set, while m may be null. Small formatters are shared by the outputs. The table
 * takes its columns from one array, whereas the CSV keeps its header and its values in two lists
 * that must match.
 */
#include "medidas/tabela.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>

#include "console/real.h"
#include "medidas/linhas.h"
#include "medidas/mistura.h"

namespace medidas {

juncao juntar(const nubase& nb, const iaea& ia) {
  juncao r;
  std::map<std::pair<int, int>, const estado_iaea*> momentos;
  for (const estado_iaea& m : ia.estados) {
    // emplace leaves an existing key alone, so the first row of a nucleus wins and later ones are
    // only counted: three rows for one Z and A give iaea_repetidos 2.
    if (!momentos.emplace(std::pair{m.z, m.a}, &m).second) ++r.iaea_repetidos;
  }
  std::size_t achados = 0;
  r.linhas.reserve(nb.estados.size());
  for (const estado_nubase& e : nb.estados) {
    const auto k = momentos.find({e.z, e.a});
    // Counted before the coverage test, so that a moment whose nucleus lies outside the model
    // still counts as found in NUBASE.
    if (k != momentos.end()) ++achados;
    if (!coberto(e.z, e.a)) {
      ++r.nao_cobertos;
      continue;
    }
    linha l;
    l.e = &e;
    l.m = k != momentos.end() ? k->second : nullptr;
    l.p = prever(e.z, e.a);
    // Needs l.p filled first; l.m is null here when the nucleus has no moment.
    l.c = comparar(l.p, e, l.m);
    r.linhas.push_back(std::move(l));
  }
  // Distinct nuclei with a moment less those matched: 800 and 790 give 10. This relies on
  // nb.estados holding a nucleus once, since a repeated one would count its moment twice.
  r.iaea_sem_nubase = momentos.size() - achados;
  return r;
}

std::string texto_real(float v) {
  char b[consola::real_max];
  return std::string(b, consola::texto_real(v, b));
}

std::string texto_previsto(const previsao& p) {
  const char* par = p.paridade > 0 ? "+" : "-";
  // An odd-odd nucleus has a range of J, so its parity stands apart. A 1d3/2 proton and a 1f7/2
  // neutron couple to J from 3.5 - 1.5 = 2 to 3.5 + 1.5 = 5, with parity 1 * -1.
  if (p.c == camadas::classe::impar_impar) {
    return texto_j(p.dois_j_min) + " a " + texto_j(p.dois_j_max) + ", " + par;
  }
  return texto_j(p.dois_j_min) + par;
}

std::string texto_niveis(const previsao& p) {
  std::string s;
  if (p.proton.presente) s = std::string("proton ") + p.proton.nome;
  // The comma appears only after a proton level. With neither nucleon present s stays empty and
  // the result is "-".
  if (p.neutron.presente) s += (s.empty() ? "" : ", ") + std::string("neutron ") + p.neutron.nome;
  return s.empty() ? "-" : s;
}

std::string texto_momento(const linha& l) {
  if (l.m == nullptr) return "";
  const momento& mu = l.m->mu;
  // An unreadable moment keeps its source text, so it can't be confused with a missing one, which
  // gives an empty string.
  if (!mu.legivel()) return "ilegivel: " + visivel(mu.texto);
  std::string s;
  for (const leitura& r : mu.leituras) s += (s.empty() ? "" : " ou ") + r.texto;
  return s;
}

namespace {

const char* texto_bandeiras(const jpi& j) {
  // The first test that holds decides, so the order is a ranking: a value both tentative and
  // directly measured shows as tentative, and one from systematics hides whether there were
  // several.
  if (!j.legivel) return "ilegivel";
  if (j.nenhum()) return "nenhum valor";
  if (j.sistematica) return "estimado por sistematica, nao medido";
  if (j.varios()) return j.tentativo ? "varios valores, tentativos" : "varios valores";
  if (j.tentativo) return "tentativo";
  if (j.medido) return "medido diretamente";
  return "firme";
}

std::string texto_sinal(const leitura& r) {
  // There is no default: a sinal without a case of its own ends at the empty string after the
  // switch.
  switch (r.s) {
    case sinal::medido:
      return "sinal medido";
    case sinal::presumido:
      return "sinal nao medido";
    case sinal::desconhecido:
      return "so o modulo";
  }
  return "";
}

// Enough digits for any value of the table, which writes at most ten.
std::string numero(double x) {
  char b[40];
  // The format drops trailing zeros, and its longest result, a sign, ten digits, a point and a
  // three-digit exponent, takes 17 characters of the 40.
  std::snprintf(b, sizeof b, "%.10g", x);
  return b;
}

std::string incerteza(const leitura& r) {
  std::string s = r.mais == r.menos ? "+- " : "+";
  s += numero(r.mais);
  // menos is held as a magnitude, because the minus sign is written here.
  if (r.mais != r.menos) s += " -" + numero(r.menos);
  return s;
}

}  // namespace

std::string texto_nucleo(const linha& l) {
  const previsao& p = l.p;
  const estado_nubase& e = *l.e;
  std::string s;
  s += "Nucleo " + visivel(e.nome) + " (Z = " + std::to_string(p.z) +
       ", N = " + std::to_string(p.n) + ", A = " + std::to_string(p.a) + ")\n\n";
  s += "Modelo de camadas\n";
  // Even-even nuclei get fixed text because they have no unpaired nucleon. The default branch
  // serves odd A, where one nucleon is unpaired and a single J is predicted; a class added later
  // would land there too.
  switch (p.c) {
    case camadas::classe::par_par:
      s += "  Z e N pares: todos os nucleons emparelhados\n";
      s += "  J^pi previsto: 0+\n";
      s += "  mu previsto: 0 muN\n";
      break;
    case camadas::classe::impar_impar:
      s += "  Nucleons desemparelhados: " + texto_niveis(p) + "\n";
      s += "  J previsto: de " + texto_j(p.dois_j_min) + " a " + texto_j(p.dois_j_max) +
           ", paridade " + (p.paridade > 0 ? "+" : "-") + "\n";
      // The total is the stored p.mu, not a sum of the two printed terms, so rounding can make the
      // last digit differ.
      s += "  mu (particula unica): " + texto_real(p.proton.mu) + " + " + texto_real(p.neutron.mu) +
           " = " + texto_real(p.mu) + " muN\n";
      s += "  mu (Schmidt): " + texto_real(p.proton.muschmidt) + " + " +
           texto_real(p.neutron.muschmidt) + " = " + texto_real(p.muschmidt) + " muN\n";
      break;
    default:
      s += "  Nucleon desemparelhado: " + texto_niveis(p) + "\n";
      s += "  J^pi previsto: " + texto_previsto(p) + "\n";
      s += "  mu (particula unica): " + texto_real(p.mu) + " muN\n";
      s += "  mu (Schmidt): " + texto_real(p.muschmidt) + " muN\n";
      break;
  }
  s += "\nMedido\n";
  s += "  J^pi (NUBASE2020, linha " + std::to_string(e.linha) +
       "): " + (e.jp.texto.empty() ? "-" : visivel(e.jp.texto)) + " (" + texto_bandeiras(e.jp) +
       ")\n";
  if (l.m == nullptr) {
    s += "  mu: nenhum valor na tabela da IAEA\n";
  } else {
    const momento& mu = l.m->mu;
    s += "  mu (IAEA, linha " + std::to_string(l.m->linha) + "): ";
    if (!mu.legivel()) {
      s += "ilegivel: " + citar(mu.texto) + "\n";
    } else {
      for (std::size_t k = 0; k < mu.leituras.size(); ++k) {
        const leitura& r = mu.leituras[k];
        if (k > 0) s += " ou ";
        s += r.texto + " muN (" + incerteza(r) + ", " + texto_sinal(r) + ")";
      }
      s += "\n";
    }
    // The moment's row has its own J^pi, which may differ from the NUBASE one printed above.
    s += "  Estado medido: J^pi " + (l.m->jp.texto.empty() ? "-" : visivel(l.m->jp.texto)) +
         ", metodo " + visivel(l.m->metodo) + "\n";
    s += "  Referencia: " + visivel(l.m->referencia) + "\n";
  }
  s += "\nVeredito: ";
  s += texto_veredito(l.c.v);
  // The notes qualify a judgement, so they are left out when there was no assignment or it could
  // not be read. Otherwise both can follow the same verdict.
  if (l.c.v != veredito::sem_atribuicao && l.c.v != veredito::ilegivel) {
    if (l.c.sem_paridade) s += " (so J: os dados nao dao a paridade)";
    if (l.c.tentativo) s += " (atribuicao tentativa)";
  }
  s += "\n";
  if (p.c == camadas::classe::impar_impar) {
    s += "Regra forte de Nordheim: numero de Nordheim " + std::to_string(p.nordheim);
    // nordheim_dois_j is read only in the other branch, once the rule is known to apply.
    if (l.c.nordheim == regra_forte::nao_se_aplica) {
      s += ", nao se aplica (so vale para 0)\n";
    } else {
      s += ", preve J = " + texto_j(l.c.nordheim_dois_j) + ": " + texto_regra_forte(l.c.nordheim) +
           "\n";
    }
  }
  // Without Schmidt lines to compare with, the whole sentence is left out.
  if (l.c.linhas) {
    const schmidt& sc = *l.c.linhas;
    s += "Linhas de Schmidt em J = " + texto_j(sc.dois_j) + ": " + texto_real(sc.menos) + " e " +
         texto_real(sc.mais) + " muN; o mu medido esta " + (sc.entre ? "entre" : "fora") +
         " delas\n";
  }
  return s + texto_nucleo_ic(l);
}

namespace {

// An even-even nucleus has no moment to compute: the dialogue says 0.
std::string texto_mu(const previsao& p, float mu) {
  return p.c == camadas::classe::par_par ? "0" : texto_real(mu);
}

struct coluna {
  const char* titulo;
  // A plain function pointer: a lambda without captures converts to it, one with captures does not
  // compile.
  std::string (*valor)(const linha&);
};

std::string jpi_medido(const linha& l) {
  return l.e->jp.texto.empty() ? "-" : visivel(l.e->jp.texto);
}
// A shortened form of the report's verdict, without its note on missing parity.
std::string veredito_curto(const linha& l) {
  std::string s = texto_veredito(l.c.v);
  if (l.c.tentativo && l.c.v != veredito::sem_atribuicao) s += " (tent.)";
  return s;
}
// Gives an empty cell where the rule does not apply; the table and the CSV both use it.
std::string nordheim(const linha& l) {
  return l.c.nordheim == regra_forte::nao_se_aplica ? "" : texto_regra_forte(l.c.nordheim);
}

// The array's order is the order on screen, and texto_tabela takes the column count from its size,
// so a new entry needs no other change there. The CSV is not affected.
const coluna colunas[] = {
    {"Nucleo", [](const linha& l) { return visivel(l.e->nome); }},
    {"Z", [](const linha& l) { return std::to_string(l.p.z); }},
    {"N", [](const linha& l) { return std::to_string(l.p.n); }},
    {"Nivel(is)", [](const linha& l) { return texto_niveis(l.p); }},
    {"J^pi previsto", [](const linha& l) { return texto_previsto(l.p); }},
    {"J^pi medido", jpi_medido},
    {"Veredito", veredito_curto},
    {"Nordheim", nordheim},
    {"mu part. unica", [](const linha& l) { return texto_mu(l.p, l.p.mu); }},
    {"mu Schmidt", [](const linha& l) { return texto_mu(l.p, l.p.muschmidt); }},
    {"mu medido", texto_momento},
    {"Ref.",
     [](const linha& l) {
       // Keeps the text before the first comma. Without a comma find gives npos and substr keeps
       // everything.
       return l.m ? visivel(l.m->referencia.substr(0, l.m->referencia.find(','))) : std::string();
     }},
    {"J^pi mistura", jpi_ic},
    {"mu mistura", mu_ic},
    {"Veredito mistura", veredito_ic},
};

void csv_campo(std::string& out, const std::string& v) {
  // Worst case: every character is a quote and is doubled, plus the two enclosing quotes. A value
  // of three characters with one quote inside gets 8 bytes and uses 6, to which the resize cuts
  // it.
  std::string b(v.size() * 2 + 2, '\0');
  b.resize(csv_write(b.data(), b.size(), v.data(), v.size()));
  out += b;
}

}  // namespace

std::string texto_tabela(const std::vector<linha>& ls) {
  constexpr std::size_t nc = std::size(colunas);
  // Every cell's text one after another, and where each ends: the widths
  // are known only when all rows are made.
  std::string celulas;
  std::vector<std::size_t> fins;
  fins.reserve((ls.size() + 1) * nc);
  std::array<std::size_t, nc> largura{};
  // Must be called row by row in column order, since a cell is later found by position alone:
  // column k of a row starting at r ends at fins[r + k]. It copies the text at once, as t may view
  // a temporary.
  auto guardar = [&](std::size_t k, std::string_view t) {
    celulas += t;
    fins.push_back(celulas.size());
    largura[k] = std::max(largura[k], t.size());
  };
  for (std::size_t k = 0; k < nc; ++k) guardar(k, colunas[k].titulo);
  for (const linha& l : ls) {
    for (std::size_t k = 0; k < nc; ++k) guardar(k, colunas[k].valor(l));
  }
  std::size_t total = 0;
  for (std::size_t w : largura) total += w + 2;
  std::string s;
  // An upper bound for each row: widths 6 and 3 give 6 + 2 + 3 + 2 = 13, plus the line feed.
  s.reserve((ls.size() + 1) * (total + 1));
  std::size_t de = 0;
  for (std::size_t r = 0; r < fins.size(); r += nc) {
    // Blanks pad a cell only when another non-empty cell follows it.
    std::size_t ultima = nc;
    // A cell is empty when it ends where the one before it ended; the first is compared with de,
    // the row's start. Ends 16, 16, 19, 19 after a start of 10 give ultima 3. An entirely empty
    // row gives 0.
    while (ultima > 0 && fins[r + ultima - 1] == (ultima > 1 ? fins[r + ultima - 2] : de)) {
      --ultima;
    }
    for (std::size_t k = 0; k < nc; ++k) {
      const std::size_t fim = fins[r + k];
      if (k < ultima) {
        s.append(celulas, de, fim - de);
        // A 5-byte cell in a column of width 8 gets 3 + 2 = 5 blanks.
        if (k + 1 < ultima) s.append(largura[k] - (fim - de) + 2, ' ');
      }
      // Carries over between rows: the end of a row's last cell is the start of the next row's
      // first.
      de = fim;
    }
    s += '\n';
  }
  return s;
}

std::string texto_csv(const std::vector<linha>& ls) {
  static const char* const cabecalho[] = {"nucleo",
                                          "z",
                                          "n",
                                          "a",
                                          "niveis",
                                          "j_previsto_min",
                                          "j_previsto_max",
                                          "paridade_prevista",
                                          "mu_particula_unica",
                                          "mu_schmidt",
                                          "jpi_medido",
                                          "jpi_situacao",
                                          "veredito",
                                          "tentativo",
                                          "nordheim",
                                          "mu_medido",
                                          "mu_valor",
                                          "mu_incerteza_mais",
                                          "mu_incerteza_menos",
                                          "mu_sinal",
                                          "spin_do_momento",
                                          "schmidt_entre",
                                          "junto_camada_fechada",
                                          "referencia",
                                          "jpi_mistura",
                                          "mu_mistura",
                                          "veredito_mistura",
                                          "mu_mistura_perto"};
  std::string s;
  auto linha_csv = [&](const std::vector<std::string>& vs) {
    for (std::size_t k = 0; k < vs.size(); ++k) {
      if (k > 0) s += ',';
      csv_campo(s, vs[k]);
    }
    s += "\r\n";
  };
  linha_csv(std::vector<std::string>(std::begin(cabecalho), std::end(cabecalho)));
  for (const linha& l : ls) {
    // Numbers for a spreadsheet: only a single reading has one value.
    std::string valor, mais, menos, sg;
    // A moment with two readings leaves these four fields empty and appears only as text in
    // mu_medido.
    if (l.m && l.m->mu.leituras.size() == 1) {
      const leitura& r = l.m->mu.leituras[0];
      valor = numero(r.valor);
      mais = numero(r.mais);
      menos = numero(r.menos);
      sg = texto_sinal(r);
    }
    // Three outcomes: empty when there are no Schmidt lines, otherwise yes or no.
    const char* entre = !l.c.linhas ? "" : l.c.linhas->entre ? "sim" : "nao";
    // The order and count must match cabecalho, as nothing checks them. The name, J^pi and
    // reference go out as stored, without the visivel used in the table.
    linha_csv({l.e->nome,
               std::to_string(l.p.z),
               std::to_string(l.p.n),
               std::to_string(l.p.a),
               texto_niveis(l.p),
               texto_j(l.p.dois_j_min),
               texto_j(l.p.dois_j_max),
               l.p.paridade > 0 ? "+" : "-",
               texto_real(l.p.mu),
               texto_real(l.p.muschmidt),
               l.e->jp.texto,
               texto_bandeiras(l.e->jp),
               texto_veredito(l.c.v),
               l.c.tentativo ? "sim" : "nao",
               nordheim(l),
               texto_momento(l),
               valor,
               mais,
               menos,
               sg,
               l.m ? l.m->jp.texto : "",
               entre,
               l.c.junto_camada_fechada ? "sim" : "nao",
               l.m ? l.m->referencia : "",
               jpi_ic(l),
               mu_ic(l),
               veredito_ic(l),
               mu_ic_perto(l)});
  }
  return s;
}

}  // namespace medidas
