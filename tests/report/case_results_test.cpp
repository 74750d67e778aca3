// The results of a loading case: statics of a solved pile read back from the
// plot records, the balance check of every segment, the report layout of a
// small US and SI job against lines written by hand, and the kept tables.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "report/output_verification.h"
#include "report/report_writer.h"
#include "echo_lines.h"
#include "report_fixture.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Line_Index;
using test::Lines_With;
using test::Split_Lines;
using test::To56;

// Cells joined by `gap` blanks.
std::string Join(const std::vector<std::string>& cells, int gap) {
    std::string s;
    for (std::size_t k = 0; k < cells.size(); ++k) s += (k ? std::string(gap, ' ') : "") + cells[k];
    return s;
}

// One uniform elastic section of length L (an H-shape, so width, area and
// inertia are the given ones at every depth), n increments, EI = E I.
void Set_Uniform_Pile(int n, double L, double width, double area, double inertia, double E) {
    test::Set_Sections({{L, 11}});
    PileSections& ps = edit_pile_sections();
    SectionRecord& sec = ps.Section_Record[1];
    sec.Elastic_Shape = kShapeStrongAxisH;
    sec.Shape_Width_Top = width;
    sec.Area_Top = area;
    sec.Inertia_Top = inertia;
    sec.Elastic_Modulus = E;
    test::Set_Nodes(n, L);
    NodeModel& nm = nodes();
    nm.i_Section_First_Node[1] = 1;
    nm.i_Section_Last_Node[1] = n + 1;
    for (int i = 1; i <= n + 1; ++i) nm.Node_EI[i] = E * inertia;
}

void Set_Job(int units, int print_increment) {
    AnalysisOptions& o = edit_options();
    o.IUNITS = units;
    o.i_Analysis_Type = i_Analysis_Full;
    o.i_Print_Increment = print_increment;
    Set_Unit_Labels(units);
}

void Set_Case(int c, int type, double load1, double load2, double axial) {
    Loading& ld = edit_loading();
    if (ld.Num_Load_Cases < c) ld.Num_Load_Cases = c;
    run_state().Num_Cases_To_Run = ld.Num_Load_Cases;
    ld.i_Load_Type[c] = static_cast<Head_Condition>(type);
    ld.LoadCase_Table[c][kLoadColumn1] = load1;
    ld.LoadCase_Table[c][kLoadColumn2] = load2;
    ld.LoadCase_Table[c][kAxialLoadColumn] = axial;
}

struct PlotNode {
    double depth, y, M, V, p, EI;
};

// The Line 10 records of the plot text, checked for their layout.
std::vector<PlotNode> Read_Line10(const std::string& plot) {
    std::vector<PlotNode> out;
    for (const std::string& l : Lines_With(plot, "Line 10(")) {
        EXPECT_EQ(l.find("Line 10("), 104u) << l;
        double v[6];
        for (int k = 0; k < 6; ++k) v[k] = std::stod(l.substr(15 * k, 15));
        out.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    return out;
}

class CaseResultsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }
    void TearDown() override { Reset_All_Storage(); }

    // A short pile (40 increments of 12 in) on springs of 400 psi under 50
    // kips of shear at a free head, solved once.
    static void Solve_Short_Pile(int units) {
        Reset_All_Storage();
        Set_Job(units, 10);
        Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Soil_Modulus[i] = 400.0;
        nm.i_Type_BC = Head_Condition::Shear_Moment;
        nm.Head_Shear = 5.0e4;
        Set_Case(1, 1, 5.0e4, 0.0, 0.0);
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
    }
};

// A solved linear pile is in static equilibrium: with trapezoid weights the
// soil reactions carry the head shear down to the tip shear, and their
// moment about the head balances the head moment and the axial load's moment
// Q (y(N) - y(1)). The finite-difference equations make both exact, so only
// the seven printed digits limit the check.
TEST_F(CaseResultsTest, SolvedCaseIsInEquilibriumOnThePlotRecords) {
    struct Case {
        int type;
        double load1, load2;
    };
    const Case cases[] = {{1, 2.0e4, 1.0e6}, {2, 2.0e4, -0.002}, {3, 2.0e4, 1.0e9}, {4, 0.5, 1.0e6}};
    const double Q = 5.0e4;
    for (const Case& c : cases) {
        SCOPED_TRACE("load type " + std::to_string(c.type));
        Reset_All_Storage();
        Set_Job(IUNITS_USCS, 1);
        Set_Uniform_Pile(60, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) nm.Soil_Modulus[i] = 50.0 + 2.0 * nm.Node_Depth[i];
        nm.Axial_Load = Q;
        nm.i_Type_BC = static_cast<Head_Condition>(c.type);
        if (c.type <= 3) nm.Head_Shear = c.load1;
        else nm.Head_Deflection = c.load1;
        if (c.type == 1 || c.type == 4) nm.Head_Moment = c.load2;
        if (c.type == 2) nm.Head_Slope = c.load2;
        if (c.type == 3) nm.Head_Rot_Stiffness = c.load2;
        Set_Case(1, c.type, c.load1, c.load2, Q);
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        ASSERT_FALSE(Run_Failed());

        CapturedChannels ch;
        int case_no = 1, iterations = 1;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        const std::vector<PlotNode> n = Read_Line10(ch.plot_text());
        ASSERT_EQ(static_cast<int>(n.size()), 61);

        double force = 0.0, moment = 0.0, force_scale = 0.0, moment_scale = 0.0;
        for (std::size_t k = 0; k + 1 < n.size(); ++k) {
            const double dx = n[k + 1].depth - n[k].depth;
            force += 0.5 * (n[k].p + n[k + 1].p) * dx;
            moment += 0.5 * (n[k].depth * n[k].p + n[k + 1].depth * n[k + 1].p) * dx;
            force_scale += 0.5 * (std::fabs(n[k].p) + std::fabs(n[k + 1].p)) * dx;
            moment_scale += 0.5 * (std::fabs(n[k].depth * n[k].p) + std::fabs(n[k + 1].depth * n[k + 1].p)) * dx;
        }
        const PlotNode& head = n.front();
        const PlotNode& tip = n.back();
        EXPECT_EQ(tip.M, 0.0);
        EXPECT_NEAR(force, tip.V - head.V, 1e-6 * force_scale);
        const double want = tip.depth * tip.V + head.M - tip.M - Q * (tip.y - head.y);
        EXPECT_NEAR(moment, want, 1e-6 * (moment_scale + std::fabs(head.M)));
        // The same balance, segment by segment, passes the output verification.
        EXPECT_LT(std::fabs(output_balance().Max_Moment_Imbalance), 1e-11 * moment_scale);
        EXPECT_NE(ch.report_text().find(
                      "\nOutput Verification: Computed forces and moments are within specified convergence limits.\n"),
                  std::string::npos);
    }
}

