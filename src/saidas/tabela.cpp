#include "saidas/tabela.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <map>
#include <utility>

#include "comum/linhas.h"
#include "comum/texto.h"
#include "saidas/texto_mistura.h"

namespace medidas {

const char* texto_fonte(const linha& l) {
  const bool segunda = l.m ? l.m->f == fonte::easyspin : l.recusado != nullptr;
  return segunda ? "EasySpin" : l.m ? "IAEA" : "";
}

std::string texto_momento(const linha& l) {
  if (l.recusado != nullptr) {
    return "não usado: I = " + texto_j(l.recusado->dois_i) + " não é o J do NUBASE";
  }
  if (l.m == nullptr) return "";
  const momento& mu = l.m->mu;
  if (!mu.legivel()) return "ilegível: " + visivel(mu.texto);
  std::string s;
  for (const leitura& r : mu.leituras) s += (s.empty() ? "" : " ou ") + r.texto;
  return s;
}

const char* texto_bandeiras(const jpi& j) {
  if (!j.legivel) return "ilegível";
  if (j.nenhum()) return "nenhum valor";
  if (j.sistematica) return "estimado por sistemática, não medido";
  if (j.varios()) return j.tentativo ? "vários valores, tentativos" : "vários valores";
  if (j.tentativo) return "tentativo";
  if (j.medido) return "medido diretamente";
  return "firme";
}

std::string texto_sinal(const leitura& r) {
  switch (r.s) {
    case sinal::medido:
      return "sinal medido";
    case sinal::presumido:
      return "sinal não medido";
    case sinal::desconhecido:
      return "só o módulo";
  }
  return "";
}

namespace {

// Enough digits for any value of the table, which writes at most ten.
std::string numero(double x) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", x);
  return b;
}

}  // namespace

std::string incerteza(const leitura& r) {
  std::string s = r.mais == r.menos ? "+- " : "+";
  s += numero(r.mais);
  if (r.mais != r.menos) s += " -" + numero(r.menos);
  return s;
}

