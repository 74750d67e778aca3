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
#include "pile_energy.h"
#include "base/format.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "input/job_model_edit.h"
#include "input/run_state.h"
#include "solver/fd_solver.h"
#include "base/report_primitives.h"
#include "input/loading.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "report/case_tables.h"
#include "support/status_check.h"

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

// Case 1 set up as the loop sets it up, for the tests that call the
// iteration alone.
void Set_Up_Case1(int type, double load1, double load2) {
    CaseJob::Set_Case(1, type, load1, load2);
    Set_Up_Loading_Case(1);
}

// Case 1 (shear 10000 lbs) solved alone with the given tolerance, deflection
// limit and iteration limit.
Case_Result Solve_Case1(double tolerance, double deflection_limit, int limit, const Case_Solve_Options& opt = {}) {
    edit_options().Convergence_Tolerance = tolerance;
    edit_options().Max_Deflection_Limit = deflection_limit;
    edit_options().Iterations_Limit = limit;
    Set_Up_Case1(1, 10000.0, 0.0);
    return Solve_Load_Case(1, Case_Head_Loading(1), opt);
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
        test::Expect_Result_Matches_Status(Run_Loading_Cases(1));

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
        // No p-y curves asked: case 1 writes their count, 0, in column 1-5 and
        // its tag from column 105.
        EXPECT_TRUE(Contains(job.plot_text(), "    0" + std::string(99, ' ') + "Line 6 : number of output p-y curves\n"));
    }
}