// Every segment is checked with its own values, the last two above the tip
// included. A soil modulus changed at node k after the solution changes the
// lateral load of the segments on both sides of k by -dEs y(k) h/2: the
// moment balance of the segment k..k+1 (call k+2) by that share times h, the
// force balance of both (calls k+1 and k+2).
TEST_F(CaseResultsTest, VerificationChecksEverySegmentWithItsOwnValues) {
    for (int units : {IUNITS_USCS, IUNITS_SI}) {
        for (int back : {2, 1, 0}) {   // k = N - back
            SCOPED_TRACE("units " + std::to_string(units) + ", node N-" + std::to_string(back));
            Solve_Short_Pile(units);
            ASSERT_FALSE(Run_Failed());
            NodeModel& nm = nodes();
            const int N = nm.Num_Nodes;
            const int k = N - back;
            const double h = nm.Increment_Length;
            const double y = nm.Deflection[k];
            ASSERT_GT(std::fabs(y), 1e-6);   // the short pile moves down to its tip
            const double dEs = 1000.0;
            nm.Soil_Modulus[k] += dEs;

            CapturedChannels ch;
            int case_no = 1, iterations = 3;
            test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
            const OutputBalance& b = output_balance();
            const double share = -dEs * y * h / 2.0;
            EXPECT_NEAR(b.Max_Force_Imbalance, share, 1e-6 * std::fabs(share));
            if (back == 0) {
                // The tip node bounds only the tip segment and never enters its moment.
                EXPECT_EQ(b.i_Max_Force_Node, N + 1);
                EXPECT_LT(std::fabs(b.Max_Moment_Imbalance), 1e-6);
            } else {
                EXPECT_NEAR(b.Max_Moment_Imbalance, share * h, 1e-6 * std::fabs(share * h));
                EXPECT_EQ(b.i_Max_Moment_Node, k + 2);
            }
            if (back == 0) continue;

            const std::string rep = ch.report_text();
            const std::string msg = ch.messages_text();
            EXPECT_EQ(rep.find("Output Verification"), std::string::npos);
            if (units == IUNITS_USCS) {
                EXPECT_NE(rep.find("\n\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\nProblem: The force and "
                                   "moment imbalances may be too large for a good solution.\n"),
                          std::string::npos);
                EXPECT_NE(rep.find("\npile increments and repeat the analysis.\n\nMaximum internal moment imbalance "
                                   "for pile        = "),
                          std::string::npos);
                EXPECT_EQ(Lines_With(rep, "Maximum internal moment imbalance").at(0).substr(64), " in-lbs");
                EXPECT_EQ(Lines_With(rep, "Maximum internal lateral force imbalance").at(0).substr(64), " lbs");
                EXPECT_NE(msg.find("\n\n**** Warning - POSSIBLE Solution ERROR 550 ****\n\nForce and moment "
                                   "imbalances"),
                          std::string::npos);
            } else {
                EXPECT_NE(rep.find("\n\n\n**** Warning - Possible Solution Error 5501 ****\n\nForce and moment "
                                   "imbalances may be too large for a good solution.\n"),
                          std::string::npos);
                EXPECT_NE(rep.find("of nonlinear bending stiffness within the top three nodal points of the pile\n"),
                          std::string::npos);
                EXPECT_EQ(Lines_With(rep, "Maximum internal moment imbalance").at(0).substr(64), " m-kN");
                EXPECT_NE(msg.find("\n\n**** Warning - Possible Solution Error 550 ****\n\nForce and moment "
                                   "imbalances"),
                          std::string::npos);
            }
            const std::string node_text = " at node " + std::to_string(k + 2);
            const std::vector<std::string> m = Lines_With(msg, "Maximum internal moment imbalance for pile solution");
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].substr(0, 62), "Maximum internal moment imbalance for pile solution         = ");
            EXPECT_EQ(m[0].substr(m[0].size() - node_text.size()), node_text);
        }
    }
}

