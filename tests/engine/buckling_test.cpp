// Pile buckling and the study of pile-head deflection versus pile length: the
// buckling capacity of a long elastic pile on an elastic subgrade against
// sqrt(Es EI), the head deflection of each trial length against the finite
// beam on a Winkler foundation, and the edge cases of both.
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
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "base/job_control.h"
#include "input/run_state.h"
#include "section/mei_tables.h"

namespace kavro {
namespace {

using test::CaseJob;
using test::Contains;
using test::Lines_Containing;
using test::Split_Lines;


// The number after "label" and its "= " in the report (its first line that
// has the label).
double Value_After(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    const auto eq = text.find("= ", at);
    return std::stod(text.substr(eq + 2));
}

double Pile_EI() { return test::kSteelModulus * test::Pipe_Inertia(); }

constexpr double kLength = 720.0;
constexpr double kEs = 5000.0;
// The free head of a semi-infinite beam on a Winkler foundation buckles at
// sqrt(k EI): half the load of the infinite beam.
double Buckling_Load() { return std::sqrt(kEs * Pile_EI()); }

void Set_Buckling(Head_Condition condition, int trials, double V, double load2, double pmax) {
    edit_options().b_ComputePileBuckling = true;
    BucklingData& bk = edit_problem_data().Buckling_Data;
    bk.Condition = condition;
    bk.Num_Loads = trials;
    bk.Head_Shear = V;
    bk.Head_Moment = bk.Head_Slope = bk.Head_Rot_Stiffness = load2;
    bk.Max_Compression = pmax;
}

const BucklingResults& Results() { return optional_analyses().Buckling; }

TEST(Buckling, LongElasticPileOnElasticSubgrade) {
    for (double share : {0.9, 0.99}) {
        SCOPED_TRACE(share);
        CaseJob job(kLength, 100, kEs);
        Set_Buckling(Head_Condition::Shear_Moment, 10, 1000.0, 0.0, share * Buckling_Load());
        ASSERT_TRUE(Analyze_Pile_Buckling());
        const std::string rep = job.report_text();
        const double C = Value_After(rep, "Pile buckling capacity estimated from hyperbolic curve = ");
        EXPECT_NEAR(C, Buckling_Load(), 0.01 * Buckling_Load());
        EXPECT_NEAR(1.0 / Results().Buckling_Fit.a, Buckling_Load(), 0.01 * Buckling_Load());
        EXPECT_GT(Results().Buckling_Fit.R_squared, 0.999);
        // All ten trials stable: the capacity is Pmax, the largest thrust.
        EXPECT_EQ(Results().Buckling_Fit.C, share * Buckling_Load());
        // No structural check lowered Pmax: the largest compression load given
        // limits it. The peak thrust reached is that load, no second limit.
        EXPECT_FALSE(Contains(rep, "limited by the axial structural capacity"));
        EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the largest compression load given for \n"
                                  "the buckling analysis.\n"));
        EXPECT_FALSE(Contains(rep, "limited by the peak axial thrust reached"));
        const std::string plot = job.plot_text();
        EXPECT_TRUE(Contains(plot, "   10" + fmt::E(share * Buckling_Load(), 15, 7)));
        EXPECT_EQ(Lines_Containing(plot, "Line 18: axial thrust (lbs)").size(), 10u);
    }
}

// The last trial carries Pmax itself, also where (n - 1) Pmax / (n - 1) is
// not Pmax in floating point; a single trial has no thrust.
TEST(Buckling, TrialThrusts) {
    int missed = 0;
    for (int n = 2; n <= 101; ++n) {
        for (double pmax : {0.1, 0.3, 0.7, 1.1, 123456.789, 3.3e6}) {
            const volatile double formula = (n - 1) * pmax / (n - 1);
            if (formula != pmax) ++missed;
            EXPECT_EQ(Buckling_Trial_Thrust(n, n, pmax), pmax) << n << " " << pmax;
            EXPECT_EQ(Buckling_Trial_Thrust(1, n, pmax), 0.0);
        }
    }
    EXPECT_GT(missed, 0);   // the rule matters for some of these pairs
    EXPECT_EQ(Buckling_Trial_Thrust(1, 1, 5000.0), 0.0);
    EXPECT_DOUBLE_EQ(Buckling_Trial_Thrust(3, 5, 8.0), 4.0);
}

