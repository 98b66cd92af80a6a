# The figures and the page of camadas_medidas. Included from this folder's
# CMakeLists.txt.
set(MC_FIGURAS_FIXTURE "${CMAKE_CURRENT_LIST_DIR}/fixture_figuras")

mc_test(figuras_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/figuras_test.cpp LIBS mc_medidas)
target_compile_definitions(figuras_test PRIVATE
  MC_FIXTURE_FIGURAS="${MC_FIGURAS_FIXTURE}"
  MC_DADOS="${PROJECT_SOURCE_DIR}/data")

mc_test(pagina_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/pagina_test.cpp LIBS mc_medidas)
target_compile_definitions(pagina_test PRIVATE
  MC_FIXTURE_FIGURAS="${MC_FIGURAS_FIXTURE}"
  MC_CAMADAS_MEDIDAS="$<TARGET_FILE:camadas_medidas>")
add_dependencies(pagina_test camadas_medidas)

mc_test(painel_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/painel_test.cpp LIBS mc_medidas)
target_compile_definitions(painel_test PRIVATE MC_FIXTURE_FIGURAS="${MC_FIGURAS_FIXTURE}")