// Every pass is written in the run-message file in the fixed layout; the
// values are those the node model holds after the pass.
TEST(CaseLoop, IterationLinesFollowTheLayout) {
    CaseJob job(720.0, 100);
    Set_Up_Case1(1, 10000.0, 0.0);
    const Case_Result r = Solve_Load_Case(1, Case_Head_Loading(1), Case_Solve_Options{});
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

// Soft clay: the moduli soften with the deflection, so the case iterates
// until dYmax falls within the tolerance. Every line keeps the layout (each
// is rebuilt from the values it shows), Delta dYmax is the change of dYmax
// from the pass before, and the case stops at the first pass after the fifth
// within the tolerance.
TEST(CaseLoop, SoftClayJobConvergesWithTheIterationLayout) {
    CaseJob job(720.0, 100);
    CaseJob::Set_Soft_Clay_Layers();
    CaseJob::Set_Case(1, 1, 20000.0, 0.0);
    test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
    const NodeModel& nm = nodes();
    const std::string msg = job.messages_text();
    ASSERT_TRUE(Contains(msg, "\nThe convergence criteria have been met for load case 1\n")) << msg;
    const auto its = Lines_Starting(msg, "Iteration ");
    ASSERT_GT(its.size(), 6u);
    double previous = 0.0;
    const double tol = options().Convergence_Tolerance;
    for (std::size_t k = 0; k < its.size(); ++k) {
        const std::string& l = its[k];
        const int it = static_cast<int>(k) + 1;
        ASSERT_GE(l.size(), 94u) << l;
        const double y1 = std::stod(l.substr(24, 12));
        const double dy = std::stod(l.substr(45, 12));
        const std::size_t at = l.find(", Delta dYmax =");
        ASSERT_NE(at, std::string::npos) << l;
        const int node = std::stoi(l.substr(66, at - 66));
        const double delta = std::stod(l.substr(at + 15));
        EXPECT_EQ(l, Iteration_Line(it, y1, dy, node, delta, false));
        // Each printed value is rounded to 4 digits: half a unit of the last is
        // at most 5e-4 of the value.
        EXPECT_NEAR(delta, std::fabs(dy - previous), 5e-4 * (std::fabs(dy) + previous + delta)) << l;
        previous = dy;
        const bool last = k + 1 == its.size();
        if (it > 5) {
            EXPECT_EQ(std::fabs(dy) <= tol, last) << l;
        }
    }
    EXPECT_EQ(its.back(), Iteration_Line(static_cast<int>(its.size()), nm.Deflection[1], nm.Max_Deflection_Change,
                                         nm.i_Max_Change_Node, nm.Delta_Max_Deflection_Change, false));
    // Soft clay is softer than its initial modulus: the head moves more than
    // on the first pass.
    EXPECT_GT(nm.Deflection[1], std::stod(its.front().substr(24, 12)));
}

// A modulus of subgrade reaction that is not a number reaches the tip node
// only through the p-y pass after the first solution (the first pass sets
// such moduli to 0). The second solution then has no head deflection:
// Runtime Error 28, and the run-message file names every node whose
// deflection, modulus or EI is not a number, in node order.
TEST(CaseLoop, NotANumberModulusAfterTheFirstPass) {
    CaseJob job(720.0, 100);
    SoilProfile& sp = edit_soil_profile();
    sp.i_Number_of_Layers = 2;
    sp.XLayerBottom[1] = 715.0;   // the tip node alone lies in layer 2
    sp.XLayerTop[2] = 715.0;
    sp.XLayerBottom[2] = 840.0;
    sp.i_SoilLayer_py_Type[2] = Soil_Elastic_Subgrade;
    sp.Num_Layer_Points = sp.Num_Unit_Weight_Points = 4;
    const double depth[5] = {0, 0.0, 715.0, 715.0, 840.0};
    for (int j = 1; j <= 4; ++j) sp.Layer_Point_Depth[j] = sp.Unit_Weight_Point_Depth[j] = depth[j];
    sp.Layer_Subgrade_Modulus[3] = std::numeric_limits<double>::quiet_NaN();
    sp.Layer_Subgrade_Modulus[4] = 1000.0;
    Set_Up_Case1(1, 10000.0, 0.0);
    const Case_Result r = Solve_Load_Case(1, Case_Head_Loading(1), Case_Solve_Options{});
    EXPECT_EQ(r.outcome, Case_Outcome::Not_A_Number);
    EXPECT_EQ(r.iterations, 2);
    EXPECT_EQ(run_status().i_Error_Code, 228);
    EXPECT_TRUE(Contains(job.report_text(), "**** Runtime Error No. 28 ****\n\n"
                                            "An error has occured when computing pile-top deflection.\n"
                                            "Top deflection is Not-A-Number after iteration 2\n"));
    std::vector<std::string> want;
    for (int i = 1; i <= 101; ++i) {
        want.push_back("Iteration 2, computed deflection Y is not-a-number at node " + std::to_string(i));
        if (i == 101) want.push_back("Iteration 2, computed soil modulus Es is not-a-number at node 101");
    }
    const auto lines = Lines_Starting(job.messages_text(), "Iteration 2, computed");
    EXPECT_EQ(lines, want);
}

// A converged case whose results are not all finite numbers ends in Runtime
// Error 28 before anything of it is written. The moment of node i reads the
// deflections of i-1..i+1 and its shear the moment of node i+1, so a value
// broken at node k first shows in the shear of node k-2; the soil reaction
// -Es y only at its own node, and not at all where the node has not moved.
TEST(CaseLoop, ConvergedResultsThatAreNotFiniteNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*broken)(double inf, double nan);
        int node;   // 0: the results pass
    };
    const Case cases[] = {
        {"sound results", [](double, double) {}, 0},
        {"infinite deflection", [](double i, double) { nodes().Deflection[20] = i; }, 18},
        {"deflection not a number", [](double, double n) { nodes().Deflection[20] = n; }, 18},
        {"infinite EI", [](double i, double) { nodes().Node_EI[30] = i; }, 29},
        {"infinite soil modulus", [](double i, double) { nodes().Soil_Modulus[10] = i; }, 10},
        {"finite soil modulus, reaction beyond the largest number",
         [](double, double) { nodes().Soil_Modulus[10] = 1e308 / std::fabs(nodes().Deflection[10]) * 10.0; },
         10},
        {"no modulus where the node has not moved",
         [](double, double n) {
             nodes().Deflection[10] = 0.0;
             nodes().Soil_Modulus[10] = n;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseJob job(720.0, 100);
        Set_Up_Case1(1, 10000.0, 0.0);
        const Case_Result r = Solve_Load_Case(1, Case_Head_Loading(1), Case_Solve_Options{});
        ASSERT_EQ(r.outcome, Case_Outcome::Converged);
        ASSERT_GT(std::fabs(nodes().Deflection[10]), 1e-6);
        c.broken(inf, nan);
        const bool ok = Check_Case_Results_Finite(1, r.iterations);
        EXPECT_EQ(ok, c.node == 0);
        const std::string rep = job.report_text();
        if (c.node == 0) {
            EXPECT_FALSE(Run_Failed());
            EXPECT_FALSE(Contains(rep, "Runtime Error No. 28"));
            continue;
        }
        EXPECT_EQ(run_status().i_Error_Code, 228);
        EXPECT_TRUE(Contains(rep, "**** Runtime Error No. 28 ****\n\nThe results of loading case 1 are not finite "
                                  "numbers at node " +
                                      std::to_string(c.node) + ".\n"));
    }
}

// Axial load near buckling, on the linear job (elastic pipe, Es = 50000 psi):
// the buckling loads come from the pile's energy, not from the solver. Just
// below the free pile's the case converges as any other, the compression
// only amplifying the head deflection; past the load at which the pile below
// its head nodes buckles, the case converges on a pile moving against its
// load and ends in Runtime Error 11 with the buckling line.
TEST(CaseLoop, AxialLoadNearBuckling) {
    double free = 0.0, held = 0.0, y_unloaded = 0.0;
    {
        CaseJob job(720.0, 100);
        Set_Up_Case1(1, 10000.0, 0.0);
        for (int i = 1; i <= nodes().Num_Nodes; ++i) nodes().Soil_Modulus[i] = 50000.0;
        free = test::Buckling_Load(test::kFreePile, 1, 1e10);
        held = test::Buckling_Load(test::kHeldAboveHead, 4, 1e10);
        ASSERT_LT(free, held);
        ASSERT_LT(held, 1e10);
        const Case_Result r = Solve_Load_Case(1, Case_Head_Loading(1), Case_Solve_Options{});
        ASSERT_EQ(r.outcome, Case_Outcome::Converged);
        y_unloaded = nodes().Deflection[1];
    }
    {
        CaseJob job(720.0, 100);
        CaseJob::Set_Case(1, 1, 10000.0, 0.0, 0.95 * free);
        EXPECT_TRUE(Run_Loading_Cases(1));
        EXPECT_FALSE(Run_Failed());
        EXPECT_GT(nodes().Deflection[1], 1.5 * y_unloaded);   // amplified, in the direction of the load
        EXPECT_FALSE(Contains(job.report_text(), "Runtime Error"));
    }
    {
        CaseJob job(720.0, 100);
        CaseJob::Set_Case(1, 1, 10000.0, 0.0, 1.05 * held);
        EXPECT_FALSE(Run_Loading_Cases(1));
        EXPECT_EQ(run_status().i_Error_Code, 211);
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "\nThe axial load exceeds the buckling load of the pile.\n"));
        EXPECT_FALSE(Contains(rep, "Computed Values of Pile Loading and Deflection"));   // no results written
        EXPECT_TRUE(Contains(job.messages_text(), "The convergence criteria have been met for load case 1"));
    }
}

