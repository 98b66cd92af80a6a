#include "saidas/painel.h"

#include <algorithm>
#include <cstdio>

#include "fontes/nome.h"
#include "modelo/levels.h"
#include "saidas/figuras.h"

namespace medidas {
namespace {

struct campo {
  const char* nome;
  std::string (*valor)(const linha&);
};

std::string numero(int v) { return std::to_string(v); }

// A nucleon's level and moments, or nothing when it is paired.
std::string nivel_de(const impar& k) { return k.presente ? k.nome : ""; }
std::string mu_de(const impar& k) { return k.presente ? texto_real(k.mu) : ""; }
std::string mu_schmidt_de(const impar& k) { return k.presente ? texto_real(k.muschmidt) : ""; }

// An even-even nucleus has no moment to compute: the dialogue says 0.
std::string mu_nucleo(const previsao& p, float mu) {
  return p.c == camadas::classe::par_par ? "0" : texto_real(mu);
}

std::string veredito_tabela(const linha& l) {
  std::string v = texto_veredito(l.c.v);
  if (l.c.tentativo && l.c.v != veredito::sem_atribuicao) v += " (tent.)";
  return v;
}

// What qualifies a verdict, as the report of one nucleus says it.
std::string nota_veredito(const linha& l) {
  std::string s;
  if (l.c.v != veredito::sem_atribuicao && l.c.v != veredito::ilegivel) {
    if (l.c.sem_paridade) s += "só J: os dados não dão a paridade";
    if (l.c.tentativo) {
      if (!s.empty()) s += "; ";
      s += "atribuição tentativa";
    }
  }
  return s;
}

std::string leituras(const linha& l) {
  if (l.m == nullptr) return "";
  const momento& mu = l.m->mu;
  if (!mu.legivel()) return texto_momento(l);
  std::string s;
  for (const leitura& r : mu.leituras) {
    if (!s.empty()) s += " ou ";
    s += r.texto +
         " \xce\xbc"
         "N (" +
         incerteza(r) + ", " + texto_sinal(r) + ")";
  }
  return s;
}

std::string valor_momento(const linha& l) {
  if (l.m == nullptr || !l.m->mu.com_sinal()) return "";
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", l.m->mu.leituras[0].valor);
  return b;
}

std::string nordheim(const linha& l) {
  if (l.p.c != camadas::classe::impar_impar) return "";
  std::string s = "número de Nordheim " + std::to_string(l.p.nordheim);
  if (l.c.nordheim == regra_forte::nao_se_aplica) return s + ", não se aplica (só vale para 0)";
  return s + ", prevê J = " + texto_j(l.c.nordheim_dois_j) + ": " + texto_regra_forte(l.c.nordheim);
}

std::string linhas_schmidt(const linha& l) {
  if (!l.c.linhas) return "";
  const schmidt& sc = *l.c.linhas;
  return "em J = " + texto_j(sc.dois_j) + ": " + texto_real(sc.menos) + " e " +
         texto_real(sc.mais) +
         " \xce\xbc"
         "N; o μ medido está " +
         (sc.entre ? "entre" : "fora") + " delas";
}

const campo campos[] = {
    {"nome", [](const linha& l) { return l.e->nome; }},
    {"z", [](const linha& l) { return numero(l.p.z); }},
    {"n", [](const linha& l) { return numero(l.p.n); }},
    {"a", [](const linha& l) { return numero(l.p.a); }},
    {"classe", [](const linha& l) { return std::string(id_classe(classificar_figura(l))); }},
    {"niveis", [](const linha& l) { return texto_niveis(l.p); }},
    {"previsto", [](const linha& l) { return texto_previsto(l.p); }},
    {"jpi_medido", [](const linha& l) { return l.e->jp.texto.empty() ? "-" : l.e->jp.texto; }},
    {"veredito", veredito_tabela},
    {"regra_forte",
     [](const linha& l) {
       return l.c.nordheim == regra_forte::nao_se_aplica
                  ? std::string()
                  : std::string(texto_regra_forte(l.c.nordheim));
     }},
    {"mu", [](const linha& l) { return mu_nucleo(l.p, l.p.mu); }},
    {"mu_schmidt", [](const linha& l) { return mu_nucleo(l.p, l.p.muschmidt); }},
    {"mu_medido", texto_momento},
    {"mu_valor", valor_momento},
    {"entre",
     [](const linha& l) {
       return std::string(!l.c.linhas ? "" : l.c.linhas->entre ? "sim" : "não");
     }},
    {"ref",
     [](const linha& l) {
       return l.m ? l.m->referencia.substr(0, l.m->referencia.find(',')) : std::string();
     }},
    {"proton_nivel", [](const linha& l) { return nivel_de(l.p.proton); }},
    {"proton_mu", [](const linha& l) { return mu_de(l.p.proton); }},
    {"proton_mu_schmidt", [](const linha& l) { return mu_schmidt_de(l.p.proton); }},
    {"neutron_nivel", [](const linha& l) { return nivel_de(l.p.neutron); }},
    {"neutron_mu", [](const linha& l) { return mu_de(l.p.neutron); }},
    {"neutron_mu_schmidt", [](const linha& l) { return mu_schmidt_de(l.p.neutron); }},
    {"jpi_situacao", [](const linha& l) { return std::string(texto_bandeiras(l.e->jp)); }},
    {"nubase_linha", [](const linha& l) { return numero(static_cast<int>(l.e->linha)); }},
    {"mu_leituras", leituras},
    {"mu_fonte", [](const linha& l) { return std::string(texto_fonte(l)); }},
    {"mu_jpi", [](const linha& l) { return l.m ? l.m->jp.texto : std::string(); }},
    {"mu_metodo", [](const linha& l) { return l.m ? l.m->metodo : std::string(); }},
    {"referencia", [](const linha& l) { return l.m ? l.m->referencia : std::string(); }},
    {"veredito_nota", nota_veredito},
    {"nordheim", nordheim},
    {"schmidt", linhas_schmidt},
};

bool numerico(const char* nome) {
  const std::string_view n = nome;
  return n == "z" || n == "n" || n == "a" || n == "nubase_linha";
}

}  // namespace

std::string json_texto(std::string_view s) {
  std::string r = "\"";
  for (const char c : s) {
    switch (c) {
      case '"':
        r += "\\\"";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '<':
        // "</script" would end the element; "<!--" would change its parsing.
        r += "\\u003c";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
          r += b;
        } else {
          r += c;
        }
    }
  }
  return r + "\"";
}

