/*
 * Maps errno values to fixed Portuguese texts through one switch, which the path-prefixed message
 * reuses, so both forms give the same reason for the same error.
 */
#include "comum/sistema.h"

#include <cerrno>

namespace medidas {

std::string motivo_sistema(int erro) {
  switch (erro) {
    case ENOENT:
      return "arquivo ou pasta inexistente";
    case EACCES:
    case EPERM:
      return "permissão negada";
    case EISDIR:
      return "é uma pasta";
    case ENOTDIR:
      return "um componente do caminho não é uma pasta";
    case ENOSPC:
      return "não há espaço no disco";
    case EDQUOT:
      return "a cota de disco acabou";
    case EROFS:
      return "sistema de arquivos só de leitura";
    case EPIPE:
      return "o leitor fechou a saída";
    case EIO:
      return "erro de entrada e saída";
    case ENAMETOOLONG:
      return "nome longo demais";
    case ELOOP:
      return "ligações simbólicas demais";
    case EMFILE:
    case ENFILE:
      return "arquivos abertos demais";
    case ENXIO:
    case ENODEV:
      return "dispositivo inexistente";
    case ETXTBSY:
      return "arquivo em uso";
    case EFBIG:
      return "arquivo grande demais";
    case EBADF:
      return "descritor de arquivo inválido";
    case EINVAL:
      return "argumento inválido";
    case ENOMEM:
      return "memória insuficiente";
    // An unlisted value keeps its number in the text, so the error can still be looked up: 9999
    // gives "erro do sistema 9999".
    default:
      return "erro do sistema " + std::to_string(erro);
  }
}

// The errno value comes in as an argument, so the caller must save it before another library call
// overwrites errno.
std::string falha_sistema(const std::string& caminho, int erro) {
  return caminho + ": " + motivo_sistema(erro);
}

}  // namespace medidas
