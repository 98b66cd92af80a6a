// The page's search index: every text that the lookup of `camadas_medidas Z
// A` (fontes/nome.h) takes for a nucleus of the table, with the row it
// finds, so that the page finds exactly what the program finds without a
// grammar of its own. Made by running the lookup itself on every form of
// every nucleus (Z and A; the symbol or the name and A, in either order,
// together or apart by a blank or a '-').
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comparacao/juncao.h"
#include "fontes/nome.h"

namespace medidas {

struct indice_busca {
  // Texts whose letters' case decides the nucleus ("1n" the neutron, "1N"
  // nitrogen), as typed; then every other text folded by dobrar.
  std::map<std::string, std::size_t> exatas;
  std::map<std::string, std::size_t> dobradas;
};

// The words of a search as a shell splits them (at blanks, tabs and line
// ends), one blank between them: the index's keys are such texts.
std::string chave_busca(std::string_view texto);

// The lookup's answer for a search text: the row of ls it finds, or npos.
std::size_t achar_linha(const std::vector<nucleo_comparado>& ls, const nomes& ns,
                        std::string_view texto);

// The index of the rows ls (their positions in ls).
indice_busca indexar(const std::vector<nucleo_comparado>& ls, const nomes& ns);

// The page's part of the panel data: {"exatas": [[the texts of row 0], [of
// row 1], ...], "dobradas": the same,
// "dobra": the 64 letters dobrar gives U+00C0..U+00FF ('.' none), "recusa":
// [before, after] the text of a search that finds nothing, "parecidos": the
// words before the nearest names}. The page with the terminal asks the
// lookup itself instead (programas/busca_pagina.cpp, its nearest names too);
// the index serves a page without that module, which offers no names.
std::string json_busca(const indice_busca& b);

}  // namespace medidas
