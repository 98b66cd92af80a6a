// The level reader on whole nuclides copied from the library's files
// (tests/fontes/dados), then on the same bytes broken one way at a time.
// Messages are asserted whole.
#include "fontes/niveis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fontes {
namespace {

// Checks a reader of column-based nuclide records by comparing what it keeps, and the text it
// throws, with tables of expected values. Most tests load a good file as one string and pass it to
// the reader under a fixed name; the error test first edits that string by line and column. The
// last three tests go through the path builder and the folder search instead, so the library opens
// the files itself. The tests share no state: strings are copied before they are edited, and a
// case does not depend on an earlier one.
std::string fixture(const std::string& nome) {
  std::ifstream f(std::string(MC_FIXTURE) + "/" + nome, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  EXPECT_FALSE(s.str().empty()) << nome;
  return s.str();
}

arquivo_niveis ler(const std::string& bytes) {
  // The name given here is the prefix of the messages that the error table expects, so changing
  // "t.dat" breaks each of them.
  medidas::leitor_linhas l("t.dat", bytes);
  return ler_niveis(l);
}

// Turns the outcome into one string so that a table can compare it. Only erro_dados is caught;
// another exception type leaves the function and fails the test.
std::string erro(const std::string& bytes) {
  try {
    ler(bytes);
  } catch (const medidas::erro_dados& e) {
    return e.what();
  }
  // Stands for "no exception". No expected message equals it, so bytes that read without complaint
  // fail the comparison and show this text.
  return "(lido sem erro)";
}

// One level of a real nuclide, every field the reader keeps.
TEST(Niveis, RealRecords) {
  using mv = meia_vida::tipo;
  struct caso {
    const char* canto;
    const char* arquivo;
    // Zero-based, unlike numero, which is the number kept from the file. They usually differ by
    // one, but in 35Na index 0 holds number 2, because of the repeated ground-state record.
    std::size_t indice;  // into the nuclide's levels
    int numero;
    // Compared as text, so the digits must survive as the file writes them: "0.050000" does not
    // pass as "0.05".
    const char* energia;
    const char* marca;
    const char* jpi;
    atribuicao a;
    bool medido, sistematica;
    mv t;
    // The field's text, empty when the half-life is unknown. A stable nuclide keeps "-1.000E+00"
    // here while its type is estavel, so the negative number must not be taken for seconds.
    const char* meia_vida;
    char flag;
    std::size_t gamas;
    std::size_t linha;
  };
  const caso casos[] = {
      // The five assignments the comparison keeps apart.
      {"a firm 2+", "24Si.dat", 1, 2, "1.879000", "", "2+", atribuicao::firme, false, false,
       mv::segundos, "1.000E-14", ' ', 0, 3},
      {"a tentative value in parentheses", "124In.dat", 2, 3, "0.050000", "", "(8-)",
       atribuicao::tentativa, false, false, mv::segundos, "3.700E+00", ' ', 0, 5},
      {"a tentative parity alone", "17F.dat", 27, 28, "8.200000", "", "3/2(-)",
       atribuicao::tentativa, false, false, mv::segundos, "6.518E-22", 'u', 0, 32},
      {"a candidate list", "124In.dat", 1, 2, "0.036530", "", "(1,2)+", atribuicao::candidatos,
       false, false, mv::desconhecida, "", ' ', 1, 3},
      {"an empty text, though the numbers hold a drawn spin", "24Si.dat", 2, 3, "3.441000", "", "",
       atribuicao::desconhecida, false, false, mv::desconhecida, "", ' ', 0, 4},
      {"an empty text, alone in its nuclide", "24N.dat", 0, 1, "0.000000", "", "",
       atribuicao::desconhecida, false, false, mv::desconhecida, "", ' ', 0, 2},
      {"a tentative J before its parity", "124In.dat", 4, 5, "0.179880", "", "(2)-",
       atribuicao::tentativa, false, false, mv::desconhecida, "", ' ', 2, 7},
      {"a J without parity", "131In.dat", 2, 3, "1.650000", "", "(3/2)", atribuicao::incompleta,
       false, false, mv::desconhecida, "", ' ', 0, 4},
      {"a parity alone", "24O.dat", 3, 4, "7.400000", "", "(-)", atribuicao::incompleta, false,
       false, mv::desconhecida, "", ' ', 0, 5},
      {"a lower bound, not split into values, relative to Y", "126Ag.dat", 1, 2, "0.100000", "Y",
       "(GE 8)", atribuicao::outra, false, false, mv::segundos, "9.200E-02", ' ', 0, 3},
      // NUBASE2020's marks on ground states, and the stable half-life.
      {"a ground state measured directly, stable", "3He.dat", 0, 1, "0.000000", "", "1/2+*",
       atribuicao::firme, true, false, mv::estavel, "-1.000E+00", ' ', 0, 2},
      {"a ground state from systematics", "3Li.dat", 0, 1, "0.000000", "", "3/2-#",
       atribuicao::sistematica, false, true, mv::desconhecida, "", ' ', 0, 2},
      // Energies relative to a band head of unknown energy.
      {"an energy relative to X", "44V.dat", 1, 2, "0.271000", "X", "(6)+", atribuicao::tentativa,
       false, false, mv::segundos, "1.500E-01", ' ', 0, 3},
      {"a ground state relative to X", "13F.dat", 0, 1, "0.000000", "X", "1/2+#",
       atribuicao::sistematica, false, true, mv::desconhecida, "", ' ', 0, 2},
      // The repeated ground-state record counts once; the next level keeps
      // its number and its gamma to the ground state.
      {"a repeated ground-state record", "35Na.dat", 0, 2, "0.000000", "", "3/2+#",
       atribuicao::sistematica, false, true, mv::segundos, "1.500E-03", ' ', 0, 2},
      {"the level after the repeat", "35Na.dat", 1, 3, "0.373100", "", "(5/2+)",
       atribuicao::tentativa, false, false, mv::desconhecida, "", ' ', 1, 4},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const arquivo_niveis f = ler(fixture(c.arquivo));
    // Fatal, because the next line takes element 0; the check on the index below is fatal for the
    // same reason.
    ASSERT_EQ(f.nuclideos.size(), 1u);
    const nuclideo& x = f.nuclideos[0];
    ASSERT_LT(c.indice, x.niveis.size());
    const nivel_medido& v = x.niveis[c.indice];
    EXPECT_EQ(v.numero, c.numero);
    EXPECT_EQ(v.texto_energia, c.energia);
    EXPECT_EQ(v.marca, c.marca);
    // A level is comparable exactly when its energy carries no mark: "Y" on 126Ag's level makes it
    // false, an empty mark makes it true.
    EXPECT_EQ(v.comparavel(), std::string(c.marca).empty());
    EXPECT_EQ(v.jp.texto, c.jpi);
    // Comparing the names instead of the enum values makes a failure print readable words; the
    // std::string on one side makes it a comparison of contents.
    EXPECT_EQ(texto_atribuicao(v.a), std::string(texto_atribuicao(c.a)));
    EXPECT_EQ(v.jp.medido, c.medido);
    EXPECT_EQ(v.jp.sistematica, c.sistematica);
    EXPECT_EQ(v.t.t, c.t);
    EXPECT_EQ(v.t.texto, c.meia_vida);
    EXPECT_EQ(v.flag_spin, c.flag);
    EXPECT_EQ(v.gamas.size(), c.gamas);
    EXPECT_EQ(v.linha, c.linha);
  }
}

// The identification record and the counts, on the nuclides above.
TEST(Niveis, Nuclides) {
  struct caso {
    const char* arquivo;
    const char* nome;
    int a, z;
    // Kept levels and skipped repeats are counted apart: 35Na has 3 and 1, so its file holds four
    // level records.
    std::size_t niveis, repetidos;
    const char* sn;
    const char* sp;
  };
  const caso casos[] = {
      {"24Si.dat", "24Si", 24, 14, 3, 0, "21.276000", "3.291857"},
      {"124In.dat", "124In", 124, 49, 8, 0, "5.510063", "10.742566"},
      {"35Na.dat", "35Na", 35, 11, 3, 1, "1.920000", "22.299000"},
      {"13F.dat", "13F", 13, 9, 1, 0, "0.000000", "-2.728000"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const arquivo_niveis f = ler(fixture(c.arquivo));
    ASSERT_EQ(f.nuclideos.size(), 1u);
    const nuclideo& x = f.nuclideos[0];
    EXPECT_EQ(x.nome, c.nome);
    EXPECT_EQ(x.a, c.a);
    EXPECT_EQ(x.z, c.z);
    EXPECT_EQ(x.niveis.size(), c.niveis);
    EXPECT_EQ(x.repetidos, c.repetidos);
    EXPECT_EQ(x.sn, c.sn);
    EXPECT_EQ(x.sp, c.sp);
    // Compares addresses, not contents: the lookup must return a pointer into f itself, which is
    // valid only while f lives. A mass that the file lacks gives a null pointer.
    EXPECT_EQ(procurar(f, c.a), &x);
    EXPECT_EQ(procurar(f, c.a + 1), nullptr);
  }
  // The gammas of 124In's level 5, as published.
  const arquivo_niveis f = ler(fixture("124In.dat"));
  // Index 4 is level 5 here, since this nuclide has no repeated record to shift the numbers.
  const nivel_medido& v = f.nuclideos[0].niveis[4];
  ASSERT_EQ(v.gamas.size(), 2u);
  // The final state is a level number, not an index. The energies confirm it: level 5 at 0.179880
  // less level 2 at 0.036530 gives 0.14335, beside the published 0.1433.
  EXPECT_EQ(v.gamas[0].final, 2);
  EXPECT_EQ(v.gamas[0].energia, 0.1433);
  EXPECT_EQ(v.gamas[0].pg, 1.986e-01);
  EXPECT_EQ(v.gamas[0].pe, 2.110e-01);
  EXPECT_EQ(v.gamas[0].icc, 6.260e-02);
  EXPECT_EQ(v.gamas[1].final, 1);
}

// The same element's nuclides follow one another in one file.
TEST(Niveis, TwoNuclidesOfOneElement) {
  // 25Si's copy of 24Si's record: the symbol's mass (columns 2-3) and A
  // (columns 7-10) rewritten.
  const std::string si = fixture("24Si.dat");
  // The pieces are 1, 2, 3 and 4 characters long, ten in all, so the columns after A stay in
  // place. Z is left at 14, as a second element in the file would be refused.
  const std::string dois = si + si.substr(0, 1) + "25" + si.substr(3, 3) + "  25" + si.substr(10);
  const arquivo_niveis f = ler(dois);
  ASSERT_EQ(f.nuclideos.size(), 2u);
  EXPECT_EQ(f.nuclideos[1].nome, "25Si");
  EXPECT_EQ(f.nuclideos[1].linha, 5u);
  EXPECT_EQ(procurar(f, 25), &f.nuclideos[1]);
}

// Replaces text at a one-based line and column, the way the messages count them. Replacements as
// long as the original keep later columns aligned. An empty antes matches anywhere and makes this
// an insertion, which is how the blank-line case is built.
std::string trocar(std::string s, std::size_t linha, std::size_t coluna, const std::string& antes,
                   const std::string& depois) {
  std::size_t p = 0;
  for (std::size_t k = 1; k < linha; ++k) p = s.find('\n', p) + 1;
  p += coluna - 1;
  // Guards the test's own assumption: if a fixture changes, this names the line whose old text is
  // no longer there, apart from the mismatch in the message that may follow.
  EXPECT_EQ(s.substr(p, antes.size()), antes) << "linha " << linha;
  return s.replace(p, antes.size(), depois);
}

std::string sem_linha(std::string s, std::size_t linha) {
  std::size_t p = 0;
  for (std::size_t k = 1; k < linha; ++k) p = s.find('\n', p) + 1;
  return s.erase(p, s.find('\n', p) - p + 1);
}

// Every fault is one line naming the file and the line.
TEST(Niveis, Errors) {
  const std::string si = fixture("24Si.dat");
  const std::string in = fixture("124In.dat");
  struct caso {
    const char* canto;
    std::string bytes;
    const char* mensagem;
  };
  const caso casos[] = {
      // Counts that the identification record does not announce.
      {"one level fewer than announced", sem_linha(si, 4),
       "t.dat: linha 1: 24Si anuncia 3 níveis e o arquivo traz 2"},
      {"one level more than announced", trocar(si, 1, 16, "    3", "    2"),
       "t.dat: linha 1: 24Si anuncia 2 níveis e o arquivo traz 3"},
      {"one gamma fewer than the nuclide announces", trocar(in, 1, 21, "    4", "    5"),
       "t.dat: linha 1: 124In anuncia 5 gamas e o arquivo traz 4"},
      {"a level's gamma missing, another level next", sem_linha(in, 9),
       "t.dat: linha 7: o nível 5 anuncia 2 gamas e o arquivo traz 1"},
      {"a level's only gamma missing", sem_linha(in, 11),
       "t.dat: linha 10: o nível 6 anuncia 1 gamas e o arquivo traz 0"},
      {"a gamma missing at the file's end", trocar(in, 13, 35, "  0", "  1"),
       "t.dat: linha 13: o nível 8 anuncia 1 gamas e o arquivo traz 0"},
      {"a gamma no level announces", trocar(in, 3, 35, "  1", "  0"),
       "t.dat: linha 4: registro de gama que nenhum nível anuncia"},
      // Records that are not of the layout.
      {"an energy that is not a number", trocar(si, 3, 6, " 1.879000", " 1.8790x0"),
       "t.dat: linha 3: registro de nível: a energia (colunas 5-14) não é um número de MeV: "
       "\"1.8790x0\""},
      {"a negative energy", trocar(si, 3, 6, " 1.879000", "-1.879000"),
       "t.dat: linha 3: registro de nível: a energia (colunas 5-14) não é um número de MeV: "
       "\"-1.879000\""},
      {"a half-life that is not a number", trocar(si, 3, 26, "1.000E-14", "1.000E-1a"),
       "t.dat: linha 3: registro de nível: a meia-vida (colunas 25-34) não é um número de "
       "segundos: \"1.000E-1a\""},
      {"a gamma count that is not a number", trocar(si, 3, 35, "  0", "  ?"),
       "t.dat: linha 3: registro de nível: o número de gamas (colunas 35-37) não é inteiro: "
       "\"?\""},
      {"a level number out of turn", trocar(si, 3, 1, "  2", "  4"),
       "t.dat: linha 3: nível 4 depois do nível 1"},
      {"a gamma energy that is not a number", trocar(in, 4, 45, "    0.0365", "    0.03-5"),
       "t.dat: linha 4: registro de gama: a energia (colunas 45-54) não é um número: "
       "\"0.03-5\""},
      {"an identification count that is not a number", trocar(si, 1, 16, "    3", "   3a"),
       "t.dat: linha 1: registro de identificação: o campo (colunas 16-20) não é inteiro: "
       "\"3a\""},
      {"a name that does not start with A", trocar(si, 1, 2, "24Si", "42Si"),
       "t.dat: linha 1: registro de identificação: o nome \"42Si\" não começa por A (24)"},
      {"two elements in one file", si + fixture("3He.dat"),
       "t.dat: linha 5: 3He tem Z 2 num arquivo do elemento de Z 14"},
      {"a level before any nuclide", sem_linha(si, 1),
       "t.dat: linha 1: registro de nível antes do primeiro nuclídeo"},
      {"a blank line", trocar(si, 2, 1, "", "\n"), "t.dat: linha 2: linha em branco"},
      // The file itself.
      {"an empty file", "", "t.dat: arquivo vazio"},
      {"a file cut inside a record", si.substr(0, si.size() - 20),
       "t.dat: linha 4: a última linha não termina: o arquivo foi cortado"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    EXPECT_EQ(erro(c.bytes), c.mensagem);
  }
}

TEST(Niveis, MissingFile) {
  try {
    // The path builder pads Z to three digits, 12 becoming z012.dat, and does not complain about
    // the absent folder; the error comes with the path in front.
    ler_niveis(caminho_niveis("/nao/existe", 12));
    FAIL() << "read a missing file";
  } catch (const medidas::erro_dados& e) {
    EXPECT_STREQ(e.what(), "/nao/existe/z012.dat: arquivo ou pasta inexistente");
  }
}

// A nucleus' levels from a data folder, or why there are none.
TEST(Niveis, SearchInADataFolder) {
  const std::string dados = MC_DADOS;
  const busca_niveis mg = buscar_niveis(dados, 12, 24);
  // Fatal, because the lines below dereference the optional.
  ASSERT_TRUE(mg.x.has_value());
  EXPECT_EQ(mg.x->nome, "24Mg");
  EXPECT_EQ(mg.x->niveis.size(), 186u);
  struct caso {
    const char* canto;
    std::string pasta;
    int z, a;
    const char* sem;
  };
  // These are ordinary answers, not exceptions: the optional stays empty and sem carries the
  // reason.
  const caso casos[] = {
      {"beyond the shipped files", dados, 83, 209,
       "os arquivos do RIPL-3 copiados vão de He (Z = 2) a Sn (Z = 50)"},
      {"a mass the file lacks", dados, 12, 99, "o RIPL-3 não tem este nuclídeo"},
      {"a folder without the library", std::string(MC_FIXTURE), 12, 24,
       "a pasta de dados não tem niveis/"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.canto);
    const busca_niveis b = buscar_niveis(c.pasta, c.z, c.a);
    EXPECT_FALSE(b.x.has_value());
    EXPECT_EQ(b.sem, c.sem);
  }
  // The library's folder is there, the element's file is not: an error.
  try {
    // The parent of the fixture folder has a niveis/ folder without z012.dat. That separates this
    // case from the one above, where the folder itself is absent and only a reason is returned.
    buscar_niveis(std::string(MC_FIXTURE) + "/..", 12, 24);
    FAIL() << "a missing level file was not refused";
  } catch (const medidas::erro_dados& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string(MC_FIXTURE) + "/../niveis/z012.dat: arquivo ou pasta inexistente");
  }
}

// The reader and the library's own numbers agree on every shipped file: the
// counts are checked as they are read, and what it keeps adds up.
TEST(Niveis, EveryShippedFile) {
  std::size_t nuclideos = 0, niveis = 0, repetidos = 0, marcados = 0;
  // One counter for each kind of assignment, indexed by the enum's value, so n_atribuicoes must
  // stay above the largest of them.
  std::size_t por[n_atribuicoes] = {};
  for (int z = 2; z <= 50; ++z) {
    // Not wrapped in a try: a file that the reader refuses throws out of the test and fails it
    // with the reader's message.
    const arquivo_niveis f = ler_niveis(caminho_niveis(std::string(MC_DADOS) + "/niveis", z));
    for (const nuclideo& x : f.nuclideos) {
      EXPECT_EQ(x.z, z);
      ++nuclideos;
      niveis += x.niveis.size();
      repetidos += x.repetidos;
      for (const nivel_medido& v : x.niveis) {
        ++por[static_cast<std::size_t>(v.a)];
        marcados += !v.comparavel();
      }
    }
  }
  // data/README.md: 1,450 nuclides and 78,033 level records, two of them
  // the repeated ground states of 17Ne and 35Na.
  EXPECT_EQ(nuclideos, 1450u);
  // Repeats are left out of the kept levels and must be added back to reach the number of records:
  // 78,031 + 2 = 78,033.
  EXPECT_EQ(niveis + repetidos, 78033u);
  EXPECT_EQ(repetidos, 2u);
  std::size_t soma = 0;
  for (std::size_t n : por) soma += n;
  EXPECT_EQ(soma, niveis);
  // The uncertain-energy marks, as counted by column (X 183, Y 64, SP 42, W 2,
  // Z 1).
  EXPECT_EQ(marcados, 292u);
}

}  // namespace
}  // namespace fontes
