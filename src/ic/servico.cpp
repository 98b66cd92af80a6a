/*
 * Answers requests for a nucleus with JSON text, from interactions that `carrega` has parsed and
 * kept in `lidas_`. Both `estima` and `calcula` first ask `escolhe` for the loaded interaction of
 * the nucleus's default space, so loading must come first. `estima` gives dimensions, memory and
 * time without diagonalizing; `calcula` applies the user's controls, solves each parity apart, and
 * joins the states into one numbered list to which transitions and degenerate groups refer.
 * Loading and energy parsing report bad input by throwing, while `calcula` turns calculation and
 * control errors into an answer with ok false.
 */
#include "ic/servico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "ic/degenerados.h"
#include "ic/eletromagnetico.h"
#include "ic/espaco_modelo.h"
#include "ic/registro.h"

namespace ic {

namespace {

// The library's own JSON string writer, not comum's: mc_ic builds alone for
// the page (standard library only), and its answers go to JSON.parse in a
// worker, never into an HTML <script> element, so '<' needs no escape here.
std::string json_texto(std::string_view s) {
  std::string r = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
      r += b;
    } else {
      r += c;
    }
  }
  return r + "\"";
}

std::string json_numero(double x) {
  // JSON has no NaN or infinity, and printing one would make the whole answer unparseable.
  if (!std::isfinite(x)) return "null";
  char b[40];
  // Seventeen significant digits bring the same double back when the text is parsed.
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}

// The numbers as the report of camadas_ic prints them.
std::string num(const char* forma, double x) { return impresso(forma, x); }

std::string texto_j(int dois_j) {
  // 4 gives "2" and 5 gives "5/2".
  return dois_j % 2 == 0 ? std::to_string(dois_j / 2) : std::to_string(dois_j) + "/2";
}

std::string duracao(double s) {
  char b[64];
  if (s < 1)
    return "menos de 1 s";
  else if (s < 90)
    std::snprintf(b, sizeof b, "cerca de %.0f s", s);
  else
    std::snprintf(b, sizeof b, "cerca de %.0f min", s / 60);
  return b;
}

// Counts in units of 1024^3 bytes and writes a decimal comma: 1.5 * 1024^3 gives "1,5 GB".
std::string gb(double bytes) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", bytes / (1024.0 * 1024 * 1024));
  std::string s = b;
  std::replace(s.begin(), s.end(), '.', ',');
  return s + " GB";
}

std::string erro_json(const std::string& m) {
  return "{\"ok\":false,\"erro\":" + json_texto(m) + "}";
}

// The parities computed apart: both in a space of both (those the nucleus
// has), or the space's only one (0).
std::vector<int> paridades(const interacao& h, int pv, int nv) {
  // The order here, + before -, is the order of the parities in both answers. A parity without
  // states is dropped, so no run is started on an empty basis.
  if (!paridade_mista(h)) return {0};
  std::vector<int> r;
  for (int p : {1, -1})
    if (dimensao(h, pv, nv, p) > 0) r.push_back(p);
  return r;
}

std::string nome_titulo(const std::string& nome) {
  const interacao_no_espaco i = por_nome(nome);
  return i.interacao != nullptr ? i.interacao->titulo : nome;
}

}  // namespace

// Reads pieces such as "0d5/2=-3.9;1s1/2=-3.2" in their order, repeated orbits included. Empty
// text gives an empty list and one final ';' is accepted, but an empty piece between two
// separators throws. Orbit names are not checked here.
std::vector<energia_orbita> ler_energias(std::string_view texto) {
  std::vector<energia_orbita> r;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    std::size_t f = texto.find(';', pos);
    if (f == std::string_view::npos) f = texto.size();
    const std::string parte(texto.substr(pos, f - pos));
    // After the last piece this is one past the end of the text, which ends the loop.
    pos = f + 1;
    const std::size_t igual = parte.find('=');
    char* fim = nullptr;
    // Kept in a named string because `fim` will point into its buffer and is compared with its end
    // below.
    const std::string valor = igual == std::string::npos ? "" : parte.substr(igual + 1);
    // strtod stops at the first character it can't use, so the test below wants `fim` at the end
    // of the value: "-3.9x" is refused rather than read as -3.9.
    const double v = std::strtod(valor.c_str(), &fim);
    if (igual == std::string::npos || igual == 0 || valor.empty() ||
        fim != valor.c_str() + valor.size())
      throw erro_controle("energia malformada: esperado ÓRBITA=MEV, lido \"" + parte + "\"");
    r.push_back({parte.substr(0, igual), v});
  }
  return r;
}

