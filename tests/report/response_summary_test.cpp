// The summary of the pile-head responses, from case results set by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/run_state.h"
#include "report/report_writer.h"
#include "report_fixture.h"
#include "support/status_check.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Line_Index;
using test::Split_Lines;

// Each test starts and ends with all storage reset, so the loads, case results and node state one
// test sets by hand never reach another test.
class ResponseSummaryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Storage(); }
    void TearDown() override { Reset_All_Storage(); }

    // Stores the unit code in the options and sets the unit labels from it; the labels supply the
    // unit words, such as lbs or kN, in the report and plot lines.
    static void Set_Units(int units) {
        edit_options().IUNITS = units;
        Set_Unit_Labels(units);
    }
    // Case c of load type t with its loads and the results kept for it.
    static void Set_Case(int c, int t, double l1, double l2, double axial, const CaseSummaryResults& r) {
        // Each call also sets the case count and the count to run to c, so calling for case 1 and
        // then case 2 leaves two cases; the results go to slot c of the case summary table, which
        // is indexed from 1 like the cases.
        Loading& ld = edit_loading();
        ld.Num_Load_Cases = c;
        run_state().Num_Cases_To_Run = c;
        ld.i_Load_Type[c] = static_cast<Head_Condition>(t);
        ld.LoadCase_Table[c][kLoadColumn1] = l1;
        ld.LoadCase_Table[c][kLoadColumn2] = l2;
        ld.LoadCase_Table[c][kAxialLoadColumn] = axial;
        case_tables().Case_Summary_Results[c] = r;
    }
};

// Joins cells with one space between them and none at either end; {"a", "b"} gives "a b" and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t k = 0; k < cells.size(); ++k) s += (k ? " " : "") + cells[k];
    return s;
}

