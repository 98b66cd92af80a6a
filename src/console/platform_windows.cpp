// Windows binding of the platform seam. The streams go through the C runtime's
// descriptors 0, 1 and 2 in binary mode, so that errors come back as the same
// error numbers as on POSIX and the runtime's own texts describe them.
#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace consola {
namespace {

// _read and _write take an unsigned int count; a larger request goes out in
// slices, and the callers already handle short counts.
constexpr std::size_t fatia_max = std::size_t{1} << 30;

unsigned fatia(std::size_t n) { return static_cast<unsigned>(n < fatia_max ? n : fatia_max); }

long ler_fd0(void*, char* p, std::size_t cap, int* erro) {
  // The runtime reports a pipe whose writer has gone (ERROR_BROKEN_PIPE) as
  // the end of the stream, as a POSIX read does.
  int r = ::_read(0, p, fatia(cap));
  if (r >= 0) return r;
  *erro = errno;
  return -1;
}

long escrever_fd(void*, int fd, const char* p, std::size_t n, int* erro) {
  int r = ::_write(fd, p, fatia(n));
  if (r > 0) return r;
  // A zero count for a non-empty write makes no progress: treat it as a
  // refusal rather than loop on it.
  *erro = r < 0 ? errno : EIO;
  return -1;
}

void escrever_tudo(const char* p, std::size_t n) {
  int erro = 0;
  while (n > 0) {
    long w = escrever_fd(nullptr, 1, p, n, &erro);
    if (w < 0) return;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

// Only a console is cleared: GetConsoleMode fails for a file, a pipe or a
// missing handle, and then not a byte is written, so a redirected run holds
// exactly the dialogue's bytes. No program is started for it (no cmd /c cls):
// nothing in PATH or the environment can make this program run another one.
void limpar_console(void*) {
  HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(1));
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return;
  DWORD modo = 0;
  if (!::GetConsoleMode(h, &modo)) return;
  if ((modo & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
    // A terminal that interprets the sequences (Windows Terminal and the like)
    // keeps a scroll-back of its own that only the sequence erases.
    static constexpr char seq[] = "\x1b[H\x1b[2J\x1b[3J";
    escrever_tudo(seq, sizeof seq - 1);
    return;
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!::GetConsoleScreenBufferInfo(h, &info)) return;
  // The whole buffer, not just the window, so that no earlier calculation can
  // be scrolled back to; blanks keep the current colours.
  const DWORD celulas = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD origem = {0, 0};
  DWORD feitas = 0;
  if (!::FillConsoleOutputCharacterA(h, ' ', celulas, origem, &feitas)) return;
  if (!::FillConsoleOutputAttribute(h, info.wAttributes, celulas, origem, &feitas)) return;
  ::SetConsoleCursorPosition(h, origem);
}

[[noreturn]] void sair(void*, int status) { std::_Exit(status); }

// The runtime's default answer to a call on a descriptor that is not open
// would end the process on the spot; the seam's contract is an error number.
void ignorar_parametro(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, std::uintptr_t) {}

}  // namespace

void preparar_processo() {
  ::_set_invalid_parameter_handler(ignorar_parametro);
  // Text mode would turn each LF written into CR LF (doubling the CR of a
  // record end) and drop the CR of a CR LF typed line; and it would read a
  // Ctrl+Z byte in piped input as the end of the stream.
  for (int fd = 0; fd <= 2; ++fd) ::_setmode(fd, _O_BINARY);
}

canais canais_do_processo() {
  canais c;
  c.entrada = ler_fd0;
  c.saida = escrever_fd;
  c.limpar = limpar_console;
  c.terminar = sair;
  return c;
}

const char* descricao_erro(int erro) { return std::strerror(erro); }

}  // namespace consola
