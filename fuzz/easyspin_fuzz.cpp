// Arbitrary bytes in place of the second source of moments, beside a small
// NUBASE file and an IAEA table that holds one of its nuclei, so that a row
// read may be used, refused for its spin, or passed over for the IAEA's.
#include <cstddef>
#include <cstdint>

#include "fontes/easyspin.h"
#include "medidas_fuzz.h"

namespace {

constexpr std::string_view nubase =
    "# header\n"
    "017 0080   17O      -808.7642     0.0006                              stbl              "
    "5/2+*         99          1925 IS=0.038 1\n"
    "040 0190   40K    -33535.50       0.06                                  1.248 Gy 0.003  "
    "4-*           17          1935 IS=0.0117 1\n"
    "209 0830   209Bi  -18258.6        1.4                                  20.1   Ey 0.8    "
    "9/2-*         15          1803 A=100\n";

constexpr std::string_view iaea =
    "z,n.n+n.z,symbol,energy [keV],halflife,spin,magnetic dipole [nm],method,description,nsr,"
    "journal,indc\n"
    "8,17,O,0,stable,5/2+,-1.893543(10),NMR,,2005An15,CPL 411 111 (2005),\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  camadas::modo_fp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  medidas::leitor_linhas n("n.txt", nubase);
  const medidas::nubase nb = medidas::ler_nubase(n);
  medidas::leitor_linhas m("m.csv", iaea);
  const medidas::iaea ia = medidas::ler_iaea(m);
  const char* nome = "e.txt";
  try {
    medidas::leitor_linhas l(nome, std::string_view(reinterpret_cast<const char*>(data), size));
    const medidas::easyspin es = medidas::ler_easyspin(l);
    for (const medidas::estado_easyspin& e : es.estados) {
      fuzz::exigir(e.a > 0 && e.a >= e.z && e.dois_i >= 0);
    }
    fuzz::saidas_limpas(nb, ia, es);
  } catch (const medidas::erro_dados& e) {
    fuzz::recusa_limpa(e, nome);
  }
  return 0;
}
