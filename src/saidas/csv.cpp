#include "saidas/csv.h"

#include <csv.h>

#include <algorithm>

#include "saidas/campos.h"

namespace medidas {
namespace {

void csv_campo(std::string& out, const std::string& v) {
  std::string b(v.size() * 2 + 2, '\0');
  b.resize(csv_write(b.data(), b.size(), v.data(), v.size()));
  out += b;
}

}  // namespace

std::string texto_csv(const std::vector<nucleo_comparado>& ls, dialeto d) {
  const bool planilha = d == dialeto::planilha;
  std::vector<const campo*> cs;
  for (const campo& c : campos()) {
    if (c.csv != nullptr) cs.push_back(&c);
  }
  std::string s = planilha ? "\xef\xbb\xbf" : "";
  auto celula = [&](std::size_t k, const std::string& v) {
    if (k > 0) s += planilha ? ';' : ',';
    csv_campo(s, v);
  };
  for (std::size_t k = 0; k < cs.size(); ++k) celula(k, cs[k]->csv);
  s += "\r\n";
  for (const nucleo_comparado& l : ls) {
    for (std::size_t k = 0; k < cs.size(); ++k) {
      std::string v = cs[k]->valor(l);
      // A number in the dialect: the point a comma for a spreadsheet.
      if (planilha && cs[k]->tipo == tipo_campo::numero) std::replace(v.begin(), v.end(), '.', ',');
      celula(k, v);
    }
    s += "\r\n";
  }
  return s;
}

}  // namespace medidas