// A force imbalance of -1000 outgrows the fixed form its magnitude takes in
// 12 columns ("-1000.000000"): the warning box prints it in exponent form,
// never as a field of asterisks. The imbalance is made as above, by a soil
// modulus changed at node N-1 after the solution.
TEST_F(CaseResultsTest, AnImbalanceOfMinus1000IsPrintedInAFormThatFits) {
    for (int units : {IUNITS_USCS, IUNITS_SI}) {
        SCOPED_TRACE(units);
        Solve_Short_Pile(units);
        ASSERT_FALSE(Run_Failed());
        NodeModel& nm = nodes();
        const int k = nm.Num_Nodes - 1;
        const double y = nm.Deflection[k];
        ASSERT_GT(std::fabs(y), 1e-6);
        nm.Soil_Modulus[k] += 2000.0 / (y * nm.Increment_Length);   // -dEs y h / 2 = -1000

        CapturedChannels ch;
        int case_no = 1, iterations = 3;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        ASSERT_NEAR(output_balance().Max_Force_Imbalance, -1000.0, 1e-7);
        const std::vector<std::string> line = Lines_With(ch.report_text(), "Maximum internal lateral force imbalance");
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0], std::string("Maximum internal lateral force imbalance for pile =  -0.1000E+04 ") +
                               (units == IUNITS_USCS ? "lbs" : "kN"));
    }
}

// The verification line up to the limit of the largest moment imbalance
// (1 in-lb, or the same in kN-m), the warnings beyond it; the line is left
// out with a stiffness matrix or a summary-only report, the warnings never.
TEST_F(CaseResultsTest, VerificationLimit) {
    struct Case {
        int units;
        double max_moment;
        bool kmatrix, summary_only;
        bool line, warning;
    };
    const Case cases[] = {
        {IUNITS_USCS, 1.0, false, false, true, false},      {IUNITS_USCS, 1.0000001, false, false, false, true},
        {IUNITS_SI, 0.00011298, false, false, true, false}, {IUNITS_SI, 0.000113, false, false, false, true},
        {IUNITS_USCS, 0.5, true, false, false, false},      {IUNITS_USCS, 0.5, false, true, false, false},
        {IUNITS_USCS, 2.0, true, true, false, true},        {3, 50.0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + std::to_string(c.max_moment));
        Reset_All_Storage();
        Set_Job(c.units, 1);
        edit_options().b_ComputeKmatrix = c.kmatrix;
        edit_options().b_PrintSummaryOnly = c.summary_only;
        Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);   // at rest: every segment balances
        output_balance().Max_Moment_Imbalance = c.max_moment;
        CapturedChannels ch;
        int tip = nodes().Num_Nodes + 1;
        Verify_Output_Balance(tip);
        EXPECT_EQ(output_balance().Max_Moment_Imbalance, c.max_moment);
        const std::string rep = ch.report_text();
        EXPECT_EQ(rep.find("Output Verification: Computed forces and moments are within specified convergence "
                           "limits.") != std::string::npos,
                  c.line);
        EXPECT_EQ(rep.find("5501 ****") != std::string::npos, c.warning);
        EXPECT_EQ(ch.messages_text().find("550 ****") != std::string::npos, c.warning);
        // The boxes make the run one with warnings.
        EXPECT_EQ(run_status().Warning_Count[362], c.warning ? 1 : 0);
        EXPECT_EQ(Warning_Result(), c.warning ? -362 : 0);
    }
}

// The pile as a whole by hand: a rigid translation a of a pile of length L
// on a uniform modulus k under a uniform load q gives the soil k a L and its
// moment about the head k a L^2 / 2, both exact under the trapezoid rule, and
// the load (q) L and q L^2 / 2; a tip shear acts at L; the axial load makes
// no couple as both ends move alike.
TEST_F(CaseResultsTest, PileBalanceByHand) {
    Set_Job(IUNITS_USCS, 1);
    Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
    NodeModel& nm = nodes();
    const double L = 480.0, k = 30.0, a = 0.2, q = 5.0, Vt = 700.0, H = 2000.0, M = 1.0e5;
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        nm.Deflection[i] = a;
        nm.Soil_Modulus[i] = k;
        nm.Node_Distributed_Load[i] = q;
        nm.Node_Lateral_Load[i] = q;
    }
    nm.Head_Shear = H;
    nm.Head_Moment = M;
    nm.Tip_Shear_Force = Vt;
    nm.Axial_Load = 3.0e4;
    const Pile_Balance b = Compute_Pile_Balance();
    EXPECT_NEAR(b.Force_Imbalance, H + q * L - k * a * L - Vt, 1e-9 * k * a * L);
    EXPECT_NEAR(b.Force_Scale, k * a * L, 1e-9 * k * a * L);
    EXPECT_NEAR(b.Moment_Imbalance, M + L * Vt - q * L * L / 2.0 + k * a * L * L / 2.0, 1e-9 * k * a * L * L);
    EXPECT_NEAR(b.Moment_Scale, k * a * L * L / 2.0, 1e-9 * k * a * L * L);
}