// The fit on points of the hyperbola y = y1 / (1 - P / Pc) gives a = 1 / Pc;
// a falling line has no asymptote (the last thrust used); past a change of
// sign the points are not used; with two points or fewer there is no fit.
TEST(Buckling, HyperbolicFit) {
    std::vector<TrialPoint> pts;
    for (double P : {0.0, 100.0, 200.0, 300.0, 400.0}) pts.push_back({P, 0.01 / (1.0 - P / 500.0), 0.0, 0.0});
    Hyperbolic_Fit f = Fit_Buckling_Hyperbola(pts.data(), 5);
    EXPECT_EQ(f.points_used, 5);
    EXPECT_NEAR(f.a, 1.0 / 500.0, 1e-12);
    EXPECT_NEAR(f.C, 500.0, 1e-9);
    EXPECT_NEAR(f.b, 0.01 / 500.0, 1e-15);
    EXPECT_NEAR(f.R_squared, 1.0, 1e-12);
    EXPECT_FALSE(f.no_asymptote);
    EXPECT_TRUE(f.fitted);

    pts[3].Head_Deflection = -0.02;   // sign change at point 4: points 1 to 3
    f = Fit_Buckling_Hyperbola(pts.data(), 5);
    EXPECT_EQ(f.points_used, 3);
    EXPECT_NEAR(f.C, 500.0, 1e-9);
    EXPECT_TRUE(f.fitted);
    pts[2].Head_Deflection = -0.02;   // at point 3: two points, no fit
    f = Fit_Buckling_Hyperbola(pts.data(), 5);
    EXPECT_EQ(f.points_used, 2);
    EXPECT_FALSE(f.fitted);
    pts[2].Head_Deflection = 0.01 / (1.0 - 200.0 / 500.0);

    // Deflections that grow more slowly than the thrust: a < 0.
    const std::vector<TrialPoint> falling = {{0.0, 1.0, 0, 0}, {10.0, 2.0, 0, 0}, {30.0, 3.0, 0, 0}, {70.0, 4.0, 0, 0}};
    f = Fit_Buckling_Hyperbola(falling.data(), 4);
    EXPECT_LT(f.a, 0.0);
    EXPECT_TRUE(f.no_asymptote);
    EXPECT_EQ(f.C, 70.0);

    for (int p : {1, 2}) {
        f = Fit_Buckling_Hyperbola(pts.data(), p);
        EXPECT_EQ(f.points_used, p);
        EXPECT_EQ(f.C, 0.0);
        EXPECT_EQ(f.a, 0.0);
        EXPECT_EQ(f.b, 1.0);
        EXPECT_EQ(f.R_squared, 0.0);
        EXPECT_FALSE(f.no_asymptote);
        EXPECT_FALSE(f.fitted);
    }
}

// Soft clay layers whose supports soften: the trial at 3e6 lbs runs past the
// deflection limit and ends the sequence; the capacity is the last stable
// thrust.
TEST(Buckling, EarlyEndAtTrialFour) {
    CaseJob job(kLength, 100, kEs);
    CaseJob::Set_Soft_Clay_Layers();
    edit_options().Max_Deflection_Limit = 5.0;
    Set_Buckling(Head_Condition::Shear_Moment, 5, 20000.0, 0.0, 4e6);
    ASSERT_TRUE(Analyze_Pile_Buckling());
    EXPECT_EQ(run_status().i_Error_Code, 0);
    const std::string msg = job.messages_text();
    EXPECT_TRUE(Contains(msg, "Computing lateral response of pile buckling trial 4\n"));
    EXPECT_FALSE(Contains(msg, "buckling trial 5"));
    const std::string rep = job.report_text();
    EXPECT_EQ(Value_After(rep, "Maximum axial thrust from analysis"), 2e6);
    EXPECT_EQ(Results().Buckling_Fit.C, 2e6);
    EXPECT_FALSE(Contains(rep, "limited by the axial structural capacity"));
    EXPECT_TRUE(Contains(rep, "limited by the peak axial thrust reached in the"));
}

