// Runs every command of a guide written in Markdown and checks that the
// output the guide quotes is what the programs print now, so that the guide
// never goes stale.
//
//   guia_confere GUIA.md [--programas PASTA...]              check; 0 when all agree
//   guia_confere GUIA.md --mostrar [--programas PASTA...]    each command and its output now
//   guia_confere GUIA.md --escrever [--programas PASTA...]   the quotes rewritten from it
//
// The guide's commands live in fenced blocks marked `console`:
//
//   ```console
//   $ camadas_ic 9 19
//   Núcleo 19F (Z = 9, N = 10, A = 19)
//   [...]
//   Resíduo alcançado: [...]
//   ```
//
// A line "$ COMMAND" is run by /bin/sh (a line ending in a backslash goes on
// on the next one); the lines after it, up to the next command or the end of
// the block, are its standard output, byte for byte but for the line ends
// ("\r\n" reads as "\n"). "[...]" alone on a line
// stands for any number of lines the guide leaves out; inside a line, for any
// text (a residual that differs from one compiler to the next). A block
// marked `text` is a quote that is not run; a fenced block of any other kind
// is refused, so that no command of the guide goes unchecked.
//
// Every command runs in one scratch folder, in the guide's order (a command
// may read what an earlier one wrote), with standard input /dev/null and
// PASTA... first in PATH, so that the guide names the programs as a student
// types them. Standard error is not compared (progress lines go there) but
// is shown when a command differs. A command must end with status 0: one that
// shows a refusal ends with `; echo "status $?"`.
//
// --escrever keeps the quote's "[...]" lines and the lines that still match,
// and puts in what the programs print now where the quote differs; check the
// change with git diff before committing it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "programas/rodar.h"

namespace {

constexpr std::string_view reticencias = "[...]";

struct comando {
  std::size_t linha = 0;           // of "$ " in the guide, 1-based
  std::string texto;               // as sh reads it
  std::vector<std::string> saida;  // the quote
  std::size_t primeira = 0;        // guide line of the quote's first line
  std::size_t fim = 0;             // guide line after the quote (0-based index into the lines)
};

// The lines of a text, each without its end, "\n" or "\r\n" (the dialogue
// ends its lines as a console does); a last line without an end is a line.
std::vector<std::string> linhas(const std::string& s) {
  std::vector<std::string> v;
  std::size_t de = 0;
  while (de < s.size()) {
    std::size_t nl = s.find('\n', de);
    if (nl == std::string::npos) nl = s.size();
    std::size_t ate = nl;
    if (ate > de && ate < s.size() && s[ate - 1] == '\r') --ate;
    v.push_back(s.substr(de, ate - de));
    de = nl + 1;
  }
  return v;
}

bool erro_de_formato(const std::string& guia, std::size_t linha, const std::string& msg) {
  std::cerr << guia << ":" << linha << ": " << msg << "\n";
  return false;
}

// The commands of the guide's console blocks; false, with the reason on
// stderr, when a fenced block is neither console nor text, or is not closed.
bool ler_guia(const std::string& guia, const std::vector<std::string>& l,
              std::vector<comando>& cs) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind("```", 0) != 0) continue;
    const std::string tipo = l[i].substr(3);
    const std::size_t abre = i;
    std::size_t fecha = i + 1;
    while (fecha < l.size() && l[fecha] != "```") ++fecha;
    if (fecha == l.size()) return erro_de_formato(guia, abre + 1, "a fenced block is not closed");
    if (tipo == "text") {
      i = fecha;
      continue;
    }
    if (tipo != "console") {
      return erro_de_formato(guia, abre + 1,
                             "a fenced block \"```" + tipo +
                                 "\" is not run; mark commands ```console (run and checked) "
                                 "and quotes ```text");
    }
    for (std::size_t k = abre + 1; k < fecha;) {
      if (l[k].rfind("$ ", 0) != 0) {
        return erro_de_formato(guia, k + 1, "a console block's line before its first \"$ \"");
      }
      comando c;
      c.linha = k + 1;
      c.texto = l[k].substr(2);
      while (!c.texto.empty() && c.texto.back() == '\\' && k + 1 < fecha) {
        c.texto += '\n';
        c.texto += l[++k];
      }
      c.primeira = ++k + 1;
      while (k < fecha && l[k].rfind("$ ", 0) != 0) c.saida.push_back(l[k++]);
      c.fim = k;
      cs.push_back(c);
    }
    i = fecha;
  }
  return true;
}

