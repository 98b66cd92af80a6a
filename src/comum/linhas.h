// Reads a data file line by line through a fixed buffer, so that a huge or
// endless line costs no memory: it ends the reading as soon as it passes the
// limit. Every failure names the file and the line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace medidas {

// A data file that cannot be read as it must be: missing, unreadable,
// empty, cut short or not of its format. what() is the whole message.
class erro_dados : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FILE: linha N: reason" (line 0: "FILE: reason").
[[noreturn]] void lancar_erro_dados(const std::string& arquivo, std::size_t linha,
                                    std::string_view motivo);

// A field's text for a message, in double quotes, with every byte that is
// not printable ASCII (and the quote and backslash) escaped, so that a
// broken file cannot put a line end or a terminal control into the message.
std::string citar(std::string_view texto);

// A field's text for a table cell or a report line: the same escapes for
// bytes that are not printable ASCII, no quotes. A quoted CSV field may hold
// a line end, and it must not break the row it is shown in.
std::string visivel(std::string_view texto);

// Longest line either data file may hold; the real ones stay below 300.
inline constexpr std::size_t linha_max = 4096;

class leitor_linhas {
 public:
  // Opens the file; erro_dados with the system's reason when it cannot.
  explicit leitor_linhas(std::string caminho);
  // Reads `bytes` as if they were the file `nome` (tests and fuzzers).
  leitor_linhas(std::string nome, std::string_view bytes);
  ~leitor_linhas();
  leitor_linhas(const leitor_linhas&) = delete;
  leitor_linhas& operator=(const leitor_linhas&) = delete;

  // The next line without its LF, valid until the next call; false at the
  // end. A UTF-8 byte-order mark at the start of the file is dropped. A line longer than linha_max,
  // a NUL byte or a last line without LF (the file was cut) is an erro_dados.
  bool proxima(std::string_view& linha);

  // Number of the line proxima gave last, from 1.
  std::size_t numero() const { return numero_; }
  const std::string& caminho() const { return caminho_; }

 private:
  bool encher();

  std::string caminho_;
  int fd_ = -1;
  std::string_view memoria_;  // the bytes not yet read, when there is no fd
  std::string bloco_;         // bytes read but not yet given out
  std::size_t inicio_ = 0;
  std::string linha_;
  std::size_t numero_ = 0;
  bool fim_ = false;
};

}  // namespace medidas
