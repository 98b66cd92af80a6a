/*
 * Runs a program's body and turns the exceptions that leave it into a message and an exit status.
 * `principal` ignores SIGPIPE before the body starts, so a closed pipe arrives as a write error
 * with EPIPE and is handed to `leitor_saiu`.
 */
#include "cli/programa.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <string>

#include "comum/arquivo.h"
#include "comum/linhas.h"

namespace cli {

void escrever_erro(std::string_view texto) {
  try {
    medidas::escrever_fd(2, texto, "stderr");
  } catch (const medidas::erro_saida&) {
    // Nowhere left to say it; the exit status still tells.
  }
}

void erro(std::string_view programa, std::string_view mensagem) {
  std::string t(programa);
  t += ": ";
  t += mensagem;
  t += '\n';
  escrever_erro(t);
}

void leitor_saiu() {
  // While the signal is still ignored, raising it would do nothing, so the default action comes
  // back first.
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  // Reached if the signal did not end the process, for instance because it is blocked; it also
  // keeps the promise not to return.
  std::_Exit(leitor_saiu_status);
}

int principal(std::string_view programa, const std::function<int()>& corpo) {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return corpo();
  } catch (const medidas::erro_dados& e) {
    erro(programa, e.what());
  } catch (const medidas::erro_saida& e) {
    if (e.codigo() == EPIPE) leitor_saiu();
    erro(programa, e.what());
  } catch (const std::bad_alloc&) {
    erro(programa, "memória insuficiente");
  }
  return falhou;
}

}  // namespace cli
