/*
 * Reads the table of recommended moments through libcsv and keeps the rows of zero excitation
 * energy. Physical lines are fed to the parser one at a time; its callbacks gather fields in
 * montador, which checks the header and passes each later record to a registro_iaea function.
 * Problems travel back as text and are thrown only once libcsv has returned. The general line
 * reader takes its header and record function from the caller, so it is not tied to this table.
 */
#include "fontes/iaea.h"

#include <csv.h>

#include <memory>
#include <vector>

#include "comum/linhas.h"
#include "comum/numero.h"

namespace medidas {
namespace {

const std::vector<std::string_view> cabecalho = {
    "z",      "n.n+n.z",     "symbol", "energy [keV]", "halflife", "spin", "magnetic dipole [nm]",
    "method", "description", "nsr",    "journal",      "indc"};
// Indices into a record, in the same order as cabecalho; the header check makes them valid, so
// both must change together.
enum {
  c_z,
  c_a,
  c_simbolo,
  c_energia,
  c_meia_vida,
  c_spin,
  c_mu,
  c_metodo,
  c_descricao,
  c_nsr,
  c_revista,
  c_indc
};

bool inteiro(std::string_view s, int& v) { return ler_natural(s, v, 4); }

// libcsv's reasons, in the program's language.
std::string motivo_csv(int e) {
  switch (e) {
    case CSV_EPARSE:
      return "aspas fora de lugar";
    case CSV_ENOMEM:
    case CSV_ETOOBIG:
      return "memória insuficiente";
    default:
      return "erro " + std::to_string(e) + " do leitor de CSV";
  }
}

// Collects fields as libcsv finds them and judges each record at its end.
struct montador {
  std::string arquivo;
  const std::vector<std::string_view>* cabecalho = nullptr;
  const registro_iaea* registro = nullptr;
  std::size_t linha = 1;  // the physical line being fed
  std::size_t registros = 0;
  std::vector<std::string> campos;
  // The first problem met. libcsv is C: nothing may unwind through it, so
  // the callbacks note the problem and the caller raises it afterwards.
  std::string erro;

  // Later problems are dropped, so the report names the first cause and not its consequences.
  void recusar(std::string motivo) {
    if (erro.empty()) erro = std::move(motivo);
  }

  void campo(const char* p, std::size_t n) {
    if (!erro.empty()) return;
    // Refuses the surplus field as it arrives, so a record never grows beyond the header's width.
    if (campos.size() == cabecalho->size()) {
      recusar("mais de " + std::to_string(cabecalho->size()) + " campos");
      return;
    }
    campos.emplace_back(p ? p : "", p ? n : 0);
  }

  void fim_registro() {
    if (!erro.empty()) return;
    const std::size_t numero = linha;
    ++registros;
    if (campos.size() != cabecalho->size()) {
      recusar(std::to_string(campos.size()) + " campos em vez de " +
              std::to_string(cabecalho->size()));
      return;
    }
    // The first record must match the header name by name and is not passed on. A renamed or moved
    // column therefore stops the reading before its values can be mistaken for another's.
    if (registros == 1) {
      for (std::size_t k = 0; k < cabecalho->size(); ++k) {
        if (campos[k] != (*cabecalho)[k]) {
          recusar("cabeçalho inesperado: " + citar(campos[k]) + " em vez de " +
                  citar((*cabecalho)[k]));
          return;
        }
      }
      campos.clear();
      return;
    }
    // An empty string from the function means the record was accepted or deliberately skipped;
    // other text refuses the file.
    if (std::string m = (*registro)(campos, numero); !m.empty()) {
      recusar(std::move(m));
      return;
    }
    campos.clear();
  }
};

extern "C" void ao_campo(void* p, std::size_t n, void* dados) {
  static_cast<montador*>(dados)->campo(static_cast<const char*>(p), n);
}
extern "C" void ao_fim(int, void* dados) { static_cast<montador*>(dados)->fim_registro(); }

// Owns the parser's buffer and frees it on every exit, including a throw. Copying is forbidden
// because two copies would free the same buffer.
struct analisador {
  csv_parser p;
  analisador() {
    // Strict: a quote inside an unquoted field is an error, as RFC 4180 has it.
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  }
  ~analisador() { csv_free(&p); }
  analisador(const analisador&) = delete;
  analisador& operator=(const analisador&) = delete;
};

class leitura_csv {
 public:
  // Only addresses of the header and the function are kept, so both must outlive this object.
  leitura_csv(const std::string& arquivo, const std::vector<std::string_view>& cabecalho,
              const registro_iaea& registro) {
    m_.arquivo = arquivo;
    m_.cabecalho = &cabecalho;
    m_.registro = &registro;
  }

