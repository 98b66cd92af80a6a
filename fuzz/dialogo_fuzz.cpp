// The whole dialogue on arbitrary standard input. Beyond not crashing, not
// leaking and not hanging, every run must end with status 0 or 2, standard
// error must hold nothing but the pause text and at most one complete
// failure report in its right form, and the run must not depend on how the
// input is split into blocks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "harness.h"

namespace {

constexpr std::string_view pausa = "PAUSE statement executed.  Hit Return to continue\n";
constexpr std::string_view rastro = "No trace of the calls that led here is available.\n";
constexpr std::string_view prefixo = "Run-time error: ";

// The messages standard input alone can bring about.
constexpr std::string_view mensagens[] = {
    "End of file",
    "Bad integer for item 1 in list input",
    "Integer overflow while reading item 1",
    "Zero repeat count in item 1 of list input",
    "Repeat count overflow in item 1 of list input",
};

[[noreturn]] void violou(const char* o_que) {
  std::fprintf(stderr, "dialogue broke a promise: %s\n", o_que);
  std::abort();
}

bool comeca(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// A failure report: an optional location line for one of the three question
// reads, the trace line, and the message line. A failure after the pause text
// can only be the pause read's, which has no position tag.
void conferir_relatorio(std::string_view e, bool depois_da_pausa) {
  for (std::string_view local : {"At line 20 of file modelo_camadas2a.cpp (Unit 5)\n",
                                 "At line 22 of file modelo_camadas2a.cpp (Unit 5)\n",
                                 "At line 38 of file modelo_camadas2a.cpp (Unit 5)\n"}) {
    if (comeca(e, local)) {
      if (depois_da_pausa) violou("location line on a failure of the pause read");
      e.remove_prefix(local.size());
      break;
    }
  }
  if (!comeca(e, rastro)) violou("report without its trace line");
  e.remove_prefix(rastro.size());
  if (!comeca(e, prefixo)) violou("report without its message line");
  e.remove_prefix(prefixo.size());
  for (std::string_view m : mensagens) {
    if (e.size() == m.size() + 1 && comeca(e, m) && e.back() == '\n') return;
  }
  violou("message line not one the input can cause");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view entrada(reinterpret_cast<const char*>(data), size);
  const teste::resultado r = teste::sessao(entrada);

  std::string_view e = r.erro;
  const bool pausou = comeca(e, pausa);
  if (pausou) e.remove_prefix(pausa.size());
  if (r.status == 0) {
    if (!pausou || !e.empty()) violou("a normal end writes the pause text and nothing else");
  } else if (r.status == 2) {
    conferir_relatorio(e, pausou);
  } else {
    violou("exit status neither 0 nor 2");
  }
  if (r.limpezas.empty()) violou("the first calculation did not clear the screen");

  teste::falhas aos_poucos;
  aos_poucos.pedaco = 1;
  const teste::resultado b = teste::sessao(entrada, aos_poucos);
  if (b.saida != r.saida || b.erro != r.erro || b.status != r.status || b.limpezas != r.limpezas) {
    violou("the run depends on how standard input is split into blocks");
  }
  return 0;
}