// dYmax is within the tolerance from pass 2 on, yet the case goes on to pass
// 6; with a limit of 8 the last five iterations start at pass 4, so the report
// shows the preamble and passes 4 to 6 although the case converges.
TEST(CaseLoop, ConvergenceWithinTheLastFiveIterationsShowsTheirLines) {
    CaseJob job(720.0, 100);
    edit_options().Iterations_Limit = 8;
    Set_Up_Case1(1, 10000.0, 0.0);
    const Case_Result r = Solve_Load_Case(3, Case_Head_Loading(1), Case_Solve_Options{});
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

// The optional analyses leave out the run-message lines, some also the
// report lines of the last five iterations.
TEST(CaseLoop, IterationLinesCanBeLeftOut) {
    for (bool last_five : {true, false}) {
        CaseJob job(720.0, 100);
        edit_options().Iterations_Limit = 8;
        Set_Up_Case1(1, 10000.0, 0.0);
        Case_Solve_Options opt;
        opt.write_iteration_messages = false;
        opt.write_last_five_lines = last_five;
        EXPECT_EQ(Solve_Load_Case(1, Case_Head_Loading(1), opt).outcome, Case_Outcome::Converged);
        EXPECT_TRUE(Lines_Starting(job.messages_text(), "Iteration ").empty());
        EXPECT_EQ(Lines_Starting(job.report_text(), "Iteration ").size(), last_five ? 3u : 0u);
    }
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
    run_state().Num_Axial_Thrusts = 3;
    run_state().Axial_Thrust_List[1] = 100.0;
    run_state().Axial_Thrust_List[2] = 200.0;
    run_state().Axial_Thrust_List[3] = 300.0;
    for (const Case& c : cases) {
        edit_options().IUNITS = c.units;
        nodes().Axial_Load = c.axial;
        EXPECT_EQ(Thrust_Bracket(Axial_Load_In_Thrust_Units()), c.k) << c.axial;
    }
    run_state().Num_Axial_Thrusts = 0;
    EXPECT_EQ(Thrust_Bracket(250.0), 0);
}

// The loss of convergence report of the worked example: tolerance 1e-5 in,
// limit 100, final dYmax 0.02 in changing by 0.001 in: E = 100 + 19.99,
// N = 119, more iterations may help, but dYmax is not small, so "not likely".
TEST(CaseLoop, NonconvergenceReportOfTheWorkedExample) {
    CaseJob job;
    edit_options().Iterations_Limit = 100;
    NodeModel& nm = nodes();
    nm.Max_Deflection_Change = 0.02;
    nm.Delta_Max_Deflection_Change = 0.001;
    nm.Min_Deflection_Change = 0.0015;
    Write_Nonconvergence_Report();
    const std::string want =
        "\n\n------------------------------------\n"
        "  ****  Runtime Error No. 10  ****  \n"
        "------------------------------------\n\n"
        "The analysis failed to converge within the limit of 100 iterations.\n\n"
        "Maximum change in nodal deflections                      =   0.2000E-01 in\n\n"
        "Maximum change in nodal deflections from prior iteration =   0.1000E-02 in\n\n"
        "Minimum change in nodal deflections in all interations   =   0.1500E-02 in\n\n"
        "Specified convergence tolerance on nodal deflections     =   0.1000E-04 in\n\n\n"
        "-----------------------------------------------------------------------------\n"
        "         Analysis of Convergence Performance and Recommendations for         \n"
        "         Modification of Iterations Limit and Convergence Tolerance          \n"
        "-----------------------------------------------------------------------------\n\n"
        "The following recommendations are made on the basis of an analysis of \n"
        "convergence performance for the last analysis. \n\n"
        "The estimated number of iterations needed to obtain a solution for the current convergence \n"
        "tolerance value is 119 iterations.\n\n"
        "A solution may be possible by increasing the maximum number of iterations to above this value.\n"
        "The analysis of convergence performance found that it is not likely that a \n"
        "solution can be obtained by changing the solution criteria for this problem. \n"
        "However, the maximum number of iterations is less than 1000, so a solution \n"
        "may be obtained by raising the maximum number of iterations to 1000.\n\n";
    EXPECT_EQ(job.report_text(), want);
}

// The branches of the recommendations, with an estimate that cannot be
// converted (infinite, beyond 64 bits, not a number) among them.
TEST(CaseLoop, ConvergenceRecommendations) {
    struct Case {
        const char* name;
        int units;
        double d, delta, t;
        int L;
        std::vector<std::string> present, absent;
    };
    const std::string cannot = "The estimated number of iterations needed to obtain a solution cannot be computed.\n"
                               "for the current convergence limit values.\n\n";
    const std::string us_advice =
        "The current value for convergence tolerance is less than the recommended upper limit of \n"
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n";
    const std::string si_advice =
        "The current value for convergence tolerance is less than the recommended upper limit of \n"
        "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n";
    const std::string not_possible =
        "The analysis of convergence performance found that it is not possible to obtain a \n"
        "solution by changing the solution criteria for this problem. This indicates that  \n"
        "the pile is loaded above its structural and/or geotechnical capacity.\n";
    const std::string more = "A solution may be possible by increasing the maximum number of iterations to above this value.\n";
    const Case cases[] = {
        {"US, N above 1000", IUNITS_USCS, 0.5, 1e-4, 1e-5, 100,
         {"tolerance value is 5099 iterations.\n\n",
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
          "solution can only be obtained if the convergence tolerance is increased in value.\n\n",
          not_possible},
         {more, us_advice}},
        {"US, dYmax below 0.0001 in", IUNITS_USCS, 5e-5, 1e-6, 1e-6, 100,
         {"tolerance value is 149 iterations.\n\n", more,
          us_advice + "greater than   0.5000E-04 in.\n\n"
                      "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n"},
         {"not likely", "not possible"}},
        {"US, limit of 1000", IUNITS_USCS, 0.02, 0.001, 1e-5, 1000,
         {"tolerance value is 1019 iterations.\n\n",
          "greater than 1000, so a \n", not_possible},
         {more, "not likely"}},
        {"US, N exactly 1000", IUNITS_USCS, 0.02, 0.1, 0.0, 1000,
         {"tolerance value is 1000 iterations.\n\n", not_possible},
         {more, "greater than 1000"}},
        {"US, no change in dYmax", IUNITS_USCS, 5e-5, 0.0, 1e-5, 100,
         {cannot + us_advice + "greater than   0.5000E-04 in.\n\n"
                               "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n"},
         {"tolerance value is", "not possible", "not likely"}},
        {"US, estimate beyond 64 bits", IUNITS_USCS, 1.0, 1e-30, 1e-5, 100,
         {cannot}, {"tolerance value is", us_advice, "not possible"}},
        {"US, estimate not a number", IUNITS_USCS, 1e-5, 0.0, 1e-5, 100,
         {cannot}, {"tolerance value is"}},
        {"SI, N above 1000 and small dYmax", IUNITS_SI, 1e-6, 1e-9, 1e-7, 2000,
         {"tolerance value is 2900 iterations.\n\n",   // 2000 + 0.9e-6 / 1e-9
          "The estimated number of iterations required to obtain a solution is greater than 1,000, so a \n",
          si_advice + "greater than   0.1000E-05 m.\n\n"
                      "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.\n\n"},
         {more, "not possible", "not likely"}},
        {"SI, no change in dYmax", IUNITS_SI, 1e-6, 0.0, 1e-7, 100,
         {cannot + si_advice + "greater than   0.1000E-05 m.\n\n"
                               "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.\n\n"},
         {"tolerance value is"}},
        {"SI, large dYmax", IUNITS_SI, 0.01, 0.001, 1e-6, 100,
         {"tolerance value is 109 iterations.\n\n", more, "not likely that a \n"},
         {si_advice, "not possible"}},
    };
    for (const Case& c : cases) {
        CaseJob job;
        edit_options().IUNITS = c.units;
        Set_Unit_Labels(c.units);
        edit_options().Convergence_Tolerance = c.t;
        edit_options().Iterations_Limit = c.L;
        nodes().Max_Deflection_Change = c.d;
        nodes().Delta_Max_Deflection_Change = c.delta;
        Write_Nonconvergence_Report();
        const std::string rep = job.report_text();
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(rep, p)) << c.name << ": missing\n" << p << "\nin\n" << rep;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(rep, a)) << c.name << ": unexpected\n" << a;
    }
}