  // One physical line, given with its LF.
  void linha(std::string_view l) {
    // The line end is fed before the counter advances, so errors raised by either piece carry the
    // number of the current line.
    dar(l);
    dar("\n");
    ++m_.linha;
  }

  void fim() {
    // Flushes what the parser still holds, which may call the callbacks once more; hence the check
    // that follows.
    const int r = csv_fini(&a_.p, ao_campo, ao_fim, &m_);
    verificar();
    // The counter already points past the last line fed, so one is taken off.
    if (r != 0) lancar_erro_dados(m_.arquivo, m_.linha - 1, "aspas abertas e nunca fechadas");
    if (m_.registros == 0) lancar_erro_dados(m_.arquivo, 0, "arquivo vazio");
  }

 private:
  void dar(std::string_view s) {
    const std::size_t n = csv_parse(&a_.p, s.data(), s.size(), ao_campo, ao_fim, &m_);
    // The callbacks' own message goes first, ahead of a syntax error from the same piece.
    verificar();
    // libcsv stops early on an error, and a count short of the input is how it shows.
    if (n != s.size()) {
      lancar_erro_dados(m_.arquivo, m_.linha, "CSV malformado: " + motivo_csv(csv_error(&a_.p)));
    }
  }

  void verificar() {
    if (!m_.erro.empty()) lancar_erro_dados(m_.arquivo, m_.linha, m_.erro);
  }

  analisador a_;
  montador m_;
};

}  // namespace

void ler_linhas_iaea(leitor_linhas& f, const std::vector<std::string_view>& cabecalho,
                     const registro_iaea& registro) {
  leitura_csv l(f.caminho(), cabecalho, registro);
  std::string_view linha;
  while (f.proxima(linha)) l.linha(linha);
  l.fim();
}

iaea ler_iaea(leitor_linhas& f) {
  iaea r;
  const std::string arquivo = f.caminho();
  ler_linhas_iaea(f, cabecalho, [&](const std::vector<std::string>& campos, std::size_t numero) {
    estado_iaea e;
    if (!inteiro(campos[c_z], e.z) || !inteiro(campos[c_a], e.a))
      return "Z ou A não é um número: " + citar(campos[c_z]) + ", " + citar(campos[c_a]);
    // Compared as text, so only an energy written exactly "0" is kept. Z and A were checked before
    // this, so a bad number in a skipped row is still an error.
    if (campos[c_energia] != "0") return std::string();
    e.linha = numero;
    e.jp = ler_jpi(campos[c_spin]);
    // An unreadable spin or moment adds a warning and the row stays, unlike a bad Z or A, which
    // ends the reading.
    if (!e.jp.legivel) r.avisos.push_back({arquivo, numero, "spin", e.jp.texto});
    e.mu = ler_momento(campos[c_mu]);
    if (!e.mu.legivel()) r.avisos.push_back({arquivo, numero, "magnetic dipole", e.mu.texto});
    e.metodo = campos[c_metodo];
    e.referencia = referencia_iaea(campos[c_nsr], campos[c_revista]);
    r.estados.push_back(std::move(e));
    return std::string();
  });
  return r;
}

std::string referencia_iaea(const std::string& nsr, const std::string& revista) {
  std::string s = nsr;
  if (!revista.empty()) {
    // The separator appears only between two non-empty parts: "X" and "Y" give "X, Y", and "Y"
    // alone stays "Y".
    s += s.empty() ? "" : ", ";
    s += revista;
  }
  return s;
}

iaea ler_iaea(const std::string& caminho) {
  leitor_linhas f(caminho);
  return ler_iaea(f);
}

}  // namespace medidas
