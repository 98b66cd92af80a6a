/*
 * Turns the text of an interaction into checked data, then into a dense table of two-body elements
 * for one mass number. Parsing is a state machine over lines: the counts read in one block's
 * header decide when the next block begins, and a line that breaks a rule ends the parse with an
 * exception naming it. Elements are kept in the order and sign the text gives them; the table's
 * constructor scales them and fills in the reordered ones with their exchange phases. It indexes
 * with no checks of its own, so it leans on the parser having validated orbits, charges and J
 * first.
 */
#include "ic/interacao.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "ic/espaco_modelo.h"

namespace ic {

// The base class is initialised before the members, so the message is put together while arquivo_
// is still whole; the move into the member comes after.
erro_interacao::erro_interacao(std::string arquivo_, int linha_, const std::string& motivo_)
    : std::runtime_error(arquivo_ + ":" + std::to_string(linha_) + ": " + motivo_),
      arquivo(std::move(arquivo_)),
      linha(linha_),
      motivo(motivo_) {}

namespace {

// Splits on spaces, tabs and carriage returns, so text with CRLF line ends parses alike. The
// pieces are views into the caller's text and hold only while that text lives. A blank or
// comment-only line gives an empty vector, which the parser skips though it still counts the line.
std::vector<std::string_view> campos(std::string_view linha) {
  // A "!" starts a comment anywhere: the orbit lines end with one.
  if (const auto p = linha.find('!'); p != std::string_view::npos) linha = linha.substr(0, p);
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t' || linha[i] == '\r')) ++i;
    std::size_t f = i;
    while (f < linha.size() && linha[f] != ' ' && linha[f] != '\t' && linha[f] != '\r') ++f;
    if (f > i) r.push_back(linha.substr(i, f - i));
    i = f;
  }
  return r;
}

// Accepts an optional sign and decimal digits over the whole field, and leaves v untouched on
// failure. The limit of 9 characters, sign included, keeps r at 999999999 or less, so the sum
// cannot overflow a 32-bit int.
bool inteiro(std::string_view s, int& v) {
  if (s.empty() || s.size() > 9) return false;
  std::size_t i = 0;
  bool neg = false;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    i = 1;
  }
  // A sign with no digit after it would otherwise pass as 0.
  if (i == s.size()) return false;
  int r = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    r = r * 10 + (s[i] - '0');
  }
  v = neg ? -r : r;
  return true;
}

// Unlike inteiro, this may write v even when it returns false, so callers must not use the value
// then. The character filter keeps out forms strtod would take, such as "nan", "inf" and
// hexadecimal.
bool real(std::string_view s, double& v) {
  if (s.empty() || s.size() > 40) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return false;
  // strtod needs a terminated string, which a view into the middle of a line is not.
  const std::string t(s);
  char* fim = nullptr;
  v = std::strtod(t.c_str(), &fim);
  // The end pointer rejects a field read in part, such as "1.5-2"; isfinite rejects one that
  // overflows, such as "1e999".
  return fim == t.c_str() + t.size() && std::isfinite(v);
}

// Prints the numbers as given: callers holding 0-based indices add 1 first, so that messages match
// the file's numbering.
std::string par(int a, int b) { return "(" + std::to_string(a) + " " + std::to_string(b) + ")"; }

}  // namespace

// Computes -(-1)^(ja + jb - J). Both arguments are odd, so their sum halves exactly. For 2j = 5
// and 1, J = 2 leaves e = 1 and gives +1, while J = 3 leaves e = 0 and gives -1. For two equal
// orbits it is +1 at even J and -1 at odd J, which is why odd J cannot occur there for like
// particles.
int fase_troca(int dois_ja, int dois_jb, int j) {
  const int e = (dois_ja + dois_jb) / 2 - j;
  return (e % 2 == 0) ? -1 : 1;
}

