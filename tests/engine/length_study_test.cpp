// The study of pile-head deflection versus pile length: every trial length
// against the finite beam on a Winkler foundation, and its edge cases.
#include <cmath>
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
#include "input/soil_profile.h"
#include "report/banner.h"
#include "report/case_tables.h"
#include "support/job_dir.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CaseJob;
using test::Contains;
using test::Lines_Containing;
using test::Split_Lines;


constexpr double kLength = 720.0;
constexpr double kEs = 5000.0;
constexpr double kShear = 10000.0;

double Beta() { return std::pow(kEs / (4.0 * test::kSteelModulus * test::Pipe_Inertia()), 0.25); }

// Head deflection of a free-free beam of length L on a Winkler foundation
// (modulus k per unit length) under a shear V at one end (Hetenyi).
double Finite_Beam_Head_Deflection(double V, double k, double L) {
    const double bL = Beta() * L;
    const double sh = std::sinh(bL), ch = std::cosh(bL), s = std::sin(bL), c = std::cos(bL);
    return 2.0 * V * Beta() / k * (sh * ch - s * c) / (sh * sh - s * s);
}

// Loading case 1 (shear V at a free head) with the study asked for, run by the
// loading-case loop.
void Run_Case1_With_Study() {
    CaseJob::Set_Case(1, 1, kShear, 0.0);
    edit_loading().b_Ytop_vs_Length[1] = true;
    test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
}

const LengthStudyResults& Study() { return optional_analyses().Length_Study; }

// With the ground at the head 19 lengths are solved (the 20th, 5 percent,
// falls a rounding below the bound); each head deflection is the finite
// beam's within the central-difference error at that length's increment
// (0.2 percent at the full length, 0.015 percent at the shortest).
TEST(LengthStudy, ElasticPileAgainstTheFiniteBeam) {
    CaseJob job(kLength, 100, kEs);
    edit_options().b_PrintSummaryOnly = true;
    Run_Case1_With_Study();
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const LengthStudyResults& ls = Study();
    ASSERT_EQ(ls.Ytop_Length_Count[1], 19);
    const double case_deflection = case_tables().Case_Summary_Results[1].Head_Deflection;
    EXPECT_EQ(ls.Ytop_Length_Points[1].Head_Deflection, case_deflection);   // the case itself
    for (int k = 1; k <= 19; ++k) {
        const TrialPoint& q = ls.Ytop_Length_Points[k];
        const double L = (1.0 - 0.05 * (k - 1)) * kLength;
        EXPECT_DOUBLE_EQ(q.Value, L) << k;
        const double y0 = Finite_Beam_Head_Deflection(kShear, kEs, L);
        const double hb = Beta() * L / 100.0;
        // Central differences: (h beta)^2 of the bending, (h / L)^2 of the
        // springs at the ends (n = 100), which is what is left on a short,
        // nearly rigid pile.
        EXPECT_NEAR(q.Head_Deflection, y0, (0.5 * hb * hb + 2.0 / (100.0 * 100.0)) * y0) << k;
    }
    // The shortest trial pile is nearly rigid: it deflects more than 4 V / (k L) / 1.1.
    EXPECT_GT(ls.Ytop_Length_Points[19].Head_Deflection, 4.0 * kShear / (kEs * 72.0) / 1.1);
    EXPECT_EQ(pile_sections().Pile_Length, kLength);
    EXPECT_EQ(nodes().Increment_Length, kLength / 100.0);
    EXPECT_TRUE(options().b_PrintSummaryOnly);   // as the input set it

    const std::string rep = job.report_text();
    EXPECT_TRUE(Contains(rep, "            Pile-head Deflection vs. Pile Length for Load Case 1\n"));
    EXPECT_TRUE(Contains(rep, "Boundary Condition Type 1, Shear and Moment\n\nShear      =          10000. lbs\n"
                              "Moment     =              0. in-lbs\nAxial Load =              0. lbs\n"));
    const std::string plot = job.plot_text();
    EXPECT_TRUE(Contains(plot, "   19" + std::string(99, ' ') +
                                   "Line 11a: Num. points on Ytop vs. pile length curve for load case 1\n"));
    const auto lines12 = Lines_Containing(plot, "Line 12: pile length (in)");
    ASSERT_EQ(lines12.size(), 19u);
    EXPECT_EQ(lines12[0].substr(0, 15), fmt::E(kLength, 15, 7));   // inches in the plot file
    EXPECT_FALSE(Contains(plot, "Line 11: Num. points"));
    const std::string msg = job.messages_text();
    EXPECT_TRUE(Contains(msg, "\nComputing top deflection vs. pile embedment length for load case 1.\n"));
    EXPECT_TRUE(Contains(msg, "Computing lateral response of pile for load case number 1, trial length 19\n"));
    EXPECT_FALSE(Contains(msg, "trial length 20"));
}

