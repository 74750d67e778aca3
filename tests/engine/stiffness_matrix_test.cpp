// The pile-head stiffness matrix and the push-over analysis: the stiffness of
// a long elastic pile on an elastic subgrade against the semi-infinite beam on
// a Winkler foundation, the schedules, the report and plot blocks, the cases
// that give no stiffness, and the endings of the runs.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_fixture.h"
#include "base/format.h"
#include "base/run_status.h"
#include "engine/case_loop.h"
#include "engine/optional_analyses.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/problem_data.h"
#include "report/case_tables.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CaseJob;
using test::Contains;
using test::Lines_Containing;
using test::Split_Lines;


double Pile_EI() { return test::kSteelModulus * test::Pipe_Inertia(); }
// beta = (Es / 4 EI)^(1/4) of the beam on a Winkler foundation.
double Beta(double Es) { return std::pow(Es / (4.0 * Pile_EI()), 0.25); }

// A long pile: 720 in, beta L about 8 with Es = 5000 psi.
constexpr double kLength = 720.0;
constexpr double kEs = 5000.0;

// Loading case 1 (type 1, shear V and moment M, or the given type) run to
// convergence, then the stiffness block's controls.
void Run_Case1_Then_Set_Kmatrix(Kmatrix_Method method, int points, int distribution, double V = 10000.0,
                                double M = 0.0, int type = 1) {
    CaseJob::Set_Case(1, type, V, M);
    test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
    ASSERT_EQ(run_status().i_Error_Code, 0);
    edit_options().b_ComputeKmatrix = true;
    KmatrixData& km = edit_problem_data().Kmatrix_Data;
    km.Method = method;
    km.Num_Points = points;
    km.Distribution = distribution;
    km.Max_Displacement = 0.5;
    km.Max_Rotation = 0.004;
}