// A solved pile balances to round-off under every load type, a deflection-
// and-slope head (load type 5) too, whose printed head shear is a one-sided
// difference of the moments h/2 (p(1) - p(2)) off the shear that the pile's
// loads balance; a head shear or head moment moved after the solution by a
// share of the largest term is the imbalance, and above 5 percent the box on
// both files and warning -362. The verification, which skips the head nodes,
// does not see the head shear; the head moment enters its first segment and
// makes its own warning.
TEST_F(CaseResultsTest, PileAsAWholeBalancesOrWarns) {
    struct Case {
        const char* what;
        int units;
        Head_Condition head;
        double load1, load2;   // as the load type takes them
        double shear_share, moment_share;
        bool warns;
        int warnings;   // -362 counted by both checks
    };
    using H = Head_Condition;
    const Case cases[] = {
        {"as solved", IUNITS_USCS, H::Shear_Moment, 5.0e4, 2.0e6, 0.0, 0.0, false, 0},
        {"shear and slope, as solved", IUNITS_USCS, H::Shear_Slope, 5.0e4, -0.002, 0.0, 0.0, false, 0},
        {"shear and rotational stiffness, as solved", IUNITS_USCS, H::Shear_Rotational_Stiffness, 5.0e4, 1.0e9, 0.0,
         0.0, false, 0},
        {"deflection and moment, as solved", IUNITS_USCS, H::Deflection_Moment, 0.8, 2.0e6, 0.0, 0.0, false, 0},
        {"deflection and slope, as solved", IUNITS_USCS, H::Deflection_Slope, 0.8, -0.002, 0.0, 0.0, false, 0},
        {"fixed head at a deflection, as solved", IUNITS_SI, H::Deflection_Slope, 0.02, 0.0, 0.0, 0.0, false, 0},
        {"head shear 4 percent off", IUNITS_USCS, H::Shear_Moment, 5.0e4, 2.0e6, -0.04, 0.0, false, 0},
        {"head shear 6 percent off", IUNITS_USCS, H::Shear_Moment, 5.0e4, 2.0e6, -0.06, 0.0, true, 1},
        {"head moment 4 percent off", IUNITS_USCS, H::Shear_Moment, 5.0e4, 2.0e6, 0.0, 0.04, false, 1},
        {"head moment 6 percent off", IUNITS_USCS, H::Shear_Moment, 5.0e4, 2.0e6, 0.0, 0.06, true, 2},
        {"head shear 6 percent off, SI", IUNITS_SI, H::Shear_Moment, 5.0e4, 2.0e6, 0.06, 0.0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_Storage();
        Set_Job(c.units, 10);
        Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        NodeModel& nm = nodes();
        for (int i = 1; i <= nm.Num_Nodes; ++i) {
            nm.Soil_Modulus[i] = 40.0 + 1.5 * nm.Node_Depth[i];
            nm.Node_Distributed_Load[i] = nm.Node_Lateral_Load[i] = 20.0;
        }
        nm.i_Type_BC = c.head;
        switch (c.head) {
            case H::Shear_Moment: nm.Head_Shear = c.load1, nm.Head_Moment = c.load2; break;
            case H::Shear_Slope: nm.Head_Shear = c.load1, nm.Head_Slope = c.load2; break;
            case H::Shear_Rotational_Stiffness: nm.Head_Shear = c.load1, nm.Head_Rot_Stiffness = c.load2; break;
            case H::Deflection_Moment: nm.Head_Deflection = c.load1, nm.Head_Moment = c.load2; break;
            case H::Deflection_Slope: nm.Head_Deflection = c.load1, nm.Head_Slope = c.load2; break;
        }
        nm.Axial_Load = 1.0e5;
        Set_Case(1, Load_Type_Of(c.head), c.load1, c.load2, 1.0e5);
        test::Expect_Result_Matches_Status(Solve_Pile_Iteration(1));
        ASSERT_FALSE(Run_Failed());
        for (int i = 1; i <= nm.Num_Nodes; ++i) Compute_Node_Response(i);
        const Pile_Balance solved = Compute_Pile_Balance();
        EXPECT_LT(std::fabs(solved.Force_Imbalance), 1e-10 * solved.Force_Scale);
        EXPECT_LT(std::fabs(solved.Moment_Imbalance), 1e-10 * solved.Moment_Scale);
        nm.Head_Shear += c.shear_share * solved.Force_Scale;
        nm.Head_Moment += c.moment_share * solved.Moment_Scale;

        CapturedChannels ch;
        int case_no = 1, iterations = 6;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        const Pile_Balance b = Compute_Pile_Balance();
        EXPECT_NEAR(b.Force_Imbalance, c.shear_share * solved.Force_Scale, 1e-9 * solved.Force_Scale);
        EXPECT_NEAR(b.Moment_Imbalance, c.moment_share * solved.Moment_Scale, 1e-9 * solved.Moment_Scale);
        const std::string rep = ch.report_text();
        const std::string msg = ch.messages_text();
        EXPECT_EQ(rep.find("Output Verification: Computed forces and moments are within specified convergence limits.") !=
                      std::string::npos,
                  c.moment_share == 0.0);
        const std::string head = "\n\n**** Warning - Pile Out of Balance ****\n\nThe computed response of loading case 1 "
                                 "does not balance the loads on the pile.\nSum of the lateral forces on the pile";
        EXPECT_EQ(rep.find(head) != std::string::npos, c.warns);
        EXPECT_EQ(msg.find(head) != std::string::npos, c.warns);
        EXPECT_EQ(run_status().Warning_Count[362], c.warnings);
        if (!c.warns) continue;
        const bool us = c.units == IUNITS_USCS;
        const std::vector<std::string> force = Lines_With(rep, "Sum of the lateral forces on the pile");
        ASSERT_EQ(force.size(), 1u);
        EXPECT_EQ(force[0].substr(0, 58), "Sum of the lateral forces on the pile                   = ");
        EXPECT_EQ(force[0].substr(70), us ? " lbs" : " kN");
        const std::vector<std::string> moment = Lines_With(rep, "Sum of the moments about the pile head");
        ASSERT_EQ(moment.size(), 1u);
        EXPECT_EQ(moment[0].substr(70), us ? " in-lb" : " kN-m");
    }
}

// The soil reaction is -Es (y - ys) with soil movements at a node that moves
// with the soil, -Es y without them and at a node of a layer that does not
// move with the soil (vuggy limestone, a layer without a p-y criterion) or of
// no layer; the distributed load is never part of it. Tiny values plot as 0.
TEST_F(CaseResultsTest, SoilReactionIsTheReactionAlone) {
    struct Case {
        bool movements;
        int model;   // the soil model of the one layer holding every node; 0: no layer
        double y, ys, Es, q, want;
        const char* what;
    };
    const Case cases[] = {
        {false, Soil_Soft_Clay, 0.2, 0.05, 300.0, 40.0, -60.0, "no movements: -Es y"},
        {true, Soil_Soft_Clay, 0.2, 0.05, 300.0, 40.0, -45.0, "movements: -Es (y - ys), no load"},
        {true, Soil_Soft_Clay, 0.0, 0.1, 300.0, 40.0, 30.0, "movement alone pushes the pile"},
        {true, Soil_Vuggy_Limestone, 0.2, 0.05, 300.0, 40.0, -60.0, "vuggy limestone does not move: -Es y"},
        {true, Soil_Vuggy_Limestone, 0.0, 0.1, 300.0, 40.0, 0.0, "nor does it push a pile at rest"},
        {true, Soil_Frozen, 0.2, 0.05, 300.0, 40.0, -60.0, "a layer without a criterion: -Es y"},
        {true, Soil_No_Model, 0.2, 0.05, 300.0, 40.0, -60.0, "a node in no layer: -Es y"},
        {false, Soil_Soft_Clay, 1e-23, 0.0, 300.0, 0.0, 0.0, "tiny reaction plots as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_Storage();
        Set_Job(IUNITS_USCS, 1);
        edit_options().b_UseSoilMovement_One = c.movements;
        Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        NodeModel& nm = nodes();
        SoilProfile& sp = edit_soil_profile();
        if (c.model != Soil_No_Model) {
            sp.i_Number_of_Layers = 1;
            sp.i_SoilLayer_py_Type[1] = c.model;
            nm.i_TopNodeInLayer[1] = 1;
            nm.i_BottomNodeInLayer[1] = nm.Num_Nodes;
        }
        for (int i = 1; i <= nm.Num_Nodes; ++i) {
            nm.Deflection[i] = c.y;
            nm.Node_Soil_Movement[i] = c.ys;
            nm.Soil_Modulus[i] = c.Es;
            nm.Node_Lateral_Load[i] = c.q;
        }
        nm.Head_Imaginary_Nodes[1] = nm.Head_Imaginary_Nodes[2] = c.y;
        Set_Case(1, 1, 0.0, 0.0, 0.0);
        CapturedChannels ch;
        int case_no = 1, iterations = 1;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        const std::vector<PlotNode> n = Read_Line10(ch.plot_text());
        ASSERT_EQ(n.size(), 41u);
        EXPECT_EQ(n[20].p, c.want);
    }
}

// A section without bending still names its first node as the place of its
// largest moment, in every case.
TEST_F(CaseResultsTest, SectionMaxMomentNodeStartsAtTheSectionsFirstNode) {
    Set_Job(IUNITS_USCS, 1);
    Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
    NodeModel& nm = nodes();
    nm.i_Section_Last_Node[1] = 20;
    nm.i_Section_First_Node[2] = 21;
    nm.i_Section_Last_Node[2] = 41;
    for (int i = 21; i <= 41; ++i) nm.i_Node_Section[i] = 2;
    edit_pile_sections().Num_Sections = 2;
    edit_pile_sections().Section_Record[2] = edit_pile_sections().Section_Record[1];
    Set_Case(1, 1, 0.0, 0.0, 0.0);
    Set_Case(2, 1, 0.0, 0.0, 0.0);
    CapturedChannels ch;
    for (int c = 1; c <= 2; ++c) {
        int case_no = c, iterations = 1;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));   // the pile does not move
        const CaseTables& ct = case_tables();
        EXPECT_EQ(ct.Section_Case_Max_Moment_Node[1][c], 1);
        EXPECT_EQ(ct.Section_Case_Max_Moment_Node[2][c], 21);
        EXPECT_EQ(ct.Section_Case_Max_Moment[2][c], 0.0);
    }
}