// The name must be in the registry: `estima` later follows `por_nome(l->nome).espaco` without
// testing it for null.
void servico::carrega(const std::string& nome, std::string_view texto) {
  if (por_nome(nome).interacao == nullptr)
    throw erro_controle("interação desconhecida: \"" + nome + "\"");
  // Parsed before anything is stored, so a file that throws leaves `lidas_` as it was.
  interacao h = ler_interacao(texto, nome);
  lidas_.push_back({nome, std::move(h)});
}

// Returns a pointer into `lidas_`, or null when no loaded interaction serves the nucleus. A space
// counts through its first listed interaction alone: with "usda" loaded but not "usdb", sd is
// still treated as unread.
const servico::lida* servico::escolhe(int z, int a, std::string& por_que) const {
  std::vector<espaco_modelo> lidos;
  std::vector<const lida*> de;
  for (const espaco_conhecido& e : espacos) {
    // The search below runs to the end of `lidas_`, so of two loads under one name the later is
    // used.
    const lida* l = nullptr;
    for (const lida& x : lidas_)
      if (x.nome == e.interacoes[0].nome) l = &x;
    // An unread space still gets a slot, with an empty model: `padrao` requires one model per
    // entry of `espacos`, at the same index.
    lidos.push_back(l != nullptr ? static_cast<const espaco_modelo&>(l->h) : espaco_modelo{});
    de.push_back(l);
  }
  const espaco_conhecido* e = padrao(z, a, lidos, por_que);
  if (e == nullptr) return nullptr;
  // The entry's distance from the start of the table is its index, which `de` shares. The slot is
  // null if that space was not loaded, and callers treat this like no space at all.
  return de[static_cast<std::size_t>(e - std::begin(espacos))];
}

// Works on the interaction as loaded: the controls in `p.c` are not applied, so the orbit energies
// in the answer are the file's.
std::string servico::estima(const pedido& p) const {
  std::string por_que;
  const lida* l = escolhe(p.z, p.a, por_que);
  const std::string quem = "Z = " + std::to_string(p.z) + ", A = " + std::to_string(p.a);
  if (l == nullptr) {
    std::string nomes;
    for (const lida& x : lidas_) nomes += (nomes.empty() ? "" : ", ") + x.nome;
    return erro_json(quem + ": fora dos espaços de valência que a página calcula (" + nomes + ")");
  }
  const interacao& h = l->h;
  // Neither count is negative, since the space was chosen by `contem` on this same core.
  const int pv = p.z - h.nucleo_z, nv = p.a - p.z - h.nucleo_n;
  std::string s = "{\"ok\":true,\"z\":" + std::to_string(p.z) + ",\"a\":" + std::to_string(p.a) +
                  ",\"espaco\":" + json_texto(por_nome(l->nome).espaco->nome) +
                  ",\"interacao\":" + json_texto(l->nome) +
                  ",\"titulo\":" + json_texto(nome_titulo(l->nome)) + ",\"orbitas\":[";
  // The proton orbits in filling order, with the energies the file gives.
  std::vector<std::pair<int, std::size_t>> ordem;
  for (std::size_t k = 0; k < h.orbitas.size(); ++k) {
    // Neutron orbits have dois_tz > 0; the page is given the proton ones.
    if (h.orbitas[k].dois_tz > 0) continue;
    // An orbit missing from `ordem_enchimento` keeps 99 and sorts after those found there.
    int pos = 99;
    for (std::size_t i = 0; i < std::size(ordem_enchimento); ++i) {
      const nivel_enchimento& o = ordem_enchimento[i];
      if (o.n == h.orbitas[k].n && o.l == h.orbitas[k].l && o.dois_j == h.orbitas[k].dois_j)
        pos = static_cast<int>(i);
    }
    ordem.push_back({pos, k});
  }
  // Pairs compare by position and then by k, so orbits with equal positions stay in the model's
  // order.
  std::stable_sort(ordem.begin(), ordem.end());
  for (std::size_t i = 0; i < ordem.size(); ++i) {
    // k indexes `h.orbitas` and `h.energias` alike, so name and energy stay together after the
    // sort.
    const std::size_t k = ordem[i].second;
    s += (i > 0 ? ",{\"nome\":" : "{\"nome\":") + json_texto(nome_orbita(h.orbitas[k])) +
         ",\"mev\":" + json_numero(h.energias[k]) + "}";
  }
  s += "],\"paridades\":[";
  std::int64_t maior = 0;
  double segundos = 0;
  // Stays true while each parity passes both limits on its own. The parities are solved one after
  // another, so their times add up, but their dimensions are not summed: the largest is reported.
  bool cabe = true;
  std::string dims;
  const std::vector<int> ps = paridades(h, pv, nv);
  for (std::size_t i = 0; i < ps.size(); ++i) {
    opcoes o;
    o.estados = p.estados;
    o.paridade = ps[i];
    const std::int64_t d = dimensao(h, pv, nv, ps[i]), m = memoria(h, pv, nv, o);
    maior = std::max(maior, d);
    segundos += segundos_estimados(d, p.estados);
    cabe = cabe && d <= limite_navegador_dimensao && m <= limite_navegador_memoria;
    s += (i > 0 ? ",{\"paridade\":" : "{\"paridade\":") + std::to_string(ps[i]) +
         ",\"dimensao\":" + std::to_string(d) + ",\"memoria\":" + std::to_string(m) + "}";
    dims += (i > 0 ? " e " : "") + com_milhar(d) +
            (ps[i] == 0  ? std::string()
             : ps[i] > 0 ? " (paridade +)"
                         : " (paridade -)");
  }
  std::string texto;
  if (cabe) {
    texto = "Dimensão da base: " + dims +
            "; tempo estimado: " + duracao(fator_navegador * segundos) + " no navegador (" +
            duracao(segundos) + " de um núcleo de CPU com camadas_ic).";
  } else {
    // The time quoted here is left without `fator_navegador`, because the run it describes is
    // outside the browser.
    texto = "A base de " + quem + " tem " + dims + " estados, acima do limite do navegador (" +
            com_milhar(limite_navegador_dimensao) + " estados e " +
            gb(static_cast<double>(limite_navegador_memoria)) +
            " de memória estimada): camadas_ic " + std::to_string(p.z) + " " + std::to_string(p.a) +
            " a calcula fora do navegador (" + duracao(segundos) + " de um núcleo de CPU).";
  }
  // A basis over the limit still answers ok true; the refusal is in "cabe" and the text.
  s += "],\"dimensao\":" + std::to_string(maior) + ",\"segundos\":" + json_numero(segundos) +
       ",\"segundos_navegador\":" + json_numero(fator_navegador * segundos) +
       ",\"cabe\":" + (cabe ? "true" : "false") + ",\"texto\":" + json_texto(texto) + "}";
  return s;
}

