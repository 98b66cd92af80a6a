// One description of every field of a compared nucleus: its name (the key of
// the panel's JSON and the page's data-campo), its CSV column, its headers
// in the text table and on the page, how it is written, and whether it is a
// number. The text table, both CSVs, the panel's JSON and the page's table
// are all made from this list and name their columns by key, so that a
// field reads the same wherever it is shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "comparacao/juncao.h"

namespace medidas {

enum class tipo_campo { texto, numero };

struct campo {
  const char* chave;          // the JSON key and the page's data-campo
  const char* csv;            // the CSV column; nullptr: not in the CSV
  const char* titulo;         // the text table's header; nullptr: not in that table
  const char* titulo_pagina;  // the page table's header, typeset; nullptr: not there
  tipo_campo tipo;
  // The text, the same in every output: a number as the dialogue or the data
  // write it, with a decimal point.
  std::string (*valor)(const nucleo_comparado& l);
  // The text is a data file's own: the text table shows its bytes that are
  // not printable ASCII escaped (visivel), as a terminal must.
  bool do_arquivo = false;
  // What the text table and the page show for an empty value.
  const char* vazio = "";
};

// Every field, each once.
std::span<const campo> campos();

// The field of that key. Precondition: one has it (asserted).
const campo& campo_de(std::string_view chave);

// The field's cell in the text table: vazio for an empty value, a data
// file's text escaped.
std::string celula_texto(const campo& c, const nucleo_comparado& l);

// The field's text as the page shows it: vazio for an empty value, typeset
// (formatos.h's tipografar).
std::string celula_pagina(const campo& c, const nucleo_comparado& l);

// The field's value as a number for sorting, from its text; false when it
// is empty. Precondition: c.tipo is numero.
bool numero_de(const campo& c, const nucleo_comparado& l, double& v);

}  // namespace medidas
