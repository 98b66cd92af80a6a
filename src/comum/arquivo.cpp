/*
 * Writes bytes to a path by one of two routes: an existing target that is not a regular file is
 * written in place, anything else goes through a temporary file and a rename. Failures are thrown
 * as erro_saida under the output's own name, not the temporary one.
 */
#include "comum/arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "comum/sistema.h"

namespace medidas {
namespace {

[[noreturn]] void recusar(const std::string& nome, int erro) { throw erro_saida(nome, erro); }

// Closes fd when the scope ends without a release.
struct descritor {
  // Negative means nothing to close. gravar sets -1 before its own close, so the descriptor is not
  // closed twice and a close error is still reported.
  int fd;
  ~descritor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

erro_saida::erro_saida(const std::string& nome, int codigo)
    : std::runtime_error(falha_sistema(nome, codigo)), codigo_(codigo) {}

void escrever_fd(int fd, std::string_view bytes, const std::string& nome) {
  while (!bytes.empty()) {
    const ssize_t w = ::write(fd, bytes.data(), bytes.size());
    if (w < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so EIO stands in; going on could loop forever.
    if (w <= 0) recusar(nome, w < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<std::size_t>(w));
  }
}

void gravar(const std::string& caminho, std::string_view bytes) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) recusar(caminho, EISDIR);
    if (!S_ISREG(st.st_mode)) {
      descritor d{::open(caminho.c_str(), O_WRONLY | O_CLOEXEC)};
      if (d.fd < 0) recusar(caminho, errno);
      escrever_fd(d.fd, bytes, caminho);
      const int fd = d.fd;
      d.fd = -1;
      if (::close(fd) != 0) recusar(caminho, errno);
      return;
    }
  }
  const std::size_t barra = caminho.rfind('/');
  const std::string pasta = barra == std::string::npos ? "." : caminho.substr(0, barra + 1);
  const std::string base = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
  if (base.empty()) recusar(caminho, EISDIR);
  // "out/t.csv" gives "out/.t.csv.XXXXXX": the same directory, because rename cannot cross file
  // systems.
  std::string temp = (barra == std::string::npos ? std::string() : pasta) + "." + base + ".XXXXXX";
  descritor d{::mkstemp(temp.data())};
  if (d.fd < 0) recusar(caminho, errno);
  try {
    escrever_fd(d.fd, bytes, caminho);
    // mkstemp makes the file private; a table is for anyone the umask allows.
    const mode_t m = ::umask(0);
    ::umask(m);
    if (::fchmod(d.fd, 0666 & ~m) != 0) recusar(caminho, errno);
    // Synced before the rename, or a crash could leave the final name on incomplete data.
    if (::fsync(d.fd) != 0) recusar(caminho, errno);
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0) recusar(caminho, errno);
    if (::rename(temp.c_str(), caminho.c_str()) != 0) recusar(caminho, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace medidas
