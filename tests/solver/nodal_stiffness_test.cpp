// Node-to-section assignment and the nodal EI from hand-filled
// moment-curvature tables.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "engine/pile_model_fixture.h"

namespace kavro {
namespace {

using test::Set_Nodes;
using test::Set_Sections;

class SectionAssignmentTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }
    void TearDown() override { Reset_All_Storage(); }
};

TEST_F(SectionAssignmentTest, BoundariesThinSectionsAndRounding) {
    // Nodes every 1 over 40; section 2 lies between nodes and holds none.
    Set_Sections({{10.0, 1}, {10.5, 4}, {40.0, 11}});
    Set_Nodes(40, 40.0);
    NodeModel& nm = nodes();
    nm.Node_Depth[41] = 40.0 + 1e-9;   // a tip a rounding error below the last bottom
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(nm.i_Node_Section[1], 1);
    EXPECT_EQ(nm.i_Node_Section[11], 1);   // depth 10: the upper section
    EXPECT_EQ(nm.i_Node_Section[12], 3);
    EXPECT_EQ(nm.i_Node_Section[41], 3);   // never section 0
    EXPECT_EQ(nm.i_Section_First_Node[1], 1);
    EXPECT_EQ(nm.i_Section_Last_Node[1], 11);
    EXPECT_LT(nm.i_Section_Last_Node[2], nm.i_Section_First_Node[2]);   // empty range
    EXPECT_EQ(nm.i_Section_First_Node[3], 12);
    EXPECT_EQ(nm.i_Section_Last_Node[3], 41);
    EXPECT_EQ(Node_Section_Type(12), 11);
}

// A top section shorter than one increment, or one increment long with its
// bottom a rounding error above node 2, holds the head node alone: that node
// is both its first and its last.
TEST_F(SectionAssignmentTest, TopSectionHoldingOnlyTheHead) {
    for (double top_bottom : {0.5, 1.0 - 1e-12}) {
        SCOPED_TRACE(top_bottom);
        Reset_All_Storage();
        Set_Sections({{top_bottom, 12}, {40.0, 12}});
        Set_Nodes(40, 40.0);
        Assign_Nodes_To_Sections(41);
        const NodeModel& nm = nodes();
        // Sections of nodes 1 and 2, then first and last node of sections 1 and 2.
        const std::vector<int> got = {nm.i_Node_Section[1],      nm.i_Node_Section[2],     nm.i_Section_First_Node[1],
                                      nm.i_Section_Last_Node[1], nm.i_Section_First_Node[2], nm.i_Section_Last_Node[2]};
        EXPECT_EQ(got, (std::vector<int>{1, 2, 1, 1, 2, 41}));
    }
}

TEST_F(SectionAssignmentTest, OneSectionTakesEveryNode) {
    Set_Sections({{40.0, 1}});
    Set_Nodes(40, 40.0);
    NodeModel& nm = nodes();
    nm.i_Node_Section.fill(0);
    Assign_Nodes_To_Sections(41);
    for (int i = 1; i <= 505; ++i) EXPECT_EQ(nm.i_Node_Section[i], 1) << i;
    EXPECT_EQ(nm.i_Section_First_Node[1], 1);
    EXPECT_EQ(nm.i_Section_Last_Node[1], 41);
}

