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
#include "tests/soil/py_fixture.h"

namespace kavro::test {

// The values of layer L at its top and bottom point in a per-point column.
template <class Column>
void Set_Both(Column& column, int L, double top, double bottom) {
    column[2 * L - 1] = top;
    column[2 * L] = bottom;
}

// The 17 printed points against the reference's deflections y(i) (1..17) and
// resistances p(y), times the multipliers; `rel`: a relative tolerance where
// the job's values pass through unit conversions the reference does not make.
template <class Y, class P>
void Expect_Printed_Curve(const std::vector<std::pair<double, double>>& pts, Y y_of, P p_of, double pm, double ym,
                          double rel = 0.0) {
    ASSERT_EQ(pts.size(), 17u);
    for (int i = 1; i <= 17; ++i) {
        const double y = ym * y_of(i), p = pm * p_of(y_of(i));
        EXPECT_NEAR(pts[i - 1].first, y, std::fmax(Printed_Tolerance(y), rel * std::fabs(y))) << "point " << i;
        EXPECT_NEAR(pts[i - 1].second, p, std::fmax(Printed_Tolerance(p), rel * std::fabs(p))) << "point " << i;
    }
}

}  // namespace kavro::test
