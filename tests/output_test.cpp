// Free-form records, prompts and messages, byte for byte; and what happens
// when standard output refuses bytes.
#include "console/output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dialogo.h"
#include "harness.h"

namespace teste {
namespace {

using consola::item;

struct caso_registro {
  const char* canto;
  std::vector<item> itens;
  std::string bytes;
};

TEST(Output, RecordLayout) {
  const caso_registro linhas[] = {
      {"the record start blank and two blanks before a number after a text ending in a blank",
       {"Numero de neutrons (N): ", 30},
       " Numero de neutrons (N):  30\r\n"},
      {"character items are joined; the label's own blank stays",
       {"Spin: ", "7/2 ", "  Paridade: ", -1},
       " Spin: 7/2   Paridade:  -1\r\n"},
      {"text, integer, text, integer",
       {"Possiveis Spins: ", 2, "    ou    ", 5},
       " Possiveis Spins:  2     ou     5\r\n"},
      {"a real between texts",
       {"O valor do mu eh: ", 4.79f, "muN"},
       " O valor do mu eh:  4.79 muN\r\n"},
      {"reals between texts, whole numbers end in a full stop",
       {"j = ", 3.5f, "s = ", 0.5f, "l = ", 3.0f},
       " j =  3.5 s =  0.5 l =  3.\r\n"},
      {"15 bytes, CR LF included", {"Paridade: ", 1}, " Paridade:  1\r\n"},
      {"an empty record is a single blank", {""}, " \r\n"},
      {"trailing blanks of the last item stay before CR LF", {"abc  "}, " abc  \r\n"},
      {"an empty text between texts joins them", {"a", "", "b"}, " ab\r\n"},
      {"numbers next to numbers are separated", {1, 2, -3.5f, 0}, " 1 2 -3.5 0\r\n"},
      {"the extremes of the integer range",
       {0, -1, 2147483647, -2147483647 - 1},
       " 0 -1 2147483647 -2147483648\r\n"},
      {"a number first gets only the record start", {7, "x"}, " 7 x\r\n"},
      {"bytes are not changed",
       {std::string_view("\t\r\n\0\xff", 5)},
       std::string(" \t\r\n\0\xff\r\n", 8)},
  };
  for (const caso_registro& c : linhas) {
    SCOPED_TRACE(c.canto);
    memoria m;
    consola::registro(c.itens);
    EXPECT_EQ(m.r.saida, c.bytes);
    EXPECT_EQ(m.r.escritas, 1u) << "one write per statement";
  }
}

// Records are built in the stream buffer when they fit its free part and
// apart when they do not; either way one record is one write of exactly its
// bytes, also right at the buffer's size and with a number after a long text.
TEST(Output, RecordsAroundTheBufferSize) {
  const std::size_t cap = consola::capacidade_fluxo;
  struct caso {
    std::size_t texto;  // length of the text item
    bool numero;        // a real -1.913 after it
  };
  const caso linhas[] = {
      {cap - 3, false},  // record start + text + CR LF = the whole buffer
      {cap - 2, false},  // one byte over
      {cap - 30, true},  // fits, but not with the widest real's room
      {cap, true},      {3 * cap, false},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.texto);
    const std::string texto(c.texto, 'x');
    memoria m;
    if (c.numero)
      consola::registro({std::string_view(texto), -1.913f});
    else
      consola::registro({std::string_view(texto)});
    EXPECT_EQ(m.r.saida, " " + texto + (c.numero ? " -1.913" : "") + "\r\n");
    EXPECT_EQ(m.r.escritas, 1u);
  }
}

TEST(Output, PromptsAndMessages) {
  memoria m;
  consola::pedido(pedido_z);
  consola::pedido(pedido_a);
  consola::registro({"Numero de neutrons (N): ", 30});
  consola::mensagem("PAUSE");
  // A prompt is its bytes alone; the record after it keeps its start blank.
  EXPECT_EQ(m.r.saida, pedido_z + pedido_a + " Numero de neutrons (N):  30\r\n");
  EXPECT_EQ(m.r.escritas, 3u);
  EXPECT_EQ(m.r.erro, "PAUSE");
}

// A refused write holds its bytes and offers them again ahead of the next
// statement; when they no longer fit the 16384-byte buffer the run ends
// with the report of standard output.
TEST(Output, RefusedWritesAreHeldThenReported) {
  struct caso {
    const char* canto;
    std::size_t aceita;
    std::size_t registros;  // records of 25 bytes written
    std::string saida;
    std::size_t retidos;
    int status;
  };
  const std::string linha = " 0123456789012345678901\r\n";
  const std::string erro_pipe = relatorio(0, "Broken pipe", 6);
  const std::size_t cabem = consola::capacidade_fluxo / linha.size();
  const caso linhas[] = {
      {"refused once the first record is half out: the rest is held", 10, 1, linha.substr(0, 10),
       linha.size() - 10, -1},
      {"as many records as fit the buffer are held", 0, cabem, "", cabem * linha.size(), -1},
      {"the next one no longer fits: report and status 2", 0, cabem + 1, "", cabem * linha.size(),
       2},
  };
  for (const caso& c : linhas) {
    SCOPED_TRACE(c.canto);
    falhas f;
    f.saida_aceita = c.aceita;
    memoria m({}, f);
    m.rodar([&] {
      for (std::size_t i = 0; i < c.registros; ++i) consola::registro({"0123456789012345678901"});
    });
    EXPECT_EQ(m.r.saida, c.saida);
    EXPECT_EQ(consola::retidos(), c.retidos);
    EXPECT_EQ(m.r.status, c.status);
    EXPECT_EQ(m.r.erro, c.status == 2 ? erro_pipe : "");
  }
}

TEST(Output, HeldBytesGoFirstWhenTheChannelRecovers) {
  falhas f;
  f.saida_aceita = 3;
  memoria m({}, f);
  consola::registro({"abc"});
  consola::registro({"def"});
  EXPECT_EQ(m.r.saida, " ab");
  m.f.saida_aceita = std::string::npos;
  consola::pedido("?");
  EXPECT_EQ(m.r.saida, " abc\r\n def\r\n?");
  EXPECT_EQ(consola::retidos(), 0u);
}

// At the end of a normal run held bytes are offered once more; if they are
// still refused, output has been lost and the run must not end with 0.
TEST(Output, ClosingWithLostOutputIsAFailure) {
  falhas f;
  f.saida_aceita = 0;
  f.erro_saida = ENOSPC;
  memoria m({}, f);
  m.rodar([] {
    consola::registro({"x"});
    consola::fechar_saida();
  });
  EXPECT_EQ(m.r.status, 2);
  EXPECT_EQ(m.r.erro, relatorio(0, "No space left on device", 6));
}

}  // namespace
}  // namespace teste
