// Converged soft clay piles checked against physics rather than against the
// engine's own lines: every node's soil modulus times its deflection lies on
// Matlock's curve coded from its published equations (tube_job.h), the soil
// reactions balance the head loads, the head deflection converges as h^2
// when the increments are doubled, and one job gives the same answer in SI
// and in US customary units.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "tests/engine/tube_job.h"

namespace kavro {
namespace {

using namespace test;

double Matlock_p(double y, double z, const Tube_Job& j) {
    return Matlock_Static_p(y, z, j.diameter, j.su, j.gamma, j.e50);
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
