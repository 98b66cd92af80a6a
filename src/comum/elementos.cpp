/*
 * Holds the table of elements and the two lookups built on it. The position in the table is the
 * atomic number, and nothing else stores Z, so the order of the entries is what makes both
 * functions right.
 */
#include "comum/elementos.h"

namespace medidas {

// Four entries to a row, so row r, counted from 0, starts at Z = 4r: row 12 starts with Cd, 48. An
// entry dropped in the middle would shift every later element by one and leave the last with null
// pointers, without a compile error.
const std::array<elemento, 119> elementos = {{
    {"n", "nêutron"},       {"H", "hidrogênio"},  {"He", "hélio"},       {"Li", "lítio"},
    {"Be", "berílio"},      {"B", "boro"},        {"C", "carbono"},      {"N", "nitrogênio"},
    {"O", "oxigênio"},      {"F", "flúor"},       {"Ne", "neônio"},      {"Na", "sódio"},
    {"Mg", "magnésio"},     {"Al", "alumínio"},   {"Si", "silício"},     {"P", "fósforo"},
    {"S", "enxofre"},       {"Cl", "cloro"},      {"Ar", "argônio"},     {"K", "potássio"},
    {"Ca", "cálcio"},       {"Sc", "escândio"},   {"Ti", "titânio"},     {"V", "vanádio"},
    {"Cr", "cromo"},        {"Mn", "manganês"},   {"Fe", "ferro"},       {"Co", "cobalto"},
    {"Ni", "níquel"},       {"Cu", "cobre"},      {"Zn", "zinco"},       {"Ga", "gálio"},
    {"Ge", "germânio"},     {"As", "arsênio"},    {"Se", "selênio"},     {"Br", "bromo"},
    {"Kr", "criptônio"},    {"Rb", "rubídio"},    {"Sr", "estrôncio"},   {"Y", "ítrio"},
    {"Zr", "zircônio"},     {"Nb", "nióbio"},     {"Mo", "molibdênio"},  {"Tc", "tecnécio"},
    {"Ru", "rutênio"},      {"Rh", "ródio"},      {"Pd", "paládio"},     {"Ag", "prata"},
    {"Cd", "cádmio"},       {"In", "índio"},      {"Sn", "estanho"},     {"Sb", "antimônio"},
    {"Te", "telúrio"},      {"I", "iodo"},        {"Xe", "xenônio"},     {"Cs", "césio"},
    {"Ba", "bário"},        {"La", "lantânio"},   {"Ce", "cério"},       {"Pr", "praseodímio"},
    {"Nd", "neodímio"},     {"Pm", "promécio"},   {"Sm", "samário"},     {"Eu", "európio"},
    {"Gd", "gadolínio"},    {"Tb", "térbio"},     {"Dy", "disprósio"},   {"Ho", "hólmio"},
    {"Er", "érbio"},        {"Tm", "túlio"},      {"Yb", "itérbio"},     {"Lu", "lutécio"},
    {"Hf", "háfnio"},       {"Ta", "tântalo"},    {"W", "tungstênio"},   {"Re", "rênio"},
    {"Os", "ósmio"},        {"Ir", "irídio"},     {"Pt", "platina"},     {"Au", "ouro"},
    {"Hg", "mercúrio"},     {"Tl", "tálio"},      {"Pb", "chumbo"},      {"Bi", "bismuto"},
    {"Po", "polônio"},      {"At", "astato"},     {"Rn", "radônio"},     {"Fr", "frâncio"},
    {"Ra", "rádio"},        {"Ac", "actínio"},    {"Th", "tório"},       {"Pa", "protactínio"},
    {"U", "urânio"},        {"Np", "netúnio"},    {"Pu", "plutônio"},    {"Am", "amerício"},
    {"Cm", "cúrio"},        {"Bk", "berquélio"},  {"Cf", "califórnio"},  {"Es", "einstênio"},
    {"Fm", "férmio"},       {"Md", "mendelévio"}, {"No", "nobélio"},     {"Lr", "laurêncio"},
    {"Rf", "rutherfórdio"}, {"Db", "dúbnio"},     {"Sg", "seabórgio"},   {"Bh", "bóhrio"},
    {"Hs", "hássio"},       {"Mt", "meitnério"},  {"Ds", "darmstádtio"}, {"Rg", "roentgênio"},
    {"Cn", "copernício"},   {"Nh", "nihônio"},    {"Fl", "fleróvio"},    {"Mc", "moscóvio"},
    {"Lv", "livermório"},   {"Ts", "tenessino"},  {"Og", "oganessônio"},
}};

const char* simbolo(int z) {
  // The lower bound is tested before the cast, since a negative z would become a huge index. It
  // also shuts out entry 0, so the neutron's "n" is reached only through the array itself. The
  // result is never null and points to static text that nobody frees.
  return z >= 1 && z < static_cast<int>(elementos.size())
             ? elementos[static_cast<std::size_t>(z)].simbolo
             : "";
}

std::string nome_nucleo(int z, int a) {
  const char* s = simbolo(z);
  // The empty string marks a Z without a symbol, so the first character is tested, not the
  // pointer. Z = 0 takes this branch too: a free neutron reads "Z=0 A=1". The mass number is
  // printed as given, with no check against Z.
  if (*s == '\0') return "Z=" + std::to_string(z) + " A=" + std::to_string(a);
  return std::to_string(a) + s;
}

}  // namespace medidas
