// Numbers inside the companions' Portuguese sentences (messages, verdicts,
// estimates, progress): the decimal comma, and the digits of a count grouped
// by threes with a space from 10 000 up, so that a group is never read as a
// decimal part. The numbers of tables, CSV files and reported values keep
// the decimal point of the data files they are compared with.
#pragma once

#include <cstdint>
#include <string>

namespace medidas {

// "9999", "28 503", "1 963 461", "-12 000".
std::string inteiro_prosa(std::int64_t n);

// x with `casas` decimals and a comma: "0,3", "150,7", "-1,25". Precondition:
// 0 <= casas <= 9 and x finite.
std::string decimal_prosa(double x, int casas);

// x in scientific notation with one decimal: "3,2e-03", "1,0e-06".
// Precondition: x finite.
std::string cientifico_prosa(double x);

// A size in memory: "512 kB", "150,7 MB", "2,0 GB" (1 kB = 1024 bytes).
// Precondition: bytes >= 0.
std::string memoria_prosa(std::int64_t bytes);

}  // namespace medidas
