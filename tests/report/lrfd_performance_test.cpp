// The LRFD performance table and the governing case, from case results and
// capacities set by hand.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/run_state.h"
#include "report/case_tables.h"
#include "report/lrfd_performance.h"
#include "report/report_writer.h"
#include "report_fixture.h"
#include "section/mei_tables.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Lines_With;
using test::Split_Lines;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class LRFDPerformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Storage();
        edit_options().IUNITS = IUNITS_USCS;
        Set_Unit_Labels(IUNITS_USCS);
        edit_options().b_UseLRFD = true;
        // The capacities set by hand stand for those of the bending analysis.
        run_state().b_MEI_Tables_Computed = true;
    }
    void TearDown() override { Reset_All_Storage(); }

    // Section s of the given type; a steel pipe (4) reads its nominal capacity
    // at the combination's thrust.
    static void Set_Section(int s, int type, double shear_capacity = 0.0) {
        PileSections& ps = edit_pile_sections();
        if (ps.Num_Sections < s) ps.Num_Sections = s;
        ps.Section_Record[s].Section_Type = type;
        ps.Section_Record[s].Shear_Capacity = shear_capacity;
    }
    // Combination c (thrust 1, factors 1.0) with the developed moment and
    // shear of each section.
    static void Set_Combination(int c, std::vector<double> moments, std::vector<double> shears = {}) {
        Loading& ld = edit_loading();
        // The combinations are the cases the run has run.
        int& cases = run_state().Num_Cases_To_Run;
        if (cases < c) cases = c;
        run_state().LRFD_Thrust_Index[c] = 1;
        ld.LRFD_Resistance_Factors[c][kResistMoment] = 1.0;
        ld.LRFD_Resistance_Factors[c][kResistShear] = 1.0;
        for (std::size_t k = 0; k < moments.size(); ++k)
            case_tables().Section_Case_Max_Moment[static_cast<int>(k) + 1][c] = moments[k];
        for (std::size_t k = 0; k < shears.size(); ++k)
            case_tables().Section_Case_Max_Shear[static_cast<int>(k) + 1][c] = shears[k];
    }
    static void Layout(std::vector<int> codes) {
        LRFDPerformance& p = lrfd_performance();
        for (int k = 1; k <= 15; ++k) p.LRFD_Column_List[k] = k <= static_cast<int>(codes.size()) ? codes[k - 1] : 17;
        p.LRFD_Field_Width = 12;
        p.LRFD_Column_Gap = 1;
    }
    // The table's rows (after the rule line), up to the closing line.
    static std::vector<std::string> Rows(const std::string& report) {
        const std::vector<std::string> lines = Split_Lines(report);
        std::vector<std::string> rows;
        bool in = false;
        for (const std::string& l : lines) {
            if (in && l.empty()) break;
            if (in) rows.push_back(l);
            if (l.rfind("----", 0) == 0) in = true;
        }
        return rows;
    }
};

// Verdict cells (code 7 moment, 15 shear), each " " + 10 characters + " ".
TEST_F(LRFDPerformanceTest, VerdictsAndTheClosingLine) {
    Set_Section(1, 4, 100.0);   // steel pipe with a shear capacity
    Set_Section(2, 11);         // elastic
    Set_Section(3, 4);          // steel pipe without a shear capacity
    mei_tables().Nominal_Moment_Capacity(1, 1) = 1000.0;
    mei_tables().Nominal_Moment_Capacity(3, 1) = 1000.0;
    Set_Combination(1, {999.0, 5.0e6, -999.9}, {99.0, 1.0e6, 1.0e6});
    Set_Combination(2, {-1000.0, 0.0, kNaN}, {100.0, 0.0, 0.0});
    Layout({1, 2, 7, 15});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    const std::string rep = ch.report_text();
    const std::vector<std::string> want = {
        "  1     1        Pass         Pass    ",
        "        2         N/A          N/A    ",
        "        3        Pass          N/A    ",
        "  2     1        FAIL         FAIL    ",
        "        2         N/A          N/A    ",
        "        3        FAIL          N/A    ",
    };
    EXPECT_EQ(Rows(rep), want) << rep;
    // 1.0 exactly fails in moment and in shear, and so does a fraction that
    // is no number; the sections without a capacity count nothing.
    EXPECT_EQ(run_status().Warning_Count[400], 3);
    EXPECT_EQ(lrfd_performance().LRFD_Fail_Count, 3);
    EXPECT_NE(rep.find("\n\n3 LRFD load combinations have failed.\n"), std::string::npos) << rep;
    EXPECT_TRUE(std::isnan(lrfd_performance().LRFD_Moment_Fraction[3][2]));

    // Without failures the passing line.
    Set_Combination(2, {10.0, 0.0, 10.0}, {10.0, 0.0, 0.0});
    CapturedChannels again;
    Write_LRFD_Section_Table();
    EXPECT_NE(again.report_text().find("\nAll LRFD load combinations have passed for all pile sections.\n"),
              std::string::npos);
}

