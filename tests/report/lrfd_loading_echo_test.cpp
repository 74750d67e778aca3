// The LRFD loading groups echo: type sums, factored loads, the batter
// transformation and the thrust levels, against hand values.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/lrfd_loads.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/settle_job_model.h"
#include "report/lrfd_loading_echo.h"
#include "report_fixture.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Lines_With;
using test::Split_Lines;

class LRFDLoadingEcho : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from cleared storage, and TearDown clears it again, so groups,
        // combinations and run-state values never carry over from one test to the next.
        Reset_All_Storage();
        AnalysisOptions& o = edit_options();
        o.IUNITS = IUNITS_USCS;
        o.i_Analysis_Type = i_Analysis_Full;
        o.b_UseLRFD = true;
        // The unit labels feed the suffixes the tests match in the report, such as "lbs" and
        // "in-lbs".
        Set_Unit_Labels(IUNITS_USCS);
    }
    // The echo, then the set-up that keeps for the run what it printed.
    static void Echo_And_Set_Up() {
        // Tests that read run_state() call both steps in this order. The first test calls only the
        // echo, because it checks nothing but the report text.
        Write_LRFD_Loading_Groups();
        Settle_Job_Model();
    }
    void TearDown() override { Reset_All_Storage(); }

    // The pre-increment makes the first group number 1, so every load array here is used from
    // index 1. H, M and P go into the shear, moment and axial slots.
    static void Add_Group(int type, double H, double M, double P) {
        Loading& ld = edit_loading();
        const int g = ++ld.Num_LRFD_Load_Groups;
        ld.LRFD_Group_Load_Type[g] = type;
        ld.LRFD_Unfactored_Loads[g][kLRFDShear] = H;
        ld.LRFD_Unfactored_Loads[g][kLRFDMoment] = M;
        ld.LRFD_Unfactored_Loads[g][kLRFDAxial] = P;
    }
    // Combination with factors by type (type, factor pairs).
    static void Add_Combination(std::vector<std::pair<int, double>> factors, const char* name = "combo") {
        Loading& ld = edit_loading();
        const int c = ++ld.Num_LRFD_Combinations;
        // A load type works directly as the factor column, so {2, 1.75} is the factor on type 2
        // (LL in the formula line) for this combination.
        for (auto [t, f] : factors) ld.LRFD_Load_Factors[c][t] = f;
        ld.LRFD_Resistance_Factors[c][kResistMoment] = 0.9;
        ld.LRFD_Resistance_Factors[c][kResistShear] = 0.75;
        ld.LRFD_Combination_Names[c] = name;
    }
};

// Two type-1 groups sum to 10 + 15 = 25 with a count of 2. The single type-5 group prints as W
// with 4.00 and a count of 1. Type 2 has no groups and prints zeros with a count of 0.
TEST_F(LRFDLoadingEcho, TypeSumsCountTheGroupsOfEachType) {
    Add_Group(1, 10.0, 0.0, 0.0);
    Add_Group(1, 15.0, 0.0, 0.0);
    Add_Group(5, 4.0, 0.0, 0.0);
    Add_Combination({{1, 1.0}});
    CapturedChannels ch;
    Write_LRFD_Loading_Groups();
    const std::string rep = ch.report_text();
    EXPECT_EQ(Lines_With(rep, "Dead Loads   (DL)"),
              std::vector<std::string>{"Dead Loads   (DL)         25.00          0.00          0.00         2"});
    EXPECT_EQ(Lines_With(rep, "Wind Loads    (W)"),
              std::vector<std::string>{"Wind Loads    (W)          4.00          0.00          0.00         1"});
    EXPECT_EQ(Lines_With(rep, "Live Loads   (LL)"),
              std::vector<std::string>{"Live Loads   (LL)          0.00          0.00          0.00         0"});
    // A second call starts from cleared sums.
    CapturedChannels again;
    // The second call still shows exactly one DL line with 25.00, not 50.00, so the sums are not
    // carried over from the first call.
    Write_LRFD_Loading_Groups();
    EXPECT_EQ(Lines_With(again.report_text(), "Dead Loads   (DL)").size(), 1u);
    EXPECT_NE(again.report_text().find("Dead Loads   (DL)         25.00"), std::string::npos);
}

