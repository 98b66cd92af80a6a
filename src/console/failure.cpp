#include "console/failure.h"

#include <cstddef>
#include <string>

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
  std::string linha;
  linha.reserve(prefixo_erro.size() + texto.size() + 1);
  linha.append(prefixo_erro).append(texto).push_back('\n');
  mensagem(linha);
  terminar(status_falha);
}

}  // namespace consola