std::string texto_nucleo(const linha& l) {
  const previsao& p = l.p;
  const estado_nubase& e = *l.e;
  std::string s;
  s += "Núcleo " + visivel(e.nome) + " (Z = " + std::to_string(p.z) +
       ", N = " + std::to_string(p.n) + ", A = " + std::to_string(p.a) + ")\n\n";
  s += "Modelo de camadas\n";
  switch (p.c) {
    case camadas::classe::par_par:
      s += "  Z e N pares: todos os núcleons emparelhados\n";
      s += "  J^pi previsto: 0+\n";
      s += "  mu previsto: 0 muN\n";
      break;
    case camadas::classe::impar_impar:
      s += "  Núcleons desemparelhados: " + texto_niveis(p) + "\n";
      s += "  J previsto: de " + texto_j(p.dois_j_min) + " a " + texto_j(p.dois_j_max) +
           ", paridade " + (p.paridade > 0 ? "+" : "-") + "\n";
      s += "  mu (partícula única): " + texto_real(p.proton.mu) + " + " + texto_real(p.neutron.mu) +
           " = " + texto_real(p.mu) + " muN\n";
      s += "  mu (Schmidt): " + texto_real(p.proton.muschmidt) + " + " +
           texto_real(p.neutron.muschmidt) + " = " + texto_real(p.muschmidt) + " muN\n";
      break;
    default:
      s += "  Núcleon desemparelhado: " + texto_niveis(p) + "\n";
      s += "  J^pi previsto: " + texto_previsto(p) + "\n";
      s += "  mu (partícula única): " + texto_real(p.mu) + " muN\n";
      s += "  mu (Schmidt): " + texto_real(p.muschmidt) + " muN\n";
      break;
  }
  s += "\nMedido\n";
  s += "  J^pi (NUBASE2020, linha " + std::to_string(e.linha) +
       "): " + (e.jp.texto.empty() ? "-" : visivel(e.jp.texto)) + " (" + texto_bandeiras(e.jp) +
       ")\n";
  if (l.recusado != nullptr) {
    const estado_easyspin& r = *l.recusado;
    s += "  mu: nenhum valor na tabela da IAEA\n";
    s += "  mu (EasySpin, linha " + std::to_string(r.linha) + "): " + de_easyspin(r).mu.texto +
         " muN, não usado: o I = " + texto_j(r.dois_i) + " desta fonte não é o J do NUBASE\n";
  } else if (l.m == nullptr) {
    s += "  mu: nenhum valor, nem na tabela da IAEA nem no EasySpin\n";
  } else if (l.m->f == fonte::easyspin) {
    const leitura& r = l.m->mu.leituras[0];
    s += "  mu (EasySpin, linha " + std::to_string(l.m->linha) + "): " + r.texto +
         " muN (a fonte não dá a incerteza; " + texto_sinal(r) + ")\n";
    s += "  Estado medido: I = " + l.m->jp.texto + " (a fonte não dá a paridade), o J do NUBASE\n";
    s += "  Referência: N. J. Stone, INDC(NDS)-0658 (2014), pelo arquivo de isótopos do EasySpin\n";
  } else {
    const momento& mu = l.m->mu;
    s += "  mu (IAEA, linha " + std::to_string(l.m->linha) + "): ";
    if (!mu.legivel()) {
      s += "ilegível: " + citar(mu.texto) + "\n";
    } else {
      for (std::size_t k = 0; k < mu.leituras.size(); ++k) {
        const leitura& r = mu.leituras[k];
        if (k > 0) s += " ou ";
        s += r.texto + " muN (" + incerteza(r) + ", " + texto_sinal(r) + ")";
      }
      s += "\n";
    }
    s += "  Estado medido: J^pi " + (l.m->jp.texto.empty() ? "-" : visivel(l.m->jp.texto)) +
         ", método " + visivel(l.m->metodo) + "\n";
    s += "  Referência: " + visivel(l.m->referencia) + "\n";
  }
  s += "\nVeredito: ";
  s += texto_veredito(l.c.v);
  if (l.c.v != veredito::sem_atribuicao && l.c.v != veredito::ilegivel) {
    if (l.c.sem_paridade) s += " (só J: os dados não dão a paridade)";
    if (l.c.tentativo) s += " (atribuicao tentativa)";
  }
  s += "\n";
  if (p.c == camadas::classe::impar_impar) {
    s += "Regra forte de Nordheim: número de Nordheim " + std::to_string(p.nordheim);
    if (l.c.nordheim == regra_forte::nao_se_aplica) {
      s += ", não se aplica (só vale para 0)\n";
    } else {
      s += ", prevê J = " + texto_j(l.c.nordheim_dois_j) + ": " + texto_regra_forte(l.c.nordheim) +
           "\n";
    }
  }
  if (p.c == camadas::classe::impar_impar) {
    if (!l.c.aditivo) {
      s += "Regra de aditividade: sem um J medido no intervalo previsto para aplicá-la\n";
    } else {
      s += "Regra de aditividade em J = " + texto_j(l.e->jp.valores[0].dois_j) +
           " (o J medido): mu = " + texto_real(static_cast<float>(*l.c.aditivo)) + " muN";
      if (l.c.aditivo_perto) {
        s += std::string("; o mu medido está ") + (*l.c.aditivo_perto ? "a" : "a mais de") +
             " 0,3 muN dele, " + (*l.c.aditivo_sinal ? "com o mesmo sinal" : "com outro sinal");
      }
      s += "\n";
    }
  }
  if (l.c.linhas) {
    const schmidt& sc = *l.c.linhas;
    s += "Linhas de Schmidt em J = " + texto_j(sc.dois_j) + ": " + texto_real(sc.menos) + " e " +
         texto_real(sc.mais) + " muN; o mu medido está " +
         (sc.entre ? "entre elas" : "fora delas") + "\n";
  }
  return s + texto_nucleo_ic(l);
}

