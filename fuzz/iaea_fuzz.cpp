// Arbitrary bytes in place of the moment table, beside a small NUBASE file.
#include <cstddef>
#include <cstdint>

#include "medidas_fuzz.h"

namespace {

// Adjacent literals join, so each nucleus is one row up to its \n. The runs of spaces are data,
// since NUBASE is a fixed-column format.
constexpr std::string_view nubase =
    "# header\n"
    "017 0080   17O      -808.7642     0.0006                              stbl              "
    "5/2+*         99          1925 IS=0.038 1\n"
    "040 0190   40K    -33535.50       0.06                                  1.248 Gy 0.003  "
    "4-*           17          1935 IS=0.0117 1\n"
    "209 0830   209Bi  -18258.6        1.4                                  20.1   Ey 0.8    "
    "9/2-*         15          1803 A=100\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this once, before the first input.
  camadas::modo_fp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Parsed afresh for each input and outside any try: this text is fixed, so an exception here
  // would end the run as a failure.
  medidas::leitor_linhas n("n.txt", nubase);
  const medidas::nubase nb = medidas::ler_nubase(n);
  fuzz::testar<medidas::iaea>(std::string_view(reinterpret_cast<const char*>(data), size), "m.csv",
                              nb, [](medidas::leitor_linhas& l) { return medidas::ler_iaea(l); });
  return 0;
}
