#!/usr/bin/env bash
# Builds the terminal page and checks the WebAssembly program, without a
# display:
#   1. the in-process unit tests, built with emscripten, run under node (CTest);
#   2. the Linux-built tests that drive the executable through pipes
#      (transcript, report and prefix tables) run against the page's module
#      under node, through tools/wasm_node.js;
#   3. standard output and error into files hold the same bytes, and the
#      status is the same, from the module under node as from the Linux
#      executable;
#   4. the page in headless chromium and firefox-esr, opened from disk and
#      typed at, its panel, search, table and phone layout checked against
#      the table and the level pairs of the native camadas_medidas (web/verifica_pagina.js,
#      puppeteer-core, axe-core).
# Installs nothing from the system. Needs the Debian packages emscripten,
# chromium, firefox-esr, googletest (the source in /usr/src/googletest), cmake and
# ninja-build, and node with npm; npm packages come from web/package-lock.json.
#
# Environment:
#   MC_HOST_BUILD  an existing Linux build directory to take the test programs
#                  from (default: a Linux build of just those, in
#                  build/wasm-host)
#   MC_WASM_PROCESS_TESTS  the Linux test programs of step 2
#   MC_CHROMIUM    the browsers (default /usr/bin/chromium and
#   MC_FIREFOX     /usr/bin/firefox-esr)
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
host=${MC_HOST_BUILD:-$raiz/build/wasm-host}
testes=${MC_WASM_PROCESS_TESTS:-transcript_test report_test prefix_test}
chromium=${MC_CHROMIUM:-/usr/bin/chromium}
firefox=${MC_FIREFOX:-/usr/bin/firefox-esr}
web=$raiz/build/web
inicio=$SECONDS
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

falta() {
  echo "wasm_check: $1 not found (Debian package $2)" >&2
  exit 1
}
[[ -x $chromium ]] || falta "$chromium" chromium
[[ -x $firefox ]] || falta "$firefox" firefox-esr
[[ -f /usr/src/googletest/CMakeLists.txt ]] || falta /usr/src/googletest googletest

passo() { echo "== wasm_check [$((SECONDS - inicio)) s] $*"; }

passo "page in $web"
MC_WEB_OUT=$web bash "$raiz/tools/wasm_build.sh"
modulo=$web/modelo_camadas2a.js
# The one page, and its figures and data beside it.
grep -q '<script src="terminal.js">' "$web/index.html"
grep -qF 'id=\"fig-carta\"' "$web/dados_pagina.js" || { echo "wasm_check: no chart in $web/dados_pagina.js" >&2; exit 1; }

passo "in-process unit tests, built for WebAssembly"
(cd "$raiz" && cmake --preset wasm-tests >/dev/null && cmake --build --preset wasm-tests)

passo "Linux test programs in $host"
if [[ ! -f $host/CMakeCache.txt ]]; then
  cmake -S "$raiz" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMC_WERROR=ON >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$host" --target modelo_camadas2a $testes

falhas=0

passo "in-process unit tests under node"
(cd "$raiz" && ctest --preset wasm-tests) || falhas=1

passo "executable tests against the module under node"
for t in $testes; do
  echo "-- $t"
  MC_LAUNCHER="node $raiz/tools/wasm_node.js" MC_PROGRAMA_PATH=$modulo \
    "$host/tests/$t" --gtest_brief=1 || falhas=1
done

passo "standard output and error into files, module against the Linux executable"
bash "$raiz/tools/mesmos_bytes.sh" "under node" "$host/src/modelo_camadas2a" -- node "$raiz/tools/wasm_node.js" "$modulo" || falhas=1

passo "the page in headless chromium and firefox-esr"
tabela=$(mktemp)
niveis=$(mktemp)
"$raiz/build/release/src/camadas_medidas" --tabela --csv --saida "$tabela" 2>/dev/null
"$raiz/build/release/src/camadas_medidas" --niveis --saida "$niveis" 2>/dev/null
# The native camadas_ic, whose numbers the page's own calculations must give.
cmake --build "$raiz/build/release" --target camadas_ic >/dev/null
MC_CHROMIUM=$chromium MC_FIREFOX=$firefox MC_CAMADAS_IC=$raiz/build/release/src/camadas_ic \
  node "$raiz/web/verifica_pagina.js" "$web" "$tabela" "$niveis" || falhas=1
# The same folder from a static server on this machine, as a teacher puts it
# on a school's site.
MC_SERVIDOR=1 MC_CHROMIUM=$chromium MC_FIREFOX=$firefox MC_CAMADAS_IC=$raiz/build/release/src/camadas_ic \
  node "$raiz/web/verifica_pagina.js" "$web" || falhas=1
rm -f "$tabela" "$niveis"

passo "done"
if [[ $falhas != 0 ]]; then
  echo "wasm_check: FAILED" >&2
  rm -f "$web.verificada"
  exit 1
fi
# The sums of the files checked here: the packaging stage finds by them
# whether the page it zips is this one, and checks it again only if not.
(cd "$web" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$web.verificada"
echo "wasm_check: all passed"
