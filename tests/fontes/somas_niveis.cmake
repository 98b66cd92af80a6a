# Checks that data/niveis/SHA256SUMS, the level library's own list of sums,
# and the rows of data/README.md name the same level files with the same
# sums, so that neither can drift from the copy. dados_sha256 checks the
# files themselves against the README. Run with -DREADME=... -DPASTA=...
file(STRINGS ${PASTA}/niveis/SHA256SUMS somas)
file(STRINGS ${README} linhas REGEX "^\\| `niveis/z[0-9]+\\.dat` \\|.*\\| `[0-9a-f]+` \\|$")
set(no_readme)
foreach(l IN LISTS linhas)
  string(REGEX MATCH "^\\| `niveis/([^`]+)`" _ "${l}")
  set(nome ${CMAKE_MATCH_1})
  string(REGEX MATCH "`([0-9a-f]+)` \\|$" _ "${l}")
  list(APPEND no_readme "${CMAKE_MATCH_1}  ${nome}")
endforeach()
list(SORT somas)
list(SORT no_readme)
list(LENGTH somas n)
if(n LESS 1)
  message(FATAL_ERROR "${PASTA}/niveis/SHA256SUMS: no sums")
endif()
if(NOT somas STREQUAL no_readme)
  message(FATAL_ERROR "niveis/SHA256SUMS and ${README} differ:\n  SHA256SUMS: ${somas}\n  README: ${no_readme}")
endif()
message(STATUS "${n} level files, the same sums in SHA256SUMS and the README")