// A tolerance no change can meet keeps a linear case iterating to the limit:
// Runtime Error 10 with the report, whatever the load type, and the loop does
// not go on to the next case.
TEST(CaseLoop, IterationLimitEndsTheRunForEveryLoadType) {
    for (int type = 1; type <= 5; ++type) {
        CaseJob job;
        edit_options().Iterations_Limit = 30;
        edit_options().Convergence_Tolerance = -1.0e-5;
        const double load1 = type >= 4 ? 0.01 : 10000.0;
        CaseJob::Set_Case(1, type, load1, 0.0);
        CaseJob::Set_Case(2, 1, 10000.0, 0.0);
        test::Expect_Result_Matches_Status(Run_Loading_Cases(2));
        EXPECT_EQ(run_status().i_Error_Code, 210) << type;
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "  ****  Runtime Error No. 10  ****  \n")) << type;
        EXPECT_TRUE(Contains(rep, "\n\nAnalysis Case 1 has failed to converge within 30 iterations.\n\n")) << type;
        EXPECT_EQ(Lines_Starting(rep, "Iteration ").size(), 5u) << type;
        // The linear solution repeats itself: no change, so no estimate.
        EXPECT_TRUE(Contains(rep, "cannot be computed.")) << type;
        const std::string msg = job.messages_text();
        EXPECT_EQ(Lines_Starting(msg, "Iteration ").size(), 30u) << type;
        EXPECT_FALSE(Contains(msg, "for load number 2")) << type;
    }
}

