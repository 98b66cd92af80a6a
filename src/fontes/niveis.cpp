/*
 * Reads a fixed-column level file of one element into nuclides, levels and gammas, and finds one
 * nuclide in it by mass. The reading is one pass: each line is classed by its shape, cut into
 * fields and appended to the last nuclide or to the last level. A small state record carries the
 * counts still to be settled, and they are checked when a later record, or the end of the input,
 * closes the level or the nuclide. Bad input goes to lancar_erro_dados with file and line, while a
 * nuclide that is simply absent comes back as a text in busca_niveis.
 */
#include "fontes/niveis.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <sys/stat.h>

namespace fontes {
namespace {

using medidas::citar;
using medidas::lancar_erro_dados;

// A field by the readme's 1-based columns; what lies past the line's end is
// blank.
std::string_view campo(std::string_view linha, std::size_t primeira, std::size_t ultima) {
  // substr throws when its start lies beyond the end, so a short line must be answered here first.
  // An end past the line needs no test, because substr clamps the length. Columns 5-14 become
  // substr(4, 10).
  if (linha.size() < primeira) return {};
  return linha.substr(primeira - 1, ultima - primeira + 1);
}

std::string_view aparar(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Digits only: a sign, a point or a blank inside the field is refused before the conversion. What
// is left for from_chars to refuse is a number too large for int, and v then keeps its old value.
bool inteiro(std::string_view s, int& v) {
  s = aparar(s);
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc{};
}

bool real(std::string_view s, double& v) {
  s = aparar(s);
  if (s.empty()) return false;
  // from_chars takes no leading '+', and neither does the file write one.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The r.ptr test refuses a number followed by something else, such as "1.5x", which from_chars
  // would accept up to the x. isfinite is needed because from_chars also reads "inf" and "nan".
  return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
}

bool em_branco(std::string_view s) { return aparar(s).empty(); }

enum class registro { identificacao, nivel, gama };

// The kind of a record by its shape: a gamma record starts with 39 blanks, an
// identification record has its element's symbol in columns 1-5, a level
// record a number there.
registro tipo(std::string_view linha) {
  // This test must come first: a gamma record has columns 1-5 blank, holds no letter there, and
  // would otherwise pass for a level. A line of nothing but blanks would match too, which is why
  // ler_niveis refuses those before calling.
  if (linha.size() > 39 && em_branco(linha.substr(0, 39))) return registro::gama;
  // One letter is enough: "24Mg" makes an identification record, "  1" a level record.
  for (char c : campo(linha, 1, 5)) {
    if (std::isalpha(static_cast<unsigned char>(c))) return registro::identificacao;
  }
  return registro::nivel;
}

std::string erro_campo(const char* nome, const char* colunas, std::string_view valor,
                       const char* forma) {
  return std::string(nome) + " (colunas " + colunas + ") " + forma + ": " + citar(aparar(valor));
}

nuclideo ler_identificacao(std::string_view linha, const std::string& arquivo, std::size_t n) {
  nuclideo r;
  r.linha = n;
  int* const inteiros[] = {&r.a, &r.z, &r.niveis_anunciados, &r.gamas_anunciados, &r.nmax, &r.nc};
  for (std::size_t k = 0; k < 6; ++k) {
    // Six fields of five columns follow the name: k = 0 gives columns 6-10 and k = 5 gives 31-35,
    // so Sn starts at 36. The order of the pointers above is the order of the fields in the
    // record.
    const std::size_t c = 6 + 5 * k;
    if (!inteiro(campo(linha, c, c + 4), *inteiros[k])) {
      const std::string colunas = std::to_string(c) + "-" + std::to_string(c + 4);
      lancar_erro_dados(
          arquivo, n,
          "registro de identificação: " +
              erro_campo("o campo", colunas.c_str(), campo(linha, c, c + 4), "não é inteiro"));
    }
  }
  const std::string_view nome = aparar(campo(linha, 1, 5));
  const std::string a = std::to_string(r.a);
  // The size test makes nome[a.size()] a valid index. The letter test stops a longer mass from
  // matching by its prefix: with A = 24, "24Mg" passes, but a name starting with "241" has a digit
  // where the symbol should begin.
  if (nome.size() <= a.size() || nome.substr(0, a.size()) != a ||
      !std::isalpha(static_cast<unsigned char>(nome[a.size()]))) {
    lancar_erro_dados(
        arquivo, n,
        "registro de identificação: o nome " + citar(nome) + " não começa por A (" + a + ")");
  }
  r.nome = std::string(nome);
  r.sn = std::string(aparar(campo(linha, 36, 47)));
  r.sp = std::string(aparar(campo(linha, 48, 59)));
  return r;
}

meia_vida ler_meia_vida(std::string_view f, const std::string& arquivo, std::size_t n) {
  meia_vida t;
  t.texto = std::string(aparar(f));
  // A blank field is no error: the type stays desconhecida, its default.
  if (t.texto.empty()) return t;
  double v = 0.0;
  // The only negative value let through is -1.0, the mark for a stable nucleus. The exact
  // comparison holds because -1 has an exact binary form, however the field spells it.
  if (!real(f, v) || (v < 0.0 && v != -1.0)) {
    lancar_erro_dados(arquivo, n,
                      "registro de nível: " +
                          erro_campo("a meia-vida", "25-34", f, "não é um número de segundos"));
  }
  // The readme's convention: -1.0E+00 for a stable nucleus.
  if (v == -1.0) {
    t.t = meia_vida::tipo::estavel;
  } else {
    t.t = meia_vida::tipo::segundos;
    t.segundos = v;
  }
  return t;
}

// The announced number of gammas goes out through n_gamas and is not stored in the level. The
// caller counts it down as the gamma records arrive, and r.gamas is still empty on return.
nivel_medido ler_nivel(std::string_view linha, const std::string& arquivo, std::size_t n,
                       int& n_gamas) {
  nivel_medido r;
  r.linha = n;
  if (!inteiro(campo(linha, 1, 3), r.numero)) {
    lancar_erro_dados(
        arquivo, n,
        "registro de nível: " + erro_campo("o número", "1-3", campo(linha, 1, 3), "não é inteiro"));
  }
  if (!real(campo(linha, 5, 14), r.energia) || r.energia < 0.0) {
    lancar_erro_dados(arquivo, n,
                      "registro de nível: " + erro_campo("a energia", "5-14", campo(linha, 5, 14),
                                                         "não é um número de MeV"));
  }
  r.texto_energia = std::string(aparar(campo(linha, 5, 14)));
  r.t = ler_meia_vida(campo(linha, 25, 34), arquivo, n);
  if (!inteiro(campo(linha, 35, 37), n_gamas)) {
    lancar_erro_dados(arquivo, n,
                      "registro de nível: " + erro_campo("o número de gamas", "35-37",
                                                         campo(linha, 35, 37), "não é inteiro"));
  }
  const std::string_view f = campo(linha, 39, 39);
  // Not trimmed, since a blank is itself one of the flag's values; a line that ends before column
  // 39 gives the same blank.
  r.flag_spin = f.empty() ? ' ' : f[0];
  r.marca = std::string(aparar(campo(linha, 41, 44)));
  r.jp = medidas::ler_jpi(campo(linha, 46, 63));
  // Derived from r.jp as just read, so the two agree; code that changes jp later must classify
  // again.
  r.a = classificar(r.jp);
  return r;
}

gama ler_gama(std::string_view linha, const std::string& arquivo, std::size_t n) {
  gama g;
  if (!inteiro(campo(linha, 40, 43), g.final)) {
    lancar_erro_dados(arquivo, n,
                      "registro de gama: " + erro_campo("o nível final", "40-43",
                                                        campo(linha, 40, 43), "não é inteiro"));
  }
  struct {
    double* v;
    std::size_t de;
    const char* nome;
    const char* colunas;
  } const reais[] = {{&g.energia, 45, "a energia", "45-54"},
                     {&g.pg, 56, "Pg", "56-65"},
                     {&g.pe, 67, "Pe", "67-76"},
                     {&g.icc, 78, "ICC", "78-87"}};
  // Each of these fields is ten columns wide, so de + 9 is its last column: 45 gives 45-54. None
  // may be blank, because real refuses an empty field.
  for (const auto& c : reais) {
    const std::string_view f = campo(linha, c.de, c.de + 9);
    if (!real(f, *c.v)) {
      lancar_erro_dados(arquivo, n,
                        "registro de gama: " + erro_campo(c.nome, c.colunas, f, "não é um número"));
    }
  }
  return g;
}

// What is still open when the next nuclide (or the file's end) comes.
struct aberto {
  // Points into the vector of nuclides being filled, so it holds only until the next push_back
  // there.
  nuclideo* x = nullptr;
  std::size_t registros = 0;  // level records, repeats included
  std::size_t gamas = 0;
  int faltam = 0;  // gamma records the last level still announces
};

void fechar_nivel(const aberto& ab, const std::string& arquivo) {
  // Zero also covers a nuclide without levels yet. A count above zero is set only after a level
  // has been pushed, so back() below has an element to return.
  if (ab.faltam == 0) return;
  const nivel_medido& v = ab.x->niveis.back();
  // Each gamma read moves one from faltam to v.gamas, so the sum stays the announced number: 3
  // announced and 1 read leave 1 + 2 = 3.
  const int anunciados = static_cast<int>(v.gamas.size()) + ab.faltam;
  lancar_erro_dados(arquivo, v.linha,
                    "o nível " + std::to_string(v.numero) + " anuncia " +
                        std::to_string(anunciados) + " gamas e o arquivo traz " +
                        std::to_string(v.gamas.size()));
}

void fechar(const aberto& ab, const std::string& arquivo) {
  if (ab.x == nullptr) return;
  // The last level is checked before the totals, so that a missing gamma is reported at its own
  // level and not as a wrong sum for the nuclide.
  fechar_nivel(ab, arquivo);
  const nuclideo& x = *ab.x;
  if (ab.registros != static_cast<std::size_t>(x.niveis_anunciados)) {
    lancar_erro_dados(arquivo, x.linha,
                      x.nome + " anuncia " + std::to_string(x.niveis_anunciados) +
                          " níveis e o arquivo traz " + std::to_string(ab.registros));
  }
  if (ab.gamas != static_cast<std::size_t>(x.gamas_anunciados)) {
    lancar_erro_dados(arquivo, x.linha,
                      x.nome + " anuncia " + std::to_string(x.gamas_anunciados) +
                          " gamas e o arquivo traz " + std::to_string(ab.gamas));
  }
}

}  // namespace

// The switch has no default, so that a compiler can warn when a new enumerator lacks its text. The
// "?" is for a value outside the enumeration.
const char* texto_atribuicao(atribuicao a) {
  switch (a) {
    case atribuicao::firme:
      return "firme";
    case atribuicao::tentativa:
      return "tentativa";
    case atribuicao::candidatos:
      return "candidatos";
    case atribuicao::sistematica:
      return "sistemática";
    case atribuicao::incompleta:
      return "incompleta";
    case atribuicao::outra:
      return "outra forma";
    case atribuicao::desconhecida:
      return "desconhecida";
  }
  return "?";
}

// The first test that matches decides, so the order is part of the result. "3/2+#" is sistematica
// before its parity is looked at, "(1,2)+" is candidatos in spite of its parentheses, and "(3/2)"
// is incompleta, not tentativa, because the missing parity is tested first.
atribuicao classificar(const medidas::jpi& jp) {
  const std::string& t = jp.texto;
  if (t.empty()) return atribuicao::desconhecida;
  // A parity alone is a form ENSDF uses that ler_jpi does not read.
  if (t == "+" || t == "-" || t == "(+)" || t == "(-)") return atribuicao::incompleta;
  if (!jp.legivel) return atribuicao::outra;
  if (jp.sistematica) return atribuicao::sistematica;
  // Must stay ahead of the valores[0] below, which needs at least one value.
  if (jp.valores.empty()) return atribuicao::desconhecida;
  if (jp.varios()) return atribuicao::candidatos;
  if (jp.valores[0].paridade == 0) return atribuicao::incompleta;
  if (jp.tentativo) return atribuicao::tentativa;
  return atribuicao::firme;
}

arquivo_niveis ler_niveis(medidas::leitor_linhas& l) {
  const std::string& arquivo = l.caminho();
  arquivo_niveis r;
  aberto ab;
  std::string anterior;  // the last level record, to see a repeat of it
  std::string_view linha;
  while (l.proxima(linha)) {
    const std::size_t n = l.numero();
    if (em_branco(linha)) lancar_erro_dados(arquivo, n, "linha em branco");
    switch (tipo(linha)) {
      case registro::identificacao: {
        // The previous nuclide is closed before the push_back below, which may move the vector's
        // elements and leave ab.x dangling.
        fechar(ab, arquivo);
        nuclideo x = ler_identificacao(linha, arquivo, n);
        // The first nuclide sets the Z that all later ones in the file must share.
        if (!r.nuclideos.empty() && x.z != r.nuclideos.front().z) {
          lancar_erro_dados(arquivo, n,
                            x.nome + " tem Z " + std::to_string(x.z) +
                                " num arquivo do elemento de Z " +
                                std::to_string(r.nuclideos.front().z));
        }
        r.nuclideos.push_back(std::move(x));
        // Besides pointing to the new element, this sets the three counters back to zero.
        ab = aberto{&r.nuclideos.back()};
        // Without this, a first level written with the same bytes as the last level of the nuclide
        // before would be dropped as a repeat.
        anterior.clear();
        break;
      }
      case registro::nivel: {
        if (ab.x == nullptr)
          lancar_erro_dados(arquivo, n, "registro de nível antes do primeiro nuclídeo");
        fechar_nivel(ab, arquivo);
        // Counted before the test for a repeat, because the announced number of levels includes
        // the repeated records.
        ++ab.registros;
        // The library repeats a ground-state record here and there (17Ne,
        // 35Na): the same bytes twice are one level.
        if (!anterior.empty() && linha == anterior) {
          ++ab.x->repetidos;
          // Leaves faltam at zero, as fechar_nivel has just required, so a gamma record right
          // after a repeat is refused.
          break;
        }
        int n_gamas = 0;
        nivel_medido v = ler_nivel(linha, arquivo, n, n_gamas);
        // Numbers must rise by one within a nuclide; the first level may carry any number.
        if (!ab.x->niveis.empty() && v.numero != ab.x->niveis.back().numero + 1) {
          lancar_erro_dados(arquivo, n,
                            "nível " + std::to_string(v.numero) + " depois do nível " +
                                std::to_string(ab.x->niveis.back().numero));
        }
        ab.x->niveis.push_back(std::move(v));
        ab.faltam = n_gamas;
        // A copy, so that the comparison does not depend on how long the bytes behind linha last.
        anterior = std::string(linha);
        break;
      }
      case registro::gama: {
        if (ab.x == nullptr || ab.x->niveis.empty() || ab.faltam == 0) {
          lancar_erro_dados(arquivo, n, "registro de gama que nenhum nível anuncia");
        }
        ab.x->niveis.back().gamas.push_back(ler_gama(linha, arquivo, n));
        --ab.faltam;
        ++ab.gamas;
        break;
      }
    }
  }
  if (l.numero() == 0) lancar_erro_dados(arquivo, 0, "arquivo vazio");
  // No identification record follows the last nuclide, so its counts are settled here.
  fechar(ab, arquivo);
  return r;
}

arquivo_niveis ler_niveis(const std::string& caminho) {
  medidas::leitor_linhas l(caminho);
  return ler_niveis(l);
}

// stat follows symbolic links, so a link to a folder counts. A plain file of that name, or a
// failed stat for whatever reason, gives false.
bool ha_niveis(const std::string& pasta_dados) {
  struct stat s;
  return ::stat((pasta_dados + "/niveis").c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string caminho_niveis(const std::string& pasta, int z) {
  // Up to three digits, the name is 8 characters and fits the buffer with its end mark: 12 gives
  // "z012.dat".
  assert(z > 0 && z < 1000);
  char nome[16];
  std::snprintf(nome, sizeof nome, "z%03d.dat", z);
  return pasta + "/" + nome;
}

// The first match wins. The pointer goes into f, so it lasts only while f lives and its vector is
// unchanged.
const nuclideo* procurar(const arquivo_niveis& f, int a) {
  for (const nuclideo& x : f.nuclideos) {
    if (x.a == a) return &x;
  }
  return nullptr;
}

// The folder and the range of Z are tested before anything is opened, so these two cases are
// answers and not errors. After that the whole file is read for one nuclide, and damage anywhere
// in it throws, even when the nuclide asked for is intact.
busca_niveis buscar_niveis(const std::string& pasta_dados, int z, int a) {
  busca_niveis b;
  if (!ha_niveis(pasta_dados)) {
    b.sem = "a pasta de dados não tem niveis/";
  } else if (z < z_min_niveis || z > z_max_niveis) {
    b.sem = "os arquivos do RIPL-3 copiados vão de He (Z = 2) a Sn (Z = 50)";
  } else {
    const arquivo_niveis f = ler_niveis(caminho_niveis(pasta_dados + "/niveis", z));
    if (const nuclideo* x = procurar(f, a)) {
      // Copied, because f, which owns the nuclide, ends with this block.
      b.x = *x;
    } else {
      b.sem = "o RIPL-3 não tem este nuclídeo";
    }
  }
  return b;
}

}  // namespace fontes
