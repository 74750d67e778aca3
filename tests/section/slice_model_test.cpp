#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "section/bar_placement.h"
#include "section/section_outlines.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"
#include "section_fixture.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int Y = kOutlinePoints;

double Disc(double d) { return kPi / 4 * d * d; }
double Ring(double d, double t) { return Disc(d) - Disc(d - 2 * t); }

// One section sliced by the builders alone: its geometry, slice model and
// clipping scratch (kept off the stack: the outlines are large).
struct Slicing {
    std::unique_ptr<SectionGeometry> geometry = std::make_unique<SectionGeometry>();
    std::unique_ptr<SliceModel> model = std::make_unique<SliceModel>();
    std::unique_ptr<ClipScratch> scratch = std::make_unique<ClipScratch>();
    SectionGeometry& g = *geometry;
    SliceModel& m = *model;
    double failed_y = 0.0;

    Slicing(Slice_Shape shape, double D, double W = 0.0) {
        g.Section_Shape_Code = shape;
        g.Current_Depth = D;
        g.Current_Width = W > 0 ? W : D;
        m.Num_Slices = 100;
        m.Num_Slices_Real = 100.0;
        Set_Slice_Boundaries(m, D / 2, D);
    }
    // The outline (counter-clockwise) sets the boundaries, as the set-up does.
    void Outline(std::initializer_list<std::pair<double, double>> points) {
        int k = 0;
        for (auto [x, y] : points) {
            ++k;
            g.Working_Outline[k] = x;
            g.Working_Outline[Y + k] = y;
        }
        g.Num_Outline_Points = k;
        Find_Polygon_Y_Extent(g.Working_Outline, k, g.Outline_Y_Bottom, g.Outline_Y_Top);
        g.Current_Depth = g.Outline_Y_Top - g.Outline_Y_Bottom;
        Set_Slice_Boundaries(m, g.Outline_Y_Top, g.Current_Depth);
    }
    void Bar(double x, double y, double dia, double area) {
        const int k = ++g.Num_Bars;
        g.Bar_X[k] = g.Working_Bar_X[k] = x;
        g.Bar_Y[k] = g.Working_Bar_Y[k] = y;
        g.Bar_Diameter[k] = dia;
        g.Bar_Area[k] = area;
    }
    void Core(double d, double wall, bool filled) {
        g.Num_Cores = 1;
        g.Core_Diameter[1] = d;
        g.Core_Wall_Thickness[1] = wall;
        g.b_Core_Filled = filled;
    }
    bool Build(int core_concrete_model = 1) {
        const bool ok = Compute_Slice_Areas(g, core_concrete_model, m, *scratch, failed_y);
        Compute_Slice_Centers(g, m);
        return ok;
    }
    static double Sum(const SliceArray& a) {
        double s = 0;
        for (int i = 1; i <= 100; ++i) s += a[i];
        return s;
    }
};

// n bars on the circle of radius R, bar 1 at angle 0.
void Bars_On_Circle(Slicing& s, int n, double R, double dia, double area) {
    for (int k = 0; k < n; ++k) {
        const double t = 2 * kPi * k / n;
        s.Bar(R * std::cos(t), R * std::sin(t), dia, area);
    }
}