// Linear soil and pile: every load level gives the same stiffness, that of
// the semi-infinite beam: K22 = 4 EI b^3, K32 = K23 = 2 EI b^2, K33 = 2 EI b.
TEST(StiffnessMatrix, LongElasticPileOnElasticSubgrade) {
    for (Kmatrix_Method method :
         {Kmatrix_Method::Case1_Loads, Kmatrix_Method::Case1_Displacements, Kmatrix_Method::User_Maxima}) {
        SCOPED_TRACE(static_cast<int>(method));
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(method, 3, 0);
        ASSERT_TRUE(Run_Head_Stiffness_Matrix());
        const StiffnessResults& st = optional_analyses().Stiffness;
        const double EI = Pile_EI(), b = Beta(kEs);
        const double K22 = 4 * EI * b * b * b, K23 = 2 * EI * b * b, K33 = 2 * EI * b;
        for (int j = 1; j <= 3; ++j) {
            ASSERT_TRUE(st.K_Computed[j] && st.K_Computed[3 + j]);
            EXPECT_NEAR(st.K_Shear[j], K22, 0.005 * K22) << j;
            EXPECT_NEAR(st.K_Moment[j], K23, 0.005 * K23) << j;
            EXPECT_NEAR(st.K_Shear[3 + j], K23, 0.005 * K23) << j;
            EXPECT_NEAR(st.K_Moment[3 + j], K33, 0.005 * K33) << j;
            // Reciprocity of the discrete system: both sets of method 0 solve
            // with the same head equations.
            if (method == Kmatrix_Method::Case1_Loads) {
                EXPECT_NEAR(st.K_Moment[j] / st.K_Shear[3 + j], 1.0, 1e-9) << j;
            }
        }
        EXPECT_EQ(Warning_Result(), 0);
        // Line 14 and one Line 15 per pair, values in the order of the tag.
        const auto lines15 = Lines_Containing(job.plot_text(), "Line 15:");
        ASSERT_EQ(lines15.size(), 3u);
        const auto& head = st.Head_Results;
        EXPECT_EQ(lines15[2], fmt::E(head[3].Shear, 15, 7) + fmt::E(head[6].Moment, 15, 7) +
                                  fmt::E(st.K_Shear[3], 15, 7) + fmt::E(st.K_Shear[6], 15, 7) +
                                  fmt::E(st.K_Moment[3], 15, 7) + fmt::E(st.K_Moment[6], 15, 7) +
                                  fmt::E(head[3].Deflection, 15, 7) + fmt::E(head[6].Slope, 15, 7) +
                                  "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    }
}

// The lists of the stiffness and push-over schedules.
TEST(OptionalSchedules, Lists) {
    struct StiffnessCase { int j, n, distribution; double want; };
    const StiffnessCase stiffness[] = {
        {1, 1, 0, 3.0}, {1, 1, 1, 3.0},                                // one point: the full value
        {1, 4, 0, 0.75}, {2, 4, 0, 0.75 + 2.25 * 0.5}, {4, 4, 0, 3.0},   // log10 2 / log10 4 = 1/2
        {1, 4, 1, 0.75}, {3, 4, 1, 2.25}, {4, 4, 1, 3.0},
    };
    for (const auto& c : stiffness)
        EXPECT_NEAR(Stiffness_List_Value(3.0, c.j, c.n, c.distribution), c.want, 1e-15) << c.j << "/" << c.n;

    PushoverData po;
    po.Min_Deflection = 0.1;
    po.Max_Deflection = 1.0;
    po.User_Deflections[2] = 0.7;
    struct PushCase { int j, n, distribution; double want; };
    const PushCase push[] = {
        {1, 1, 0, 0.1}, {1, 1, 1, 0.1},                                // one step: Ymin
        {1, 9, 0, 0.1}, {3, 9, 0, 0.1 + 0.9 * 0.5}, {9, 9, 0, 1.0},      // log10 3 / log10 9 = 1/2
        {1, 4, 1, 0.1}, {2, 4, 1, 0.4}, {4, 4, 1, 1.0},
        {2, 4, 2, 0.7},
    };
    for (const auto& c : push) {
        po.Num_Points = c.n;
        po.Distribution = c.distribution;
        EXPECT_NEAR(Pushover_Step_Deflection(po, c.j), c.want, 1e-15) << c.j << "/" << c.n << " " << c.distribution;
    }
}

// Method 0 with no load in case 1 scales the stand-in loads. The trial cases
// are the analysis's own: the input's loading cases stay as they were read.
TEST(StiffnessMatrix, StandInLoadsAndTheInputKeptAsRead) {
    struct Case { int units; double V, M; };
    const Case cases[] = {{IUNITS_USCS, 10.0, 1.0}, {IUNITS_SI, 0.0444822, 0.0001129848}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        CaseJob job(kLength, 100, kEs);
        CaseJob::Set_Case(1, 1, 0.0, 0.0, 123.0);
        edit_options().IUNITS = c.units;
        edit_options().b_ComputeKmatrix = true;
        edit_problem_data().Kmatrix_Data = KmatrixData{0, Kmatrix_Method::Case1_Loads, 2, 1, 0.0, 0.0};
        ASSERT_TRUE(Run_Head_Stiffness_Matrix());
        const Loading& ld = loading();
        const auto& trials = optional_analyses().Stiffness.Trials;
        // Trial 2: the second shear; trial 4: the second moment; all at case 1's axial load.
        EXPECT_EQ(trials[2].condition, Head_Condition::Shear_Slope);
        EXPECT_DOUBLE_EQ(trials[2].load1, c.V);
        EXPECT_EQ(trials[3].condition, Head_Condition::Deflection_Moment);
        EXPECT_DOUBLE_EQ(trials[3].load2, c.M / 2.0);
        EXPECT_DOUBLE_EQ(trials[4].load2, c.M);
        EXPECT_DOUBLE_EQ(trials[4].axial, 123.0);
        EXPECT_EQ(ld.i_Load_Type[1], Head_Condition::Shear_Moment);
        EXPECT_EQ(ld.LoadCase_Table[1][kLoadColumn1], 0.0);
        EXPECT_EQ(ld.LoadCase_Table[1][kAxialLoadColumn], 123.0);
        for (int row = 2; row <= 4; ++row) {
            EXPECT_EQ(Load_Type_Of(ld.i_Load_Type[row]), 0) << row;
            EXPECT_EQ(ld.LoadCase_Table[row][kLoadColumn1], 0.0) << row;
            EXPECT_EQ(ld.LoadCase_Table[row][kLoadColumn2], 0.0) << row;
        }
        EXPECT_EQ(ld.Num_Load_Cases, 1);
        const auto& reference = optional_analyses().Stiffness.Reference_Loads;
        EXPECT_EQ(reference[kLoadColumn1], 0.0);
        EXPECT_EQ(reference[kAxialLoadColumn], 123.0);
        const std::string msg = job.messages_text();
        EXPECT_TRUE(Contains(msg, "\nComputing pile-head stiffness matrix components\n\n"));
        EXPECT_TRUE(Contains(msg, "Computing pile response for pile-head stiffness matrix case 4\n"));
        EXPECT_TRUE(Contains(msg, "   i_Type_BC             =            4\n"));
    }
}

// The report block: its heads by unit system (SI heads for every system but
// US customary) and one row of six cells per case.
TEST(StiffnessMatrix, ReportHeadsAndRows) {
    struct Case { int units; const char* unit_row; };
    const Case cases[] = {
        {IUNITS_USCS, "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "},
        {IUNITS_SI, "     meters       radians       kN          kN-m          kN/m        kN-m/m  "},
        {3, "     meters       radians       kN          kN-m          kN/m        kN-m/m  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::User_Maxima, 1, 0);
        edit_options().IUNITS = c.units;
        Set_Unit_Labels(c.units);
        ASSERT_TRUE(Run_Head_Stiffness_Matrix());
        const std::string rep = job.report_text();
        const auto at = rep.find("                   Computed Pile-head Stiffness Matrix Values\n"
                                 "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(Contains(rep, "Computations are based on input pile-head deflection and rotation values.\n\n\n"));
        EXPECT_TRUE(Contains(rep, std::string(c.unit_row) + "\n"));
        // n = 1: the single case at the full input deflection.
        const CaseHeadResults& h = optional_analyses().Stiffness.Head_Results[1];
        EXPECT_EQ(h.Deflection, 0.5);
        const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------\n";
        const auto row = rep.find(dashes, at) + dashes.size();
        const std::string line = rep.substr(row, rep.find('\n', row) - row);
        EXPECT_EQ(line.size(), 78u) << line;
        EXPECT_EQ(line.substr(0, 13), "    0.5000000") << line;
    }
}

// A head rotation of case 1 that is small but no round-off (1e-6 rad under
// 0.2 in on 60 ft: 3.6e-3 of y / L) still gives method 1 its rotations, and
// the closed-form stiffnesses of the semi-infinite beam.
TEST(StiffnessMatrix, SmallRotationOfCaseOneIsARotation) {
    CaseJob job(kLength, 100, kEs);
    Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::Case1_Displacements, 2, 0, 0.2, 1e-6, Load_Type_Of(Head_Condition::Deflection_Slope));
    ASSERT_TRUE(Run_Head_Stiffness_Matrix());
    EXPECT_EQ(Warning_Result(), 0);
    const StiffnessResults& st = optional_analyses().Stiffness;
    const double EI = Pile_EI(), b = Beta(kEs);
    for (int j = 3; j <= 4; ++j) {
        ASSERT_TRUE(st.K_Computed[j]) << j;
        EXPECT_NEAR(st.K_Shear[j], 2 * EI * b * b, 0.005 * 2 * EI * b * b) << j;
        EXPECT_NEAR(st.K_Moment[j], 2 * EI * b, 0.005 * 2 * EI * b) << j;
    }
}

// Cases that give no stiffness: not computed in their cells, left out of the
// plot records, warning -357.
TEST(StiffnessMatrix, NotComputed) {
    const std::string nc = " not computed";
    {
        // A fixed-head case 1 has no head rotation: method 1's second set
        // imposes zero rotations and has nothing to divide by.
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::Case1_Displacements, 2, 0, 0.2, 0.0, Load_Type_Of(Head_Condition::Deflection_Slope));
        ASSERT_TRUE(Run_Head_Stiffness_Matrix());
        EXPECT_EQ(Warning_Result(), -357);
        const std::string rep = job.report_text();
        const auto rows = Lines_Containing(rep, nc);
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& r : rows) EXPECT_EQ(r.substr(52), nc + nc) << r;   // values, then two K cells
        EXPECT_TRUE(Contains(job.plot_text(), "    0" + std::string(99, ' ') +
                                                  "Line 14: Number of stiffness matrix K-values computed\n"));
    }
    {
        // A fixed head under shear: its computed rotation is round-off of
        // the deflections, not exactly 0, and far below any rotation of the
        // case (|R| L / y under 1e-12): zero, as above.
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::Case1_Displacements, 2, 0, 10000.0, 0.0, Load_Type_Of(Head_Condition::Shear_Slope));
        const CaseSummaryResults& case1 = case_tables().Case_Summary_Results[1];
        EXPECT_LT(std::fabs(case1.Head_Rotation) * kLength, 1e-12 * std::fabs(case1.Head_Deflection));
        ASSERT_TRUE(Run_Head_Stiffness_Matrix());
        EXPECT_EQ(Warning_Result(), -357);
        const auto rows = Lines_Containing(job.report_text(), nc);
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& r : rows) EXPECT_EQ(r, std::string(6, ' ') + "0.00000      0.00000      0.00000      0.00000" + nc + nc);
    }
    {
        // The runs ended at case 4 of 2 x 2 (excess deflection): row 4 is not
        // computed, and only pair 1 is plotted.
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::User_Maxima, 2, 1);
        StiffnessResults& st = optional_analyses().Stiffness;
        ASSERT_TRUE(Compute_Head_Stiffness_Matrix());
        st.Case_Converged[4] = false;
        Write_Head_Stiffness_Matrix();
        EXPECT_EQ(Warning_Result(), -357);
        const auto rows = Lines_Containing(job.report_text(), nc);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], nc + nc + nc + nc + nc + nc);
        const std::string plot = job.plot_text();
        EXPECT_TRUE(Contains(plot, "    1" + std::string(99, ' ') + "Line 14"));
        EXPECT_EQ(Lines_Containing(plot, "Line 15:").size(), 1u);
    }
}

