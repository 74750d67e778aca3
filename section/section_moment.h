// The bending moment of a moment-curvature point, from the stresses the
// neutral-axis search left, with the point's stiffness and edge strains; and
// the reading of a curve at a given value (the stiffness at a factored moment).
#pragma once

#include "section/section_working_set.h"

namespace kavro {

// Point i_curve of thrust k, right after its neutral axis was found: the part
// moments about mid-depth and their sum by the section's shape, never below
// the previous point's moment (a steel pipe keeps its own), the stiffness
// M / curvature, the compression-edge strain curvature x c (no prestrain is
// added: the neutral axis of a prestressed section already balances the
// strands' pull) and the tension-face strain.
void Compute_Total_Moment(int k);

// y at x along curve k of the tables X and Y (points 1..n): linear between
// the points that bracket x, extrapolated below the first point, and y(n)
// itself anywhere in or beyond the last interval. n = 1 gives y(1); no points
// give 0; an interval of two equal abscissae gives the y of its first point.
double fn_Interp_Row(double x, int k, const PointThrustTable& X, const PointThrustTable& Y, int n);

}  // namespace kavro
