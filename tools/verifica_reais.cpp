// The exhaustive check of the real renderer: for every bit pattern (or those
// from FIRST to LAST, hexadecimal) the text must be byte for byte the
// witness's (std::to_chars shortest digits, an exact tie moved to the larger
// string, its own layout), must read back through strtof to the same value
// (any NaN for a NaN), and no digit string one shorter may read back.
// Threads take blocks of patterns from a shared counter.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/real.h"
#include "real_witness.h"

namespace {

constexpr std::uint64_t bloco = 1u << 16;

std::atomic<std::uint64_t> proximo{0};
std::atomic<std::uint64_t> falhas{0};
std::mutex saida;

void relata(std::uint32_t bits, const std::string& t, const char* porque) {
  if (falhas.fetch_add(1) >= 20) return;
  const std::lock_guard<std::mutex> l(saida);
  std::fprintf(stderr, "%08X \"%s\": %s (witness \"%s\")\n", bits, t.c_str(), porque,
               testemunha::texto(bits).c_str());
}

void confere(std::uint32_t bits) {
  char b[consola::real_max + 1];
  const std::size_t n = consola::texto_real(bits, b);
  b[n] = '\0';
  const std::string t(b, n);
  if (t != testemunha::texto(bits)) return relata(bits, t, "differs");
  if (!testemunha::le_de_volta(b, bits)) return relata(bits, t, "does not read back");
  const bool finito = (bits & 0x7F800000u) != 0x7F800000u && (bits & 0x7FFFFFFFu) != 0;
  if (finito && !testemunha::nada_mais_curto(testemunha::esperado(bits), bits))
    relata(bits, t, "a shorter string reads back");
}

void trabalha(std::uint64_t primeiro, std::uint64_t fim) {
  for (;;) {
    const std::uint64_t de = primeiro + proximo.fetch_add(bloco);
    if (de >= fim) return;
    const std::uint64_t ate = std::min(fim, de + bloco);
    for (std::uint64_t x = de; x < ate; ++x) confere(static_cast<std::uint32_t>(x));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t primeiro = 0, ultimo = 0xFFFFFFFFu;
  if (argc == 3) {
    primeiro = std::strtoull(argv[1], nullptr, 16);
    ultimo = std::strtoull(argv[2], nullptr, 16);
  } else if (argc != 1 || primeiro > ultimo || ultimo > 0xFFFFFFFFu) {
    std::fputs("usage: verifica_reais [FIRST LAST] (hexadecimal)\n", stderr);
    return 2;
  }
  const auto inicio = std::chrono::steady_clock::now();
  const unsigned fios = std::max(2u, std::thread::hardware_concurrency());
  std::vector<std::thread> t;
  for (unsigned i = 0; i < fios; ++i) t.emplace_back(trabalha, primeiro, ultimo + 1);
  for (auto& x : t) x.join();
  const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inicio;
  std::printf("%llu patterns %08llX..%08llX, %llu failing, %.0f s on %u threads\n",
              static_cast<unsigned long long>(ultimo - primeiro + 1),
              static_cast<unsigned long long>(primeiro), static_cast<unsigned long long>(ultimo),
              static_cast<unsigned long long>(falhas.load()), s.count(), fios);
  return falhas.load() == 0 ? 0 : 1;
}
