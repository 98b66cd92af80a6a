#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those not
# installed yet; on a machine that has them all it touches nothing and needs
# no network.
#
#   bash tools/deps.sh            the packages of the build and every test
#   bash tools/deps.sh PKG...     just these (the CI stages' own tools)
set -euo pipefail

pacotes=("$@")
if ((${#pacotes[@]} == 0)); then
  pacotes=(g++ clang libclang-rt-14-dev cmake ninja-build libgtest-dev libbenchmark-dev
    clang-format git libcli11-dev libcsv-dev)
fi

faltam=()
for p in "${pacotes[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || faltam+=("$p"); done
((${#faltam[@]} > 0)) || exit 0

echo "installing: ${faltam[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
