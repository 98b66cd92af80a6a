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
    clang-format git libcli11-dev libcsv-dev locales)
fi

# The number reader's tests run under a locale whose decimal mark is a comma
# (pt_BR), which a minimal Debian lacks; it is compiled once, after the
# packages.
compilar_locale() {
  locale -a 2>/dev/null | grep -qix 'pt_BR.utf8' && return 0
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
}

faltam=()
for p in "${pacotes[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || faltam+=("$p"); done
if ((${#faltam[@]} == 0)); then
  if (($# == 0)); then compilar_locale; fi
  exit 0
fi

echo "installing: ${faltam[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
(($# > 0)) || compilar_locale
