// WebAssembly binding of the platform seam. The module has no streams of its
// own: its host (the terminal page, or the node launcher that runs it as a
// command) passes four functions when it creates the module, and the four
// channels call them:
//   mcLer(cap)           a Promise of a Uint8Array of at most cap bytes of
//                        standard input (empty at the end of the input), or
//                        of an error code such as "EIO";
//   mcEscrever(fd, b)    writes the bytes b to standard output (1) or standard
//                        error (2); the count written, or an error code;
//   mcLimpar()           clears the screen, if the host has one;
//   mcTerminar(status)   the run is over with this exit status;
//   mcCalculo(c)         optional: what a calculation found, once its report
//                        is written, as an object
//                          {z, a, n, valido, proton, neutron, combinado}
//                        proton and neutron are the unpaired nucleons
//                          {l, j, spin, paridade, mu, muSchmidt}
//                        or null, combinado the odd-odd nucleus's
//                          {spinMenor, spinMaior, paridade, mu, muSchmidt}
//                        or null; spin is the report's text without its
//                        blanks ("3/2"), and the reals are the
//                        single-precision values the report writes.
// A read suspends the whole module (Asyncify) until the host's Promise is
// settled, so the dialogue reads exactly as it does on a console: it waits
// in the middle of its own code for the user's line.
#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/platform.h"

// The error codes a host may give, in the order of the numbers in erros[]
// below; an unknown code counts as an input/output error.
// clang-format off
EM_ASYNC_JS(int, mc_host_ler, (char* p, int cap), {
  const r = await Module["mcLer"](cap);
  if (typeof r === "string") {
    const k = ["EIO", "EBADF", "EISDIR", "EPIPE", "ENOSPC", "EACCES", "EAGAIN"].indexOf(r);
    return -1 - (k < 0 ? 0 : k);
  }
  const n = Math.min(r.length, cap);
  HEAPU8.set(r.subarray(0, n), p);
  return n;
});

EM_JS(int, mc_host_escrever, (int fd, const char* p, int n), {
  // A copy: the host may keep the bytes after the call (a terminal renders
  // them later), and the module's memory is reused.
  const r = Module["mcEscrever"](fd, HEAPU8.slice(p, p + n));
  if (typeof r === "string") {
    const k = ["EIO", "EBADF", "EISDIR", "EPIPE", "ENOSPC", "EACCES", "EAGAIN"].indexOf(r);
    return -1 - (k < 0 ? 0 : k);
  }
  return r;
});

EM_JS(void, mc_host_limpar, (), {
  if (Module["mcLimpar"]) Module["mcLimpar"]();
});

// One call with every value, so that the host sees a calculation whole.
EM_JS(void, mc_host_calculo,
      (int z, int a, int n, int valido,
       int tp, float lp, float jp, const char* sp, int pp, float mp, float msp,
       int tn, float ln, float jn, const char* sn, int pn, float mn, float msn,
       int menor, int maior, int paridade, float mu, float ms), {
  if (!Module["mcCalculo"]) return;
  const nucleon = (tem, l, j, s, p, m, sm) => tem ? {
    l, j, spin: String.fromCharCode.apply(null, HEAPU8.subarray(s, s + 4)).trim(),
    paridade: p, mu: m, muSchmidt: sm,
  } : null;
  Module["mcCalculo"]({
    z, a, n, valido: valido !== 0,
    proton: nucleon(tp, lp, jp, sp, pp, mp, msp),
    neutron: nucleon(tn, ln, jn, sn, pn, mn, msn),
    combinado: tp && tn ? { spinMenor: menor, spinMaior: maior, paridade, mu, muSchmidt: ms } : null,
  });
});

// Tells the host, then never resumes: nothing of this run may go on after
// its end. The host drops the module; a new run is a new module.
EM_ASYNC_JS(void, mc_host_terminar, (int status), {
  Module["mcTerminar"](status);
  await new Promise(() => {});
});
// clang-format on

namespace consola {
namespace {

constexpr int erros[] = {EIO, EBADF, EISDIR, EPIPE, ENOSPC, EACCES, EAGAIN};

int numero_erro(int r) {
  const int k = -1 - r;
  return k >= 0 && k < static_cast<int>(sizeof erros / sizeof erros[0]) ? erros[k] : EIO;
}

// The host's calls count in int; a larger request goes in slices, and the
// callers already handle short counts.
int fatia(std::size_t n) {
  constexpr std::size_t max = std::size_t{1} << 30;
  return static_cast<int>(n < max ? n : max);
}

long ler_entrada(void*, char* p, std::size_t cap, int* erro) {
  const int r = mc_host_ler(p, fatia(cap));
  if (r >= 0) return r;
  *erro = numero_erro(r);
  return -1;
}

long escrever(void*, int fd, const char* p, std::size_t n, int* erro) {
  const int r = mc_host_escrever(fd, p, fatia(n));
  if (r > 0) return r;
  // A zero count for a non-empty write makes no progress: treat it as a
  // refusal rather than loop on it.
  *erro = r < 0 ? numero_erro(r) : EIO;
  return -1;
}

void limpar(void*) { mc_host_limpar(); }

void calculado(void*, const calculo& c) {
  const nucleon_calculado& p = c.proton;
  const nucleon_calculado& n = c.neutron;
  mc_host_calculo(c.z, c.a, c.n, c.valido, p.presente, p.l, p.j, p.spin, p.paridade, p.mu,
                  p.mu_schmidt, n.presente, n.l, n.j, n.spin, n.paridade, n.mu, n.mu_schmidt,
                  c.spin_menor, c.spin_maior, c.paridade, c.mu, c.mu_schmidt);
}

[[noreturn]] void sair(void*, int status) {
  mc_host_terminar(status);
  // The host never resumes the call above.
  std::abort();
}

}  // namespace

// Nothing to prepare: the host's functions carry raw bytes, and no signal
// reaches the module.
void preparar_processo() {}

canais canais_do_processo() {
  canais c;
  c.entrada = ler_entrada;
  c.saida = escrever;
  c.limpar = limpar;
  c.terminar = sair;
  c.calculado = calculado;
  return c;
}

const char* descricao_erro(int erro) { return std::strerror(erro); }

}  // namespace consola
