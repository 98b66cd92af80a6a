// The texts the outputs share for the pieces of a compared nucleus and for
// counts, and the page's typesetting (its JSON strings: comum/json.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comparacao/juncao.h"

namespace medidas {

// The source of the line's moment for display: "IAEA", "EasySpin" or "".
const char* texto_fonte(const nucleo_comparado& l);

// A measured moment for display: "+4.1103(5)", "+1.00(4) ou -1.07(4)",
// "ilegível: <text>", "não usado: I = 5/2 não é o J do NUBASE", or "" when
// there is none.
std::string texto_momento(const nucleo_comparado& l);

// A measured J^pi's flags: "tentativo", "medido diretamente", ...
const char* texto_bandeiras(const jpi& j);
// Where a reading's sign comes from: "sinal medido", ...
std::string texto_sinal(const leitura& r);
// A reading's uncertainty: "+- 0.0005", "+0.08 -0.2".
std::string incerteza(const leitura& r);

// A number of the data files with enough digits for any of them (at most
// ten): "0.09045", "-1.2981".
std::string numero_dado(double x);

// printf's form of one number, a value that rounds to zero written without
// its sign ("0.000", not "-0.000" or "+0.000"), as every computed column of
// the reports is. Precondition: forma converts one double.
std::string numero_impresso(const char* forma, double x);

// A share as the page writes it, with a decimal comma and a no-break space:
// "38,0 %"; "–" when b is 0.
std::string texto_parte(std::size_t a, std::size_t b);

// "1 ilegível", "2 ilegíveis": the count with the word that agrees with it.
std::string contagem(std::size_t n, std::string_view singular, std::string_view plural);

// A text of the outputs as the page shows it: "J^pi" as "Jπ", the unit "muN"
// as "μN", and a hyphen-minus that starts a number (at the start, after a
// blank, '(' or ',') as the minus sign.
std::string tipografar(std::string_view s);

}  // namespace medidas
