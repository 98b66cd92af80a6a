// ic_pagina: the configuration-mixing library as a WebAssembly module for the
// page's Web Worker (web/pagina/ic_trabalhador.js) and for node. A small C
// API over ic::servico: each call returns JSON text (ic/servico.h), valid
// until the next call; the progress of a run goes to the host's
// Module.aoProgresso(produtos, residuo), when it has one.
#include <emscripten.h>

#include <string>

#include "ic/controles.h"
#include "ic/servico.h"

namespace {

ic::servico& servico() {
  static ic::servico s;
  return s;
}

std::string& resposta() {
  static std::string r;
  return r;
}

// clang-format off
EM_JS(void, mc_progresso, (int produtos, double residuo), {
  if (typeof Module["aoProgresso"] === "function") Module["aoProgresso"](produtos, residuo);
});
// clang-format on

}  // namespace

extern "C" {

// Reads a shipped interaction's text; "" when it is read, else why not.
EMSCRIPTEN_KEEPALIVE const char* mc_ic_carrega(const char* nome, const char* texto) {
  try {
    servico().carrega(nome, texto);
    resposta().clear();
  } catch (const std::exception& e) {
    resposta() = e.what();
  }
  return resposta().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mc_ic_estima(int z, int a) {
  ic::pedido p;
  p.z = z;
  p.a = a;
  resposta() = servico().estima(p);
  return resposta().c_str();
}

// The controls as ic::controles has them, the energies as
// ic::ler_energias reads them.
EMSCRIPTEN_KEEPALIVE const char* mc_ic_calcula(int z, int a, double dois_corpos, double pn,
                                               double pares, const char* energias) {
  ic::pedido p;
  p.z = z;
  p.a = a;
  p.c.dois_corpos = dois_corpos;
  p.c.pn = pn;
  p.c.pares = pares;
  try {
    p.c.energias = ic::ler_energias(energias);
    resposta() = servico().calcula(p, [](int n, double r) { mc_progresso(n, r); });
  } catch (const std::exception& e) {
    resposta() = std::string("{\"ok\":false,\"erro\":\"") + e.what() + "\"}";
  }
  return resposta().c_str();
}
}
