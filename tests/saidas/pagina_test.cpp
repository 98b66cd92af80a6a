// The page holds everything it shows (nothing to fetch, nothing beside it),
// one table row per ground state; and the three new outputs of the program,
// through the real executable: the bytes the library makes, and a failed
// write that leaves no file, says the system's reason and exits 1.
#include "saidas/pagina.h"
#include "comum/sistema.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comparacao/mistura.h"
#include "fontes/dados_medidos.h"
#include "modelo/moments.h"
#include "saidas/niveis_pagina.h"
#include "saidas/painel.h"
#include "saidas/recursos.h"
#include "saidas/resumo.h"
#include "saidas/svg.h"

namespace medidas {
namespace {

namespace fs = std::filesystem;

struct dados {
  medidos m;
  nucleos_comparados j;
};

dados carregar_fixture() {
  camadas::modo_fp();
  dados d;
  d.m = carregar(MC_FIXTURE_FIGURAS);
  d.j = juntar(d.m.nb, d.m.ia);
  ligar_ic(d.j, d.m.ic);
  return d;
}

std::string pagina_fixture(const dados& d) {
  return pagina_html(d.j.nucleos, d.m, resumir(d.j, d.m.nb, d.m.ia), fazer_schmidt(d.j.nucleos),
                     fazer_carta(d.j.nucleos));
}

std::size_t contar(const std::string& s, const std::string& t) {
  std::size_t n = 0;
  for (std::size_t k = s.find(t); k != std::string::npos; k = s.find(t, k + 1)) ++n;
  return n;
}

// Every value of attribute `nome` in s.
std::vector<std::string> valores(const std::string& s, const std::string& nome) {
  std::vector<std::string> r;
  const std::string chave = " " + nome + "=\"";
  for (std::size_t k = s.find(chave); k != std::string::npos; k = s.find(chave, k + 1)) {
    const std::size_t a = k + chave.size();
    r.push_back(s.substr(a, s.find('"', a) - a));
  }
  return r;
}

TEST(Pagina, HoldsEverythingItShows) {
  const dados d = carregar_fixture();
  const std::string p = pagina_fixture(d);
  EXPECT_EQ(p.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(p.find("<meta charset=\"utf-8\">"), std::string::npos);
  // Nothing to fetch: no stylesheet, script or image from elsewhere; every
  // reference points inside the page, and the icon is an empty one in the
  // page itself, so that no browser asks for the server's /favicon.ico. The
  // only address is the SVG namespace.
  EXPECT_EQ(contar(p, "<link"), 1u);
  EXPECT_EQ(contar(p, "<link rel=\"icon\" href=\"data:,\">"), 1u);
  EXPECT_EQ(contar(p, " src="), 0u);
  EXPECT_EQ(contar(p, "@import"), 0u);
  for (const std::string& h : valores(p, "href"))
    EXPECT_TRUE(h.rfind('#', 0) == 0 || h == "data:,") << h;
  EXPECT_EQ(contar(p, "url("), contar(p, "url(#"));
  EXPECT_EQ(contar(p, "://"), contar(p, "http://www.w3.org/2000/svg"));
  EXPECT_EQ(contar(p, "<svg "), 2u);
  EXPECT_EQ(contar(p, "<?xml"), 0u);  // inline SVG has no declaration
  EXPECT_EQ(contar(p, "id=\"fig-schmidt\""), 1u);
  EXPECT_EQ(contar(p, "id=\"fig-carta\""), 1u);
  EXPECT_EQ(contar(p, "<script>"), 1u);
  // The summary as a table: a row per score, each with its three shares.
  EXPECT_EQ(contar(p, "<table id=\"tabela-resumo\">"), 1u);
  EXPECT_EQ(contar(p, "<th scope=\"row\">"), 7u);
  // The table's rows are the panel's data, one per ground state, in the
  // table's order (painel_test), whole in the page.
  EXPECT_EQ(contar(p, dados_painel(d.j.nucleos, d.m)), 1u);
  EXPECT_EQ(contar(p, "<script type=\"application/json\" id=\"dados-painel\">"), 1u);
  // No level schemes given: an empty object where the script looks.
  EXPECT_EQ(contar(p, "<script type=\"application/json\" id=\"dados-esquemas\">{}</script>"), 1u);
  // One header per column: the mixing columns with the others.
  EXPECT_EQ(contar(p, "data-campo="), 17u);
  EXPECT_EQ(contar(p, "data-campo=\"veredito_mistura\""), 1u);
  // Every id once.
  std::vector<std::string> ids = valores(p, "id");
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Pagina, EscapesMarkup) {
  struct caso {
    const char* de;
    const char* para;
  };
  const caso casos[] = {
      {"", ""},
      {"209Bi", "209Bi"},
      {"a<b", "a&lt;b"},
      {"x > 1 & y", "x &gt; 1 &amp; y"},
      {"\"junto\"", "&quot;junto&quot;"},
      {"&amp;", "&amp;amp;"},
      {"J\xcf\x80 n\xc3\xa3o", "J\xcf\x80 n\xc3\xa3o"},  // UTF-8 passes as it is
  };
  for (const caso& c : casos) EXPECT_EQ(escapar(c.de), c.para) << c.de;
}

struct resultado {
  int status = -1;
  std::string erro;
};

// Runs camadas_medidas on the fixture with `args`; standard output to
// /dev/null, standard error captured.
resultado rodar(const std::vector<std::string>& args) {
  int p[2];
  if (::pipe(p) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(p[1], 2);
    ::close(p[0]);
    ::close(p[1]);
    const int nulo = ::open("/dev/null", O_WRONLY);
    ::dup2(nulo, 1);
    std::vector<std::string> todos = {MC_CAMADAS_MEDIDAS, "--dados", MC_FIXTURE_FIGURAS};
    todos.insert(todos.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(p[1]);
  resultado r;
  char b[4096];
  ssize_t n;
  while ((n = ::read(p[0], b, sizeof b)) > 0) r.erro.append(b, static_cast<std::size_t>(n));
  ::close(p[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string ler(const fs::path& f) {
  std::ifstream i(f, std::ios::binary);
  std::ostringstream o;
  o << i.rdbuf();
  return o.str();
}

struct pasta_temporaria {
  fs::path p;
  pasta_temporaria() {
    std::string t = (fs::temp_directory_path() / "figuras_test.XXXXXX").string();
    p = ::mkdtemp(t.data());
  }
  ~pasta_temporaria() {
    std::error_code e;
    fs::remove_all(p, e);
  }
  std::vector<std::string> conteudo() const {
    std::vector<std::string> r;
    for (const auto& x : fs::directory_iterator(p)) r.push_back(x.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST(Pagina, ProgramWritesWhatTheLibraryMakes) {
  const dados d = carregar_fixture();
  const pasta_temporaria t;
  const std::string h = (t.p / "pagina.html").string(), s = (t.p / "schmidt.svg").string(),
                    c = (t.p / "carta.svg").string();
  for (int vez = 0; vez < 2; ++vez) {  // the second run replaces the files with the same bytes
    const resultado r = rodar({"--html", h, "--svg-schmidt", s, "--svg-carta", c});
    EXPECT_EQ(r.status, 0) << r.erro;
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(t.conteudo(), (std::vector<std::string>{"carta.svg", "pagina.html", "schmidt.svg"}));
    EXPECT_EQ(ler(s), svg_schmidt(fazer_schmidt(d.j.nucleos), true));
    EXPECT_EQ(ler(c), svg_carta(fazer_carta(d.j.nucleos), true));
    EXPECT_EQ(ler(h), pagina_fixture(d));
  }
  // A figure is not a calculation for one nucleus.
  const resultado r = rodar({"8", "17", "--html", h});
  EXPECT_EQ(r.status, 2);
}

// With the terminal, the page and its data script beside it, wherever the
// page goes; the page holds no data of its own then.
TEST(Pagina, WithTheTerminalTheDataGoBesideThePage) {
  const dados d = carregar_fixture();
  const pasta_temporaria t;
  const std::string h = (t.p / "index.html").string();
  // The files the page loads are there already, as tools/wasm_build.sh puts
  // them: the program writes only the page and its data beside them.
  for (const char* f : {"terminal.js", "modelo_camadas2a.js", "xterm.js", "xterm.css"}) {
    std::ofstream(t.p / f) << "// " << f << "\n";
  }
  const resultado r = rodar({"--html", h, "--terminal"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(t.conteudo(),
            (std::vector<std::string>{"dados_pagina.js", "index.html", "modelo_camadas2a.js",
                                      "niveis_pagina.js", "terminal.js", "xterm.css", "xterm.js"}));
  EXPECT_EQ(ler(t.p / "xterm.js"), "// xterm.js\n");
  // The measured levels for the panel's own calculations: none in a folder
  // without the level files.
  EXPECT_EQ(ler(t.p / "niveis_pagina.js"), saidas::script_niveis(MC_FIXTURE_FIGURAS, d.j.nucleos));
  const diagrama_schmidt ds = fazer_schmidt(d.j.nucleos);
  const carta_nuclideos dc = fazer_carta(d.j.nucleos);
  const std::string p = ler(h);
  EXPECT_EQ(p, pagina_html(d.j.nucleos, d.m, resumir(d.j, d.m.nb, d.m.ia), ds, dc, true));
  EXPECT_EQ(ler(t.p / "dados_pagina.js"), carga_pagina(d.j.nucleos, d.m, ds, dc));
  EXPECT_EQ(contar(p, "<svg "), 0u);
  EXPECT_EQ(contar(p, "id=\"dados-painel\""), 0u);
  EXPECT_EQ(contar(p, "id=\"dados-esquemas\""), 0u);
  for (const char* s : {"xterm.js", "modelo_camadas2a.js", "terminal.js"}) {
    EXPECT_EQ(contar(p, std::string("<script src=\"") + s + "\"></script>"), 1u) << s;
  }
}

// The panel's level schemes go whole where the script reads them: in the
// page, or in the data script beside a page with the terminal.
TEST(Pagina, LevelSchemesWhereTheScriptReadsThem) {
  const dados d = carregar_fixture();
  const diagrama_schmidt ds = fazer_schmidt(d.j.nucleos);
  const carta_nuclideos dc = fazer_carta(d.j.nucleos);
  const resumo r = resumir(d.j, d.m.nb, d.m.ia);
  const std::string e = "{\"24Mg\":{\"titulo\":\"t\",\"svg\":\"\\u003csvg/>\"}}";
  EXPECT_EQ(contar(pagina_html(d.j.nucleos, d.m, r, ds, dc, false, e),
                   "<script type=\"application/json\" id=\"dados-esquemas\">" + e + "</script>"),
            1u);
  const std::string t = pagina_html(d.j.nucleos, d.m, r, ds, dc, true, e);
  EXPECT_EQ(contar(t, "24Mg\":{"), 0u);
  const std::string c = carga_pagina(d.j.nucleos, d.m, ds, dc, e);
  EXPECT_TRUE(c.ends_with(",\n\"esquemas\": " + e + "};\n")) << c.substr(c.size() - 200);
}

// Each new output, into places where it cannot be written.
TEST(Pagina, FailedWriteLeavesNoFile) {
  const pasta_temporaria t;
  const fs::path regular = t.p / "regular";
  { std::ofstream(regular) << "fica\n"; }
  const fs::path vazia = t.p / "vazia";
  fs::create_directory(vazia);
  // A directory nobody may write, even root: the kernel's own. The reason
  // is whatever the system says there, asked the same way.
  const std::string proibido = "/sys/figuras_test_nao_existe.svg";
  std::string motivo_proibido;
  {
    std::string tmp = "/sys/.figuras_test.XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd >= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
    }
    ASSERT_LT(fd, 0) << "/sys can be written here";
    motivo_proibido = motivo_sistema(errno);
  }
  struct caso {
    std::string caminho, motivo;
  };
  const caso casos[] = {
      {"/dev/full", "não há espaço no disco"},
      {(regular / "x.svg").string(), "um componente do caminho não é uma pasta"},
      {proibido, motivo_proibido},
      {vazia.string(), "é uma pasta"},
  };
  for (const char* opcao : {"--html", "--svg-schmidt", "--svg-carta"}) {
    for (const caso& c : casos) {
      const resultado r = rodar({opcao, c.caminho});
      EXPECT_EQ(r.status, 1) << opcao << " " << c.caminho;
      EXPECT_EQ(r.erro, "camadas_medidas: " + c.caminho + ": " + c.motivo + "\n") << opcao;
      EXPECT_EQ(t.conteudo(), (std::vector<std::string>{"regular", "vazia"})) << opcao;
      EXPECT_TRUE(fs::is_empty(vazia)) << opcao << " " << c.caminho;
      EXPECT_EQ(ler(regular), "fica\n");
      EXPECT_FALSE(fs::exists(proibido));
    }
  }
}

}  // namespace
}  // namespace medidas
