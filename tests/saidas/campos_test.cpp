// The one list of fields: each key and CSV column once, a number field's
// every value a number, and each output's encoding of a field's text.
#include "saidas/campos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "comparacao/dados_teste.h"
#include "comparacao/mistura.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"

namespace medidas {
namespace {

using teste::dados;
const dados& fixture() {
  return teste::carregar_fixture(MC_FIXTURE, {.easyspin = true, .mistura = true});
}

// A key names one field, a CSV column one field, a header one column.
TEST(Campos, EachNameOnce) {
  std::set<std::string> chaves, csv, titulos, paginas;
  for (const campo& c : campos()) {
    EXPECT_TRUE(chaves.insert(c.chave).second) << c.chave;
    if (c.csv) {
      EXPECT_TRUE(csv.insert(c.csv).second) << c.csv;
    }
    if (c.titulo) {
      EXPECT_TRUE(titulos.insert(c.titulo).second) << c.titulo;
    }
    if (c.titulo_pagina) {
      EXPECT_TRUE(paginas.insert(c.titulo_pagina).second) << c.titulo_pagina;
    }
    EXPECT_EQ(&campo_de(c.chave), &c);
  }
}

// Where a field is a number, every value of it on the data reads whole as
// one (the CSV's decimal comma and the page's sort depend on it); where it
// is a text, the page's cell is its text typeset, never a number's pair.
TEST(Campos, ANumberFieldHoldsNumbers) {
  std::size_t numeros = 0;
  for (const nucleo_comparado& l : fixture().j.nucleos) {
    for (const campo& c : campos()) {
      if (c.tipo != tipo_campo::numero) continue;
      const std::string v = c.valor(l);
      double x = 0.0;
      EXPECT_EQ(numero_de(c, l, x), !v.empty())
          << l.nubase->nome << " " << c.chave << " \"" << v << "\"";
      numeros += !v.empty();
    }
  }
  EXPECT_GT(numeros, fixture().j.nucleos.size() * 5);
}

// The text table escapes a data file's bytes and shows an empty value as
// the field says; the CSV keeps the bytes; the page typesets.
TEST(Campos, EachOutputsEncoding) {
  nucleo_comparado l = fixture().j.nucleos.at(0);
  estado_nubase e = *l.nubase;
  e.nome = "9Li\x1b[2J";
  e.jp.texto.clear();
  l.nubase = &e;
  const campo& nome = campo_de("nome");
  const campo& jpi = campo_de("jpi_medido");
  EXPECT_EQ(nome.valor(l), "9Li\x1b[2J");
  EXPECT_EQ(celula_texto(nome, l).find('\x1b'), std::string::npos) << celula_texto(nome, l);
  EXPECT_EQ(celula_texto(nome, l).substr(0, 3), "9Li");
  EXPECT_EQ(jpi.valor(l), "");
  EXPECT_EQ(celula_texto(jpi, l), "-");
  EXPECT_EQ(celula_pagina(jpi, l), "-");
  EXPECT_EQ(celula_pagina(campo_de("previsto"), l), celula_texto(campo_de("previsto"), l));
  for (const nucleo_comparado& x : fixture().j.nucleos) {
    if (x.nubase->nome != "17O") continue;
    EXPECT_EQ(celula_texto(campo_de("veredito_curto"), x), "J^pi concorda");
    EXPECT_EQ(celula_pagina(campo_de("veredito_curto"), x), "J\xcf\x80 concorda");
    EXPECT_EQ(celula_pagina(campo_de("mu"), x),
              "\xe2\x88\x92"
              "1.91");
  }
}

}  // namespace
}  // namespace medidas
