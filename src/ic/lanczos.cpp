#include "ic/lanczos.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <numeric>

#include "ic/quatro.h"

#ifdef MC_OPENMP
#include <omp.h>
#endif

namespace ic {

void autos_densos(int n, std::vector<double>& a, std::vector<double>& valores,
                  std::vector<double>& vetores) {
  assert(n >= 0 && a.size() == static_cast<std::size_t>(n) * n);
  // Householder reduction to tridiagonal form (d the diagonal, e the
  // subdiagonal) with the orthogonal transformation accumulated in a, then
  // the implicit QL iteration with Wilkinson-type shifts on (d, e), its
  // rotations applied to a's columns. About 6 n^3 operations in all, where
  // cyclic Jacobi took several sweeps of 4 n^3: the projected matrix of
  // every Lanczos step goes through here.
  auto A = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r) * n + c]; };
  std::vector<double> d(n, 0.0), e(n, 0.0);
  for (int i = n - 1; i > 0; --i) {
    const int l = i - 1;
    double h = 0;
    if (l > 0) {
      double escala = 0;
      for (int k = 0; k <= l; ++k) escala += std::abs(A(i, k));
      if (escala == 0.0) {
        e[i] = A(i, l);
      } else {
        for (int k = 0; k <= l; ++k) {
          A(i, k) /= escala;
          h += A(i, k) * A(i, k);
        }
        double f = A(i, l);
        double g = f >= 0 ? -std::sqrt(h) : std::sqrt(h);
        e[i] = escala * g;
        h -= f * g;
        A(i, l) = f - g;
        f = 0;
        for (int j = 0; j <= l; ++j) {
          A(j, i) = A(i, j) / h;
          g = 0;
          for (int k = 0; k <= j; ++k) g += A(j, k) * A(i, k);
          for (int k = j + 1; k <= l; ++k) g += A(k, j) * A(i, k);
          e[j] = g / h;
          f += e[j] * A(i, j);
        }
        const double hh = f / (h + h);
        for (int j = 0; j <= l; ++j) {
          f = A(i, j);
          e[j] = g = e[j] - hh * f;
          for (int k = 0; k <= j; ++k) A(j, k) -= f * e[k] + g * A(i, k);
        }
      }
    } else {
      e[i] = A(i, l);
    }
    d[i] = h;
  }
  if (n > 0) d[0] = e[0] = 0;
  for (int i = 0; i < n; ++i) {
    const int l = i - 1;
    if (d[i] != 0.0)
      for (int j = 0; j <= l; ++j) {
        double g = 0;
        for (int k = 0; k <= l; ++k) g += A(i, k) * A(k, j);
        for (int k = 0; k <= l; ++k) A(k, j) -= g * A(k, i);
      }
    d[i] = A(i, i);
    A(i, i) = 1;
    for (int j = 0; j <= l; ++j) A(j, i) = A(i, j) = 0;
  }
  for (int i = 1; i < n; ++i) e[i - 1] = e[i];
  if (n > 0) e[n - 1] = 0;
  for (int l = 0; l < n; ++l) {
    for (int iter = 0;; ++iter) {
      int m = l;
      for (; m < n - 1; ++m) {
        const double dd = std::abs(d[m]) + std::abs(d[m + 1]);
        if (std::abs(e[m]) + dd == dd) break;  // negligible at rounding level
      }
      // Two or three iterations per value are the rule; 60 is a guard, and
      // Lanczos checks every state it returns with a product of its own.
      if (m == l || iter == 60) break;
      double g = (d[l + 1] - d[l]) / (2 * e[l]);
      double r = std::hypot(g, 1.0);
      g = d[m] - d[l] + e[l] / (g + (g >= 0 ? r : -r));
      double s = 1, c = 1, p = 0;
      int i = m - 1;
      for (; i >= l; --i) {
        double f = s * e[i];
        const double b = c * e[i];
        e[i + 1] = r = std::hypot(f, g);
        if (r == 0.0) {
          d[i + 1] -= p;
          e[m] = 0;
          break;
        }
        s = f / r;
        c = g / r;
        g = d[i + 1] - p;
        r = (d[i] - g) * s + 2 * c * b;
        d[i + 1] = g + (p = s * r);
        g = c * r - b;
        for (int k = 0; k < n; ++k) {
          f = A(k, i + 1);
          A(k, i + 1) = s * A(k, i) + c * f;
          A(k, i) = c * A(k, i) - s * f;
        }
      }
      if (r == 0.0 && i >= l) continue;
      d[l] -= p;
      e[l] = g;
      e[m] = 0;
    }
  }
  std::vector<int> ordem(n);
  std::iota(ordem.begin(), ordem.end(), 0);
  std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) { return d[x] < d[y]; });
  valores.resize(n);
  vetores.resize(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i) {
    valores[i] = d[ordem[i]];
    for (int r = 0; r < n; ++r) vetores[static_cast<std::size_t>(i) * n + r] = A(r, ordem[i]);
  }
}

