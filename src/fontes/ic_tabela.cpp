/*
 * Writes configuration-mixing states as CSV, reads such tables back, and chooses which table gives
 * each nucleus its ground state. ler_tabela_ic appends the rows of a file to one shared vector,
 * estados, and the maps hold indices into it, so they stay valid while it grows; the pointers that
 * lookups return do not. ler_tabelas_ic reads the registry's tables one after another and then
 * rebuilds the ground-state map by each nucleus' default space. Walking a nucleus from its ground
 * state works because the reader refuses rows that are not consecutive.
 */
#include "fontes/ic_tabela.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {
namespace {

// The columns, in the order written; a reader finds them by name. The last,
// `formato`, is the format's version on every row: 4, this one, adds the
// electromagnetic columns (q_efm2, be2_fund_e2fm4, bm1_fund_mun2) to those
// of 3; 3 numbers the states of a nucleus from 1, as the text table does; 2
// numbered them from 0; a table without the column is of version 1,
// numbered from 0, the columns of 2 otherwise. The reader takes all four.
constexpr std::array<std::string_view, 17> cabecalho = {"z",
                                                        "a",
                                                        "n",
                                                        "interacao",
                                                        "dimensao",
                                                        "indice",
                                                        "e_mev",
                                                        "ex_mev",
                                                        "dois_j",
                                                        "paridade",
                                                        "j2",
                                                        "mu",
                                                        "residuo_mev",
                                                        "q_efm2",
                                                        "be2_fund_e2fm4",
                                                        "bm1_fund_mun2",
                                                        "formato"};
// Written on each row and also compared against by the reader. Raising it without adding "4" to
// the reader's other accepted values would make today's tables an unknown format.
constexpr std::string_view versao = "4";
// Must keep the order of cabecalho: posicao is filled by position in that array and read through
// these names. linhas_csv_ic writes its fields by hand in the same order.
enum coluna {
  cz,
  ca,
  cn,
  cinteracao,
  cdimensao,
  cindice,
  ce,
  cex,
  cdois_j,
  cparidade,
  cj2,
  cmu,
  cresiduo,
  cq,
  cbe2,
  cbm1,
  cformato
};
// The columns a table before format 4 lacks.
bool de_formato_4(std::size_t k) { return k == cq || k == cbe2 || k == cbm1; }

std::string fixo(double x) {
  char b[48];
  std::snprintf(b, sizeof b, "%.6f", x);
  // A value that rounds to zero is written without a sign.
  if (std::string_view(b) == "-0.000000") return "0.000000";
  return b;
}

// Keeps the order of magnitude of a tiny residual: 3.2e-9 comes out as "3.2e-09", where fixo would
// give "0.000000".
std::string cientifico(double x) {
  char b[48];
  std::snprintf(b, sizeof b, "%.1e", x);
  return b;
}

// The length limit keeps the number far inside 64 bits. All but the dimension are narrowed to int
// later, after the range checks.
bool inteiro(std::string_view s, std::int64_t& v) { return s.size() <= 12 && ler_inteiro(s, v); }

bool real(std::string_view s, double& v) { return s.size() <= 30 && ler_real(s, v); }

}  // namespace

std::string cabecalho_csv_ic(bool planilha) {
  std::string s = planilha ? "\xef\xbb\xbf" : "";
  for (std::size_t k = 0; k < cabecalho.size(); ++k) {
    s += k ? (planilha ? ";" : ",") : "";
    s += cabecalho[k];
  }
  return s + "\r\n";
}

// An absent optional leaves its field empty rather than dropping it, since the reader wants every
// row as wide as the header. The interaction name is written unquoted, so it must not contain the
// separator. Only the comma dialect can be read back by ler_tabela_ic.
std::string linhas_csv_ic(const std::vector<estado_ic>& es, bool planilha) {
  const std::string sep = planilha ? ";" : ",";
  // A number in the dialect: its point a comma for a spreadsheet.
  auto num = [planilha](std::string v) {
    if (planilha) std::replace(v.begin(), v.end(), '.', ',');
    return v;
  };
  std::string s;
  for (const estado_ic& e : es) {
    // The index goes out one higher than it is held, as formats 3 and 4 count from 1; the reader
    // takes the one off again.
    s += std::to_string(e.z) + sep + std::to_string(e.a) + sep + std::to_string(e.n) + sep +
         e.interacao + sep + std::to_string(e.dimensao) + sep + std::to_string(e.indice + 1) + sep +
         num(fixo(e.e)) + sep + num(fixo(e.ex)) + sep + std::to_string(e.dois_j) + sep +
         (e.paridade > 0 ? "+" : "-") + sep + num(fixo(e.j2)) + sep +
         (e.mu ? num(fixo(*e.mu)) : "") + sep + num(cientifico(e.residuo)) + sep +
         (e.q ? num(fixo(*e.q)) : "") + sep + (e.be2_fund ? num(fixo(*e.be2_fund)) : "") + sep +
         (e.bm1_fund ? num(fixo(*e.bm1_fund)) : "") + sep + std::string(versao) + "\r\n";
  }
  return s;
}

