// Four doubles as one value of the compilers' vector extension (GCC and
// Clang): two SSE2 registers or one AVX2 one, for the product's kernel and
// the Lanczos sweeps. Read and written only through carrega and guarda, at
// any double's alignment.
#pragma once

namespace ic {

typedef double quatro __attribute__((vector_size(32), aligned(8)));

// Four doubles from and to any double's address, one number at a time in
// the source: a vector read through a reference or a pointer of the vector
// type may be taken as aligned to 32 (clang's sanitizer build faulted on the
// rows' addresses). The compilers make one vector load or store of it (or
// two halves). Through memcpy, GCC copied each four to the stack in two
// halves and read them back whole, which the processor cannot forward from
// the two stores: the wait at every row was 13% of the kernel's time in
// 48Cr's run (the half product, ic_bench produto_metade/cr48: 188 ms through
// memcpy, 166 so). Out parameters, not return values: a vector returned
// changes the ABI between the AVX2 and the plain copies of a function.
[[gnu::always_inline]] inline void carrega(quatro& v, const double* p) {
  v = quatro{p[0], p[1], p[2], p[3]};
}
[[gnu::always_inline]] inline void guarda(double* p, const quatro& v) {
  p[0] = v[0];
  p[1] = v[1];
  p[2] = v[2];
  p[3] = v[3];
}

}  // namespace ic
