# Flags every target of the project shares. The moment formulas depend on
# the exact order of extended-precision operations, so no contraction into
# fused multiply-adds and never fast-math.
# Warnings are errors in every build the presets make (MC_WERROR); off by
# default, so that a compiler newer than the ones the project is built with
# (GCC 12, Clang 14) does not stop a build from the sources over a new warning.
add_library(mc_flags INTERFACE)
target_compile_options(mc_flags INTERFACE
  -Wall -Wextra -Wpedantic $<$<BOOL:${MC_WERROR}>:-Werror> -ffp-contract=off -fno-fast-math)
if(MC_SANITIZE)
  target_compile_options(mc_flags INTERFACE
    -fsanitize=${MC_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(mc_flags INTERFACE -fsanitize=${MC_SANITIZE})
endif()

# mc_library(name SOURCES...): one small library per subsystem.
function(mc_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC mc_flags)
endfunction()

# mc_test(name SOURCES... LIBS... [LABELS...]): a GoogleTest program with the
# project's warning flags, registered with CTest.
# mc_test(name COMMAND command args... [LABELS...]): a check that is not a
# GoogleTest program (a script, a CMake script, a program of the build); it
# passes when the command exits 0.
function(mc_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;COMMAND" ${ARGN})
  if(T_COMMAND)
    add_test(NAME ${name} COMMAND ${T_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main mc_flags)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(TARGET mc_pch_testes)
    target_precompile_headers(${name} REUSE_FROM mc_pch_testes)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
endfunction()

# The version every companion program's --version shows, from project().
add_library(mc_versao INTERFACE)
target_compile_definitions(mc_versao INTERFACE MC_VERSAO="${PROJECT_VERSION}")

# The programs go to bin/ beside share/, where they find their data; on
# Windows to the top of the folder, where a double click finds the .exe.
if(WIN32)
  set(MC_DESTINO_BIN .)
else()
  set(MC_DESTINO_BIN bin)
endif()
# Directories made by the install, 755 whatever the umask: the packages are
# made from that tree.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
