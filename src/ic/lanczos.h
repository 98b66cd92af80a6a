// The lowest eigenpairs of a real symmetric operator given only as y = H x:
// Lanczos with full reorthogonalisation and thick restart.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace ic {

// Every eigenpair of the dense symmetric n x n matrix a (row-major; it is
// overwritten), by Householder reduction and implicit QL: values ascending,
// vector i in vetores[i * n, (i + 1) * n).
void autos_densos(int n, std::vector<double>& a, std::vector<double>& valores,
                  std::vector<double>& vetores);

struct autos_lanczos {
  std::vector<double> e;        // lowest first, min(k, dim) of them
  std::vector<double> residuo;  // |H x - e x|, computed with one more product each
  std::vector<double> x;        // the normalised vectors, x[i * dim, (i + 1) * dim)
  int produtos = 0;
  bool convergiu = false;  // every residuo <= tolerancia
};

// Preconditions: dim >= 0, k >= 1, max_vetores >= k + 2 (fewer when dim is
// smaller), tolerancia > 0. The start vector is a fixed pseudo-random one,
// so runs repeat exactly. Holds max_vetores + 2 vectors of dim doubles. An
// eigenvalue of multiplicity > 1 comes once unless the Krylov space of the
// start is used up (a new random direction then finds the copies); the
// nuclear Hamiltonians at fixed M have no such degeneracy save by accident.
// semente: the start vector's; another one starts from another direction
// (a degenerate eigenspace's part along the first start is all one vector).
// corte: only the eigenvalues below it are wanted, at most k of them; the
// run ends when they have converged and the next Ritz value, its residual
// within 1000 tolerancia, lies above corte by more than that residual, and
// returns those below, perhaps none. filtro, when given, maps each random
// start vector in place before it is used (a projection on an invariant
// subspace of h keeps the whole Krylov space there, up to rounding).
autos_lanczos lanczos(std::int64_t dim, const std::function<void(const double*, double*)>& h, int k,
                      double tolerancia, int max_produtos, int max_vetores,
                      const std::function<void(int, double)>& progresso,
                      std::uint64_t semente = 12345,
                      double corte = std::numeric_limits<double>::infinity(),
                      const std::function<void(double*)>& filtro = {});

}  // namespace ic
