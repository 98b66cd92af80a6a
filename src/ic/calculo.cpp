#include "ic/calculo.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "ic/base.h"
#include "ic/degenerados.h"
#include "ic/hamiltoniano.h"
#include "ic/interacao.h"
#include "ic/lanczos.h"
#include "ic/rotacao.h"

#ifdef MC_OPENMP
#include <omp.h>
#endif

namespace ic {

namespace {

// A normalised vector's energy <x|H|x> and residual |H x - E x|, from one
// product (w: its room, of the basis's size): what a state found is given
// with, computed from the double-precision vector itself.
std::pair<double, double> energia_e_residuo(const hamiltoniano& ham, const double* x,
                                            std::vector<double>& w) {
  ham.aplica(x, w.data());
  double e = 0, q = 0;
  for (std::size_t k = 0; k < w.size(); ++k) e += x[k] * w[k];
  for (std::size_t k = 0; k < w.size(); ++k) q += (w[k] - e * x[k]) * (w[k] - e * x[k]);
  return {e, std::sqrt(q)};
}

bool mista(const interacao& h) {
  for (const auto& o : h.orbitas)
    if (o.l % 2 != h.orbitas[0].l % 2) return true;
  return false;
}

// The parity a run computes: the one asked, or the only one of a space of
// one parity (that of the first orbit's l times the valence nucleons).
int paridade_pedida(const interacao& h, int p, int n, int pedida) {
  if (pedida != 0 || h.orbitas.empty()) return pedida;
  return (h.orbitas[0].l * (p + n)) % 2 == 0 ? 1 : -1;
}

int subestados(const interacao& h, int dois_tz) {
  int n = 0;
  for (const auto& o : h.orbitas)
    if (o.dois_tz == dois_tz) n += o.dois_j + 1;
  return n;
}

double combinacoes(int n, int k) {
  double c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return c;
}

std::string tamanho(double bytes) {
  char b[64];
  if (bytes >= 1024.0 * 1024 * 1024)
    std::snprintf(b, sizeof b, "%.1f GB", bytes / (1024.0 * 1024 * 1024));
  else
    std::snprintf(b, sizeof b, "%.0f MB", std::max(1.0, bytes / (1024.0 * 1024)));
  std::string t = b;
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

std::string duracao(double s) {
  char b[64];
  if (s < 90)
    std::snprintf(b, sizeof b, "%.0f s", std::max(1.0, s));
  else if (s < 90 * 60)
    std::snprintf(b, sizeof b, "%.0f min", s / 60);
  else if (s < 48 * 3600)
    std::snprintf(b, sizeof b, "%.0f h", s / 3600);
  else
    std::snprintf(b, sizeof b, "%.0f dias", s / 86400);
  return b;
}

// Closed-form bound when the patterns cannot be walked (over 64 substates):
// itself, then every other pair of the same 2M for each annihilated pair.
double alvos_por_padrao(const especie& e, int k) {
  int deslocamento = 0;
  for (int m : e.dois_m) deslocamento = std::max(deslocamento, std::abs(m));
  std::vector<int> c(4 * deslocamento + 1, 0);
  int p = 0;
  for (std::size_t a = 0; a < e.dois_m.size(); ++a)
    for (std::size_t b = a + 1; b < e.dois_m.size(); ++b)
      p = std::max(p, ++c[e.dois_m[a] + e.dois_m[b] + 2 * deslocamento]);
  return 1 + combinacoes(k, 2) * (p - 1);
}

// The proton operators a+_alfa a_gama (alfa >= gama) of a group of proton
// patterns, counted by Delta 2m (+ 128) and, 257 further on, those that
// change the parity: the pn blocks of a sector are one per operator that
// acts on some pattern of its proton group.
constexpr int ops_por_grupo = 2 * 257;

// What the walk of one species' patterns gathers.
struct contagem_alvos {
  double soma = 0;     // targets of the two-body part, all patterns
  double padroes = 0;  // patterns of the groups in some sector
  double pn = 0;       // bytes of the pn blocks' neutron matrices (neutrons)
  // Protons: per group bin, the substates some pattern holds and those every
  // pattern holds.
  std::vector<std::uint64_t> algum, todos;
};

// Walks the patterns of k particles among substates desde.. with 2M so far
// m, and adds for those of a group in some sector (usado, indexed by 2 (2M +
// deslocamento) plus 1 for parity -) the distinct targets the two-body part can
// reach: the pattern itself (its C(k, 2) diagonal terms fall on one entry),
// each particle moved to a hole of the same 2m, each pair moved to a pair of
// holes of the same 2M.
//
// With ops (for the neutrons: per neutron group bin, the proton operators of
// the proton group it shares a sector with, as ops_por_grupo counts): adds
// to pn the bytes of this pattern's row in the neutron matrices of the pn
// blocks, 8 for the row in each block and 12 an entry, one entry per
// (proton operator, neutron jump) of opposite Delta 2m and the same change of
// parity, the jumps that keep every substate falling on one entry.
void conta_alvos(const especie& e, int k, int desde, std::uint64_t pat, int m,
                 const std::vector<std::int64_t>& usado, int deslocamento, contagem_alvos& r,
                 const std::vector<std::vector<int>>* ops) {
  const int ns = static_cast<int>(e.dois_m.size());
  if (k > 0) {
    for (int i = desde; i + k <= ns; ++i)
      conta_alvos(e, k - 1, i + 1, pat | (std::uint64_t{1} << i), m + e.dois_m[i], usado,
                  deslocamento, r, ops);
    return;
  }
  const int bin = 2 * (m + deslocamento) + (e.paridade_de(pat) < 0 ? 1 : 0);
  if (m + deslocamento < 0 || bin >= static_cast<int>(usado.size()) || !usado[bin]) return;
  if (!ops) {
    if (r.algum.size() < usado.size()) {
      r.algum.resize(usado.size(), 0);
      r.todos.resize(usado.size(), ~std::uint64_t{0});
    }
    r.algum[bin] |= pat;
    r.todos[bin] &= pat;
  }
  int jm = 0;
  for (int x : e.dois_m) jm = std::max(jm, std::abs(x));
  // At most 64 substates, so |2m| <= 63 and these bins hold every 2m and 2M.
  // By 2m (2M for pairs) and, 128 (256) further on, odd l (odd l sum): the
  // interaction keeps both.
  int um[256] = {}, dois[512] = {};
  int ocup[64], buraco[64], no = 0, nb = 0;
  bool ocup_impar[64], buraco_impar[64];
  for (int i = 0; i < ns; ++i) {
    const bool impar = (e.impares >> i & 1) != 0;
    if (pat >> i & 1) {
      ocup_impar[no] = impar;
      ocup[no++] = e.dois_m[i];
    } else {
      buraco_impar[nb] = impar;
      buraco[nb++] = e.dois_m[i];
    }
  }
  for (int i = 0; i < nb; ++i) {
    ++um[buraco[i] + jm + 128 * buraco_impar[i]];
    for (int j = i + 1; j < nb; ++j)
      ++dois[buraco[i] + buraco[j] + 2 * jm + 256 * (buraco_impar[i] != buraco_impar[j])];
  }
  double t = 1;
  for (int i = 0; i < no; ++i) {
    t += um[ocup[i] + jm + 128 * ocup_impar[i]];
    for (int j = i + 1; j < no; ++j)
      t += dois[ocup[i] + ocup[j] + 2 * jm + 256 * (ocup_impar[i] != ocup_impar[j])];
  }
  r.soma += t;
  r.padroes += 1;
  if (ops && !(*ops)[bin].empty()) {
    const std::vector<int>& o = (*ops)[bin];
    double q = o[128], nops = 0;
    for (int x : o) nops += x;
    for (int i = 0; i < no; ++i)
      for (int j = 0; j < nb; ++j)
        q += o[ocup[i] - buraco[j] + 128 + (ocup_impar[i] != buraco_impar[j] ? 257 : 0)];
    r.pn += 12 * q + 8 * nops;
  }
}

// Bytes of the tables of one species: its patterns are all enumerated, for
// b and b2, but only those of the groups in some sector (usado, by 2M and
// parity as for conta_alvos) get lists and jumps, bounded per pattern.
// Every species gets its one-body jumps (sizeof(salto) each) and, for the
// protons, the proton-row pairs of the pn blocks (16 bytes, one per jump of
// alfa >= gama). With ops (the neutrons, when there are protons too): the
// neutron matrices of the pn blocks (see conta_alvos). For the protons,
// algum and todos of c are filled (see contagem_alvos).
double tabelas(const interacao& h, int dois_tz, int k, const std::vector<std::int64_t>& usado,
               int deslocamento, const std::vector<std::vector<int>>* ops, contagem_alvos& c) {
  const especie e = estados_m(h, dois_tz);
  const int ns = static_cast<int>(e.dois_m.size());
  if (ns <= 64) {
    conta_alvos(e, k, 0, 0, 0, usado, deslocamento, c, ops);
  } else {
    for (std::int64_t u : usado) c.padroes += static_cast<double>(u);
    c.soma = c.padroes * alvos_por_padrao(e, k);
  }
  const double usados = c.padroes;
  const double por_salto = k * (ns - k + 1.0);
  double t = usados * (8 + c.soma / std::max(1.0, usados) * 12 + 8 + por_salto * sizeof(salto));
  if (dois_tz < 0) t += usados * por_salto / 2 * 16;
  // The lists grow by doubling, but the pages of a copy's unused half are
  // never touched and so never resident: the peaks measured (28Si, 46Ti,
  // 48Cr, 63Cu, 85Br) are the final sizes and some 15% more, the copy in
  // flight and the allocator's own.
  t *= 1.15;
  return t + c.pn + 32.0 * combinacoes(ns, k) + 8.0 * ns * ns * ns * ns;
}

double estimativa(const interacao& h, int p, int n, int k, int paridade, int dois_m, bool metades) {
  const double dim = static_cast<double>(tamanho_base(h, p, n, dois_m, paridade));
  const double acima = static_cast<double>(tamanho_base(h, p, n, dois_m + 2, paridade));
  int dp = 0, dn = 0;
  // The pattern counts of the groups in some sector, by 2M and parity (the
  // parity asked fixes the neutrons' given the protons'), zero elsewhere.
  std::vector<std::int64_t> up, un;
  // The proton bin that shares a sector with each neutron bin.
  std::vector<int> parceiro;
  double linhas = 0;
  for (int pp : {1, -1})
    for (int pn : {1, -1}) {
      if (paridade != 0 && pp * pn != paridade) continue;
      const auto cp = contagem(h, -1, p, dp, pp), cn = contagem(h, 1, n, dn, pn);
      up.resize(2 * cp.size(), 0);
      un.resize(2 * cn.size(), 0);
      parceiro.resize(2 * cn.size(), -1);
      for (int i = 0; i < static_cast<int>(cp.size()); ++i) {
        const int j = dois_m - (i - dp) + dn;
        if (cp[i] > 0 && j >= 0 && j < static_cast<int>(cn.size()) && cn[j] > 0) {
          up[2 * i + (pp < 0)] = cp[i];
          un[2 * j + (pn < 0)] = cn[j];
          parceiro[2 * j + (pn < 0)] = 2 * i + (pp < 0);
          linhas += static_cast<double>(cp[i]);
        }
      }
    }
  const int nsp = subestados(h, -1), nsn = subestados(h, 1);
  int jmax = 0;
  for (const auto& o : h.orbitas) jmax = std::max(jmax, o.dois_j);
  // The Lanczos vectors and the k found, in units of dim. A basis that
  // splits (rotacao.h) holds those of one half at a time, dim / 2 long,
  // beside the whole basis's x and y of the half's product and the k found
  // (48Cr's peak: 741 MB whole, 507 MB in halves).
  const double vetores =
      metades ? (vetores_guardados(static_cast<std::int64_t>(dim / 2), k) + 2.0) / 2 + 2.0 + k
              : vetores_guardados(static_cast<std::int64_t>(dim), k) + 2.0 + k;
  const double norb = static_cast<double>(h.orbitas.size());
  // The proton tables first: they give, per proton group, the substates its
  // patterns hold, and from those the operators of the pn blocks of its
  // sector: a+_alfa a_gama acts on some pattern when some pattern holds
  // gama and some (for alfa > gama) lacks alfa, which holds exactly for one
  // proton and bounds the count from above for more.
  contagem_alvos cp, cn;
  const double tp = tabelas(h, -1, p, up, dp, nullptr, cp);
  std::vector<std::vector<int>> ops;
  if (p > 0 && n > 0) {
    const especie ep = estados_m(h, -1);
    ops.resize(un.size());
    for (std::size_t j = 0; j < un.size(); ++j) {
      const int i = parceiro[j];
      if (i < 0 || un[j] == 0 || static_cast<std::size_t>(i) >= cp.algum.size()) continue;
      std::vector<int>& o = ops[j];
      o.assign(ops_por_grupo, 0);
      for (int a = 0; a < nsp; ++a)
        for (int c = 0; c <= a; ++c)
          if ((cp.algum[i] >> c & 1) && (a == c || !(cp.todos[i] >> a & 1)))
            ++o[ep.dois_m[a] - ep.dois_m[c] + 128 +
                ((ep.impares >> a & 1) != (ep.impares >> c & 1) ? 257 : 0)];
    }
  }
  const double tn = tabelas(h, 1, n, un, dn, p > 0 && n > 0 ? &ops : nullptr, cn);
  int linhas_extra = 1, linhas_de_folga = 1;
#ifdef MC_OPENMP
  // One more sum of y per thread, and its own work arrays of the kernel;
  // one more copy of y per thread for a one-body operator, which the
  // penalty on J applies inside Lanczos (observaveis.cpp).
  linhas_extra += 2 * (omp_get_max_threads() - 1);
  linhas_de_folga = omp_get_max_threads();
#endif
  // The block kernel's four work arrays of 8 lanes a neutron pattern of
  // the largest neutron group of a sector (63Cu with JUN45: 5 MB each).
  std::int64_t maior_n = 0;
  for (std::int64_t u : un) maior_n = std::max(maior_n, u);
  // 4 MB for the program's own code and libraries, resident before it reads
  // anything (3.2 to 3.4 MB measured with a small driver of this library).
  return 4.0 * 1024 * 1024 + 8.0 * ((vetores + linhas_extra - 1) * dim + 2 * acima) +
         8.0 * norb * norb * norb * norb * (jmax + 1) + tp + tn + 8.0 * nsp * nsp * nsn * nsn +
         16.0 * linhas + 4.0 * 8 * 8 * static_cast<double>(maior_n) * linhas_de_folga;
}

// The lowest o.estados states of a basis that splits under R (rotacao.h),
// from its halves: the even-J half's o.estados lowest, then the odd-J
// half's below the highest of those, with one more that shows none is
// missing. Each half's product costs about half of the whole basis's, and
// its Lanczos vectors are half as long; the vectors returned are the whole
// basis's, as a run on it returns them, the lowest first.
autos_lanczos por_metades(const interacao& h, const tabela_v& v, const base& b, const saltos& sp,
                          const saltos& sn, const opcoes& o) {
  const std::vector<std::vector<char>> linhas = linhas_da_metade(b);
  const hamiltoniano ham(h, v, b, sp, sn, &linhas);
  std::vector<double> x(static_cast<std::size_t>(b.dim)), y(x.size());
  // Each half's states stay half vectors until the lowest are chosen: one
  // expansion each, straight into r.x, in parallel with threads.
  std::vector<metade> metades;
  std::vector<autos_lanczos> rodadas;
  struct achado {
    double e, residuo;
    std::size_t rodada, i;  // which run, which of its states
  };
  std::vector<achado> todos;
  autos_lanczos r;
  r.convergiu = true;
  double corte = std::numeric_limits<double>::infinity();
  for (const int sinal : {1, -1}) {
    if (o.paridade_de_j == -sinal) continue;
    metade m = monta_metade(b, sinal);
    if (m.dim == 0) continue;
    const int feitos = r.produtos;
    std::function<void(int, double)> progresso;
    if (o.progresso) progresso = [&](int p, double pior) { o.progresso(feitos + p, pior); };
    autos_lanczos l = lanczos(
        m.dim,
        [&](const double* xc, double* yc) {
          expande(m, xc, x.data());
          ham.aplica(x.data(), y.data());
          contrai(m, y.data(), yc);
        },
        o.estados, o.tolerancia, std::max(1, o.max_iteracoes - r.produtos),
        vetores_guardados(m.dim, o.estados), progresso, 12345, corte);
    r.produtos += l.produtos;
    r.convergiu = r.convergiu && l.convergiu;
    for (std::size_t i = 0; i < l.e.size(); ++i)
      todos.push_back({l.e[i], l.residuo[i], rodadas.size(), i});
    if (static_cast<int>(l.e.size()) >= o.estados) corte = l.e.back();
    metades.push_back(std::move(m));
    rodadas.push_back(std::move(l));
  }
  std::stable_sort(todos.begin(), todos.end(),
                   [](const achado& p, const achado& q) { return p.e < q.e; });
  if (static_cast<int>(todos.size()) > o.estados) todos.resize(o.estados);
  r.x.resize(todos.size() * x.size());
  for (std::size_t k = 0; k < todos.size(); ++k) {
    const achado& a = todos[k];
    const metade& m = metades[a.rodada];
    r.e.push_back(a.e);
    r.residuo.push_back(a.residuo);
    expande(m, rodadas[a.rodada].x.data() + a.i * static_cast<std::size_t>(m.dim),
            r.x.data() + k * x.size());
  }
  return r;
}

// Whether a run of o at 2M computes in the two halves: the one rule for the
// memory it is admitted with and the way it runs (a penalty mixes the J).
bool em_metades(const opcoes& o, int dois_m, int p, int n) {
  return o.penalidade_j == 0 && divide_em_metades(dois_m, p, n);
}

void confere_valencia([[maybe_unused]] const interacao& h, [[maybe_unused]] int p,
                      [[maybe_unused]] int n) {
  assert(p >= 0 && n >= 0 && p <= subestados(h, -1) && n <= subestados(h, 1));
}

}  // namespace

std::string com_milhar(std::int64_t n) {
  std::string s = std::to_string(n), r;
  if (s.size() <= 4) return s;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && (s.size() - i) % 3 == 0) r += ' ';
    r += s[i];
  }
  return r;
}