// A quoted line against a printed one, "[...]" inside it matching any text.
bool casa(std::string_view q, std::string_view o) {
  std::size_t p = q.find(reticencias);
  if (p == std::string_view::npos) return q == o;
  if (o.substr(0, p) != q.substr(0, p)) return false;
  std::size_t em = p;
  q.remove_prefix(p + reticencias.size());
  while ((p = q.find(reticencias)) != std::string_view::npos) {
    const std::size_t achou = o.find(q.substr(0, p), em);
    if (achou == std::string_view::npos) return false;
    em = achou + p;
    q.remove_prefix(p + reticencias.size());
  }
  return o.size() >= em + q.size() && o.substr(o.size() - q.size()) == q;
}

// One step of the alignment of the quote with the output.
enum class passo { igual, omitida, so_na_citacao, so_na_saida };

// The alignment with the fewest lines in one and not the other (an edit
// distance over lines); "[...]" lines take any run of printed lines free.
std::vector<passo> alinhar(const std::vector<std::string>& q, const std::vector<std::string>& o) {
  const std::size_t n = q.size(), m = o.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = n + 1; i-- > 0;) {
    for (std::size_t j = m + 1; j-- > 0;) {
      if (i == n) {
        d[i][j] = m - j;
      } else if (q[i] == reticencias) {
        d[i][j] = j == m ? d[i + 1][j] : std::min(d[i + 1][j], d[i][j + 1]);
      } else if (j == m) {
        d[i][j] = d[i + 1][j] + 1;
      } else {
        d[i][j] = std::min(d[i + 1][j], d[i][j + 1]) + 1;
        if (casa(q[i], o[j])) d[i][j] = std::min(d[i][j], d[i + 1][j + 1]);
      }
    }
  }
  std::vector<passo> r;
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && q[i] == reticencias) {
      // Between equal alignments, the one that ends the omission first
      // keeps the quoted lines after it.
      if (d[i + 1][j] == d[i][j]) {
        r.push_back(passo::igual);  // the marker itself, kept
        ++i;
      } else {
        r.push_back(passo::omitida);
        ++j;
      }
    } else if (i < n && j < m && casa(q[i], o[j]) && d[i + 1][j + 1] == d[i][j]) {
      r.push_back(passo::igual);
      ++i, ++j;
    } else if (i < n && d[i + 1][j] + 1 == d[i][j]) {
      r.push_back(passo::so_na_citacao);
      ++i;
    } else {
      r.push_back(passo::so_na_saida);
      ++j;
    }
  }
  return r;
}

bool concorda(const std::vector<passo>& a) {
  for (passo p : a) {
    if (p == passo::so_na_citacao || p == passo::so_na_saida) return false;
  }
  return true;
}

// The differences as a diff: "-" the guide's line (its number first), "+"
// the printed line (its number in the output), two lines of context.
void mostrar_diferencas(const comando& c, const std::vector<std::string>& o,
                        const std::vector<passo>& a) {
  struct item {
    char marca;
    std::size_t numero;
    const std::string* texto;
  };
  std::vector<item> it;
  std::size_t i = 0, j = 0;
  for (passo p : a) {
    if (p == passo::igual) {
      it.push_back({' ', c.primeira + i, &c.saida[i]});
      if (c.saida[i++] != reticencias) ++j;
    } else if (p == passo::omitida) {
      ++j;
    } else if (p == passo::so_na_citacao) {
      it.push_back({'-', c.primeira + i, &c.saida[i]});
      ++i;
    } else {
      it.push_back({'+', j + 1, &o[j]});
      ++j;
    }
  }
  std::size_t ultimo = 0;
  bool algum = false;
  for (std::size_t k = 0; k < it.size(); ++k) {
    bool perto = false;
    for (std::size_t v = (k >= 2 ? k - 2 : 0); v < it.size() && v <= k + 2; ++v) {
      perto = perto || it[v].marca != ' ';
    }
    if (!perto) continue;
    if (algum && k > ultimo + 1) std::cout << "  ...\n";
    const item& x = it[k];
    if (x.marca == '+') {
      std::cout << "  + output line " << x.numero << ": " << *x.texto << "\n";
    } else {
      std::cout << "  " << x.marca << " guide line " << x.numero << ": " << *x.texto << "\n";
    }
    ultimo = k;
    algum = true;
  }
}

// PATH with the programs' folders first, made absolute: the commands run in
// another folder.
std::string caminho_com(const std::vector<std::string>& pastas) {
  std::string p;
  for (const std::string& d : pastas) p += std::filesystem::absolute(d).string() + ":";
  const char* velho = std::getenv("PATH");
  return p + (velho != nullptr ? velho : "/usr/bin:/bin");
}

}  // namespace

