#include "ic/degenerados.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

#include "ic/lanczos.h"

namespace ic {

namespace {

double produto(const double* a, const double* b, std::int64_t n) {
  double s = 0;
  for (std::int64_t i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// Whether <J^2> = v is some J(J + 1), J integer or half-integer.
bool j_definido(double v) {
  const double j = (std::sqrt(1 + 4 * std::max(0.0, v)) - 1) / 2;
  const double dj = std::round(2 * j) / 2;
  return std::abs(v - dj * (dj + 1)) <= 1e-4;
}

// The largest space a group may grow to under J^2: a degenerate level of
// these spaces holds a few J, each a few times; and the space with its
// images (five copies at most) in the memory the Lanczos basis used before,
// about max_vetores vectors, or in 64 MB. A level larger than that is
// closed in part: its states keep a <J^2> that is no J(J + 1), which the
// reports print.
std::size_t maior_fecho(std::int64_t dim, int max_vetores) {
  const std::int64_t por_memoria =
      (std::int64_t{64} << 20) / (5 * 8 * std::max<std::int64_t>(dim, 1));
  return static_cast<std::size_t>(
      std::clamp<std::int64_t>(std::max<std::int64_t>((max_vetores + 1) / 5, por_memoria), 2, 48));
}

}  // namespace

fechamento fecha_degenerados(std::int64_t dim, const std::function<void(const double*, double*)>& h,
                             const std::function<void(const double*, double*)>& j2,
                             const std::function<void(const double*, double*)>& canonico,
                             double janela, double tolerancia, int max_vetores,
                             estados_vetores& s) {
  assert(janela > 0 && s.x.size() == s.e.size() * static_cast<std::size_t>(dim));
  const std::size_t n = s.e.size();
  const std::size_t d = static_cast<std::size_t>(dim);
  std::vector<double> w(d), jj(n);
  for (std::size_t i = 0; i < n; ++i) {
    j2(s.x.data() + i * d, w.data());
    jj[i] = produto(s.x.data() + i * d, w.data(), dim);
  }
  fechamento f;
  // A group: the states from i0 whose energies follow each other within
  // janela. It is closed when it holds more than one state or a J^2 that
  // is no J(J + 1).
  const auto fim_do_grupo = [&](std::size_t i0) {
    std::size_t i1 = i0 + 1;
    while (i1 < n && s.e[i1] - s.e[i1 - 1] <= janela) ++i1;
    return i1;
  };
  const auto fechar = [&](std::size_t i0, std::size_t i1) {
    bool sim = i1 - i0 > 1;
    for (std::size_t i = i0; i < i1; ++i) sim = sim || !j_definido(jj[i]);
    return sim;
  };
  // Nothing to close, the common case: s stands as it is. The loop below
  // would copy every vector twice on one thread (96 MB for 48Cr's six).
  bool algum = false;
  for (std::size_t i0 = 0; i0 < n && !algum; i0 = fim_do_grupo(i0))
    algum = fechar(i0, fim_do_grupo(i0));
  if (!algum) return f;
  estados_vetores r;
  r.x.reserve(s.x.size());
  std::vector<double> chave_j;        // <J^2> of each state of r, to order ties
  std::vector<std::size_t> grupo_de;  // the group of each state of r, to order by energy
  std::vector<std::size_t> posicao;   // within a J of a group: energy, then canonico
  std::size_t grupos = 0;
  for (std::size_t i0 = 0; i0 < n;) {
    const std::size_t i1 = fim_do_grupo(i0);
    const bool fecha = fechar(i0, i1);
    f.degenerado = f.degenerado || fecha;
    if (!fecha) {
      r.e.push_back(s.e[i0]);
      r.residuo.push_back(s.residuo[i0]);
      r.x.insert(r.x.end(), s.x.begin() + static_cast<std::ptrdiff_t>(i0 * d),
                 s.x.begin() + static_cast<std::ptrdiff_t>((i0 + 1) * d));
      chave_j.push_back(jj[i0]);
      grupo_de.push_back(grupos++);
      posicao.push_back(posicao.size());
      i0 = i1;
      continue;
    }
    // An orthonormal basis of the group's vectors, grown by J^2 until closed.
    std::vector<double> q;
    const auto junta = [&](std::vector<double>& v) {
      const std::size_t m = q.size() / d;
      const double antes = std::sqrt(produto(v.data(), v.data(), dim));
      for (int passada = 0; passada < 2; ++passada)
        for (std::size_t k = 0; k < m; ++k) {
          const double c = produto(q.data() + k * d, v.data(), dim);
          for (std::size_t t = 0; t < d; ++t) v[t] -= c * q[k * d + t];
        }
      const double norma = std::sqrt(produto(v.data(), v.data(), dim));
      if (!(norma > 1e-6 * std::max(1.0, antes))) return;
      for (double& c : v) c /= norma;
      q.insert(q.end(), v.begin(), v.end());
    };
    std::vector<double> v(d);
    for (std::size_t i = i0; i < i1; ++i) {
      std::copy_n(s.x.begin() + static_cast<std::ptrdiff_t>(i * d), d, v.begin());
      junta(v);
    }
    for (std::size_t k = 0; k < q.size() / d && q.size() / d < maior_fecho(dim, max_vetores); ++k) {
      j2(q.data() + k * d, v.data());
      junta(v);
    }
    const int m = static_cast<int>(q.size() / d);
    // J^2 in that space, then H within each of its eigenvalues.
    std::vector<double> b(static_cast<std::size_t>(m) * m), lambda, u;
    for (int k = 0; k < m; ++k) {
      j2(q.data() + k * d, w.data());
      for (int l = 0; l < m; ++l)
        b[static_cast<std::size_t>(l) * m + k] = produto(q.data() + l * d, w.data(), dim);
    }
    for (int k = 0; k < m; ++k)
      for (int l = 0; l < k; ++l) {
        const std::size_t kl = static_cast<std::size_t>(k) * m + l,
                          lk = static_cast<std::size_t>(l) * m + k;
        b[kl] = b[lk] = (b[kl] + b[lk]) / 2;
      }
    autos_densos(m, b, lambda, u);
    for (int k0 = 0; k0 < m;) {
      int k1 = k0 + 1;
      while (k1 < m && lambda[k1] - lambda[k0] < 0.5) ++k1;
      const int mb = k1 - k0;
      // The block's vectors y = Q u, and H y.
      std::vector<double> y(static_cast<std::size_t>(mb) * d, 0.0), hy(y.size());
      for (int k = 0; k < mb; ++k) {
        double* yk = y.data() + static_cast<std::size_t>(k) * d;
        const double* uk = u.data() + static_cast<std::size_t>(k0 + k) * m;
        for (int l = 0; l < m; ++l)
          for (std::size_t t = 0; t < d; ++t)
            yk[t] += uk[l] * q[static_cast<std::size_t>(l) * d + t];
        h(yk, hy.data() + static_cast<std::size_t>(k) * d);
        ++f.produtos;
      }
      std::vector<double> a(static_cast<std::size_t>(mb) * mb), ev, z;
      for (int k = 0; k < mb; ++k)
        for (int l = 0; l < mb; ++l)
          a[static_cast<std::size_t>(k) * mb + l] =
              (produto(y.data() + static_cast<std::size_t>(k) * d,
                       hy.data() + static_cast<std::size_t>(l) * d, dim) +
               produto(y.data() + static_cast<std::size_t>(l) * d,
                       hy.data() + static_cast<std::size_t>(k) * d, dim)) /
              2;
      autos_densos(mb, a, ev, z);
      std::vector<double> xs(static_cast<std::size_t>(mb) * d, 0.0), hxs(xs.size(), 0.0);
      for (int k = 0; k < mb; ++k) {
        double* x = xs.data() + static_cast<std::size_t>(k) * d;
        double* hx = hxs.data() + static_cast<std::size_t>(k) * d;
        const double* zk = z.data() + static_cast<std::size_t>(k) * mb;
        for (int l = 0; l < mb; ++l)
          for (std::size_t t = 0; t < d; ++t) {
            x[t] += zk[l] * y[static_cast<std::size_t>(l) * d + t];
            hx[t] += zk[l] * hy[static_cast<std::size_t>(l) * d + t];
          }
        const double nx = std::sqrt(produto(x, x, dim));
        for (std::size_t t = 0; t < d; ++t) {
          x[t] /= nx;
          hx[t] /= nx;
        }
      }
      // Copies of one J at one energy: any rotation among them is as good,
      // and which one Lanczos gives hangs on rounding. The eigenstates of
      // `canonico` among them instead, lowest first: the same states in
      // every build.
      for (int c0 = 0; c0 < mb;) {
        int c1 = c0 + 1;
        while (c1 < mb && ev[c1] - ev[c1 - 1] <= janela) ++c1;
        const int g = c1 - c0;
        if (g > 1 && canonico) {
          std::vector<double> o(static_cast<std::size_t>(g) * g), ov(d), oe, oz;
          for (int k = 0; k < g; ++k) {
            canonico(xs.data() + static_cast<std::size_t>(c0 + k) * d, ov.data());
            for (int l = 0; l < g; ++l)
              o[static_cast<std::size_t>(l) * g + k] =
                  produto(xs.data() + static_cast<std::size_t>(c0 + l) * d, ov.data(), dim);
          }
          for (int k = 0; k < g; ++k)
            for (int l = 0; l < k; ++l) {
              const std::size_t kl = static_cast<std::size_t>(k) * g + l;
              const std::size_t lk = static_cast<std::size_t>(l) * g + k;
              o[kl] = o[lk] = (o[kl] + o[lk]) / 2;
            }
          autos_densos(g, o, oe, oz);
          std::vector<double> nx(static_cast<std::size_t>(g) * d, 0.0), nhx(nx.size(), 0.0);
          for (int k = 0; k < g; ++k)
            for (int l = 0; l < g; ++l) {
              const double c = oz[static_cast<std::size_t>(k) * g + l];
              for (std::size_t t = 0; t < d; ++t) {
                nx[static_cast<std::size_t>(k) * d + t] +=
                    c * xs[static_cast<std::size_t>(c0 + l) * d + t];
                nhx[static_cast<std::size_t>(k) * d + t] +=
                    c * hxs[static_cast<std::size_t>(c0 + l) * d + t];
              }
            }
          std::copy(nx.begin(), nx.end(), xs.begin() + static_cast<std::ptrdiff_t>(c0) * dim);
          std::copy(nhx.begin(), nhx.end(), hxs.begin() + static_cast<std::ptrdiff_t>(c0) * dim);
        }
        c0 = c1;
      }
      for (int k = 0; k < mb; ++k) {
        const double* x = xs.data() + static_cast<std::size_t>(k) * d;
        const double* hx = hxs.data() + static_cast<std::size_t>(k) * d;
        const double e = produto(x, hx, dim);
        double res = 0;
        for (std::size_t t = 0; t < d; ++t) res += (hx[t] - e * x[t]) * (hx[t] - e * x[t]);
        // A direction J^2 drew from the vectors' rounding, not from the
        // level, leaves H's residual large: it is dropped.
        if (!(std::sqrt(res) <= tolerancia)) continue;
        r.e.push_back(e);
        r.residuo.push_back(std::sqrt(res));
        r.x.insert(r.x.end(), x, x + d);
        chave_j.push_back(lambda[k0]);
        grupo_de.push_back(grupos);
        posicao.push_back(posicao.size());
      }
      k0 = k1;
    }
    ++grupos;
    i0 = i1;
  }
  // By group (the groups are in order of energy), then J, then the order
  // made above; the first n.
  std::vector<std::size_t> ordem(r.e.size());
  std::iota(ordem.begin(), ordem.end(), std::size_t{0});
  std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t x, std::size_t y) {
    if (grupo_de[x] != grupo_de[y]) return grupo_de[x] < grupo_de[y];
    if (std::abs(chave_j[x] - chave_j[y]) >= 0.5) return chave_j[x] < chave_j[y];
    return posicao[x] < posicao[y];
  });
  const std::size_t fica = std::min(n, ordem.size());
  estados_vetores saida;
  saida.x.reserve(fica * d);
  for (std::size_t k = 0; k < fica; ++k) {
    const std::size_t i = ordem[k];
    saida.e.push_back(r.e[i]);
    saida.residuo.push_back(r.residuo[i]);
    saida.x.insert(saida.x.end(), r.x.begin() + static_cast<std::ptrdiff_t>(i * d),
                   r.x.begin() + static_cast<std::ptrdiff_t>((i + 1) * d));
  }
  s = std::move(saida);
  return f;
}

int completa_degenerados(std::int64_t dim, const std::function<void(const double*, double*)>& h,
                         const std::function<void(const double*, double*)>& j2,
                         const std::function<void(const double*, double*)>& canonico, double janela,
                         double tolerancia, int max_vetores,
                         const std::function<estados_vetores(const estados_vetores&)>& mais,
                         int rodadas, estados_vetores& s) {
  const std::size_t n = s.e.size();
  const std::size_t d = static_cast<std::size_t>(dim);
  int produtos = 0;
  for (int k = 0; k < rodadas && n > 0; ++k) {
    const estados_vetores novos = mais(s);
    // The new states below the highest of s, or level with it; a vector
    // along those of s (the shift too weak for a sparse spectrum) is none.
    estados_vetores u = s;
    bool achou = false;
    for (std::size_t i = 0; i < novos.e.size(); ++i) {
      const double* x = novos.x.data() + i * d;
      double sobra = 0;
      for (std::size_t j = 0; j < n; ++j) {
        const double c = produto(s.x.data() + j * d, x, dim);
        sobra += c * c;
      }
      if (sobra > 0.5 || novos.e[i] > s.e.back() + janela || !(novos.residuo[i] <= tolerancia))
        continue;
      achou = true;
      u.e.push_back(novos.e[i]);
      u.residuo.push_back(novos.residuo[i]);
      u.x.insert(u.x.end(), novos.x.begin() + static_cast<std::ptrdiff_t>(i * d),
                 novos.x.begin() + static_cast<std::ptrdiff_t>((i + 1) * d));
    }
    if (!achou) break;
    // In order of energy, then closed, then the first n.
    std::vector<std::size_t> ordem(u.e.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t x, std::size_t y) { return u.e[x] < u.e[y]; });
    estados_vetores o;
    for (std::size_t i : ordem) {
      o.e.push_back(u.e[i]);
      o.residuo.push_back(u.residuo[i]);
      o.x.insert(o.x.end(), u.x.begin() + static_cast<std::ptrdiff_t>(i * d),
                 u.x.begin() + static_cast<std::ptrdiff_t>((i + 1) * d));
    }
    produtos +=
        fecha_degenerados(dim, h, j2, canonico, janela, tolerancia, max_vetores, o).produtos;
    const std::size_t fica = std::min(n, o.e.size());
    o.e.resize(fica);
    o.residuo.resize(fica);
    o.x.resize(fica * d);
    s = std::move(o);
  }
  return produtos;
}

std::string frase_degenerados(int de, int ate, const std::string& jpi) {
  assert(de < ate);
  return "Estados " + std::to_string(de) + (ate == de + 1 ? " e " : " a ") + std::to_string(ate) +
         ": mesmo J^pi, " + jpi +
         ", e mesma energia (nível degenerado): qualquer combinação deles também é estado de H, e "
         "seus mu, Q e B são os da combinação calculada";
}

}  // namespace ic