std::string servico::calcula(const pedido& p,
                             const std::function<void(int, double)>& progresso) const {
  std::string por_que;
  const lida* l = escolhe(p.z, p.a, por_que);
  // `estima` meets the same null and writes the error, so both requests word it alike.
  if (l == nullptr) return estima(p);
  try {
    // The controls act on a copy, leaving the loaded interaction unaltered for later requests and
    // for the description of the changes below.
    interacao h = aplica_controles(l->h, p.c);
    h.nome = l->nome;
    const int pv = p.z - h.nucleo_z, nv = p.a - p.z - h.nucleo_n;
    // One result per parity. Its index here is also the index in `em` and `numero`, and the k of
    // each `linha`.
    std::vector<resultado> rs;
    for (int par : paridades(h, pv, nv)) {
      opcoes o;
      o.estados = p.estados;
      o.paridade = par;
      o.max_dimensao = limite_navegador_dimensao;
      o.max_memoria = limite_navegador_memoria;
      o.progresso = progresso;
      o.vetores = true;  // for the electromagnetic observables
      // Qualified because the member function of the same name hides the free one.
      rs.push_back(ic::calcula(h, p.z, p.a, o));
      // One parity that fails to converge discards the whole answer: a joined list lacking its
      // states would give wrong numbers and excitation energies.
      if (!rs.back().convergiu)
        return erro_json("o Lanczos não convergiu em " + std::to_string(rs.back().iteracoes) +
                         " produtos H·v: nenhum resultado");
    }
    // An altered interaction is labelled with its controls, so its results can't pass for those of
    // the shipped one.
    const bool alt = alterado(p.c);
    std::string s = "{\"ok\":true,\"z\":" + std::to_string(p.z) + ",\"a\":" + std::to_string(p.a) +
                    ",\"interacao\":" + json_texto(l->nome) +
                    ",\"titulo\":" + json_texto(nome_titulo(l->nome)) +
                    ",\"alterado\":" + (alt ? "true" : "false") + ",\"rotulo\":" +
                    json_texto(alt ? l->nome + " " + rotulo_controles(p.c) : l->nome) +
                    ",\"alteracao\":" + json_texto(alt ? descricao_controles(p.c, l->h) : "") +
                    ",\"paridades\":[";
    // The electromagnetic observables as camadas_ic computes them, with the
    // conventions it states (parametros_em's defaults, free g-factors).
    const parametros_em pem;
    // Computed with the altered h, the one that produced the vectors.
    std::vector<eletromagnetico> em;
    for (const resultado& r : rs) em.push_back(calcula_em(h, r, pem));
    struct linha {
      estado e;
      std::int64_t dimensao;
      std::size_t k;  // which result
      int i;          // which state of it
    };
    // Each line carries its origin (k, i), since sorting breaks the link between a state and its
    // entries in `em`.
    std::vector<linha> ls;
    for (std::size_t i = 0; i < rs.size(); ++i) {
      s += (i > 0 ? ",{\"paridade\":" : "{\"paridade\":") + std::to_string(rs[i].paridade) +
           ",\"dimensao\":" + std::to_string(rs[i].dimensao) +
           ",\"iteracoes\":" + std::to_string(rs[i].iteracoes) + "}";
      for (std::size_t j = 0; j < rs[i].estados.size(); ++j)
        ls.push_back({rs[i].estados[j], rs[i].dimensao, i, static_cast<int>(j)});
    }
    // Lowest first, a degenerate level's states by J, as camadas_ic joins
    // them (ic::mais_baixo): rounding does not shuffle them.
    std::stable_sort(ls.begin(), ls.end(), [](const linha& x, const linha& y) {
      return mais_baixo(x.e.e, x.e.dois_j, y.e.e, y.e.dois_j);
    });
    // The report's number of each state, from 1, as camadas_ic numbers them.
    std::vector<std::vector<std::size_t>> numero(rs.size());
    // The inverse of `ls`: from a result and a state's place in it to the number in the report. If
    // the second parity's lowest state sorts third, `numero[1][0]` is 3.
    for (std::size_t k = 0; k < rs.size(); ++k) numero[k].resize(rs[k].estados.size());
    for (std::size_t n = 0; n < ls.size(); ++n)
      numero[ls[n].k][static_cast<std::size_t>(ls[n].i)] = n + 1;
    struct trans {
      std::size_t ni, nf;
      std::string t;
    };
    std::vector<trans> ts;
    for (std::size_t k = 0; k < rs.size(); ++k)
      for (const transicao& t : em[k].transicoes) {
        // t.i and t.f count within one parity's result, so they must be translated before they
        // mean anything in the joined list.
        const std::size_t ni = numero[k][static_cast<std::size_t>(t.i)];
        const std::size_t nf = numero[k][static_cast<std::size_t>(t.f)];
        const estado& xi = rs[k].estados[static_cast<std::size_t>(t.i)];
        const estado& xf = rs[k].estados[static_cast<std::size_t>(t.f)];
        // A value that does not exist is null among the numbers and "-" among the display texts.
        // The report numbers are kept beside the text for the sort below.
        ts.push_back({ni, nf,
                      "{\"i\":" + std::to_string(ni) + ",\"f\":" + std::to_string(nf) +
                          ",\"be2\":" + (t.tem_e2 ? json_numero(t.be2) : "null") +
                          ",\"bm1\":" + (t.tem_m1 ? json_numero(t.bm1) : "null") + ",\"textos\":[" +
                          json_texto(std::to_string(ni)) + "," +
                          json_texto(texto_j(xi.dois_j) + (xi.paridade > 0 ? "+" : "-")) + "," +
                          json_texto(std::to_string(nf)) + "," +
                          json_texto(texto_j(xf.dois_j) + (xf.paridade > 0 ? "+" : "-")) + "," +
                          json_texto(t.tem_e2 ? num("%.2f", t.be2) : "-") + "," +
                          json_texto(t.tem_m1 ? num("%.4f", t.bm1) : "-") + "]}"});
      }
    // The transitions were gathered parity by parity, and the joined numbering interleaves the
    // parities; this puts them in order of initial, then final state.
    std::sort(ts.begin(), ts.end(), [](const trans& x, const trans& y) {
      return x.ni != y.ni ? x.ni < y.ni : x.nf < y.nf;
    });
    // The shape read from the lowest 2+, when the lowest state is a 0+.
    std::string forma;
    if (!ls.empty() && ls[0].e.dois_j == 0 && ls[0].e.paridade > 0)
      for (const linha& l : ls)
        if (l.e.dois_j == 4 && l.e.paridade > 0) {
          // `ls` is sorted, so the first match (dois_j 4 is J = 2) is the lowest 2+. Without one,
          // or with another ground state, `forma` stays empty.
          forma = frase_forma(em[l.k].q[static_cast<std::size_t>(l.i)]);
          break;
        }
    s += "],\"em\":{\"hw\":" + json_numero(em[0].hw) +
         ",\"b\":" + json_numero(std::sqrt(em[0].b2)) + ",\"carga_p\":" + json_numero(pem.carga_p) +
         ",\"carga_n\":" + json_numero(pem.carga_n) +
         ",\"convencoes\":" + json_texto(frase_convencoes(pem, em[0].hw, em[0].b2)) +
         ",\"regra_forma\":" + json_texto(regra_forma) + ",\"forma\":" + json_texto(forma) +
         ",\"transicoes\":[";
    for (std::size_t n = 0; n < ts.size(); ++n) s += (n > 0 ? "," : "") + ts[n].t;
    s += "]},\"estados\":[";
    for (std::size_t i = 0; i < ls.size(); ++i) {
      const estado& e = ls[i].e;
      // Measured from the lowest state of all parities, so one parity's own lowest state can have
      // a nonzero excitation energy.
      const double ex = e.e - ls[0].e.e;
      const std::string jpi = texto_j(e.dois_j) + (e.paridade > 0 ? "+" : "-");
      const eletromagnetico& x = em[ls[i].k];
      const bool tem_q = x.tem_q[static_cast<std::size_t>(ls[i].i)] != 0;
      const double q = x.q[static_cast<std::size_t>(ls[i].i)];
      // Each state goes out twice: at full precision for computing, and in "textos" rounded for
      // display, in a fixed order: number, energy, excitation, J and parity, <J^2>, mu. The
      // quadrupole's text has its own key.
      s += (i > 0 ? ",{\"e\":" : "{\"e\":") + json_numero(e.e) + ",\"ex\":" + json_numero(ex) +
           ",\"dois_j\":" + std::to_string(e.dois_j) +
           ",\"paridade\":" + std::to_string(e.paridade) + ",\"j2\":" + json_numero(e.j2) +
           ",\"mu\":" + (e.tem_mu ? json_numero(e.mu) : "null") +
           ",\"residuo\":" + json_numero(e.residuo) +
           ",\"dimensao\":" + std::to_string(ls[i].dimensao) +
           ",\"q\":" + (tem_q ? json_numero(q) : "null") +
           ",\"q_texto\":" + json_texto(tem_q ? num("%+.2f", q) : "-") + ",\"textos\":[" +
           json_texto(std::to_string(i + 1)) + "," + json_texto(num("%.3f", e.e)) + "," +
           json_texto(num("%.3f", ex)) + "," + json_texto(jpi) + "," +
           json_texto(num("%.4f", e.j2)) + "," + json_texto(e.tem_mu ? num("%+.3f", e.mu) : "-") +
           "]}";
    }
    // The states that share a level, as the report says it.
    s += "],\"degenerados\":[";
    // Levels of a single state write nothing, so i can't tell whether a comma is due.
    bool primeira = true;
    for (std::size_t i = 0; i < ls.size();) {
      // f ends one past the last state sharing the level of state i. Each candidate is compared
      // with the first of the group, not with its neighbour, so small differences can't chain a
      // group along.
      std::size_t f = i + 1;
      while (f < ls.size() && mesmo_nivel(ls[f].e.e, ls[f].e.dois_j, ls[f].e.paridade, ls[i].e.e,
                                          ls[i].e.dois_j, ls[i].e.paridade))
        ++f;
      if (f - i > 1) {
        // Numbers are from 1 and inclusive: i = 1 and f = 3 name states 2 to 3.
        s += (primeira ? "" : ",") +
             json_texto(
                 frase_degenerados(static_cast<int>(i + 1), static_cast<int>(f),
                                   texto_j(ls[i].e.dois_j) + (ls[i].e.paridade > 0 ? "+" : "-")));
        primeira = false;
      }
      // f is at least i + 1, so the loop advances, and no state falls in two groups.
      i = f;
    }
    return s + "]}";
  } catch (const erro_calculo& e) {
    // Other exception types, such as a failed allocation, pass through to the caller.
    return erro_json(e.what());
  } catch (const erro_controle& e) {
    return erro_json(e.what());
  }
}

}  // namespace ic