struct EdgeCase {
    const char* what;
    int trials;
    double V, share, limit;
    int points_listed, points_used;   // in the table; in the fit and the plot records
    double capacity_share;            // of sqrt(Es EI)
    int last_trial_run;
};

// Thrusts as shares of the semi-infinite beam's buckling load.
const EdgeCase kEdgeCases[] = {
    // Past the buckling load (the trial at 1.2) the pile converges bent the
    // other way, held by the axial load's couple: the tests of a converged
    // loading case refuse that state, and the trials end there, with the
    // three points before it.
    {"past the buckling load", 5, 1000.0, 1.6, 100.0, 3, 3, 0.8, 4},
    // Trials from 0.6 on deflect beyond the limit (y(0) = 0.0046 in, twice
    // that near half the buckling load): no point, but they run.
    {"beyond the deflection limit", 10, 1000.0, 0.9, 0.009, 6, 6, 0.5, 10},
    // No lateral load: one point used, capacity 0.
    {"no lateral load", 4, 0.0, 0.9, 100.0, 4, 1, 0.0, 4},
    // One trial, at no thrust.
    {"one trial", 1, 1000.0, 0.9, 100.0, 1, 1, 0.0, 1},
};

TEST(Buckling, EdgeCases) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.what);
        CaseJob job(kLength, 100, kEs);
        edit_options().Max_Deflection_Limit = c.limit;
        Set_Buckling(Head_Condition::Shear_Moment, c.trials, c.V, 0.0, c.share * Buckling_Load());
        ASSERT_TRUE(Analyze_Pile_Buckling());
        const std::string rep = job.report_text();
        const auto head = rep.find("------------   ------------   ------------   ------------   ------------\n");
        ASSERT_NE(head, std::string::npos);
        const auto rows = Split_Lines(rep.substr(head));
        int listed = 0;
        for (std::size_t k = 1; k < rows.size() && !rows[k].empty(); ++k) ++listed;
        EXPECT_EQ(listed, c.points_listed);
        EXPECT_EQ(Results().Buckling_Fit.points_used, c.points_used);
        EXPECT_NEAR(Results().Buckling_Fit.C, c.capacity_share * Buckling_Load(), 1e-6 * Buckling_Load());
        // Fewer than three points used: no fit, and no fit's figures printed.
        EXPECT_EQ(Contains(rep, "Pile buckling capacity estimated from hyperbolic curve"), c.points_used >= 3);
        EXPECT_EQ(Contains(rep, "R-squared for fitted curve"), c.points_used >= 3);
        // Without a lateral load the trials never bend the pile: no capacity.
        EXPECT_EQ(Contains(rep, "the trials do not bend the pile and no buckling capacity is estimated."), c.V == 0.0);
        // Where no thrust above zero held, no capacity is estimated, and none is limited.
        const bool none_above_zero = c.V != 0.0 && c.capacity_share == 0.0;
        EXPECT_EQ(Contains(rep, "Axial Buckling capacity is limited"), c.V != 0.0 && !none_above_zero);
        EXPECT_EQ(Contains(rep, "No buckling capacity is estimated: no trial above zero axial thrust held."),
                  none_above_zero);
        const std::string plot = job.plot_text();
        EXPECT_EQ(Lines_Containing(plot, "Line 18: axial thrust").size(), static_cast<std::size_t>(c.points_used));
        EXPECT_EQ(plot.substr(0, 5), fmt::I(c.points_used, 5));
        const std::string msg = job.messages_text();
        EXPECT_TRUE(Contains(msg, "buckling trial " + fmt::I(c.last_trial_run) + "\n"));
        EXPECT_FALSE(Contains(msg, "buckling trial " + fmt::I(c.last_trial_run + 1) + "\n"));
        EXPECT_EQ(Warning_Result(), 0);
    }
}