// Deflections of a parabola y = c x^2 set by hand give hand-computable rows:
// M = EI 2c, S = 2c x, V = Q S inside the pile. Node 1 is a tenth stiffer, so
// its moment is the largest; the zero moment at the tip makes the shear of
// node N-1 the largest.
struct ParabolaJob {
    double L, c, EI, Q, Es;
    double width, area, inertia, E;
};

void Set_Parabola(const ParabolaJob& j) {
    Set_Uniform_Pile(40, j.L, j.width, j.area, j.inertia, j.E);
    NodeModel& nm = nodes();
    const double h = nm.Increment_Length;
    for (int i = 1; i <= nm.Num_Nodes; ++i) {
        nm.Deflection[i] = j.c * nm.Node_Depth[i] * nm.Node_Depth[i];
        nm.Soil_Modulus[i] = j.Es;
    }
    // Above the head the parabola goes on: y(-h) = y(h), y(-2h) = y(2h).
    const double h2 = 2.0 * h;
    nm.Head_Imaginary_Nodes[1] = j.c * h * h;
    nm.Head_Imaginary_Nodes[2] = j.c * h2 * h2;
    // Below the tip the line of the last two nodes: no moment at the tip.
    const int N = nm.Num_Nodes;
    nm.Deflection[N + 1] = 2.0 * nm.Deflection[N] - nm.Deflection[N - 1];
    nm.Node_EI[1] = 1.1 * j.EI;
    nm.Axial_Load = j.Q;
    nm.i_Type_BC = Head_Condition::Shear_Moment;
    nm.Head_Moment = 2.2 * j.EI * j.c;
    Set_Case(1, 1, 1000.0, 2.2 * j.EI * j.c, j.Q);
}

