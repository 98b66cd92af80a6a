// The page's Web Worker for configuration mixing. tools/wasm_build.sh puts
// the library's module (criarIc, from src/programas/ic_pagina.cpp) and this
// file into one text, ic_pagina.js, that the page turns into a Blob and runs
// as a worker: nothing is fetched, so the page works from disk as from a
// server. The worker computes; the page sends it the interactions' texts and
// the requests, and draws the answers (JSON, see src/ic/servico.h).
//
// Messages in: {tipo: "iniciar", interacoes: {nome: texto}};
//   {tipo: "estima", id, z, a}; {tipo: "calcula", id, z, a, dois_corpos, pn,
//   pares, energias: "0d3/2=3.5;..."}.
// Messages out: {tipo: "pronto"} or {tipo: "falha", erro}; {tipo:
//   "progresso", id, produtos, residuo} while a run lasts; {tipo:
//   "resposta", id, r, ms} with the parsed JSON and the run's milliseconds.
// A run is stopped by ending the worker (the page makes another).
"use strict";
/* global criarIc */
let modulo = null;
let atual = null;
self.onmessage = (ev) => {
  const m = ev.data;
  if (m.tipo === "iniciar") {
    modulo = criarIc({ print: () => {}, printErr: () => {} }).then((M) => {
      for (const [nome, texto] of Object.entries(m.interacoes)) {
        const e = M.ccall("mc_ic_carrega", "string", ["string", "string"], [nome, texto]);
        if (e) throw new Error(e);
      }
      M.aoProgresso = (produtos, residuo) => postMessage({ tipo: "progresso", id: atual, produtos, residuo });
      return M;
    });
    modulo.then(() => postMessage({ tipo: "pronto" }), (e) => postMessage({ tipo: "falha", erro: String(e) }));
    return;
  }
  modulo.then((M) => {
    atual = m.id;
    const t0 = performance.now();
    const texto = m.tipo === "estima"
      ? M.ccall("mc_ic_estima", "string", ["number", "number"], [m.z, m.a])
      : M.ccall("mc_ic_calcula", "string", ["number", "number", "number", "number", "number", "string"],
        [m.z, m.a, m.dois_corpos, m.pn, m.pares, m.energias]);
    postMessage({ tipo: "resposta", id: m.id, r: JSON.parse(texto), ms: performance.now() - t0 });
  });
};
