# What a teacher installs without building: the install tree and the CPack
# packages made from it.
#   release build:   cmake --build --preset release --target package
#                    -> a .deb (Debian) and a .tar.gz of the same tree
#   mingw-w64 build: cmake --build build-win --target package
#                    -> a .zip with the .exe, the page and LEIA-ME.txt
# The page is built apart (tools/wasm_build.sh, with emscripten); MC_PAGINA
# names its folder. An install without it leaves the page out; a package
# without it is refused (pacote_confere.cmake).
set(MC_PAGINA "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH
  "The built terminal page (tools/wasm_build.sh) that the packages carry")

# Debian names allow no underscore; the programs, the data folder and the
# file names keep the project's own name.
set(MC_PACOTE modelo-camadas2a)
# Whoever distributes the package names themselves here
# (-DMC_MANTENEDOR="Nome <endereco@dominio>"); the default is a role address
# at a reserved domain (RFC 2606), which reaches nobody, so that no package
# made without it names a person.
set(MC_MANTENEDOR "Mantenedor do modelo_camadas2a <mantenedor@modelo-camadas2a.invalid>"
  CACHE STRING "The Maintainer of the Debian package and the signature of its changelog")

# Every version has its section in CHANGELOG.md, "## X.Y.Z (YYYY-MM-DD)":
# a version set without saying what it brought stops the configure.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md mc_changelog)
string(REPLACE "." "\\." mc_versao_re "${PROJECT_VERSION}")
if(NOT mc_changelog MATCHES "\n## ${mc_versao_re} \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)\n")
  message(FATAL_ERROR "CHANGELOG.md has no section \"## ${PROJECT_VERSION} (YYYY-MM-DD)\"")
endif()

# The programs this tree builds; camadas_ic and camadas_medidas only where
# their libraries are.
set(mc_programas modelo_camadas2a)
foreach(p camadas_medidas camadas_ic)
  if(TARGET ${p})
    list(APPEND mc_programas ${p})
  endif()
endforeach()
if(TARGET camadas_ic)
  target_link_libraries(camadas_ic PRIVATE mc_versao)
  install(TARGETS camadas_ic RUNTIME DESTINATION ${MC_DESTINO_BIN})
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "modelo_camadas2a")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "modelo de camadas nuclear: spin, paridade e momento magnetico")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/pacote_confere.cmake)

if(WIN32)
  configure_file(${PROJECT_SOURCE_DIR}/pacote/LEIA-ME.txt ${CMAKE_BINARY_DIR}/pacote/LEIA-ME.txt
    @ONLY NEWLINE_STYLE CRLF)
  # The licence beside it, with the line ends Notepad shows.
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/pacote/LICENSE.txt
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/pacote/LEIA-ME.txt ${CMAKE_BINARY_DIR}/pacote/LICENSE.txt
    DESTINATION .)
  install(DIRECTORY ${MC_PAGINA}/ DESTINATION pagina OPTIONAL)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64)
  set(MC_PAGINA_INSTALADA pagina)
