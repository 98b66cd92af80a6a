/*
 * Formats the counts of a resumo as the Portuguese summary text. texto_resumo appends the lines in
 * their fixed order; the scored ones go through linha_placar, which takes its percentages from
 * pct, and the rest are plain sentences. The counting is done before this point, and what happens
 * here is addition, subtraction and division of the totals for display.
 */
#include "saidas/resumo.h"

#include <cstdio>

#include "comum/texto.h"

namespace medidas {

namespace {

// A zero total gives a dash and avoids the division. Otherwise 1 of 3 gives " 33.3%" and 3 of 3
// gives "100.0%", the same six characters.
std::string pct(std::size_t a, std::size_t b) {
  if (b == 0) return "  -  ";
  char t[16];
  std::snprintf(t, sizeof t, "%5.1f%%", 100.0 * static_cast<double>(a) / static_cast<double>(b));
  return t;
}

std::string linha_placar(const char* titulo, const placar& p) {
  // Six counts of 20 digits, three percentages up to 100.0% and the fixed words come to about 175
  // bytes, so the line fits; snprintf would cut a longer one, not overrun.
  char t[200];
  // Index 0 holds the nuclei called "junto" and index 1 the rest. With certos {3, 5} and total {4,
  // 8} the line reads 8 of 12 (66.7%), then 3 of 4 (75.0%) and 5 of 8 (62.5%).
  const std::size_t c = p.certos[0] + p.certos[1], n = p.total[0] + p.total[1];
  // The title is padded by its characters, not its bytes: it holds accents.
  std::snprintf(t, sizeof t, " %4zu de %4zu %s   junto: %4zu de %4zu %s   resto: %4zu de %4zu %s\n",
                c, n, pct(c, n).c_str(), p.certos[0], p.total[0],
                pct(p.certos[0], p.total[0]).c_str(), p.certos[1], p.total[1],
                pct(p.certos[1], p.total[1]).c_str());
  return "  " + preencher(titulo, 46) + t;
}

// "1 ilegível", "2 ilegíveis".
std::string contagem(std::size_t n, const char* um, const char* varios) {
  // Zero takes the plural form, as in "0 ilegíveis".
  return std::to_string(n) + " " + (n == 1 ? um : varios);
}

}  // namespace

std::string texto_resumo(const resumo& r) {
  std::string s;
  s += "Modelo de camadas frente às medidas (NUBASE2020 e tabela de momentos da IAEA)\n\n";
  s += "Estados fundamentais cobertos pelo modelo: " + std::to_string(r.estados) +
       " (fora do modelo: " + std::to_string(r.nao_cobertos) + ")\n";
  s += "\"junto\": contagem ímpar (para ímpar-ímpar, as duas) igual a um número mágico ± 1\n\n";
  s += linha_placar("A ímpar, J^pi certo (atribuição firme)", r.impar_firme);
  s += linha_placar("A ímpar, J^pi certo (atribuição tentativa)", r.impar_tentativo);
  s += "  A ímpar sem atribuição para julgar: " + std::to_string(r.impar_sem) + "\n";
  s += linha_placar("ímpar-ímpar, J medido no intervalo previsto", r.impar_impar);
  s += "  ímpar-ímpar sem atribuição para julgar: " + std::to_string(r.impar_impar_sem) + "\n";
  s += linha_placar("ímpar-ímpar, regra forte de Nordheim", r.nordheim);
  s += linha_placar("ímpar-ímpar, mu aditivo a 0,3 muN do medido", r.aditivo_perto);
  s += linha_placar("ímpar-ímpar, mu aditivo com o sinal do medido", r.aditivo_sinal);
  s += linha_placar("A ímpar, mu medido entre as linhas de Schmidt", r.schmidt);
  // The IAEA share is found by subtraction, so momentos_impar must already include the EasySpin
  // moments: 100 in all with 30 from EasySpin prints 70 for the IAEA.
  s += "  momentos de A ímpar: " + std::to_string(r.momentos_impar) + " (" +
       std::to_string(r.momentos_impar - r.momentos_impar_easyspin) + " da IAEA, " +
       std::to_string(r.momentos_impar_easyspin) +
       " do EasySpin); fora da conta: " + std::to_string(r.momentos_sem_sinal) +
       " só com o módulo, " + std::to_string(r.momentos_ambiguos) + " com duas leituras, " +
       std::to_string(r.momentos_sem_j) + " sem um J medido, " +
       contagem(r.ilegiveis_momento, "ilegível", "ilegíveis") + "\n\n";
  s += "Momentos do EasySpin (Stone 2014), onde a IAEA não tem o estado fundamental: " +
       contagem(r.segunda_usados, "usado", "usados") + ", " +
       contagem(r.segunda_recusados, "não usado", "não usados") + " (o I não é o J do NUBASE)\n";
  s += "Campos ilegíveis: " + std::to_string(r.avisos_nubase) + " no NUBASE, " +
       std::to_string(r.avisos_iaea) + " na tabela da IAEA\n";
  s +=
      "Estados fundamentais da IAEA sem par no NUBASE: " + std::to_string(r.iaea_sem_nubase) + "\n";
  return s;
}

}  // namespace medidas
