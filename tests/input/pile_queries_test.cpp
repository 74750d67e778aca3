#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/run_state.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;

class PileQueriesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }

    // Appends a section of length len with its range entries at top and bottom.
    static SectionRecord& Add(int type, double len, double w0, double w1, double i0 = 0, double i1 = 0,
                              double e = 0, double a0 = 0, double a1 = 0) {
        PileSections& ps = edit_pile_sections();
        const int s = ++ps.Num_Sections;
        ps.Num_Section_Points = 2 * s;
        const int t = 2 * s - 1, b = 2 * s;
        ps.Section_Depth_Range[t] = ps.Pile_Length;
        ps.Pile_Length += len;
        ps.Section_Depth_Range[b] = ps.Pile_Length;
        ps.Section_Width_Range[t] = w0;
        ps.Section_Width_Range[b] = w1;
        ps.Section_Inertia_Range[t] = i0;
        ps.Section_Inertia_Range[b] = i1;
        ps.Section_Modulus_Range[t] = ps.Section_Modulus_Range[b] = e;
        ps.Section_Area_Range[t] = a0;
        ps.Section_Area_Range[b] = a1;
        SectionRecord& r = ps.Section_Record[s];
        r.Section_Type = type;
        r.Section_Length = len;
        return r;
    }
    // An elastic section: the record's shape fields and its range entries.
    static SectionRecord& Add_Elastic(int shape, double len, double e, double wt, double wb, double dt, double db,
                                      double at, double ab, double it, double ib) {
        SectionRecord& r = Add(kSectionElastic, len, wt, wb, it, ib, e, at, ab);
        r.Elastic_Shape = shape;
        r.Elastic_Modulus = e;
        r.Shape_Width_Top = wt;
        r.Shape_Width_Bottom = wb;
        r.Shape_Depth_Top = dt;
        r.Shape_Depth_Bottom = db;
        r.Area_Top = at;
        r.Area_Bottom = ab;
        r.Inertia_Top = it;
        r.Inertia_Bottom = ib;
        return r;
    }

    struct Want {
        double x, width, inertia, area, ei;
    };
    static PileProps Expect_At(const Want& w, const char* what) {
        const PileProps p = Get_Pile_Props_at_Depth(w.x);
        const double tol = 1e-9 * std::max(1.0, std::fabs(w.ei));
        EXPECT_NEAR(p.Pile_Width, w.width, 1e-9) << what << " at " << w.x;
        EXPECT_NEAR(p.Pile_I, w.inertia, 1e-7) << what << " at " << w.x;
        EXPECT_NEAR(p.Pile_Area, w.area, 1e-9) << what << " at " << w.x;
        EXPECT_NEAR(p.Pile_EI, w.ei, tol) << what << " at " << w.x;
        return p;
    }
};

// The solution passes ask for every node's properties in every iteration;
// they are found once while a node stays at its depth, and found again when
// it moves (a shorter trial pile of the study of deflection versus length).
TEST_F(PileQueriesTest, NodePropertiesFollowTheNodesDepth) {
    const double E = 29.0e6;
    Add_Elastic(kShapeCircular, 480, E, 36, 24, 0, 0, kPi / 4 * 1296, kPi / 4 * 576, kPi / 64 * 1679616,
                kPi / 64 * 331776);
    auto inertia = [](double x) {   // the diameter runs linearly from 36 to 24
        const double w = 36.0 - 12.0 * x / 480.0;
        return kPi / 64 * w * w * w * w;
    };
    NodeModel& nm = nodes();
    nm.Num_Nodes = 3;
    const double depths[3] = {0.0, 240.0, 480.0};
    for (int i = 1; i <= 3; ++i) nm.Node_Depth[i] = depths[i - 1];
    for (int pass = 1; pass <= 2; ++pass)
        for (int i = 1; i <= 3; ++i) {
            const PileProps& p = Node_Pile_Props(i);
            EXPECT_NEAR(p.Pile_I, inertia(depths[i - 1]), 1e-6 * inertia(depths[i - 1])) << i << " pass " << pass;
            EXPECT_NEAR(p.Pile_EI, E * p.Pile_I, 1e-9 * E * p.Pile_I) << i;
            EXPECT_NEAR(p.Pile_Width, 36.0 - 12.0 * depths[i - 1] / 480.0, 1e-12) << i;
        }
    nm.Node_Depth[2] = 120.0;   // the node of a shorter pile
    EXPECT_NEAR(Node_Pile_Props(2).Pile_I, inertia(120.0), 1e-6 * inertia(120.0));
    EXPECT_NEAR(Node_Pile_Props(2).Pile_Width, 33.0, 1e-12);
}