// A pile of 40 in, nodes every 1 in, bent to the constant curvature phi
// (y = phi x^2 / 2, the imaginary node above the head included), EI0 at every
// node. Curve (1, 1): curvatures 1e-4, 2e-4, 4e-4 rad/in, moments 100, 150,
// 160 in-kips, EI = moment / curvature in kip-in^2.
class NodalEITest : public SectionAssignmentTest {
protected:
    void Set_Pile(int section_type, double phi, double ei0) {
        Set_Sections({{40.0, section_type}});
        Set_Nodes(40, 40.0);
        NodeModel& nm = nodes();
        for (int i = 1; i <= 42; ++i) nm.Deflection[i] = phi * (i - 1) * (i - 1) / 2.0;
        nm.Head_Imaginary_Nodes[1] = phi / 2.0;
        for (int i = 1; i <= 41; ++i) nm.Node_EI[i] = ei0;
        edit_options().IUNITS = IUNITS_USCS;
        run_state().b_MEI_Tables_Computed = true;
        run_state().Num_Axial_Thrusts = 1;
        run_state().Axial_Thrust_List[1] = 100.0;
        Set_Curve(1, 1, 1.0, {150.0, 160.0});
    }
    // Curve (s, k): the curve above with its moments times `factor`; the
    // moments of points 2 and 3 given.
    static void Set_Curve(int s, int k, double factor, std::pair<double, double> m23) {
        MEITables& t = mei_tables();
        const double curv[3] = {1e-4, 2e-4, 4e-4};
        const double mom[3] = {100.0 * factor, m23.first * factor, m23.second * factor};
        for (int p = 1; p <= 3; ++p) {
            t.MEI_Curvature(s, k, p) = curv[p - 1];
            t.MEI_Moment(s, k, p) = mom[p - 1];
            t.MEI_Stiffness(s, k, p) = mom[p - 1] / curv[p - 1];
        }
        t.MEI_Num_Points(s, k) = 3;
    }
};

TEST_F(NodalEITest, SecantEIOnOneCurve) {
    struct Case { const char* what; double phi, ei0; std::pair<double, double> m23; double want; };
    const Case cases[] = {
        {"between points 2 and 3: moment interpolated in curvature", 3e-4, 1e9, {150, 160}, 155.0 / 3e-4 * 1000},
        {"at point 2 exactly", 2e-4, 1e9, {150, 160}, 150.0 / 2e-4 * 1000},
        {"beyond the last point: last moment / curvature", 8e-4, 1e9, {150, 160}, 160.0 / 8e-4 * 1000},
        {"curvature below the first point", 5e-5, 4e9, {150, 160}, 1e9},
        {"moment below the first point", 3e-4, 1e5, {150, 160}, 1e9},
        {"equal moments on the interval", 3e-4, 1e9, {150, 150}, 150.0 / 3e-4 * 1000},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Pile(1, c.phi, c.ei0);
        Set_Curve(1, 1, 1.0, c.m23);
        Update_Nodal_EI(1, 50.0);
        NodeModel& nm = nodes();
        for (int i : {1, 10, 40}) {
            EXPECT_NEAR(nm.Node_EI[i], c.want, 1e-9 * c.want) << c.what << ", node " << i;
            EXPECT_DOUBLE_EQ(nm.Node_EI_Elastic[i], 1e9) << c.what;
        }
        EXPECT_NEAR(nm.Node_Moment[10], c.ei0 * c.phi, 1e-9 * c.ei0 * c.phi) << c.what;   // in-lbs, as the job's
        EXPECT_DOUBLE_EQ(nm.Node_EI[41], 1e9) << c.what;   // the tip: zero moment
    }
}

// A moment in the job's units (in-lbs) is compared with the first point's
// (in-kips) as its quotient by 1000 rounds: at or below it the node keeps the
// initial EI, above it (by one unit in the last place of the quotient too) it
// takes the secant EI. First points whose moment times 1000 is exact or
// rounded; moments a few units in the last place from it, where the quotient
// may round onto the first point's moment, and farther off on either side,
// where the comparison may be settled without dividing.
TEST_F(NodalEITest, MomentAtTheFirstPointComparedAsItsQuotientRounds) {
    // 521.417479195532: the next moment above its product with 1000 still
    // divides back onto it (checked below), which a comparison of the
    // products alone would get wrong.
    const double odd_first = 521.417479195532;
    int initial = 0, secant_taken = 0;
    for (const double first : {100.0, 10.0, 100.0 / 3.0, 0.777, 12345.6789, odd_first}) {
        Set_Pile(1, 3e-4, 1e9);
        const double factor = first / 100.0;
        Set_Curve(1, 1, factor, {150.0, 160.0});
        mei_tables().MEI_Moment(1, 1, 1) = first;
        mei_tables().MEI_Stiffness(1, 1, 1) = first / 1e-4;
        const double at = first * 1000.0;
        std::vector<double> moments = {at * (1.0 + 0x1p-41), at * (1.0 - 0x1p-41), at * (1.0 + 0x1p-39),
                                       at * (1.0 - 0x1p-39), at * 1.5, at * 0.5, at};
        double m = at;
        for (int step = 0; step < 8; ++step) moments.push_back(m = std::nextafter(m, 1e300));
        m = at;
        for (int step = 0; step < 8; ++step) moments.push_back(m = std::nextafter(m, 0.0));
        const double elastic = first / 1e-4 * 1000;
        const double secant = 155.0 * factor / 3e-4 * 1000;   // between points 2 and 3
        for (const double moment : moments) {
            for (const double sign : {1.0, -1.0}) {
                nodes().Node_Moment[10] = sign * moment;
                const bool holds = first >= std::fabs(sign * moment / 1000.0);
                (holds ? initial : secant_taken) += 1;
                const double want = holds ? elastic : secant;
                EXPECT_NEAR(fn_EI_From_Curvature(10, 1, 1), want, 1e-9 * want)
                    << "first point " << first << ", moment " << std::hexfloat << sign * moment;
            }
        }
    }
    EXPECT_LE(std::nextafter(odd_first * 1000.0, 1e300) / 1000.0, odd_first);
    // Both sides of the comparison are reached.
    EXPECT_GT(initial, 20);
    EXPECT_GT(secant_taken, 20);
}

