#include "saidas/relatorio_ic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "comum/linhas.h"
#include "fontes/espaco.h"
#include "fontes/jpi.h"

namespace ic_programa {
namespace {

// printf's form, with a value that rounds to zero shown without its sign.
std::string num(const char* forma, double x) {
  char b[64];
  std::snprintf(b, sizeof b, forma, x);
  std::string s = b;
  const std::size_t d = s.find_first_of("123456789");
  if (d == std::string::npos && (s[0] == '-' || s[0] == '+')) s = s.substr(1);
  return s;
}

// Display width of UTF-8 text: one column per character.
std::size_t largura(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string direita(const std::string& s, std::size_t w) {
  const std::size_t n = largura(s);
  return (n < w ? std::string(w - n, ' ') : std::string()) + s;
}

std::string esquerda(const std::string& s, std::size_t w) {
  const std::size_t n = largura(s);
  return s + (n < w ? std::string(w - n, ' ') : std::string());
}

std::string texto_mu(const medidas::estado_ic& s) {
  return s.mu ? num("%+.3f", *s.mu) : std::string("-");
}

std::string contagem(int n, const char* um, const char* varios) {
  return std::to_string(n) + " " + (n == 1 ? um : varios);
}

double residuo_maximo(const ic::resultado& r) {
  double m = 0.0;
  for (const ic::estado& e : r.estados) m = std::max(m, e.residuo);
  return m;
}

std::string texto_perto(const std::optional<bool>& p) {
  if (!p) return "";
  return std::string("; mu ") + (*p ? "dentro" : "fora") + " de " +
         num("%.1f", medidas::tolerancia_mu) + " muN do medido";
}

// The extreme model's J^pi and moment, as the comparison program shows them.
std::string extremo(const medidas::previsao& p) {
  std::string s = "J^pi " + medidas::texto_previsto(p);
  if (p.c != camadas::classe::par_par) s += " (" + medidas::texto_niveis(p) + ")";
  s += ", mu de Schmidt ";
  s += p.c == camadas::classe::par_par ? "0" : medidas::texto_real(p.muschmidt);
  s += " muN";
  if (p.c == camadas::classe::impar_impar) s += " (a soma)";
  return s;
}

}  // namespace

std::vector<medidas::estado_ic> linhas_ic(const ic::resultado& r, const std::string& interacao) {
  assert(r.convergiu);
  std::vector<medidas::estado_ic> es;
  for (std::size_t k = 0; k < r.estados.size(); ++k) {
    const ic::estado& x = r.estados[k];
    medidas::estado_ic e;
    e.z = r.z;
    e.a = r.a;
    e.n = r.a - r.z;
    e.interacao = interacao;
    e.dimensao = r.dimensao;
    e.indice = static_cast<int>(k);
    e.e = x.e;
    e.ex = x.ex;
    e.dois_j = x.dois_j;
    e.paridade = x.paridade;
    e.j2 = x.j2;
    if (x.tem_mu) e.mu = x.mu;
    e.residuo = x.residuo;
    es.push_back(std::move(e));
  }
  return es;
}

std::string texto_relatorio(const ic::resultado& r, const espaco_usado& u,
                            const medidas::linha* l) {
  assert(r.convergiu && !r.estados.empty());
  const int n = r.a - r.z;
  std::string s = "Núcleo " + nome_nucleo(r.z, r.a) + " (Z = " + std::to_string(r.z) +
                  ", N = " + std::to_string(n) + ", A = " + std::to_string(r.a) + ")\n";
  s += "Espaço de valência: " + (u.espaco.empty() ? std::string() : u.espaco + " ") + "(" +
       u.orbitas + ") sobre o caroço " + u.caroco + ", interação " + u.interacao + "\n";
  s += "Valência: " + contagem(r.prot_valencia, "próton", "prótons") + " e " +
       contagem(r.neut_valencia, "nêutron", "nêutrons") + "\n";
  s += "Dimensão da base (M = " + medidas::texto_j(r.dois_m) + "): " + std::to_string(r.dimensao) +
       "\n\n";
  s += "Estados mais baixos (energia de valência, sem a do caroço)\n";
  s += "   n     E (MeV)   Ex (MeV)   J^pi     <J^2>   mu (muN)\n";
  const std::vector<medidas::estado_ic> es = linhas_ic(r, u.interacao);
  for (const medidas::estado_ic& e : es) {
    s += direita(std::to_string(e.indice + 1), 4) + direita(num("%.3f", e.e), 12) +
         direita(num("%.3f", e.ex), 11) + direita(medidas::texto_jpi_ic(e), 7) +
         direita(num("%.4f", e.j2), 10) + direita(texto_mu(e), 11) + "\n";
  }
  s += "Resíduo alcançado: " + num("%.1e", residuo_maximo(r)) + " MeV (no máximo " +
       num("%.0e", u.tolerancia) + "), em " + std::to_string(r.iteracoes) + " produtos H·v\n\n";

  const medidas::estado_ic& f = es[0];
  s += "Estado fundamental\n";
  s += "  Mistura de configurações: J^pi " + medidas::texto_jpi_ic(f) + ", mu " +
       (f.mu ? texto_mu(f) + " muN" : std::string("- (J = 0)")) + "\n";
  if (l == nullptr) {
    s += "  Modelo extremo e medida: o NUBASE2020 não tem este estado fundamental\n";
    return s;
  }
  s += "  Modelo extremo: " + extremo(l->p) + "\n";
  s += "  Medido: J^pi " + (l->e->jp.texto.empty() ? "-" : medidas::visivel(l->e->jp.texto)) +
       " (NUBASE2020), mu ";
  const std::string mu = medidas::texto_momento(*l);
  if (mu.empty()) {
    s += "sem valor medido";
  } else if (l->m == nullptr) {
    s += mu;  // a second-source moment that was not used, with the reason
  } else {
    s += mu + " muN (" + medidas::texto_fonte(*l) + ")";
  }
  s += "\n";
  const medidas::comparacao_ic c = medidas::comparar_ic(f, *l->e, l->m);
  s += std::string("  Veredito da mistura: ") + medidas::texto_veredito(c.v);
  if (c.tentativo && c.v != medidas::veredito::sem_atribuicao) s += " (atribuição tentativa)";
  s += texto_perto(c.mu_perto) + "\n";
  s += std::string("  Veredito do modelo extremo: ") + medidas::texto_veredito(l->c.v);
  if (l->c.tentativo && l->c.v != medidas::veredito::sem_atribuicao) {
    s += " (atribuição tentativa)";
  }
  const bool impar_a =
      l->p.c == camadas::classe::proton_impar || l->p.c == camadas::classe::neutron_impar;
  if (impar_a && l->m != nullptr && l->m->mu.com_sinal()) {
    s += texto_perto(std::abs(l->p.muschmidt - l->m->mu.leituras[0].valor) <=
                     medidas::tolerancia_mu);
  }
  s += "\n";
  return s;
}

std::string texto_tabela_ic(const std::vector<medidas::estado_ic>& es, std::size_t omitidos,
                            std::int64_t limite) {
  std::string s = esquerda("Núcleo", 7) + direita("Z", 4) + direita("N", 4) +
                  direita("dimensão", 12) + direita("n", 4) + direita("E (MeV)", 13) +
                  direita("Ex (MeV)", 11) + direita("J^pi", 7) + direita("<J^2>", 10) +
                  direita("mu (muN)", 11) + "\n";
  for (const medidas::estado_ic& e : es) {
    s += esquerda(nome_nucleo(e.z, e.a), 7) + direita(std::to_string(e.z), 4) +
         direita(std::to_string(e.n), 4) + direita(std::to_string(e.dimensao), 12) +
         direita(std::to_string(e.indice + 1), 4) + direita(num("%.6f", e.e), 13) +
         direita(num("%.6f", e.ex), 11) + direita(medidas::texto_jpi_ic(e), 7) +
         direita(num("%.4f", e.j2), 10) + direita(texto_mu(e), 11) + "\n";
  }
  if (omitidos > 0) {
    s += std::to_string(omitidos) + (omitidos == 1 ? " núcleo" : " núcleos") +
         " do espaço acima do limite (" +
         (limite > 0 ? "dimensão " + std::to_string(limite) : std::string("memória")) +
         (omitidos == 1 ? ") ficou de fora\n" : ") ficaram de fora\n");
  }
  return s;
}

}  // namespace ic_programa