std::string texto_csv_ic(const std::vector<estado_ic>& es, bool planilha) {
  return cabecalho_csv_ic(planilha) + linhas_csv_ic(es, planilha);
}

// The pointer refers to an element of estados and dangles once that vector reallocates, so take it
// after all tables are read.
const estado_ic* tabela_ic::fundamental(int z, int a) const {
  const auto k = fundamentais.find({z, a});
  return k == fundamentais.end() ? nullptr : &estados[k->second];
}

std::vector<const estado_ic*> tabela_ic::de_nucleo(int z, int a) const {
  const auto k = fundamentais.find({z, a});
  if (k == fundamentais.end()) return {};
  return de_nucleo(&estados[k->second]);
}

std::vector<const estado_ic*> tabela_ic::de_nucleo(const estado_ic* g) const {
  assert(g >= estados.data() && g < estados.data() + estados.size());
  std::vector<const estado_ic*> r;
  // The nucleus' rows follow its ground state, numbered consecutively.
  for (std::size_t i = static_cast<std::size_t>(g - estados.data()); i < estados.size(); ++i) {
    const estado_ic& e = estados[i];
    // The index test also separates two tables that meet at the same nucleus: after rows 0, 1, 2
    // of one file, a 0 opening the next file's rows differs from the expected 3 and ends the run.
    // A g that is not a ground state gives an empty result.
    if (e.z != g->z || e.a != g->a || e.indice != static_cast<int>(r.size())) break;
    r.push_back(&e);
  }
  return r;
}