// The passes of a case follow the curvature from interval to interval of the
// curve, down as well as up: every pass gives the secant EI of the curvature
// it sees (moments interpolated in curvature between the points).
TEST_F(NodalEITest, SecantEIAsTheCurvatureMovesBetweenPasses) {
    struct Pass { double phi, moment; };   // in-kips, interpolated by hand
    const Pass passes[] = {
        {3e-4, 155.0},     // between points 2 and 3
        {1.5e-4, 125.0},   // down to points 1 and 2: 100 + 50 x 0.5
        {3.5e-4, 157.5},   // up again: 150 + 10 x 0.75
        {1.2e-4, 110.0},   // 100 + 50 x 0.2
        {2e-4, 150.0},     // point 2 itself
    };
    Set_Pile(1, 3e-4, 1e9);
    for (const Pass& p : passes) {
        NodeModel& nm = nodes();
        for (int i = 1; i <= 42; ++i) nm.Deflection[i] = p.phi * (i - 1) * (i - 1) / 2.0;
        nm.Head_Imaginary_Nodes[1] = p.phi / 2.0;
        for (int i = 1; i <= 41; ++i) nm.Node_EI[i] = 1e9;
        Update_Nodal_EI(1, 50.0);
        const double want = p.moment / p.phi * 1000;
        for (int i : {1, 10, 40}) EXPECT_NEAR(nm.Node_EI[i], want, 1e-9 * want) << "curvature " << p.phi << ", node " << i;
    }
}

// On a curve whose curvatures do not ascend (an input M-EI curve may fall
// back), the interval that holds a curvature is the first from point 1, as
// a scan finds it, wherever the node's last interval was.
TEST(CurvatureInterval, FirstIntervalFromPointOneOnEveryCurve) {
    Reset_All_Storage();
    MEITables& t = mei_tables();
    const double ascending[6] = {1.0, 2.0, 2.0, 3.0, 5.0, 8.0};   // a repeated point: an empty interval
    const double falling[6] = {1.0, 3.0, 2.0, 4.0, 3.5, 6.0};
    for (int p = 1; p <= 6; ++p) {
        t.MEI_Curvature(1, 1, p) = ascending[p - 1];
        t.MEI_Curvature(1, 2, p) = falling[p - 1];
    }
    // The interval a scan from point 1 finds: the first q with c(q) < phi <= c(q+1).
    auto scan = [&t](int k, double phi) {
        for (int q = 1; q <= 5; ++q)
            if (t.MEI_Curvature(1, k, q) < phi && phi <= t.MEI_Curvature(1, k, q + 1)) return q;
        return 5;
    };
    const double phis[] = {1.5, 2.0, 2.5, 3.0, 3.25, 4.0, 5.0, 7.9, std::nan("")};
    for (int k : {1, 2})
        for (int last : {-3, 1, 2, 3, 4, 5, 9})
            for (double phi : phis) {
                int hint = last;
                const int got = Curvature_Interval(t, 1, k, 6, phi, hint);
                EXPECT_EQ(got, scan(k, phi)) << "curve " << k << ", last " << last << ", phi " << phi;
                EXPECT_EQ(hint, got);
            }
    int hint = 4;   // where a search from the last interval would stop on the falling curve
    EXPECT_EQ(Curvature_Interval(t, 1, 2, 6, 2.5, hint), 1);
}

