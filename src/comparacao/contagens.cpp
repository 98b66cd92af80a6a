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
    const bool segunda = l.m != nullptr && l.m->f == fonte::easyspin;
    r.segunda_usados += segunda;
    r.segunda_recusados += l.recusado != nullptr;
    const bool junto = l.c.junto_camada_fechada;
    const bool julgado = l.c.v != veredito::sem_atribuicao && l.c.v != veredito::ilegivel;
    switch (l.p.c) {
      case camadas::classe::proton_impar:
      case camadas::classe::neutron_impar: {
        if (!julgado) {
          ++r.impar_sem;
        } else {
          (l.c.tentativo ? r.impar_tentativo : r.impar_firme)
              .contar(junto, l.c.v == veredito::concorda);
        }
        if (l.m != nullptr) {
          ++r.momentos_impar;
          r.momentos_impar_easyspin += segunda;
          const momento& mu = l.m->mu;
          if (!mu.legivel()) {
            ++r.ilegiveis_momento;
          } else if (mu.leituras.size() > 1) {
            ++r.momentos_ambiguos;
          } else if (!mu.com_sinal()) {
            ++r.momentos_sem_sinal;
          } else if (!l.c.linhas) {
            ++r.momentos_sem_j;
          } else {
            r.schmidt.contar(junto, l.c.linhas->entre);
          }
        }
        break;
      }
      case camadas::classe::impar_impar:
        if (!julgado) {
          ++r.impar_impar_sem;
        } else {
          r.impar_impar.contar(junto, l.c.v != veredito::fora);
        }
        if (l.c.aditivo_perto) {
          r.aditivo_perto.contar(junto, *l.c.aditivo_perto);
          r.aditivo_sinal.contar(junto, *l.c.aditivo_sinal);
        }
        if (l.c.nordheim == regra_forte::concorda || l.c.nordheim == regra_forte::discorda) {
          r.nordheim.contar(junto, l.c.nordheim == regra_forte::concorda);
        }
        break;
      default:
        break;
    }
  }
  return r;
}

}  // namespace medidas
