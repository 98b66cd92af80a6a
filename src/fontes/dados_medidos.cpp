/*
 * Chooses the data directory and loads the measured tables from it, one reader per source.
 */
#include "fontes/dados_medidos.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace medidas {

std::string pasta_dados(const std::string& escolhido) {
  if (!escolhido.empty()) return escolhido;
  char exe[PATH_MAX];
  // readlink adds no terminating zero, so the string below is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    const std::filesystem::path bin = std::filesystem::path(std::string(exe, n)).parent_path();
    const std::filesystem::path instalada = bin.parent_path() / "share" / "modelo_camadas2a";
    std::error_code e;
    if (std::filesystem::is_regular_file(instalada / arquivo_nubase, e)) return instalada.string();
  }
  return MC_DADOS_FONTE;
}

medidos carregar(const std::string& pasta) {
  medidos m;
  m.nb = ler_nubase(pasta + "/" + arquivo_nubase);
  m.ia = ler_iaea(pasta + "/" + arquivo_iaea);
  const std::string es = pasta + "/" + arquivo_easyspin;
  std::error_code e;
  // A dangling link counts as present, because symlink_status does not follow it; the reader is
  // then called instead of the source being silently skipped.
  if (std::filesystem::symlink_status(es, e).type() != std::filesystem::file_type::not_found) {
    m.es = ler_easyspin(es);
  }
  m.ic = ler_tabelas_ic(pasta);
  return m;
}

}  // namespace medidas