std::vector<std::string> campos_painel() {
  std::vector<std::string> r;
  for (const campo& c : campos) r.emplace_back(c.nome);
  return r;
}

std::vector<std::string> valores_painel(const linha& l) {
  std::vector<std::string> r;
  for (const campo& c : campos) r.push_back(numerico(c.nome) ? c.valor(l) : json_texto(c.valor(l)));
  return r;
}

std::string dados_painel(const std::vector<linha>& ls) {
  const auto niveis = camadas::ordem_de_enchimento();
  std::string s = "{\"niveis\":[";
  for (std::size_t k = 0; k < niveis.size(); ++k) {
    const camadas::camada& c = niveis[k];
    const int cap = static_cast<int>(c.estado.j * 2.0f) + 1;
    int fecha = 0;
    for (int m : numeros_magicos) {
      if (m == c.ultimo) fecha = m;
    }
    s += k > 0 ? "," : "";
    s += "{\"nome\":" + json_texto(c.nome) + ",\"capacidade\":" + numero(cap) +
         ",\"fecha\":" + numero(fecha) + "}";
  }
  s += "],\n\"ocupacao\":[";
  for (std::int32_t n = 0; n <= camadas::contagem_max; ++n) {
    s += n > 0 ? ",[" : "[";
    for (std::size_t k = 0; k < niveis.size(); ++k) {
      const int cap = static_cast<int>(niveis[k].estado.j * 2.0f) + 1;
      const int dentro = std::clamp(n - (niveis[k].ultimo - cap), 0, cap);
      if (dentro == 0) break;
      if (k > 0) s += ',';
      s += numero(dentro);
    }
    s += "]";
  }
  s += "],\n\"impar\":[";
  for (std::int32_t n = 0; n <= camadas::contagem_max; ++n) {
    const int k = n % 2 == 0 ? -1 : static_cast<int>(&camadas::camada_de(n) - niveis.data());
    if (n > 0) s += ',';
    s += numero(k);
  }
  s += "],\n\"elementos\":[";
  for (std::size_t z = 1; z < elementos.size(); ++z) {
    if (z > 1) s += ',';
    s += json_texto(elementos[z].nome);
  }
  s += "],\n\"campos\":[";
  const std::vector<std::string> nomes = campos_painel();
  for (std::size_t k = 0; k < nomes.size(); ++k) {
    if (k > 0) s += ',';
    s += json_texto(nomes[k]);
  }
  s += "],\n\"nucleos\":[\n";
  for (std::size_t i = 0; i < ls.size(); ++i) {
    const std::vector<std::string> v = valores_painel(ls[i]);
    s += i > 0 ? ",\n[" : "[";
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) s += ',';
      s += v[k];
    }
    s += "]";
  }
  s += "]}";
  return s;
}

}  // namespace medidas