TEST_F(LRFDLoadingEcho, FactoredLoadsAndTheFormulaLine) {
    Add_Group(1, 100.0, 1000.0, 500.0);
    Add_Group(2, 40.0, -200.0, 100.0);
    Add_Combination({{1, 1.25}, {2, 1.75}}, "Strength I");
    CapturedChannels ch;
    Echo_And_Set_Up();
    const RunState& rs = run_state();
    // Moment: 1250 - 350 = 900. Axial: 625 + 175 = 800. These match the 900.00 in-lbs and 800.00
    // lbs lines below.
    EXPECT_DOUBLE_EQ(rs.LRFD_Factored_Loads[1][kLRFDShear], 1.25 * 100.0 + 1.75 * 40.0);   // 195
    EXPECT_DOUBLE_EQ(rs.LRFD_Factored_Loads[1][kLRFDMoment], 1.25 * 1000.0 - 1.75 * 200.0);
    EXPECT_DOUBLE_EQ(rs.LRFD_Factored_Loads[1][kLRFDAxial], 1.25 * 500.0 + 1.75 * 100.0);
    const std::vector<std::string> r = Split_Lines(ch.report_text());
    EXPECT_NE(test::Line_Index(r, "Factored Load =  1.25*DL + 1.75*LL "), -1);
    EXPECT_NE(test::Line_Index(r, "Factored Horizontal Force =                   195.00 lbs"), -1);
    EXPECT_NE(test::Line_Index(r, "Factored Vertical Force   =                   800.00 lbs"), -1);
    EXPECT_NE(test::Line_Index(r, "Factored Moment           =                   900.00 in-lbs"), -1);
}

// A negative factor enters the sums, shows in the factor table and writes
// " -" and its magnitude in the formula, also for dead load.
TEST_F(LRFDLoadingEcho, NegativeFactorsArePrintedAndSubtracted) {
    Add_Group(1, 100.0, 0.0, 0.0);
    Add_Group(2, 40.0, 0.0, 0.0);
    Add_Group(5, 10.0, 0.0, 0.0);
    Add_Combination({{1, 0.9}, {2, -0.5}}, "uplift");
    Add_Combination({{1, -1.25}, {5, 1.0}}, "negative dead");
    CapturedChannels ch;
    Echo_And_Set_Up();
    // Combination 1: 0.9 x 100 - 0.5 x 40 = 70. Combination 2: -1.25 x 100 + 1.0 x 10 = -115.
    EXPECT_DOUBLE_EQ(run_state().LRFD_Factored_Loads[1][kLRFDShear], 90.0 - 20.0);
    EXPECT_DOUBLE_EQ(run_state().LRFD_Factored_Loads[2][kLRFDShear], -125.0 + 10.0);
    const std::string rep = ch.report_text();
    const std::vector<std::string> r = Split_Lines(rep);
    EXPECT_NE(test::Line_Index(r, "Factored Load =  0.90*DL - 0.50*LL "), -1);
    // A negative first factor still prints as "- 1.25", with the sign written apart even before
    // the first term.
    EXPECT_NE(test::Line_Index(r, "Factored Load =  - 1.25*DL + 1.00*W  "), -1);
    // The factor row of combination 1 shows the negative LL factor and "--" in the later columns;
    // it must appear exactly once.
    const auto rows = Lines_With(rep, "  1    0.90  -0.50    --     --  ");
    EXPECT_EQ(rows.size(), 1u);
}

