/*
 * Measures UTF-8 text by counting the bytes that start a character, and pads or cuts by that count
 * rather than by bytes.
 */
#include "comum/texto.h"

#include <cassert>

namespace medidas {
namespace {

// A UTF-8 continuation byte, 10xxxxxx: part of the character before it.
bool continuacao(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::size_t largura_texto(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += continuacao(c) ? 0 : 1;
  return n;
}

std::string preencher(std::string_view s, std::size_t largura) {
  std::string r(s);
  const std::size_t w = largura_texto(s);
  // The test also keeps the unsigned subtraction from wrapping when the text is already wider.
  if (w < largura) r.append(largura - w, ' ');
  return r;
}

std::string alinhar_direita(std::string_view s, std::size_t largura) {
  const std::size_t w = largura_texto(s);
  return (w < largura ? std::string(largura - w, ' ') : std::string()) + std::string(s);
}

std::string encurtar(std::string_view s, std::size_t largura) {
  assert(largura >= 1);
  if (largura_texto(s) <= largura) return std::string(s);
  // Keep largura - 1 characters, then the ellipsis.
  std::size_t i = 0, n = 0;
  while (i < s.size()) {
    if (!continuacao(s[i])) {
      // Stopping only at a character's first byte keeps the previous one whole: "Núcleo" cut to 3
      // stops at the c, giving "Nú…".
      if (n == largura - 1) break;
      ++n;
    }
    ++i;
  }
  return std::string(s.substr(0, i)) + "\xe2\x80\xa6";
}

}  // namespace medidas