// Rows go into t as they are accepted, so a refusal halfway through the file leaves the earlier
// ones there.
void ler_tabela_ic(const std::string& caminho, tabela_ic& t) {
  leitor_linhas f(caminho);
  std::string_view l;
  bool primeira = true;
  std::array<std::size_t, cabecalho.size()> posicao{};
  std::size_t campos = 0;
  // Where this file's rows begin. The order and repetition checks use it to tell them from rows of
  // files read before.
  const std::size_t inicio = t.estados.size();
  while (f.proxima(l)) {
    const std::size_t numero = f.numero();
    // With the CR left on, the last header name would be "formato\r", match nothing, and make the
    // table pass for version 1.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    std::vector<std::string_view> c;
    // A plain split at commas, without quoting: "a,,b" gives three fields, and an empty line gives
    // one empty field.
    for (std::size_t de = 0;;) {
      const std::size_t v = l.find(',', de);
      c.push_back(l.substr(de, v == std::string_view::npos ? v : v - de));
      if (v == std::string_view::npos) break;
      de = v + 1;
    }
    if (primeira) {
      // Each column by its name; formato may be absent (version 1), and the
      // electromagnetic ones before version 4 (a row of 4 asks for them).
      for (std::size_t k = 0; k < cabecalho.size(); ++k) {
        // The field count stands for "not found". An absent optional column keeps it as its
        // position, which must be tested before campo is called, or the access would run past the
        // row. Columns with unknown names are ignored.
        std::size_t achou = c.size();
        for (std::size_t i = 0; i < c.size(); ++i)
          if (c[i] == cabecalho[k]) {
            if (achou != c.size())
              lancar_erro_dados(caminho, numero, "coluna repetida: " + citar(c[i]));
            achou = i;
          }
        if (achou == c.size() && k != cformato && !de_formato_4(k)) {
          lancar_erro_dados(caminho, numero, "falta a coluna " + citar(cabecalho[k]));
        }
        posicao[k] = achou;
      }
      campos = c.size();
      primeira = false;
      continue;
    }
    if (c.size() != campos) {
      lancar_erro_dados(caminho, numero,
                        std::to_string(c.size()) + " campos em vez de " + std::to_string(campos));
    }
    auto campo = [&](coluna k) { return c[posicao[k]]; };
    // The version is judged row by row. The position test comes first because campo cannot be
    // called for a missing column.
    const bool de_zero = posicao[cformato] == campos || campo(cformato) == "2";
    if (!de_zero && campo(cformato) != versao && campo(cformato) != "3") {
      lancar_erro_dados(caminho, numero,
                        "formato " + citar(campo(cformato)) + " desconhecido (este programa lê o " +
                            std::string(versao) + ", o 3, o 2 e o 1)");
    }
    const bool com_em = !de_zero && campo(cformato) == versao;
    if (com_em) {
      for (const coluna k : {cq, cbe2, cbm1})
        if (posicao[k] == campos) {
          lancar_erro_dados(
              caminho, numero,
              "o formato " + std::string(versao) + " pede a coluna " + citar(cabecalho[k]));
        }
    }
    estado_ic e;
    std::int64_t z = 0, a = 0, n = 0, ind = 0, dj = 0;
    const bool ok = inteiro(campo(cz), z) && inteiro(campo(ca), a) && inteiro(campo(cn), n) &&
                    inteiro(campo(cdimensao), e.dimensao) && inteiro(campo(cindice), ind) &&
                    real(campo(ce), e.e) && real(campo(cex), e.ex) && inteiro(campo(cdois_j), dj) &&
                    (campo(cparidade) == "+" || campo(cparidade) == "-") &&
                    real(campo(cj2), e.j2) && real(campo(cresiduo), e.residuo) &&
                    !campo(cinteracao).empty();
    double mu = 0.0;
    // An optional number: empty for none, else read whole.
    auto opcional = [&](coluna k, std::optional<double>& v) {
      // Rows before format 4 return here, so their values stay empty even if the file has these
      // columns, and campo is not called where the column may be missing.
      if (!com_em || campo(k).empty()) return true;
      double x = 0.0;
      if (!real(campo(k), x)) return false;
      v = x;
      return true;
    };
    if (!ok || (!campo(cmu).empty() && !real(campo(cmu), mu)) || !opcional(cq, e.q) ||
        !opcional(cbe2, e.be2_fund) || !opcional(cbm1, e.bm1_fund)) {
      lancar_erro_dados(caminho, numero, "campo ilegível: " + citar(l));
    }
    // Brings formats 3 and 4 to the internal count from 0. A written 0 becomes -1 and fails the
    // range check below.
    if (!de_zero) --ind;
    // Q only for J >= 1, a B to the lowest state neither from it nor negative.
    if (z < 1 || z > 200 || a < z || a > 400 || n != a - z || ind < 0 || dj < 0 || dj > 400 ||
        e.dimensao < 1 || (e.q && dj < 2) || (ind == 0 && (e.be2_fund || e.bm1_fund)) ||
        (e.be2_fund && *e.be2_fund < 0) || (e.bm1_fund && *e.bm1_fund < 0)) {
      lancar_erro_dados(caminho, numero, "valores impossíveis: " + citar(l));
    }
    e.com_em = com_em;
    e.z = static_cast<int>(z);
    e.a = static_cast<int>(a);
    e.n = static_cast<int>(n);
    e.interacao = std::string(campo(cinteracao));
    e.indice = static_cast<int>(ind);
    e.dois_j = static_cast<int>(dj);
    e.paridade = campo(cparidade) == "+" ? 1 : -1;
    if (!campo(cmu).empty()) e.mu = mu;
    // A nucleus' rows come together, lowest first, numbered consecutively.
    const estado_ic* antes = t.estados.size() > inicio ? &t.estados.back() : nullptr;
    // Indices 0, 1, 2 pass, while 0, 2 is refused, and a new nucleus must open with 0. Looking
    // only at this file's rows keeps the last nucleus of the previous file from being taken as
    // continued here.
    const bool mesmo = antes && antes->z == e.z && antes->a == e.a;
    if (mesmo ? e.indice != antes->indice + 1 : e.indice != 0) {
      lancar_erro_dados(caminho, numero, "estado fora de ordem: " + citar(l));
    }
    // A nucleus on the border of two spaces (40Ca: the sd shell full, the
    // pf shell empty) is in both tables; the first file read gives it.
    if (e.indice == 0) {
      // The size is the index this row gets from the push_back below, so this must come first.
      // emplace leaves an existing entry alone: one below inicio is an earlier file's and stands,
      // one from inicio on was opened by this same file.
      const auto [k, novo] = t.fundamentais.emplace(std::pair{e.z, e.a}, t.estados.size());
      if (!novo && k->second >= inicio) {
        lancar_erro_dados(
            caminho, numero,
            "núcleo repetido: Z = " + std::to_string(e.z) + ", A = " + std::to_string(e.a));
      }
    }
    // Rows are kept even when an earlier file already gave the nucleus; each table's own map still
    // leads to them.
    t.estados.push_back(std::move(e));
  }
  // Only a file without a single line ends here; a header alone is accepted and adds no states.
  if (primeira) lancar_erro_dados(caminho, 0, "arquivo vazio");
}

