// What the rock and liquefied-sand criterion tests share: values of the
// columns the p-y fixture's layers do not hold, and the check of a printed
// curve against a reference curve.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/indexed.h"
#include "input/soil_profile.h"

namespace kavro::test {

// The values of layer L at its top and bottom point in a per-point column.
template <class Column>
void Set_Both(Column& column, int L, double top, double bottom) {
    column[2 * L - 1] = top;
    column[2 * L] = bottom;
}

// A printed value carries 5 decimals (8 below 0.001, 5 significant figures
// below 1e-5): within 6e-6 plus 1e-5 of its size of the reference.
inline double Printed_Tolerance(double want) { return 6e-6 + 1e-5 * std::fabs(want); }

// The 17 printed points against the reference's deflections y(i) (1..17) and
// resistances p(y), times the multipliers.
template <class Y, class P>
void Expect_Printed_Curve(const std::vector<std::pair<double, double>>& pts, Y y_of, P p_of, double pm, double ym) {
    ASSERT_EQ(pts.size(), 17u);
    for (int i = 1; i <= 17; ++i) {
        const double y = y_of(i);
        EXPECT_NEAR(pts[i - 1].first, ym * y, Printed_Tolerance(ym * y)) << "point " << i;
        EXPECT_NEAR(pts[i - 1].second, pm * p_of(y), Printed_Tolerance(pm * p_of(y))) << "point " << i;
    }
}

}  // namespace kavro::test
