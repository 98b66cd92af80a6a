// What camadas_ic says about a long run, in words a student reads: before
// the work, the size of the basis, the memory and a rough time; during it,
// the iterations, the residual and its goal, the time gone and the time
// left. The library reports only products and residuals, and gives the one
// estimate of time (ic::segundos_estimados) and of memory; the clock is the
// program's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace saidas {

// Runs estimated at this or longer are announced before they start.
inline constexpr double segundos_para_avisar = 10.0;

// "menos de 1 s", "40 s", "4 min", "2 h 10 min". Precondition: s >= 0.
std::string texto_duracao(double s);

// "48Cr: a base tem 1 963 461 estados e o cálculo usa cerca de 150,7 MB
// de memória; tempo estimado: cerca de 5 min (estimativa grosseira)".
std::string texto_estimativa(const std::string& nucleo, std::int64_t dimensao, std::int64_t bytes,
                             double segundos);

// The time left, from how fast the residual falls: it falls about
// geometrically, so the products still needed are its logarithmic distance
// to the goal over its logarithmic fall per product so far.
class ritmo {
 public:
  // Precondition: meta > 0.
  explicit ritmo(double meta);
  // One report of the library: seconds since the start, products so far,
  // largest residual of the wanted states.
  void marcar(double segundos, int produtos, double residuo);
  // Seconds left, or nothing while the residual has not fallen yet.
  std::optional<double> restante() const;

 private:
  double meta_;
  bool primeiro_ = true;
  int p0_ = 0, p_ = 0;
  double r0_ = 0.0, r_ = 0.0, t_ = 0.0;
};

// "48Cr: 120 iterações, resíduo 3,2e-03 MeV (meta 1,0e-06 MeV); 35 s
// decorridos, faltam cerca de 20 s", or "... tempo restante ainda incerto".
std::string texto_progresso(const std::string& prefixo, int produtos, double residuo, double meta,
                            double decorrido, std::optional<double> restante);

}  // namespace saidas
