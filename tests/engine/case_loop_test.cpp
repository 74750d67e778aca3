// The loading-case loop and the case iteration: convergence against the
// closed-form long pile on an elastic foundation, the run-message and report
// lines of the iteration, the errors that end a case, and the per-case state.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_fixture.h"
#include "engine/base/format.h"
#include "engine/base/run_status.h"
#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "report/case_tables.h"

namespace kavro {
namespace {

using test::CaseJob;
using test::Split_Lines;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines_Starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(text))
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The line the iteration writes, built here from its parts.
std::string Iteration_Line(int it, double y1, double dy, int node, double delta, bool report_copy) {
    std::string s = "Iteration " + fmt::I(it) + ",";
    s.resize(16, ' ');
    return s + (report_copy ? " Y(top) =" : "Y(top) =") + fmt::E(y1, 12, 4) + ", dYmax =" + fmt::E(dy, 12, 4) +
           " at node " + fmt::I(node) + ", Delta dYmax =" + fmt::E(delta, 12, 4);
}

// Set-up and head values of case 1 as the loop makes them, for the tests
// that call the iteration alone.
void Set_Up_Case1(int type, double load1, double load2) {
    CaseJob::Set_Case(1, type, load1, load2);
    Set_Up_Case_Nodes(job_control().Pile_Length_Kept, 0, true);
    NodeModel& nm = nodes();
    nm.Deflection.fill(0.0);
    nm.i_Type_BC = type;
    nm.Head_Shear = load1;
    nm.Head_Moment = load2;
}

// Largest |moment| along the pile from the node responses.
double Max_Abs_Moment() {
    double m = 0.0;
    for (int i = 1; i <= nodes().Num_Nodes; ++i) {
        Compute_Node_Response(i);
        m = std::fmax(m, std::fabs(nodes().Node_Moment[i]));
    }
    return m;
}

// Linear soil and an elastic pile: the moduli never change, so the second
// solution repeats the first and the case converges at the first pass the
// rule allows. Head deflection and largest moment against the long pile on a
// Winkler foundation (Hetenyi): beta = (Es / 4EI)^1/4, y0 = 2 V beta / Es,
// Mmax = V / beta e^(-pi/4) sin(pi/4) at beta x = pi/4.
TEST(CaseLoop, LinearJobConvergesAtPassSixOnTheClosedForm) {
    for (int n : {100, 200}) {
        const double V = 10000.0, Es = 50000.0, L = 720.0;
        CaseJob job(L, n, Es);
        CaseJob::Set_Case(1, 1, V, 0.0);
        Run_Loading_Cases(1);

        const double EI = test::kSteelModulus * test::Pipe_Inertia();
        const double beta = std::pow(Es / (4.0 * EI), 0.25);
        ASSERT_GT(beta * L, 4.0);   // a long pile
        const double y0 = 2.0 * V * beta / Es;
        const double m_max = V / beta * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
        // Central differences err by O((h beta)^2).
        const double hb = beta * L / n;
        EXPECT_NEAR(nodes().Deflection[1], y0, hb * hb * y0) << n;
        EXPECT_NEAR(Max_Abs_Moment(), m_max, hb * hb * m_max) << n;

        const std::string msg = job.messages_text();
        EXPECT_TRUE(Contains(msg, "Computing lateral response of pile for load number 1\n"));
        EXPECT_TRUE(Contains(msg, "\nThe convergence criteria have been met for load case 1\n"));
        const auto its = Lines_Starting(msg, "Iteration ");
        ASSERT_EQ(its.size(), 6u) << msg;
        EXPECT_EQ(its[0].substr(0, 17), "Iteration 1,    Y");   // Y in column 17
        EXPECT_EQ(its[5].substr(0, 17), "Iteration 6,    Y");
    }
}

// Every pass is written in the run-message file in the fixed layout; the
// values are those the node model holds after the pass.
TEST(CaseLoop, IterationLinesFollowTheLayout) {
    CaseJob job(720.0, 100);
    Set_Up_Case1(1, 10000.0, 0.0);
    const Case_Result r = Solve_Load_Case(1, Case_Solve_Options{});
    EXPECT_EQ(r.outcome, Case_Outcome::Converged);
    EXPECT_EQ(r.iterations, 6);
    const NodeModel& nm = nodes();
    const auto its = Lines_Starting(job.messages_text(), "Iteration ");
    ASSERT_EQ(its.size(), 6u);
    // After pass 6 the change and its change are both 0.
    EXPECT_EQ(its[5], Iteration_Line(6, nm.Deflection[1], 0.0, nm.i_Max_Change_Node, 0.0, false));
    EXPECT_EQ(its[5], "Iteration 6,    Y(top) =" + fmt::E(nm.Deflection[1], 12, 4) +
                          ", dYmax =  0.0000E+00 at node " + fmt::I(nm.i_Max_Change_Node) +
                          ", Delta dYmax =  0.0000E+00");
}

// dYmax is within the tolerance from pass 2 on, yet the case goes on to pass
// 6; with a limit of 8 the last five iterations start at pass 4, so the report
// shows the preamble and passes 4 to 6 although the case converges.
TEST(CaseLoop, ConvergenceWithinTheLastFiveIterationsShowsTheirLines) {
    CaseJob job(720.0, 100);
    options().Iterations_Limit = 8;
    Set_Up_Case1(1, 10000.0, 0.0);
    const Case_Result r = Solve_Load_Case(3, Case_Solve_Options{});
    EXPECT_EQ(r.outcome, Case_Outcome::Converged);
    EXPECT_EQ(r.iterations, 6);
    EXPECT_FALSE(Run_Failed());
    const std::string rep = job.report_text();
    const std::string preamble =
        "\n\nAnalysis Case 3 has failed to converge within 8 iterations.\n\n"
        "The following lines are a few of the results from the last five iterations.\n\n";
    ASSERT_TRUE(Contains(rep, preamble)) << rep;
    const auto lines = Lines_Starting(rep, "Iteration ");
    ASSERT_EQ(lines.size(), 3u) << rep;
    EXPECT_EQ(lines[0].substr(0, 26), "Iteration 4,     Y(top) = ");
    EXPECT_EQ(lines[2].substr(0, 26), "Iteration 6,     Y(top) = ");
}

TEST(CaseLoop, IterationLinesCanBeLeftOut) {
    CaseJob job(720.0, 100);
    options().Iterations_Limit = 8;
    Set_Up_Case1(1, 10000.0, 0.0);
    Case_Solve_Options opt;
    opt.write_iteration_lines = false;
    EXPECT_EQ(Solve_Load_Case(1, opt).outcome, Case_Outcome::Converged);
    EXPECT_TRUE(Lines_Starting(job.messages_text(), "Iteration ").empty());
    EXPECT_TRUE(job.report_text().empty());
}

// Axial loads in pounds against thrusts in kips.
TEST(CaseLoop, ThrustBracket) {
    struct Case {
        int units;
        double axial;
        int k;
    };
    const Case cases[] = {
        {IUNITS_USCS, 250000.0, 2}, {IUNITS_USCS, 50000.0, 1}, {IUNITS_USCS, 400000.0, 3},
        {IUNITS_USCS, 200000.0, 2}, {IUNITS_USCS, 300000.0, 3}, {IUNITS_SI, 250.0, 2},
    };
    CaseJob job;
    loading().Num_Axial_Thrusts = 3;
    loading().Axial_Thrust_List[1] = 100.0;
    loading().Axial_Thrust_List[2] = 200.0;
    loading().Axial_Thrust_List[3] = 300.0;
    for (const Case& c : cases) {
        options().IUNITS = c.units;
        nodes().Axial_Load = c.axial;
        EXPECT_EQ(Thrust_Bracket(Axial_Load_In_Thrust_Units()), c.k) << c.axial;
    }
    loading().Num_Axial_Thrusts = 0;
    EXPECT_EQ(Thrust_Bracket(250.0), 0);
}

}  // namespace
}  // namespace kavro
