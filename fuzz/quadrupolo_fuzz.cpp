// Arbitrary bytes in place of the quadrupole table. A refusal is one line
// naming the file; a table that was read keeps one row per record, each
// with its line, and picks a nucleus' rows among its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comum/linhas.h"
#include "fontes/quadrupolo.h"

namespace {

void exigir(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    medidas::leitor_linhas l("q.csv", bytes);
    const medidas::quadrupolos t = medidas::ler_quadrupolos(l);
    std::size_t anterior = 1;
    for (const medidas::quadrupolo_medido& e : t.estados) {
      // A lone CR ends a record too, so two may share a line: the header's
      // line 1 among them, when the header ends in a CR alone.
      exigir(e.linha >= anterior && e.linha >= 1);
      anterior = e.linha;
      exigir(e.kev == -1.0 || e.kev >= 0.0);
      for (const medidas::quadrupolo_medido* x : medidas::de_nucleo(t, e.z, e.a)) {
        exigir(x->z == e.z && x->a == e.a);
      }
    }
    for (const medidas::aviso& a : t.avisos) exigir(a.arquivo == "q.csv");
  } catch (const medidas::erro_dados& e) {
    const std::string_view m = e.what();
    exigir(m.substr(0, 7) == "q.csv: " && m.size() > 7);
    exigir(m.find('\n') == std::string_view::npos);
  }
  return 0;
}
