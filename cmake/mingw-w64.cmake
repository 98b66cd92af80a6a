# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64).
# Everything is linked statically, so modelo_camadas2a.exe needs no DLL beyond
# the ones every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MC_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model, named explicitly rather than through the
# x86_64-w64-mingw32-g++ alternative (win32 by default): GoogleTest needs
# std::mutex on Windows, which GCC 12's win32 model lacks, and every target
# must share one libstdc++. The program itself starts no thread, and the
# thread library is linked in statically like the rest.
set(CMAKE_C_COMPILER ${MC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MC_MINGW_TRIPLE}-windres)

# Only the target's own headers and libraries: the host's GoogleTest and the
# like must never be picked up by find_package.
set(CMAKE_FIND_ROOT_PATH /usr/${MC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest runs the Windows test programs through Wine when it is there, with
# the address space's randomisation off (setarch -R): Debian's Wine has no
# preloader to reserve the addresses a Windows process needs, and a
# randomised library placed on one makes a start fail now and then with
# "failed to map the shared user data" and status 1.
find_program(MC_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(MC_SETARCH NAMES setarch NO_CMAKE_FIND_ROOT_PATH)
if(MC_WINE AND MC_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MC_SETARCH} x86_64 -R ${MC_WINE})
elseif(MC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MC_WINE})
endif()