TEST(CaseLoop, IterationLimitCanReturnToTheCaller) {
    CaseJob job;
    Case_Solve_Options opt;
    opt.stop_on_iteration_limit = false;
    const Case_Result r = Solve_Case1(-1.0e-5, 100.0, 30, opt);
    EXPECT_EQ(r.outcome, Case_Outcome::Not_Converged);
    EXPECT_EQ(r.iterations, 30);
    EXPECT_FALSE(Run_Failed());
    EXPECT_FALSE(Contains(job.report_text(), "Runtime Error No. 10"));
}

// A limit of 0 runs no solution: straight to the report of Runtime Error 10.
TEST(CaseLoop, IterationLimitOfZero) {
    CaseJob job;
    const Case_Result r = Solve_Case1(1.0e-5, 100.0, 0);
    EXPECT_EQ(r.outcome, Case_Outcome::Not_Converged);
    EXPECT_EQ(r.iterations, 0);
    EXPECT_EQ(run_status().i_Error_Code, 210);
    EXPECT_EQ(nodes().Deflection[1], 0.0);
    EXPECT_TRUE(Contains(job.report_text(), "The analysis failed to converge within the limit of 0 iterations.\n"));
}

// The head deflection is tested against the limit from pass 11 on, only in
// a pass that has not met the tolerance.
TEST(CaseLoop, ExcessDeflection) {
    {
        CaseJob job;
        const Case_Result r = Solve_Case1(-1.0e-5, 0.001, 100);
        EXPECT_EQ(r.outcome, Case_Outcome::Excess_Deflection);
        EXPECT_EQ(r.iterations, 11);
        EXPECT_EQ(run_status().i_Error_Code, 209);
        const std::string y = fmt::E(nodes().Deflection[1], 12, 4);
        const std::string block =
            "\n\n**** Runtime Error No. 9 ****\n\n"
            "An error in the analysis was detected by the program. \n\n"
            "Problem:  The computed deflection is larger than the specified excess deflection limit.\n\n"
            "          The computed deflection of the pile head is " + y + " in \n"
            "          The specified excess deflection limit is      0.1000E-02 in \n"
            "          This error may be due to overloading the pile or bad input data.\n\n"
            "Solution: Please check input values for pile loading and soil properties for accuracy \n"
            "          and/or increase the diameter and/or length of the pile if necessary.\n\n";
        const std::string msg_block =
            "\n\n**** Runtime Error No. 9 ****\n\n"
            "An error in the analysis was detected by the program. \n\n"
            "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"
            "          The computed deflection of the pile head is " + y + " in \n"
            "          The specified excess deflection limit is      0.1000E-02 in \n\n"
            "          This error may be due to overloading the pile or bad input data.\n\n"
            "Solution: Please check input values for pile loading and soil properties for accuracy \n\n"
            "          and/or increase the diameter and/or length of the pile if necessary.\n\n";
        EXPECT_TRUE(Contains(job.report_text(), block)) << job.report_text();
        EXPECT_TRUE(Contains(job.messages_text(), msg_block)) << job.messages_text();
    }
    {
        // Ten passes only: the limit is reached before the test is made.
        CaseJob job;
        EXPECT_EQ(Solve_Case1(-1.0e-5, 0.001, 10).outcome, Case_Outcome::Not_Converged);
        EXPECT_EQ(run_status().i_Error_Code, 210);
    }
    {
        // The optional analyses test earlier and report it themselves.
        CaseJob job;
        Case_Solve_Options opt;
        opt.excess_deflection_after = 5;
        opt.stop_on_excess_deflection = false;
        const Case_Result r = Solve_Case1(-1.0e-5, 0.001, 100, opt);
        EXPECT_EQ(r.outcome, Case_Outcome::Excess_Deflection);
        EXPECT_EQ(r.iterations, 6);
        EXPECT_FALSE(Run_Failed());
    }
}