const std::vector<std::string> kHeadRow1 = {"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ",
                                            "   Total  ", "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. "};
const std::vector<std::string> kHeadRow2 = {"     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ",
                                            "  Stress  ", " Stiffness", "     p    ", "   Es*h   ", " Lat. Load"};
const std::string kDashes10 = "----------";
const std::string kRule80(80, '-');

TEST_F(CaseResultsTest, USReportLayout) {
    Set_Job(IUNITS_USCS, 10);
    Set_Parabola({480.0, 1e-6, 1e10, 1e5, 100.0, 24.0, 100.0, 1e4, 1e6});
    CapturedChannels ch;
    int case_no = 1, iterations = 7;
    test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
    const std::string plot = ch.plot_text();
    const std::vector<std::string> r = Split_Lines(ch.report_text());

    const std::vector<std::string> head = {
        "",
        "",
        kRule80,
        "                 Computed Values of Pile Loading and Deflection",
        "                   for Lateral Loading for Load Case Number 1",
        kRule80,
        "",
        "Pile-head conditions are Shear and Moment (Loading Type 1)",
        "",
        To56("Shear force at pile head           ") + "=       1000.0 lbs",
        To56("Applied moment at pile head        ") + "=      22000.0 in-lbs",
        To56("Axial thrust load on pile head     ") + "=     100000.0 lbs",
        "",
        Join(kHeadRow1, 1),
        Join(kHeadRow2, 1),
        Join({"   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "   psi*   ", "  in-lb^2 ",
              "  lb/inch ", "  lb/inch ", "  lb/inch "},
             1),
        Join(std::vector<std::string>(10, kDashes10), 1),
    };
    ASSERT_GE(r.size(), head.size() + 5);
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(r[k], head[k]) << "line " << k;
    // Rows for nodes 1, 11, 21, 31 and 41; node 11 at 10 ft.
    const std::string row11 = Join({"   10.0000", "   0.01440", "    20000.", "   24.0000", "  0.24E-03",
                                    "     1024.", "  0.10E+11", "   -1.4400", "     1200.", "      0.00"},
                                   1);
    EXPECT_EQ(r[head.size() + 1], row11);
    EXPECT_EQ(r[head.size() + 5], "");
    EXPECT_EQ(r[head.size() + 6], "* The above values of total stress are combined axial and bending stresses. ");

    const std::vector<std::string> summary = {
        "",
        "Output Summary for Load Case No. 1:",
        "",
        "Pile-head deflection             =       0.000000 inches",
        "Computed slope at pile head      =       0.000000 radians",
        "Maximum bending moment           =         22000. inch-lbs",
        "Maximum shear force              =  -739.73333333 lbs",
        "Depth of maximum bending moment  =       0.000000 feet below pile head",
        "Depth of maximum shear force     =    39.00000000 feet below pile head",
        "Number of iterations             =              7",
        "Number of zero deflection points =              0",
        "",
    };
    const int at = Line_Index(r, "Output Summary for Load Case No. 1:") - 1;
    ASSERT_GE(at, 0);
    ASSERT_EQ(r.size(), at + summary.size());
    for (std::size_t k = 0; k < summary.size(); ++k) EXPECT_EQ(r[at + k], summary[k]);

    const std::vector<std::string> p = Split_Lines(plot);
    ASSERT_EQ(p.size(), 42u);
    EXPECT_EQ(p[0], "    1   41    1" + std::string(89, ' ') + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(p[11], "  0.1200000E+03  0.1440000E-01  0.2000000E+05  0.2400000E+02 -0.1440000E+01  0.1000000E+11" +
                         std::string(14, ' ') +
                         "Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");

    // The summary row of the case.
    CapturedChannels ch2;
    test::Expect_Result_Matches_Status(Write_Response_Summary());
    ASSERT_FALSE(Run_Failed());
    const std::vector<std::string> s = Lines_With(ch2.report_text(), "  1  V, lb");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], Join({"  1 ", "V, lb", " 1000.0000", " M, in-lb ", "    22000.", "   100000.", "      0.00",
                          "      0.00", " -739.7333", "    22000."},
                         1));
    // The head shear of the parabola: the moment falls from 1.1 EI 2c at the
    // head (and above it) to EI 2c at node 2, (M(2) - M(0)) / 2h = -0.2 EI c / 24.
    EXPECT_EQ(Split_Lines(ch2.plot_text()).at(0),
              " -0.8333333E+02  0.0000000E+00  0.2200000E+05 -0.7397333E+03  0.0000000E+00" + std::string(29, ' ') +
                  "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

TEST_F(CaseResultsTest, SIReportLayoutNarrow) {
    Set_Job(IUNITS_SI, 10);
    edit_options().b_PrintNarrowReport = true;
    Set_Parabola({12.0, 1e-3, 1e5, 1000.0, 1000.0, 0.6, 0.1, 1e-3, 1e8});
    edit_loading().LoadCase_Table[1][kLoadColumn1] = 25.0;
    CapturedChannels ch;
    int case_no = 1, iterations = 12;
    test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
    const std::string plot = ch.plot_text();
    const std::vector<std::string> r = Split_Lines(ch.report_text());

    // Narrow: Depth, Deflection, Moment, Shear, Soil Reaction, Stiffness in
    // 11 columns (one blank before each 10-character cell), 2 blanks after each.
    auto narrow = [](const std::vector<std::string>& cells) {
        std::string s;
        for (const std::string& c : cells) s += c + "  ";
        return s;
    };
    const std::vector<std::string> head = {
        To56("Shear force at pile head           ") + "=       25.000 kN",
        To56("Applied moment at pile head        ") + "=      220.000 kN-m",
        To56("Axial thrust load on pile head     ") + "=     1000.000 kN",
        "",
        narrow({"    Depth  ", "  Deflect. ", "   Bending ", "    Shear  ", "  Soil Res.", "   Bending "}),
        narrow({"      X    ", "      y    ", "   Moment  ", "    Force  ", "      p    ", "  Stiffness"}),
        narrow({"   meters  ", "   meters  ", "    kN-m   ", "     kN    ", "    kN/m   ", "   kN-m^2  "}),
        narrow(std::vector<std::string>(6, "-----------")),
    };
    const int at = Line_Index(r, head[0]);
    ASSERT_GE(at, 0);
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(r[at + k], head[k]) << "line " << k;
    EXPECT_EQ(r[at + head.size() + 1],
              narrow({"    3.00000", "   0.009000", "  200.00000", "    6.00000", "   -9.00000", "    100000."}));
    EXPECT_EQ(Line_Index(r, "* The above values of total stress are combined axial and bending stresses. "), -1);
    const std::vector<std::string> summary = {
        "Output Summary for Load Case No. 1:",
        "",
        "Pile-head deflection             =       0.000000 meters",
        "Computed slope at pile head      =       0.000000 radians",
        "Maximum bending moment           =   220.00000000 kN-m",
        "Maximum shear force              =  -309.93333333 kN",
        "Depth of maximum bending moment  =       0.000000 meters below pile head",
        "Depth of maximum shear force     =    11.70000000 meters below pile head",
        "Number of iterations             =             12",
        "Number of zero deflection points =              0",
        "",
    };
    const int at2 = Line_Index(r, summary[0]);
    ASSERT_GE(at2, 0);
    ASSERT_EQ(r.size(), at2 + summary.size());
    for (std::size_t k = 0; k < summary.size(); ++k) EXPECT_EQ(r[at2 + k], summary[k]);

    EXPECT_EQ(Split_Lines(plot).at(11),
              "  0.3000000E+01  0.9000000E-02  0.2000000E+03  0.6000000E+01 -0.9000000E+01  0.1000000E+06" +
                  std::string(14, ' ') + "Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");

    CapturedChannels ch2;
    test::Expect_Result_Matches_Status(Write_Response_Summary());
    const std::vector<std::string> s = Split_Lines(ch2.report_text());
    // Narrow summary: case, type, deflection, rotation, max shear, max moment;
    // width 12, 3 blanks between.
    const std::vector<std::string> table = {
        Join({"Load", "    ", "  Pile-head ", "  Pile-head ", "  Max Shear ", " Max Moment "}, 3),
        Join({"Case", "Load", " Deflection ", "  Rotation  ", "   in Pile  ", "   in Pile  "}, 3),
        Join({" No.", "Type", "   meters   ", "   radians  ", "     kN     ", "    kN-m    "}, 3),
        Join({"----", "----", "------------", "------------", "------------", "------------"}, 3),
        Join({"  1 ", "  1 ", "      0.0000", "      0.0000", " -309.933333", "  220.000000"}, 3),
    };
    const int t = Line_Index(s, table[3]);
    ASSERT_GE(t, 3);
    EXPECT_EQ(s[t - 3], table[0]);
    EXPECT_EQ(s[t - 2], table[1]);
    EXPECT_EQ(s[t - 1], table[2]);
    EXPECT_EQ(s[t + 1], table[4]);
}

// Print increment n: rows at nodes 1, 1 + n, ...; the tip only on that grid.
// An increment of 0 or less prints node 1 alone; the largest integer too,
// without running past it (the sanitizer build catches an overflow).
TEST_F(CaseResultsTest, RowsFollowThePrintIncrement) {
    const struct {
        int increments, step, rows;
        const char* last_depth;   // of the last row, feet
    } cases[] = {
        {100, 5, 21, "   40.0000"},          {99, 5, 20, "   38.3838"},   // node 96 of 99 at 95/99 of 40 ft
        {40, 1, 41, "   40.0000"},           {40, 40, 2, "   40.0000"},   {40, 41, 1, "      0.00"},
        {40, 2147483647, 1, "      0.00"}, {40, 0, 1, "      0.00"},    {40, -3, 1, "      0.00"},
        {40, -2147483647 - 1, 1, "      0.00"},
    };
    for (const auto& c : cases) {
        Reset_All_Storage();
        Set_Job(IUNITS_USCS, c.step);
        Set_Uniform_Pile(c.increments, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        Set_Case(1, 1, 0.0, 0.0, 0.0);
        CapturedChannels ch;
        int case_no = 1, iterations = 1;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        const std::vector<std::string> r = Split_Lines(ch.report_text());
        const int rule = Line_Index(r, Join(std::vector<std::string>(10, kDashes10), 1));
        ASSERT_GE(rule, 0);
        int rows = 0;
        while (!r[rule + 1 + rows].empty()) ++rows;
        EXPECT_EQ(rows, c.rows) << c.increments << " increments, every " << c.step;
        EXPECT_EQ(r[rule + rows].substr(0, 10), c.last_depth) << c.increments << " increments, every " << c.step;
    }
}

// The pile-head conditions of each load type, in US and SI jobs.
TEST_F(CaseResultsTest, PileHeadConditions) {
    struct Case {
        int units, type;
        double l1, l2, p;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {IUNITS_USCS, 2, 100.0, 0.0, 5.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          To56("Shear force at pile head") + "=        100.0 lbs", To56("Rotation of pile head") + "=    0.000E+00 radians",
          To56("Axial load at pile head") + "=          5.0 lbs", "",
          "(Zero slope for this load indicates fixed-head conditions)", ""}},
        {IUNITS_SI, 2, 100.0, 1e-9, 5.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          To56("Shear force at pile head") + "=        100.0 kN", To56("Rotation of pile head") + "=    0.100E-08 radians",
          To56("Axial load at pile head") + "=          5.0 kN", "",
          "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
        {IUNITS_SI, 3, 100.0, 2.5e4, 5.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          To56("Shear force at pile head") + "=      100.000 kN", To56("Rotational stiffness") + "=    25000.000 kN-m/rad",
          To56("Axial load at pile head") + "=        5.000 kN", ""}},
        {IUNITS_USCS, 3, 100.0, 2.5e4, 5.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          To56("Shear force at pile head") + "=        100.0 lb", To56("Rotational stiffness") + "=      25000.0 in-lb/rad",
          To56("Axial load at pile head") + "=          5.0 lbs", ""}},
        {IUNITS_USCS, 4, 0.25, -300.0, 5.0,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          To56("Displacement of pile head") + "=     0.250000 inches", To56("Moment at pile head") + "=       -300.0 in-lbs",
          To56("Axial load at pile head") + "=          5.0 lbs", ""}},
        // Values too large for their fixed fields: E12.4 in the same columns.
        {IUNITS_USCS, 3, 1e4, 2.1e10, -1.5e12,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          To56("Shear force at pile head") + "=      10000.0 lb", To56("Rotational stiffness") + "=   0.2100E+11 in-lb/rad",
          To56("Axial load at pile head") + "=  -0.1500E+13 lbs", ""}},
        {IUNITS_USCS, 3, 1e4, 9999999999.9, 0.0,   // the widest value that still fits F12.1
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          To56("Shear force at pile head") + "=      10000.0 lb", To56("Rotational stiffness") + "= 9999999999.9 in-lb/rad",
          To56("Axial load at pile head") + "=          0.0 lbs", ""}},
        {IUNITS_SI, 4, 123456.0, 1e9, 5.0,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          To56("Displacement of pile head") + "=   0.1235E+06 meters", To56("Moment at pile head") + "=   0.1000E+10 kN-m",
          To56("Axial load at pile head") + "=        5.000 kN", ""}},
        {IUNITS_SI, 5, 0.01, -0.002, 5.0,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          To56("Displacement of pile head") + "=     0.010000 meters", To56("Rotation of pile head") + "=   -0.200E-02 radians",
          To56("Axial load on pile head") + "=        5.000 kN", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + ", type " + std::to_string(c.type));
        Reset_All_Storage();
        Set_Job(c.units, 1);
        Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);
        Set_Case(1, c.type, c.l1, c.l2, c.p);
        CapturedChannels ch;
        int case_no = 1, iterations = 1;
        test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
        const std::vector<std::string> r = Split_Lines(ch.report_text());
        ASSERT_GE(r.size(), 7 + c.lines.size());
        for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(r[7 + k], c.lines[k]) << "line " << k;
    }
}

