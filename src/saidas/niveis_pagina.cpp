/*
 * Builds a JavaScript assignment as one string, walking the nuclei in the caller's order and
 * joining each to its measured levels by Z and A. With no level files the loop is skipped, and the
 * result is still a complete script with an empty nuclei map.
 */
#include "saidas/niveis_pagina.h"

#include <cstdio>
#include <map>

#include "comum/json.h"
#include "fontes/niveis.h"
#include "saidas/formatos.h"

namespace saidas {

std::string script_niveis(const std::string& pasta_dados,
                          const std::vector<medidas::nucleo_comparado>& ls) {
  std::string s =
      "window.mcNiveis = {\"fonte\": " +
      medidas::json_texto("RIPL-3, IAEA 2023, de ENSDF (data/niveis, LICENSE e levels-readme)") +
      ", \"nucleos\": {";
  if (fontes::ha_niveis(pasta_dados)) {
    std::map<int, fontes::arquivo_niveis> arquivos;  // one read per element
    bool primeiro = true;
    for (const medidas::nucleo_comparado& l : ls) {
      const int z = l.previsao.z, a = l.previsao.a;
      // Tested before the map is touched, so no path is built for an element outside the range.
      if (z < fontes::z_min_niveis || z > fontes::z_max_niveis) continue;
      auto k = arquivos.find(z);
      if (k == arquivos.end())
        k = arquivos
                .emplace(z, fontes::ler_niveis(fontes::caminho_niveis(pasta_dados + "/niveis", z)))
                .first;
      const fontes::nuclideo* x = fontes::procurar(k->second, a);
      if (x == nullptr) continue;
      std::string lista;
      int n = 0;
      for (const fontes::nivel_medido& v : x->niveis) {
        if (!v.comparavel() || v.energia > energia_maxima_niveis) continue;
        // Counts only the levels kept: with a cap of 16, the seventeenth comparable one ends the
        // loop.
        if (n++ == niveis_por_nucleo) break;
        char e[32];
        std::snprintf(e, sizeof e, "%.6f", v.energia);
        lista += (lista.empty() ? "[" : ",[") + std::string(e) + "," +
                 medidas::json_texto(v.jp.texto) + "," +
                 medidas::json_texto(fontes::texto_atribuicao(v.a)) + "]";
      }
      // With no level kept, lista is empty and the nucleus still gets its key, with [].
      s += (primeiro ? "\n" : ",\n") + medidas::json_texto(x->nome) + ": [" + lista + "]";
      primeiro = false;
    }
  }
  return s + "}};\n";
}

}  // namespace saidas