TEST_F(ResponseSummaryTest, USWideTableAndMaxima) {
    Set_Units(IUNITS_USCS);
    // Equal magnitudes: the first case keeps the maximum.
    Set_Case(1, 1, 1000.0, 5000.0, 20000.0, {0.5, 0.01, 1000.0, 60.0, 0.0, -250.5, 125000.0});
    // Case 2's deflection of -0.5 and rotation of -0.01 tie case 1's values in magnitude; its 3.0
    // shows up as TopV in the second plot line.
    Set_Case(2, 5, 0.25, -0.001, 0.0, {-0.5, -0.01, 3.0, 0.0, 0.0, 1e-3, 0.0});
    // The head condition the solver was left with, which is neither case's.
    nodes().i_Type_BC = Head_Condition::Shear_Rotational_Stiffness;
    CapturedChannels ch;
    test::Expect_Result_Matches_Status(Write_Response_Summary());
    ASSERT_FALSE(Run_Failed());
    // report_text closes all three channels first, so the plot file read later is complete too.
    const std::vector<std::string> r = Split_Lines(ch.report_text());
    const std::string rule(80, '-');
    // The whole expected report, line by line; the maximum rotation of 0.01 rad is printed as 0.01
    // × 180/π ≈ 0.572958 deg.
    const std::vector<std::string> want = {
        "",
        rule,
        std::string(12, ' ') + "Summary of Pile-head Responses for Conventional Analyses",
        rule,
        "",
        "Definitions of Pile-head Loading Conditions:",
        "",
        "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
        "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
        "",
        "",
        Join({"Load", "Load ", "          ", "   Load   ", "          ", "   Axial  ", " Pile-head", " Pile-head",
              " Max Shear", "Max Moment"}),
        Join({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ", "Deflection", " Rotation ",
              "  in Pile ", "  in Pile "}),
        Join({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ", "  inches  ", "  radians ",
              "    lbs   ", "  in-lbs  "}),
        Join({"----", "-----", "----------", "----------", "----------", "----------", "----------", "----------",
              "----------", "----------"}),
        Join({"  1 ", "V, lb", " 1000.0000", " M, in-lb ", "     5000.", "    20000.", "    0.5000", "   0.01000",
              " -250.5000", "   125000."}),
        Join({"  2 ", "y, in", "    0.2500", "  S, rad  ", "  -0.00100", "      0.00", "   -0.5000", "  -0.01000",
              "   0.00100", "      0.00"}),
        "",
        "",
        "Maximum pile-head deflection = 0.5000000000 inches",
        "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. ",
    };
    // The sizes are checked first so the loop can index both vectors; each mismatch names its
    // line.
    ASSERT_EQ(r.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(r[k], want[k]) << "line " << k;
    // The maxima kept are case 1's positive values, not case 2's negative values of equal size.
    EXPECT_EQ(response_summary().Max_Head_Deflection, 0.5);
    EXPECT_EQ(response_summary().Max_Head_Rotation, 0.01);
    // A report writes nothing into the node model.
    EXPECT_EQ(nodes().i_Type_BC, Head_Condition::Shear_Rotational_Stiffness);

    const std::vector<std::string> p = Split_Lines(ch.plot_text());
    ASSERT_EQ(p.size(), 2u);
    // The plot file has one line per case, and this is case 2: five numbers 15 wide (TopV 3.0,
    // TopY -0.5, moment 0, shear 0.001, rotation -0.01), then 29 spaces, then the legend from
    // column 104.
    EXPECT_EQ(p[1], "  0.3000000E+01 -0.5000000E+00  0.0000000E+00  0.1000000E-02 -0.1000000E-01" +
                        std::string(29, ' ') +
                        "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

TEST_F(ResponseSummaryTest, SILabelsAndTag) {
    Set_Units(IUNITS_SI);
    // Load type 3 labels its Load 2 column "R, kN-m/r"; 4.0e4 prints as "    40000." while 300
    // keeps four decimals.
    Set_Case(1, 3, 12.5, 4.0e4, 300.0, {0.012, -0.002, 12.5, 3.0, 0.0, 12.5, -88.0});
    CapturedChannels ch;
    test::Expect_Result_Matches_Status(Write_Response_Summary());
    const std::string text = ch.report_text();
    const std::vector<std::string> r = Split_Lines(text);
    // The SI line ends in a space, and Line_Index needs an exact match.
    EXPECT_GE(Line_Index(r, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m "), 0);
    EXPECT_GE(Line_Index(r, Join({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    kN    ", "  meters  ",
                                  "  radians ", "    kN    ", "   kN-m   "})),
              0);
    EXPECT_GE(Line_Index(r, Join({"  1 ", "V, kN", "   12.5000", " R, kN-m/r", "    40000.", "  300.0000", "   0.01200",
                                  "  -0.00200", "   12.5000", "  -88.0000"})),
              0);
    EXPECT_GE(Line_Index(r, "Maximum pile-head deflection = 0.0120000000 meters"), 0);
    // Skipping 104 columns (5 × 15 + 29) leaves the SI legend of the only case's plot line.
    EXPECT_EQ(Split_Lines(ch.plot_text()).at(0).substr(104),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// With no case set, the count keeps its reset value: the header and rule row are still written but
// no data rows follow, both maxima print as zero, and the plot file stays empty.
TEST_F(ResponseSummaryTest, NoCasesStillWritesTheFrame) {
    Set_Units(IUNITS_USCS);
    CapturedChannels ch;
    test::Expect_Result_Matches_Status(Write_Response_Summary());
    const std::vector<std::string> r = Split_Lines(ch.report_text());
    ASSERT_GE(r.size(), 4u);
    // Counted from the end, the last five lines are the rule row, two empty lines and the two
    // maximum lines.
    EXPECT_EQ(r[r.size() - 5].substr(0, 6), "---- -");   // the rule row, then no rows
    EXPECT_EQ(r[r.size() - 4], "");
    EXPECT_EQ(r[r.size() - 1], "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ");
    EXPECT_EQ(ch.plot_text(), "");
}

}  // namespace
}  // namespace kavro
