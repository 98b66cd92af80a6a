// The page's requests: the estimate, the refusals and the result as JSON,
// with the default space of each nucleus and the controls passed through.
#include "ic/servico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dados_ic.h"

namespace {

// The service is built on the first call and shared by the tests below, so the four files are read
// once. The tests see it as const, and each request carries its own controls.
const ic::servico& pagina() {
  static const ic::servico s = [] {
    ic::servico r;
    // Loaded under the bare name, which is what the answers report; the refusal for a nucleus
    // outside every space lists the names in this order.
    for (const char* n : {"ckpot", "usdb", "gxpf1a", "jun45"})
      r.carrega(n, teste_ic::conteudo(std::string(n) + ".snt"));
    return r;
  }();
  return s;
}

// Without controls the request asks for the published Hamiltonian, as "alterado":false shows for
// 17O. The type needs its ic:: because this function hides the bare name.
ic::pedido pedido(int z, int a, ic::controles c = {}) {
  ic::pedido p;
  p.z = z;
  p.a = a;
  p.c = std::move(c);
  return p;
}

// The answer is compared whole, so the order of the keys and the last digit of each number are
// held fixed too.
TEST(Servico, Estimativas) {
  // One neutron in three orbits at m = 1/2 gives dimension 3. With two parities "dimensao" is the
  // larger, 18521, not the sum. For Z = 24, A = 48 the memory, about 0.53 GB, is under the 2,0 GB
  // limit: the 1 963 461 states, against 700 000, make "cabe" false. That answer still has "ok"
  // true, unlike the one for a nucleus outside every space.
  struct caso {
    const char* canto;
    int z, a;
    std::string json;
  } casos[] = {
      {"one neutron above 16O", 8, 17,
       "{\"ok\":true,\"z\":8,\"a\":17,\"espaco\":\"sd\",\"interacao\":\"usdb\",\"tit"
       "ulo\":\"USDB\",\"orbitas\":[{\"nome\":\"0d5/2\",\"mev\":-3.9257},{\"nome\":"
       "\"1s1/2\",\"mev\":-3.2079},{\"nome\":\"0d3/2\",\"mev\":2.1116999999999999}],"
       "\"paridades\":[{\"paridade\":0,\"dimensao\":3,\"memoria\":4756380}],\"dimens"
       "ao\":3,\"segundos\":9.9386104738492388e-06,\"segundos_navegador\":1.49079157"
       "10773858e-05,\"cabe\":true,\"texto\":\"Dimensão da base: 3; tempo estimado:"
       " menos de 1 s no navegador (menos de 1 s de um núcleo de CPU com camadas_ic"
       ").\"}"},
      // f5pg9 from A = 63: both parities, each its own basis.
      {"nine neutrons above 56Ni, both parities", 28, 65,
       "{\"ok\":true,\"z\":28,\"a\":65,\"espaco\":\"f5pg9\",\"interacao\":\"jun45\","
       "\"titulo\":\"JUN45\",\"orbitas\":[{\"nome\":\"1p3/2\",\"mev\":-9.82799999999"
       "99994},{\"nome\":\"0f5/2\",\"mev\":-8.7087000000000003},{\"nome\":\"1p1/2\","
       "\"mev\":-7.8388},{\"nome\":\"0g9/2\",\"mev\":-6.2617000000000003}],\"paridad"
       "es\":[{\"paridade\":1,\"dimensao\":18477,\"memoria\":105606058},{\"paridade"
       "\":-1,\"dimensao\":18521,\"memoria\":105894976}],\"dimensao\":18521,\"segund"
       "os\":0.58964088272458892,\"segundos_navegador\":0.88446132408688338,\"cabe\""
       ":true,\"texto\":\"Dimensão da base: 18 477 (paridade +) e 18 521 (paridade "
       "-); tempo estimado: menos de 1 s no navegador (menos de 1 s de um núcleo de"
       " CPU com camadas_ic).\"}"},
      // The browser's time is the native estimate times fator_navegador.
      {"the middle of the sd shell, over a second", 14, 28,
       "{\"ok\":true,\"z\":14,\"a\":28,\"espaco\":\"sd\",\"interacao\":\"usdb\",\"ti"
       "tulo\":\"USDB\",\"orbitas\":[{\"nome\":\"0d5/2\",\"mev\":-3.9257},{\"nome\":"
       "\"1s1/2\",\"mev\":-3.2079},{\"nome\":\"0d3/2\",\"mev\":2.1116999999999999}],"
       "\"paridades\":[{\"paridade\":0,\"dimensao\":93710,\"memoria\":31661219}],\"d"
       "imensao\":93710,\"segundos\":2,\"segundos_navegador\":3,\"cabe\":true,\"text"
       "o\":\"Dimensão da base: 93 710; tempo estimado: cerca de 3 s no navegador ("
       "cerca de 2 s de um núcleo de CPU com camadas_ic).\"}"},
      {"above the browser's limit", 24, 48,
       "{\"ok\":true,\"z\":24,\"a\":48,\"espaco\":\"pf\",\"interacao\":\"gxpf1a\",\""
       "titulo\":\"GXPF1A\",\"orbitas\":[{\"nome\":\"0f7/2\",\"mev\":-8.624000000000"
       "0006},{\"nome\":\"1p3/2\",\"mev\":-5.6792999999999996},{\"nome\":\"0f5/2\","
       "\"mev\":-1.3829},{\"nome\":\"1p1/2\",\"mev\":-4.1369999999999996}],\"paridad"
       "es\":[{\"paridade\":0,\"dimensao\":1963461,\"memoria\":532880106}],\"dimensa"
       "o\":1963461,\"segundos\":72.458423145729284,\"segundos_navegador\":108.68763"
       "471859393,\"cabe\":false,\"texto\":\"A base de Z = 24, A = 48 tem 1 963 461 "
       "estados, acima do limite do navegador (700 000 estados e 2,0 GB de memória "
       "estimada): camadas_ic 24 48 a calcula fora do navegador (cerca de 72 s de um"
       " núcleo de CPU).\"}"},
      {"outside every space", 26, 86,
       "{\"ok\":false,\"erro\":\"Z = 26, A = 86: fora dos espaços de valência que a página "
       "calcula (ckpot, usdb, gxpf1a, jun45)\"}"},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    const std::string j = pagina().estima(pedido(k.z, k.a));
    EXPECT_EQ(j, k.json);
  }
}

// The result carries the numbers as the library gives them and the texts as
// camadas_ic's report prints them, with the controls named: one neutron above
// 16O (the one-body energies, Schmidt moments), and a Hamiltonian changed.
TEST(Servico, Resultados) {
  // A state's texts are its number, energy, excitation energy, J^pi, J(J + 1) and mu. In 17O the
  // 1/2+ lies -3.208 + 3.926 = 0.718 MeV above the 5/2+; raising 0d5/2 to -1 MeV turns the order
  // over and puts the 5/2+ 2.208 above. A transition's texts end with B(E2) and B(M1), the latter
  // "-" where J changes by more than one. The second factor of the controls is the proton-neutron
  // one, so 0.0 there switches that part off.
  struct caso {
    const char* canto;
    ic::pedido p;
    std::vector<std::string> partes;  // each in the answer, in this order
  } casos[] = {
      {"17O as published",
       pedido(8, 17),
       {"{\"ok\":true,\"z\":8,\"a\":17,\"interacao\":\"usdb\",\"titulo\":\"USDB\",\"alterado\":"
        "false,\"rotulo\":\"usdb\",\"alteracao\":\"\",\"paridades\":[{\"paridade\":1,\"dimensao\":"
        "3,",
        // No 0+ below: no shape read.
        "\"forma\":\"\"", "\"textos\":[\"1\",\"-3.926\",\"0.000\",\"5/2+\",\"8.7500\",\"-1.913\"]",
        "\"textos\":[\"2\",\"-3.208\",\"0.718\",\"1/2+\",\"0.7500\",\"-1.913\"]",
        "\"textos\":[\"3\",\"2.112\",\"6.037\",\"3/2+\",\"3.7500\",\"+1.148\"]"}},
      {"17O with 0d5/2 raised",
       pedido(8, 17, {1.0, 1.0, 1.0, {{"0d5/2", -1.0}}}),
       {"\"alterado\":true,\"rotulo\":\"usdb alterada: 0d5/2=-1 MeV\",\"alteracao\":"
        "\"Hamiltoniano alterado: energia de 0d5/2 = -1 MeV (publicada -3,926 MeV)\"",
        "\"textos\":[\"1\",\"-3.208\",\"0.000\",\"1/2+\",\"0.7500\",\"-1.913\"]",
        "\"textos\":[\"2\",\"-1.000\",\"2.208\",\"5/2+\",\"8.7500\",\"-1.913\"]"}},
      // The electromagnetic observables as camadas_ic 10 20 prints them: the
      // conventions, each transition to a lower state (B(M1) only where M1
      // connects), Q of J >= 1 and none of J = 0.
      {"20Ne's Q, B(E2) and B(M1)",
       pedido(10, 20),
       {"\"em\":{\"hw\":15.10",
        "\"carga_p\":1.5,\"carga_n\":0.5,\"convencoes\":\"hbar omega = 41 A^(-1/3) MeV = "
        "15.10 MeV (oscilador harmônico, b = 1.657 fm); cargas efetivas e_p = 1.5 e, e_n = 0.5 "
        "e; g de M1 livres\",\"regra_forma\":\"Forma intrínseca: num núcleo deformado",
        "\"forma\":\"Aqui Q(2+) = -13.78 e fm², negativo: prolato, se o 2+ mais baixo é da "
        "banda K = 0 do estado fundamental.\",\"transicoes\":[{\"i\":2,\"f\":1,",
        "\"bm1\":null,\"textos\":[\"2\",\"2+\",\"1\",\"0+\",\"45.77\",\"-\"]}",
        "\"textos\":[\"3\",\"4+\",\"2\",\"2+\",\"54.02\",\"-\"]}",
        "\"textos\":[\"4\",\"0+\",\"2\",\"2+\",\"8.18\",\"-\"]}",
        "\"textos\":[\"5\",\"2+\",\"1\",\"0+\",\"0.03\",\"-\"]}",
        "\"textos\":[\"5\",\"2+\",\"2\",\"2+\",\"3.33\",\"0.0001\"]}",
        "\"textos\":[\"5\",\"2+\",\"3\",\"4+\",\"0.44\",\"-\"]}",
        "\"textos\":[\"5\",\"2+\",\"4\",\"0+\",\"13.08\",\"-\"]}",
        "\"textos\":[\"6\",\"6+\",\"3\",\"4+\",\"40.17\",\"-\"]}]},\"estados\":[",
        "\"q\":null,\"q_texto\":\"-\",\"textos\":[\"1\"",
        "\"q_texto\":\"-13.78\",\"textos\":[\"2\"", "\"q_texto\":\"-17.25\",\"textos\":[\"3\"",
        "\"q_texto\":\"-\",\"textos\":[\"4\"", "\"q_texto\":\"+8.50\",\"textos\":[\"5\"",
        "\"q_texto\":\"-16.62\",\"textos\":[\"6\""}},
      // A J = 0 state has no moment: null, and "-" in the texts.
      {"16O's one state",
       pedido(8, 16),
       {"\"estados\":[{\"e\":0,\"ex\":0,\"dois_j\":0,\"paridade\":1,\"j2\":0,\"mu\":null,",
        "\"textos\":[\"1\",\"0.000\",\"0.000\",\"0+\",\"0.0000\",\"-\"]}],\"degenerados\":[]}"}},
      // A degenerate level, the pn part off: the states that share it, as
      // camadas_ic's report says it.
      {"20Ne without its pn part",
       pedido(10, 20, {1.0, 0.0, 1.0, {}}),
       {"\"degenerados\":[\"Estados 2 e 3: mesmo J^pi, 2+, e mesma energia (nível degenerado): "
        "qualquer combinação deles também é estado de H, e seus mu, Q e B são os da combinação "
        "calculada\",\"Estados 4 e 5: mesmo J^pi, 4+,"}},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    const std::string j = pagina().calcula(k.p, {});
    // The search starts after the previous part, which checks the order and tells repeated text
    // apart: "textos":["2" occurs among the transitions and again among the states. Text between
    // parts is free, so "hw":15.10 leaves further digits open.
    std::size_t pos = 0;
    for (const std::string& parte : k.partes) {
      const std::size_t achou = j.find(parte, pos);
      // Not fatal: after a miss pos stays at the end of the last part found, so the later parts
      // are still looked for and one run can show several misses.
      EXPECT_NE(achou, std::string::npos) << parte << "\nin " << j;
      if (achou != std::string::npos) pos = achou + parte.size();
    }
  }
}

// A refused request comes back as JSON with "ok" false, not as an exception, so the caller reads
// one form of answer.
TEST(Servico, Recusas) {
  // The proton-neutron factor may be 0, as a 20Ne row above uses, but not -1. 20Ne goes to usdb,
  // which has no 0f7/2, and naming such an orbit is refused rather than ignored. Z = 24, A = 48,
  // which the estimate answers with "cabe" false, is refused here; its 508 MB are the estimate's
  // 532880106 bytes divided by 1048576.
  struct caso {
    const char* canto;
    ic::pedido p;
    std::string json;
  } casos[] = {
      {"a factor out of range", pedido(10, 20, {1.0, -1.0, 1.0, {}}),
       "{\"ok\":false,\"erro\":\"o fator próton-nêutron vai de 0 a 5, não -1\"}"},
      {"an orbit of another space", pedido(10, 20, {1.0, 1.0, 1.0, {{"0f7/2", 1.0}}}),
       "{\"ok\":false,\"erro\":\"órbita 0f7/2 fora do espaço de usdb, que tem 0d5/2 1s1/2 "
       "0d3/2\"}"},
      {"above the browser's limit", pedido(24, 48),
       "{\"ok\":false,\"erro\":\"a base de Z = 24, A = 48 tem 1 963 461 estados, acima do "
       "limite de 700 000 (precisaria de 508 MB de memória e cerca de 72 s de um núcleo de "
       "CPU)\"}"},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.canto);
    EXPECT_EQ(pagina().calcula(k.p, {}), k.json);
  }
}

// A ";" separates the entries and "=" splits orbit from energy. The order written is kept, not
// sorted by energy.
TEST(Servico, Energias) {
  const std::vector<ic::energia_orbita> e = ic::ler_energias("0d3/2=3.5;1s1/2=-4");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].orbita, "0d3/2");
  EXPECT_EQ(e[0].mev, 3.5);
  EXPECT_EQ(e[1].orbita, "1s1/2");
  EXPECT_EQ(e[1].mev, -4.0);
  // No text means no energy to change, not a malformed entry.
  EXPECT_TRUE(ic::ler_energias("").empty());
  // In turn: no "=", no orbit, no number, and a decimal comma, which must refuse the entry instead
  // of reading 3 and dropping the rest. The function gets only the text, so it cannot tell whether
  // the orbit belongs to the space; that refusal comes from calcula.
  for (const char* ruim : {"0d3/2", "=3", "0d3/2=", "0d3/2=3,5"}) {
    try {
      ic::ler_energias(ruim);
      ADD_FAILURE() << ruim;
    } catch (const ic::erro_controle& x) {
      EXPECT_EQ(std::string(x.what()),
                std::string("energia malformada: esperado ÓRBITA=MEV, lido \"") + ruim + "\"");
    }
  }
}

}  // namespace