double segundos_estimados(std::int64_t dim, int estados) {
  assert(dim >= 0 && estados >= 1);
  const double produtos = 20.0 * estados + 30.0;
  return produtos * 2.0 / 150 * std::pow(static_cast<double>(dim) / 93710.0, 1.18);
}

int vetores_guardados(std::int64_t dim, int k) {
  return static_cast<int>(std::min<std::int64_t>(dim, std::max(k + 24, 2 * k + 10)));
}

estado_em_m eleva_a_m_igual_j(const interacao& h, int a, int p, int n, int paridade, int dois_j,
                              const std::vector<double>& x0) {
  assert(dois_j >= 0 && dois_j % 2 == 0);
  base de = monta_base(h, p, n, 0, paridade);
  assert(static_cast<std::int64_t>(x0.size()) == de.dim);
  estado_em_m r;
  r.x = x0;
  // J+ |J M> = sqrt(J(J + 1) - M(M + 1)) |J M + 1>: one step a unit of M,
  // normalised at each (the factor is the state's, its sign +).
  for (int dm = 0; dm < dois_j; dm += 2) {
    base para = monta_base(h, p, n, dm + 2, paridade);
    const saltos sp = monta_saltos(de.p, grupos_usados(de, true));
    const saltos sn = monta_saltos(de.n, grupos_usados(de, false));
    std::vector<double> y(static_cast<std::size_t>(para.dim), 0.0);
    aplica_um_corpo(de, para, sp, sn, op_jmais(h, de), r.x.data(), y.data());
    double q = 0;
    for (const double c : y) q += c * c;
    assert(q > 0);
    const double norma = std::sqrt(q);
    for (double& c : y) c /= norma;
    r.x = std::move(y);
    de = std::move(para);
  }
  const tabela_v v(h, a);
  std::vector<double> w(r.x.size());
  std::tie(r.e, r.residuo) = energia_e_residuo(hamiltoniano(h, v, de), r.x.data(), w);
  return r;
}

