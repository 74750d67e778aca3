#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_status.h"
#include "section/neutral_axis.h"
#include "section/section_working_set.h"
#include "section_fixture.h"
#include "sliced_sections.h"

namespace kavro {
namespace {

using test::ws;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Neutral_Axis_Settings kInches = {1e-7, 1e-6, 1000};

// A force law of the depth alone, with every call it receives.
struct Recorded_Force {
    std::function<double(double)> law;
    std::vector<double> trials = {}, axes = {};
    double operator()(double trial, double axis) {
        trials.push_back(trial);
        axes.push_back(axis);
        return law(trial);
    }
    // The depths the search stood at (trial and axis alike).
    std::vector<double> Positions() const {
        std::vector<double> p;
        for (std::size_t i = 0; i < trials.size(); ++i)
            if (trials[i] == axes[i]) p.push_back(trials[i]);
        return p;
    }
};

Neutral_Axis_Result Search(Recorded_Force& f, double thrust, double D, double start,
                           const Neutral_Axis_Settings& s = kInches) {
    return Search_Neutral_Axis(std::ref(f), thrust, D, start, s);
}

TEST(NeutralAxisSearch, NewtonOnALinearForce) {
    Recorded_Force f{[](double c) { return 10 * (c - 7); }};
    const Neutral_Axis_Result r = Search(f, 5.0, 20.0, 3.0);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.depth, 7.5, 1e-12);
    EXPECT_EQ(r.next_start, r.depth);
    EXPECT_EQ(r.iterations, 2);
    // Each step evaluates c, then c - d and c + d with the axis kept at c.
    ASSERT_EQ(f.trials.size(), 6u);
    EXPECT_EQ(f.trials[1], 3.0 - 1e-7);
    EXPECT_EQ(f.trials[2], 3.0 + 1e-7);
    EXPECT_EQ(f.axes[1], 3.0);
    EXPECT_EQ(f.axes[2], 3.0);
}

// A force that offers the three of a Newton step in one call is given them
// in the order the single calls have (c, c - d, c + d, all with axis c), and
// the search takes the same steps to the same depth; the flat-force search
// and the bisection keep the single calls.
TEST(NeutralAxisSearch, ThreeForcesInOneCallTakeTheSameSteps) {
    struct Three_Force {
        Recorded_Force single;
        std::vector<double> trials = {}, axes = {};
        double operator()(double trial, double axis) { return single(trial, axis); }
        void three(const double (&t)[3], double axis, double (&f)[3]) {
            for (int k = 0; k < 3; ++k) {
                trials.push_back(t[k]);
                axes.push_back(axis);
                f[k] = single.law(t[k]);
            }
        }
    };
    const std::function<double(double)> laws[] = {
        [](double c) { return 10 * (c - 7); },
        [](double c) { return c * c * c - 50; },
        [](double c) { return c < 6.0 ? -100.0 : 100.0; },   // flat: no Newton step after the first
    };
    for (const auto& law : laws) {
        Recorded_Force one_by_one{law};
        const Neutral_Axis_Result want = Search(one_by_one, 5.0, 20.0, 3.0);
        Three_Force f{Recorded_Force{law}};
        const Neutral_Axis_Result got = Search_Neutral_Axis(f, 5.0, 20.0, 3.0, kInches);
        EXPECT_EQ(got.found, want.found);
        EXPECT_EQ(got.depth, want.depth);
        EXPECT_EQ(got.next_start, want.next_start);
        EXPECT_EQ(got.iterations, want.iterations);
        // Newton's calls went through three(), the others one by one, in the
        // same order as before.
        std::vector<double> trials = f.trials, axes = f.axes;
        trials.insert(trials.end(), f.single.trials.begin(), f.single.trials.end());
        axes.insert(axes.end(), f.single.axes.begin(), f.single.axes.end());
        EXPECT_EQ(trials, one_by_one.trials);
        EXPECT_EQ(axes, one_by_one.axes);
        EXPECT_FALSE(f.trials.empty());
    }
}

// A start farther than D from the compression edge, either way, starts at D/2.
TEST(NeutralAxisSearch, StartFartherThanTheDepthStartsAtMidDepth) {
    const double cases[][2] = {{3.0, 3.0}, {-25.0, 10.0}, {25.0, 10.0}, {-20.0, -20.0}, {20.0, 20.0}};
    for (const auto& c : cases) {
        Recorded_Force f{[](double x) { return x - 7; }};
        Search(f, 0.0, 20.0, c[0]);
        EXPECT_EQ(f.trials.front(), c[1]) << c[0];
    }
}

// Where the force is flat, the search looks outward in steps of D/100 for the
// nearest change of sign and bisects it; the stresses it leaves are those of
// the depth it returns.
TEST(NeutralAxisSearch, FlatForceFindsTheNearestSignChange) {
    struct Case {
        const char* name;
        double start, step_at;
    };
    const Case cases[] = {
        {"deeper", 2.0, 13.3},
        {"shallower", 15.0, -4.77},
        {"on the grid", 2.0, 13.0},   // 2 + 55 x 0.2, within rounding
        {"beyond the section", 2.0, 37.9},
    };
    for (const Case& c : cases) {
        Recorded_Force f{[&](double x) { return x < c.step_at ? -100.0 : 100.0; }};
        const Neutral_Axis_Result r = Search(f, 0.0, 20.0, c.start);
        ASSERT_TRUE(r.found) << c.name;
        EXPECT_NEAR(r.depth, c.step_at, 1e-6) << c.name;
        EXPECT_EQ(r.next_start, r.depth) << c.name;
        EXPECT_EQ(f.trials.back(), r.depth) << c.name;
        EXPECT_EQ(f.axes.back(), r.depth) << c.name;
    }
}

TEST(NeutralAxisSearch, FlatForceThatBalancesTheThrustIsARoot) {
    Recorded_Force f{[](double) { return 5.0; }};
    const Neutral_Axis_Result r = Search(f, 5.0, 20.0, 4.0);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.depth, 4.0);
    EXPECT_EQ(f.trials.back(), 4.0);
}

