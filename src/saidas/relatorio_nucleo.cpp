/*
 * Writes the plain-text report of one nucleus by appending to a single string, from the heading
 * through prediction, measurement and verdict to the rules. The comparison arrives already made in
 * the nucleo_comparado, so the work here is choosing which sentences fit it. The class of the
 * nucleus selects the prediction block and the odd-odd rules, while the pointers recusado and
 * momento select how the magnetic moment is described. The configuration-mixing text comes from
 * texto_nucleo_ic and closes the report.
 */
#include "saidas/relatorio_nucleo.h"

#include "comum/linhas.h"
#include "fontes/jpi.h"
#include "saidas/formatos.h"
#include "saidas/texto_mistura.h"

namespace medidas {

std::string texto_nucleo(const nucleo_comparado& l) {
  const previsao& p = l.previsao;
  // Dereferenced without a test, so the caller must pass a row with a NUBASE state; recusado and
  // momento, in contrast, may be null and are tested below.
  const estado_nubase& e = *l.nubase;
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
      // Two unpaired nucleons can couple to several J, hence a range instead of one value. Spins
      // are held doubled as integers (dois_j), so a half-integer 5/2 is carried as 5.
      s += "  J previsto: de " + texto_j(p.dois_j_min) + " a " + texto_j(p.dois_j_max) +
           ", paridade " + (p.paridade > 0 ? "+" : "-") + "\n";
      // The total is the stored p.mu, not a sum of the two printed terms.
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
  // Must come before the null test of momento: a refused EasySpin state with no accepted moment
  // would otherwise be reported as having no value in either source.
  if (l.recusado != nullptr) {
    const estado_easyspin& r = *l.recusado;
    s += "  mu: nenhum valor na tabela da IAEA\n";
    s += "  mu (EasySpin, linha " + std::to_string(r.linha) + "): " + de_easyspin(r).mu.texto +
         " muN, não usado: o I = " + texto_j(r.dois_i) + " desta fonte não é o J do NUBASE\n";
  } else if (l.momento == nullptr) {
    s += "  mu: nenhum valor, nem na tabela da IAEA nem no EasySpin\n";
  } else if (l.momento->f == fonte::easyspin) {
    // Reads the first reading with no legivel() test, so a moment from EasySpin must carry at
    // least one.
    const leitura& r = l.momento->mu.leituras[0];
    s += "  mu (EasySpin, linha " + std::to_string(l.momento->linha) + "): " + r.texto +
         " muN (a fonte não dá a incerteza; " + texto_sinal(r) + ")\n";
    s += "  Estado medido: I = " + l.momento->jp.texto +
         " (a fonte não dá a paridade), o J do NUBASE\n";
    s += "  Referência: N. J. Stone, INDC(NDS)-0658 (2014), pelo arquivo de isótopos do EasySpin\n";
  } else {
    const momento& mu = l.momento->mu;
    s += "  mu (IAEA, linha " + std::to_string(l.momento->linha) + "): ";
    if (!mu.legivel()) {
      s += "ilegível: " + citar(mu.texto) + "\n";
    } else {
      // A text with two readings gives both, joined as "A muN (...) ou B muN (...)", each with its
      // own uncertainty and sign note.
      for (std::size_t k = 0; k < mu.leituras.size(); ++k) {
        const leitura& r = mu.leituras[k];
        if (k > 0) s += " ou ";
        s += r.texto + " muN (" + incerteza(r) + ", " + texto_sinal(r) + ")";
      }
      s += "\n";
    }
    s += "  Estado medido: J^pi " +
         (l.momento->jp.texto.empty() ? "-" : visivel(l.momento->jp.texto)) + ", método " +
         visivel(l.momento->metodo) + "\n";
    s += "  Referência: " + visivel(l.momento->referencia) + "\n";
  }
  s += "\nVeredito: ";
  s += texto_veredito(l.veredito.v);
  // The qualifiers describe a judged assignment, so they are withheld when there was none or it
  // could not be read.
  if (l.veredito.v != veredito::sem_atribuicao && l.veredito.v != veredito::ilegivel) {
    if (l.veredito.sem_paridade) s += " (só J: os dados não dão a paridade)";
    if (l.veredito.tentativo) s += " (atribuição tentativa)";
  }
  s += "\n";
  if (p.c == camadas::classe::impar_impar) {
    s += "Regra forte de Nordheim: número de Nordheim " + std::to_string(p.nordheim);
    // nordheim_dois_j is printed just when the rule applies; the Nordheim number itself is shown
    // either way.
    if (l.veredito.nordheim == regra_forte::nao_se_aplica) {
      s += ", não se aplica (só vale para 0)\n";
    } else {
      s += ", prevê J = " + texto_j(l.veredito.nordheim_dois_j) + ": " +
           texto_regra_forte(l.veredito.nordheim) + "\n";
    }
  }
  if (p.c == camadas::classe::impar_impar) {
    if (!l.veredito.aditivo) {
      s += "Regra de aditividade: sem um J medido no intervalo previsto para aplicá-la\n";
    } else {
      // Reaching valores[0] relies on aditivo being set, which has to imply that a measured J
      // exists.
      s += "Regra de aditividade em J = " + texto_j(l.nubase->jp.valores[0].dois_j) +
           " (o J medido): mu = " + texto_real(static_cast<float>(*l.veredito.aditivo)) + " muN";
      // aditivo_sinal is dereferenced under this test of aditivo_perto, so the two must be set
      // together.
      if (l.veredito.aditivo_perto) {
        s += std::string("; o mu medido está ") + (*l.veredito.aditivo_perto ? "a" : "a mais de") +
             " 0,3 muN dele, " +
             (*l.veredito.aditivo_sinal ? "com o mesmo sinal" : "com outro sinal");
      }
      s += "\n";
    }
  }
  if (l.veredito.linhas) {
    const schmidt& sc = *l.veredito.linhas;
    s += "Linhas de Schmidt em J = " + texto_j(sc.dois_j) + ": " + texto_real(sc.menos) + " e " +
         texto_real(sc.mais) + " muN; o mu medido está " +
         (sc.entre ? "entre elas" : "fora delas") + "\n";
  }
  return s + texto_nucleo_ic(l);
}

}  // namespace medidas
