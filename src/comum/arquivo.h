// Writing the outputs: all or nothing. A file is written beside its final
// name and renamed over it only when every byte is on disk, so a reader
// never sees half a table; a failure leaves no file behind.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace medidas {

// An output that could not be written; what() names it and says why in
// Portuguese, codigo() is the errno value.
class erro_saida : public std::runtime_error {
 public:
  erro_saida(const std::string& nome, int codigo);
  int codigo() const { return codigo_; }

 private:
  int codigo_;
};

// Every byte to the descriptor, through short writes and interruptions.
// `nome` names the output in the error.
void escrever_fd(int fd, std::string_view bytes, const std::string& nome);

// The bytes into `caminho`, atomically for a regular file. A name that is a
// device or a pipe (/dev/stdout, /dev/full) is written in place, since it
// cannot be replaced; a directory is refused.
void gravar(const std::string& caminho, std::string_view bytes);

}  // namespace medidas