// A residual of one sign at every depth: no depth balances the thrust. The
// bracketing looked out to 2^60 times the range on either side.
TEST(NeutralAxisSearch, NoChangeOfSignAtAnyDepthIsUnbalanced) {
    const std::function<double(double)> laws[] = {
        [](double) { return 1.0; },
        [](double x) { return 300.0 - std::fabs(x - 9.9); },   // a peak below the thrust
    };
    for (const auto& law : laws) {
        Recorded_Force f{law};
        const Neutral_Axis_Result r = Search(f, 400.0, 20.0, 5.0);
        EXPECT_FALSE(r.found);
        EXPECT_TRUE(r.unbalanced);
        const auto [lo, hi] = std::minmax_element(f.trials.begin(), f.trials.end());
        EXPECT_LE(*lo, -20.0 * std::ldexp(1.0, 60));
        EXPECT_GE(*hi, 40.0 * std::ldexp(1.0, 60));
    }
}

// Where the Newton search fails but the residual changes sign, the
// bracketing search finds the change nearest to the start, beyond [-D, 2D]
// too, and leaves the stresses of the depth it returns.
TEST(NeutralAxisSearch, BracketingFindsWhatNewtonMisses) {
    struct Case {
        const char* name;
        std::function<double(double)> law;
        double start, want, tolerance;
    };
    const Case cases[] = {
        // Flat: Newton's outward look stops at 2D and -D.
        {"a step just past 2D", [](double x) { return x < 40.5 ? -1.0 : 1.0; }, 5.0, 40.5, 1e-6},
        {"a step just beyond -D", [](double x) { return x > -20.5 ? -1.0 : 1.0; }, 5.0, -20.5, 1e-6},
        // A small curvature under a large thrust: the axis lies far below
        // the section, where the force saturates and Newton runs off.
        {"far below the section", [](double x) { return 50.0 * std::atan((x - 679.2) / 40.0); }, 5.0, 679.2, 1e-6},
        // A jump across the thrust, as where a slice cracks: Newton's steps
        // on the small slope beside it fly ever farther; the bracket closes on
        // the jump itself.
        {"a jump across the thrust", [](double x) { return (x < 7.3 ? -1.0 : 1.0) + 1e-3 * (x - 7.3); }, 2.0, 7.3,
         1e-6},
        // Two changes of sign: the one nearer the start.
        {"the nearer of two", [](double x) { return (x < 33.0 && x > -7.0 ? -1.0 : 1.0) + 1e-3 * std::tanh(x); }, -2.0, -7.0,
         1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded_Force newton_only{c.law};
        EXPECT_FALSE(Newton_Neutral_Axis(std::ref(newton_only), 0.0, 20.0, c.start, kInches).found);
        Recorded_Force f{c.law};
        const Neutral_Axis_Result r = Search(f, 0.0, 20.0, c.start);
        ASSERT_TRUE(r.found);
        EXPECT_NEAR(r.depth, c.want, c.tolerance);
        EXPECT_EQ(r.next_start, r.depth);
        EXPECT_EQ(f.trials.back(), r.depth);
        EXPECT_EQ(f.axes.back(), r.depth);
    }
}

// The iteration bound ends the Newton search, its outward look and its
// bisection; the bracketing search then finds the change of sign all the
// same.
TEST(NeutralAxisSearch, IterationBoundCountsTheFlatSearch) {
    auto step = [](double x) { return x < 13.3 ? -1.0 : 1.0; };
    Recorded_Force f{step};
    EXPECT_FALSE(Newton_Neutral_Axis(std::ref(f), 0.0, 20.0, 2.0, {1e-7, 1e-6, 30}).found);   // 57 steps outward
    Recorded_Force g{step};
    EXPECT_FALSE(Newton_Neutral_Axis(std::ref(g), 0.0, 20.0, 2.0, {1e-7, 1e-6, 70}).found);   // and 18 bisections
    Recorded_Force h{step};
    EXPECT_TRUE(Newton_Neutral_Axis(std::ref(h), 0.0, 20.0, 2.0, {1e-7, 1e-6, 90}).found);
    Recorded_Force k{step};
    const Neutral_Axis_Result r = Search(k, 0.0, 20.0, 2.0, {1e-7, 1e-6, 30});
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.depth, 13.3, 1e-6);
    EXPECT_GT(r.iterations, 30);
}

