// Arbitrary bytes as an interaction file: refused with the file and the line
// on one line, or read; a file that was read then runs a small nucleus (one
// valence proton and one valence neutron) under tight limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ic/ic.h"

namespace {

void exigir(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  ic::interacao h;
  try {
    h = ic::ler_interacao(texto, "f.snt");
  } catch (const ic::erro_interacao& e) {
    const std::string m = e.what();
    exigir(e.arquivo == "f.snt" && e.linha >= 1 && !e.motivo.empty());
    exigir(m == "f.snt:" + std::to_string(e.linha) + ": " + e.motivo);
    exigir(m.find('\n') == std::string::npos);
    return 0;
  }
  bool p = false, n = false;
  for (const auto& o : h.orbitas) (o.dois_tz < 0 ? p : n) = true;
  const int z = h.nucleo_z + (p ? 1 : 0), a = z + h.nucleo_n + (n ? 1 : 0);
  ic::opcoes o;
  o.estados = 2;
  o.max_memoria = 64 << 20;
  o.max_iteracoes = 60;
  try {
    const ic::resultado r = ic::calcula(h, z, a, o);
    exigir(r.estados.size() <= 2 && r.dimensao >= 1);
  } catch (const ic::erro_calculo& e) {
    exigir(std::string_view(e.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}