TEST_F(PileQueriesTest, TaperedCircularSectionFollowsItsDiameter) {
    // 36 at the head to 24 at 480: the end inertias come from the input table.
    const double E = 29.0e6;
    Add_Elastic(kShapeCircular, 480, E, 36, 24, 0, 0, kPi / 4 * 1296, kPi / 4 * 576, kPi / 64 * 1679616,
                kPi / 64 * 331776);
    const double i_mid = kPi / 64 * 810000;   // 30^4, not the mean of the end inertias
    const Want cases[] = {
        {240, 30, i_mid, kPi / 4 * 900, E * i_mid},
        {0, 36, kPi / 64 * 1679616, kPi / 4 * 1296, E * kPi / 64 * 1679616},
        {120, 33, kPi / 64 * 1185921, kPi / 4 * 1089, E * kPi / 64 * 1185921},
        {480, 24, kPi / 64 * 331776, kPi / 4 * 576, E * kPi / 64 * 331776},   // the tip: the table's bottom
        {600, 24, kPi / 64 * 331776, kPi / 4 * 576, E * kPi / 64 * 331776},   // below the tip, no error
    };
    for (const Want& w : cases) Expect_At(w, "tapered circle");
}

TEST_F(PileQueriesTest, TaperedShapes) {
    const double E = 4.0e6;
    // Rectangle 12 wide, 18 deep at the top to 12 at the bottom: at mid-depth 15 deep.
    Add_Elastic(kShapeRectangular, 100, E, 12, 12, 18, 12, 216, 144, 5832, 1728);
    Expect_At({50, 12, 12 * 3375 / 12.0, 180, E * 3375}, "tapered rectangle");

    SetUp();
    // Pipe of wall 0.5, outside 24 to 20: at mid-depth 22 outside, 21 inside.
    Add_Elastic(kShapePipe, 100, E, 24, 20, 0.5, 0.5, 36.9, 30.6, 2549, 1457);
    const double i_pipe = kPi / 64 * (234256.0 - 194481.0);
    Expect_At({50, 22, i_pipe, kPi / 4 * (484.0 - 441.0), E * i_pipe}, "tapered pipe");

    SetUp();
    // Embedded pole in a 30 hole: the soil sees the hole, area and I run linearly.
    SectionRecord& pole = Add_Elastic(kShapeEmbeddedPole, 100, E, 10, 14, 0, 0, 78.5, 153.9, 490.9, 1885.7);
    pole.Section_Diameter = 30;
    edit_pile_sections().Section_Width_Range[1] = edit_pile_sections().Section_Width_Range[2] = 30;
    edit_pile_sections().Section_Pole_Diameter_Range[1] = 10;
    edit_pile_sections().Section_Pole_Diameter_Range[2] = 14;
    const PileProps tapered = Expect_At({25, 30, 490.9 + 0.25 * (1885.7 - 490.9), 78.5 + 0.25 * (153.9 - 78.5),
                                         E * (490.9 + 0.25 * (1885.7 - 490.9))},
                                        "tapered pole");
    EXPECT_EQ(tapered.Pile_Pole_Diameter, 10);
    // The point values at and below the tip carry no pole diameter: the tip
    // node keeps the top diameter the pole has along its length.
    for (double x : {100.0, 150.0}) {
        const PileProps p = Get_Pile_Props_at_Depth(x);
        EXPECT_EQ(p.Pile_Pole_Diameter, 10) << x;
        EXPECT_EQ(p.Pile_I, 1885.7) << x;
    }
}