TEST_F(NodalEITest, InterpolatedBetweenThrusts) {
    // Curve 2 (thrust 200) carries twice the moments of curve 1 (thrust 100).
    struct Case { int k; double P, want; };
    const Case cases[] = {
        {1, 150.0, 3e8},    // halfway between 2e8 and 4e8
        {1, 100.0, 2e8},    // at the first thrust: that curve alone
        {1, 50.0, 2e8},     // below the first thrust
        {2, 200.0, 4e8},    // at or above the last thrust
        {2, 250.0, 4e8},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Pile(1, 8e-4, 1e9);
        run_state().Num_Axial_Thrusts = 2;
        run_state().Axial_Thrust_List[2] = 200.0;
        Set_Curve(1, 2, 2.0, {150, 160});
        Update_Nodal_EI(c.k, c.P);
        EXPECT_NEAR(nodes().Node_EI[10], c.want, 1e-9 * c.want) << c.k << " " << c.P;
    }
}

TEST_F(NodalEITest, ElasticPlasticNodes) {
    // Pile EI 1e9 lb-in^2 everywhere; plastic moment 200 in-kips at every node.
    struct Case { const char* what; double phi; double want; };
    const Case cases[] = {
        {"moment below the plastic moment: elastic", 1e-4, 1e9},
        {"moment beyond it: Mp / phi in lb-in^2", 4e-4, 2e5 / 4e-4},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Pile(12, c.phi, 1e9);
        PileSections& ps = edit_pile_sections();
        for (int j = 1; j <= 2; ++j) {
            ps.Section_Modulus_Range[j] = 1e3;
            ps.Section_Inertia_Range[j] = 1e6;
        }
        mei_tables().Node_Moment_Capacity.fill(2e5);
        Update_Nodal_EI(1, 50.0);
        NodeModel& nm = nodes();
        EXPECT_NEAR(nm.Node_EI[10], c.want, 1e-9 * c.want) << c.what;
        EXPECT_DOUBLE_EQ(nm.Node_EI[41], 1e9) << c.what;   // the tip stays elastic
    }
}

// A tapered elastic-plastic section on a trial pile shorter than the full one
// (the study of deflection versus pile length): node 10 lies at 9 in, not
// where the full pile's node 10 lies, so its plastic moment comes from its own
// depth, sigma b h(z)^2 / 6 with sigma = Mp(top) (h(top) / 2) / I(top); on the
// full pile the nodes' table holds.
TEST_F(NodalEITest, ElasticPlasticCapacityAtTheTrialPileDepth) {
    const double phi = 4e-4;   // moment 400 in-kips, beyond either capacity
    const double Mp_top = 1.2e5, b = 10.0, h_top = 20.0, h_bottom = 10.0;
    const double I_top = b * h_top * h_top * h_top / 12.0;
    const double sigma = Mp_top * (h_top / 2.0) / I_top;
    const double h9 = h_top + (h_bottom - h_top) * 9.0 / 40.0;
    struct Case { const char* what; double full_length; double capacity; };
    const Case cases[] = {
        {"trial pile of 40 in a pile of 80", 80.0, sigma * b * h9 * h9 / 6.0},
        {"the full pile", 40.0, 2e5},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Pile(kSectionElasticPlastic, phi, 1e9);
        SectionRecord& sec = edit_pile_sections().Section_Record[1];
        sec.Elastic_Shape = kShapeRectangular;
        sec.Section_Length = 40.0;
        sec.Shape_Width_Top = sec.Shape_Width_Bottom = b;
        sec.Shape_Depth_Top = h_top;
        sec.Shape_Depth_Bottom = h_bottom;
        sec.Inertia_Top = I_top;
        sec.Plastic_Moment_Top = Mp_top;
        mei_tables().Node_Moment_Capacity.fill(2e5);   // the full pile's nodes
        edit_pile_sections().Pile_Length = c.full_length;
        run_state().Pile_Length = 40.0;   // the nodes' pile
        Update_Nodal_EI(1, 50.0);
        EXPECT_NEAR(nodes().Node_EI[10], c.capacity / phi, 1e-9 * c.capacity / phi) << c.what;
        EXPECT_EQ(mei_tables().Node_Moment_Capacity[10], 2e5) << c.what;   // the table is not overwritten
    }
}

