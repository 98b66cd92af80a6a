// The calculations a page asks of the library in its Web Worker: the
// shipped interactions it carries, read once, and each request (estimate a
// nucleus, then compute it, with the Hamiltonian's controls) answered as one
// JSON text. The physics stays here; the page only passes the controls and
// draws the answer.
//
// An estimate: {"ok":true,"z":..,"a":..,"espaco":"sd","interacao":"usdb",
// "titulo":"USDB","orbitas":[{"nome":"0d5/2","mev":-3.9257},...] (the
// proton orbits in filling order, with the published one-body energy),
// "paridades":[{"paridade":1,"dimensao":640,"memoria":bytes}],
// "dimensao":largest,"segundos":the library's estimate of the whole run,
// "cabe":within the limits,"texto":a Portuguese sentence of the dimension and
// the time, or of why it is refused}.
// A result: {"ok":true,"z","a","interacao","titulo","alterado":bool,
// "rotulo":"usdb alterada: pn ×0" or "usdb","alteracao":ic::descricao_controles
// or "","paridades":[{"paridade","dimensao","iteracoes"}],"em":{"hw" (MeV),
// "b" (fm),"carga_p","carga_n" (e),"convencoes":ic::frase_convencoes,
// "regra_forma":ic::regra_forma,"forma":ic::frase_forma of the lowest 2+
// when the lowest state is a 0+, else "",
// "transicoes":[{"i","f" (the states' numbers from 1, E_f <= E_i),"be2"
// (e^2 fm^4),"bm1" (muN^2), null where the rules forbid,"textos":[i, J^pi,
// f, J^pi, B(E2), B(M1)]}] by i then f},"estados":[{"e","ex","dois_j",
// "paridade","j2","mu" (null for J = 0),"residuo","dimensao","q" (e fm^2,
// null for J < 1),"q_texto"}] lowest first, Ex above the lowest of all, as
// camadas_ic joins the parities}. The electromagnetic observables are
// ic::calcula_em's under parametros_em's defaults (camadas_ic's), their texts
// as its report prints them.
// A refusal or a fault: {"ok":false,"erro":Portuguese text}.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ic/controles.h"
#include "ic/ic.h"

namespace ic {

// What a browser runs: bases up to this dimension (each parity), whose run
// the library estimates within this memory (the module may grow to 4 GB).
inline constexpr std::int64_t limite_navegador_dimensao = 700000;
inline constexpr std::int64_t limite_navegador_memoria = std::int64_t{2} << 30;
// The page's worker takes about this times the native program's time for the
// same run (chromium, wasm with SIMD, against camadas_ic on the same machine,
// `node bench/ic_pagina_bench.mjs`: 24Mg 1.7, 28Si 1.5, 48Ti 1.3; the small
// nuclei, under a second either way, more); the estimate shown before a run
// in the page is the library's native one times this.
inline constexpr double fator_navegador = 1.5;

struct pedido {
  int z = 0, a = 0;
  controles c;
  int estados = 6;  // as camadas_ic: the lowest 6
};

// The controls' energies as the page passes them, "0d3/2=3.5;1s1/2=-4"
// ("" for none). Throws erro_controle for a part not ORBITA=MEV.
std::vector<energia_orbita> ler_energias(std::string_view texto);

class servico {
 public:
  // Reads the text of a shipped interaction (nome as the registry names it,
  // "usdb"). Throws erro_interacao for a malformed text, erro_controle for
  // a name the registry has not.
  void carrega(const std::string& nome, std::string_view texto);
  // The estimate of p as JSON (above); no state is computed.
  std::string estima(const pedido& p) const;
  // The calculation of p as JSON; progresso as for ic::opcoes.
  std::string calcula(const pedido& p, const std::function<void(int, double)>& progresso) const;

 private:
  struct lida {
    std::string nome;
    interacao h;
  };
  // The default interaction of the space that holds Z, A (registry order),
  // or null with the reason in por_que.
  const lida* escolhe(int z, int a, std::string& por_que) const;
  std::vector<lida> lidas_;
};

}  // namespace ic
