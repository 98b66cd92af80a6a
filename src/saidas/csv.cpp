#include "saidas/csv.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "saidas/campos.h"

namespace medidas {
namespace {

void csv_campo(std::string& out, const std::string& v) {
  std::string b(v.size() * 2 + 2, '\0');
  b.resize(csv_write(b.data(), b.size(), v.data(), v.size()));
  out += b;
}

bool digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// J as "1/2" is a date to a spreadsheet set to Portuguese (1 February): the
// spreadsheet's file has 2J, a whole number, and the column's name says so.
bool e_j(std::string_view csv) { return csv == "j_previsto_min" || csv == "j_previsto_max"; }

std::string dois_j(const std::string& v) {
  if (v.empty()) return v;
  const std::size_t barra = v.find('/');
  if (barra != std::string::npos) return v.substr(0, barra);
  return std::to_string(2 * std::stoi(v));
}

// A J^pi text without its parity ("1/2", the second source's spin) is a
// date too: the cell says that the parity is missing.
bool e_jpi(std::string_view csv) { return csv == "jpi_medido" || csv == "spin_do_momento"; }

std::string jpi_sem_data(const std::string& v) {
  const std::size_t barra = v.find('/');
  const bool so_j = barra != std::string::npos && barra > 0 && barra + 1 < v.size() &&
                    std::all_of(v.begin(), v.end(), [](char c) { return c == '/' || digito(c); });
  return so_j ? v + " (sem paridade)" : v;
}

// A text that holds a number ("-1.2981(5)"): its decimal points a comma
// too, so that the spreadsheet's file has one decimal mark.
std::string virgulas(std::string v) {
  for (std::size_t k = 1; k + 1 < v.size(); ++k) {
    if (v[k] == '.' && digito(v[k - 1]) && digito(v[k + 1])) v[k] = ',';
  }
  return v;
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
  for (std::size_t k = 0; k < cs.size(); ++k) {
    celula(k, planilha && e_j(cs[k]->csv) ? "dois_" + std::string(cs[k]->csv) : cs[k]->csv);
  }
  s += "\r\n";
  for (const nucleo_comparado& l : ls) {
    for (std::size_t k = 0; k < cs.size(); ++k) {
      std::string v = cs[k]->valor(l);
      // A number in the dialect: the point a comma for a spreadsheet.
      if (planilha) {
        if (cs[k]->tipo == tipo_campo::numero) {
          std::replace(v.begin(), v.end(), '.', ',');
        } else if (e_j(cs[k]->csv)) {
          v = dois_j(v);
        } else if (e_jpi(cs[k]->csv)) {
          v = jpi_sem_data(v);
        } else {
          v = virgulas(v);
        }
      }
      celula(k, v);
    }
    s += "\r\n";
  }
  return s;
}

}  // namespace medidas
