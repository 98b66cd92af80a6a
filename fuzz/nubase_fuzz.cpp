// Arbitrary bytes in place of the NUBASE file, beside a small moment table.
#include <cstddef>
#include <cstdint>

#include "medidas_fuzz.h"

namespace {

// One ground state for each odd class: 17O has an odd neutron, 209Bi an odd proton, and 40K is
// odd-odd. Fuzzed input that names them can reach the moment comparisons of all three.
constexpr std::string_view momentos =
    "z,n.n+n.z,symbol,\"energy [keV]\",halflife,spin,\"magnetic dipole [nm]\",method,"
    "description,nsr,journal,indc\n"
    "8,17,O,0,stable,5/2+,-1.893543(10),NMR,\"N\",2005An15,\"CPL 411 111 (2005)\",i\n"
    "83,209,Bi,0,stable,9/2-,+4.1103(5),NMR,\"N\",1976Fu06,\"J\",i\n"
    "19,40,K,0,stable,4-,-1.2981(2),NMR,\"N\",1989Ra17,\"J\",i\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  camadas::modo_fp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Read outside the try in `testar`, so a refusal of this fixed table ends the run instead of
  // passing for a refusal of the fuzzed bytes.
  medidas::leitor_linhas m("m.csv", momentos);
  const medidas::iaea ia = medidas::ler_iaea(m);
  fuzz::testar<medidas::nubase>(std::string_view(reinterpret_cast<const char*>(data), size),
                                "n.txt", ia,
                                [](medidas::leitor_linhas& l) { return medidas::ler_nubase(l); });
  return 0;
}