std::int64_t dimensao(const interacao& h, int p, int n, int paridade) {
  confere_valencia(h, p, n);
  return tamanho_base(h, p, n, (p + n) % 2, paridade);
}

std::int64_t memoria(const interacao& h, int p, int n, const opcoes& o) {
  confere_valencia(h, p, n);
  // At the least 2M unless another is asked (the yrast band's M = J).
  const int dois_m = o.dois_m >= 0 ? o.dois_m : (p + n) % 2;
  const double e =
      estimativa(h, p, n, std::max(1, o.estados), o.paridade, dois_m, em_metades(o, dois_m, p, n));
  return e >= 9e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(e);
}

resultado calcula(const interacao& h, int z, int a, const opcoes& o) {
  // l then s (|l s; j m> = sum <l ml 1/2 ms|j m> |l ml>|ms>): the order the
  // interactions' phases agree with. USDB ground states, free g-factors, this
  // order against the other, IAEA measured: 19F 1/2+ +2.898 / +1.652 (+2.628),
  // 21Ne 3/2+ -0.751 / +0.170 (-0.662), 23Na 3/2+ +2.098 / +1.272 (+2.218),
  // 25Mg 5/2+ -0.849 / -1.158 (-0.855), 27Al 5/2+ +3.455 / +4.781 (+3.641),
  // 33S 3/2+ +0.792 / +1.654 (+0.643), 35Cl 3/2+ +0.589 / -0.085 (+0.822);
  // 17O and 39K (one orbit only) give the same both ways.
  return calcula_com(h, z, a, o, acoplamento::l_s);
}

