// Arbitrary bytes in place of a level file. A refusal is one line naming the
// file; a file that was read keeps what its records announced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fontes/niveis.h"

namespace {

// Aborts instead of using assert, so a broken rule still stops the run in a build with NDEBUG.
void exigir(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    // The name and the ": " after it are the seven characters that the handler below compares;
    // another name needs another length there.
    medidas::leitor_linhas l("z.dat", bytes);
    const fontes::arquivo_niveis f = fontes::ler_niveis(l);
    exigir(!f.nuclideos.empty());
    for (const fontes::nuclideo& x : f.nuclideos) {
      exigir(x.z == f.nuclideos.front().z);
      // A record announced is either kept or counted as repeated: 5 announced may give 4 levels
      // and 1 repeat. A negative count would turn huge in the cast and abort.
      exigir(x.niveis.size() + x.repetidos == static_cast<std::size_t>(x.niveis_anunciados));
      exigir(fontes::procurar(f, x.a) != nullptr);
      std::size_t gamas = 0;
      for (std::size_t k = 0; k < x.niveis.size(); ++k) {
        const fontes::nivel_medido& v = x.niveis[k];
        // Level numbers rise by exactly one, so neither a gap nor a repeat passes.
        exigir(k == 0 || v.numero == x.niveis[k - 1].numero + 1);
        exigir(v.energia >= 0.0);
        exigir(fontes::classificar(v.jp) == v.a);
        exigir(v.a != fontes::atribuicao::firme || v.jp.firme());
        exigir(std::string(fontes::texto_atribuicao(v.a)) != "?");
        gamas += v.gamas.size();
      }
      // An upper bound, since fewer gammas may be kept than were announced.
      exigir(gamas <= static_cast<std::size_t>(x.gamas_anunciados));
    }
  } catch (const medidas::erro_dados& e) {
    const std::string_view m = e.what();
    exigir(m.substr(0, 7) == "z.dat: " && m.size() > 7);
    exigir(m.find('\n') == std::string_view::npos);
  }
  return 0;
}
