#!/usr/bin/env bash
# Builds modelo_camadas2a.exe with MinGW-w64 and checks it under Wine, without
# a display:
#   1. the in-process unit tests, built for Windows, run through Wine (CTest);
#   2. the Linux-built tests that drive the executable through pipes
#      (transcript, report and prefix tables) run against the .exe in Wine;
#   3. standard output redirected into a file holds the same bytes from the
#      .exe as from the Linux executable (no stray byte from the clear).
# Installs nothing. Needs the Debian packages g++-mingw-w64-x86-64-posix,
# wine64 and googletest (the source in /usr/src/googletest), plus cmake and
# ninja-build.
#
# Environment:
#   MC_WIN_BUILD   Windows build directory (default: <repo>/build-win)
#   MC_HOST_BUILD  an existing Linux build directory to take the test programs
#                  from (default: a Linux build of just those, in
#                  $MC_WIN_BUILD/host)
#   MC_WINE_PROCESS_TESTS  the Linux test programs of step 2
#   MC_WIN_EXE     an .exe built already (the one in the Windows .zip): no
#                  build and no step 1, steps 2 and 3 on that .exe
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
win=${MC_WIN_BUILD:-$raiz/build-win}
host=${MC_HOST_BUILD:-$win/host}
testes=${MC_WINE_PROCESS_TESTS:-transcript_test report_test prefix_test}
inicio=$SECONDS

falta() {
  echo "windows_check: $1 not found (Debian package $2)" >&2
  exit 1
}
command -v x86_64-w64-mingw32-g++-posix >/dev/null || falta x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
[[ -f /usr/src/googletest/CMakeLists.txt ]] || falta /usr/src/googletest googletest
wine=""
for w in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$w" >/dev/null; then
    wine=$(command -v "$w")
    break
  fi
done
[[ -n $wine ]] || falta wine64 wine64
wineserver=""
for w in /usr/lib/wine/wineserver wineserver; do
  if command -v "$w" >/dev/null; then
    wineserver=$(command -v "$w")
    break
  fi
done
[[ -n $wineserver ]] || falta wineserver wine64
# Every Windows process starts with the address space's randomisation off:
# Debian's Wine has no preloader to reserve the addresses a Windows process
# needs first, and a randomised library placed on one of them makes the start
# fail, about once in two thousand runs on a loaded machine, with status 1
# and "failed to map the shared user data" (hidden by WINEDEBUG=-all).
command -v setarch >/dev/null || falta setarch util-linux
lancar=(setarch x86_64 -R "$wine")

passo() { echo "== windows_check [$((SECONDS - inicio)) s] $*"; }

exe=${MC_WIN_EXE:-}
if [[ -z $exe ]]; then
  passo "Windows build in $win"
  (cd "$raiz" && cmake --preset mingw-w64 -B "$win" -DMC_WINE="$wine" >/dev/null)
  cmake --build "$win"
  exe=$win/src/modelo_camadas2a.exe
fi
[[ -f $exe ]] || { echo "windows_check: no $exe" >&2; exit 1; }

# Static linking leaves only DLLs that every Windows has; a libstdc++ or
# libwinpthread DLL here would make the .exe fail on a student's machine.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
for d in $dlls; do
  case $d in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
    *)
      echo "windows_check: $exe needs $d" >&2
      exit 1
      ;;
  esac
done

passo "Linux test programs in $host"
if [[ ! -f $host/CMakeCache.txt ]]; then
  cmake -S "$raiz" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMC_WERROR=ON >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$host" --target modelo_camadas2a $testes

# A private prefix, 64-bit only, no display, no Mono or Gecko installers.
export WINEPREFIX=$win/wineprefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Wine's own service processes (services.exe, winedevice.exe, ...) keep the
# standard streams of the process that started them: a test reading its
# pipes to the end would wait for them. They are started here, on
# /dev/null, by a server that stays up until the end of this script, so
# every test run finds them running and costs a few milliseconds.
passo "Wine prefix $WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -p
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
"${lancar[@]}" wineboot -i </dev/null >/dev/null 2>&1
"${lancar[@]}" "$exe" </dev/null >/dev/null 2>&1 || true

falhas=0

if [[ -z ${MC_WIN_EXE:-} ]]; then
  passo "in-process unit tests under Wine"
  ctest --test-dir "$win" --output-on-failure --no-tests=error || falhas=1
fi

passo "executable tests against the .exe under Wine"
for t in $testes; do
  echo "-- $t"
  MC_LAUNCHER="${lancar[*]}" MC_PROGRAMA_PATH=$exe "$host/tests/$t" --gtest_brief=1 || falhas=1
done

passo "standard output and error into files, .exe against the Linux executable"
bash "$raiz/tools/mesmos_bytes.sh" "under Wine" "$host/src/modelo_camadas2a" -- "${lancar[@]}" "$exe" || falhas=1

passo "done"
if [[ $falhas != 0 ]]; then
  echo "windows_check: FAILED" >&2
  rm -f "$win/verificado.sha256"
  exit 1
fi
# The sum of the .exe checked here: the packaging stage finds by it whether
# the .exe it zips is this one, and checks it again only if not.
sha256sum <"$exe" >"$win/verificado.sha256"
echo "windows_check: all passed"