TEST_F(LRFDPerformanceTest, ElasticSectionCellsAndValues) {
    Set_Section(1, 11, 50.0);
    Set_Section(2, 4);
    mei_tables().Nominal_Moment_Capacity(2, 1) = 2000.0;
    Set_Combination(1, {300.0, -500.0}, {20.0, 30.0});
    edit_loading().LRFD_Resistance_Factors[1][kResistMoment] = 0.9;
    Layout({1, 2, 3, 4, 5, 6, 13, 14});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    const std::vector<std::string> rows = Rows(ch.report_text());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "  1     1        0.90       Infinite     300.000000      N/A       Infinite        N/A    ");
    // 0.9 x 2000 = 1800; |-500| / 1800 = 0.2778.
    EXPECT_EQ(rows[1], "        2        0.90            1800.  -500.000000     0.277778      N/A          N/A    ");
}

// Ties go to the lower combination, then the lower section.
TEST_F(LRFDPerformanceTest, GoverningTiesGoToTheEarlierEntry) {
    Set_Section(1, 4, 100.0);
    Set_Section(2, 4, 100.0);
    mei_tables().Nominal_Moment_Capacity(1, 1) = 1000.0;
    mei_tables().Nominal_Moment_Capacity(2, 1) = 1000.0;
    Set_Combination(1, {100.0, 500.0}, {10.0, 50.0});
    Set_Combination(2, {500.0, -500.0}, {50.0, 50.0});
    Set_Combination(3, {-500.0, 200.0}, {20.0, 20.0});
    Layout({1, 2});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    const LRFDPerformance& p = lrfd_performance();
    EXPECT_EQ(p.Gov_Moment_Case, 1);
    EXPECT_EQ(p.Gov_Moment_Section, 2);
    EXPECT_EQ(p.Gov_Shear_Case, 1);
    EXPECT_EQ(p.Gov_Shear_Section, 2);
}

