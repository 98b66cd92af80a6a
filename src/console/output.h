// Console record output. A free-form record is one line of standard output:
// a blank, then the items, separated by one blank except between two
// character items, ended by CR LF. A prompt is its bytes alone. Every output
// statement reaches the operating system before it returns, so a prompt is
// on the screen before the read that follows it waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace consola {

// One item of a free-form record: a character text of exact length (its
// blanks are significant), a 32-bit integer or a single-precision real.
struct item {
  enum class tipo : unsigned char { carater, inteiro, real };
  tipo t;
  std::string_view texto;
  std::int32_t inteiro = 0;
  float real = 0.0f;

  constexpr item(std::string_view s) : t(tipo::carater), texto(s) {}
  constexpr item(const char* s) : t(tipo::carater), texto(s) {}
  constexpr item(std::int32_t i) : t(tipo::inteiro), inteiro(i) {}
  constexpr item(float r) : t(tipo::real), real(r) {}
  // Every real of the program is a stored single-precision value; a wider
  // one here would be a silent second rounding.
  item(double) = delete;
  item(long double) = delete;
};

// Capacity of the stream buffer between the channel and the operating
// system. It holds bytes across statements only after a refused write.
inline constexpr std::size_t capacidade_fluxo = 16384;

// Longest record the channel accepts; a longer one ends the run.
inline constexpr std::size_t registro_max = 1000000000;

// Writes one free-form record of at least one item.
void registro(std::span<const item> itens);
inline void registro(std::initializer_list<item> itens) {
  registro(std::span<const item>(itens.begin(), itens.size()));
}

// Writes a prompt: exactly the bytes of the text, no line end.
void pedido(std::string_view texto);

// Writes a message on standard error at once; its lines end with LF alone.
void mensagem(std::string_view texto);

// Offers the bytes held after a refused write to the operating system again.
void despejar();

// Closes standard output at the end of a normal run: held bytes are offered
// once more, and if they still cannot be written the run ends with the
// failure report of standard output, since output has been lost.
void fechar_saida();

// Number of bytes held after refused writes.
std::size_t retidos();

// Empties the channel state for a new run. Called by ligar.
void reiniciar_saida();

}  // namespace consola
