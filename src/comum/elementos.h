// The chemical elements by Z: symbol and Portuguese name. Plain data; a test
// holds the symbols against the names NUBASE gives its nuclides.
#pragma once

#include <array>
#include <string>

namespace medidas {

struct elemento {
  const char* simbolo;
  const char* nome;  // Portuguese, with its accents
};

// Data: the elements by Z, from 0 (the neutron, "n") to 118.
extern const std::array<elemento, 119> elementos;

// The symbol of Z (1 to 118); "" for any other Z.
const char* simbolo(int z);

// "28Si"; "Z=150 A=400" for a Z without a symbol.
std::string nome_nucleo(int z, int a);

}  // namespace medidas