// A tapered elastic-plastic section searches its nodes; the first node can
// govern, and the governing block reports its node and depth.
TEST_F(LRFDPerformanceTest, TaperedSectionNodeSearchAndGoverningBlock) {
    Set_Section(1, 12, 1000.0);
    edit_pile_sections().Section_Record[1].b_Tapered = true;
    NodeModel& nm = nodes();
    nm.Num_Nodes = 21;
    nm.i_Section_First_Node[1] = 1;
    nm.i_Section_Last_Node[1] = 21;
    for (int n = 1; n <= 21; ++n) {
        nm.Node_Depth[n] = 12.0 * n;   // node 17 at 204 in
        mei_tables().Node_Moment_Capacity[n] = 1000.0;
        mei_tables().Node_Shear_Capacity[n] = 1000.0;
    }
    Set_Combination(1, {0.0}, {0.0});
    Set_Combination(2, {0.0}, {0.0});
    CaseTables& ct = case_tables();
    ct.Case_Node_Moment[1][1] = 600.0;   // the first node holds the greatest ratio
    ct.Case_Node_Moment[1][2] = 600.0;   // a tie keeps the first node
    ct.Case_Node_Moment[1][9] = 500.0;
    mei_tables().Node_Moment_Capacity[17] = 800.0;
    ct.Case_Node_Moment[2][17] = -720.0;   // 0.9 of a lower capacity: governs
    ct.Case_Node_Moment[2][3] = 880.0;     // 0.88
    ct.Case_Node_Shear[2][1] = 52.6;
    mei_tables().Node_Shear_Capacity[1] = 100.0;
    Layout({1, 2});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    Write_LRFD_Governing_Case();
    const LRFDPerformance& p = lrfd_performance();
    EXPECT_EQ(p.Gov_Moment_Node[1][1], 1);
    EXPECT_DOUBLE_EQ(p.LRFD_Moment_Developed[1][1], 600.0);
    EXPECT_EQ(p.Gov_Moment_Node[1][2], 17);
    EXPECT_EQ(p.Gov_Moment_Case, 2);
    const std::string rep = ch.report_text();
    const std::string moment_block =
        "\n\nThe load case and pile section with the greatest level of developed moment \n"
        "capacity:\n\n"
        "LRFD Load Case No.                    = 2\n"
        "Pile Section No.                      = 1  (Note this section is tapered)\n"
        "Node Number of Max. Developed Moment  = 17\n"
        "Depth of Maximum Developed Moment     = 17.00 ft\n"
        "Maximum Developed Bending Moment      = -720. in-lbs\n"
        "Factored Moment Capacity at Node      = 800. in-lbs\n"
        "Fraction of Allowable Moment Capacity = 0.9000\n";
    EXPECT_NE(rep.find(moment_block), std::string::npos) << rep;
    const std::string shear_block =
        "LRFD Load Case No.                    = 2\n"
        "Pile Section No.                      = 1  (Note this section is tapered)\n"
        "Node Number of Maximum Shear Force    = 1\n"
        "Depth of Maximum Developed Shear      = 1.00 ft\n"
        "Maximum Developed Shear Force         = 52.60 lbs\n"
        "Factored Shear Capacity at Node       = 100.00 lbs\n"
        "Fraction of Allowable Shear Capacity  = 0.5260\n";
    EXPECT_NE(rep.find(shear_block), std::string::npos) << rep;
}

