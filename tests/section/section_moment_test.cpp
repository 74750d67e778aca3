#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "section/neutral_axis.h"
#include "section/section_moment.h"
#include "section/section_working_set.h"
#include "section_fixture.h"
#include "sliced_sections.h"

namespace kavro {
namespace {

using test::ws;

constexpr double kPi = 3.141592653589793;

class SectionMoment : public test::SectionFixture {
protected:
    // The neutral axis and the moment of point p of thrust 1.
    static void Solve_Point(int p, double curvature, double thrust) {
        SectionWorkingSet& w = ws();
        w.i_Axial_Thrust = 1;
        w.i_curve = p;
        w.MPhi_Curvature(p, 1) = curvature;
        w.Section_Thrust_List[1] = thrust;
        ASSERT_TRUE(Find_Neutral_Axis(1));
        Compute_Total_Moment(1);
    }
    static void Pipe(int units, double D, double t, double fy, double E) {
        test::Sliced_Steel_Pipe(units, D, t, fy, E);
        ws().NA_Depth_Start = D / 2;
    }
    static void Round_Shaft() {
        test::Sliced_Round_Shaft();
        ws().NA_Depth_Start = 18;
    }
};

// An elastic steel pipe: M = E I phi, to the slicing's 0.1%.
TEST_F(SectionMoment, ElasticSteelPipe) {
    struct Case {
        int units;
        double D, t, fy, E, phi;
    };
    const Case cases[] = {
        {IUNITS_USCS, 24, 0.5, 36, 29000, 1e-5},
        {IUNITS_SI, 0.6096, 0.0127, 248000, 2e8, 1e-4},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Open_Channels();
        Pipe(c.units, c.D, c.t, c.fy, c.E);
        Solve_Point(1, c.phi, 0.0);
        const double d = c.D - 2 * c.t;
        const double EI = c.E * kPi / 64 * (std::pow(c.D, 4) - std::pow(d, 4));
        const SectionWorkingSet& w = ws();
        EXPECT_NEAR(w.MPhi_Moment(1, 1), EI * c.phi, 1e-3 * EI * c.phi) << c.units;
        EXPECT_NEAR(w.MPhi_Stiffness(1, 1), EI, 1e-3 * EI) << c.units;
        const double na = w.MPhi_NA_Depth(1, 1);
        EXPECT_NEAR(na, c.D / 2, 1e-6 * c.D) << c.units;
        EXPECT_DOUBLE_EQ(w.MPhi_Max_Comp_Strain(1, 1), c.phi * na);
        EXPECT_DOUBLE_EQ(w.Tension_Face_Strain(1, 1), c.phi * (na - c.D));
        EXPECT_EQ(w.Moment_Casing, w.MPhi_Moment(1, 1));
    }
}

// A square pile with a void is summed like the round pile with a void: at a
// small curvature its concrete bends with the law's initial modulus 2 f'c / e0
// about the net section, 14^4 / 12 - pi 6^4 / 64.
TEST_F(SectionMoment, SquarePileWithVoid) {
    test::New_Section(Slice_Shape::Square_Core, 14);
    ws().Geometry.Section_Nominal_Width = 14;
    test::With_Concrete(5);
    test::With_Core(6, 0.0, false);
    test::Slice_Section();
    ws().NA_Depth_Start = 7;
    const double phi = 1e-8;
    Solve_Point(1, phi, 0.0);
    const double E0 = 2 * 5 / ws().Strain_At_Peak_Stress;
    const double I = std::pow(14.0, 4) / 12 - kPi * std::pow(6.0, 4) / 64;
    EXPECT_NEAR(ws().MPhi_Moment(1, 1), E0 * I * phi, 1e-3 * E0 * I * phi);
    EXPECT_EQ(ws().Moment_Core, 0.0);
}

// Along a curve the stored moment never drops, except for the steel pipe,
// which keeps what it computes.
TEST_F(SectionMoment, MomentNeverDropsExceptForThePipe) {
    const double big = 1e9;
    Round_Shaft();
    ws().MPhi_Moment(1, 1) = big;
    Solve_Point(2, 1e-5, 0.0);
    EXPECT_EQ(ws().MPhi_Moment(2, 1), big);
    EXPECT_EQ(ws().MPhi_Stiffness(2, 1), big / 1e-5);
    EXPECT_LT(ws().Moment_Concrete + ws().Moment_Rebar, big);

    Reset_All_Storage();
    Open_Channels();
    Pipe(IUNITS_USCS, 24, 0.5, 36, 29000);
    ws().MPhi_Moment(1, 1) = big;
    Solve_Point(2, 1e-5, 0.0);
    EXPECT_LT(ws().MPhi_Moment(2, 1), big);
    EXPECT_EQ(ws().MPhi_Moment(2, 1), ws().Moment_Casing);
}

// The precompression of a prestressed section is already in the strains
// about its axis: neither edge adds it again.
TEST_F(SectionMoment, EdgeStrainsOfAPrestrainedSection) {
    Round_Shaft();
    ws().Concrete_Prestrain = 0.0004;
    const double phi = 2e-5;
    Solve_Point(1, phi, 0.0);
    const double c = ws().MPhi_NA_Depth(1, 1);
    EXPECT_DOUBLE_EQ(ws().MPhi_Max_Comp_Strain(1, 1), phi * c);
    EXPECT_DOUBLE_EQ(ws().Tension_Face_Strain(1, 1), phi * (c - 36));
}

TEST(InterpolateRow, Cases) {
    auto X = std::make_unique<PointThrustTable>();
    auto Y = std::make_unique<PointThrustTable>();
    const double x[] = {0, 10, 20, 30}, y[] = {100, 90, 80, 70};
    for (int p = 1; p <= 4; ++p) {
        (*X)(p, 3) = x[p - 1];
        (*Y)(p, 3) = y[p - 1];
    }
    struct Case {
        double at;
        int n;
        double want;
    };
    const Case cases[] = {
        {5, 4, 95},       // first interval
        {10, 4, 90},      // on a point
        {15, 4, 85},
        {-10, 4, 110},    // extrapolated below the first point
        {25, 4, 70},      // last interval: the last point itself
        {100, 4, 70},
        {5, 2, 90},       // two points: always the second
        {-50, 2, 90},
        {5, 1, 100},
        {5, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fn_Interp_Row(c.at, 3, *X, *Y, c.n), c.want) << c.at << " " << c.n;

    // A curve whose first two moments are equal (cracked at its second
    // point): a moment below them reads the first point, not 0 / 0.
    const double plateau[] = {10, 10, 20, 30};
    for (int p = 1; p <= 4; ++p) (*X)(p, 4) = plateau[p - 1], (*Y)(p, 4) = y[p - 1];
    EXPECT_EQ(fn_Interp_Row(5, 4, *X, *Y, 4), 100);
    EXPECT_EQ(fn_Interp_Row(10, 4, *X, *Y, 4), 100);
    EXPECT_EQ(fn_Interp_Row(15, 4, *X, *Y, 4), 85);
}

}  // namespace
}  // namespace kavro