TEST(SliceAreas, RoundPile) {
    const double D = 36;
    Slicing s(Slice_Shape::Round, D);
    ASSERT_TRUE(s.Build());
    const SliceModel& m = s.m;
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Concrete), Disc(D), 1e-9);
    for (int i = 1; i <= 50; ++i)
        EXPECT_NEAR(m.Slice_Area_Concrete[i], m.Slice_Area_Concrete[101 - i], 1e-9) << i;
    // Slice 1: the segment of depth h, by the textbook formula.
    const double r = D / 2, h = D / 100;
    EXPECT_NEAR(m.Slice_Area_Concrete[1], r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h), 1e-12);
    // A middle slice is nearly a rectangle D x h.
    EXPECT_NEAR(m.Slice_Area_Concrete[50], D * h, 1e-3 * D * h);
    EXPECT_NEAR(m.Slice_Center[1], 0.18, 1e-15);
    EXPECT_NEAR(m.Slice_Center[100], D - 0.18, 1e-12);
    EXPECT_LT(m.Core_Bottom_Slice, m.Core_Top_Slice);   // no core: an empty range

    // Twelve bars of 1 sq. in.: the concrete loses exactly their area, and the
    // bars' slices hold it.
    Slicing b(Slice_Shape::Round, D);
    Bars_On_Circle(b, 12, 14.436, 1.128, 1.0);
    ASSERT_TRUE(b.Build());
    EXPECT_NEAR(Slicing::Sum(b.m.Slice_Area_Rebar), 12.0, 1e-12);
    EXPECT_NEAR(Slicing::Sum(b.m.Slice_Area_Concrete), Disc(D) - 12.0, 1e-9);
    // Bar 4 at the top (y = R): slices 10 and 11 of 0.36 hold its 1.128 extent
    // from y = 15.0 down to 13.872, nothing above or below.
    EXPECT_EQ(b.m.Slice_Area_Rebar[8], 0.0);
    EXPECT_GT(b.m.Slice_Area_Rebar[9], 0.0);
    EXPECT_GT(b.m.Slice_Area_Rebar[12], 0.0);
    EXPECT_EQ(b.m.Slice_Area_Rebar[13], 0.0);
}

// The steel law runs on the listed slices alone: every slice with bar area
// is listed, from the top, and a model rebuilt for a section without bars
// lists none of the slices its last section had.
TEST(SliceAreas, SlicesHoldingBarsAreListed) {
    Slicing s(Slice_Shape::Round, 36);
    Bars_On_Circle(s, 12, 14.436, 1.128, 1.0);
    ASSERT_TRUE(s.Build());
    std::vector<int> holding, listed;
    for (int i = 1; i <= 100; ++i)
        if (s.m.Slice_Area_Rebar[i] > 0.0) holding.push_back(i);
    for (int j = 1; j <= s.m.Num_Bar_Slices; ++j) listed.push_back(s.m.Bar_Slice[j]);
    EXPECT_EQ(listed, holding);
    EXPECT_EQ(listed.front(), 9);   // the top bar's extent begins in slice 9
    EXPECT_EQ(listed.back(), 92);

    s.g.Section_Shape_Code = Slice_Shape::Steel_Pipe;   // a steel pipe: a wall, no bars
    s.g.Casing_Wall_Thickness = 0.5;
    ASSERT_TRUE(s.Build());
    EXPECT_EQ(s.m.Num_Bar_Slices, 0);
}

TEST(SliceAreas, RectangularPileAndBarInsideOneSlice) {
    Slicing s(Slice_Shape::Square, 18, 12);
    Set_Slice_Boundaries(s.m, 9, 18);
    // A bar of diameter 0.1 wholly inside slice 30 (from 3.78 down to 3.6).
    const double y30 = (s.m.SliceY[29] + s.m.SliceY[30]) / 2;
    s.Bar(0, y30, 0.1, 0.2);
    ASSERT_TRUE(s.Build());
    for (int i = 1; i <= 100; ++i) {
        const double bar = i == 30 ? 0.2 : 0.0;
        EXPECT_NEAR(s.m.Slice_Area_Rebar[i], bar, 1e-15) << i;
        EXPECT_NEAR(s.m.Slice_Area_Concrete[i], 2.16 - bar, 1e-13) << i;
    }
}

TEST(SliceAreas, OctagonSumsToItsArea) {
    const double W = 16, h = W / 2, a = 0.2071 * W;
    Slicing s(Slice_Shape::Outline, W);
    s.Outline({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
    ASSERT_TRUE(s.Build());
    EXPECT_DOUBLE_EQ(s.g.Current_Depth, W);
    const double leg = h - a;
    EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Concrete), W * W - 2 * leg * leg, 1e-9);
    EXPECT_NEAR(s.m.Slice_Area_Concrete[50], W * W / 100, 1e-10);   // across the flats
}

