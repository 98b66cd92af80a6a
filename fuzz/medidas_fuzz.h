// What both data-file fuzzers check once a file has been read or refused:
// a refusal is a clean message naming the file; a file that was read gives
// a table with one row per covered ground state, a CSV and a summary.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "comum/linhas.h"
#include "fontes/iaea.h"
#include "fontes/nubase.h"
#include "modelo/moments.h"
#include "saidas/csv.h"
#include "saidas/relatorio_nucleo.h"
#include "saidas/resumo.h"
#include "saidas/tabela.h"

namespace fuzz {

inline void exigir(bool ok) {
  if (!ok) std::abort();
}

// A refusal names the file and gives a reason on one line.
inline void recusa_limpa(const medidas::erro_dados& e, std::string_view arquivo) {
  const std::string_view m = e.what();
  exigir(m.substr(0, arquivo.size() + 2) == std::string(arquivo) + ": ");
  exigir(m.size() > arquivo.size() + 2);
  exigir(m.find('\n') == std::string_view::npos);
}

inline void saidas_limpas(const medidas::nubase& nb, const medidas::iaea& ia,
                          const medidas::easyspin& es = {}) {
  const medidas::nucleos_comparados j = medidas::juntar(nb, ia, es);
  const std::string t = medidas::texto_tabela(j.nucleos);
  std::size_t linhas = 0;
  for (char c : t) linhas += c == '\n';
  exigir(linhas == j.nucleos.size() + 1);
  const std::string c = medidas::texto_csv(j.nucleos);
  exigir(c.size() >= 2 && c.substr(c.size() - 2) == "\r\n");
  exigir(!medidas::texto_resumo(medidas::resumir(j, nb, ia)).empty());
  for (const medidas::nucleo_comparado& l : j.nucleos) exigir(!medidas::texto_nucleo(l).empty());
}

// One input in place of one file, beside a fixed good copy of the other.
// `le` reads the fuzzed file (nubase or iaea) from the line reader.
template <class Arquivo, class Outro, class Ler>
void testar(std::string_view bytes, const char* nome, const Outro& outro, Ler le) {
  try {
    medidas::leitor_linhas l(nome, bytes);
    const Arquivo a = le(l);
    if constexpr (std::is_same_v<Arquivo, medidas::nubase>) {
      saidas_limpas(a, outro);
    } else {
      saidas_limpas(outro, a);
    }
  } catch (const medidas::erro_dados& e) {
    recusa_limpa(e, nome);
  }
}

}  // namespace fuzz