// Soil movements that are not a number, for every case (option ONE): the
// lateral load terms and the head deflection of a trial are not numbers
// from its first solution on.
void Set_Movements_Not_A_Number() {
    edit_options().b_UseSoilMovement_One = true;
    SoilMovementProfile& p = edit_loading().Soil_Movement_Profiles[0];
    p.Num_Points = 2;
    p.Depth[1] = 0.0;
    p.Depth[2] = kLength;
    p.Movement[1] = p.Movement[2] = std::numeric_limits<double>::quiet_NaN();
}

// The endings of the runs short of convergence.
TEST(StiffnessMatrix, EndingsOfTheRuns) {
    {
        // Excess deflection in soft clay: the runs end without a status.
        CaseJob job(kLength, 100, kEs);
        CaseJob::Set_Soft_Clay_Layers();
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::Case1_Loads, 2, 1, 20000.0, 0.0);
        edit_options().Max_Deflection_Limit = 2.0;
        edit_problem_data().Kmatrix_Data.Method = Kmatrix_Method::User_Maxima;
        edit_problem_data().Kmatrix_Data.Max_Displacement = 30.0;
        EXPECT_TRUE(Run_Head_Stiffness_Matrix());
        EXPECT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
                                  "Loading step = 1\nIteration Count = "));
        EXPECT_TRUE(Contains(rep, "\nShear Force =           15.00\nMoment      =            0.00\n\n"));
        EXPECT_EQ(Lines_Containing(rep, " not computed").size(), 4u);
    }
    {
        // The iteration limit: Runtime Error 45, the count one past the limit.
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::User_Maxima, 1, 0);
        edit_options().Iterations_Limit = 3;
        EXPECT_FALSE(Run_Head_Stiffness_Matrix());
        EXPECT_EQ(run_status().i_Error_Code, 245);
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "Loading step = 1\nIteration Count = 4\n\nThe analysis has reached the iterations "
                                  "limit. Please increase the maximum iterations allowed and repeat the analysis.\n"));
        EXPECT_TRUE(Contains(rep, "Kavro ended prematurely due to runtime error number RUN00045"));
        EXPECT_TRUE(Contains(rep, "Computed Pile-head Stiffness Matrix Values"));   // the table still follows
    }
    {
        // A result that is not a number: Runtime Error 28, status 228.
        CaseJob job(kLength, 100, kEs);
        Run_Case1_Then_Set_Kmatrix(Kmatrix_Method::User_Maxima, 1, 0);
        Set_Movements_Not_A_Number();
        EXPECT_FALSE(Run_Head_Stiffness_Matrix());
        EXPECT_EQ(run_status().i_Error_Code, 228);
        EXPECT_TRUE(Contains(job.report_text(),
                             "**** Runtime Error No. 28 ****\n\nAn error has occured in computing pile-head stiffness "
                             "matrix.\nEither top deflection or the maximum change in deflection is not-a-number \n"
                             "after iteration 1 in the pile-head stiffness computations.\n"));
    }
}

