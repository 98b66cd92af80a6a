// What the page carries besides the data: its script and its style, as the
// build copies them in from pagina.js and pagina.css beside this header.
#pragma once

#include <string_view>

namespace medidas {

// The page's script: it reads the panel's data and draws, never computes the model.
extern const std::string_view roteiro_pagina;
// The page's style sheet.
extern const std::string_view estilo_pagina;

}  // namespace medidas