namespace {

// An even-even nucleus has no moment to compute: the dialogue says 0.
std::string texto_mu(const previsao& p, float mu) {
  return p.c == camadas::classe::par_par ? "0" : texto_real(mu);
}

struct coluna {
  const char* titulo;
  std::string (*valor)(const linha&);
  // When the table must fit a width, its long cells are first cut to
  // `curta` columns (0: never), then columns go from the highest `descarte`
  // down; 0 is never dropped.
  int descarte;
  std::size_t curta = 0;
};

std::string jpi_medido(const linha& l) {
  return l.e->jp.texto.empty() ? "-" : visivel(l.e->jp.texto);
}
std::string veredito_curto(const linha& l) {
  std::string s = texto_veredito(l.c.v);
  if (l.c.tentativo && l.c.v != veredito::sem_atribuicao) s += " (tent.)";
  return s;
}
std::string nordheim(const linha& l) {
  return l.c.nordheim == regra_forte::nao_se_aplica ? "" : texto_regra_forte(l.c.nordheim);
}

std::string aditivo(const linha& l) {
  return l.c.aditivo ? texto_real(static_cast<float>(*l.c.aditivo)) : std::string();
}

const coluna colunas[] = {
    {"Núcleo", [](const linha& l) { return visivel(l.e->nome); }, 0},
    {"Z", [](const linha& l) { return std::to_string(l.p.z); }, 6},
    {"N", [](const linha& l) { return std::to_string(l.p.n); }, 6},
    {"Nível(is)", [](const linha& l) { return texto_niveis(l.p); }, 5, 20},
    {"J^pi previsto", [](const linha& l) { return texto_previsto(l.p); }, 0},
    {"J^pi medido", jpi_medido, 0},
    {"Veredito", veredito_curto, 0, 30},
    {"Nordheim", nordheim, 9, 10},
    {"mu part. única", [](const linha& l) { return texto_mu(l.p, l.p.mu); }, 10},
    {"mu Schmidt", [](const linha& l) { return texto_mu(l.p, l.p.muschmidt); }, 4},
    {"mu aditivo", aditivo, 7},
    {"mu medido", texto_momento, 3, 16},
    {"Fonte", [](const linha& l) { return std::string(texto_fonte(l)); }, 8},
    {"Ref.",
     [](const linha& l) {
       return l.m ? visivel(l.m->referencia.substr(0, l.m->referencia.find(','))) : std::string();
     },
     11, 10},
    // The mixing columns go first when the table must fit: they are there
    // only for the sd and pf nuclei.
    {"J^pi mistura", jpi_ic, 12},
    {"mu mistura", mu_ic, 14},
    {"Veredito mistura", veredito_ic, 13, 30},
};

// The widths of the columns shown within `largura` columns in all: the
// columns that matter least go first, then the widest that are left are
// cut. 0 marks a column left out.
template <std::size_t nc>
std::array<std::size_t, nc> caber(std::array<std::size_t, nc> w, std::size_t largura) {
  auto total = [&] {
    std::size_t t = 0, n = 0;
    for (const std::size_t x : w) {
      t += x;
      n += x > 0;
    }
    return n == 0 ? 0 : t + 2 * (n - 1);
  };
  if (total() > largura) {
    for (std::size_t k = 0; k < nc; ++k) {
      if (colunas[k].curta > 0) w[k] = std::min(w[k], colunas[k].curta);
    }
  }
  for (int d = 14; d > 0 && total() > largura; --d) {
    for (std::size_t k = 0; k < nc; ++k) {
      if (colunas[k].descarte == d) w[k] = 0;
    }
  }
  // Cut the widest column by one until the table fits; a column keeps at
  // least 4 columns, room for "9/2…".
  while (total() > largura) {
    std::size_t maior = 0;
    for (std::size_t k = 1; k < nc; ++k) {
      if (w[k] > w[maior]) maior = k;
    }
    if (w[maior] <= 4) break;
    --w[maior];
  }
  return w;
}

void csv_campo(std::string& out, const std::string& v) {
  std::string b(v.size() * 2 + 2, '\0');
  b.resize(csv_write(b.data(), b.size(), v.data(), v.size()));
  out += b;
}

}  // namespace

std::string texto_tabela(const std::vector<linha>& ls, std::size_t caber_em) {
  assert(caber_em == 0 || caber_em >= 40);
  constexpr std::size_t nc = std::size(colunas);
  // Every cell's text one after another, and where each ends: the widths
  // are known only when all rows are made.
  std::string celulas;
  std::vector<std::size_t> fins;
  fins.reserve((ls.size() + 1) * nc);
  std::array<std::size_t, nc> largura{};
  auto guardar = [&](std::size_t k, std::string_view t) {
    celulas += t;
    fins.push_back(celulas.size());
    largura[k] = std::max(largura[k], largura_texto(t));
  };
  for (std::size_t k = 0; k < nc; ++k) guardar(k, colunas[k].titulo);
  for (const linha& l : ls) {
    for (std::size_t k = 0; k < nc; ++k) guardar(k, colunas[k].valor(l));
  }
  // Every cell of a column is as wide as the widest: an empty column (no
  // value in any row, and no title) does not occur.
  std::array<std::size_t, nc> mostrada = caber_em == 0 ? largura : caber(largura, caber_em);
  std::size_t total = 0;
  for (std::size_t w : mostrada) total += w + 2;
  std::string s;
  s.reserve((ls.size() + 1) * (total + 1));
  std::size_t de = 0;
  for (std::size_t r = 0; r < fins.size(); r += nc) {
    // Blanks pad a cell only when another non-empty cell that is shown
    // follows it.
    std::size_t ultima = nc;
    while (ultima > 0 && (mostrada[ultima - 1] == 0 ||
                          fins[r + ultima - 1] == (ultima > 1 ? fins[r + ultima - 2] : de))) {
      --ultima;
    }
    for (std::size_t k = 0; k < nc; ++k) {
      const std::size_t fim = fins[r + k];
      if (k < ultima && mostrada[k] > 0) {
        std::string_view t(celulas.data() + de, fim - de);
        std::string curto;
        if (mostrada[k] < largura[k]) {
          curto = encurtar(t, mostrada[k]);
          t = curto;
        }
        s += t;
        if (k + 1 < ultima) s.append(mostrada[k] - largura_texto(t) + 2, ' ');
      }
      de = fim;
    }
    s += '\n';
  }
  return s;
}

