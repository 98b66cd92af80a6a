/*
 * Reads the NUBASE table of nuclides line by line, keeping the ground states with their spin and
 * parity text. Lines starting with '#' are skipped; a line that breaks the column layout stops the
 * reading with an error, while a spin text that cannot be read only adds a warning.
 */
#include "fontes/nubase.h"

#include <cctype>

#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {
namespace {

// Columns of the format, counted from 1 as the file's header counts them.
struct coluna {
  std::size_t primeira, ultima;
};
constexpr coluna col_a{1, 3};
constexpr coluna col_z{5, 7};
constexpr coluna col_i{8, 8};
constexpr coluna col_nome{12, 16};
constexpr coluna col_jpi{89, 102};

std::string_view campo(std::string_view linha, coluna c) {
  if (linha.size() < c.primeira) return {};
  return linha.substr(c.primeira - 1, c.ultima - c.primeira + 1);
}

std::string_view aparar(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool inteiro(std::string_view s, int& v) { return ler_natural(aparar(s), v); }

}  // namespace

bool ler_linha_nubase(std::string_view linha, const std::string& arquivo, std::size_t numero,
                      estado_nubase& e, std::vector<aviso>& avisos) {
  int a = 0, z = 0, i = 0;
  // The line must reach the end of the name, column 16. It may stop before the spin columns, which
  // then read as empty.
  if (linha.size() < col_nome.ultima || !inteiro(campo(linha, col_a), a) ||
      !inteiro(campo(linha, col_z), z) || !inteiro(campo(linha, col_i), i)) {
    lancar_erro_dados(arquivo, numero,
                      "as colunas de A, Z e do isômero não são números: não é deste formato");
  }
  // Isomers are left out before their name is checked, and e is untouched.
  if (i != 0) return false;
  const std::string_view nome = aparar(campo(linha, col_nome));
  // The name begins with A itself, then the element's symbol.
  const std::string prefixo = std::to_string(a);
  // For A = 209, "209Bi" passes; the letter test refuses a longer number that merely starts with
  // A.
  if (nome.size() <= prefixo.size() || nome.substr(0, prefixo.size()) != prefixo ||
      !std::isalpha(static_cast<unsigned char>(nome[prefixo.size()]))) {
    lancar_erro_dados(arquivo, numero, "o nome do nuclídeo não começa por A: " + citar(nome));
  }
  e.z = z;
  e.a = a;
  e.nome = std::string(nome);
  e.linha = numero;
  e.jp = ler_jpi(campo(linha, col_jpi));
  // The state is still kept, with its text as read.
  if (!e.jp.legivel) avisos.push_back({arquivo, numero, "Jpi", e.jp.texto});
  return true;
}

nubase ler_nubase(leitor_linhas& l) {
  const std::string& caminho = l.caminho();
  nubase r;
  std::string_view linha;
  std::size_t dados = 0;
  while (l.proxima(linha)) {
    if (!linha.empty() && linha.front() == '#') continue;
    // Counts isomer lines too, so a file holding only those passes the test below and gives no
    // states.
    ++dados;
    estado_nubase e;
    if (ler_linha_nubase(linha, caminho, l.numero(), e, r.avisos))
      r.estados.push_back(std::move(e));
  }
  if (l.numero() == 0) lancar_erro_dados(caminho, 0, "arquivo vazio");
  if (dados == 0)
    lancar_erro_dados(caminho, l.numero(), "nenhuma linha de dados depois do cabeçalho");
  return r;
}

nubase ler_nubase(const std::string& caminho) {
  leitor_linhas l(caminho);
  return ler_nubase(l);
}

}  // namespace medidas
