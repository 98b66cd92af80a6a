#!/usr/bin/env bash
# Runs a few whole sessions through the Linux executable and through another
# build of the program, standard output and error into files, and fails when
# any byte or the exit status differs.
#
#   bash tools/mesmos_bytes.sh NAME LINUX_PROGRAM -- COMMAND...
#
# NAME says which build is compared in the messages ("under Wine").
set -euo pipefail

nome=$1
linux=$2
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A malformed answer that is asked again, a two-calculation session, a bad
# integer, and the end of input at the pause.
entradas=(
  $'6\n12\nx\nN\n\n'
  $'19\n40\ns\n83\n209\nn\n\n'
  $'1x\n'
  $'112\n285\nS\n3\n6\nn\n'
)
falhas=0
for i in "${!entradas[@]}"; do
  printf '%s' "${entradas[$i]}" >"$tmp/in"
  st_l=0 st_o=0
  "$linux" <"$tmp/in" >"$tmp/linux.out" 2>"$tmp/linux.err" || st_l=$?
  "$@" <"$tmp/in" >"$tmp/outro.out" 2>"$tmp/outro.err" || st_o=$?
  if ! cmp -s "$tmp/linux.out" "$tmp/outro.out" || ! cmp -s "$tmp/linux.err" "$tmp/outro.err" ||
    [[ $st_l != "$st_o" ]]; then
    echo "input $i differs (status $st_l on Linux, $st_o $nome)" >&2
    cmp "$tmp/linux.out" "$tmp/outro.out" >&2 || true
    cmp "$tmp/linux.err" "$tmp/outro.err" >&2 || true
    falhas=1
  fi
done
exit $falhas