std::string texto_csv(const std::vector<linha>& ls, dialeto d) {
  const bool planilha = d == dialeto::planilha;
  // A number in the dialect: the point a comma for a spreadsheet.
  auto num = [&](std::string v) {
    if (planilha) std::replace(v.begin(), v.end(), '.', ',');
    return v;
  };
  static const char* const cabecalho[] = {"nucleo",
                                          "z",
                                          "n",
                                          "a",
                                          "niveis",
                                          "j_previsto_min",
                                          "j_previsto_max",
                                          "paridade_prevista",
                                          "mu_particula_unica",
                                          "mu_schmidt",
                                          "jpi_medido",
                                          "jpi_situacao",
                                          "veredito",
                                          "tentativo",
                                          "nordheim",
                                          "mu_medido",
                                          "mu_valor",
                                          "mu_incerteza_mais",
                                          "mu_incerteza_menos",
                                          "mu_sinal",
                                          "spin_do_momento",
                                          "schmidt_entre",
                                          "junto_camada_fechada",
                                          "referencia",
                                          "mu_fonte",
                                          "mu_aditivo",
                                          "jpi_mistura",
                                          "mu_mistura",
                                          "veredito_mistura",
                                          "mu_mistura_perto"};
  std::string s = planilha ? "\xef\xbb\xbf" : "";
  auto linha_csv = [&](const std::vector<std::string>& vs) {
    for (std::size_t k = 0; k < vs.size(); ++k) {
      if (k > 0) s += planilha ? ';' : ',';
      csv_campo(s, vs[k]);
    }
    s += "\r\n";
  };
  linha_csv(std::vector<std::string>(std::begin(cabecalho), std::end(cabecalho)));
  for (const linha& l : ls) {
    // Numbers for a spreadsheet: only a single reading has one value.
    std::string valor, mais, menos, sg;
    if (l.m && l.m->mu.leituras.size() == 1) {
      const leitura& r = l.m->mu.leituras[0];
      valor = num(numero(r.valor));
      // The second source gives no uncertainty: none, rather than a zero.
      if (l.m->f == fonte::iaea) {
        mais = num(numero(r.mais));
        menos = num(numero(r.menos));
      }
      sg = texto_sinal(r);
    }
    const char* entre = !l.c.linhas ? "" : l.c.linhas->entre ? "sim" : "não";
    linha_csv({l.e->nome,
               std::to_string(l.p.z),
               std::to_string(l.p.n),
               std::to_string(l.p.a),
               texto_niveis(l.p),
               texto_j(l.p.dois_j_min),
               texto_j(l.p.dois_j_max),
               l.p.paridade > 0 ? "+" : "-",
               num(texto_real(l.p.mu)),
               num(texto_real(l.p.muschmidt)),
               l.e->jp.texto,
               texto_bandeiras(l.e->jp),
               texto_veredito(l.c.v),
               l.c.tentativo ? "sim" : "não",
               nordheim(l),
               texto_momento(l),
               valor,
               mais,
               menos,
               sg,
               l.m ? l.m->jp.texto : "",
               entre,
               l.c.junto_camada_fechada ? "sim" : "não",
               l.m ? l.m->referencia : "",
               texto_fonte(l),
               num(aditivo(l)),
               jpi_ic(l),
               num(mu_ic(l)),
               veredito_ic(l),
               mu_ic_perto(l)});
  }
  return s;
}

}  // namespace medidas