TEST(SliceAreas, CasedShaftWithFilledCore) {
    const double D = 48, t = 0.5, Dc = 20, tc = 0.75;
    Slicing s(Slice_Shape::Cased_Core, D);
    s.g.Casing_Wall_Thickness = t;
    s.Core(Dc, tc, true);
    Bars_On_Circle(s, 16, 20.0, 1.0, 0.79);
    ASSERT_TRUE(s.Build(2));
    const SliceModel& m = s.m;
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Casing), Ring(D, t), 1e-9);
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Core), Ring(Dc, tc), 1e-9);
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Core_Concrete), Disc(Dc - 2 * tc), 1e-9);
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Rebar), 16 * 0.79, 1e-12);
    EXPECT_NEAR(Slicing::Sum(m.Slice_Area_Concrete), Disc(D - 2 * t) - Disc(Dc) - 16 * 0.79, 1e-9);
    // Ring and filling make up the core's disc in every slice.
    for (int i = 1; i <= 100; ++i) {
        const double disc = m.Slice_Area_Core[i] + m.Slice_Area_Core_Concrete[i];
        const double outside = fn_Circular_Segment_Area(Dc, 10 - m.SliceY[i]) -
                               fn_Circular_Segment_Area(Dc, 10 - m.SliceY[i - 1]);
        EXPECT_NEAR(disc, outside, 1e-9) << i;
    }
    // The core from y = 10 down to -10 in slices of 0.48 from 24: 30 to 71.
    EXPECT_EQ(m.Core_Top_Slice, 30);
    EXPECT_EQ(m.Core_Bottom_Slice, 71);
}

struct CoreCase {
    const char* name;
    double wall;
    bool filled;
    int concrete_model;
    double core, core_concrete;   // sums of the core ring and filling
};

TEST(SliceAreas, CoreParts) {
    const double D = 36, Dc = 12;
    const CoreCase cases[] = {
        {"void", 0.0, false, 1, Disc(Dc), 0.0},
        {"steel core, empty", 0.5, false, 2, Ring(Dc, 0.5), 0.0},
        {"steel core, filled", 0.5, true, 2, Ring(Dc, 0.5), Disc(Dc - 1)},
        {"filled core, no concrete model", 0.5, true, 1, Ring(Dc, 0.5), 0.0},
        {"filled core without a wall", 0.0, true, 2, 0.0, Disc(Dc)},
    };
    for (const CoreCase& c : cases) {
        Slicing s(Slice_Shape::Round_Core, D);
        s.Core(Dc, c.wall, c.filled);
        ASSERT_TRUE(s.Build(c.concrete_model)) << c.name;
        EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Core), c.core, 1e-9) << c.name;
        EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Core_Concrete), c.core_concrete, 1e-9) << c.name;
        // The outer concrete loses the whole outside disc whatever is inside.
        EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Concrete), Disc(D) - Disc(Dc), 1e-9) << c.name;
    }
}

TEST(SliceAreas, HollowSquareAndSteelPipe) {
    Slicing sq(Slice_Shape::Square_Core, 14, 14);
    Set_Slice_Boundaries(sq.m, 7, 14);
    sq.Core(6, 0, false);
    for (double x : {-4.5, 4.5})
        for (double y : {-4.5, 4.5}) sq.Bar(x, y, 0.5, 0.153);
    ASSERT_TRUE(sq.Build());
    EXPECT_NEAR(Slicing::Sum(sq.m.Slice_Area_Concrete), 196 - Disc(6) - 4 * 0.153, 1e-9);
    EXPECT_NEAR(Slicing::Sum(sq.m.Slice_Area_Core), Disc(6), 1e-9);
    EXPECT_EQ(Slicing::Sum(sq.m.Slice_Area_Core_Concrete), 0.0);

    Slicing pipe(Slice_Shape::Steel_Pipe, 24);
    pipe.g.Casing_Wall_Thickness = 0.5;
    pipe.m.Slice_Area_Concrete.fill(5.0);   // another section's concrete
    ASSERT_TRUE(pipe.Build());
    EXPECT_NEAR(Slicing::Sum(pipe.m.Slice_Area_Casing), Ring(24, 0.5), 1e-9);
    EXPECT_EQ(Slicing::Sum(pipe.m.Slice_Area_Concrete), 0.0);
    // A solid bar (wall D/2): the inner disc has no extent.
    Slicing solid(Slice_Shape::Steel_Pipe, 4);
    solid.g.Casing_Wall_Thickness = 2;
    ASSERT_TRUE(solid.Build());
    EXPECT_NEAR(Slicing::Sum(solid.m.Slice_Area_Casing), Disc(4), 1e-12);
}

