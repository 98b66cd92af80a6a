/*
 * Reads text line by line from a file or from memory and escapes field text for messages. proxima
 * assembles each line from blocks that encher supplies, and both sources pass through the same
 * block, so the limits and checks are identical for them. Failures end in lancar_erro_dados, which
 * adds the place to the reason.
 */
#include "comum/linhas.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "comum/sistema.h"

namespace medidas {

namespace {
constexpr std::size_t tamanho_bloco = 65536;
}

void lancar_erro_dados(const std::string& arquivo, std::size_t linha, std::string_view motivo) {
  std::string m = arquivo + ": ";
  if (linha > 0) m += "linha " + std::to_string(linha) + ": ";
  m += motivo;
  throw erro_dados(m);
}

namespace {

// Bytes that are not printable ASCII as \xHH; with `aspas`, the quote and
// the backslash escaped too, for a text inside double quotes.
std::string escapar(std::string_view texto, bool aspas) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string r;
  r.reserve(texto.size());
  for (const char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    if (aspas && (c == '"' || c == '\\')) {
      r += '\\';
      r += ch;
    } else if (c >= 0x20 && c < 0x7f) {
      r += ch;
    } else {
      r += "\\x";
      // The high four bits come first: byte 0x1b gives \x1b.
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

}  // namespace

std::string citar(std::string_view texto) {
  std::string r = "\"";
  r += escapar(texto, true);
  r += '"';
  return r;
}

std::string visivel(std::string_view texto) { return escapar(texto, false); }

leitor_linhas::leitor_linhas(std::string caminho) : caminho_(std::move(caminho)) {
  do {
    fd_ = ::open(caminho_.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  // A throwing constructor runs no destructor, but no descriptor is open at this point.
  if (fd_ < 0) lancar_erro_dados(caminho_, 0, motivo_sistema(errno));
  bloco_.reserve(tamanho_bloco);
  linha_.reserve(256);
}

// fd_ stays -1, which makes encher read from memory. The bytes are viewed, not copied, so they
// must outlive the reader.
leitor_linhas::leitor_linhas(std::string nome, std::string_view bytes)
    : caminho_(std::move(nome)), memoria_(bytes) {}

leitor_linhas::~leitor_linhas() {
  if (fd_ >= 0) ::close(fd_);
}

// Replaces the block with the next bytes of the file; false at its end.
bool leitor_linhas::encher() {
  inicio_ = 0;
  if (fd_ < 0) {
    const std::size_t n = std::min(memoria_.size(), tamanho_bloco);
    bloco_.assign(memoria_.substr(0, n));
    memoria_.remove_prefix(n);
    return n > 0;
  }
  bloco_.resize(tamanho_bloco);
  for (;;) {
    const ssize_t r = ::read(fd_, bloco_.data(), tamanho_bloco);
    if (r >= 0) {
      bloco_.resize(static_cast<std::size_t>(r));
      return r > 0;
    }
    if (errno == EINTR) continue;
    // Saved first, because later calls may change errno.
    const int e = errno;
    bloco_.clear();
    lancar_erro_dados(caminho_, numero_ + 1, motivo_sistema(e));
  }
}

bool leitor_linhas::proxima(std::string_view& linha) {
  if (fim_) return false;
  linha_.clear();
  for (;;) {
    // A line may span blocks: the part already in linha_ stays and the loop appends the rest from
    // the next block.
    if (inicio_ == bloco_.size() && !encher()) {
      fim_ = true;
      // Nothing pending means the data ended right after an LF, or were empty: a normal end.
      // Leftover bytes mean a cut line.
      if (linha_.empty()) return false;
      lancar_erro_dados(caminho_, numero_ + 1, "a última linha não termina: o arquivo foi cortado");
    }
    const char* p = bloco_.data() + inicio_;
    const std::size_t resta = bloco_.size() - inicio_;
    const void* lf = std::memchr(p, '\n', resta);
    const std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : resta;
    // The limit is checked before the bytes are kept, so memory stays flat.
    if (linha_.size() + n > linha_max) {
      lancar_erro_dados(
          caminho_, numero_ + 1,
          "linha com mais de " + std::to_string(linha_max) + " bytes: não é deste formato");
    }
    linha_.append(p, n);
    inicio_ += n;
    if (lf) {
      ++inicio_;
      // Counted only once the line is complete, which is why the errors above name numero_ + 1 and
      // the one below numero_.
      ++numero_;
      // A byte-order mark is what a spreadsheet writes first; it is no text.
      if (numero_ == 1 && linha_.starts_with("\xef\xbb\xbf")) linha_.erase(0, 3);
      if (linha_.find('\0') != std::string::npos) {
        lancar_erro_dados(caminho_, numero_, "byte nulo: não é um arquivo de texto");
      }
      linha = linha_;
      return true;
    }
  }
}

}  // namespace medidas