else()
  set(mc_doc share/doc/${MC_PACOTE})

  # Manual pages and the changelog compressed as Debian keeps them: gzip -9,
  # no name or time inside, so the same source gives the same bytes. The
  # rule makes its own folder: Ninja creates an output's folder, Make does
  # not.
  set(mc_gz)
  foreach(p IN LISTS mc_programas)
    set(mc_man ${CMAKE_BINARY_DIR}/man/${p}.1.gz)
    add_custom_command(OUTPUT ${mc_man}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/man/${p}.1 ${mc_man}
      DEPENDS ${PROJECT_SOURCE_DIR}/man/${p}.1 VERBATIM)
    list(APPEND mc_gz ${mc_man})
    install(FILES ${mc_man} DESTINATION share/man/man1)
  endforeach()

  # The Debian changelog: CHANGELOG.md's sections in Debian's layout, newest
  # first as there.
  set(mc_deb "")
  # A semicolon would split the list of sections: it travels as byte 1.
  string(ASCII 1 mc_pv)
  string(REPLACE ";" "${mc_pv}" mc_texto "${mc_changelog}\n")
  string(REGEX MATCHALL "\n## [^\n]+\n(\n|[-  ][^\n]*\n)*" mc_secoes "${mc_texto}")
  foreach(s IN LISTS mc_secoes)
    if(NOT s MATCHES "^\n## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)\n")
      message(FATAL_ERROR "CHANGELOG.md: a section title is not \"## X.Y.Z (YYYY-MM-DD)\": ${s}")
    endif()
    set(v ${CMAKE_MATCH_1})
    math(EXPR ano "${CMAKE_MATCH_2}")
    math(EXPR mes "${CMAKE_MATCH_3}")
    math(EXPR dia "${CMAKE_MATCH_4}")
    # The weekday by Zeller's congruence (0 is Saturday), for the RFC 5322
    # date Debian asks for; January and February count as months 13 and 14
    # of the year before.
    set(m ${mes})
    set(a ${ano})
    if(m LESS 3)
      math(EXPR m "${m} + 12")
      math(EXPR a "${a} - 1")
    endif()
    math(EXPR h "(${dia} + (13 * (${m} + 1)) / 5 + ${a} + ${a} / 4 - ${a} / 100 + ${a} / 400) % 7")
    set(mc_dias_semana Sat Sun Mon Tue Wed Thu Fri)
    set(mc_meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET mc_dias_semana ${h} dsem)
    math(EXPR im "${mes} - 1")
    list(GET mc_meses ${im} nmes)
    if(dia LESS 10)
      set(dia "0${dia}")
    endif()
    string(REGEX REPLACE "^\n## [^\n]*\n\n?" "" corpo "${s}")
    string(REGEX REPLACE "\n+$" "" corpo "${corpo}")
    string(REGEX REPLACE "(^|\n)- " "\\1  * " corpo "${corpo}")
    string(REGEX REPLACE "(^|\n)  ([^ *])" "\\1    \\2" corpo "${corpo}")
    # Noon UTC: CHANGELOG.md knows the day, not the hour.
    string(APPEND mc_deb "${MC_PACOTE} (${v}) unstable; urgency=medium\n\n${corpo}\n\n"
      " -- ${MC_MANTENEDOR}  ${dsem}, ${dia} ${nmes} ${ano} 12:00:00 +0000\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" mc_deb "${mc_deb}")
  string(REPLACE "${mc_pv}" ";" mc_deb "${mc_deb}")
  # Written only when it changes, so that a configure alone remakes nothing.
  set(mc_antigo "")
  if(EXISTS ${CMAKE_BINARY_DIR}/pacote/changelog)
    file(READ ${CMAKE_BINARY_DIR}/pacote/changelog mc_antigo)
  endif()
  if(NOT mc_antigo STREQUAL mc_deb)
    file(WRITE ${CMAKE_BINARY_DIR}/pacote/changelog "${mc_deb}")
  endif()
  set(mc_changelog_gz ${CMAKE_BINARY_DIR}/pacote/changelog.gz)
  add_custom_command(OUTPUT ${mc_changelog_gz}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/pacote/changelog ${mc_changelog_gz}
    DEPENDS ${CMAKE_BINARY_DIR}/pacote/changelog VERBATIM)
  list(APPEND mc_gz ${mc_changelog_gz})
  add_custom_target(mc_pacote_arquivos ALL DEPENDS ${mc_gz})

  install(FILES ${mc_changelog_gz} ${PROJECT_SOURCE_DIR}/pacote/copyright
                ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guia.md
          DESTINATION ${mc_doc})
  install(DIRECTORY ${MC_PAGINA}/ DESTINATION share/modelo_camadas2a/web OPTIONAL)
  # The dialogue is linked statically on purpose (src/CMakeLists.txt says why).
  install(FILES ${PROJECT_SOURCE_DIR}/pacote/lintian-overrides
          DESTINATION share/lintian/overrides RENAME ${MC_PACOTE})

  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-linux-x86_64)
  set(CPACK_DEBIAN_PACKAGE_NAME ${MC_PACOTE})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MC_MANTENEDOR}")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # After the summary, which CPack puts first.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "O programa de dialogo modelo_camadas2a pergunta Z e A de um nucleo e preve,
pelo modelo de camadas de particula unica, o spin e a paridade do estado
fundamental e o momento magnetico do nucleon desemparelhado (particula
unica e Schmidt). camadas_medidas poe essas previsoes ao lado dos dados
medidos (NUBASE2020 e tabela de momentos da IAEA), em tabelas, figuras SVG
e uma pagina HTML. O pacote traz tambem a pagina com o programa em
WebAssembly, que abre a partir do disco.")
  set(MC_PAGINA_INSTALADA share/modelo_camadas2a/web)
endif()

# Directories of the packages as Debian wants them, whatever the umask
# (the install rules have them from cmake/mc.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# For pacote_confere.cmake, which CPack runs.
set(CPACK_MC_PAGINA_FONTE ${MC_PAGINA})
set(CPACK_MC_PAGINA_INSTALADA ${MC_PAGINA_INSTALADA})
include(CPack)
