// Converged soft clay piles checked against physics rather than against the
// engine's own lines: every node's soil modulus times its deflection lies on
// Matlock's curve coded here, the soil reactions balance the head loads, the
// head deflection converges as h^2 when the increments are doubled, and one
// job gives the same answer in SI and in US customary units.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "tests/engine/tube_job.h"

namespace kavro {
namespace {

using namespace test;

// Matlock's soft clay curve for static loading, written from the published
// equations: pu = min(3 + gamma z / c + J z / b, 9) c b, y50 = 2.5 e50 b,
// p = 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond; below 0.00001 y50 the
// tangent of the cube root at that deflection.
double Matlock_p(double y, double z, const Tube_Job& j) {
    const double b = j.diameter, c = j.su;
    const double pu = std::min(3.0 + j.gamma * z / c + 0.5 * z / b, 9.0) * c * b;
    const double y50 = 2.5 * j.e50 * b;
    if (y < 1e-5 * y50) return y * (0.5 * pu / (3.0 * y50)) * std::pow(1e-5, -2.0 / 3.0);
    if (y > 8.0 * y50) return pu;
    return 0.5 * pu * std::cbrt(y / y50);
}

TEST(SoftClayPhysics, SameJobInSIAndUSCustomaryUnits) {
    const Tube_Job j;
    Expect_Same_In_SI_And_US(j);
}

TEST(SoftClayPhysics, ConvergedCaseLiesOnTheCurveAndBalancesTheHeadLoad) {
    Tube_Job j;
    j.increments = 100;
    j.tolerance_m = 1e-9;
    ASSERT_EQ(Run_Tube(j, false).status, 0);
    Expect_On_Curve_And_Balanced(j, [&](double y, double z) { return Matlock_p(y, z, j); });
}

TEST(SoftClayPhysics, HeadDeflectionConvergesAsHSquared) {
    std::vector<double> y;
    for (int n : {50, 100, 200}) {
        Tube_Job j;
        j.increments = n;
        j.tolerance_m = 1e-10;
        j.iterations = 500;
        const Answer a = Run_Tube(j, false);
        ASSERT_EQ(a.status, 0) << n;
        y.push_back(a.head_deflection);
    }
    // With an error C h^2 halving h takes three quarters of the error away, so
    // a change is at most about a quarter of the one before (first order
    // would leave a half); and the answer has settled well below the load's
    // deflection.
    const double first = y[1] - y[0], second = y[2] - y[1];
    EXPECT_LT(std::fabs(second), 0.3 * std::fabs(first));
    EXPECT_LT(std::fabs(second), 1e-3 * std::fabs(y[2]));
}

}  // namespace
}  // namespace kavro
