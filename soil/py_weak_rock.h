// The depth profiles that only the weak rock criterion reads: rock quality
// designation, strain factor k_rm and initial rock modulus Eir.
#pragma once

namespace kavro {

// RQD in percent at depth x, over Layer_RQD. Input Data Error 31 below the
// profile (a depth within kDepthTolerance of its last point takes that
// point's value), Input Data Error 49 for a value outside 0 to 100; 0 after
// an error.
double fn_RQD_at_Depth(double x);
// k_rm at depth x in layer L, over Layer_krm; never fails.
double fn_krm_at_Depth(double x, int L);
// Eir of layer L at depth x, linear between its top and bottom values; a
// bottom value of 0 or less is the top's. Runtime Error 20 for a layer of no
// thickness; 0 after it.
double fn_Eir_at_Depth(int L, double x);

}  // namespace kavro