// A tapered section whose inertias and areas given are not its outline's (a
// cracked or transformed value, or a slip): every depth takes the outline's,
// the tip and below it too, where the bottom values given once took over; the
// embedded pole, whose own values are interpolated, keeps them there.
TEST_F(PileQueriesTest, TheTipOfATaperedSectionTakesItsOutline) {
    struct Case {
        const char* name;
        int shape;
        double wt, wb, dt, db;
        double width, area, inertia;   // wanted at the bottom, 480
    };
    const double d_in = 30.0 - 2.0 * 0.75;
    const Case cases[] = {
        {"rectangle", 1, 12, 16, 24, 18, 16, 16 * 18, 16 * 18 * 18 * 18 / 12.0},
        {"circle", 2, 36, 24, 0, 0, 24, kPi / 4 * 576, kPi / 64 * 331776},
        {"pipe", 3, 24, 30, 0.5, 0.75, 30, kPi / 4 * (900 - d_in * d_in),
         kPi / 64 * (810000 - d_in * d_in * d_in * d_in)},
        {"embedded pole", 6, 10, 14, 0, 0, 40, 7.0, 11.0},   // the hole's width, the values given
    };
    const double E = 4.0e6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Given: areas 5 and 7, inertias 9 and 11, none of them the outline's.
        SectionRecord& r = Add_Elastic(c.shape, 480, E, c.wt, c.wb, c.dt, c.db, 5, 7, 9, 11);
        r.Section_Type = kSectionElasticPlastic;
        if (c.shape == kShapeEmbeddedPole) {
            r.Section_Diameter = 40;
            edit_pile_sections().Section_Width_Range[1] = edit_pile_sections().Section_Width_Range[2] = 40;
        }
        for (double x : {480.0, 500.0}) {
            const PileProps p = Get_Pile_Props_at_Depth(x);
            EXPECT_NEAR(p.Pile_Width, c.width, 1e-9 * c.width) << x;
            EXPECT_NEAR(p.Pile_Area, c.area, 1e-9 * c.area) << x;
            EXPECT_NEAR(p.Pile_I, c.inertia, 1e-9 * c.inertia) << x;
            EXPECT_NEAR(p.Pile_EI, E * c.inertia, 1e-9 * E * c.inertia) << x;
        }
        // Just above the tip the same values, to the taper over that depth.
        const PileProps above = Get_Pile_Props_at_Depth(480.0 - 1e-6);
        EXPECT_NEAR(above.Pile_I, c.inertia, 1e-6 * c.inertia);
    }
}

TEST_F(PileQueriesTest, ShapeFormulasInTheirWrittenOrder) {
    // Depths where the grouping of the products changes the last bit: the
    // constant times the power, and the width times the cube of the depth.
    const double E = 4.0e6;
    Add_Elastic(kShapeCircular, 480, E, 36, 24, 0, 0, 1017.9, 452.4, 82448, 16286);
    const double sc = (24.0 - 36.0) / 480.0, w = sc * 13.0 + (24.0 - sc * 480.0);
    const PileProps circle = Get_Pile_Props_at_Depth(13.0);
    EXPECT_EQ(circle.Pile_Area, 0.7853981633974483 * (w * w));
    EXPECT_EQ(circle.Pile_I, 0.04908738521234052 * (w * w * w * w));

    SetUp();
    Add_Elastic(kShapeRectangular, 100, E, 12, 13, 18, 12, 216, 156, 5832, 1872);
    const double sw = (13.0 - 12.0) / 100.0, sd = (12.0 - 18.0) / 100.0;
    const double wr = sw * 1.0 + (13.0 - sw * 100.0), t = sd * 1.0 + (12.0 - sd * 100.0);
    EXPECT_EQ(Get_Pile_Props_at_Depth(1.0).Pile_I, wr * (t * t * t) / 12.0);
}

