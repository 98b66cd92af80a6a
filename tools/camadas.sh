#!/usr/bin/env bash
# The layers of the code, and a check that every #include follows them.
#
#   bash tools/camadas.sh [ROOT]
#
# Each folder of src/ is one layer (one library, or the programs). The list
# below is the one statement of which folder may use which: a folder names
# the folders it builds on directly, and may include their headers and the
# headers of everything they build on. A test in tests/FOLDER is held to the
# rules of src/FOLDER. Exits 1 and names each include against the order, and
# each folder the order does not place.
set -euo pipefail

camadas=(
  # The dialogue program: the console conventions, the model, the dialogue.
  "console:"
  "modelo:"
  "dialogue: console modelo"
  # The configuration-mixing library: standard library only.
  "ic:"
  # The companion programs, bottom up.
  "comum:"
  "fontes: comum ic"
  "comparacao: fontes modelo console"
  "saidas: comparacao"
  "cli: comum"
  "programas: cli saidas"
)

raiz=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$raiz"

declare -A diretas alcance
for c in "${camadas[@]}"; do
  nome=${c%%:*}
  diretas[$nome]=${c#*:}
done
# Everything a folder may reach: itself, then what it builds on, transitively.
for nome in "${!diretas[@]}"; do
  visto=" $nome " fila=(${diretas[$nome]})
  while ((${#fila[@]} > 0)); do
    d=${fila[0]}
    fila=("${fila[@]:1}")
    [[ $visto == *" $d "* ]] && continue
    visto+="$d "
    fila+=(${diretas[$d]})
  done
  alcance[$nome]=$visto
done

erros=0
for pasta in src/*/; do
  pasta=${pasta%/}
  pasta=${pasta#src/}
  if [[ -z ${alcance[$pasta]+x} ]]; then
    echo "src/$pasta: a folder with no place in the layers (tools/camadas.sh)"
    erros=$((erros + 1))
  fi
done

n=0
while IFS= read -r -d '' f; do
  n=$((n + 1))
  rel=${f#src/}
  rel=${rel#tests/}
  camada=${rel%%/*}
  [[ -n ${alcance[$camada]+x} ]] || continue
  while IFS=: read -r num linha; do
    alvo=${linha#*\"}
    alvo=${alvo%%\"*}
    [[ $alvo == */* ]] || continue
    de=${alvo%%/*}
    # A test's own helpers (tests/programas/rodar.h) are not layers of src/.
    [[ -e src/$alvo ]] || continue
    if [[ -z ${alcance[$de]+x} ]]; then
      echo "$f:$num: includes $alvo, from a folder with no place in the layers"
      erros=$((erros + 1))
    elif [[ ${alcance[$camada]} != *" $de "* ]]; then
      echo "$f:$num: $camada includes $alvo, but $camada does not build on $de"
      erros=$((erros + 1))
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" || true)
done < <(find src tests -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) -print0)

if ((erros > 0)); then
  echo "camadas: $erros problem(s) with the layers"
  exit 1
fi
echo "camadas: $n files, every include follows the layers"
