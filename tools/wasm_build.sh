#!/usr/bin/env bash
# Builds the one page: modelo_camadas2a compiled to WebAssembly with
# Debian's emscripten, in an xterm.js terminal, beside the nucleus panel, the
# figures and the table of camadas_medidas, as a folder that opens from disk
# or from any static web server:
#
#   bash tools/wasm_build.sh            -> build/web/index.html
#
# Installs nothing from the system. Needs the Debian packages emscripten,
# cmake and ninja-build, and node with npm; the page's npm packages come from
# web/package-lock.json (npm ci, into web/node_modules, only when missing).
#
# Environment:
#   MC_WEB_OUT   where the page goes (default: <repo>/build/web)
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
saida=${MC_WEB_OUT:-$raiz/build/web}

falta() {
  echo "wasm_build: $1 not found ($2)" >&2
  exit 1
}
command -v emcc >/dev/null || falta emcc "Debian package emscripten"
command -v node >/dev/null || falta node "Debian package nodejs"
command -v npm >/dev/null || falta npm "Debian package npm"
# Debian's emscripten finds its node modules there when the node on PATH is
# not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

(cd "$raiz" && cmake --preset wasm >/dev/null && cmake --build --preset wasm)

web=$raiz/web
if [[ ! -f $web/node_modules/.package-lock.json || $web/package-lock.json -nt $web/node_modules/.package-lock.json ]]; then
  (cd "$web" && npm ci --no-audit --no-fund)
fi
xterm=$web/node_modules/@xterm/xterm

# The page: everything it loads first (the terminal's script, the module
# with the wasm inside, the search's lookup as a module of its own, xterm.js
# with its licence), then the native
# camadas_medidas writes it from the shipped data, with the terminal; it
# refuses --terminal where the files it loads are missing.
(cd "$raiz" && { [[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null; } &&
  cmake --build --preset release --target camadas_medidas >/dev/null)
rm -rf "$saida"
mkdir -p "$saida"
cp "$web/pagina/terminal.js" "$saida/"
cp "$raiz/build/wasm/src/modelo_camadas2a.js" "$raiz/build/wasm/src/busca_pagina.js" "$saida/"
cp "$xterm/lib/xterm.js" "$xterm/css/xterm.css" "$saida/"
cp "$xterm/LICENSE" "$saida/xterm-LICENSE.txt"
cp "$raiz/LICENSE" "$saida/LICENSE.txt"
"$raiz/build/release/src/camadas_medidas" --html "$saida/index.html" --terminal 2>/dev/null
# Configuration mixing computed in the page: the library's module and its
# worker as one text, with the default interaction of each space, in a
# script the page loads when asked to compute (web/pagina/ic_trabalhador.js).
node - "$raiz/build/wasm/src/ic_pagina.js" "$web/pagina/ic_trabalhador.js" "$raiz/data" \
  "$saida/ic_pagina.js" <<'JS'
const fs = require("fs");
const [modulo, trabalhador, dados, saida] = process.argv.slice(2);
const interacoes = {};
for (const nome of ["ckpot", "usdb", "gxpf1a", "jun45"]) {
  interacoes[nome] = fs.readFileSync(dados + "/" + nome + ".snt", "utf8");
}
const fonte = fs.readFileSync(modulo, "utf8") + "\n" + fs.readFileSync(trabalhador, "utf8");
fs.writeFileSync(saida, "// Made by tools/wasm_build.sh: the page's configuration-mixing worker and its data.\n" +
  "window.mcIc = " + JSON.stringify({ fonte, interacoes }) + ";\n");
JS

total=$(du -cb "$saida"/* | awk 'END {print $1}')
echo "wasm_build: page in $saida ($total bytes)"