// Lengths the ground leaves no embedment to, and trials beyond the deflection
// limit, give no point.
TEST(LengthStudy, TrialsWithoutPoints) {
    {
        // Ground at 0.96 L: no trial runs; the no-point text and Line 11b.
        CaseJob job(kLength, 100, kEs);
        CaseJob::Set_Case(1, 1, kShear, 0.0);
        test::Expect_Result_Matches_Status(Run_Loading_Cases(1));
        edit_soil_profile().Ground_Surface_Depth = 0.96 * kLength;
        ASSERT_TRUE(Compute_Ytop_vs_Pile_Length(1));
        EXPECT_EQ(Study().Ytop_Length_Count[1], 0);
        EXPECT_TRUE(Contains(job.report_text(), "\n\nNo computations for top deflection vs. pile length were "
                                                "successful for this load case.\n\nResults of last two iterations:\n\n"));
        EXPECT_TRUE(Contains(job.plot_text(), "    0" + std::string(99, ' ') +
                                                  "Line 11b: Num. points on Ytop vs. pile length curve for load case 1\n"));
        EXPECT_FALSE(Contains(job.messages_text(), "trial length"));
    }
    {
        // A limit between the deflections at 40 and 35 percent: the shorter
        // trials converge beyond it and add no point, but all of them run.
        CaseJob job(kLength, 100, kEs);
        const double limit = 0.5 * (Finite_Beam_Head_Deflection(kShear, kEs, 0.40 * kLength) +
                                    Finite_Beam_Head_Deflection(kShear, kEs, 0.35 * kLength));
        edit_options().Max_Deflection_Limit = limit;
        Run_Case1_With_Study();
        ASSERT_EQ(run_status().i_Error_Code, 0);
        EXPECT_EQ(Study().Ytop_Length_Count[1], 13);   // 100 to 40 percent
        EXPECT_TRUE(Contains(job.messages_text(), "trial length 19\n"));
    }
}

// Under option ONE every case moves with profile 0: the trials take its
// movements at their own node depths.
TEST(LengthStudy, SoilMovementsAtTheTrialDepths) {
    CaseJob job(kLength, 100, kEs);
    edit_options().b_UseSoilMovement_One = true;
    SoilMovementProfile& p = edit_loading().Soil_Movement_Profiles[0];
    p.Num_Points = 2;
    p.Depth[1] = 0.0;
    p.Movement[1] = 0.01;
    p.Depth[2] = kLength;
    p.Movement[2] = 0.0;
    Run_Case1_With_Study();
    ASSERT_EQ(run_status().i_Error_Code, 0);
    // The last trial: 72 in, node 51 at 36 in, the tip at 72 in.
    const NodeModel& nm = nodes();
    EXPECT_DOUBLE_EQ(nm.Node_Depth[101], 72.0);
    EXPECT_NEAR(nm.Node_Soil_Movement[51], 0.01 * (1.0 - 36.0 / kLength), 1e-15);
    EXPECT_NEAR(nm.Node_Soil_Movement[101], 0.01 * (1.0 - 72.0 / kLength), 1e-15);
}


// The results of cases 2 and 3 of a job, their report from case 2 on, and
// its plot records after the study's.
struct Later_Cases {
    std::vector<double> moments, shears;
    std::vector<CaseSummaryResults> summaries;
    std::string report, plot;
};
Local_Date_Time Fixed_Clock() { return Local_Date_Time{}; }
Later_Cases Run_Three_Cases(const char* file) {
    test::JobDir job;
    job.write_job(test::Read_File(std::string(KAVRO_TEST_DATA) + "/length_study/" + file));
    const Local_Clock kept = Set_Local_Clock(&Fixed_Clock);
    const int result = job.run();
    Set_Local_Clock(kept);
    EXPECT_EQ(result, 0) << job.report();
    Later_Cases out;
    const CaseTables& ct = case_tables();
    for (int c = 2; c <= 3; ++c) {
        for (int i = 1; i <= 101; ++i) {
            out.moments.push_back(ct.Case_Node_Moment[c][i]);
            out.shears.push_back(ct.Case_Node_Shear[c][i]);
        }
        out.summaries.push_back(ct.Case_Summary_Results[c]);
    }
    auto from = [](const std::string& text, const std::string& mark) {
        const auto at = text.find(mark);
        EXPECT_NE(at, std::string::npos) << mark;
        std::string kept_lines;
        for (const std::string& line : Split_Lines(at == std::string::npos ? "" : text.substr(at)))
            if (line.find("untime") == std::string::npos) kept_lines += line + "\n";
        return kept_lines;
    };
    out.report = from(job.report(), "for Lateral Loading for Load Case Number 2");
    out.plot = from(job.plot(), "Line 11: Num. points on Ytop vs. Length curve for load case 2");
    return out;
}

// Two jobs alike but for the study of case 1 (a nonlinear shaft under
// deflection and moment at its head): cases 2 and 3 give the same results to
// the last bit with and without it. The study's last trial pile left its
// head's imaginary nodes, which the next case's first stiffness update
// reads: case 2's deflections moved by 5.5e-9 in, its moments by 0.2 in-lb.
TEST(LengthStudy, LeavesTheNextCasesAsTheyWereWithoutIt) {
    const Later_Cases off = Run_Three_Cases("length_study_off.dat");
    const Later_Cases on = Run_Three_Cases("length_study_on_case1.dat");
    ASSERT_EQ(on.moments.size(), off.moments.size());
    for (std::size_t k = 0; k < off.moments.size(); ++k) {
        EXPECT_EQ(on.moments[k], off.moments[k]) << "case " << 2 + k / 101 << ", node " << 1 + k % 101;
        EXPECT_EQ(on.shears[k], off.shears[k]) << "case " << 2 + k / 101 << ", node " << 1 + k % 101;
    }
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(on.summaries[c].Head_Deflection, off.summaries[c].Head_Deflection) << c + 2;
        EXPECT_EQ(on.summaries[c].Head_Rotation, off.summaries[c].Head_Rotation) << c + 2;
        EXPECT_EQ(on.summaries[c].Max_Moment, off.summaries[c].Max_Moment) << c + 2;
    }
    EXPECT_EQ(on.report, off.report);
    EXPECT_EQ(on.plot, off.plot);
    EXPECT_TRUE(Contains(test::Read_File(std::string(KAVRO_TEST_DATA) + "/length_study/length_study_on_case1.dat"),
                         "1 4 0.9166949514321403 0.0 144343.07102071328 0\n"));
}

}  // namespace
}  // namespace kavro
