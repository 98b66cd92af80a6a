// Clebsch-Gordan coefficients <j1 m1 j2 m2 | J M>, every argument twice its
// value (so half-integers are integers), Condon-Shortley phases.
#pragma once

namespace ic {

// 0 when the arguments do not couple (M != m1 + m2, a triangle or a parity
// of 2j and 2m broken, |m| > j). Racah's sum in long double: exact to about
// 1e-17 for the angular momenta of one major shell (2j up to 40).
double cg(int dois_j1, int dois_m1, int dois_j2, int dois_m2, int dois_j, int dois_m);

}  // namespace ic