// Push-over on the long elastic pile: V / y = 2 EI b^3 with a free head and
// 4 EI b^3 with a fixed head, at every step; the fixed-head steps repeat the
// schedule as steps n+1 to 2n.
TEST(Pushover, LongElasticPileBothFixities) {
    CaseJob job(kLength, 100, kEs);
    edit_options().b_ComputePushover = true;
    PushoverData& po = edit_problem_data().Pushover_Data;
    po.Head_Fixity = Pushover_Fixity::Free_And_Fixed;
    po.Distribution = 1;
    po.Num_Points = 3;
    po.Min_Deflection = 0.1;
    po.Max_Deflection = 0.3;
    po.Axial_Thrust = 0.0;
    ASSERT_TRUE(Compute_Pushover_Analysis());
    const PushoverResults& pr = optional_analyses().Pushover;
    EXPECT_EQ(pr.Num_Free_Head_Steps, 3);
    EXPECT_EQ(pr.Num_Fixed_Head_Steps, 3);
    const double EI = Pile_EI(), b = Beta(kEs);
    for (int c = 1; c <= 6; ++c) {
        const PushoverStep& s = pr.Steps[c];
        const double want = (c <= 3 ? 2.0 : 4.0) * EI * b * b * b;
        EXPECT_NEAR(s.Head_Deflection, 0.1 * ((c - 1) % 3 + 1), 1e-12) << c;
        EXPECT_NEAR(std::fabs(s.Head_Shear / s.Head_Deflection), want, 0.005 * want) << c;
    }
    const std::string rep = job.report_text();
    EXPECT_TRUE(Contains(rep, " - Computations use both free-head and fixed-head conditions\n"
                              " - Computations use an arithmetic distribution of pile-head deflections\n\n"
                              "Number of push-over steps                              =            3\n"));
    std::vector<std::string> rows;
    for (const auto& l : Split_Lines(rep))
        if (Contains(l, "Free-head") || Contains(l, "Fixed-head")) rows.push_back(l);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].substr(0, 19), "    1     Free-head");
    EXPECT_EQ(rows[3].substr(0, 19), "    4    Fixed-head");
    EXPECT_EQ(rows[0].size(), 8u + 7u * 11u);
    const std::string plot = job.plot_text();
    EXPECT_TRUE(Contains(plot, "    3    3    2" + std::string(89, ' ') + "Line 16: # free-head pushover steps"));
    const auto lines17 = Lines_Containing(plot, "Line 17:");
    ASSERT_EQ(lines17.size(), 6u);
    EXPECT_EQ(lines17[5].substr(0, 10), "    6    5");
    EXPECT_EQ(loading().Num_Load_Cases, 0);   // put back
}