// The table's indices refer to the estados it was read with, so tl must belong to this same
// tabela_ic.
const estado_ic* tabela_ic::fundamental(const tabela_lida& tl, int z, int a) const {
  const auto k = tl.fundamentais.find({z, a});
  return k == tl.fundamentais.end() ? nullptr : &estados[k->second];
}

namespace {

// The index in ic::espacos of a space of the registry.
std::size_t indice_espaco(const ic::espaco_conhecido* e) {
  // Pointer subtraction, so e must point into ic::espacos itself and not at a copy.
  return static_cast<std::size_t>(e - std::begin(ic::espacos));
}

// Compares addresses: the default interaction is the first one listed for the space.
bool padrao_do_espaco(const tabela_lida& tl) { return tl.interacao == &tl.espaco->interacoes[0]; }

}  // namespace

tabela_ic ler_tabelas_ic(const std::string& pasta) {
  tabela_ic t;
  for (const ic::interacao_no_espaco& r : ic::com_tabela()) {
    const std::size_t inicio = t.estados.size();
    ler_tabela_ic(pasta + "/" + r.interacao->tabela, t);
    tabela_lida tl;
    tl.espaco = r.espaco;
    tl.interacao = r.interacao;
    for (std::size_t i = inicio; i < t.estados.size(); ++i) {
      const estado_ic& s = t.estados[i];
      // Each table records its own ground states here, including those the shared map skipped
      // because an earlier file had them.
      if (s.indice == 0) tl.fundamentais.emplace(std::pair{s.z, s.a}, i);
      // The minimum starts from the first row, since the initial 0 would otherwise win. A table
      // without rows keeps 0 to -1, a span that holds nothing.
      tl.z_min = i == inicio ? s.z : std::min(tl.z_min, s.z);
      tl.z_max = std::max(tl.z_max, s.z);
      tl.n_min = i == inicio ? s.n : std::min(tl.n_min, s.n);
      tl.n_max = std::max(tl.n_max, s.n);
    }
    t.tabelas.push_back(std::move(tl));
  }
  // Each nucleus from its default space, among those whose default
  // interaction's table holds it.
  std::map<std::pair<int, int>, std::vector<std::size_t>> cabe;
  for (const tabela_lida& tl : t.tabelas) {
    if (!padrao_do_espaco(tl)) continue;
    for (const auto& [za, i] : tl.fundamentais) cabe[za].push_back(indice_espaco(tl.espaco));
  }
  // Drops the first-file-wins choice made during reading. A nucleus found only in tables of
  // non-default interactions gets no entry here and is reached through its tabela_lida.
  t.fundamentais.clear();
  for (const auto& [za, es] : cabe) {
    // The choice takes the mass number and the candidate spaces. The at() below relies on the
    // answer being one of those candidates, whose default table is known to hold the nucleus.
    const ic::espaco_conhecido& e = ic::espacos[ic::escolha_padrao(za.second, es)];
    for (const tabela_lida& tl : t.tabelas)
      if (tl.espaco == &e && padrao_do_espaco(tl)) t.fundamentais[za] = tl.fundamentais.at(za);
  }
  return t;
}

// Looks only at the Z and N span, not at whether the nucleus is really absent, so ask after the
// lookup of its ground state has failed.
const tabela_lida* tabela_que_omite(const tabela_ic& t, int z, int n) {
  std::vector<std::size_t> cabe;
  for (const tabela_lida& tl : t.tabelas)
    if (padrao_do_espaco(tl) && tl.interacao->limite_tabela > 0 && tl.abrange(z, n))
      cabe.push_back(indice_espaco(tl.espaco));
  if (cabe.empty()) return nullptr;
  // The registry's rule goes by mass number, hence z + n.
  const ic::espaco_conhecido* e = &ic::espacos[ic::escolha_padrao(z + n, cabe)];
  for (const tabela_lida& tl : t.tabelas)
    if (tl.espaco == e && padrao_do_espaco(tl)) return &tl;
  return nullptr;
}

std::string texto_jpi_ic(const estado_ic& s) {
  return texto_j(s.dois_j) + (s.paridade > 0 ? "+" : "-");
}

}  // namespace medidas
