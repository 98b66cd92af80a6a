// The platform seam: the three byte streams, the screen clear and the end of
// the process. Everything above this file is the same on every platform; the
// dialogue and the calculation never see a descriptor or a handle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace consola {

// One unpaired nucleon of a calculation, as its report records give it.
struct nucleon_calculado {
  bool presente = false;
  float l = 0.0f;
  float j = 0.0f;
  char spin[4] = {' ', ' ', ' ', ' '};  // as the report writes it, blank-padded
  std::int32_t paridade = 0;
  float mu = 0.0f;
  float mu_schmidt = 0.0f;
};

// What one calculation found, in the values its report wrote. The class of
// the nucleus is in which nucleons are present: none of an even-even one,
// both of an odd-odd one, whose combined results are the last five fields.
struct calculo {
  std::int32_t z = 0;
  std::int32_t a = 0;
  std::int32_t n = 0;
  bool valido = false;  // false when the report said "Valor invalido"
  nucleon_calculado proton;
  nucleon_calculado neutron;
  std::int32_t spin_menor = 0;
  std::int32_t spin_maior = 0;
  std::int32_t paridade = 0;
  float mu = 0.0f;
  float mu_schmidt = 0.0f;
};

// How a run reaches the outside world. The executable binds these to the
// process's own streams; a test or a fuzzer binds them to memory.
struct canais {
  void* ctx = nullptr;
  // Reads at most cap bytes of standard input into p: the count (> 0), 0 at
  // the end of the stream, or -1 with the error number in *erro.
  long (*entrada)(void* ctx, char* p, std::size_t cap, int* erro) = nullptr;
  // Writes up to n > 0 bytes of p to standard output (fd 1) or standard error
  // (fd 2): the count written (> 0), or -1 with the error number in *erro.
  // Interrupted calls are retried inside; short counts are the caller's.
  long (*saida)(void* ctx, int fd, const char* p, std::size_t n, int* erro) = nullptr;
  // Clears the console window when standard output is one; never reports.
  void (*limpar)(void* ctx) = nullptr;
  // Ends the run with this exit status. Must not return.
  void (*terminar)(void* ctx, int status) = nullptr;
  // Told what each calculation found once its report is written, for a host
  // that shows the nucleus beside the dialogue (the terminal page); null
  // where nobody listens. It writes no byte of the dialogue and cannot end
  // the run, so the dialogue is the same with or without it.
  void (*calculado)(void* ctx, const calculo& c) = nullptr;
};

// Puts the process's streams in raw byte mode and makes a write into a closed
// pipe an ordinary refused write. Call once before the first output.
void preparar_processo();

// The channels of this process: descriptors 0, 1 and 2 and the real exit.
canais canais_do_processo();

// The operating system's own description of an error number.
const char* descricao_erro(int erro);

}  // namespace consola
