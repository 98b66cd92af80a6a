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
  // Every symbol and element name of the table alone, for a program that
  // may run without the measured data (camadas_ic).
  nomes();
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
  // The words break a rule of the command line (a number out of its range,
  // A below Z), not a name: the programs refuse the line (status 2).
  bool uso = false;
  // The element names nearest to letters that name none, nearest first
  // (the message offers them); empty otherwise.
  std::vector<std::string> proximos;
  bool ok() const { return erro.empty() && !so_numero; }
};

// The ranges a nucleus' numbers are read in: Z up to the last element of
// the table, A up to three digits, and A >= Z (A = Z + N).
inline constexpr int z_maximo = 118;
inline constexpr int a_maximo = 999;

// Reads one or two words as a nucleus, Z from z_minimo (0 takes the
// neutron, "n 1"). Precondition: 1 <= palavras.size() <= 2, 0 <= z_minimo.
achado achar(const nomes& ns, const std::vector<std::string>& palavras, int z_minimo = 0);

// How many nearest element names a failed search offers, as the programs do.
inline constexpr std::size_t proximos_oferecidos = 3;

// A search's text as the page's search answers it, in JSON: the words as a
// shell splits them (at blanks, tabs and line ends) read by achar, and
// {"z":83,"a":209} for a nucleus; else {"erro":the lookup's message ("" for
// no words or more than two),"proximos":["bismuto (Bi)", ...]}, the nearest
// names when the letters name no element, [] otherwise.
std::string resposta_busca(const nomes& ns, std::string_view texto);

}  // namespace medidas