TEST_F(PileQueriesTest, UniformElasticSectionsKeepTheirTableValues) {
    const double E = 29.0e6;
    // Equal ends: the table's top values, not the shape formula (w t^3/12 = 5832 here).
    Add_Elastic(kShapeRectangular, 100, E, 12, 12, 18, 18, 200, 200, 5000, 5000);
    Expect_At({40, 12, 5000, 200, E * 5000}, "uniform rectangle");

    SetUp();
    // H-piles: the flange width or the section depth faces the soil, top values throughout.
    Add_Elastic(kShapeStrongAxisH, 100, E, 14.585, 0, 13.83, 13.83, 21.4, 21.4, 729, 729);
    Expect_At({70, 14.585, 729, 21.4, E * 729}, "strong-axis H");
    SetUp();
    Add_Elastic(kShapeWeakAxisH, 100, E, 14.585, 0, 13.83, 13.83, 21.4, 21.4, 262, 262);
    edit_pile_sections().Section_Width_Range[1] = edit_pile_sections().Section_Width_Range[2] = 13.83;
    Expect_At({70, 13.83, 262, 21.4, E * 262}, "weak-axis H");
}

TEST_F(PileQueriesTest, SteppedPile) {
    const double E = 29.0e6;
    const double i_pipe = kPi / 64 * (331776.0 - 279841.0), a_pipe = kPi / 4 * (576.0 - 529.0);
    Add(kSectionSteelPipe, 120, 24, 24, i_pipe, i_pipe, E, a_pipe, a_pipe);      // 0 to 120
    Add_Elastic(kShapeRectangular, 240, 4.0e6, 12, 12, 18, 18, 216, 216, 5832, 5832);   // 120 to 360
    Add(1, 120, 36, 36);                                                          // concrete, 360 to 480
    const Want cases[] = {
        {60, 24, i_pipe, a_pipe, E * i_pipe},
        {-10, 24, i_pipe, a_pipe, E * i_pipe},     // above the head: the first section extended
        {120, 24, i_pipe, a_pipe, E * i_pipe},     // the boundary: the upper section's bottom
        {130, 12, 5832, 216, 4.0e6 * 5832},
        {360, 12, 5832, 216, 4.0e6 * 5832},
        {400, 36, 0, 0, 0},                        // concrete: EI comes from the section analysis
        {480, 36, 0, 0, 0},
    };
    for (const Want& w : cases) Expect_At(w, "stepped pile");
}

TEST_F(PileQueriesTest, LinearBetweenPointsOfOtherSections) {
    // A concrete section whose table width changes (as a diameter profile may).
    Add(1, 100, 30, 40);
    Expect_At({25, 32.5, 0, 0, 0}, "linear width");
}

TEST_F(PileQueriesTest, NoSectionPointsGiveZeros) {
    for (int points : {0, -4, 1}) {
        SetUp();
        // A query before, on a section, leaves nothing behind.
        Add(1, 100, 30, 40);
        EXPECT_EQ(Get_Pile_Props_at_Depth(25).Pile_Width, 32.5);
        edit_pile_sections().Num_Section_Points = points;
        Expect_At({10, 0, 0, 0, 0}, "no sections");
    }
}

TEST_F(PileQueriesTest, LineThroughPoints) {
    struct Case {
        double x1, x2, y1, y2, slope, intercept;
    };
    const Case cases[] = {
        {0, 10, 2, 7, 0.5, 2},
        {5, 5, 3, 3, 0, 3},
        {1, 4, 6, 6, 0, 6},
        {5, 5, 3, 8, 0, 3},   // no slope to tell: flat through the first point
    };
    for (const Case& c : cases) {
        double slope = -1, intercept = -1;
        Line_Through_Points(c.x1, c.x2, c.y1, c.y2, slope, intercept);
        EXPECT_EQ(slope, c.slope);
        EXPECT_EQ(intercept, c.intercept);
    }
}

// ---- distributed loads ------------------------------------------------------------

void Set_DistLoad(int p, std::initializer_list<std::pair<double, double>> points) {
    DistLoadProfile& prof = edit_loading().DistLoad_Profiles[p];
    prof.Num_Points = 0;
    for (auto [z, q] : points) {
        ++prof.Num_Points;
        prof.Depth[prof.Num_Points] = z;
        prof.Load[prof.Num_Points] = q;
    }
}

