// Finding a nucleus by what a student types: "Bi 209", "209Bi", "Bi-209",
// "bi209", "bismuto 209", "83 209". Element symbols come from the data
// (NUBASE's names, "209Bi"); the Portuguese names from the table below,
// comum/elementos.h, which a test holds against those symbols.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comum/elementos.h"
#include "fontes/nubase.h"

namespace medidas {

// Lower case, accents dropped: "Potássio" and "potassio" fold alike.
std::string dobrar(std::string_view s);

class nomes {
 public:
  // Every symbol the data's names hold, and every element name of the table.
  explicit nomes(const nubase& nb);
  // Z of a symbol or an element name, in any case and with or without
  // accents; -1 when nothing has it. A symbol as the data write it comes
  // first: "n" is the neutron, "N" and "n" folded nitrogen.
  int z_de(std::string_view palavra) const;
  // Up to `n` element names nearest to the word (by edit distance on the
  // folded texts), each as "bismuto (Bi)"; nearest first.
  std::vector<std::string> proximos(std::string_view palavra, std::size_t n) const;

 private:
  std::map<std::string, int> exato_;  // symbol as written -> Z
  std::map<std::string, int> z_;      // folded symbol or name -> Z
};

struct achado {
  int z = 0, a = 0;
  bool so_numero = false;  // one bare number: Z without A
  std::string erro;        // empty: found
  bool ok() const { return erro.empty() && !so_numero; }
};

// Reads one or two words as a nucleus. Precondition: 1 <= palavras.size() <= 2.
achado achar(const nomes& ns, const std::vector<std::string>& palavras);

}  // namespace medidas