// A summary-only report holds nothing of a case in balance; the plot
// records and the kept tables are written all the same.
TEST_F(CaseResultsTest, SummaryOnlyWritesPlotAndTablesOnly) {
    Set_Job(IUNITS_USCS, 1);
    edit_options().b_PrintSummaryOnly = true;
    Set_Uniform_Pile(40, 480.0, 24.0, 100.0, 1.0e4, 1.0e6);   // at rest: every segment balances
    Set_Case(1, 1, 0.0, 0.0, 0.0);
    CapturedChannels ch;
    int case_no = 1, iterations = 2;
    test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
    EXPECT_EQ(ch.report_text(), "");
    EXPECT_EQ(Split_Lines(ch.plot_text()).size(), 42u);
    EXPECT_EQ(case_tables().Case_Summary_Results[1].Max_Moment, 0.0);
    EXPECT_EQ(case_tables().Case_Head_Results[1].Deflection, 0.0);
}

// Zero deflection points: strict sign changes between successive nodes.
TEST_F(CaseResultsTest, ZeroDeflectionPointsCountStrictSignChanges) {
    Set_Job(IUNITS_USCS, 1);
    Set_Uniform_Pile(4, 48.0, 24.0, 100.0, 1.0e4, 1.0e6);
    const double y[5] = {0.5, 0.2, 0.0, -0.1, 0.05};
    for (int i = 1; i <= 5; ++i) nodes().Deflection[i] = y[i - 1];
    Set_Case(1, 1, 0.0, 0.0, 0.0);
    CapturedChannels ch;
    int case_no = 1, iterations = 1;
    test::Expect_Result_Matches_Status(Write_Load_Case_Results(case_no, iterations));
    const std::vector<std::string> l = Lines_With(ch.report_text(), "Number of zero deflection points = ");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Number of zero deflection points =              1");
    EXPECT_EQ(case_tables().Case_Head_Results[1].Deflection, 0.5);
}

}  // namespace
}  // namespace kavro
