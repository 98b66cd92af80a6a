#!/usr/bin/env bash
# Makes the four files a teacher installs without building, in build/pacotes/:
#   modelo-camadas2a_<versao>_amd64.deb               Debian and Ubuntu
#   modelo_camadas2a-<versao>-linux-x86_64.tar.gz     other Linux systems
#   modelo_camadas2a-<versao>-windows-x86_64.zip      Windows: the .exe and the page
#   modelo_camadas2a-<versao>-pagina.zip              the page alone, for a web site
#
#   bash tools/pacotes.sh
#
# Reuses the release build, the MinGW-w64 build (build-win) and the page's
# build when they are there, and makes what is missing or out of date; the
# page is made again in build/web from this tree (tools/wasm_build.sh, which
# needs emscripten, node and npm). Installs nothing. Needs the Debian
# packages cmake, ninja-build, dpkg-dev and file (dpkg-shlibdeps finds the
# .deb's dependencies), and g++-mingw-w64-x86-64-posix for the .zip.
#
# Environment:
#   MC_PACOTES_OUT  where the files go (default: <repo>/build/pacotes)
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
saida=${MC_PACOTES_OUT:-$raiz/build/pacotes}
pagina=$raiz/build/web
cd "$raiz"

falta() {
  echo "pacotes: $1 not found (Debian package $2)" >&2
  exit 1
}
command -v dpkg-shlibdeps >/dev/null || falta dpkg-shlibdeps dpkg-dev
command -v file >/dev/null || falta file file
command -v x86_64-w64-mingw32-g++-posix >/dev/null || falta x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix

MC_WEB_OUT=$pagina bash tools/wasm_build.sh

# The release build's package target builds what is not built yet, then runs
# CPack (cmake/pacote.cmake): the .deb and the .tar.gz.
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release --target package
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)

[[ -f build-win/build.ninja ]] || cmake --preset mingw-w64 >/dev/null
cmake --build build-win --target package

rm -rf "$saida"
mkdir -p "$saida"
cp "build/release/modelo-camadas2a_${versao}_amd64.deb" \
  "build/release/modelo_camadas2a-${versao}-linux-x86_64.tar.gz" \
  "build-win/modelo_camadas2a-${versao}-windows-x86_64.zip" "$saida/"

# The page folder under a name of its own, as the one folder in its zip.
nome=modelo_camadas2a-${versao}-pagina
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$pagina" "$tmp/$nome"
(cd "$tmp" && cmake -E tar cf "$saida/$nome.zip" --format=zip "$nome")

(cd "$saida" && sha256sum -- * >SHA256SUMS)
echo "pacotes: in $saida"
(cd "$saida" && ls -l -- *.deb *.tar.gz *.zip | awk '{printf "  %10d  %s\n", $5, $9}')