interacao ler_interacao(std::string_view texto, const std::string& arquivo) {
  interacao h;
  h.nome = arquivo;
  // The stage names what the next non-blank line must be. It moves forward only, and a block
  // announced with zero lines is stepped over.
  enum { cabecalho, orbitas, um_cab, um, dois_cab, dois, fim } etapa = cabecalho;
  int orbitas_p = 0, orbitas_n = 0, zc = 0, nc = 0, linha_cab = 0;
  int n_um = 0, lidos_um = 0, n_dois = 0, lidos_dois = 0;
  // Line where each orbit's energy was given; 0 can mean "not yet" because line numbers start at
  // 1.
  std::vector<int> linha_energia;
  // From an element's canonical key to the line that first gave it.
  std::map<std::array<int, 5>, int> vistos;
  int numero = 0;
  std::size_t pos = 0;
  // Captures numero by reference, so the error carries its value at the time of the throw; some
  // checks below set it back to blame an earlier line.
  auto erro = [&](const std::string& m) { return erro_interacao(arquivo, numero, m); };
  while (pos < texto.size()) {
    std::size_t f = texto.find('\n', pos);
    if (f == std::string_view::npos) f = texto.size();
    const std::string_view linha = texto.substr(pos, f - pos);
    pos = f + 1;
    ++numero;
    const auto c = campos(linha);
    if (c.empty()) continue;
    // Taken before the line is handled: while orbits are being read it is the count so far, and in
    // later blocks the full count that bounds the orbit indices.
    const int norb = static_cast<int>(h.orbitas.size());
    switch (etapa) {
      case cabecalho: {
        if (c.size() != 4 || !inteiro(c[0], orbitas_p) || !inteiro(c[1], orbitas_n) ||
            !inteiro(c[2], zc) || !inteiro(c[3], nc) || orbitas_p < 0 || orbitas_n < 0 ||
            orbitas_p + orbitas_n < 1 || orbitas_p + orbitas_n > 64 || zc < 0 || nc < 0)
          throw erro(
              "espaço de modelo malformado: esperados 4 inteiros (órbitas de prótons, de "
              "nêutrons, Z e N do caroço)");
        linha_cab = numero;
        etapa = orbitas;
        break;
      }
      case orbitas: {
        int idx = 0;
        orbita o;
        if (c.size() != 5 || !inteiro(c[0], idx) || !inteiro(c[1], o.n) || !inteiro(c[2], o.l) ||
            !inteiro(c[3], o.dois_j) || !inteiro(c[4], o.dois_tz))
          throw erro("órbita malformada: esperados índice, n, l, 2j e 2tz");
        // Later blocks refer to orbits by position in this list, so the written index must agree
        // with it.
        if (idx != norb + 1)
          throw erro("órbita fora de ordem: esperado o índice " + std::to_string(norb + 1) +
                     ", lido " + std::to_string(idx));
        if (o.n < 0 || o.n > 20 || o.l < 0 || o.l > 20 ||
            (o.dois_j != 2 * o.l + 1 && o.dois_j != 2 * o.l - 1))
          throw erro("órbita impossível: n = " + std::to_string(o.n) +
                     ", l = " + std::to_string(o.l) + ", 2j = " + std::to_string(o.dois_j));
        if (o.dois_tz != -1 && o.dois_tz != 1)
          throw erro("2tz deve ser -1 (próton) ou 1 (nêutron), lido " + std::to_string(o.dois_tz));
        h.orbitas.push_back(o);
        if (norb + 1 == orbitas_p + orbitas_n) {
          int p = 0;
          for (const auto& x : h.orbitas) p += x.dois_tz < 0;
          // The total already matches here, so a right proton count implies a right neutron count.
          if (p != orbitas_p) {
            numero = linha_cab;
            throw erro("o cabeçalho anuncia " + std::to_string(orbitas_p) +
                       " órbitas de prótons e " + std::to_string(orbitas_n) +
                       " de nêutrons; as órbitas dão " + std::to_string(p) + " e " +
                       std::to_string(orbitas_p + orbitas_n - p));
          }
          // The core is the file's, checked against the orbits: it must
          // be every orbit that fills before the valence ones, full (16O
          // under the sd shell, 56Ni under f5pg9, whose 0f7/2 is in it).
          const int cz = caroco_abaixo(h, -1), cn = caroco_abaixo(h, 1);
          // A species with no valence orbits has nothing to compare its core number with, so only
          // the other is checked. A negative result can never equal the header's value, and the
          // message shows it as "?".
          if ((orbitas_p > 0 && cz != zc) || (orbitas_n > 0 && cn != nc)) {
            numero = linha_cab;
            auto texto = [](int c) { return c < 0 ? std::string("?") : std::to_string(c); };
            throw erro("o caroço do cabeçalho (Z " + std::to_string(zc) + ", N " +
                       std::to_string(nc) +
                       ") não é o das órbitas cheias abaixo das de valência (Z " + texto(cz) +
                       ", N " + texto(cn) + ")");
          }
          h.nucleo_z = zc;
          h.nucleo_n = nc;
          // An orbit with no line in the one-body block keeps energy 0; the block may list fewer
          // orbits than there are.
          h.energias.assign(h.orbitas.size(), 0.0);
          linha_energia.assign(h.orbitas.size(), 0);
          etapa = um_cab;
        }
        break;
      }
      case um_cab: {
        int metodo = 0;
        double hw = 0;
        if (c.size() < 2 || c.size() > 3 || !inteiro(c[0], n_um) || !inteiro(c[1], metodo) ||
            n_um < 0 || (c.size() == 3 && !real(c[2], hw)))
          throw erro(
              "cabeçalho de um corpo malformado: esperados o número de linhas, o método e, "
              "opcional, hbar omega");
        if (metodo != 0)
          throw erro("método de um corpo desconhecido: " + std::to_string(metodo) +
                     " (só 0, energias sem escala)");
        if (c.size() == 3 && !(hw > 0))
          throw erro("hbar omega deve ser positivo, lido " + std::string(c[2]));
        h.hbar_omega = hw;
        etapa = n_um > 0 ? um : dois_cab;
        break;
      }
      case um: {
        int i = 0, j = 0;
        double e = 0;
        if (c.size() != 3 || !inteiro(c[0], i) || !inteiro(c[1], j) || !real(c[2], e))
          throw erro("linha de um corpo malformada: esperados i, j e a energia");
        for (int x : {i, j})
          if (x < 1 || x > norb)
            throw erro("órbita desconhecida: " + std::to_string(x) + " (há " +
                       std::to_string(norb) + ")");
        if (i != j)
          throw erro("elemento de um corpo fora da diagonal " + par(i, j) + ": não aceito");
        if (linha_energia[i - 1] != 0)
          throw erro("energia da órbita " + std::to_string(i) + " repetida (já na linha " +
                     std::to_string(linha_energia[i - 1]) + ")");
        linha_energia[i - 1] = numero;
        h.energias[i - 1] = e;
        if (++lidos_um == n_um) etapa = dois_cab;
        break;
      }
      case dois_cab: {
        if (c.size() < 2 || c.size() > 4 || !inteiro(c[0], n_dois) || !inteiro(c[1], h.metodo) ||
            n_dois < 0 || (c.size() >= 3 && !real(c[2], h.a0)) ||
            (c.size() == 4 && !real(c[3], h.potencia)))
          throw erro(
              "cabeçalho de dois corpos malformado: esperados número de linhas, método, A0 e "
              "potência");
        if (h.metodo != 0 && h.metodo != 1)
          throw erro("método de escala desconhecido: " + std::to_string(h.metodo) +
                     " (0: nenhum, 1: (A/A0)^potência)");
        // Method 1 divides by a0 and raises to potencia in tabela_v, so both must be given; with
        // method 0 they may be absent and are not used.
        if (h.metodo == 1 && (c.size() != 4 || !(h.a0 > 0)))
          throw erro("o método 1 pede A0 > 0 e a potência");
        etapa = n_dois > 0 ? dois : fim;
        break;
      }
      case dois: {
        elemento x;
        if (c.size() != 6 || !inteiro(c[0], x.a) || !inteiro(c[1], x.b) || !inteiro(c[2], x.c) ||
            !inteiro(c[3], x.d) || !inteiro(c[4], x.j) || !real(c[5], x.v))
          throw erro("linha de dois corpos malformada: esperados i, j, k, l, J e V");
        for (int o : {x.a, x.b, x.c, x.d})
          if (o < 1 || o > norb)
            throw erro("órbita desconhecida: " + std::to_string(o) + " (há " +
                       std::to_string(norb) + ")");
        // From here on the indices are 0-based, and messages add the 1 back.
        --x.a, --x.b, --x.c, --x.d;
        const auto& o = h.orbitas;
        // The sum is -2 for two protons, 0 for a proton and a neutron, +2 for two neutrons.
        const int carga_bra = o[x.a].dois_tz + o[x.b].dois_tz;
        const int carga_ket = o[x.c].dois_tz + o[x.d].dois_tz;
        auto tipo = [](int q) {
          return q < 0   ? std::string("próton-próton")
                 : q > 0 ? std::string("nêutron-nêutron")
                         : std::string("próton-nêutron");
        };
        if (carga_bra != carga_ket)
          throw erro("pares de carga diferente: " + par(x.a + 1, x.b + 1) + " é " +
                     tipo(carga_bra) + ", " + par(x.c + 1, x.d + 1) + " é " + tipo(carga_ket));
        // The basis of one parity relies on it: an element between pairs of
        // different parity would join the two.
        if ((o[x.a].l + o[x.b].l + o[x.c].l + o[x.d].l) % 2 != 0)
          throw erro("pares de paridade diferente: " + par(x.a + 1, x.b + 1) + " e " +
                     par(x.c + 1, x.d + 1));
        // Both pairs must be able to couple to J: for 2j = 5 and 1 that leaves J = 2 or 3. The
        // lower bound is at least 0, so a negative J fails here too, before it can serve as an
        // index.
        for (auto [p, q] : {std::pair{x.a, x.b}, std::pair{x.c, x.d}}) {
          if (x.j < std::abs(o[p].dois_j - o[q].dois_j) / 2 ||
              x.j > (o[p].dois_j + o[q].dois_j) / 2)
            throw erro("J = " + std::to_string(x.j) + " impossível para as órbitas " +
                       par(p + 1, q + 1) + " (2j = " + std::to_string(o[p].dois_j) + " e " +
                       std::to_string(o[q].dois_j) + ")");
          if (p == q && x.j % 2 != 0)
            throw erro("J = " + std::to_string(x.j) +
                       " ímpar para duas partículas iguais na órbita " + std::to_string(p + 1));
        }
        // The same element in another order, for the repeat check.
        int a = x.a, b = x.b, cc = x.c, d = x.d;
        // Two lines give the same element if they differ by order within a pair or by exchange of
        // bra and ket. Lines "2 1 3 4" and "3 4 1 2" of like particles, at one J, both reduce to
        // the key 0 1 2 3. Mixed pairs are put proton first instead of sorted by index.
        std::array<int, 5> chave{};
        if (carga_bra == 0) {
          if (o[a].dois_tz > 0) std::swap(a, b);
          if (o[cc].dois_tz > 0) std::swap(cc, d);
          chave = std::min(std::array{a, b, cc, d, x.j}, std::array{cc, d, a, b, x.j});
        } else {
          chave = std::array{std::min(a, b), std::max(a, b), std::min(cc, d), std::max(cc, d), x.j};
          chave = std::min(chave, std::array{chave[2], chave[3], chave[0], chave[1], x.j});
        }
        // emplace leaves an existing entry alone, so the message points to the first line that
        // gave the element.
        if (const auto [it, novo] = vistos.emplace(chave, numero); !novo)
          throw erro("elemento repetido: já dado na linha " + std::to_string(it->second));
        // Stored as listed, not in key order: reordering can change the sign, and the key carries
        // no phase.
        h.elementos.push_back(x);
        if (++lidos_dois == n_dois) etapa = fim;
        break;
      }
      case fim:
        throw erro("linha a mais: o bloco de dois corpos anuncia " + std::to_string(n_dois) +
                   " linhas");
    }
  }
  // Empty text has no lines, yet errors count from 1. Otherwise numero is the last line read,
  // which is where an early end is reported.
  if (numero == 0) numero = 1;
  switch (etapa) {
    case cabecalho:
      throw erro("arquivo sem o espaço de modelo");
    case orbitas:
      throw erro("o arquivo termina depois de " + std::to_string(h.orbitas.size()) + " das " +
                 std::to_string(orbitas_p + orbitas_n) + " órbitas anunciadas");
    case um_cab:
      throw erro("arquivo sem o bloco de um corpo");
    case um:
      throw erro("o arquivo termina depois de " + std::to_string(lidos_um) + " das " +
                 std::to_string(n_um) + " linhas de um corpo anunciadas");
    case dois_cab:
      throw erro("arquivo sem o bloco de dois corpos");
    case dois:
      throw erro("o arquivo termina depois de " + std::to_string(lidos_dois) + " das " +
                 std::to_string(n_dois) + " linhas de dois corpos anunciadas");
    case fim:
      break;
  }
  return h;
}