// A residual or slope that is not a number is a failure, never convergence,
// and not a sign that nothing balances the thrust.
TEST(NeutralAxisSearch, NotANumberFails) {
    struct Case {
        const char* name;
        std::function<double(double)> law;
        double thrust;
    };
    const Case cases[] = {
        {"residual", [](double) { return kNaN; }, 0.0},
        {"thrust", [](double x) { return x; }, kNaN},
        {"slope", [](double x) { return x > 5.00000005 ? kNaN : x - 7; }, 0.0},
        {"outward", [](double x) { return x > 9.0 ? kNaN : -1.0; }, 0.0},
        // probes at 9.0 and 9.2, then the midpoint 9.1
        {"bisection", [](double x) { return x > 9.15 ? 1.0 : x > 9.05 ? kNaN : -1.0; }, 0.0},
    };
    for (const Case& c : cases) {
        Recorded_Force f{c.law};
        const Neutral_Axis_Result r = Search(f, c.thrust, 20.0, 5.0);
        EXPECT_FALSE(r.found) << c.name;
        EXPECT_FALSE(r.unbalanced) << c.name;
        EXPECT_LT(r.iterations, 1000) << c.name;
    }
}

// From A (residual 0.5, slope 0.1) Newton jumps to B (residual 2, slope 1e9),
// whose step is below the tolerance: B is worse than A, so the search goes
// back to A instead of ending at B, and here never ends; the bracketing
// search then finds the root beside B, at 5 - 2e-9.
TEST(NeutralAxisSearch, ConvergedStepFromAWorsePointGoesBackToTheBest) {
    auto law = [](double x) { return x > 7.5 ? 0.5 + 0.1 * (x - 10) : 2 + 1e9 * (x - 5); };
    Recorded_Force f{law};
    const Neutral_Axis_Result newton = Newton_Neutral_Axis(std::ref(f), 0.0, 20.0, 10.0, kInches);
    EXPECT_FALSE(newton.found);
    EXPECT_EQ(newton.iterations, 1000);
    const std::vector<double> p = f.Positions();
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(p[0], 10.0);
    EXPECT_NEAR(p[1], 5.0, 1e-6);
    EXPECT_EQ(p[2], 10.0);
    EXPECT_EQ(p[3], p[1]);

    Recorded_Force g{law};
    const Neutral_Axis_Result r = Search(g, 0.0, 20.0, 10.0);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.depth, 5.0 - 2e-9, 1e-6);
    EXPECT_GT(r.iterations, 1000);
}

class FindNeutralAxis : public test::SectionFixture {
protected:
    // 24 in. steel pipe, 0.5 in. wall, 36 ksi.
    static void Pipe() { test::Sliced_Steel_Pipe(IUNITS_USCS, 24, 0.5, 36, 29000); }
    static void Round_Shaft() { test::Sliced_Round_Shaft(); }
};

// A symmetric section whose tension side does not crack: the concrete law is
// odd in the strain, so at zero thrust the axis lies on the centroid.
TEST_F(FindNeutralAxis, SymmetricUncrackedSectionAtTheCentroid) {
    Round_Shaft();
    test::At_Point(1e-6, 0.0);
    ASSERT_TRUE(Find_Neutral_Axis(1));
    EXPECT_NEAR(ws().MPhi_NA_Depth(1, 1), 18.0, 1e-5);
    EXPECT_EQ(ws().NA_Depth_Start, ws().MPhi_NA_Depth(1, 1));
    EXPECT_NEAR(ws().Total_Axial_Force, 0.0, 1e-3);
    EXPECT_FALSE(ws().b_Concrete_Cracked);
    EXPECT_FALSE(ws().b_Steel_Yielded);
}