// The update leaves each node's moment in the job's units: the shear of a
// node asked right after it, from its neighbours' moments, is that of the
// bent pile. Below the curve's first curvature the EI stays the elastic one,
// every node bends alike under the constant curvature, and the shear is 0,
// whichever node is asked first; a moment left in kips would put nearly half
// the moment over h into it.
TEST_F(NodalEITest, MomentsStayInTheJobsUnitsForTheShear) {
    // The curve's initial EI in the job's units: kip-in^2 to lb-in^2, kN-m^2 as it stands.
    struct Case { int units; double ei0; };
    for (const Case& c : {Case{IUNITS_USCS, 1e9}, Case{IUNITS_SI, 1e6}}) {
        SCOPED_TRACE(c.units);
        Reset_All_Storage();
        Set_Pile(1, 5e-5, c.ei0);
        edit_options().IUNITS = c.units;
        Update_Nodal_EI(1, 50.0);
        NodeModel& nm = nodes();
        const double M = c.ei0 * 5e-5;   // EI phi: the EI stayed the initial one
        ASSERT_DOUBLE_EQ(nm.Node_EI[10], c.ei0);
        for (int i : {5, 9, 30}) EXPECT_NEAR(nm.Node_Moment[i], M, 1e-9 * M) << i;
        Compute_Node_Response(10);
        EXPECT_NEAR(nm.Node_Moment[10], M, 1e-9 * M);
        EXPECT_NEAR(nm.Node_Shear[10], 0.0, 1e-9 * M);
    }
}

TEST_F(NodalEITest, SIJobsUseTheTablesAsTheyStand) {
    Set_Pile(1, 3e-4, 1e6);   // kN-m^2: moment 300 kN-m
    edit_options().IUNITS = IUNITS_SI;
    Update_Nodal_EI(1, 50.0);
    EXPECT_NEAR(nodes().Node_EI[10], 155.0 / 3e-4, 1e-6);
    EXPECT_NEAR(nodes().Node_Moment[10], 300.0, 1e-9);
}

TEST_F(NodalEITest, NodesLeftAlone) {
    struct Case { const char* what; int type, k; bool computed; };
    const Case cases[] = {
        {"elastic section", 11, 1, true},
        {"thrust index 0", 1, 0, true},
        {"tables not computed in this call", 1, 1, false},
    };
    for (const Case& c : cases) {
        Reset_All_Storage();
        Set_Pile(c.type, 8e-4, 3e9);
        run_state().b_MEI_Tables_Computed = c.computed;
        Update_Nodal_EI(c.k, 50.0);
        for (int i = 1; i <= 41; ++i) EXPECT_EQ(nodes().Node_EI[i], 3e9) << c.what << ", node " << i;
    }
}

TEST_F(NodalEITest, CurveOfTheSectionAboveABoundary) {
    // Two sections meeting at 20; section 2's curve is twice as stiff.
    Set_Pile(1, 5e-5, 4e9);   // below the first curvature: the initial EI
    Set_Sections({{20.0, 1}, {40.0, 1}});
    Set_Curve(2, 1, 2.0, {150, 160});
    NodeModel& nm = nodes();
    nm.Node_Depth[41] = 40.0 + 1e-9;
    Assign_Nodes_To_Sections(41);
    Update_Nodal_EI(1, 50.0);
    EXPECT_DOUBLE_EQ(nm.Node_EI[21], 1e9);   // depth 20: section 1
    EXPECT_DOUBLE_EQ(nm.Node_EI[22], 2e9);
    EXPECT_DOUBLE_EQ(nm.Node_EI_Elastic[41], 2e9);   // below the last bottom: the last section
}

}  // namespace
}  // namespace kavro
