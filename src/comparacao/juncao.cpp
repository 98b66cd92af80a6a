/*
 * Indexes both moment sources by Z and A, then walks the NUBASE states in order, choosing a moment
 * for each covered one before predicting and comparing it. The result holds pointers into the
 * inputs, which must outlive it unchanged; converted second-source rows live in a vector that the
 * result owns.
 */
#include "comparacao/juncao.h"

#include <cstdio>
#include <map>
#include <utility>

namespace medidas {

estado_iaea de_easyspin(const estado_easyspin& s) {
  estado_iaea x;
  x.f = fonte::easyspin;
  x.z = s.z;
  x.a = s.a;
  x.jp.texto = texto_j(s.dois_i);
  x.jp.valores = {valor_jpi{s.dois_i, 0}};
  x.mu.leituras.resize(1);
  leitura& r = x.mu.leituras[0];
  r.valor = s.mu();
  // A zero g gives no sign to measure, so the text below is written without the "+" that a zero
  // would otherwise get.
  r.s = s.g == 0.0 ? sinal::desconhecido : sinal::medido;
  // Nine digits hold every g_n of the file times I; the digits past the
  // file's own are rounding, so %g drops them.
  char b[40];
  // A g of 0.4 with I = 3/2 gives "+0.6".
  std::snprintf(b, sizeof b, r.s == sinal::medido ? "%+.9g" : "%.9g", r.valor);
  r.texto = b;
  x.mu.texto = b;
  x.referencia = "INDC(NDS)-0658";
  x.linha = s.linha;
  return x;
}

bool spin_concorda(const estado_nubase& e, const estado_easyspin& s) {
  // Two possible spins do not agree, even if one of them is I.
  return e.jp.legivel && e.jp.valores.size() == 1 && e.jp.valores[0].dois_j == s.dois_i;
}

// The temporary has no rows, so no pointer into it survives the call.
nucleos_comparados juntar(const nubase& nb, const iaea& ia) { return juntar(nb, ia, easyspin{}); }

nucleos_comparados juntar(const nubase& nb, const iaea& ia, const easyspin& es) {
  nucleos_comparados r;
  std::map<std::pair<int, int>, const estado_iaea*> momentos;
  for (const estado_iaea& m : ia.estados) {
    // `emplace` keeps the first row of a nucleus; later ones are only counted.
    if (!momentos.emplace(std::pair{m.z, m.a}, &m).second) ++r.iaea_repetidos;
  }
  std::map<std::pair<int, int>, const estado_easyspin*> segunda;
  // A spin-0 row has no moment to give.
  for (const estado_easyspin& s : es.estados) {
    if (s.dois_i > 0) segunda.emplace(std::pair{s.z, s.a}, &s);
  }
  // Reserved whole, so that the lines' pointers into it stay valid.
  r.segunda = std::make_shared<std::vector<estado_iaea>>();
  r.segunda->reserve(segunda.size());
  std::size_t achados = 0;
  r.nucleos.reserve(nb.estados.size());
  for (const estado_nubase& e : nb.estados) {
    const auto k = momentos.find({e.z, e.a});
    // Counted before the coverage test, so a moment whose nucleus lies outside the model is not
    // reported as missing from NUBASE.
    if (k != momentos.end()) ++achados;
    if (!coberto(e.z, e.a)) {
      ++r.nao_cobertos;
      continue;
    }
    nucleo_comparado l;
    l.nubase = &e;
    l.momento = k != momentos.end() ? k->second : nullptr;
    // An IAEA row wins by being there, even if its moment turns out illegible.
    if (l.momento == nullptr) {
      if (const auto s = segunda.find({e.z, e.a}); s != segunda.end()) {
        if (spin_concorda(e, *s->second)) {
          r.segunda->push_back(de_easyspin(*s->second));
          l.momento = &r.segunda->back();
        } else {
          l.recusado = s->second;
        }
      }
    }
    l.previsao = prever(e.z, e.a);
    // Needs the moment chosen above, as the verdict covers it too.
    l.veredito = comparar(l.previsao, e, l.momento);
    r.nucleos.push_back(std::move(l));
  }
  r.iaea_sem_nubase = momentos.size() - achados;
  return r;
}

}  // namespace medidas
