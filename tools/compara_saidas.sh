#!/usr/bin/env bash
# Every output of the companion programs on the shipped data, from two build
# trees, compared byte for byte: stdout, stderr and the exit status of each
# run, and every file a run writes.
#
#   bash tools/compara_saidas.sh DIR_A DIR_B [KEEP]
#
# DIR_A and DIR_B hold camadas_medidas and camadas_ic (a build's src/ folder,
# or a copy of the programs). Each program reads the data folder it was built
# with. KEEP, when given, is a folder that keeps both sets of outputs (else a
# temporary one, removed at the end). Exits 0 when every output is the same,
# 1 with the differences otherwise.
#
# MC_DADOS=PASTA gives both programs that data folder (--dados) on every run,
# for builds whose compiled-in data folders differ; the runs about the data
# folder itself then say less.
set -uo pipefail

if (($# < 2)); then
  echo "uso: $0 PASTA_A PASTA_B [PASTA_SAIDAS]" >&2
  exit 2
fi
a=$(cd "$1" && pwd) b=$(cd "$2" && pwd)
for d in "$a" "$b"; do
  for p in camadas_medidas camadas_ic; do
    [[ -x $d/$p ]] || { echo "$d/$p: no such program" >&2; exit 2; }
  done
done
if (($# >= 3)); then
  trabalho=$3
  mkdir -p "$trabalho"
else
  trabalho=$(mktemp -d)
  trap 'rm -rf "$trabalho"' EXIT
fi

# The runs: a name (the folder of its outputs), the program, its arguments.
# An argument @ is the run's folder, for the outputs written to a file.
casos=(
  "tabela|camadas_medidas|--tabela"
  "tabela_80|camadas_medidas|--tabela --largura 80"
  "tabela_40|camadas_medidas|--tabela --largura 40"
  "csv|camadas_medidas|--tabela --csv"
  "planilha|camadas_medidas|--tabela --csv --planilha"
  "resumo|camadas_medidas|--resumo"
  "avisos|camadas_medidas|--avisos"
  "html|camadas_medidas|--html @/pagina.html"
  "html_terminal|camadas_medidas|--html @/pagina.html --terminal"
  "svg_schmidt|camadas_medidas|--svg-schmidt @/schmidt.svg"
  "svg_carta|camadas_medidas|--svg-carta @/carta.svg"
  "svg_ambos|camadas_medidas|--svg-schmidt @/s.svg --svg-carta @/c.svg"
  "saida_tabela|camadas_medidas|--tabela --saida @/tabela.txt"
  "ajuda_medidas|camadas_medidas|--help"
  "versao_medidas|camadas_medidas|--version"
  # One nucleus: odd-A of each kind, even-even, odd-odd, the forms a
  # student types, ones the configuration-mixing tables hold, ones outside
  # the model or the data, and bad ones.
  "n_83_209|camadas_medidas|83 209"
  "n_Bi209|camadas_medidas|Bi 209"
  "n_209Bi|camadas_medidas|209Bi"
  "n_bismuto|camadas_medidas|bismuto 209"
  "n_8_17|camadas_medidas|8 17"
  "n_20_40|camadas_medidas|20 40"
  "n_82_208|camadas_medidas|82 208"
  "n_19_40|camadas_medidas|19 40"
  "n_K40|camadas_medidas|K-40"
  "n_3_6|camadas_medidas|3 6"
  "n_13_27|camadas_medidas|13 27"
  "n_21_42|camadas_medidas|21 42"
  "n_29_63|camadas_medidas|29 63"
  "n_57_139|camadas_medidas|57 139"
  "n_1_1|camadas_medidas|1 1"
  "n_0_1|camadas_medidas|0 1"
  "n_118_294|camadas_medidas|118 294"
  "n_fora|camadas_medidas|8 40"
  "n_so_z|camadas_medidas|83"
  "n_bismuti|camadas_medidas|bismuti 209"
  "n_xx|camadas_medidas|Xx 12"
  "n_virgula|camadas_medidas|26,57"
  "n_negativo|camadas_medidas|-- -3 7"
  "n_tres|camadas_medidas|1 2 3"
  "n_enorme|camadas_medidas|99999999999999999999 1"
  "n_saida|camadas_medidas|83 209 --saida @/n.txt"
  "m_opcao|camadas_medidas|--nada"
  "m_largura|camadas_medidas|--tabela --largura 10"
  "m_largura_texto|camadas_medidas|--tabela --largura dez"
  "m_planilha_so|camadas_medidas|--planilha"
  "m_dados|camadas_medidas|--resumo --dados @/nao_existe"
  "m_saida_pasta|camadas_medidas|--tabela --saida @"
  "m_saida_cheia|camadas_medidas|--tabela --saida /dev/full"
  "ic_9_17|camadas_ic|9 17"
  "ic_8_18|camadas_ic|8 18"
  "ic_10_20|camadas_ic|10 20"
  "ic_20_41|camadas_ic|20 41"
  "ic_21_42|camadas_ic|21 42"
  "ic_9_17_csv|camadas_ic|9 17 --csv"
  "ic_9_17_usda|camadas_ic|9 17 --interacao usda --estados 3"
  "ic_9_17_gs|camadas_ic|9 17 --gs-efetivo 0.7"
  "ic_fora|camadas_ic|50 120"
  "ic_ruim|camadas_ic|9 x"
  "ic_so_z|camadas_ic|9"
  "ic_interacao|camadas_ic|9 17 --interacao nada"
  "ic_limite|camadas_ic|12 28 --max-dimensao 10"
  "ic_opcao|camadas_ic|--nada"
  "ic_ajuda|camadas_ic|--help"
  "ic_versao|camadas_ic|--version"
)

rodar() {  # rodar BIN_DIR OUT_DIR
  local bin=$1 saida=$2 caso nome prog args pasta
  for caso in "${casos[@]}"; do
    IFS='|' read -r nome prog args <<<"$caso"
    pasta=$saida/$nome
    mkdir -p "$pasta/arquivos"
    args=${args//@/$pasta/arquivos}
    [[ -n ${MC_DADOS:-} && $args != *--dados* && $args != *--help* && $args != *--version* ]] &&
      args="$args --dados $MC_DADOS"
    # shellcheck disable=SC2086
    (cd "$pasta" && "$bin/$prog" $args >"$pasta/stdout" 2>"$pasta/stderr" </dev/null)
    echo $? >"$pasta/status"
  done
  # A reader that has already closed the pipe: the program's status and
  # what it says (the pipe is closed before the run, so nothing races).
  for caso in "tabela_pipe|camadas_medidas|--tabela" "ic_pipe|camadas_ic|9 17"; do
    IFS='|' read -r nome prog args <<<"$caso"
    pasta=$saida/$nome
    mkdir -p "$pasta"
    python3 -c '
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
p = subprocess.run(sys.argv[2:], stdout=w, stderr=open(sys.argv[1] + "/stderr", "wb"))
print(p.returncode if p.returncode >= 0 else 128 - p.returncode)
'  "$pasta" "$bin/$prog" $args ${MC_DADOS:+--dados "$MC_DADOS"} >"$pasta/status"
  done
}

rodar "$a" "$trabalho/a"
rodar "$b" "$trabalho/b"
# The folders' own names appear in the outputs that name a file.
find "$trabalho/b" -type f -name 'std*' -exec sed -i "s|$trabalho/b/|$trabalho/a/|g" {} +

if diff -r "$trabalho/a" "$trabalho/b"; then
  echo "compara_saidas: ${#casos[@]} runs and 2 pipe runs, every output the same"
else
  echo "compara_saidas: outputs differ (above)" >&2
  exit 1
fi