TEST(SliceAreas, CasingOfZeroThicknessLeavesTheConcrete) {
    Slicing s(Slice_Shape::Cased, 30);
    s.g.Casing_Wall_Thickness = 0;
    ASSERT_TRUE(s.Build());
    EXPECT_EQ(Slicing::Sum(s.m.Slice_Area_Casing), 0.0);
    EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Concrete), Disc(30), 1e-9);
}

// Bars with no cover touch the faces: their extent ends exactly on the top
// and bottom boundaries (to rounding), and they slice without failure.
TEST(SliceAreas, BarsWithoutCoverTouchTheFaces) {
    for (double D : {36.0, 30.0, 0.9144, 1.2, 17.3}) {
        const double db = D / 30, R = (D - db) / 2;
        Slicing s(Slice_Shape::Round, D);
        Bars_On_Circle(s, 12, R, db, db * db);
        ASSERT_TRUE(s.Build()) << D << " failed at " << s.failed_y;
        EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Rebar), 12 * db * db, 1e-12 * D * D) << D;
        EXPECT_GT(s.m.Slice_Area_Rebar[100], 0.0) << D;
        EXPECT_GT(s.m.Slice_Area_Rebar[1], 0.0) << D;
    }
}

// A bar's area is spread about its own centre whether its area is less than
// its nominal diameter holds (a strand), more (a reinforcing bar) or the
// same: two bars mirrored about mid-depth give mirrored slices, so a
// symmetric section stays symmetric.
TEST(SliceAreas, BarAreaStaysCentredOnTheBar) {
    struct Case { const char* what; double dia, area; };
    const Case cases[] = {
        {"0.5 in strand of 0.153 sq. in.", 0.5, 0.153},
        {"#8 bar of 0.79 sq. in.", 1.0, 0.79},
        {"bar of its nominal area", 1.0, Disc(1.0)},
    };
    for (const Case& c : cases) {
        for (double y : {8.75, 4.375, 11.4}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(y));
            Slicing s(Slice_Shape::Square, 24, 24);
            s.Bar(0, y, c.dia, c.area);
            s.Bar(0, -y, c.dia, c.area);
            ASSERT_TRUE(s.Build());
            for (int i = 1; i <= 50; ++i)
                EXPECT_NEAR(s.m.Slice_Area_Rebar[i], s.m.Slice_Area_Rebar[101 - i], 1e-13) << i;
            EXPECT_NEAR(Slicing::Sum(s.m.Slice_Area_Rebar), 2 * c.area, 1e-13);
        }
    }
}

TEST(SliceAreas, ExtentOutsideTheSlicesFails) {
    Slicing below(Slice_Shape::Round, 36);
    below.Bar(0, -17.9, 1.0, 0.79);   // bottom at -18.4
    EXPECT_FALSE(below.Build());
    EXPECT_NEAR(below.failed_y, -18.4, 1e-12);
    Slicing above(Slice_Shape::Round, 36);
    above.Bar(0, 17.6, 1.0, 0.79);    // top at 18.1
    EXPECT_FALSE(above.Build());
    EXPECT_NEAR(above.failed_y, 18.1, 1e-12);
    Slicing core(Slice_Shape::Round_Core, 36);
    core.Core(12, 0, false);
    core.g.Core_Center[Y + 1] = 13;   // from 19 down to 7
    EXPECT_FALSE(core.Build());
    EXPECT_NEAR(core.failed_y, 19.0, 1e-12);
}

struct SpacingCase {
    const char* name;
    std::vector<std::array<double, 3>> bars;   // x, y, diameter
    bool found;
    double spacing;
};