namespace {

// AVX2 where the processor has it (chosen once at load time) for the sweeps
// over the stored vectors: the same operations in the same order either way,
// so the results do not change.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__EMSCRIPTEN__)
#define MC_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define MC_AVX2
#endif

// The dot product in eight interleaved partial sums: one running sum waits
// for each addition before the next (four cycles each), eight keep the
// adder busy and let the compiler pack them. The order is fixed, so runs
// still repeat exactly. Inlined, so that the sweeps' AVX2 copies get AVX2
// products (called, it ran SSE2 code, the only one it had).
[[gnu::always_inline]] inline double produto(const double* x, const double* y, std::int64_t n) {
  constexpr int l = 8;
  double p[l] = {};
  std::int64_t i = 0;
  for (; i + l <= n; i += l)
    for (int t = 0; t < l; ++t) p[t] += x[i + t] * y[i + t];
  double s = 0;
  for (; i < n; ++i) s += x[i] * y[i];
  for (int t = 0; t < l; ++t) s += p[t];
  return s;
}

constexpr std::int64_t bloco_gs = 512;

// produto of each of the q rows x[u] with y, each summed in produto's own
// order (lane t of the pair a[u] is its sum t): q of them side by side share
// y's reads and keep 2 q vector sums apart, where one alone waits on its
// additions. Written in vectors, because the compiler's own were shuffles.
template <int q>
[[gnu::always_inline]] inline void produtos_juntos(const double* const* x, const double* y,
                                                   std::int64_t n, double* s) {
  quatro a[q][2] = {};
  std::int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    quatro y0, y1;
    carrega(y0, y + i);
    carrega(y1, y + i + 4);
    for (int u = 0; u < q; ++u) {
      quatro x0, x1;
      carrega(x0, x[u] + i);
      carrega(x1, x[u] + i + 4);
      a[u][0] += x0 * y0;
      a[u][1] += x1 * y1;
    }
  }
  for (int u = 0; u < q; ++u) {
    s[u] = 0;
    for (std::int64_t j = i; j < n; ++j) s[u] += x[u][j] * y[j];
    for (int t = 0; t < 8; ++t) s[u] += a[u][t / 4][t % 4];
  }
}

// The products of w's rows [r0, r0 + m) with the same rows of the first nb
// stored vectors, added to d: four vectors at a time.
[[gnu::always_inline]] inline void produtos_bloco(const double* v, int nb, std::int64_t n,
                                                  const double* w, std::int64_t r0, std::int64_t m,
                                                  double* d) {
  int i = 0;
  for (; i + 4 <= nb; i += 4) {
    const double* x[4];
    for (int u = 0; u < 4; ++u) x[u] = v + static_cast<std::size_t>(i + u) * n + r0;
    double s[4];
    produtos_juntos<4>(x, w + r0, m, s);
    for (int u = 0; u < 4; ++u) d[i + u] += s[u];
  }
  for (; i < nb; ++i) d[i] += produto(v + static_cast<std::size_t>(i) * n + r0, w + r0, m);
}