// At 10 degrees, cos = 0.9848 and sin = 0.1736. Shear: 98.48 + 173.65 = 272.13. Axial: -17.36 +
// 984.81 = 967.44. The moment passes through unchanged.
TEST_F(LRFDLoadingEcho, BatterTurnsHorizontalAndVerticalIntoShearAndAxial) {
    Add_Group(1, 100.0, 50.0, 1000.0);
    Add_Combination({{1, 1.0}});
    const double b = 10.0 * std::numbers::pi / 180.0;
    edit_problem_data().Pile_Batter = b;
    CapturedChannels ch;
    Echo_And_Set_Up();
    const auto& v = run_state().LRFD_Factored_Loads[1];
    EXPECT_NEAR(v[kLRFDShear], 100.0 * std::cos(b) + 1000.0 * std::sin(b), 1e-9);   // 272.13
    EXPECT_NEAR(v[kLRFDAxial], -100.0 * std::sin(b) + 1000.0 * std::cos(b), 1e-9);  // 967.44
    EXPECT_DOUBLE_EQ(v[kLRFDMoment], 50.0);
    const std::string rep = ch.report_text();
    EXPECT_NE(rep.find("Pile PileBatter =  10.000 degrees"), std::string::npos);
    EXPECT_NE(rep.find("   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"), std::string::npos);
    // The thrust level is the transformed axial force, in kips.
    EXPECT_NEAR(run_state().Axial_Thrust_List[1], v[kLRFDAxial] / 1000.0, 1e-15);

    // A plumb pile writes no transformation.
    Reset_All_Storage();
    // SetUp is called by hand so that the second half starts from the same options as a fresh
    // test.
    SetUp();
    Add_Group(1, 100.0, 50.0, 1000.0);
    Add_Combination({{1, 1.0}});
    // A batter of 1e-7 rad counts as plumb: no transformation is printed and the shear stays at
    // the untransformed 100.
    edit_problem_data().Pile_Batter = 1e-7;
    CapturedChannels plumb;
    Echo_And_Set_Up();
    EXPECT_EQ(plumb.report_text().find("Transformed for Pile Batter"), std::string::npos);
    EXPECT_DOUBLE_EQ(run_state().LRFD_Factored_Loads[1][kLRFDShear], 100.0);
}

// Factors 5, 2 and 5 on an axial load of 100 give 500, 200 and 500 lbs. Sorted unique levels are
// 200 (level 1) and 500 (level 2), so combinations 1 and 3 map to level 2 and combination 2 to
// level 1. The report prints these levels in lbs.
TEST_F(LRFDLoadingEcho, ThrustLevelsAndTheirIndexes) {
    Add_Group(1, 0.0, 0.0, 100.0);
    Add_Combination({{1, 5.0}});
    Add_Combination({{1, 2.0}});
    Add_Combination({{1, 5.0}});
    CapturedChannels ch;
    Echo_And_Set_Up();
    const RunState& rs = run_state();
    ASSERT_EQ(rs.Num_LRFD_Thrusts, 2);
    EXPECT_EQ(rs.LRFD_Thrust_Index[1], 2);
    EXPECT_EQ(rs.LRFD_Thrust_Index[2], 1);
    EXPECT_EQ(rs.LRFD_Thrust_Index[3], 2);
    EXPECT_DOUBLE_EQ(rs.LRFD_Thrust_Values[1], 0.2);   // kips
    EXPECT_DOUBLE_EQ(rs.LRFD_Thrust_Values[2], 0.5);
    EXPECT_EQ(rs.Num_Axial_Thrusts, 2);
    EXPECT_DOUBLE_EQ(rs.Axial_Thrust_List[2], 0.5);
    const std::string rep = ch.report_text();
    EXPECT_NE(rep.find("Number of Unique Axial Thrust Values = 2"), std::string::npos);
    EXPECT_NE(rep.find("   1         200.000\n   2         500.000\n"), std::string::npos);
}

// A force within 1e-15 of a kept one is merged into it and takes its index.
TEST(LRFDThrustLevels, MergedNearDuplicateTakesItsNeighboursIndex) {
    // The input array is 0-based, but Value and Index are read from 1. Index[k] belongs to
    // axial[k-1], and the values come back sorted ascending: -3, 0, 1.
    const double axial[] = {1.0, 5e-16, 0.0, -3.0};
    const LRFD_Thrust_Levels t = Sort_LRFD_Thrust_Levels(axial);
    ASSERT_EQ(t.Count, 3);
    EXPECT_EQ(t.Value[1], -3.0);
    EXPECT_EQ(t.Value[2], 0.0);
    EXPECT_EQ(t.Value[3], 1.0);
    EXPECT_EQ(t.Index[1], 3);
    EXPECT_EQ(t.Index[2], 2);   // 5e-16 merged into 0
    EXPECT_EQ(t.Index[3], 2);
    EXPECT_EQ(t.Index[4], 1);
}

}  // namespace
}  // namespace kavro
