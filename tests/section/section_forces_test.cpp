#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "section/material_laws.h"
#include "section/section_forces.h"
#include "section/section_working_set.h"
#include "section_fixture.h"
#include "sliced_sections.h"

namespace kavro {
namespace {

using test::ws;

constexpr double kPi = 3.141592653589793;
double Disc(double d) { return kPi / 4 * d * d; }
double Ring(double d, double t) { return Disc(d) - Disc(d - 2 * t); }

class SectionForces : public test::SectionFixture {
protected:
    // The force at trial depth c with the tension face at c too.
    static double Force_At(double c) {
        ws().Neutral_Axis_Depth = c;
        Compute_Axial_Thrust_Force(c);
        return ws().Total_Axial_Force;
    }
    static double Sum(const SliceArray& a) {
        double s = 0;
        for (int i = 1; i <= 100; ++i) s += a[i];
        return s;
    }
    // 12 wide, 20 deep, 4 ksi; two bars 3 in. below the top, three 3 in.
    // above the bottom, of 1.128 in.
    static void Rectangle() {
        test::New_Section(Slice_Shape::Square, 20);
        ws().Geometry.Section_Nominal_Width = 12;
        test::With_Concrete(4);
        test::With_Bars(60, 29000);
        for (double x : {-4.0, 4.0}) test::Add_Bar(x, 7, 1.128, kBar);
        for (double x : {-4.0, 0.0, 4.0}) test::Add_Bar(x, -7, 1.128, kBar);
        test::Slice_Section();
    }
    static double Parabola(double x) { return 4.0 * (2 * x - x * x); }
    static inline const double kBar = test::Round_Bar(1.128);
};

// Top strain e0 at c = 10 (mid-depth): the concrete above the axis carries
// the parabola, 2/3 b c f'c less what the two top bars displace; the tension
// face is far past the fracture strain, so the concrete below carries
// nothing; the bars are elastic at +-0.7 e0. Over a bar's hole the stress
// curves by f'' = -2 f'c / c^2, which takes A r^2 / 8 f'' less than A f(x).
// The slices integrate by the midpoint rule, 10 h^2 |b f''| / 24 = 0.016 kips
// above the integral.
TEST_F(SectionForces, RectangleAtAHandSetStrainProfile) {
    Rectangle();
    const double e0 = ws().Strain_At_Peak_Stress;
    const double phi = e0 / 10;
    test::At_Point(phi, 0.0);
    const double total = Force_At(10.0);

    const SliceStresses& s = ws().Stresses;
    const double r = 1.128 / 2, curving = -2 * 4.0 / (10 * 10);
    const double concrete = 2.0 / 3.0 * 12 * 10 * 4 - 2 * kBar * (Parabola(0.7) + curving * r * r / 8);
    const double bar = 29000 * 0.7 * e0 * kBar;
    const double midpoint = 10 * 0.2 * 0.2 * 12 * std::fabs(curving) / 24;
    EXPECT_NEAR(s.Concrete_Force - concrete, midpoint, 1e-3);
    EXPECT_NEAR(s.Rebar_Force, 2 * bar - 3 * bar, 1e-3);
    EXPECT_NEAR(total - (concrete - bar), midpoint, 2e-3);
    EXPECT_EQ(total, s.Concrete_Force + s.Rebar_Force);
    EXPECT_NEAR(Sum(s.Rebar_Slice_Force), s.Rebar_Force, 1e-12);
    EXPECT_TRUE(s.Concrete_Cracked);
    EXPECT_FALSE(s.Steel_Yielded);
    for (int i = 51; i <= 100; ++i) EXPECT_EQ(s.Concrete_Stress[i], 0.0) << i;
    EXPECT_DOUBLE_EQ(ws().Tension_Face_Strain(1, 1), phi * (10.0 - 20.0));
}

// A trial depth at or below the section depth puts every slice in
// compression: with the top at e0, the concrete carries b c f'c [F(1) -
// F(1 - D/c)], F(x) = x^2 - x^3/3, less the bars' holes, and every bar pushes.
TEST_F(SectionForces, TrialDepthAtOrBelowTheBottomIsAllCompression) {
    Rectangle();
    const double e0 = ws().Strain_At_Peak_Stress;
    auto F = [](double x) { return x * x - x * x * x / 3; };
    for (double c : {20.0, 40.0}) {
        const double phi = e0 / c;
        test::At_Point(phi, 0.0);
        const double total = Force_At(c);
        double want = 12 * c * 4 * (F(1) - F(1 - 20 / c));
        for (int k = 1; k <= 5; ++k) {
            const double depth = 10 - ws().Geometry.Bar_Y[k];
            want += kBar * (29000 * phi * (c - depth) - Parabola((c - depth) / c));
        }
        EXPECT_NEAR(total, want, 0.05) << c;
        const SliceStresses& s = ws().Stresses;
        EXPECT_FALSE(s.Concrete_Cracked) << c;
        for (int i = 1; i <= 100; ++i) {
            EXPECT_GT(ws().Slices.Slice_Strain[i], 0.0) << c << " " << i;
            EXPECT_GT(s.Concrete_Stress[i], 0.0) << c << " " << i;
            EXPECT_GE(s.Rebar_Slice_Force[i], 0.0) << c << " " << i;
        }
    }
}

// A curvature of 1e-9 about an axis 1e6 deeper than mid-depth gives a strain
// of 0.001 at mid-depth that varies by 5e-8 over the section: each part then
// carries its law's stress at 0.001 times its own area.
TEST_F(SectionForces, CasedShaftWithFilledCoreAtAnEvenStrain) {
    const double D = 48, t = 0.5, Dc = 20, tc = 0.75, eps = 0.001, phi = 1e-9;
    test::New_Section(Slice_Shape::Cased_Core, D);
    test::With_Concrete(4);
    test::With_Steel_Wall(t, 36, 29000);
    test::With_Core(Dc, tc, true, 50, 29000);
    test::With_Bars(60, 29000);
    test::Add_Bars_On_Circle(16, 20, 1.0, 0.79);
    test::Slice_Section();
    test::At_Point(phi, 0.0);
    const double total = Force_At(D / 2 + eps / phi);

    const double x = eps / ws().Strain_At_Peak_Stress;
    const double concrete = 4 * (2 * x - x * x);
    const double bars = 16 * 0.79;
    const SliceStresses& s = ws().Stresses;
    EXPECT_NEAR(s.Casing_Force, 29 * Ring(D, t), 1e-6);
    EXPECT_NEAR(s.Core_Force, 29 * Ring(Dc, tc), 1e-6);
    EXPECT_NEAR(s.Rebar_Force, 29 * bars, 1e-6);
    EXPECT_NEAR(s.Concrete_Force, concrete * (Disc(D - 2 * t) - Disc(Dc) - bars), 1e-3);
    EXPECT_NEAR(s.Core_Concrete_Force, concrete * Disc(Dc - 2 * tc), 1e-3);
    EXPECT_NEAR(total, s.Concrete_Force + s.Casing_Force + s.Rebar_Force + s.Core_Force + s.Core_Concrete_Force, 1e-9);

    // An empty core carries no concrete, whatever the slices hold.
    const double filling = s.Core_Concrete_Force;
    ws().Geometry.b_Core_Filled = false;
    EXPECT_NEAR(Force_At(D / 2 + eps / phi), total - filling, 1e-9);
    EXPECT_EQ(s.Core_Concrete_Force, 0.0);
}

// The steel pipe at an even strain below yield: E eps times the ring's area.
TEST_F(SectionForces, SteelPipeAtAnEvenStrain) {
    struct Case {
        int units;
        double D, t, fy, E, eps, phi;
    };
    const Case cases[] = {
        {IUNITS_USCS, 24, 0.5, 36, 29000, 0.001, 1e-9},
        {IUNITS_USCS, 24, 0.5, 36, 29000, -0.0012, 1e-9},
        {IUNITS_SI, 0.6096, 0.0127, 248000, 2e8, 0.001, 1e-9},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Open_Channels();
        test::New_Section(Slice_Shape::Steel_Pipe, c.D, c.units);
        test::With_Steel_Wall(c.t, c.fy, c.E);
        test::Slice_Section();
        test::At_Point(c.phi, 0.0);
        const double total = Force_At(c.D / 2 + c.eps / c.phi);
        const double want = c.E * c.eps * Ring(c.D, c.t);
        EXPECT_NEAR(total, want, 1e-6 * std::fabs(want)) << c.units << " " << c.eps;
        EXPECT_EQ(ws().Stresses.Casing_Force, total);
        EXPECT_FALSE(ws().Stresses.Steel_Yielded);
    }
}

// A pipe without a wall carries nothing, and no casing slice force is left
// over from an earlier evaluation.
TEST_F(SectionForces, SteelPipeWithoutAWall) {
    test::New_Section(Slice_Shape::Steel_Pipe, 24);
    test::With_Steel_Wall(0.0, 36, 29000);
    test::Slice_Section();
    test::At_Point(1e-3, 0.0);
    ws().Stresses.Casing_Slice_Force.fill(5.0);
    EXPECT_EQ(Force_At(6.0), 0.0);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(ws().Stresses.Casing_Slice_Force[i], 0.0) << i;
    EXPECT_FALSE(ws().Stresses.Steel_Yielded);   // the strains pass yield, but there is no steel
}

// The stresses of a part a section lacks are 0, not those an earlier section
// left: a steel pipe after a cased shaft with a core.
TEST_F(SectionForces, NoStressOfAnEarlierSectionSurvives) {
    test::New_Section(Slice_Shape::Cased_Core, 48);
    test::With_Concrete(4);
    test::With_Steel_Wall(0.5, 36, 29000);
    test::With_Core(20, 0.75, true, 50, 29000);
    test::Slice_Section();
    test::At_Point(1e-4, 0.0);
    Force_At(30.0);
    ASSERT_NE(ws().Stresses.Core_Steel_Stress[40], 0.0);

    test::New_Section(Slice_Shape::Steel_Pipe, 24);
    ws().Geometry.Num_Cores = 0;
    test::Slice_Section();
    Force_At(12.0);
    const SliceStresses& s = ws().Stresses;
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(s.Concrete_Stress[i], 0.0) << i;
        EXPECT_EQ(s.Core_Concrete_Stress[i], 0.0) << i;
        EXPECT_EQ(s.Core_Steel_Stress[i], 0.0) << i;
        EXPECT_EQ(s.Core_Steel_Slice_Force[i], 0.0) << i;
    }
}

// A hollow pile evaluated after a section with a steel core: the core force,
// every core slice force and the core's moment are 0, whatever the stresses
// of the earlier core were.
TEST_F(SectionForces, HollowPileCarriesNoCore) {
    for (Slice_Shape shape : {Slice_Shape::Round_Core, Slice_Shape::Square_Core}) {
        Reset_All_Storage();
        Open_Channels();
        test::New_Section(shape, 36);
        ws().Geometry.Section_Nominal_Width = 36;
        test::With_Concrete(5);
        test::With_Core(12, 0.0, false);
        test::Slice_Section();
        test::At_Point(1e-4, 0.0);
        SliceStresses& s = ws().Stresses;
        s.Core_Steel_Stress.fill(50.0);
        s.Core_Steel_Slice_Force.fill(3.0);
        const double total = Force_At(18.0);
        EXPECT_EQ(s.Core_Force, 0.0) << static_cast<int>(shape);
        EXPECT_EQ(total, s.Concrete_Force) << static_cast<int>(shape);
        for (int i = 1; i <= 100; ++i) EXPECT_EQ(s.Core_Steel_Slice_Force[i], 0.0) << static_cast<int>(shape) << " " << i;
        EXPECT_EQ(Sum_Part_Moments(ws().Geometry, ws().Slices, s).core, 0.0) << static_cast<int>(shape);
    }
}

// The three trials of a Newton step in one call give the forces, stresses,
// strains and conditions of three calls in order, bit for bit (the printed
// digits depend on it), whatever the section and its state: uncracked,
// cracked, all in compression or in tension, strands with their initial
// strain and the concrete's precompression, a concrete that carries no
// tension, and the sections that take the trials one by one.
TEST_F(SectionForces, ThreeTrialsInOneCallAreThreeCallsInOrder) {
    struct Case {
        std::string what;
        void (*build)();
    };
    const Case cases[] = {
        {"rectangle", [] { Rectangle(); }},
        {"round shaft", [] { test::Sliced_Round_Shaft(); }},
        {"plain round", [] {
             test::New_Section(Slice_Shape::Round, 30);
             test::With_Concrete(5);
             test::Slice_Section();
         }},
        {"strands", [] {
             test::New_Section(Slice_Shape::Round, 24);
             test::With_Concrete(6);
             ws().i_Steel_Model = 5;
             ws().Rebar_Yield_Stress = 270;
             ws().Rebar_Modulus = 28500;
             test::Add_Bars_On_Circle(8, 9.5, 0.5, 0.153);
             test::Slice_Section();
             ws().Steel_Initial_Strain = 0.0055;
             ws().Concrete_Prestrain = 0.0002;
         }},
        {"no concrete tension", [] {
             test::Sliced_Round_Shaft();
             ws().b_No_Concrete_Tension = true;
             ws().Steel_Initial_Strain = -0.0004;
         }},
        {"cased core", [] {
             test::New_Section(Slice_Shape::Cased_Core, 48);
             test::With_Concrete(4);
             test::With_Steel_Wall(0.5, 36, 29000);
             test::With_Core(20, 0.75, true, 50, 29000);
             test::With_Bars(60, 29000);
             test::Add_Bars_On_Circle(16, 20, 1.0, 0.79);
             test::Slice_Section();
         }},
        {"steel pipe", [] { test::Sliced_Steel_Pipe(IUNITS_USCS, 24, 0.5, 36, 29000); }},
    };
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    auto same = [&](const SliceArray& a, const SliceArray& b, const std::string& what) {
        for (int i = 1; i <= 100; ++i) EXPECT_EQ(bits(a[i]), bits(b[i])) << what << " slice " << i;
    };
    // Fractions of the depth and curvatures: uncracked, cracked, crushed,
    // every slice compressed, every slice in tension; and a curvature below 0,
    // which puts the last trial's strains below the others'.
    const double at[] = {0.05, 0.3, 0.5, 0.85, 1.4, -0.2};
    const double phi[] = {1e-7, 2e-5, 2e-4, 1e-3, -2e-4};
    std::vector<std::pair<double, double>> points;
    for (double f : at)
        for (double p : phi) points.emplace_back(f, p);
    for (const Case& c : cases) {
        Reset_All_Storage();
        Open_Channels();
        c.build();
        SectionWorkingSet& w = ws();
        const double D = w.Geometry.Current_Depth;
        // The search's step, and one as wide as slices, where the trials'
        // zones part.
        for (double d : {1e-7, 0.02 * D}) {
            for (const auto& [f, p] : points) {
                const std::string what =
                    c.what + " c/D " + std::to_string(f) + " phi " + std::to_string(p) + " d " + std::to_string(d);
                test::At_Point(p, 0.0);
                const double x = f * D;
                const double trials[3] = {x, x - d, x + d};
                // Both start from the same stale stresses: each must write
                // what the other writes.
                auto stale = [&w] {
                    SliceStresses& s = w.Stresses;
                    for (SliceArray* a : {&s.Concrete_Stress, &s.Core_Concrete_Stress, &s.Rebar_Stress,
                                          &s.Casing_Stress, &s.Core_Steel_Stress, &s.Rebar_Slice_Force,
                                          &s.Casing_Slice_Force, &s.Core_Steel_Slice_Force, &w.Slices.Slice_Strain})
                        a->fill(7.5);
                    s.Concrete_Cracked = s.Steel_Yielded = s.Steel_Service_Exceeded = true;
                    w.Tension_Face_Strain(1, 1) = 3.0;
                };
                stale();
                double one_by_one[3];
                w.Neutral_Axis_Depth = x;
                for (int k = 0; k < 3; ++k) {
                    Compute_Axial_Thrust_Force(trials[k]);
                    one_by_one[k] = w.Total_Axial_Force;
                }
                const SliceStresses want = w.Stresses;
                const SliceArray want_strain = w.Slices.Slice_Strain;
                const double want_face = w.Tension_Face_Strain(1, 1);

                stale();
                double forces[3];
                Compute_Axial_Thrust_Forces(trials, forces);
                for (int k = 0; k < 3; ++k) EXPECT_EQ(bits(forces[k]), bits(one_by_one[k])) << what << " trial " << k;
                EXPECT_EQ(bits(w.Total_Axial_Force), bits(one_by_one[2])) << what;
                const SliceStresses& got = w.Stresses;
                same(got.Concrete_Stress, want.Concrete_Stress, what + " concrete");
                same(got.Core_Concrete_Stress, want.Core_Concrete_Stress, what + " core concrete");
                same(got.Rebar_Stress, want.Rebar_Stress, what + " bars");
                same(got.Casing_Stress, want.Casing_Stress, what + " casing");
                same(got.Core_Steel_Stress, want.Core_Steel_Stress, what + " core steel");
                same(got.Rebar_Slice_Force, want.Rebar_Slice_Force, what + " bar forces");
                same(got.Casing_Slice_Force, want.Casing_Slice_Force, what + " casing forces");
                same(got.Core_Steel_Slice_Force, want.Core_Steel_Slice_Force, what + " core forces");
                same(w.Slices.Slice_Strain, want_strain, what + " strains");
                for (auto [a, b] : {std::pair{got.Concrete_Force, want.Concrete_Force},
                                    std::pair{got.Rebar_Force, want.Rebar_Force},
                                    std::pair{got.Casing_Force, want.Casing_Force},
                                    std::pair{got.Core_Force, want.Core_Force},
                                    std::pair{got.Core_Concrete_Force, want.Core_Concrete_Force},
                                    std::pair{got.Face_Strain, want.Face_Strain},
                                    std::pair{w.Tension_Face_Strain(1, 1), want_face}})
                    EXPECT_EQ(bits(a), bits(b)) << what;
                EXPECT_EQ(got.Concrete_Cracked, want.Concrete_Cracked) << what;
                EXPECT_EQ(got.Steel_Yielded, want.Steel_Yielded) << what;
                EXPECT_EQ(got.Steel_Service_Exceeded, want.Steel_Service_Exceeded) << what;
            }
        }
    }
}

}  // namespace
}  // namespace kavro