// w's rows [r0, r0 + m) minus sum_i d[i] times the same rows of stored vector
// i, the i in order for each row; four at a time, so that w's rows are read
// and written once for four.
[[gnu::always_inline]] inline void subtrai_bloco(const double* v, int nb, std::int64_t n, double* w,
                                                 std::int64_t r0, std::int64_t m, const double* d) {
  int i = 0;
  for (; i + 4 <= nb; i += 4) {
    const double* a = v + static_cast<std::size_t>(i) * n + r0;
    const double* b = a + n;
    const double* c = b + n;
    const double* e = c + n;
    for (std::int64_t r = 0; r < m; ++r) {
      double x = w[r0 + r];
      x -= d[i] * a[r];
      x -= d[i + 1] * b[r];
      x -= d[i + 2] * c[r];
      x -= d[i + 3] * e[r];
      w[r0 + r] = x;
    }
  }
  for (; i < nb; ++i) {
    const double* vi = v + static_cast<std::size_t>(i) * n + r0;
    for (std::int64_t r = 0; r < m; ++r) w[r0 + r] -= d[i] * vi[r];
  }
}

// The sweeps below go over the rows [lo, hi) only (lo a multiple of
// bloco_gs), so that with threads each takes a run of rows; their sums are
// added part by part in a fixed order, and one part is the whole sweep.

// d += the products of the first nb stored vectors with w, rows [lo, hi).
MC_AVX2 void produtos_faixa(const double* v, int nb, std::int64_t n, const double* w,
                            std::int64_t lo, std::int64_t hi, double* d) {
  for (std::int64_t r0 = lo; r0 < hi; r0 += bloco_gs)
    produtos_bloco(v, nb, n, w, r0, std::min(bloco_gs, hi - r0), d);
}

// w -= sum_i d[i] v_i on rows [lo, hi); with d2, the products of the new
// rows with the stored vectors added to d2 in the same sweep.
MC_AVX2 void subtrai_faixa(const double* v, int nb, std::int64_t n, double* w, std::int64_t lo,
                           std::int64_t hi, const double* d, double* d2) {
  for (std::int64_t r0 = lo; r0 < hi; r0 += bloco_gs) {
    const std::int64_t m = std::min(bloco_gs, hi - r0);
    subtrai_bloco(v, nb, n, w, r0, m, d);
    if (d2) produtos_bloco(v, nb, n, w, r0, m, d2);
  }
}

// ortogonaliza_passo's first sweep on rows [lo, hi): w -= beta v_(nb-2),
// then alfa += v_(nb-1) . w.
MC_AVX2 void passo_a(const double* v, int nb, std::int64_t n, double beta, double* w,
                     std::int64_t lo, std::int64_t hi, double* alfa) {
  const double* anterior = v + static_cast<std::size_t>(nb - 2) * n;
  const double* ultimo = v + static_cast<std::size_t>(nb - 1) * n;
  for (std::int64_t r0 = lo; r0 < hi; r0 += bloco_gs) {
    const std::int64_t m = std::min(bloco_gs, hi - r0);
    for (std::int64_t r = r0; r < r0 + m; ++r) w[r] -= beta * anterior[r];
    *alfa += produto(ultimo + r0, w + r0, m);
  }
}

// Its second: w -= alfa v_(nb-1), then d += the products, antes += |w|^2.
MC_AVX2 void passo_b(const double* v, int nb, std::int64_t n, double alfa, double* w,
                     std::int64_t lo, std::int64_t hi, double* d, double* antes) {
  const double* ultimo = v + static_cast<std::size_t>(nb - 1) * n;
  for (std::int64_t r0 = lo; r0 < hi; r0 += bloco_gs) {
    const std::int64_t m = std::min(bloco_gs, hi - r0);
    for (std::int64_t r = r0; r < r0 + m; ++r) w[r] -= alfa * ultimo[r];
    produtos_bloco(v, nb, n, w, r0, m, d);
    *antes += produto(w + r0, w + r0, m);
  }
}