resultado calcula_com(const interacao& h, int z, int a, const opcoes& o, acoplamento ordem) {
  const int nsp = subestados(h, -1), nsn = subestados(h, 1);
  const int p = z - h.nucleo_z, n = a - z - h.nucleo_n;
  if (z < 0 || a < 1 || p < 0 || n < 0 || p > nsp || n > nsn)
    throw erro_calculo(
        "Z = " + std::to_string(z) + ", A = " + std::to_string(a) + " fora do espaço de " + h.nome +
        ": " + std::to_string(p) + " prótons e " + std::to_string(n) +
        " nêutrons de valência; o espaço (caroço Z = " + std::to_string(h.nucleo_z) +
        ", N = " + std::to_string(h.nucleo_n) + ") admite de 0 a " + std::to_string(nsp) +
        " prótons e de 0 a " + std::to_string(nsn) + " nêutrons");
  if (nsp > 64 || nsn > 64) throw erro_calculo(h.nome + ": mais de 64 subestados m numa espécie");
  if (o.paridade < -1 || o.paridade > 1)
    throw erro_calculo("a paridade pedida deve ser +1, -1 ou 0 (a única do espaço)");
  if (o.paridade == 0 && mista(h))
    throw erro_calculo(h.nome +
                       ": o espaço tem órbitas das duas paridades; diga qual paridade calcular");
  if (o.estados < 1) throw erro_calculo("o número de estados pedidos deve ser pelo menos 1");
  if (!(o.tolerancia > 0 && o.tolerancia <= 1e-6))
    throw erro_calculo("a tolerância do resíduo deve estar entre 0 e 1e-6 MeV");
  if (o.paridade_de_j < -1 || o.paridade_de_j > 1)
    throw erro_calculo("a paridade de J pedida deve ser +1, -1 ou 0 (as duas)");
  if (!(o.penalidade_j >= 0 && o.penalidade_j < 1e6))
    throw erro_calculo("a penalidade de J deve estar entre 0 e 1e6 MeV");

  resultado r;
  r.z = z;
  r.a = a;
  r.prot_valencia = p;
  r.neut_valencia = n;
  if (o.dois_m >= 0 && o.dois_m % 2 != (p + n) % 2)
    throw erro_calculo("2M = " + std::to_string(o.dois_m) + " não tem a paridade de " +
                       std::to_string(p + n) + " núcleons de valência");
  r.dois_m = o.dois_m >= 0 ? o.dois_m : (p + n) % 2;
  r.paridade = paridade_pedida(h, p, n, o.paridade);
  // In a space of one parity, o.paridade 0 is its only one and the basis
  // is built as such; an explicit parity is checked the same way.
  r.dimensao = tamanho_base(h, p, n, r.dois_m, r.paridade);
  if (r.dimensao == 0 && o.dois_m >= 0)
    throw erro_calculo("Z = " + std::to_string(z) + ", A = " + std::to_string(a) +
                       " não tem estados de 2M = " + std::to_string(o.dois_m) + " no espaço de " +
                       h.nome);
  if (r.dimensao == 0)
    throw erro_calculo("Z = " + std::to_string(z) + ", A = " + std::to_string(a) +
                       " não tem estados de paridade " + (r.paridade > 0 ? "+" : "-") +
                       " no espaço de " + h.nome + " (" + std::to_string(p) + " prótons e " +
                       std::to_string(n) + " nêutrons de valência)");
  const std::int64_t mem = memoria(h, p, n, o);
  const std::string quem =
      "a base de Z = " + std::to_string(z) + ", A = " + std::to_string(a) +
      (mista(h) ? std::string(" de paridade ") + (r.paridade > 0 ? "+" : "-") : std::string());
  if (o.max_dimensao > 0 && r.dimensao > o.max_dimensao)
    throw erro_calculo(quem + " tem " + com_milhar(r.dimensao) + " estados, acima do limite de " +
                       com_milhar(o.max_dimensao) + " (precisaria de " +
                       tamanho(static_cast<double>(mem)) + " de memória e cerca de " +
                       duracao(segundos_estimados(r.dimensao, o.estados)) +
                       " de um núcleo de CPU)");
  if (mem > o.max_memoria)
    throw erro_calculo(quem + " tem " + com_milhar(r.dimensao) +
                       " estados e o cálculo precisaria de " + tamanho(static_cast<double>(mem)) +
                       " de memória, acima do limite de " +
                       tamanho(static_cast<double>(o.max_memoria)) + ", e cerca de " +
                       duracao(segundos_estimados(r.dimensao, o.estados)) + " de um núcleo de CPU");

  const tabela_v v(h, a);
  const base b = monta_base(h, p, n, r.dois_m, r.paridade);
  // One set of jump tables for the Hamiltonian and the one-body operators:
  // J+ from b to b2 (2M + 2), mu_z in b and in b2.
  const base b2 = monta_base(h, p, n, r.dois_m + 2, r.paridade);
  std::vector<char> op = grupos_usados(b, true), on = grupos_usados(b, false);
  for (const setor& st : b2.setores) op[st.gp] = on[st.gn] = 1;
  const saltos sp = monta_saltos(b.p, op), sn = monta_saltos(b.n, on);
  const operador_um_corpo jp = op_jmais(h, b), mu = op_mu(h, b, o.fator_gs, ordem);
  autos_lanczos l;
  {
    // The whole basis's H: for the J^2 penalty, for degenerate levels, and
    // wherever the basis does not split in two halves; built when first used.
    std::optional<hamiltoniano> ham_inteiro;
    const auto inteiro = [&]() -> const hamiltoniano& {
      if (!ham_inteiro) ham_inteiro.emplace(h, v, b, sp, sn);
      return *ham_inteiro;
    };
    const bool metades = em_metades(o, r.dois_m, p, n);
    if (!metades) inteiro();
    // J- = (J+)^T, from b2 back to b: the J+ matrices transposed.
    operador_um_corpo jm;
    jm.delta_dois_m = -jp.delta_dois_m;
    auto transposta = [](const std::vector<double>& a, int ns) {
      std::vector<double> t(a.size());
      for (int i = 0; i < ns; ++i)
        for (int k = 0; k < ns; ++k)
          t[static_cast<std::size_t>(k) * ns + i] = a[static_cast<std::size_t>(i) * ns + k];
      return t;
    };
    jm.p = transposta(jp.p, nsp);
    jm.n = transposta(jp.n, nsn);
    std::vector<double> u(static_cast<std::size_t>(b2.dim));
    // J^2 = J- J+ + M(M + 1) at M.
    const double mm = r.dois_m / 2.0;
    const auto aplica_j2 = [&](const double* x, double* y) {
      std::fill(u.begin(), u.end(), 0.0);
      aplica_um_corpo(b, b2, sp, sn, jp, x, u.data());
      for (std::int64_t k = 0; k < b.dim; ++k) y[k] = mm * (mm + 1) * x[k];
      aplica_um_corpo(b2, b, sp, sn, jm, u.data(), y);
    };
    if (o.penalidade_j > 0) {
      // The start on J = M alone, by the product over the larger J' the basis
      // holds of (J^2 - J'(J' + 1)) / (M(M + 1) - J'(J' + 1)), the largest J'
      // first (each factor then shrinks the components it does not remove).
      // H and J^2 commute, so the Krylov space stays at J = M but for
      // rounding, where the penalty is 0 and does not spread the spectrum,
      // and the penalty still lifts the rounding's J > M above the state
      // sought. Products, from a random start and from this one: 24Mg at
      // M = 1 137 and 108; 48Cr at M = 1 244 and 217, at M = 3 230 and 211
      // (the lowest odd J of an even-even nucleus lie among many states).
      int dois_j_maior = r.dois_m;
      while (tamanho_base(h, p, n, dois_j_maior + 2, r.paridade) > 0) dois_j_maior += 2;
      std::vector<double> j2x(static_cast<std::size_t>(b.dim));
      const auto so_j_igual_a_m = [&](double* x) {
        for (int dj = dois_j_maior; dj > r.dois_m; dj -= 2) {
          const double jj = dj / 2.0 * (dj / 2.0 + 1);
          aplica_j2(x, j2x.data());
          for (std::int64_t k = 0; k < b.dim; ++k)
            x[k] = (j2x[k] - jj * x[k]) / (mm * (mm + 1) - jj);
        }
      };
      l = lanczos(
          b.dim,
          [&](const double* x, double* y) {
            inteiro().aplica(x, y);
            std::fill(u.begin(), u.end(), 0.0);
            aplica_um_corpo(b, b2, sp, sn, jp, x, u.data());
            for (double& c : u) c *= o.penalidade_j;
            aplica_um_corpo(b2, b, sp, sn, jm, u.data(), y);
          },
          o.estados, o.tolerancia, o.max_iteracoes, vetores_guardados(b.dim, o.estados),
          o.progresso, 12345, std::numeric_limits<double>::infinity(), so_j_igual_a_m);
      // The energies and residuals of H: one more product each.
      std::vector<double> w(static_cast<std::size_t>(b.dim));
      l.convergiu = true;
      for (std::size_t i = 0; i < l.e.size(); ++i) {
        const double* x = l.x.data() + i * static_cast<std::size_t>(b.dim);
        ++l.produtos;
        std::tie(l.e[i], l.residuo[i]) = energia_e_residuo(inteiro(), x, w);
        if (!(l.residuo[i] <= o.tolerancia)) l.convergiu = false;
      }
    } else if (!metades) {
      l = lanczos(
          b.dim, [&](const double* x, double* y) { inteiro().aplica(x, y); }, o.estados,
          o.tolerancia, o.max_iteracoes, vetores_guardados(b.dim, o.estados), o.progresso);
    } else {
      l = por_metades(h, v, b, sp, sn, o);
    }
    if (o.penalidade_j == 0) {
      // Degenerate levels (a Hamiltonian with a part switched off) as
      // states of definite J.
      const auto aplica_h = [&](const double* x, double* y) { inteiro().aplica(x, y); };
      // Copies of one level and J put in one order in every build: the
      // eigenstates among them of a sum of orbit occupations, proton orbit
      // a weighing a + 1 and neutron orbit a weighing -0.37 (a + 1), so
      // that a proton excitation and a neutron one part (20Ne without its
      // pn part: the proton 2+ and the neutron 2+ at 1.930 MeV).
      operador_um_corpo ocupacao;
      ocupacao.p.assign(static_cast<std::size_t>(nsp) * nsp, 0.0);
      ocupacao.n.assign(static_cast<std::size_t>(nsn) * nsn, 0.0);
      for (int i = 0; i < nsp; ++i)
        ocupacao.p[static_cast<std::size_t>(i) * nsp + i] = b.p.orbita[i] + 1.0;
      for (int i = 0; i < nsn; ++i)
        ocupacao.n[static_cast<std::size_t>(i) * nsn + i] = -0.37 * (b.n.orbita[i] + 1.0);
      const auto aplica_ocupacao = [&](const double* x, double* y) {
        std::fill(y, y + b.dim, 0.0);
        aplica_um_corpo(b, b, sp, sn, ocupacao, x, y);
      };
      // Equal energies within this of each other are one level: well above
      // the rounding of converged eigenvalues, well below any spacing a
      // published interaction gives.
      constexpr double janela = 1e-4;
      estados_vetores ev{std::move(l.e), std::move(l.residuo), std::move(l.x)};
      const fechamento f = fecha_degenerados(b.dim, aplica_h, aplica_j2, aplica_ocupacao, janela,
                                             o.tolerancia, vetores_guardados(b.dim, o.estados), ev);
      l.produtos += f.produtos;
      if (f.degenerado) {
        // The rest of the spectrum below the states found: the found ones
        // lifted by sigma, above every state they could hide.
        int rodada = 0;
        const auto mais = [&](const estados_vetores& achados) {
          const std::size_t nk = achados.e.size();
          const double sigma = 50.0 + 4.0 * (achados.e.back() - achados.e.front());
          std::vector<double> c(nk);
          autos_lanczos l2 = lanczos(
              b.dim,
              [&](const double* x, double* y) {
                inteiro().aplica(x, y);
                for (std::size_t j = 0; j < nk; ++j) {
                  const double* q = achados.x.data() + j * static_cast<std::size_t>(b.dim);
                  double cj = 0;
                  for (std::int64_t k = 0; k < b.dim; ++k) cj += q[k] * x[k];
                  for (std::int64_t k = 0; k < b.dim; ++k) y[k] += sigma * cj * q[k];
                }
              },
              o.estados, o.tolerancia, o.max_iteracoes, vetores_guardados(b.dim, o.estados),
              o.progresso, 12345 + 7919 * static_cast<std::uint64_t>(++rodada));
          l.produtos += l2.produtos;
          return estados_vetores{std::move(l2.e), std::move(l2.residuo), std::move(l2.x)};
        };
        l.produtos +=
            completa_degenerados(b.dim, aplica_h, aplica_j2, aplica_ocupacao, janela, o.tolerancia,
                                 vetores_guardados(b.dim, o.estados), mais, 4, ev);
      }
      l.e = std::move(ev.e);
      l.residuo = std::move(ev.residuo);
      l.x = std::move(ev.x);
      l.convergiu = true;
      for (double x : l.residuo)
        if (!(x <= o.tolerancia)) l.convergiu = false;
    }
  }
  r.iteracoes = l.produtos;
  r.convergiu = l.convergiu;

  const int paridade = r.paridade;
  std::vector<double> y(static_cast<std::size_t>(b2.dim)), t;
  const double m = r.dois_m / 2.0;
  for (std::size_t i = 0; i < l.e.size(); ++i) {
    const double* x = l.x.data() + i * static_cast<std::size_t>(b.dim);
    estado e;
    e.e = l.e[i];
    e.ex = l.e[i] - l.e[0];
    e.residuo = l.residuo[i];
    e.paridade = paridade;
    std::fill(y.begin(), y.end(), 0.0);
    aplica_um_corpo(b, b2, sp, sn, jp, x, y.data());
    double norma2 = 0;
    for (double c : y) norma2 += c * c;
    // J^2 = J- J+ + Jz^2 + Jz.
    e.j2 = norma2 + m * (m + 1);
    const double jj = (std::sqrt(1 + 4 * std::max(0.0, e.j2)) - 1) / 2;
    e.dois_j = r.dois_m % 2 == 0 ? 2 * static_cast<int>(std::lround(jj))
                                 : 2 * static_cast<int>(std::lround(jj - 0.5)) + 1;
    if (e.dois_j > 0) {
      e.tem_mu = true;
      // <J M|mu_z|J M> = (M / J) mu: at M = 1/2 directly, for even A at
      // M = 1 after one J+ (M = 0 gives 0).
      const base& bm = r.dois_m == 0 ? b2 : b;
      const double* z = x;
      std::vector<double> zz;
      if (r.dois_m == 0) {
        zz = y;
        const double nz = std::sqrt(norma2);
        for (double& c : zz) c /= nz;
        z = zz.data();
      }
      t.assign(static_cast<std::size_t>(bm.dim), 0.0);
      aplica_um_corpo(bm, bm, sp, sn, mu, z, t.data());
      double mz = 0;
      for (std::int64_t k = 0; k < bm.dim; ++k) mz += z[k] * t[k];
      const double mlinha = bm.dois_m / 2.0;
      e.mu = (e.dois_j / 2.0) / mlinha * mz;
    }
    r.estados.push_back(e);
  }
  if (o.vetores) r.vetores = std::move(l.x);
  return r;
}

}  // namespace ic