// Started above the section at a large curvature, the whole pipe has yielded
// in tension and the force is flat: the search finds the balance at
// mid-depth, where a 1e-8 step would have stopped at a force of -A fy.
TEST_F(FindNeutralAxis, FlatStartOfASteelPipe) {
    Pipe();
    test::At_Point(1e-3, 0.0);
    ws().NA_Depth_Start = -12.0;
    ASSERT_TRUE(Find_Neutral_Axis(1));
    EXPECT_NEAR(ws().MPhi_NA_Depth(1, 1), 12.0, 1e-5);
    EXPECT_NEAR(ws().Total_Axial_Force, 0.0, 1e-3);
    EXPECT_TRUE(ws().b_Steel_Yielded);
}

// Runtime Error 16: a thrust beyond the pipe's squash load, and a thrust that
// is not a number.
TEST_F(FindNeutralAxis, NoDepthBalancesTheThrust) {
    const double squash = 36 * 3.141592653589793 / 4 * (24 * 24 - 23 * 23);
    for (double thrust : {1.5 * squash, -1.5 * squash, kNaN}) {
        Reset_All_Storage();
        Open_Channels();
        Pipe();
        test::At_Point(1e-4, thrust);
        EXPECT_FALSE(Find_Neutral_Axis(1)) << thrust;
        EXPECT_EQ(run_status().i_Error_Code, 216) << thrust;
        const std::string report = Report();
        EXPECT_NE(report.find("**** Runtime Error No. 16 ****\n\n"
                              "Location of neutral axis was not found within 1,000 iterations.\n"
                              "Convergence for location of neutral axis is not possible.\n"),
                  std::string::npos)
            << report;
    }
}

// After the first point, a thrust that no depth balances ends the curve: no
// error, no depth stored, b_Curve_Stop set; a thrust that is not a number is
// still Runtime Error 16.
TEST_F(FindNeutralAxis, PastTheFirstPointNoBalanceEndsTheCurve) {
    const double squash = 36 * 3.141592653589793 / 4 * (24 * 24 - 23 * 23);
    struct Case {
        double thrust;
        bool ends;
    };
    for (const Case& c : {Case{1.5 * squash, true}, Case{-1.5 * squash, true}, Case{kNaN, false}}) {
        SCOPED_TRACE(c.thrust);
        Reset_All_Storage();
        Open_Channels();
        Pipe();
        test::At_Point(1e-4, c.thrust);
        ws().i_curve = 2;
        ws().MPhi_Curvature(2, 1) = 2e-4;
        ws().MPhi_NA_Depth(2, 1) = -1.0;
        EXPECT_EQ(Find_Neutral_Axis(1), c.ends);
        EXPECT_EQ(ws().b_Curve_Stop, c.ends);
        EXPECT_EQ(run_status().i_Error_Code, c.ends ? 0 : 216);
        EXPECT_EQ(ws().MPhi_NA_Depth(2, 1), -1.0);
        EXPECT_EQ(test::Contains(Report(), "Runtime Error No. 16"), !c.ends);
    }
}

// The letters of a point come from the evaluation that gives its moment and
// stay for the rest of the thrust.
TEST_F(FindNeutralAxis, LettersOfThePointStayForTheThrust) {
    struct Case {
        const char* name;
        double curvature;
        bool cracked_before, yielded_before;
        bool cracked, yielded;
    };
    const Case cases[] = {
        {"small curvature", 1e-6, false, false, false, false},
        {"small curvature after a cracked point", 1e-6, true, true, true, true},
        {"cracked, bars elastic", 2e-5, false, false, true, false},
        {"bars yield", 4e-4, false, false, true, true},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Open_Channels();
        Round_Shaft();
        test::At_Point(c.curvature, 0.0);
        ws().b_Concrete_Cracked = c.cracked_before;
        ws().b_Steel_Yielded = c.yielded_before;
        ASSERT_TRUE(Find_Neutral_Axis(1)) << c.name;
        EXPECT_EQ(ws().b_Concrete_Cracked, c.cracked) << c.name;
        EXPECT_EQ(ws().b_Steel_Yielded, c.yielded) << c.name;
    }
}

}  // namespace
}  // namespace kavro