// The parts of a sweep over n rows: the threads there are (MC_OPENMP) for
// a long vector, one part otherwise.
int partes_de(std::int64_t n) {
#ifdef MC_OPENMP
  if (n >= 16 * bloco_gs) return std::max(1, omp_get_max_threads());
#endif
  (void)n;
  return 1;
}

// f(t, lo, hi) for each part t of the rows, in parallel with threads: part
// t holds the row blocks [nbl t / partes, nbl (t + 1) / partes).
template <class F>
void em_partes(std::int64_t n, int partes, const F& f) {
  const std::int64_t nbl = (n + bloco_gs - 1) / bloco_gs;
  auto faixa = [&](int t) {
    const std::int64_t lo = std::min(n, nbl * t / partes * bloco_gs);
    const std::int64_t hi = std::min(n, nbl * (t + 1) / partes * bloco_gs);
    f(t, lo, hi);
  };
  if (partes == 1) {
    faixa(0);
    return;
  }
#ifdef MC_OPENMP
#pragma omp parallel for num_threads(partes) schedule(static, 1)
#endif
  for (int t = 0; t < partes; ++t) faixa(t);
}

// The per-part sums (partes rows of m) added part by part into the first.
void soma_partes(std::vector<double>& p, int partes, int m) {
  for (int t = 1; t < partes; ++t)
    for (int i = 0; i < m; ++i) p[i] += p[static_cast<std::size_t>(t) * m + i];
}

// Whether the components d[0, nb) along the stored vectors are below what
// the product's own rounding leaves in w (|w|^2 = norma2): the subtraction
// would then change w by less than rounding, and its sweep is skipped. What
// is left is measured again at the next step, before it can grow (a step
// multiplies it by at most |H| / beta, tens), and removed then: the basis
// stays orthogonal to about 1e-12. 28Si's even J: 72 of 120 steps skip it,
// with the same products and eigenvalues to 1e-12 MeV.
bool despreziveis(const double* d, int nb, double norma2) {
  double maior = 0;
  for (int i = 0; i < nb; ++i) maior = std::max(maior, std::abs(d[i]));
  return maior * maior <= 1e-28 * norma2;
}

// |w|^2, with threads a part of the rows each (their sums added in a fixed
// order); one part is produto itself.
double norma2(const double* w, std::int64_t n) {
  const int partes = partes_de(n);
  if (partes == 1) return produto(w, w, n);
  std::vector<double> p(partes, 0.0);
  em_partes(n, partes, [&](int t, std::int64_t lo, std::int64_t hi) {
    p[t] = produto(w + lo, w + lo, hi - lo);
  });
  soma_partes(p, partes, 1);
  return p[0];
}

// x = w / beta, a run of rows a thread.
void divide(double* x, const double* w, std::int64_t n, double beta) {
  em_partes(n, partes_de(n), [&](int, std::int64_t lo, std::int64_t hi) {
    for (std::int64_t i = lo; i < hi; ++i) x[i] = w[i] / beta;
  });
}

// Removes from w its components along the first nb stored vectors:
// classical Gram-Schmidt done twice (once is not enough in floating point),
// row block by row block so that w stays in cache while the stored vectors
// stream by. A block's first update is final before the second pass reads
// it, so the second pass's products are taken in the same sweep: three
// sweeps over the stored vectors instead of four. Adds the components to c.
void ortogonaliza(const double* v, int nb, std::int64_t n, double* w, double* c) {
  const int partes = partes_de(n);
  const std::size_t m = static_cast<std::size_t>(std::max(nb, 1));
  std::vector<double> d(partes * m, 0.0), d2(partes * m, 0.0);
  em_partes(n, partes, [&](int t, std::int64_t lo, std::int64_t hi) {
    produtos_faixa(v, nb, n, w, lo, hi, d.data() + t * m);
  });
  soma_partes(d, partes, nb);
  em_partes(n, partes, [&](int t, std::int64_t lo, std::int64_t hi) {
    subtrai_faixa(v, nb, n, w, lo, hi, d.data(), d2.data() + t * m);
  });
  soma_partes(d2, partes, nb);
  em_partes(n, partes, [&](int, std::int64_t lo, std::int64_t hi) {
    subtrai_faixa(v, nb, n, w, lo, hi, d2.data(), nullptr);
  });
  if (c)
    for (int i = 0; i < nb; ++i) c[i] += d[i] + d2[i];
}

