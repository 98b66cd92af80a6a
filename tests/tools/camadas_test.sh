#!/usr/bin/env bash
# tools/camadas.sh on a small tree: an include down the layers passes, one up
# the layers, one from a folder the order does not place, and a folder with
# no place each fail, named in full.
set -euo pipefail
camadas=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/src/comum" "$tmp/src/saidas" "$tmp/tests/comum"
echo '#pragma once' >"$tmp/src/comum/a.h"
echo '#include "comum/a.h"' >"$tmp/src/saidas/b.h"
echo '#include "saidas/b.h"' >"$tmp/tests/comum/a_test.cpp"
falhas=0
confere() {  # confere NAME STATUS EXPECTED
  local status=0 saida
  saida=$(bash "$camadas" "$tmp" 2>&1) || status=$?
  if [[ $status != "$2" || $saida != "$3" ]]; then
    printf '%s: status %s, expected %s\n--- got\n%s\n--- expected\n%s\n' "$1" "$status" "$2" \
      "$saida" "$3"
    falhas=1
  fi
}

confere "a test of comum that includes saidas" 1 \
"tests/comum/a_test.cpp:1: comum includes saidas/b.h, but comum does not build on saidas
camadas: 1 problem(s) with the layers"

echo '#include "comum/a.h"' >"$tmp/tests/comum/a_test.cpp"
confere "every include down the layers" 0 "camadas: 3 files, every include follows the layers"

mkdir -p "$tmp/src/novo"
echo '#pragma once' >"$tmp/src/novo/c.h"
echo '#include "novo/c.h"' >>"$tmp/src/saidas/b.h"
confere "a folder the order does not place" 1 \
"src/novo: a folder with no place in the layers (tools/camadas.sh)
src/saidas/b.h:2: includes novo/c.h, from a folder with no place in the layers
camadas: 2 problem(s) with the layers"
exit $falhas
