/*
 * Runs the pairing of whole interaction tables against the level library. parear_tabelas reads
 * each table present in the folder and hands its rows to parear_tabela, which cuts them into
 * nuclei, asks the niveis function for the measured levels, pairs them through parear_nucleo and
 * flattens the result into one record per pair, plus one per even-even nucleus with a computed 2+.
 * The records copy their values, so they outlive the table they came from.
 */
#include "comparacao/pares_tabela.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

namespace comparacao {

std::vector<calculado> calculados_da_tabela(const std::vector<medidas::estado_ic>& es, int z,
                                            int a) {
  std::vector<calculado> cs;
  for (const medidas::estado_ic& s : es) {
    if (s.z == z && s.a == a) cs.push_back({s.ex, s.dois_j, s.paridade});
  }
  // parear requires ascending energy. States of equal energy keep their row order, which then
  // decides their rank.
  std::stable_sort(cs.begin(), cs.end(),
                   [](const calculado& x, const calculado& y) { return x.ex < y.ex; });
  return cs;
}

// The letter's position in letras is l: "0d5/2" has 'd' at index 2, so l is even and the orbit has
// positive parity. The given parity matters only when all orbits agree.
paridades paridades_da_tabela(const ic::espaco_conhecido& e, int paridade) {
  assert(paridade == 1 || paridade == -1);
  // l from the letter after the radial number of each orbit.
  constexpr const char* letras = "spdfghi";
  std::istringstream in(e.orbitas);
  std::string o;
  bool par = false, impar = false;
  while (in >> o) {
    assert(o.size() >= 2);
    const char* l = std::strchr(letras, o[1]);
    assert(l != nullptr);
    ((l - letras) % 2 == 0 ? par : impar) = true;
  }
  assert(par || impar);
  if (par && impar) return {true, true};
  return {paridade > 0, paridade < 0};
}

// cs must be sorted, because the parity of its first state stands for the whole nucleus when the
// space has a single parity.
pareamento parear_nucleo(const ic::espaco_conhecido& e, const std::vector<calculado>& cs,
                         const std::vector<fontes::nivel_medido>& ns) {
  assert(!cs.empty());
  return parear(cs, ns, paridades_da_tabela(e, cs.front().paridade));
}

std::vector<diferenca_nivel> pares_interacao::excitados() const {
  std::vector<diferenca_nivel> ds;
  for (const par_tabela& p : pares) {
    if (!p.fundamental()) ds.push_back({p.z, p.a, p.diferenca});
  }
  return ds;
}

namespace {

// Why no measured 2+ is the partner of the computed first 2+: the reason of
// the lowest comparable level that may be 2+, or that there is none.
std::string sem_par_2(const std::vector<fontes::nivel_medido>& ns, const pareamento& p) {
  const fontes::nivel_medido* melhor = nullptr;
  std::size_t im = 0;
  for (std::size_t i = 0; i < ns.size(); ++i) {
    const fontes::nivel_medido& v = ns[i];
    // Energy zero is the ground state, which cannot be the excited level sought here.
    if (!v.comparavel() || v.energia == 0.0) continue;
    // One 2+ candidate in a list is enough, and a parity of 0 is accepted too; only a negative one
    // rules the value out.
    const bool pode =
        std::any_of(v.jp.valores.begin(), v.jp.valores.end(),
                    [](const medidas::valor_jpi& x) { return x.dois_j == 4 && x.paridade >= 0; });
    if (pode && (melhor == nullptr || v.energia < melhor->energia)) {
      melhor = &v;
      im = i;
    }
  }
  if (melhor == nullptr) return "nenhum nível medido pode ser 2+";
  return "o nível " + std::to_string(melhor->numero) + " (" + melhor->texto_energia + " MeV, " +
         medidas::citar(melhor->jp.texto) + ", " + fontes::texto_atribuicao(melhor->a) +
         "): " + texto_motivo(p.medidos[im].m);
}

}  // namespace

pares_interacao parear_tabela(const ic::interacao_no_espaco& i,
                              const std::vector<medidas::estado_ic>& es, const niveis_de& niveis) {
  assert(i.espaco != nullptr && i.interacao != nullptr);
  pares_interacao r;
  r.espaco = i.espaco;
  r.interacao = i.interacao;
  // A nucleus is a run of consecutive rows with the same Z and A. If its rows were split, it would
  // be counted twice and each part paired on its own.
  for (std::size_t k = 0; k < es.size();) {
    const int z = es[k].z, a = es[k].a;
    std::size_t fim = k;
    while (fim < es.size() && es[fim].z == z && es[fim].a == a) ++fim;
    const std::vector<medidas::estado_ic> deste(es.begin() + static_cast<std::ptrdiff_t>(k),
                                                es.begin() + static_cast<std::ptrdiff_t>(fim));
    // Advanced before the continue below, so a nucleus without measured levels is still stepped
    // over.
    k = fim;
    ++r.nucleos;
    const fontes::nuclideo* x = niveis(z, a);
    if (x == nullptr) continue;
    ++r.nucleos_com_niveis;
    const std::vector<calculado> cs = calculados_da_tabela(deste, z, a);
    const pareamento p = parear_nucleo(*i.espaco, cs, x->niveis);
    std::map<std::pair<int, int>, int> ordem;
    for (std::size_t c = 0; c < cs.size(); ++c) {
      // Raised before the partner test, so ordem is the rank among all computed states of that
      // J^pi: if the first 2+ has no partner, the second is still number 2.
      const int n = ++ordem[{cs[c].dois_j, cs[c].paridade}];
      const int nv = p.parceiro[c];
      if (nv < 0) continue;
      const fontes::nivel_medido& v = x->niveis[static_cast<std::size_t>(nv)];
      par_tabela t;
      t.z = z;
      t.a = a;
      t.dois_j = cs[c].dois_j;
      t.paridade = cs[c].paridade;
      t.ordem = n;
      t.calculado = static_cast<int>(c);
      t.ex = cs[c].ex;
      t.nivel = v.numero;
      t.energia = v.energia;
      t.texto_energia = v.texto_energia;
      t.atribuicao = v.a;
      t.diferenca = p.medidos[static_cast<std::size_t>(nv)].diferenca;
      r.pares.push_back(t);
    }
    if (z % 2 != 0 || (a - z) % 2 != 0) continue;
    // cs is in ascending energy, so the first match (2J = 4, positive parity) is the lowest 2+ and
    // the break keeps it alone. A nucleus without one adds no entry.
    for (std::size_t c = 0; c < cs.size(); ++c) {
      if (cs[c].dois_j != 4 || cs[c].paridade != 1) continue;
      primeiro_2 e;
      e.z = z;
      e.a = a;
      e.ex = cs[c].ex;
      if (const int nv = p.parceiro[c]; nv >= 0) {
        const fontes::nivel_medido& v = x->niveis[static_cast<std::size_t>(nv)];
        e.par = true;
        e.nivel = v.numero;
        e.energia = v.energia;
        e.texto_energia = v.texto_energia;
      } else {
        e.sem_par = sem_par_2(x->niveis, p);
      }
      r.e2.push_back(e);
      break;
    }
  }
  return r;
}

niveis_de niveis_da_pasta(const std::string& pasta) {
  assert(fontes::ha_niveis(pasta));
  // Shared because std::function must be copyable, which a map of unique_ptr is not. Copies of the
  // function use the same cache, and it lives until the last of them is gone.
  auto lidos = std::make_shared<std::map<int, std::unique_ptr<fontes::arquivo_niveis>>>();
  return [pasta, lidos](int z, int a) -> const fontes::nuclideo* {
    if (z < fontes::z_min_niveis || z > fontes::z_max_niveis) return nullptr;
    // The first request for an element inserts an empty pointer, filled just below. If reading
    // throws, the pointer stays empty and the next request reads again.
    auto& f = (*lidos)[z];
    if (!f) {
      f = std::make_unique<fontes::arquivo_niveis>(
          fontes::ler_niveis(fontes::caminho_niveis(pasta + "/niveis", z)));
    }
    return fontes::procurar(*f, a);
  };
}

std::vector<pares_interacao> parear_tabelas(const std::string& pasta) {
  // Made once outside the loop, so tables that share an element also share its level file.
  const niveis_de niveis = niveis_da_pasta(pasta);
  std::vector<pares_interacao> r;
  for (const ic::interacao_no_espaco& i : ic::com_tabela()) {
    const std::string caminho = pasta + "/" + i.interacao->tabela;
    std::error_code ec;
    // With the error_code overload a failed lookup does not throw; it counts as absent and the
    // table is skipped.
    if (!std::filesystem::exists(caminho, ec)) continue;
    medidas::tabela_ic t;
    medidas::ler_tabela_ic(caminho, t);
    r.push_back(parear_tabela(i, t.estados, niveis));
  }
  return r;
}

}  // namespace comparacao