// The same for w = H v_(nb-1) inside a run of plain Lanczos steps, where
// H v_(nb-1) has, in exact arithmetic, components along v_(nb-2) (beta, the
// previous step's norm, known) and v_(nb-1) (alpha) alone: those two are
// removed first, as the three-term recurrence does, and what is left along
// the others is rounding, which one classical pass removes. Two sweeps over
// the stored vectors instead of three: the first takes v_(nb-1)'s component
// and the products of the pass, the second subtracts them (unless they are
// negligible, and then only the first). Precondition:
// nb >= 2. Adds the components to c; returns |w|^2 before the pass.
double ortogonaliza_passo(const double* v, int nb, std::int64_t n, double beta, double* w,
                          double* c) {
  assert(nb >= 2);
  const int partes = partes_de(n);
  const std::size_t m = static_cast<std::size_t>(nb) + 1;
  std::vector<double> alfa(partes, 0.0), d(partes * m, 0.0);
  em_partes(n, partes, [&](int t, std::int64_t lo, std::int64_t hi) {
    passo_a(v, nb, n, beta, w, lo, hi, &alfa[t]);
  });
  soma_partes(alfa, partes, 1);
  // d[nb] of each part: its |w|^2.
  em_partes(n, partes, [&](int t, std::int64_t lo, std::int64_t hi) {
    passo_b(v, nb, n, alfa[0], w, lo, hi, d.data() + t * m, d.data() + t * m + nb);
  });
  soma_partes(d, partes, nb + 1);
  if (!despreziveis(d.data(), nb, d[nb])) {
    em_partes(n, partes, [&](int, std::int64_t lo, std::int64_t hi) {
      subtrai_faixa(v, nb, n, w, lo, hi, d.data(), nullptr);
    });
    for (int i = 0; i < nb; ++i) c[i] += d[i];
  }
  c[nb - 2] += beta;
  c[nb - 1] += alfa[0];
  return d[nb];
}

// A fixed pseudo-random sequence (splitmix64), so that runs repeat exactly.
struct sorteio {
  std::uint64_t s;
  double proximo() {
    std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / 9007199254740992.0 - 0.5;
  }
};

// Replaces the first nb stored vectors by the first k combinations
// sum_j v_j s[i * ld + j], in place, rows [lo, hi) (lo a multiple of 256)
// row block by row block.
MC_AVX2 void combina_faixa(double* v, int nb, std::int64_t n, const std::vector<double>& s, int ld,
                           int k, std::int64_t lo, std::int64_t hi) {
  constexpr std::int64_t bloco = 256;
  std::vector<double> entra(static_cast<std::size_t>(nb) * bloco),
      sai(static_cast<std::size_t>(k) * bloco);
  for (std::int64_t r0 = lo; r0 < hi; r0 += bloco) {
    const std::int64_t m = std::min(bloco, hi - r0);
    for (int j = 0; j < nb; ++j)
      std::copy_n(v + static_cast<std::size_t>(j) * n + r0, m, entra.data() + j * bloco);
    std::fill(sai.begin(), sai.end(), 0.0);
    // Four of the j at a time, in order for each number, so that sai's rows
    // are read and written once for four.
    for (int i = 0; i < k; ++i) {
      const double* si = s.data() + static_cast<std::size_t>(i) * ld;
      double* o = sai.data() + i * bloco;
      int j = 0;
      for (; j + 4 <= nb; j += 4) {
        const double* e = entra.data() + j * bloco;
        for (std::int64_t r = 0; r < m; ++r) {
          double x = o[r];
          x += si[j] * e[r];
          x += si[j + 1] * e[bloco + r];
          x += si[j + 2] * e[2 * bloco + r];
          x += si[j + 3] * e[3 * bloco + r];
          o[r] = x;
        }
      }
      for (; j < nb; ++j)
        for (std::int64_t r = 0; r < m; ++r) o[r] += si[j] * entra[j * bloco + r];
    }
    for (int i = 0; i < k; ++i)
      std::copy_n(sai.data() + i * bloco, m, v + static_cast<std::size_t>(i) * n + r0);
  }
}

