// The magnetic moment of an odd-odd nucleus at one total spin J, from the
// additivity rule: the odd proton (j_p, g_p) and the odd neutron (j_n, g_n)
// coupled to J give
//   mu(J) = (J/2) [g_p + g_n + (g_p - g_n) (j_p(j_p+1) - j_n(j_n+1)) / (J(J+1))]
// with g = mu/j for each nucleon, from the model's Schmidt moments. At
// J = j_p + j_n it is the plain sum mu_p + mu_n that the dialogue prints.
#pragma once

#include "comparacao/previsao.h"

namespace medidas {

// The rule with its parts given: spins as twice their values, moments in muN.
// Preconditions: dois_jp, dois_jn > 0, and dois_j lies from |dois_jp -
// dois_jn| to dois_jp + dois_jn in steps of 2. mu(0) = 0.
double mu_aditivo(int dois_jp, double mu_p, int dois_jn, double mu_n, int dois_j);

// Whether the odd-odd prediction's range holds J (twice dois_j).
bool no_intervalo(const previsao& p, int dois_j);

// The rule for the prediction's two nucleons at J (twice dois_j).
// Preconditions: p is odd-odd and no_intervalo(p, dois_j).
double mu_aditivo(const previsao& p, int dois_j);

}  // namespace medidas