TEST(MinClearSpacing, Cases) {
    const double R = 14.436, db = 1.128;
    std::vector<std::array<double, 3>> twelve, bundles, bundle;
    for (int k = 0; k < 12; ++k)
        twelve.push_back({R * std::cos(kPi * k / 6), R * std::sin(kPi * k / 6), db});
    // Four bundles of two touching bars along the axes.
    for (int k = 0; k < 4; ++k) {
        const double c = std::cos(kPi * k / 2), s = std::sin(kPi * k / 2);
        bundles.push_back({c * 10 - s * db / 2, s * 10 + c * db / 2, db});
        bundles.push_back({c * 10 + s * db / 2, s * 10 - c * db / 2, db});
    }
    bundle = {{0, 0, 1}, {1, 0, 1}, {0.5, 0.866, 1}};
    const SpacingCase cases[] = {
        {"twelve bars on a circle", twelve, true, 2 * R * std::sin(kPi / 12) - db},
        {"bundles of two: touching bars are one bundle", bundles, true, std::sqrt(2.0) * (10 - db / 2) - db},
        {"one bundle of three", bundle, false, 0.0},
        {"overlapping bars only", {{0, 0, 2}, {0.5, 0, 2}}, false, 0.0},
        {"one bar", {{0, 0, 1}}, false, 0.0},
        {"no bars", {}, false, 0.0},
        {"bars further apart than the bundle limit", {{0, 0, 1}, {1.001, 0, 1}}, true, 0.001},
    };
    auto X = std::make_unique<OneBased<double, kWorkingBars>>(), Yc = std::make_unique<OneBased<double, kWorkingBars>>(),
         Dm = std::make_unique<OneBased<double, kWorkingBars>>();
    for (const SpacingCase& c : cases) {
        const int n = static_cast<int>(c.bars.size());
        for (int k = 1; k <= n; ++k) {
            (*X)[k] = c.bars[k - 1][0];
            (*Yc)[k] = c.bars[k - 1][1];
            (*Dm)[k] = c.bars[k - 1][2];
        }
        double spacing = -1;
        int a = -1, b = -1;
        EXPECT_EQ(Find_Min_Clear_Spacing(n, *X, *Yc, *Dm, spacing, a, b), c.found) << c.name;
        EXPECT_NEAR(spacing, c.spacing, 1e-9) << c.name;
        if (!c.found) continue;
        const double dx = (*X)[a] - (*X)[b], dy = (*Yc)[a] - (*Yc)[b];
        EXPECT_NEAR(std::hypot(dx, dy) - ((*Dm)[a] + (*Dm)[b]) / 2, c.spacing, 1e-9) << c.name;
    }
}

// The shell on the working set: Runtime Error 54 with the slice dump.
class SliceShellTest : public test::SectionFixture {};

TEST_F(SliceShellTest, BarBelowTheLastSliceIsRuntimeError54) {
    section_driver().i_Current_Section = 2;
    SectionWorkingSet& w = section_working_set();
    SectionGeometry& g = w.Geometry;
    g.Section_Shape_Code = Slice_Shape::Round;
    g.Current_Depth = 36;
    w.Slices.Num_Slices = 100;
    Set_Slice_Boundaries(w.Slices, 18, 36);
    g.Num_Bars = 1;
    g.Working_Bar_Y[1] = -17.9;
    g.Bar_Diameter[1] = 1.0;
    g.Bar_Area[1] = 0.79;
    EXPECT_FALSE(Compute_Slice_Areas());
    EXPECT_EQ(run_status().i_Error_Code, 254);
    const std::string block =
        "\n\n**** Runtime Error No. 54 ****\n\nA bar, strand, core or casing lies outside the slices of section 2.\n\n";
    const std::string rep = Report();
    EXPECT_EQ(rep.find("Error in fn_FindSliceY - Yreal out of legal range\nYreal =   -18.4000\n"
                       "i =  0  SliceY =    18.0000\ni =  1  SliceY =    17.6400\n"),
              0u)
        << rep.substr(0, 300);
    EXPECT_NE(rep.find("i = 99  SliceY =   -17.6400\ni = **  SliceY =   -18.0000\n" + block), std::string::npos);
    EXPECT_EQ(Messages().find(block), 0u);
}

}  // namespace
}  // namespace kavro