// The same over all rows, a run of them a thread.
void combina(double* v, int nb, std::int64_t n, const std::vector<double>& s, int ld, int k) {
  em_partes(n, partes_de(n), [&](int, std::int64_t lo, std::int64_t hi) {
    combina_faixa(v, nb, n, s, ld, k, lo, hi);
  });
}

}  // namespace

autos_lanczos lanczos(std::int64_t n, const std::function<void(const double*, double*)>& h, int k,
                      double tolerancia, int max_produtos, int max_vetores,
                      const std::function<void(int, double)>& progresso, std::uint64_t semente,
                      double corte, const std::function<void(double*)>& filtro) {
  assert(n >= 0 && k >= 1 && tolerancia > 0);
  autos_lanczos r;
  if (n == 0) {
    r.convergiu = true;
    return r;
  }
  const int kk = static_cast<int>(std::min<std::int64_t>(k, n));
  const int mmax = static_cast<int>(std::min<std::int64_t>(max_vetores, n));
  assert(mmax >= std::min<std::int64_t>(k + 2, n));
  // Left unset: each vector is written before it is read (the start by
  // novo_aleatorio, the others by divide, a run of rows a thread), so its
  // pages are first touched there, in parallel, and not zeroed here on one
  // thread, a few hundred MB for 48Cr.
  const std::unique_ptr<double[]> v(new double[static_cast<std::size_t>(mmax + 1) * n]);
  std::vector<double> w(n);
  const int ld = mmax + 1;
  std::vector<double> t(static_cast<std::size_t>(ld) * ld, 0.0), c(ld);
  sorteio aleatorio{semente};
  auto vet = [&](int i) { return v.get() + static_cast<std::size_t>(i) * n; };
  auto novo_aleatorio = [&](int nb) {
    double* x = vet(nb);
    for (std::int64_t i = 0; i < n; ++i) x[i] = aleatorio.proximo();
    if (filtro) filtro(x);
    ortogonaliza(v.get(), nb, n, x, nullptr);
    const double norma = std::sqrt(produto(x, x, n));
    if (norma < 1e-8) return false;
    for (std::int64_t i = 0; i < n; ++i) x[i] /= norma;
    return true;
  };
  novo_aleatorio(0);
  int nb = 1;
  // Vectors past inicio continue a run of plain Lanczos steps, whose product
  // meets only the two last vectors (ortogonaliza_passo); v_inicio itself
  // (the start, a new direction, the residual after a restart) may meet all
  // those before it. beta: the norm of the last step's w, the component
  // along v_(nb-2) of the next product.
  int inicio = 0;
  double beta = 0;
  std::vector<double> theta, s, a;
  int devolve = 0;
  bool sem_prova = false;
  for (;;) {
    h(vet(nb - 1), w.data());
    ++r.produtos;
    std::fill(c.begin(), c.end(), 0.0);
    double beta2 = 0;
    if (nb - 1 > inicio) {
      const double antes = ortogonaliza_passo(v.get(), nb, n, beta, w.data(), c.data());
      beta2 = norma2(w.data(), n);
      // The pass removed more than half of what was left: then what it left
      // may not be rounding alone, and the double pass goes over it again.
      if (beta2 < 0.5 * antes) {
        ortogonaliza(v.get(), nb, n, w.data(), c.data());
        beta2 = norma2(w.data(), n);
      }
    } else {
      ortogonaliza(v.get(), nb, n, w.data(), c.data());
      beta2 = norma2(w.data(), n);
    }
    for (int i = 0; i < nb; ++i)
      t[static_cast<std::size_t>(i) * ld + nb - 1] = t[static_cast<std::size_t>(nb - 1) * ld + i] =
          c[i];
    beta = std::sqrt(beta2);
    a.assign(static_cast<std::size_t>(nb) * nb, 0.0);
    for (int i = 0; i < nb; ++i)
      for (int j = 0; j < nb; ++j)
        a[static_cast<std::size_t>(i) * nb + j] = t[static_cast<std::size_t>(i) * ld + j];
    autos_densos(nb, a, theta, s);
    // The residual of Ritz pair i is beta times the last component of its
    // vector of T, because H V = V T + beta w e_last holds.
    double pior = 0;
    const auto residuo_de = [&](int i) {
      return beta * std::abs(s[static_cast<std::size_t>(i) * nb + nb - 1]);
    };
    // The pairs wanted: the lowest kk, or those below corte. Below corte
    // they are all found when the next Ritz value has converged to a
    // thousand times the tolerance (1e-3 MeV, which puts the value within
    // r^2 / gap, 1e-5 MeV, of its eigenvalue: a Krylov space that has
    // resolved it has found what lies below it, as for the kk lowest) and
    // lies above corte by more than its residual, so that the eigenvalue it
    // approaches does too. 28Si's odd J: 104 products with the next
    // converged in full, 84 to a hundred times the tolerance, 75 to a
    // thousand; 48Cr's, which holds none of the six: 100 and 87 for the two.
    int prontos = std::min(kk, nb);
    while (prontos > 0 && theta[prontos - 1] >= corte) --prontos;
    const bool todos = prontos == kk || (prontos < nb && residuo_de(prontos) <= 1000 * tolerancia &&
                                         theta[prontos] - residuo_de(prontos) > corte);
    for (int i = 0; i < prontos; ++i) pior = std::max(pior, residuo_de(i));
    if (progresso && r.produtos % 10 == 0) progresso(r.produtos, pior);
    double escala = 1;
    for (double x : theta) escala = std::max(escala, std::abs(x));
    const bool quebra = beta <= 1e-12 * escala;
    // An invariant subspace: go on from a new direction while there is room,
    // which finds the copies of degenerate eigenvalues.
    if (quebra && r.produtos < max_produtos && nb < mmax && novo_aleatorio(nb)) {
      inicio = nb;
      ++nb;
      continue;
    }
    const bool fim = (todos && pior <= 0.5 * tolerancia) || r.produtos >= max_produtos || quebra;
    if (fim) {
      // Stopped by the budget before the cut was shown to hold: the states
      // below it may be incomplete, which no residual would say.
      sem_prova = !std::isinf(corte) && !quebra && !(todos && pior <= 0.5 * tolerancia);
      devolve = prontos;
      combina(v.get(), nb, n, s, nb, devolve);
      break;
    }
    if (nb == mmax) {
      // Thick restart: the lowest Ritz vectors and the residual direction.
      const int guarda = std::min(nb - 1, kk + (mmax - kk) / 2);
      combina(v.get(), nb, n, s, nb, guarda);
      std::fill(t.begin(), t.end(), 0.0);
      for (int i = 0; i < guarda; ++i) t[static_cast<std::size_t>(i) * ld + i] = theta[i];
      double* x = vet(guarda);
      divide(x, w.data(), n, beta);
      inicio = guarda;
      nb = guarda + 1;
      continue;
    }
    double* x = vet(nb);
    divide(x, w.data(), n, beta);
    ++nb;
  }
  const int nk = devolve;
  r.convergiu = !sem_prova;
  for (int i = 0; i < nk; ++i) {
    const double* x = vet(i);
    const double e = produto(x, x, n);  // 1 up to rounding
    h(x, w.data());
    ++r.produtos;
    const double ei = produto(x, w.data(), n) / e;
    double q = 0;
    for (std::int64_t j = 0; j < n; ++j) q += (w[j] - ei * x[j]) * (w[j] - ei * x[j]);
    r.e.push_back(ei);
    r.residuo.push_back(std::sqrt(q / e));
    if (!(r.residuo.back() <= tolerancia)) r.convergiu = false;  // NaN too
  }
  r.x.assign(v.get(), v.get() + static_cast<std::size_t>(nk) * n);
  return r;
}

}  // namespace ic