// Section 1's capacities from the moment-curvature step, set by hand here: a
// section below type 11 lowers Pmax to its axial capacity (-356) and prints
// the largest moment as a share of its moment capacity; type 11 has neither.
TEST(Buckling, StructuralCheck) {
    for (int type : {2, 11}) {
        SCOPED_TRACE(type);
        CaseJob job(kLength, 100, kEs);
        SectionRecord& sec = edit_pile_sections().Section_Record[1];
        sec.Section_Type = type;
        mei_tables().Section_Axial_Cap_Compression[1] = 4e5;
        // One thrust whose curve of one point holds every moment at the
        // pile's elastic EI: it serves every trial, the EI stays elastic.
        run_state().Num_Axial_Thrusts = 1;
        run_state().Axial_Thrust_List[1] = 0.0;
        mei_tables().MEI_Num_Points(1, 1) = 1;
        mei_tables().MEI_Moment(1, 1, 1) = 1e30;
        mei_tables().MEI_Curvature(1, 1, 1) = 1.0;
        mei_tables().MEI_Stiffness(1, 1, 1) = sec.Elastic_Modulus * sec.Inertia_Top / 1000.0;
        mei_tables().Nominal_Moment_Capacity(1, 1) = 8e6;
        run_state().b_MEI_Tables_Computed = true;
        Set_Buckling(Head_Condition::Shear_Moment, 3, 10000.0, 0.0, 6e5);
        ASSERT_TRUE(Analyze_Pile_Buckling());
        const std::string rep = job.report_text();
        const BucklingData& bk = problem_data().Buckling_Data;
        const bool checked = type == 2;
        EXPECT_EQ(bk.Max_Compression, 6e5);   // the input stands; the trials stop at the capacity
        EXPECT_EQ(Warning_Result(), checked ? -356 : 0);
        EXPECT_EQ(Contains(rep, "\n\n\nWARNING:  The maximum compression loading specified for the pile buckling \n"),
                  checked);
        EXPECT_EQ(Results().Buckling_Points[3].Value, checked ? 4e5 : 6e5);
        double m = 0.0;
        for (int p = 1; p <= 3; ++p) m = std::fmax(m, std::fabs(Results().Buckling_Points[p].Max_Moment));
        EXPECT_EQ(Contains(rep, "\nMaximum moment is " + fmt::F(100.0 * m / 8e6, 6, 2) +
                                    "% of the plastic moment capacity of pile section 1\n"),
                  checked);
        EXPECT_EQ(Contains(rep, "Maximum moment is"), checked);
    }
}

// No point: Runtime Error 47 and its Line 18 record. Trials whose results are
// not numbers end the sequence as excess deflection does, without an error of
// their own.
TEST(Buckling, NoPoint) {
    for (bool nan : {false, true}) {
        SCOPED_TRACE(nan);
        CaseJob job(kLength, 100, kEs);
        Set_Buckling(Head_Condition::Shear_Slope, nan ? 4 : 0, 1000.0, 0.0, 1e5);
        if (nan) {
            edit_options().b_UseSoilMovement_One = true;
            SoilMovementProfile& p = edit_loading().Soil_Movement_Profiles[0];
            p.Num_Points = 2;
            p.Depth[2] = kLength;
            p.Movement[1] = p.Movement[2] = std::numeric_limits<double>::quiet_NaN();
        }
        EXPECT_FALSE(Analyze_Pile_Buckling());
        EXPECT_EQ(run_status().i_Error_Code, 247);
        const std::string rep = job.report_text();
        EXPECT_TRUE(Contains(rep, "Pile-head Condition 1, Shear Force and Pile-head Slope\n\n"));
        EXPECT_TRUE(Contains(rep, "\n\n**** Runtime Error No. 47 ****\n\nProblem: No computations for pile buckling "
                                  "were successful.\n"));
        EXPECT_FALSE(Contains(rep, "Runtime Error No. 28"));
        EXPECT_TRUE(Contains(job.plot_text(), "    0" + fmt::E(0.0, 15, 7) + fmt::E(0.0, 15, 7) + std::string(69, ' ') +
                                                  "Line 18: Number of buckling points computed, Vtop, Mtop\n"));
        EXPECT_EQ(Contains(job.messages_text(), "buckling trial 2"), false);
    }
}

}  // namespace
}  // namespace kavro
