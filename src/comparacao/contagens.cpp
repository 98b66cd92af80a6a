/*
 * Walks the joined table once and adds each nucleus to the counters of its class, odd-A or
 * odd-odd, while totals known to the join and the readers are copied over. The join's lines point
 * into the files' data, so those must still be alive here.
 */
#include "comparacao/contagens.h"

namespace medidas {

resumo resumir(const nucleos_comparados& j, const nubase& nb, const iaea& ia) {
  resumo r;
  r.estados = j.nucleos.size();
  r.nao_cobertos = j.nao_cobertos;
  r.avisos_nubase = nb.avisos.size();
  r.avisos_iaea = ia.avisos.size();
  r.iaea_sem_nubase = j.iaea_sem_nubase;
  for (const nucleo_comparado& l : j.nucleos) {
    const bool segunda = l.momento != nullptr && l.momento->f == fonte::easyspin;
    // A bool adds 0 or 1. Both counts stand before the switch, so they take in every class.
    r.segunda_usados += segunda;
    r.segunda_recusados += l.recusado != nullptr;
    const bool junto = l.veredito.junto_camada_fechada;
    // An assignment that is missing or illegible goes to the `sem` counters and never counts as a
    // wrong prediction.
    const bool julgado =
        l.veredito.v != veredito::sem_atribuicao && l.veredito.v != veredito::ilegivel;
    switch (l.previsao.c) {
      case camadas::classe::proton_impar:
      case camadas::classe::neutron_impar: {
        if (!julgado) {
          ++r.impar_sem;
        } else {
          (l.veredito.tentativo ? r.impar_tentativo : r.impar_firme)
              .contar(junto, l.veredito.v == veredito::concorda);
        }
        // Apart from the test above: a nucleus with no judged spin still has its moment counted.
        if (l.momento != nullptr) {
          ++r.momentos_impar;
          r.momentos_impar_easyspin += segunda;
          const momento& mu = l.momento->mu;
          // The first test that holds takes the moment, so the four counters and the two totals of
          // `schmidt` add up to `momentos_impar`. The order matters: a moment with two readings
          // counts as ambiguous before its sign is asked for.
          if (!mu.legivel()) {
            ++r.ilegiveis_momento;
          } else if (mu.leituras.size() > 1) {
            ++r.momentos_ambiguos;
          } else if (!mu.com_sinal()) {
            ++r.momentos_sem_sinal;
          } else if (!l.veredito.linhas) {
            ++r.momentos_sem_j;
          } else {
            r.schmidt.contar(junto, l.veredito.linhas->entre);
          }
        }
        break;
      }
      case camadas::classe::impar_impar:
        if (!julgado) {
          ++r.impar_impar_sem;
        } else {
          // Anything but `fora` scores, so a verdict short of full agreement still counts as
          // right.
          r.impar_impar.contar(junto, l.veredito.v != veredito::fora);
        }
        // One test guards both reads: `aditivo_sinal` must be set whenever `aditivo_perto` is.
        if (l.veredito.aditivo_perto) {
          r.aditivo_perto.contar(junto, *l.veredito.aditivo_perto);
          r.aditivo_sinal.contar(junto, *l.veredito.aditivo_sinal);
        }
        if (l.veredito.nordheim == regra_forte::concorda ||
            l.veredito.nordheim == regra_forte::discorda) {
          r.nordheim.contar(junto, l.veredito.nordheim == regra_forte::concorda);
        }
        break;
      default:
        break;
    }
  }
  return r;
}

}  // namespace medidas
