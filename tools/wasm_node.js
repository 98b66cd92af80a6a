#!/usr/bin/env node
// Runs the WebAssembly build of modelo_camadas2a as a command: standard
// input, output and error are this process's descriptors 0, 1 and 2 as raw
// byte streams, and the run's exit status is this process's.
//
//   node tools/wasm_node.js build/web/modelo_camadas2a.js < respostas
//
// The same module serves the terminal page; only the four stream functions
// differ. Reads are asynchronous (the module waits, suspended, for each
// one); writes are synchronous, so nothing is pending when the run ends.
"use strict";

const fs = require("fs");
const path = require("path");
const tty = require("tty");

if (process.argv.length < 3) {
  process.stderr.write("usage: node wasm_node.js MODULE.js\n");
  process.exit(64);
}
const criarModelo = require(path.resolve(process.argv[2]));

// The error codes the module knows by name; anything else is an I/O error.
function codigo(e) {
  return typeof e.code === "string" ? e.code : "EIO";
}

function ler(cap) {
  return new Promise((resolve) => {
    const buf = Buffer.alloc(cap);
    const tentar = () => {
      fs.read(0, buf, 0, cap, null, (erro, n) => {
        if (erro) {
          // A descriptor left non-blocking by whoever started us: wait and
          // ask again, as a blocking read would.
          if (erro.code === "EAGAIN") return setTimeout(tentar, 5);
          if (erro.code === "EOF") return resolve(new Uint8Array(0));
          return resolve(codigo(erro));
        }
        resolve(new Uint8Array(buf.buffer, buf.byteOffset, n));
      });
    };
    tentar();
  });
}

function escrever(fd, bytes) {
  for (;;) {
    try {
      return fs.writeSync(fd, bytes, 0, bytes.length);
    } catch (erro) {
      if (erro.code === "EAGAIN") continue;
      return codigo(erro);
    }
  }
}

// As the POSIX program does: the clear sequence only for a terminal that
// understands it, never into a file or a pipe.
function limpar() {
  const term = process.env.TERM;
  if (!tty.isatty(1) || !term || term === "dumb") return;
  escrever(1, Buffer.from("\x1b[H\x1b[2J\x1b[3J", "latin1"));
}

criarModelo({
  mcLer: ler,
  mcEscrever: escrever,
  mcLimpar: limpar,
  mcTerminar: (status) => process.exit(status),
  // The runtime's own messages (an abort, say) go to standard error.
  print: (texto) => escrever(2, Buffer.from(texto + "\n")),
  printErr: (texto) => escrever(2, Buffer.from(texto + "\n")),
  onAbort: () => process.exit(134),
  // The module sees no arguments and no environment of ours.
  arguments: [],
}).catch(() => process.exit(134));
