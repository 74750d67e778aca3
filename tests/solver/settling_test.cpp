// How far a pass may be from the state its iteration settles in, from the
// deflections of its last four passes: sequences whose remainder is known in
// closed form.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "solver/settling.h"

namespace kavro {
namespace {

// Four passes of a two-node pile, newest first, node k at scale[k] times
// the value of the pass.
struct Passes {
    std::vector<double> y[4];
};
Passes Of(double p0, double p1, double p2, double p3) {
    Passes s;
    const double values[4] = {p0, p1, p2, p3};
    for (int k = 0; k < 4; ++k) s.y[k] = {values[k], 0.5 * values[k]};
    return s;
}
Settling_Estimate Estimate(const Passes& s, double least) {
    return Estimate_Settling(s.y[0], s.y[1], s.y[2], s.y[3], least);
}

// y_k = Y (1 - r^k): each change r times the one before, and the state Y
// lies D r / (1 - r) beyond the newest pass, D its change.
Passes Geometric(double Y, double r, int newest) {
    auto y = [&](int k) { return Y * (1.0 - std::pow(r, k)); };
    return Of(y(newest), y(newest - 1), y(newest - 2), y(newest - 3));
}

struct Case {
    const char* what;
    Passes passes;
    double least;
    double rate, remaining;   // remaining: infinite for no approach
    bool settled;
};

TEST(Settling, RemainderOfTheApproach) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Halving changes: the remainder is the last change, 1/64 of the state
        // after six passes, 1/1024 after ten.
        {"halving, far", Geometric(1.0, 0.5, 6), 1e-6, 0.5, 1.0 / 64.0, false},
        {"halving, near", Geometric(1.0, 0.5, 10), 1e-6, 0.5, 1.0 / 1024.0, true},
        // A slow approach of 0.9 a pass after 30 passes: 9 times the change
        // of 0.0047 still to go, four percent of the state.
        {"slow", Geometric(1.0, 0.9, 30), 1e-6, 0.9, 9.0 * (std::pow(0.9, 29) - std::pow(0.9, 30)), false},
        // Growing by a tenth a pass: no approach at all, however small.
        {"growing", Of(1.331e-5, 1.21e-5, 1.1e-5, 1.0e-5), 1e-6, 1.1, inf, false},
        // Swinging between two states: the state lies half way.
        {"swinging, small", Of(1.02e-5, 1.0e-5, 1.02e-5, 1.0e-5), 1e-6, -1.0, 1e-7, true},
        {"swinging, large", Of(1.2, 1.0, 1.2, 1.0), 1e-6, -1.0, 0.1, false},
        // Below the least remainder any state may leave, settled whatever
        // the share of the deflection.
        {"tiny pile", Geometric(4e-6, 0.5, 6), 1e-6, 0.5, 4e-6 / 64.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Settling_Estimate s = Estimate(c.passes, c.least);
        EXPECT_NEAR(s.rate, c.rate, 1e-9 * std::fabs(c.rate));
        if (std::isinf(c.remaining)) EXPECT_TRUE(std::isinf(s.remaining));
        else EXPECT_NEAR(s.remaining, c.remaining, 1e-9 * c.remaining);
        EXPECT_EQ(s.settled, c.settled);
    }
}

// The larger of the last two rates judges: an approach that slowed in the
// newest pass but grew in the one before has not settled.
TEST(Settling, TheSlowerOfTheLastTwoRatesJudges) {
    const Settling_Estimate s = Estimate(Of(1.0, 0.9999, 0.9991, 0.9987), 1e-6);
    EXPECT_NEAR(s.rate, 2.0, 1e-9);
    EXPECT_FALSE(s.settled);
}

// A change at the round-off of the solution says nothing of a rate: settled.
TEST(Settling, RoundOffIsSettled) {
    const Settling_Estimate s = Estimate(Of(1.0 + 4e-10, 1.0, 1.0 + 2e-10, 1.0), 0.0);
    EXPECT_TRUE(s.settled);
    const Settling_Estimate rest = Estimate(Of(0.0, 0.0, 0.0, 0.0), 0.0);
    EXPECT_TRUE(rest.settled);
}

// A tenth of the tolerance, up to a millionth of an inch (in metres for SI).
TEST(Settling, LeastRemainder) {
    EXPECT_DOUBLE_EQ(Least_Settled_Remainder(1e-5, false), 1e-6);
    EXPECT_DOUBLE_EQ(Least_Settled_Remainder(1e-2, false), 1e-6);
    EXPECT_DOUBLE_EQ(Least_Settled_Remainder(1e-7, false), 1e-8);
    EXPECT_DOUBLE_EQ(Least_Settled_Remainder(2.54e-4, true), 2.54e-8);
    EXPECT_DOUBLE_EQ(Least_Settled_Remainder(2.54e-9, true), 2.54e-10);
}

}  // namespace
}  // namespace kavro