// The narrow layout drops the depth columns from the report, not from the
// plot records; a step at zero deflection has no moment anywhere, and the
// tie goes to the deepest node.
TEST(Pushover, NarrowLayoutAndTiesToTheDeeperNode) {
    CaseJob job(kLength, 100, kEs);
    edit_options().b_ComputePushover = true;
    edit_options().b_PrintNarrowReport = true;
    PushoverData& po = edit_problem_data().Pushover_Data;
    po.Head_Fixity = Pushover_Fixity::Free;
    po.Distribution = 2;
    po.Num_Points = 1;
    po.User_Deflections[1] = 0.0;
    ASSERT_TRUE(Compute_Pushover_Analysis());
    const PushoverStep& s = optional_analyses().Pushover.Steps[1];
    EXPECT_EQ(s.Max_Moment, 0.0);
    EXPECT_EQ(s.Max_Moment_Depth, kLength);
    EXPECT_EQ(s.Max_Shear_Depth, kLength);
    const std::string rep = job.report_text();
    const auto rows = Lines_Containing(rep, "Free-head");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 8u + 5u * 14u);
    EXPECT_TRUE(Contains(rep, "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear\n"));
    const auto lines17 = Lines_Containing(job.plot_text(), "Line 17:");
    ASSERT_EQ(lines17.size(), 1u);
    EXPECT_EQ(lines17[0].substr(70, 30), fmt::E(60.0, 15, 7) + fmt::E(60.0, 15, 7));   // feet
}