// Per-case state: warnings counted earlier in the call survive a case; the
// soil movements of an earlier case do not; the section extremes of the case
// are cleared before its results are written, those of other cases are kept.
TEST(CaseLoop, PerCaseState) {
    CaseJob job;
    CaseJob::Set_Case(1, 1, 10000.0, 0.0);
    Count_Warning(-302);
    edit_options().b_UseSoilMovement_All = true;
    edit_loading().Soil_Movement_Profiles[1].Num_Points = 1;   // one point: no movements
    nodes().Node_Soil_Movement.fill(0.75);
    CaseTables& t = case_tables();
    for (int s = 1; s <= kMaxReportedSections; ++s)
        for (int c : {1, 2}) {
            t.Section_Case_Max_Moment[s][c] = 5.0;
            t.Section_Case_Max_Moment_Node[s][c] = 7;
            t.Section_Case_Max_Shear[s][c] = 3.0;
        }
    test::Expect_Result_Matches_Status(Run_Loading_Cases(1));

    EXPECT_EQ(run_status().Warning_Count[302], 1);
    for (int i = 1; i <= nodes().Num_Nodes; ++i) ASSERT_EQ(nodes().Node_Soil_Movement[i], 0.0) << i;
    // Section 1 holds the nodes, so the results writer may fill its row again.
    for (int s = 2; s <= kMaxReportedSections; ++s) {
        EXPECT_EQ(t.Section_Case_Max_Moment[s][1], 0.0) << s;
        EXPECT_EQ(t.Section_Case_Max_Moment_Node[s][1], 0) << s;
        EXPECT_EQ(t.Section_Case_Max_Shear[s][1], 0.0) << s;
    }
    for (int s = 1; s <= kMaxReportedSections; ++s) {
        EXPECT_EQ(t.Section_Case_Max_Moment[s][2], 5.0) << s;
        EXPECT_EQ(t.Section_Case_Max_Moment_Node[s][2], 7) << s;
        EXPECT_EQ(t.Section_Case_Max_Shear[s][2], 3.0) << s;
    }
}

