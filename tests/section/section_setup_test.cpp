/*
 * Checks section set-up: how Initialize_EI_Vars turns the shared working set into a slice model
 * (depth, width, slice boundaries, net concrete and casing areas, working outline and bar
 * positions), how Compute_Mander_Params derives concrete constants in both unit systems, and which
 * impossible inputs it rejects as Input Error 52 with an exact message. Static helpers write a
 * section straight into section_working_set(): its geometry and its material values. Each test
 * first builds a section, then may change one value, then calls Initialize_EI_Vars and reads back
 * the working set, Messages() and Report(). Tables that loop over sections call Next() before each
 * row, so storage, channels and the base settings start fresh every time.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "section/section_outlines.h"
#include "section/section_setup.h"
#include "section/section_working_set.h"
#include "section/slice_model.h"
#include "section_fixture.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int Y = kOutlinePoints;
// The SI cases multiply each ksi input by this scale. Their expected stresses are the US values
// times the same factor, while strains stay unscaled.
constexpr double kKPa = 6894.757291;   // kPa per ksi

class SectionSetupTest : public test::SectionFixture {
protected:
    // The base fixture runs first, and Base() after it, so every test starts at section 1 in US
    // customary units with 100 slices.
    void SetUp() override {
        SectionFixture::SetUp();
        Base();
    }
    // Fresh storage for the next section of a table (the report and the
    // run-message file start again too).
    void Next() {
        // Channels are closed before storage is reset and reopened after it. Base() comes last
        // because the reset would otherwise leave the row without the section number, units and
        // slice count that SetUp gives.
        Close();
        Reset_All_Storage();
        Open_Channels();
        Base();
    }
    // Num_Slices and Num_Slices_Real are kept equal. The slice thickness checked below is depth
    // over 100, e.g. 18 / 100 = 0.18.
    static void Base() {
        section_driver().i_Current_Section = 1;
        w().i_Section_Units = IUNITS_USCS;
        w().Slices.Num_Slices = 100;
        w().Slices.Num_Slices_Real = 100.0;
    }
    // Slices are numbered 1 to 100, matching Base(), so index 0 is not summed.
    static double Slice_Sum(const SliceArray& a) {
        double s = 0;
        for (int i = 1; i <= 100; ++i) s += a[i];
        return s;
    }
    static SectionWorkingSet& w() { return section_working_set(); }
    static SectionGeometry& g() { return section_working_set().Geometry; }

    static void Concrete(double fc_ksi = 4.0) {
        w().i_Concrete_Model = 2;
        w().i_Core_Concrete_Model = 1;
        w().Concrete_Strength = fc_ksi;
    }
    // Appends at index Num_Bars + 1, 1-based. A row that replaces the bars must set Num_Bars to 0
    // first, as several table changes do.
    static void Bar(double x, double y, double dia, double area) {
        const int k = ++g().Num_Bars;
        g().Bar_X[k] = x;
        g().Bar_Y[k] = y;
        g().Bar_Diameter[k] = dia;
        g().Bar_Area[k] = area;
    }
    static void Bars_On_Circle(int n, double R, double dia, double area) {
        // Bar k sits at angle 2 pi k / n, so the first bar is always at (R, 0). With n = 12 and R
        // = 14.436, bar 1 is at x = 14.436.
        for (int k = 0; k < n; ++k) Bar(R * std::cos(2 * kPi * k / n), R * std::sin(2 * kPi * k / n), dia, area);
    }
    static void Reinforcing_Bars() {
        w().i_Steel_Model = 2;
        w().Rebar_Yield_Stress = 60;
        w().Rebar_Modulus = 29000;
    }
    static void Strands() {
        w().i_Steel_Model = 5;
        w().Rebar_Yield_Stress = 270;
        w().Rebar_Modulus = 28000;
    }
    // Uses the same layout as an OutlineBlock: x at k and y at Y + k, both from 1. The point count
    // becomes Num_Outline_Points.
    static void Outline(std::initializer_list<std::pair<double, double>> points) {
        int k = 0;
        for (auto [x, y] : points) {
            ++k;
            g().Section_Outline[k] = x;
            g().Section_Outline[Y + k] = y;
        }
        g().Num_Outline_Points = k;
    }
    // Gives every casing or pipe the same steel: yield 36 and modulus 29000.
    static void Casing(Slice_Shape shape, double D, double t) {
        g().Section_Shape_Code = shape;
        g().Section_Nominal_Depth = D;
        g().Casing_Wall_Thickness = t;
        w().Casing_Yield_Stress = 36;
        w().Casing_Modulus = 29000;
    }
    // A single empty core with no wall, which is a plain void of diameter d.
    static void Void(double d) {
        g().Num_Cores = 1;
        g().Core_Diameter[1] = d;
        g().Core_Wall_Thickness[1] = 0;
        g().b_Core_Filled = false;
    }

    // Sections as their set-ups leave them (US customary, ksi and inches).
    static void Round_Shaft() {
        g().Section_Shape_Code = Slice_Shape::Round;
        g().Section_Nominal_Depth = 36;
        Concrete();
        Reinforcing_Bars();
        // A bar of diameter 1.128 at radius 14.436 reaches 15.0, inside the shaft radius of 18.
        Bars_On_Circle(12, 14.436, 1.128, 1.0);
    }
    static void Cased_Shaft() {
        Casing(Slice_Shape::Cased, 36, 0.5);
        Concrete();
        Reinforcing_Bars();
        // Inside a 0.5 wall the concrete radius is 17.5. Bars at 13.936 reach 14.5.
        Bars_On_Circle(12, 13.936, 1.128, 1.0);
    }
    static void Cased_Shaft_With_Core() {
        Casing(Slice_Shape::Cased_Core, 48, 0.5);
        Concrete();
        w().i_Core_Concrete_Model = 2;
        g().Num_Cores = 1;
        g().Core_Diameter[1] = 20;
        g().Core_Wall_Thickness[1] = 0.75;
        g().b_Core_Filled = true;
        w().Core_Steel_Yield_Stress = 50;
        w().Core_Steel_Modulus = 29000;
        Reinforcing_Bars();
        // The bars at radius 20 reach 20.5, between the core's outer radius of 10 and the casing's
        // inner radius of 23.5.
        Bars_On_Circle(16, 20.0, 1.0, 0.79);
    }
    static void Steel_Pipe() {
        Casing(Slice_Shape::Steel_Pipe, 24, 0.5);
        w().i_Concrete_Model = 1;
        w().i_Steel_Model = 1;
    }
    static void Rectangle() {
        g().Section_Shape_Code = Slice_Shape::Square;
        g().Section_Nominal_Depth = 18;
        g().Section_Nominal_Width = 12;
        Concrete();
        Reinforcing_Bars();
        for (double x : {-3.5, 3.5})
            for (double y : {-6.5, 6.5}) Bar(x, y, 1.0, 0.79);
    }
    static void Hollow_Round_Pile() {
        g().Section_Shape_Code = Slice_Shape::Round_Core;
        g().Section_Nominal_Depth = 36;
        Void(12);
        Concrete(6);
        Strands();
        Bars_On_Circle(12, 14.0, 0.5, 0.153);
    }
    static void Hollow_Square() {
        g().Section_Shape_Code = Slice_Shape::Square_Core;
        g().Section_Nominal_Depth = g().Section_Nominal_Width = 14;
        Void(6);
        Concrete(6);
        Strands();
        for (double x : {-4.5, 4.5})
            for (double y : {-4.5, 4.5}) Bar(x, y, 0.5, 0.153);
    }
    static void Chamfered_Square() {
        const double h = 7, c = 1;
        g().Section_Shape_Code = Slice_Shape::Outline;
        g().Section_Nominal_Depth = g().Section_Nominal_Width = 14;
        g().Corner_Chamfer = c;
        // Each corner of the 14 x 14 square is cut by c = 1, leaving eight points
        // counter-clockwise from the bottom right.
        Outline({{h - c, -h}, {h, -h + c}, {h, h - c}, {h - c, h}, {-h + c, h}, {-h, h - c}, {-h, -h + c}, {-h + c, -h}});
        Concrete(6);
        Strands();
        for (double x : {-4.5, 4.5})
            for (double y : {-4.5, 4.5}) Bar(x, y, 0.5, 0.153);
    }
    static void Hollow_Octagon() {
        // For W = 16 the corners sit at a = 3.3136 off the axes and the flats at h = 8.
        const double W = 16, h = W / 2, a = 0.2071 * W;
        g().Section_Shape_Code = Slice_Shape::Outline_Cores;
        Outline({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
        Void(6);
        Concrete(6);
        Strands();
        Bars_On_Circle(8, 5.5, 0.5, 0.153);
    }
};

TEST_F(SectionSetupTest, RectangleDepthWidthAndBoundaries) {
    Rectangle();
    // At 0.0 the working frame equals the input frame, as the outline and bar checks below rely
    // on.
    ASSERT_TRUE(Initialize_EI_Vars(0.0, 2));
    const SliceModel& m = w().Slices;
    EXPECT_EQ(g().Current_Depth, 18);
    EXPECT_EQ(g().Current_Width, 12);
    // Slice_Thickness is 18 / 100 = 0.18.
    EXPECT_NEAR(m.Slice_Thickness, 0.18, 1e-15);
    EXPECT_EQ(m.SliceY[0], 9);
    EXPECT_NEAR(m.SliceY[100], -9, 1e-12);
    // The gross area 216 less four bars of 0.79 gives 212.84: bar areas are taken out of the
    // concrete slices.
    EXPECT_NEAR(Slice_Sum(m.Slice_Area_Concrete), 18 * 12 - 4 * 0.79, 1e-9);
    // The rectangle's outline, counter-clockwise from the bottom left.
    EXPECT_EQ(g().Working_Outline[1], -6);
    EXPECT_EQ(g().Working_Outline[Y + 1], -9);
    EXPECT_EQ(g().Working_Outline[3], 6);
    EXPECT_EQ(g().Working_Outline[Y + 3], 9);
    // The bars in the working frame: the identity at angle 0.
    EXPECT_EQ(g().Working_Bar_X[4], 3.5);
    EXPECT_EQ(g().Working_Bar_Y[4], 6.5);
}

TEST_F(SectionSetupTest, OctagonDepthComesFromItsOutline) {
    Hollow_Octagon();
    // With the nominal depth at 0, the depth can only come from the outline's y extent, -8 to 8,
    // giving 16.
    g().Section_Nominal_Depth = 0;   // the hollow octagon's set-up leaves it as it was
    ASSERT_TRUE(Initialize_EI_Vars(0.0, 2));
    EXPECT_DOUBLE_EQ(g().Current_Depth, 16);
    EXPECT_EQ(g().Outline_Y_Top, 8);
    EXPECT_EQ(g().Outline_Y_Bottom, -8);
    EXPECT_EQ(w().Slices.SliceY[0], 8);
    EXPECT_NEAR(w().Slices.SliceY[100], -8, 1e-12);
    const double leg = 8 - 0.2071 * 16;
    // The octagon's 256 - 2 leg^2, less the 6-inch void (pi * 36 / 4 = 9 pi), less eight strands
    // of 0.153.
    EXPECT_NEAR(Slice_Sum(w().Slices.Slice_Area_Concrete), 256 - 2 * leg * leg - kPi * 9 - 8 * 0.153, 1e-9);
}

TEST_F(SectionSetupTest, RoundSectionAndSteelPipe) {
    Round_Shaft();
    ASSERT_TRUE(Initialize_EI_Vars(0.0, 2));
    // A 36-inch round gives a thickness of 0.36, with boundaries running down from +18, e.g.
    // SliceY[37] = 18 - 13.32 = 4.68.
    for (int i : {0, 1, 37, 100}) EXPECT_NEAR(w().Slices.SliceY[i], 18 - i * 0.36, 1e-12) << i;
    EXPECT_EQ(g().Current_Width, 36);
    // The last slice's centre is half a thickness (0.18) short of the full depth of 36.
    EXPECT_NEAR(w().Slices.Slice_Center[100], 36 - 0.18, 1e-12);

    Steel_Pipe();
    g().Num_Bars = 0;
    // A sentinel: the pipe has no bars, so the set-up must leave this entry as it was.
    g().Working_Bar_X[1] = 99;   // a pipe has no bars to place
    ASSERT_TRUE(Initialize_EI_Vars(0.0, 1));
    EXPECT_EQ(g().Working_Bar_X[1], 99);
    EXPECT_NEAR(w().Slices.SliceY[100], -12, 1e-12);
    // Casing ring of a 24-inch pipe with a 0.5 wall: pi / 4 * (24^2 - 23^2) = pi / 4 * 47.
    EXPECT_NEAR(Slice_Sum(w().Slices.Slice_Area_Casing), kPi / 4 * (576 - 529), 1e-9);
    // Concrete model 1 leaves the concrete modulus at zero.
    EXPECT_EQ(w().Concrete_Modulus, 0.0);
}

TEST_F(SectionSetupTest, EveryShapeOfTheEngineSetsUp) {
    const std::pair<const char*, void (*)()> sections[] = {
        {"round shaft", Round_Shaft},       {"cased shaft", Cased_Shaft},
        {"cased shaft with core", Cased_Shaft_With_Core},   {"steel pipe", Steel_Pipe},
        {"rectangle", Rectangle},           {"hollow round pile", Hollow_Round_Pile},
        {"hollow square", Hollow_Square},   {"chamfered square", Chamfered_Square},
        {"hollow octagon", Hollow_Octagon},
    };
    for (auto [name, make] : sections) {
        Next();
        make();
        // Each section passes its own concrete model, 1 for the pipe and 2 for the rest.
        EXPECT_TRUE(Initialize_EI_Vars(0.0, w().i_Concrete_Model)) << name;
        EXPECT_FALSE(Run_Failed()) << name;
    }
}

// ---- concrete constants ------------------------------------------------------

TEST(ConcreteLaw, ParametersAtFourKsi) {
    // The rows differ only in the bars flag. With bars, fr = 7.5 * 63.246 psi = 0.474342 ksi;
    // without, 4 * 63.246 psi = 0.252982 ksi.
    struct Case { bool bars; double Ec, fr, e0, et; };
    // Ec = 57000 sqrt(4000) psi, fr = 7.5 or 4 sqrt(4000) psi, e0 = 1.7 f'c / Ec,
    // et where the tension parabola reaches fr.
    const Case cases[] = {
        {true, 3604.9965, -0.474342, 0.00188627, -0.000115370},
        {false, 3604.9965, -0.252982, 0.00188627, -0.0000606233},
    };
    for (const Case& c : cases) {
        const ConcreteParameters p = Concrete_Law_Parameters(4.0, 60.0, c.bars);
        EXPECT_NEAR(p.Concrete_Modulus, c.Ec, 1e-4);
        EXPECT_NEAR(p.Modulus_Of_Rupture, c.fr, 1e-6);
        EXPECT_NEAR(p.Strain_At_Peak_Stress, c.e0, 1e-8);
        EXPECT_NEAR(p.Tensile_Fracture_Strain, c.et, 1e-9);
        EXPECT_EQ(p.Steel_Service_Limit, 36.0);
        // The parabola -f'c (2x - x^2), x = |et| / e0, gives fr at et.
        const double x = -p.Tensile_Fracture_Strain / p.Strain_At_Peak_Stress;
        EXPECT_NEAR(-4.0 * (2 * x - x * x), p.Modulus_Of_Rupture, 1e-12);
    }
}

TEST_F(SectionSetupTest, ConcreteConstantsInBothUnitSystems) {
    struct Case { int units; int steel_model; double scale; };
    const Case cases[] = {
        {IUNITS_USCS, 2, 1.0},
        {IUNITS_SI, 2, kKPa},
        {IUNITS_USCS, 5, 1.0},
        {IUNITS_SI, 5, kKPa},
    };
    for (const Case& c : cases) {
        w().i_Section_Units = c.units;
        w().i_Steel_Model = c.steel_model;
        w().Concrete_Strength = 4.0 * c.scale;
        w().Rebar_Yield_Stress = 60.0 * c.scale;
        w().Rebar_Modulus = 29000.0 * c.scale;
        // Reference values are always computed in US units. The working-set results are compared
        // against them times the case's scale.
        const ConcreteParameters us = Concrete_Law_Parameters(4.0, 60.0, c.steel_model == 2);
        // Every distinct thrust sets the section up again: the inputs must not drift.
        for (int call = 0; call < 3; ++call) Compute_Mander_Params(2);
        EXPECT_EQ(w().Concrete_Strength, 4.0 * c.scale);
        EXPECT_EQ(w().Rebar_Yield_Stress, 60.0 * c.scale);
        EXPECT_EQ(w().Rebar_Modulus, 29000.0 * c.scale);
        EXPECT_NEAR(w().Concrete_Modulus, us.Concrete_Modulus * c.scale, 1e-12 * us.Concrete_Modulus * c.scale);
        EXPECT_NEAR(w().Modulus_Of_Rupture, us.Modulus_Of_Rupture * c.scale, 1e-12 * c.scale);
        EXPECT_NEAR(w().Steel_Service_Limit, 36.0 * c.scale, 1e-12 * c.scale);
        // Strains carry no units, so SI and US must agree without scaling.
        EXPECT_NEAR(w().Strain_At_Peak_Stress, us.Strain_At_Peak_Stress, 1e-15);
        EXPECT_NEAR(w().Tensile_Fracture_Strain, us.Tensile_Fracture_Strain, 1e-15);
    }
}

TEST_F(SectionSetupTest, SteelPipeHasNoConcreteModulus) {
    // Non-zero presets make visible what Compute_Mander_Params(1) changes: only the concrete
    // modulus.
    w().Concrete_Modulus = 3000;
    w().Modulus_Of_Rupture = -0.4;
    w().Steel_Service_Limit = 36;
    w().i_Section_Units = IUNITS_SI;
    Compute_Mander_Params(1);
    EXPECT_EQ(w().Concrete_Modulus, 0.0);
    // What a section without concrete does not set stays as it was.
    EXPECT_EQ(w().Modulus_Of_Rupture, -0.4);
    EXPECT_EQ(w().Steel_Service_Limit, 36);
}

// ---- Input Error 52 ---------------------------------------------------------------

struct ImpossibleCase {
    const char* name;
    void (*section)();
    std::function<void()> change;
    // The full block adds blank lines and a header before "Section 1: ", then this text.
    const char* text;   // after "Section 1: "
};

TEST_F(SectionSetupTest, ImpossibleSectionsAreInputError52) {
    // References to the static accessors, so the table's lambdas can name them.
    auto& G = g;
    auto& W = w;
    // Rows that move a wall, core, void or chamfer also clear the bars, so that only the one
    // message under test is written. US stresses print in psi: -4 ksi prints as -4000.000, while
    // lengths and areas print as entered.
    const ImpossibleCase cases[] = {
        {"f'c 0", Round_Shaft, [&] { W().Concrete_Strength = 0; },
         "Compressive Strength of Concrete = 0.000 is out of range."},
        {"negative f'c", Rectangle, [&] { W().Concrete_Strength = -4; },
         "Compressive Strength of Concrete = -4000.000 is out of range."},
        {"bar yield stress", Round_Shaft, [&] { W().Rebar_Yield_Stress = 0; },
         "Yield Stress of Reinforcing Bars = 0.000 is out of range."},
        {"bar modulus", Round_Shaft, [&] { W().Rebar_Modulus = -29; },
         "Modulus of Elasticity of Reinforcing Bars = -29000.000 is out of range."},
        {"strand strength", Hollow_Square, [&] { W().Rebar_Yield_Stress = 0; },
         "Yield Stress, fpu = 0.000 is out of range."},
        {"casing yield stress", Cased_Shaft, [&] { W().Casing_Yield_Stress = 0; },
         "Yield Stress of Casing = 0.000 is out of range."},
        {"casing modulus", Cased_Shaft_With_Core, [&] { W().Casing_Modulus = 0; },
         "Elastic Modulus of Casing = 0.000 is out of range."},
        {"pipe yield stress", Steel_Pipe, [&] { W().Casing_Yield_Stress = -1; },
         "Yield Stress of Pipe = -1000.000 is out of range."},
        {"pipe modulus", Steel_Pipe, [&] { W().Casing_Modulus = 0; }, "Elastic Modulus = 0.000 is out of range."},
        {"core yield stress", Cased_Shaft_With_Core, [&] { W().Core_Steel_Yield_Stress = 0; },
         "Yield Stress of Core = 0.000 is out of range."},
        {"core modulus", Cased_Shaft_With_Core, [&] { W().Core_Steel_Modulus = 0; },
         "Elastic Modulus of Core = 0.000 is out of range."},
        {"bar area", Round_Shaft, [&] { G().Bar_Area[7] = 0; }, "area of bar 7 = 0.000 is out of range."},
        {"strand area", Hollow_Octagon, [&] { G().Bar_Area[3] = -0.153; },
         "area of strand 3 = -0.153 is out of range."},
        {"casing wall of D/2", Cased_Shaft, [&] { G().Casing_Wall_Thickness = 18; G().Num_Bars = 0; },
         "Casing Wall Thickness = 18.000 is out of range."},
        {"pipe wall above D/2", Steel_Pipe, [&] { G().Casing_Wall_Thickness = 12.5; },
         "Pipe Wall Thickness = 12.500 is out of range."},
        {"core wider than the inside of the casing", Cased_Shaft_With_Core,
         [&] { G().Core_Diameter[1] = 47.5; G().Num_Bars = 0; }, "Outside Diameter of Core = 47.500 is out of range."},
        {"void as wide as a round pile", Hollow_Round_Pile, [&] { G().Core_Diameter[1] = 36; G().Num_Bars = 0; },
         "Inside Diameter = 36.000 is out of range."},
        {"void wider than a square", Hollow_Square, [&] { G().Core_Diameter[1] = 15; G().Num_Bars = 0; },
         "Inside Void Diameter = 15.000 is out of range."},
        {"void as wide as an octagon", Hollow_Octagon, [&] { G().Core_Diameter[1] = 16; G().Num_Bars = 0; },
         "Inside Void Diameter = 16.000 is out of range."},
        {"corner chamfer of W/2", Chamfered_Square, [&] { G().Corner_Chamfer = 7; G().Num_Bars = 0; },
         "Corner Chamfer = 7.000 is out of range."},
        {"bar outside a round shaft", Round_Shaft, [&] { G().Bar_X[3] = 17.6; G().Bar_Y[3] = 0; },
         "bar 3 lies outside the concrete."},
        {"bar in the casing wall", Cased_Shaft, [&] { G().Bar_X[1] = 17.2; },
         "bar 1 lies outside the concrete."},
        {"bar in the steel core", Cased_Shaft_With_Core, [&] { G().Bar_X[2] = 10.2; G().Bar_Y[2] = 0; },
         "bar 2 lies outside the concrete."},
        {"strand in the void", Hollow_Round_Pile, [&] { G().Bar_X[5] = 0; G().Bar_Y[5] = 6.1; },
         "strand 5 lies outside the concrete."},
        {"bar outside a rectangle", Rectangle, [&] { G().Bar_X[4] = 5.7; },
         "bar 4 lies outside the concrete."},
        {"strand across a chamfer", Chamfered_Square, [&] { G().Bar_X[4] = 6.4; G().Bar_Y[4] = 6.4; },
         "strand 4 lies outside the concrete."},
        {"strand outside an octagon", Hollow_Octagon, [&] { G().Bar_X[2] = 6.0; G().Bar_Y[2] = 6.0; },
         "strand 2 lies outside the concrete."},
        // More than the whole force lost, or a loss that adds to it.
        {"loss of prestress above 1", Hollow_Square, [&] { W().Prestress_Loss_Fraction = 1.2; },
         "Fraction of Loss of Prestress = 1.200 is out of range."},
        {"negative loss of prestress", Hollow_Octagon, [&] { W().Prestress_Loss_Fraction = -0.05; },
         "Fraction of Loss of Prestress = -0.050 is out of range."},
    };
    for (const ImpossibleCase& c : cases) {
        Next();
        c.section();
        c.change();
        // A rejected section makes Initialize_EI_Vars return false. The run status then holds code
        // 152, while the text names error No. 52.
        EXPECT_FALSE(Initialize_EI_Vars(0.0, w().i_Concrete_Model)) << c.name;
        EXPECT_EQ(run_status().i_Error_Code, 152) << c.name;
        const std::string block =
            std::string("\n\n**** Input Data Error No. 52 ****\n\nSection 1: ") + c.text + "\n\n";
        // The message file is restarted by Next(), so it must hold exactly this one block. The
        // report only has to contain it.
        EXPECT_EQ(Messages(), block) << c.name;
        EXPECT_NE(Report().find(block), std::string::npos) << c.name;
    }
}

// What the rules allow: faces touched, a solid bar, values in SI as they stand.
TEST_F(SectionSetupTest, LimitsThatAreNotErrors) {
    struct Case { const char* name; void (*section)(); std::function<void()> change; };
    auto& G = g;
    const Case cases[] = {
        {"bars touching the face", Round_Shaft, [&] {
             // Radius (36 - 1.128) / 2 = 17.436 plus the bar radius 0.564 reaches 18 exactly, the
             // face itself.
             G().Num_Bars = 0;
             Bars_On_Circle(12, (36 - 1.128) / 2, 1.128, 1.0);
         }},
        {"bar touching the casing", Cased_Shaft, [&] { G().Bar_X[1] = 17.5 - 0.564; G().Bar_Y[1] = 0; }},
        {"bar touching the core", Cased_Shaft_With_Core, [&] { G().Bar_X[1] = 10.5; G().Bar_Y[1] = 0; }},
        {"core touching the casing", Cased_Shaft_With_Core, [&] { G().Core_Diameter[1] = 47; G().Num_Bars = 0; }},
        {"solid steel bar", Steel_Pipe, [&] { G().Casing_Wall_Thickness = 12; }},
        // The chamfer's edge is x + y = 13; a strand of radius 0.25 on the
        // diagonal touches it at 6.5 - 0.25 / sqrt(2).
        {"strand touching a chamfer", Chamfered_Square,
         [&] { G().Bar_X[4] = G().Bar_Y[4] = 6.5 - 0.25 / std::sqrt(2.0); }},
        {"square pile without chamfer", Hollow_Square, [] {}},
        {"no loss of prestress", Hollow_Square, [&] { w().Prestress_Loss_Fraction = 0.0; }},
        {"the whole prestress lost", Hollow_Octagon, [&] { w().Prestress_Loss_Fraction = 1.0; }},
        // Bars know no prestress: a loss the record kept is not looked at.
        {"loss beside reinforcing bars", Round_Shaft, [&] { w().Prestress_Loss_Fraction = 3.0; }},
    };
    for (const Case& c : cases) {
        Next();
        c.section();
        c.change();
        // Every row here must pass; the sections are otherwise unchanged.
        EXPECT_TRUE(Initialize_EI_Vars(0.0, w().i_Concrete_Model)) << c.name;
    }
}

TEST_F(SectionSetupTest, SIValuesArePrintedAsTheyStand) {
    Round_Shaft();
    w().i_Section_Units = IUNITS_SI;
    // -27579.029 is -4 ksi times kKPa. In SI it is printed with its own digits, not multiplied by
    // 1000 as the US psi messages are.
    w().Concrete_Strength = -27579.029;
    w().Rebar_Yield_Stress *= kKPa;
    w().Rebar_Modulus *= kKPa;
    EXPECT_FALSE(Initialize_EI_Vars(0.0, 2));
    EXPECT_NE(Messages().find("Section 1: Compressive Strength of Concrete = -27579.029 is out of range.\n"),
              std::string::npos);
}

// A job's bar below the last slice never reaches the slicing: its position
// is an input error first.
TEST_F(SectionSetupTest, BarBelowTheSectionIsAnInputError) {
    Round_Shaft();
    // A bar of radius 0.564 at y = -17.9 reaches -18.464, past the face at -18. The placement
    // check rejects it before any slice lookup runs.
    g().Bar_Y[1] = -17.9;
    g().Bar_X[1] = 0;
    EXPECT_FALSE(Initialize_EI_Vars(0.0, 2));
    EXPECT_EQ(run_status().i_Error_Code, 152);
    // No slice-lookup error may appear in the report, which shows the run stopped at the input
    // check.
    EXPECT_EQ(Report().find("Error in fn_FindSliceY"), std::string::npos);
}

}  // namespace
}  // namespace kavro
