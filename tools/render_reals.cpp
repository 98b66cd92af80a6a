// render_reals FIRST LAST: the text of every single-precision bit pattern
// from FIRST to LAST (hexadecimal, inclusive), one per line ending in LF, in
// increasing order and nothing else: the input for checking the renderer
// against an outside witness. Two threads render alternate blocks, each into
// its own buffer; the blocks are written in order.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "console/real.h"

namespace {

constexpr std::uint64_t bloco = 1u << 20;

bool hexadecimal(const char* s, std::uint64_t& v) {
  char* fim = nullptr;
  v = std::strtoull(s, &fim, 16);
  return *s != '\0' && *fim == '\0' && v <= 0xFFFFFFFFu;
}

std::size_t rende(std::uint64_t de, std::uint64_t ate, char* out) {
  char* o = out;
  for (std::uint64_t x = de; x < ate; ++x) {
    o += consola::texto_real(static_cast<std::uint32_t>(x), o);
    *o++ = '\n';
  }
  return static_cast<std::size_t>(o - out);
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t primeiro = 0, ultimo = 0;
  if (argc != 3 || !hexadecimal(argv[1], primeiro) || !hexadecimal(argv[2], ultimo) ||
      primeiro > ultimo) {
    std::fputs("usage: render_reals FIRST LAST (hexadecimal, FIRST <= LAST <= FFFFFFFF)\n", stderr);
    return 2;
  }
  std::vector<char> a(bloco * (consola::real_max + 1)), b(a.size());
  const std::uint64_t fim = ultimo + 1;
  for (std::uint64_t x = primeiro; x < fim; x += 2 * bloco) {
    const std::uint64_t meio = std::min(fim, x + bloco), alem = std::min(fim, meio + bloco);
    std::size_t nb = 0;
    std::thread outro([&] { nb = rende(meio, alem, b.data()); });
    const std::size_t na = rende(x, meio, a.data());
    outro.join();
    if (std::fwrite(a.data(), 1, na, stdout) != na || std::fwrite(b.data(), 1, nb, stdout) != nb)
      return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
