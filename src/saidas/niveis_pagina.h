// The measured levels the page's level scheme draws beside the states it
// computes itself (pagina.js, "Calcular aqui"): a script beside the page with
// the terminal, loaded when a run is drawn, holding for every nucleus of the
// page's data within the shipped level files (helium to tin) its lowest
// levels as RIPL-3 publishes them:
//   window.mcNiveis = {"fonte": citation, "nucleos": {"20Ne": [[Ex MeV, J^pi
//   text as ENSDF writes it, assignment ("firme", "tentativa", ...)], ...]}}
// Levels whose energy is relative to an unknown band head are left out; a
// tentative J^pi keeps its parentheses and its class says so.
#pragma once

#include <string>
#include <vector>

#include "comparacao/juncao.h"

namespace saidas {

// The file's name beside the page.
inline constexpr const char* arquivo_niveis_pagina = "niveis_pagina.js";

// At most this many levels per nucleus, none above this energy.
inline constexpr int niveis_por_nucleo = 16;
inline constexpr double energia_maxima_niveis = 10.0;

// The script for the nuclei of ls, from the data folder's niveis/; the
// nuclei map is empty when the folder has none. Throws medidas::erro_dados
// for a damaged level file.
std::string script_niveis(const std::string& pasta_dados,
                          const std::vector<medidas::nucleo_comparado>& ls);

}  // namespace saidas
