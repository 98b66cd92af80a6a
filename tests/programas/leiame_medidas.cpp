// The README's section "Where the model is right, and where it fails", made
// from the shipped data by the comparison library: a few nuclei a teacher
// shows first, and the one-hole nuclei below 82 and 126 where the fixed
// filling order fails, counted and named. The section lies between two
// marker lines of the README.
//
//   leiame_medidas README.md             0 when the section is as made now;
//                                         else 1, with the section on stdout
//   leiame_medidas README.md --escrever  writes the section into the README
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fontes/dados_medidos.h"
#include "modelo/moments.h"
#include "saidas/formatos.h"

namespace {

constexpr const char* inicio = "<!-- leiame_medidas: início -->\n";
constexpr const char* fim = "<!-- leiame_medidas: fim -->\n";

// The nuclei of the table, as Z and A: next to the doubly magic cores first,
// then spins right with moments between the lines, then the middle of shells.
constexpr int exemplos[][2] = {{8, 17},   {20, 41}, {82, 209}, {49, 115}, {83, 209}, {82, 207},
                               {81, 207}, {9, 19},  {11, 23},  {25, 55},  {79, 197}};

std::string nivel(const medidas::previsao& p) {
  return p.proton.presente ? std::string("proton ") + p.proton.nome
                           : std::string("neutron ") + p.neutron.nome;
}

const char* fonte(const medidas::nucleo_comparado& l) {
  if (l.momento == nullptr) return "-";
  return l.momento->f == medidas::fonte::easyspin ? "EasySpin's file of Stone 2014 (INDC(NDS)-0658)"
                                                  : "IAEA, INDC(NDS)-0794";
}

std::string secao(const medidas::nucleos_comparados& j) {
  std::string s = inicio;
  s += "\n| Nucleus | Z | A | Model level | Model J^pi | Schmidt mu | Measured J^pi | J^pi right | "
       "Measured mu | Source of mu |\n|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& [z, a] : exemplos) {
    for (const medidas::nucleo_comparado& l : j.nucleos) {
      if (l.previsao.z != z || l.previsao.a != a) continue;
      s += "| " + l.nubase->nome + " | " + std::to_string(z) + " | " + std::to_string(a) + " | " +
           nivel(l.previsao) + " | " + medidas::texto_previsto(l.previsao) + " | " +
           medidas::texto_real(l.previsao.muschmidt) + " | " + l.nubase->jp.texto + " | " +
           (l.veredito.v == medidas::veredito::concorda ? "yes" : "no") + " | " +
           medidas::texto_momento(l) + " | " + fonte(l) + " |\n";
    }
  }
  // One hole below 82 or 126: the odd count is 81 or 125, so the model puts
  // the nucleon in the level it fills last, 1h11/2 or 1i13/2.
  std::size_t julgados = 0;
  std::vector<std::string> errados;
  for (const medidas::nucleo_comparado& l : j.nucleos) {
    const bool proton = l.previsao.c == camadas::classe::proton_impar;
    if (!proton && l.previsao.c != camadas::classe::neutron_impar) continue;
    const int c = proton ? l.previsao.z : l.previsao.n;
    if (c != 81 && c != 125) continue;
    if (l.veredito.v == medidas::veredito::sem_atribuicao ||
        l.veredito.v == medidas::veredito::ilegivel)
      continue;
    ++julgados;
    if (l.veredito.v != medidas::veredito::concorda) {
      errados.push_back(l.nubase->nome + " (" + medidas::texto_previsto(l.previsao) +
                        ", measured " + l.nubase->jp.texto + ")");
    }
  }
  s += "\nThe model's limit next to closed shells: the fixed filling order puts 1h11/2 last "
       "below 82 and 1i13/2 last below 126, so a nucleus one nucleon short of 82 or 126 gets "
       "11/2- or 13/2+, while the hole is really in the level below (3s1/2, 2d3/2, 3p1/2, ...). "
       "In the shipped data " +
       std::to_string(julgados) +
       " odd-A ground states with 81 or 125 as their odd count have a J^pi to judge, and the "
       "model is wrong for " +
       std::to_string(errados.size()) + " of them:";
  for (std::size_t k = 0; k < errados.size(); ++k) {
    s += (k == 0 ? " " : k + 1 == errados.size() ? " and " : ", ") + errados[k];
  }
  s += ".\n\n";
  s += fim;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc == 3 && std::string(argv[2]) != "--escrever") || argc > 3) {
    std::cerr << "uso: leiame_medidas README.md [--escrever]\n";
    return 2;
  }
  camadas::modo_fp();
  const medidas::medidos m = medidas::carregar(MC_DADOS);
  const std::string nova = secao(medidas::juntar(m.nb, m.ia, m.es));
  std::ifstream f(argv[1], std::ios::binary);
  std::stringstream b;
  b << f.rdbuf();
  std::string leiame = b.str();
  const std::size_t de = leiame.find(inicio);
  const std::size_t ate = leiame.find(fim);
  if (!f || de == std::string::npos || ate == std::string::npos || ate < de) {
    std::cerr << argv[1] << ": no section between \"" << inicio << "\" and \"" << fim << "\"\n";
    return 2;
  }
  const std::string atual = leiame.substr(de, ate + std::string(fim).size() - de);
  if (argc == 3) {
    leiame.replace(de, atual.size(), nova);
    std::ofstream(argv[1], std::ios::binary) << leiame;
    return 0;
  }
  if (atual == nova) return 0;
  std::cerr << argv[1]
            << ": the section made from the shipped data differs; write it with\n"
               "  leiame_medidas "
            << argv[1] << " --escrever\nThe section as made now:\n";
  std::cout << nova;
  return 1;
}