int main(int argc, char** argv) {
  std::string guia;
  bool mostrar = false, escrever = false;
  std::vector<std::string> pastas;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--mostrar") {
      mostrar = true;
    } else if (a == "--escrever") {
      escrever = true;
    } else if (a == "--programas") {
      while (k + 1 < argc && std::string_view(argv[k + 1]).rfind("--", 0) != 0) {
        const std::string d = argv[++k];
        if (std::find(pastas.begin(), pastas.end(), d) == pastas.end()) pastas.push_back(d);
      }
    } else if (guia.empty() && a.rfind("--", 0) != 0) {
      guia = a;
    } else {
      guia.clear();
      break;
    }
  }
  if (guia.empty() || (mostrar && escrever)) {
    std::cerr << "uso: guia_confere GUIA.md [--mostrar | --escrever] [--programas PASTA...]\n";
    return 2;
  }
  std::ifstream f(guia, std::ios::binary);
  if (!f) {
    std::cerr << guia << ": cannot be read\n";
    return 2;
  }
  std::stringstream b;
  b << f.rdbuf();
  const std::string texto = b.str();
  std::vector<std::string> l = linhas(texto);
  std::vector<comando> cs;
  if (!ler_guia(guia, l, cs)) return 1;
  if (cs.empty()) {
    std::cerr << guia << ": no ```console block, nothing to check\n";
    return 1;
  }

  ::setenv("PATH", caminho_com(pastas).c_str(), 1);
  const std::string pasta = teste::pasta_temporaria();
  const std::filesystem::path volta = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  std::size_t diferem = 0;
  std::vector<std::vector<std::string>> novas(cs.size());
  for (std::size_t k = 0; k < cs.size(); ++k) {
    const comando& c = cs[k];
    const teste::corrida r = teste::rodar_programa("/bin/sh", {"-c", c.texto});
    const std::vector<std::string> o = linhas(r.saida);
    if (mostrar) {
      std::cout << "$ " << c.texto << "\n" << r.saida;
      if (!r.saida.empty() && r.saida.back() != '\n') std::cout << "\n";
      if (r.status != 0) std::cout << "(status " << r.status << ", signal " << r.sinal << ")\n";
      continue;
    }
    const std::vector<passo> a = alinhar(c.saida, o);
    for (std::size_t i = 0, j = 0, s = 0; s < a.size(); ++s) {
      if (a[s] == passo::igual) {
        novas[k].push_back(c.saida[i]);
        if (c.saida[i++] != reticencias) ++j;
      } else if (a[s] == passo::so_na_citacao) {
        ++i;
      } else {
        if (a[s] == passo::so_na_saida) novas[k].push_back(o[j]);
        ++j;
      }
    }
    const bool igual = concorda(a);
    if (igual && r.status == 0) continue;
    ++diferem;
    std::cout << guia << ":" << c.linha << ": $ " << c.texto << "\n";
    if (r.status != 0) {
      std::cout << "  ended with " << (r.sinal != 0 ? "signal " : "status ")
                << (r.sinal != 0 ? r.sinal : r.status)
                << " (the guide's commands end with 0; one that shows a refusal ends with "
                   "; echo \"status $?\")\n";
    }
    if (!igual) {
      std::cout << "  prints other lines than the guide quotes (- the guide's, + printed now):\n";
      mostrar_diferencas(c, o, a);
    }
    if (!r.erro.empty()) {
      std::cout << "  its standard error:\n";
      for (const std::string& e : linhas(r.erro)) std::cout << "  | " << e << "\n";
    }
  }
  std::filesystem::current_path(volta);
  teste::limpar(pasta);
  if (mostrar) return 0;

  if (escrever) {
    std::string s;
    std::size_t de = 0;
    for (std::size_t k = 0; k < cs.size(); ++k) {
      for (std::size_t i = de; i + 1 < cs[k].primeira; ++i) s += l[i] + "\n";
      for (const std::string& x : novas[k]) s += x + "\n";
      de = cs[k].fim;
    }
    for (std::size_t i = de; i < l.size(); ++i) s += l[i] + "\n";
    if (!texto.empty() && texto.back() != '\n') s.pop_back();
    std::ofstream(guia, std::ios::binary) << s;
    std::cout << guia << ": " << diferem << " of " << cs.size()
              << " commands' quotes written from what they print now\n";
    return 0;
  }
  if (diferem > 0) {
    std::string programas;
    for (const std::string& d : pastas) programas += " " + d;
    if (!programas.empty()) programas = " --programas" + programas;
    std::cout << guia << ": " << diferem << " of " << cs.size()
              << " commands print other than the guide quotes; each command's output now:\n  "
              << argv[0] << " " << guia << " --mostrar" << programas
              << "\nand the quotes rewritten from it (check with git diff):\n  " << argv[0] << " "
              << guia << " --escrever" << programas << "\n";
    return 1;
  }
  std::cout << guia << ": the " << cs.size() << " commands print what the guide quotes\n";
  return 0;
}