// Profile 0 serves every case when the option ONE is on; the case's own
// profile overrides it where it has points.
TEST(CaseLoop, SoilMovementsOfTheCase) {
    CaseJob job(720.0, 100);
    CaseJob::Set_Case(1, 1, 10000.0, 0.0);
    edit_options().b_UseSoilMovement_One = true;
    SoilMovementProfile& p = edit_loading().Soil_Movement_Profiles[0];
    p.Num_Points = 2;
    p.Depth[1] = 0.0;
    p.Movement[1] = 1.0;
    p.Depth[2] = 720.0;
    p.Movement[2] = 0.0;
    test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
    EXPECT_DOUBLE_EQ(nodes().Node_Soil_Movement[1], 1.0);
    EXPECT_DOUBLE_EQ(nodes().Node_Soil_Movement[51], 0.5);
    EXPECT_DOUBLE_EQ(nodes().Node_Soil_Movement[101], 0.0);
}

// The results tables hold 100 cases; a larger count is refused before any
// case runs.
TEST(CaseLoop, MoreCasesThanTheTablesHoldEndTheRun) {
    CaseJob job;
    test::Expect_Result_Matches_Status(Run_Loading_Cases(101));
    EXPECT_EQ(run_status().i_Error_Code, 212);
    EXPECT_TRUE(Contains(job.report_text(), "Runtime Error No. 12"));
    EXPECT_FALSE(Contains(job.messages_text(), "Computing lateral response"));
}

}  // namespace
}  // namespace kavro
