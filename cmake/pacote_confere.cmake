# Run by CPack after it has installed the files into its staging folder: a
# package without the terminal page is refused rather than made.
file(GLOB_RECURSE mc_indices "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*index.html")
list(FILTER mc_indices INCLUDE REGEX "/${CPACK_MC_PAGINA_INSTALADA}/index\\.html$")
if(NOT mc_indices)
  message(FATAL_ERROR "no page in ${CPACK_MC_PAGINA_FONTE}: build it first "
    "(bash tools/wasm_build.sh) or name its folder with -DMC_PAGINA=...")
endif()
