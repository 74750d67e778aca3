// The two steps of the user-input p-y curves: p on one curve, and the
// interpolation by depth between the curves at a layer's top and bottom.
#pragma once

namespace kavro {

// p at deflection y on the user curve of depth point c (2L-1 top, 2L bottom
// of layer L); flat beyond the last point.
double fn_User_py_p_at_y(double y, int c);

// q linear in x between (xa, qa) and (xb, qb) when xa <= x <= xb (flag true);
// otherwise q = 0 and flag false.
void fn_Interp_If_Bracketed(double x, double xa, double xb, double qa, double qb, double& q, bool& flag);

}  // namespace kavro
