#!/usr/bin/env bash
# The three speed ratios of modelo_camadas2a, each against its floor:
#
#   startup   the program with standard input /dev/null (it writes the banner
#             and the Z prompt, meets the end of input and reports it)
#             against minimo.c, a minimal C program that writes one record and
#             one message, built here with the system's C compiler;
#   session   a scripted session of CALCULOS calculations through pipes against
#             piso_sessao.c, which reads standard input in 64 KiB blocks and
#             replays the very same output statements (recorded in process by
#             grava_sessao), one write(2) each;
#   renderer  texto_real against std::to_chars(float) on the same random bit
#             patterns (real_bench, Google Benchmark, interleaved repetitions).
#
# Startup and session run as PAIRS interleaved pairs (bench/pares.cpp); every
# figure is a median. Nothing here asserts a time: the ratios are printed.
#
#   bash bench/razoes.sh [PAIRS]     default 31 pairs, 1000 calculations
#   bash bench/razoes.sh --rapido    a few seconds, to show that all of it works
#
# MC_PROGRAMA names another build of the program to time (another commit's,
# say); the floors and the renderer benchmark stay this tree's.
# MC_BANCADA names an existing build folder to add the benchmarks to instead
# of build/bench (its flags must be a Release build's, as build/release's are).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PARES=31
CALCULOS=1000
RAPIDO=0
if [[ ${1:-} == --rapido ]]; then
  PARES=3
  CALCULOS=50
  RAPIDO=1
elif [[ -n ${1:-} ]]; then
  PARES=$1
fi

if [[ -n ${MC_BANCADA:-} ]]; then
  b=$MC_BANCADA
  cmake -S . -B "$b" -DMC_BENCH=ON >/dev/null
  cmake --build "$b" --target real_bench pares grava_sessao medidas_bench ic_bench modelo_camadas2a >/dev/null
else
  b=build/bench
  cmake --preset bench >/dev/null
  cmake --build --preset bench >/dev/null
fi
programa=${MC_PROGRAMA:-$b/src/modelo_camadas2a}
mkdir -p "$b/razoes"
t=$b/razoes

cc -O2 -o "$t/minimo" bench/minimo.c
# The session floor is linked like the program, so the ratio measures the
# work per statement, not the loader.
cc -O2 -static -o "$t/piso_sessao" bench/piso_sessao.c

# A session that cycles through nuclei of every kind, answers s to every
# repeat question but the last, and ends the pause with an empty line.
nucleos=("19 40" "8 17" "83 209" "3 7" "20 40" "82 207" "9 19" "50 115" "26 57" "1 1")
{
  for ((i = 0; i < CALCULOS; i++)); do
    read -r z a <<<"${nucleos[i % ${#nucleos[@]}]}"
    printf '%s\n%s\n%s\n' "$z" "$a" "$([[ $i -lt $((CALCULOS - 1)) ]] && echo s || echo n)"
  done
  printf '\n'
} >"$t/sessao.txt"
"$b/bench/grava_sessao" "$t/sessao.txt" "$t/sessao.gravada"

echo "== startup: $PARES pairs, minimal C program (A) against modelo_camadas2a < /dev/null (B)"
# (The two write different bytes, so pares's output comparison is left out.)
"$b/bench/pares" "$PARES" /dev/null "$t/minimo" -- "$programa" | grep -v '^same standard output'
if ((RAPIDO == 0)) && command -v hyperfine >/dev/null; then
  hyperfine -N -i --output=pipe -w 20 -r 300 "$t/minimo" "$programa" 2>&1 |
    grep -E 'Benchmark|Time|faster' || true
fi

echo "== session: $PARES pairs of $CALCULOS calculations, floor (A) against modelo_camadas2a (B)"
"$b/bench/pares" "$PARES" "$t/sessao.txt" "$t/piso_sessao" "$t/sessao.gravada" -- "$programa"

echo "== renderer: texto_real against std::to_chars(float)"
if ((RAPIDO == 1)); then
  "$b/bench/real_bench" --benchmark_min_time=0.01
else
  "$b/bench/real_bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true | tee "$t/real.txt"
  awk '$1 == "texto_real_median" { r = $2 } $1 == "to_chars_float_median" { c = $2 }
       END { if (c > 0) printf "ratio texto_real / to_chars (medians) %.2f\n", r / c }' "$t/real.txt"
fi