// A section that is not tapered names no node, for moment or for shear; the
// shear block comes when any section (not only section 1) has a capacity.
TEST_F(LRFDPerformanceTest, NonTaperedGoverningBlocksEndAfterTheSection) {
    Set_Section(1, 4);
    Set_Section(2, 4, 100.0);
    mei_tables().Nominal_Moment_Capacity(1, 1) = 100.0;
    mei_tables().Nominal_Moment_Capacity(2, 1) = 100.0;
    Set_Combination(1, {52.6, 10.0}, {500.0, 20.0});
    Layout({1, 2});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    Write_LRFD_Governing_Case();
    const std::string rep = ch.report_text();
    EXPECT_NE(rep.find("LRFD Load Case No.                    = 1\nPile Section No.                      = 1\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(rep.find("Node Number"), std::string::npos);
    // Section 1 has no shear capacity: its 500 lbs takes no part, section 2 governs.
    EXPECT_NE(rep.find("greatest level of developed shear \ncapacity:\n\nLRFD Load Case No.                    = 1\n"
                       "Pile Section No.                      = 2\n"),
              std::string::npos)
        << rep;
}

TEST_F(LRFDPerformanceTest, SmallMomentKeepsItsDecimalPoint) {
    Set_Section(1, 12, 0.0);
    edit_pile_sections().Section_Record[1].b_Tapered = true;
    NodeModel& nm = nodes();
    nm.Num_Nodes = 2;
    nm.i_Section_First_Node[1] = 1;
    nm.i_Section_Last_Node[1] = 2;
    mei_tables().Node_Moment_Capacity[1] = mei_tables().Node_Moment_Capacity[2] = 1000.0;
    Set_Combination(1, {0.0});
    case_tables().Case_Node_Moment[1][2] = 52.6;
    Layout({1, 2});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    Write_LRFD_Governing_Case();
    EXPECT_NE(ch.report_text().find("Maximum Developed Bending Moment      = 53. in-lbs\n"), std::string::npos);
}

// With an input moment-curvature section the capacity tables follow that
// section's thrusts: each capacity is taken at the combination's factored
// axial load between the two bracketing thrusts, and at the end thrust
// outside them.
TEST_F(LRFDPerformanceTest, InputCurveJobTakesCapacitiesAtTheFactoredAxialLoad) {
    Set_Section(1, kSectionInputMEI);
    RunState& rs = run_state();
    rs.Num_Axial_Thrusts = 2;
    rs.Axial_Thrust_List[1] = 100.0;   // kips
    rs.Axial_Thrust_List[2] = 300.0;
    mei_tables().Nominal_Moment_Capacity(1, 1) = 1000.0;
    mei_tables().Nominal_Moment_Capacity(1, 2) = 2000.0;
    const struct {
        double axial_lbs, capacity;
    } cases[] = {{150000.0, 1250.0}, {100000.0, 1000.0}, {50000.0, 1000.0}, {300000.0, 2000.0}, {400000.0, 2000.0}};
    int c = 0;
    for (const auto& k : cases) {
        Set_Combination(++c, {500.0});
        rs.LRFD_Thrust_Index[c] = 7;   // not an index of these tables
        rs.LRFD_Factored_Loads[c][kLRFDAxial] = k.axial_lbs;
    }
    Layout({1, 2});
    CapturedChannels ch;
    Write_LRFD_Section_Table();
    for (int j = 1; j <= c; ++j)
        EXPECT_DOUBLE_EQ(lrfd_performance().LRFD_Moment_Capacity[1][j], cases[j - 1].capacity) << cases[j - 1].axial_lbs;
}

// The whole summary of an LRFD run: two sections, one with a shear capacity
// and one without, in the wide layout and in the narrow one.
TEST_F(LRFDPerformanceTest, SummaryLayouts) {
    Set_Section(1, 4);
    Set_Section(2, 4, 100.0);
    mei_tables().Nominal_Moment_Capacity(1, 1) = 1000.0;
    mei_tables().Nominal_Moment_Capacity(2, 1) = 1000.0;
    Set_Combination(1, {500.0, 200.0}, {80.0, 50.0});
    run_state().LRFD_Factored_Loads[1][kLRFDShear] = 80.0;
    edit_loading().LRFD_Combination_Names[1] = "Strength I";
    case_tables().Case_Summary_Results[1] = {0.25, -0.002, 80.0, 0.0, 0.0, 80.0, 500.0};
    {
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Write_Response_Summary());
        const std::string rep = ch.report_text();
        EXPECT_NE(rep.find("Summary of Pile Responses for LRFD Analyses"), std::string::npos);
        EXPECT_NE(rep.find("  1      80.00000000        0.000000        0.000000      0.25000000    500.00000000     "
                           "80.00000000     -0.00200000"),
                  std::string::npos)
            << rep;
        // Wide: the shear columns come because section 2 has a capacity.
        const auto head = Lines_With(rep, "Fac. Shear");
        ASSERT_EQ(head.size(), 1u);
        const auto rows = Lines_With(rep, "Strength I");
        ASSERT_GE(rows.size(), 1u);
        EXPECT_NE(rep.find("  1     1        1.00      1000.000000   500.000000     0.500000     Pass         1.00          N/A"
                           "        80.000000      N/A          N/A   "),
                  std::string::npos)
            << rep;
        EXPECT_NE(rep.find("        2        1.00      1000.000000   200.000000     0.200000     Pass         1.00       "
                           "100.000000    50.000000     0.500000     Pass   "),
                  std::string::npos)
            << rep;
        EXPECT_EQ(Lines_With(rep, "All LRFD load combinations have passed").size(), 1u);
    }
    edit_options().b_PrintNarrowReport = true;
    {
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Write_Response_Summary());
        const std::string rep = ch.report_text();
        // The moment table, an empty line, the shear table: a closing line each.
        EXPECT_EQ(Lines_With(rep, "All LRFD load combinations have passed").size(), 2u);
        EXPECT_NE(rep.find("  1        1           1.00             N/A           80.000000         N/A    "),
                  std::string::npos)
            << rep;
        EXPECT_NE(rep.find("           2           1.00          100.000000       50.000000        Pass    "),
                  std::string::npos)
            << rep;
    }
}

}  // namespace
}  // namespace kavro