TEST_F(PileQueriesTest, DistributedLoadOnANode) {
    edit_pile_sections().Pile_Length = 100;
    run_state().Pile_Length = 100;
    nodes().Increment_Length = 10;
    struct Case {
        const char* name;
        std::initializer_list<std::pair<double, double>> profile;
        double x, want;
    };
    const Case cases[] = {
        {"uniform, head", {{0, 5}, {100, 5}}, 0, 5},
        {"uniform, interior", {{0, 5}, {100, 5}}, 50, 5},
        {"uniform, tip", {{0, 5}, {100, 5}}, 100, 5},
        {"half the interval covered", {{50, 4}, {100, 4}}, 50, 2},
        {"q = z, interior: (55^2 - 45^2)/2 / 10", {{0, 0}, {100, 100}}, 50, 50},
        {"q = z, head: (5^2/2) / 5", {{0, 0}, {100, 100}}, 0, 2.5},
        {"a step inside the interval", {{0, 2}, {50, 2}, {50, 6}, {100, 6}}, 50, 4},
        {"a step at the interval's top: the inside value", {{0, 2}, {45, 2}, {45, 8}, {100, 8}}, 50, 8},
        {"a step at the interval's bottom: the inside value", {{0, 2}, {55, 2}, {55, 8}, {100, 8}}, 50, 2},
        {"profile below the interval", {{60, 1}, {70, 1}}, 40, 0},
        {"profile above the interval", {{60, 1}, {70, 1}}, 80, 0},
        {"profile starting at the interval's end", {{55, 1}, {70, 1}}, 50, 0},
        {"one point", {{50, 9}}, 50, 0},
        {"two points at one depth", {{50, 3}, {50, 7}}, 50, 0},
    };
    for (const Case& c : cases) {
        Set_DistLoad(3, c.profile);
        EXPECT_NEAR(fn_DistLoad_at_Node(c.x, 3), c.want, 1e-12) << c.name;
    }
}

TEST_F(PileQueriesTest, DistributedLoadGuards) {
    edit_pile_sections().Pile_Length = 100;
    run_state().Pile_Length = 100;
    nodes().Increment_Length = 10;
    Set_DistLoad(0, {{0, 5}, {100, 5}});
    EXPECT_EQ(fn_DistLoad_at_Node(50, 0), 5);
    for (int count : {0, -1, -50}) {
        edit_loading().DistLoad_Profiles[0].Num_Points = count;
        EXPECT_EQ(fn_DistLoad_at_Node(50, 0), 0) << count;
    }
    Set_DistLoad(100, {{0, 5}, {100, 5}});
    EXPECT_EQ(fn_DistLoad_at_Node(50, 100), 5);
    EXPECT_EQ(fn_DistLoad_at_Node(50, 101), 0);
    EXPECT_EQ(fn_DistLoad_at_Node(50, -1), 0);
    nodes().Increment_Length = 0;
    EXPECT_EQ(fn_DistLoad_at_Node(50, 100), 0);   // no tributary length
}

// ---- soil movements ----------------------------------------------------------------

TEST_F(PileQueriesTest, SoilMovementAtNodes) {
    SoilMovementProfile& prof = edit_loading().Soil_Movement_Profiles[2];
    const double depth[] = {20, 60, 60.000001, 80};
    const double move[] = {1.0, 0.2, 0.6, 0.0};
    prof.Num_Points = 4;
    for (int j = 1; j <= 4; ++j) {
        prof.Depth[j] = depth[j - 1];
        prof.Movement[j] = move[j - 1];
    }
    const double z[] = {0, 10, 20, 30, 60, 60.0000005, 70, 80, 90};
    const double want[] = {0, 0, 1.0, 0.8, 0.2, 0.4, 0.6 - 0.6 * (70 - 60.000001) / 19.999999, 0, 0};
    const int n = 9;
    for (int i = 1; i <= n; ++i) {
        nodes().Node_Depth[i] = z[i - 1];
        nodes().Node_Soil_Movement[i] = -7;
    }
    Compute_Soil_Movement_At_Nodes(n, 2);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(nodes().Node_Soil_Movement[i], want[i - 1], 1e-12) << "node " << i;

    // Fewer than two points: no movement at any node.
    for (int count : {1, 0, -3}) {
        prof.Num_Points = count;
        nodes().Node_Soil_Movement[3] = -7;
        Compute_Soil_Movement_At_Nodes(n, 2);
        EXPECT_EQ(nodes().Node_Soil_Movement[3], 0) << count;
    }
}

}  // namespace
}  // namespace kavro
