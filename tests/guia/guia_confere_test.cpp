// The guide's checker on small guides whose commands are the shell's own:
// it passes a guide whose quotes are what the commands print, fails one that
// differs naming the command and the lines, refuses commands it would not
// run, and writes the quotes again keeping what the guide left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programas/rodar.h"

namespace teste {
namespace {

// The build must define this macro as a string. The same text replaces CONFERE in the expected
// output, so the checker has to name itself by the path it was started with.
const std::string confere = MC_GUIA_CONFERE;

// The search resumes after the text just put in, so a replacement that contains de is not replaced
// again. de must not be empty: an empty one is found at each position and the loop would not end.
std::string trocar(std::string s, const std::string& de, const std::string& para) {
  for (std::size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size()) {
    s.replace(p, de.size(), para);
  }
  return s;
}

// The summary of a failed check; GUIA is the guide's path.
std::string resumo(int diferem, int de) {
  // de counts the commands in the guide, not those that differ: in "a line differs" echo ok agrees
  // and printf does not, which gives resumo(1, 2).
  return "GUIA: " + std::to_string(diferem) + " of " + std::to_string(de) +
         " commands print other than the guide quotes; each command's output now:\n"
         "  CONFERE GUIA --mostrar\n"
         "and the quotes rewritten from it (check with git diff):\n"
         "  CONFERE GUIA --escrever\n";
}

// One guide and what the checker must do with it. In these cases differences go to standard
// output, while a guide that cannot be checked is reported on standard error with nothing on
// standard output; both end with status 1.
struct caso {
  const char* nome;
  std::string guia;
  std::vector<std::string> opcoes;
  std::string saida;  // GUIA stands for the guide's path, CONFERE for the checker's
  std::string erro;
  int status;
};

TEST(GuiaConfere, Guides) {
  const caso casos[] = {
      // What the commands print, as quoted.
      {"agrees",
       "# Guia\n\n```console\n$ printf 'um\\ndois\\ntrês\\n'\num\ndois\ntrês\n"
       "$ echo fim\nfim\n```\n",
       {},
       "GUIA: the 2 commands print what the guide quotes\n",
       "",
       0},
      {"leaves lines and text out",
       "```console\n$ printf 'a\\nb\\nc\\nresíduo 3.1e-07 em 12\\nfim\\n'\na\n[...]\n"
       "resíduo [...] em [...]\nfim\n$ printf 'x\\ny\\nz\\n'\nx\n[...]\n```\n",
       {},
       "GUIA: the 2 commands print what the guide quotes\n",
       "",
       0},
      {"last line without a newline",
       "```console\n$ printf 'sem fim'\nsem fim\n```\n",
       {},
       "GUIA: the 1 commands print what the guide quotes\n",
       "",
       0},
      {"line ends of a console",
       "```console\n$ printf 'um\\r\\n\\r\\nfim'\num\n\nfim\n```\n",
       {},
       "GUIA: the 1 commands print what the guide quotes\n",
       "",
       0},
      {"one folder for all",
       "```console\n$ echo x > f\n$ cat f\nx\n```\n",
       {},
       "GUIA: the 2 commands print what the guide quotes\n",
       "",
       0},
      {"a text block is not run",
       "```text\n$ exit 1\n```\n\n```console\n$ echo a \\\n  b\na b\n```\n",
       {},
       "GUIA: the 1 commands print what the guide quotes\n",
       "",
       0},

      // Which command differs, and how.
      {"a line differs",
       "```console\n$ echo ok\nok\n$ printf 'um\\ndois\\ntres\\nquatro\\ncinco\\nseis\\n'\n"
       "um\nDOIS\ntres\nquatro\ncinco\nseis\n```\n",
       {},
       "GUIA:4: $ printf 'um\\ndois\\ntres\\nquatro\\ncinco\\nseis\\n'\n"
       "  prints other lines than the guide quotes (- the guide's, + printed now):\n"
       "    guide line 5: um\n"
       "  - guide line 6: DOIS\n"
       "  + output line 2: dois\n"
       "    guide line 7: tres\n"
       "    guide line 8: quatro\n" +
           resumo(1, 2),
       "",
       1},
      {"a line missing, a line more",
       "```console\n$ printf "
       "'1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\nnovo\\n'\n1\n2\n3\nvelho\n4\n5\n6\n7\n8\n"
       "```\n",
       {},
       "GUIA:2: $ printf '1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\nnovo\\n'\n"
       "  prints other lines than the guide quotes (- the guide's, + printed now):\n"
       "    guide line 4: 2\n"
       "    guide line 5: 3\n"
       "  - guide line 6: velho\n"
       "    guide line 7: 4\n"
       "    guide line 8: 5\n"
       "  ...\n"
       "    guide line 10: 7\n"
       "    guide line 11: 8\n"
       "  + output line 9: novo\n" +
           resumo(1, 1),
       "",
       1},
      {"status and standard error",
       "```console\n$ printf 'a\\n'; echo aviso >&2; exit 3\na\n```\n",
       {},
       "GUIA:2: $ printf 'a\\n'; echo aviso >&2; exit 3\n"
       "  ended with status 3 (the guide's commands end with 0; one that shows a refusal ends "
       "with ; echo \"status $?\")\n"
       "  its standard error:\n"
       "  | aviso\n" +
           resumo(1, 1),
       "",
       1},
      {"a quoted line the output does not reach",
       "```console\n$ echo a\na\n[...]\nb\n```\n",
       {},
       "GUIA:2: $ echo a\n"
       "  prints other lines than the guide quotes (- the guide's, + printed now):\n"
       "    guide line 3: a\n"
       "    guide line 4: [...]\n"
       "  - guide line 5: b\n" +
           resumo(1, 1),
       "",
       1},

      // No command goes unchecked.
      {"a block of another kind",
       "Texto.\n\n```sh\n$ camadas_ic 8 17\n```\n",
       {},
       "",
       "GUIA:3: a fenced block \"```sh\" is not run; mark commands ```console (run and "
       "checked) and quotes ```text\n",
       1},
      {"a block without a kind",
       "```\n$ camadas_ic 8 17\n```\n",
       {},
       "",
       "GUIA:1: a fenced block \"```\" is not run; mark commands ```console (run and "
       "checked) and quotes ```text\n",
       1},
      {"a line before the first command",
       "```console\nsaída\n$ echo a\na\n```\n",
       {},
       "",
       "GUIA:2: a console block's line before its first \"$ \"\n",
       1},
      {"a block not closed",
       "```console\n$ echo a\na\n",
       {},
       "",
       "GUIA:1: a fenced block is not closed\n",
       1},
      {"no command at all",
       "# Guia\n\nTexto.\n",
       {},
       "",
       "GUIA: no ```console block, nothing to check\n",
       1},

      // Each command's output as it is now.
      {"shows the output now",
       "```console\n$ printf 'a\\nb\\n'\nvelho\n$ printf 'c'; exit 4\nc\n```\n",
       {"--mostrar"},
       "$ printf 'a\\nb\\n'\na\nb\n$ printf 'c'; exit 4\nc\n(status 4, signal 0)\n",
       "",
       0},
  };
  for (const caso& c : casos) {
    const std::string pasta = pasta_temporaria();
    const std::string guia = pasta + "/guia.md";
    escrever(guia, c.guia);
    std::vector<std::string> args{guia};
    args.insert(args.end(), c.opcoes.begin(), c.opcoes.end());
    const corrida r = rodar_programa(confere, args);
    // With --mostrar the status is 0 even though the guide's first quote is outdated and its
    // second command ends with 4.
    EXPECT_EQ(r.status, c.status) << c.nome;
    // The guide's path is known only once the folder exists, so the table holds placeholders that
    // are filled in here.
    EXPECT_EQ(r.saida, trocar(trocar(c.saida, "CONFERE", confere), "GUIA", guia)) << c.nome;
    EXPECT_EQ(r.erro, trocar(c.erro, "GUIA", guia)) << c.nome;
    // Neither a check, passed or failed, nor --mostrar may write to the guide; no case here passes
    // --escrever.
    EXPECT_EQ(ler(guia), c.guia) << c.nome << ": the guide was changed";
    // The checks above are EXPECT, which does not leave the test, so the folder is removed and
    // later cases run even after a mismatch.
    limpar(pasta);
  }
}

// --escrever shows the differences as the check does, puts in what is
// printed now and keeps what the guide leaves out on purpose: the "[...]"
// lines, and a line with "[...]" that still matches.
TEST(GuiaConfere, WritesTheQuotesAgain) {
  const std::string pasta = pasta_temporaria();
  const std::string guia = pasta + "/guia.md";
  escrever(guia,
           "# Guia\n\nAntes.\n\n```console\n$ printf 'cabeça\\nmeio 1\\nmeio 2\\nresíduo 1e-9\\n"
           "novo\\n'\ncabeça\n[...]\nresíduo [...]\nvelho\n$ echo igual\nigual\n```\n\n"
           "```text\nnão é rodado\n```\nDepois.");
  const corrida r = rodar_programa(confere, {guia, "--escrever"});
  // Differences that were rewritten do not count as a failure, unlike in the plain check, which
  // ends with 1.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida,
            guia +
                ":6: $ printf 'cabeça\\nmeio 1\\nmeio 2\\nresíduo 1e-9\\nnovo\\n'\n"
                "  prints other lines than the guide quotes (- the guide's, + printed now):\n"
                "    guide line 8: [...]\n"
                "    guide line 9: resíduo [...]\n"
                "  - guide line 10: velho\n"
                "  + output line 5: novo\n" +
                guia + ": 1 of 2 commands' quotes written from what they print now\n");
  EXPECT_EQ(ler(guia),
            "# Guia\n\nAntes.\n\n```console\n$ printf 'cabeça\\nmeio 1\\nmeio 2\\nresíduo 1e-9\\n"
            "novo\\n'\ncabeça\n[...]\nresíduo [...]\nnovo\n$ echo igual\nigual\n```\n\n"
            "```text\nnão é rodado\n```\nDepois.");
  // The rewritten guide must pass a plain check, so what --escrever writes is read back as
  // agreeing.
  const corrida depois = rodar_programa(confere, {guia});
  EXPECT_EQ(depois.status, 0) << depois.saida;
  limpar(pasta);
}

// The folders named after --programas come first in PATH.
TEST(GuiaConfere, ProgramsFromTheirFolders) {
  const std::string pasta = pasta_temporaria();
  // The script prints its own name and arguments, $* joining them with spaces, so the quote
  // camadas_x 8 17 matches only if this script ran with both arguments.
  escrever(pasta + "/camadas_x", "#!/bin/sh\necho \"camadas_x $*\"\n");
  const std::string guia = pasta + "/guia.md";
  escrever(guia, "```console\n$ camadas_x 8 17\ncamadas_x 8 17\n```\n");
  // The script must be executable before the checker's shell looks it up; without that the rest
  // proves nothing, hence ASSERT.
  ASSERT_EQ(rodar_programa("/bin/chmod", {"+x", pasta + "/camadas_x"}).status, 0);
  const corrida r = rodar_programa(confere, {guia, "--programas", pasta});
  EXPECT_EQ(r.status, 0) << r.saida;
  EXPECT_EQ(r.saida, guia + ": the 1 commands print what the guide quotes\n");
  limpar(pasta);
}

}  // namespace
}  // namespace teste
