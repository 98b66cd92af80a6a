// Numbers read from text: a data file's field, an environment variable. One
// reader for every program, on std::from_chars, so that the result never
// depends on the locale (strtod reads "2,5" under a Portuguese one). Each
// function reads the whole text or nothing: false leaves v as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace medidas {

// Decimal digits only ("0042" is 42), at most `max_digitos` of them: no
// sign, no blank, no point. False for an empty text or a value above int.
bool ler_natural(std::string_view s, int& v, std::size_t max_digitos = std::string_view::npos);

// An integer with an optional minus sign ("-12"): no plus, no blank.
bool ler_inteiro(std::string_view s, std::int64_t& v);

// A plain decimal: an optional sign (+ or -), digits, and an optional point
// followed by digits ("+0.1809", "-3", "12.50"). No exponent, no "inf", no
// "nan", no point without digits on both sides.
bool ler_decimal(std::string_view s, double& v);

// A real as a program writes one with printf: the decimal above, or with an
// exponent ("1.5e-06", "-2E3"). Never infinite or NaN.
bool ler_real(std::string_view s, double& v);

}  // namespace medidas
