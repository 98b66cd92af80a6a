/*
 * Words a long run's size, progress and duration in Portuguese, and extrapolates the time left.
 * ritmo keeps the first and the latest report and works only from those two; its answer, possibly
 * empty, fits the last parameter of texto_progresso. Both sentences get their durations from
 * texto_duracao.
 */
#include "saidas/progresso_ic.h"

#include <cassert>
#include <cmath>

#include "comum/prosa.h"

namespace saidas {

std::string texto_duracao(double s) {
  assert(s >= 0);
  if (s < 1) return "menos de 1 s";
  // The tests use the rounded value, so 59.6 s becomes "1 min", not "60 s"; likewise 3599 s rounds
  // to 60 minutes and reads "1 h".
  if (std::llround(s) < 60) return medidas::inteiro_prosa(std::llround(s)) + " s";
  const long long min = std::llround(s / 60);
  if (min < 60) return medidas::inteiro_prosa(min) + " min";
  const long long h = min / 60, resto = min % 60;
  std::string t = medidas::inteiro_prosa(h);
  t += " h";
  if (resto > 0) {
    t += ' ';
    t += medidas::inteiro_prosa(resto);
    t += " min";
  }
  return t;
}

std::string texto_estimativa(const std::string& nucleo, std::int64_t dimensao, std::int64_t bytes,
                             double segundos) {
  return nucleo + ": a base tem " + medidas::inteiro_prosa(dimensao) +
         (dimensao == 1 ? " estado" : " estados") + " e o cálculo usa cerca de " +
         medidas::memoria_prosa(bytes) +
         " de memória; tempo estimado: " + (segundos < 1 ? "" : "cerca de ") +
         texto_duracao(segundos) + " (estimativa grosseira)";
}

ritmo::ritmo(double meta) : meta_(meta) { assert(meta > 0); }

void ritmo::marcar(double segundos, int produtos, double residuo) {
  if (primeiro_) {
    p0_ = produtos;
    r0_ = residuo;
    primeiro_ = false;
  }
  t_ = segundos;
  p_ = produtos;
  r_ = residuo;
}

std::optional<double> ritmo::restante() const {
  // The logarithms need positive residuals, and the divisions need more products than at the first
  // report and a real fall.
  if (primeiro_ || p_ <= p0_ || p_ <= 0 || !(r_ > 0) || !(r0_ > r_)) return std::nullopt;
  if (r_ <= meta_) return 0.0;
  // From 1 at 10 products to 1e-3 at 40 after 20 s, with goal 1e-6, the fall is ln(1000)/30 per
  // product: 30 more products at 0.5 s each, 15 s.
  const double queda = (std::log(r0_) - std::log(r_)) / (p_ - p0_);
  const double faltam = (std::log(r_) - std::log(meta_)) / queda;
  return faltam * (t_ / p_);
}

std::string texto_progresso(const std::string& prefixo, int produtos, double residuo, double meta,
                            double decorrido, std::optional<double> restante) {
  std::string s = prefixo + ": " + medidas::inteiro_prosa(produtos) +
                  (produtos == 1 ? " iteração" : " iterações") + ", resíduo " +
                  medidas::cientifico_prosa(residuo) + " MeV (meta " +
                  medidas::cientifico_prosa(meta) + " MeV); " + texto_duracao(decorrido) +
                  " decorridos, ";
  return s + (restante ? "faltam cerca de " + texto_duracao(*restante)
                       : "tempo restante ainda incerto");
}

}  // namespace saidas
