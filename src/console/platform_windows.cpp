// Windows binding of the platform seam. The streams are the process's standard
// handles, read and written with ReadFile and WriteFile: no C runtime layer
// stands between, so no text mode can turn LF into CR LF or drop the CR of a
// typed CR LF, and a Ctrl+Z byte in piped input is an ordinary byte.
#include "console/platform.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace consola {
namespace {

// Error numbers above this bit carry a Windows error code that has no C
// counterpart; descricao_erro asks the system for its text.
constexpr int bit_windows = 0x20000000;

// The common failures become the C error numbers that the C runtime gives
// them on Windows, so that their texts are those of every other platform.
// Wine reports a closed pipe as ERROR_PIPE_NOT_CONNECTED, Windows itself as
// ERROR_NO_DATA.
int numero_erro(DWORD codigo) {
  switch (codigo) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return bit_windows | static_cast<int>(codigo & 0xFFFF);
  }
}

HANDLE padrao(DWORD qual, int* erro) {
  HANDLE h = ::GetStdHandle(qual);
  // A process started without this stream has no handle at all, as a POSIX
  // process has a closed descriptor.
  if (h == nullptr || h == INVALID_HANDLE_VALUE) {
    *erro = EBADF;
    return nullptr;
  }
  return h;
}

// ReadFile and WriteFile count in DWORD; a larger request goes in slices, and
// the callers already handle short counts.
DWORD fatia(std::size_t n) {
  constexpr std::size_t max = std::size_t{1} << 30;
  return static_cast<DWORD>(n < max ? n : max);
}

long ler_entrada(void*, char* p, std::size_t cap, int* erro) {
  HANDLE h = padrao(STD_INPUT_HANDLE, erro);
  if (h == nullptr) return -1;
  DWORD lidos = 0;
  if (::ReadFile(h, p, fatia(cap), &lidos, nullptr)) return static_cast<long>(lidos);
  const DWORD codigo = ::GetLastError();
  // A pipe whose writer has gone is the end of the stream, as on POSIX.
  if (codigo == ERROR_BROKEN_PIPE || codigo == ERROR_HANDLE_EOF) return 0;
  *erro = numero_erro(codigo);
  return -1;
}

long escrever(void*, int fd, const char* p, std::size_t n, int* erro) {
  HANDLE h = padrao(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE, erro);
  if (h == nullptr) return -1;
  DWORD feitos = 0;
  if (!::WriteFile(h, p, fatia(n), &feitos, nullptr)) {
    *erro = numero_erro(::GetLastError());
    return -1;
  }
  if (feitos > 0) return static_cast<long>(feitos);
  // A zero count for a non-empty write makes no progress: treat it as a
  // refusal rather than loop on it.
  *erro = EIO;
  return -1;
}

// Only a console is cleared: GetConsoleMode fails for a file, a pipe or a
// missing handle, and then not a byte is written, so a redirected run holds
// exactly the dialogue's bytes. No program is started for it (no cmd /c cls):
// nothing in PATH or the environment can make this program run another one.
void limpar_console(void*) {
  HANDLE h = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD modo = 0;
  if (h == nullptr || h == INVALID_HANDLE_VALUE || !::GetConsoleMode(h, &modo)) return;
  if ((modo & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
    // A terminal that interprets the sequences (Windows Terminal and the like)
    // keeps a scroll-back of its own that only the sequence erases.
    static constexpr char seq[] = "\x1b[H\x1b[2J\x1b[3J";
    const char* p = seq;
    std::size_t resta = sizeof seq - 1;
    int erro = 0;
    while (resta > 0) {
      long w = escrever(nullptr, 1, p, resta, &erro);
      if (w < 0) return;
      p += w;
      resta -= static_cast<std::size_t>(w);
    }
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

[[noreturn]] void sair(void*, int status) { ::ExitProcess(static_cast<UINT>(status)); }

}  // namespace

// Nothing to prepare: the handles carry raw bytes already, and a write into a
// closed pipe is an ordinary failed WriteFile (Windows has no SIGPIPE).
void preparar_processo() {}

canais canais_do_processo() {
  canais c;
  c.entrada = ler_entrada;
  c.saida = escrever;
  c.limpar = limpar_console;
  c.terminar = sair;
  return c;
}

const char* descricao_erro(int erro) {
  if ((erro & bit_windows) == 0) return std::strerror(erro);
  static char texto[512];
  const DWORD codigo = static_cast<DWORD>(erro & ~bit_windows);
  DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             codigo, 0, texto, sizeof texto, nullptr);
  // The system's texts end with CR LF; a report line ends with LF alone.
  while (n > 0 && (texto[n - 1] == '\n' || texto[n - 1] == '\r' || texto[n - 1] == ' ')) --n;
  if (n == 0) return std::strerror(EIO);
  texto[n] = '\0';
  return texto;
}

}  // namespace consola
