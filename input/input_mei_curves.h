// Input moment-curvature curves (section type 13) as the moment-curvature
// tables take them: which points a table curve gets from an input curve, and
// the units of the tables. The check of the input at "END" and the section
// computation read the same rules, so a curve that passes the check is the
// curve that is stored.
#pragma once

#include "base/job_control.h"
#include "input/pile_sections.h"

namespace kavro {

// A table curve holds as many points as an input curve may have.
constexpr int kInputMEITablePoints = kMaxInputMEIPoints;

// How the v input points of a curve fill the table curve. A curve that does
// not start at moment 0 gets a zero point in front (with the EI of its first
// point), and every segment of the resulting N points is cut into `factor`
// steps: factor = (150 - v) div (N - 1), the input points v and not N in
// the numerator, which keeps (N - 1) factor + 1 within the table. A factor of
// 0 (a long curve) stores the input points as they stand, without a zero point.
struct Input_MEI_Refinement {
    int zero_points = 0;     // 1 when a point of moment 0 precedes the input points
    int factor = 0;          // steps per segment; 0: the input points as they stand
    int stored_points = 0;   // 0: the curve cannot be stored
};

constexpr Input_MEI_Refinement Refine_Input_MEI_Curve(int v, double first_moment) {
    if (v <= 0 || v > kInputMEITablePoints) return {};
    const int u = first_moment != 0.0 ? 1 : 0;
    const int segments = u + v - 1;
    if (segments <= 0) return {};   // one point of moment 0: nothing to refine
    const int r = (kInputMEITablePoints - v) / segments;
    if (r == 0) return {0, 0, v};
    return {u, r, segments * r + 1};
}

// Forces and moments of the tables are in kips (thrusts, in-kips, kip-in^2) in
// US customary jobs, where the input gives pounds; SI tables take kN as given.
inline double To_MEI_Table_Units(double x, int units) { return units == IUNITS_USCS ? x / 1000.0 : x; }

}  // namespace kavro
