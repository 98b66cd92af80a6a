#include "console/failure.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "console/channels.h"
#include "console/output.h"

namespace consola {
namespace {

// Decimal digits of a non-negative int, written to end at fim.
std::string_view digitos(int v, char* fim) {
  unsigned u = static_cast<unsigned>(v < 0 ? 0 : v);
  char* p = fim;
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  return std::string_view(p, static_cast<std::size_t>(fim - p));
}

}  // namespace

void falha(std::string_view texto, const etiqueta* onde) {
  if (onde != nullptr) {
    char buf[160];
    std::size_t k = 0;
    auto por = [&](std::string_view s) {
      for (char ch : s) buf[k++] = ch;
    };
    char num[16];
    char* fim = num + sizeof num;
    por("At line ");
    por(digitos(onde->linha, fim));
    por(" of file ");
    por(arquivo_fonte);
    por(" (Unit ");
    por(digitos(onde->unidade, fim));
    por(")\n");
    mensagem(std::string_view(buf, k));
  }
  mensagem(linha_rastro);
  // Pending standard output goes out before the message line, so that the
  // report follows the last prompt on a shared console. It is offered once:
  // a channel that refuses it has no further way to report.
  despejar();
  // The message line goes out in one write. Its texts are the system's
  // error descriptions and the program's own, far shorter than the buffer;
  // a longer one is built on the heap.
  char curta[512];
  const std::size_t n = prefixo_erro.size() + texto.size() + 1;
  char* linha = n <= sizeof curta ? curta : static_cast<char*>(std::malloc(n));
  if (linha == nullptr) {
    mensagem(prefixo_erro);
    mensagem(texto);
    mensagem("\n");
  } else {
    std::memcpy(linha, prefixo_erro.data(), prefixo_erro.size());
    if (!texto.empty()) std::memcpy(linha + prefixo_erro.size(), texto.data(), texto.size());
    linha[n - 1] = '\n';
    mensagem(std::string_view(linha, n));
    if (linha != curta) std::free(linha);
  }
  terminar(status_falha);
}

}  // namespace consola
