// busca_pagina: the nucleus lookup of both programs (fontes/nome.h) as a
// small WebAssembly module for the page's search. One call, a search's text
// in, its answer as JSON out (medidas::resposta_busca), valid until the next
// call; the page looks the Z and A it gets up in its own rows, and shows the
// nearest names it gets.
#include <emscripten.h>

#include <string>

#include "fontes/nome.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mc_busca(const char* texto) {
  static const medidas::nomes ns;
  static std::string r;
  r = medidas::resposta_busca(ns, texto);
  return r.c_str();
}
}