// Runtime Error 48 under its own number, naming the step, with both texts
// of the iteration limit, after the table of the steps before it (none
// here); Runtime Error 28.
TEST(Pushover, EndingsOfTheSteps) {
    struct Case { int limit; double tolerance; const char* text; };
    const Case cases[] = {
        {3, 1e-5, "The limit on iterations has been reached in computing pile pushover analysis. \n"
                  "Please increase the maximum number of iterations to 1000 in the Program Options \n"
                  "and Settings and repeat the analysis.\n\n"},
        // A tolerance no pass can meet: the counter reaches 1000.
        {999, -1.0, "The limit of 1000 iterations has been reached. Please increase the convergence\n"
                    "tolerance in the Program Options and Settings and repeat the analysis.\n\n"},
    };
    for (const Case& c : cases) {
        CaseJob job(kLength, 100, kEs);
        edit_options().b_ComputePushover = true;
        edit_options().Iterations_Limit = c.limit;
        edit_options().Convergence_Tolerance = c.tolerance;
        edit_problem_data().Pushover_Data = PushoverData{};
        edit_problem_data().Pushover_Data.Num_Points = 1;
        edit_problem_data().Pushover_Data.Min_Deflection = 0.1;
        EXPECT_FALSE(Compute_Pushover_Analysis());
        EXPECT_EQ(run_status().i_Error_Code, 248);
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "\n\n\n**** Runtime Error No. 48 ****\n\n"
                                  "Push-over step 1, a free head pushed to   0.1000E+00 in, has no solution:\n"
                                  "the steps before it stand in the table above.\n\n" +
                                      std::string(c.text)))
            << rep;
        EXPECT_TRUE(Contains(rep, "Results of Push-over Analysis"));
        EXPECT_TRUE(Contains(job.plot_text(), "    0    0    0 "));
        EXPECT_TRUE(Lines_Containing(job.plot_text(), "Line 17:").empty());
    }
    {
        CaseJob job(kLength, 100, kEs);
        edit_options().b_ComputePushover = true;
        edit_problem_data().Pushover_Data.Num_Points = 1;
        edit_problem_data().Pushover_Data.Min_Deflection = 0.1;
        Set_Movements_Not_A_Number();
        EXPECT_FALSE(Compute_Pushover_Analysis());
        EXPECT_EQ(run_status().i_Error_Code, 228);
        EXPECT_TRUE(Contains(job.report_text(),
                             "\n\n**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"
                             "Either top deflection or maximum change in deflection is not-a-number \n"
                             "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 1\n"));
    }
}

}  // namespace
}  // namespace kavro