// The largest 2j is also the largest J of any pair, reached by a proton and a neutron both in such
// an orbit: 5 for two orbits of 2j = 5. Cells that no element fills stay 0.
tabela_v::tabela_v(const interacao& h, int a) : norb_(static_cast<int>(h.orbitas.size())) {
  assert(a > 0);
  for (const auto& o : h.orbitas) j_max_ = std::max(j_max_, o.dois_j);
  const std::size_t n = static_cast<std::size_t>(norb_);
  v_.assign(n * n * n * n * static_cast<std::size_t>(j_max_ + 1), 0.0);
  // With a0 = 18 and potencia = -0.3, a = 28 scales every element by about 0.876. The one-body
  // energies are not touched.
  const double escala = h.metodo == 1 ? std::pow(static_cast<double>(a) / h.a0, h.potencia) : 1.0;
  // Writes the element and its bra-ket mirror, since V is symmetric. J runs fastest in the flat
  // index: with 3 orbits and j_max_ = 5, the element (0 1, 0 2) at J = 2 goes to 11 * 6 + 2 = 68.
  // v() must use the same formula.
  auto poe = [&](int p, int q, int r, int s, int j, double v) {
    v_[(((static_cast<std::size_t>(p) * n + q) * n + r) * n + s) * (j_max_ + 1) + j] = v;
    v_[(((static_cast<std::size_t>(r) * n + s) * n + p) * n + q) * (j_max_ + 1) + j] = v;
  };
  for (const auto& x : h.elementos) {
    const auto& o = h.orbitas;
    int p = x.a, q = x.b, r = x.c, s = x.d;
    double v = x.v * escala;
    if (o[p].dois_tz != o[q].dois_tz) {
      // A pn line neutron first: the same exchange phase as for like
      // particles brings it to the proton-first product state.
      if (o[p].dois_tz > 0) {
        v *= fase_troca(o[p].dois_j, o[q].dois_j, x.j);
        std::swap(p, q);
      }
      // The ket has its own phase, independent of the bra's; when both are listed neutron first,
      // the two phases multiply.
      if (o[r].dois_tz > 0) {
        v *= fase_troca(o[r].dois_j, o[s].dois_j, x.j);
        std::swap(r, s);
      }
      // Only proton-first cells are filled, so a lookup with the neutron first would read 0 rather
      // than the element.
      poe(p, q, r, s, x.j, v);
    } else {
      // Swapping both pairs multiplies the two phases. When p == q the swapped write lands on the
      // same cell, and it does no harm because the parser admits only even J there, for which the
      // phase is +1.
      const int fb = fase_troca(o[p].dois_j, o[q].dois_j, x.j);
      const int fk = fase_troca(o[r].dois_j, o[s].dois_j, x.j);
      poe(p, q, r, s, x.j, v);
      poe(q, p, r, s, x.j, fb * v);
      poe(p, q, s, r, x.j, fk * v);
      poe(q, p, s, r, x.j, fb * fk * v);
    }
  }
}

double tabela_v::v(int a, int b, int c, int d, int j) const {
  // Without this a larger J would index into the cells of the next orbit quadruple, or past the
  // end of the table.
  if (j > j_max_) return 0.0;
  const std::size_t n = static_cast<std::size_t>(norb_);
  return v_[(((static_cast<std::size_t>(a) * n + b) * n + c) * n + d) * (j_max_ + 1) + j];
}

}  // namespace ic
