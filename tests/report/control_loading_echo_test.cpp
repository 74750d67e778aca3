// The echo of the control data of the optional analyses (by their codes), the
// pile-head loading table (wide and narrow) and the tip shear curve with its
// check.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "report/control_echo.h"
#include "report/head_loading_echo.h"
#include "echo_lines.h"
#include "report_fixture.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Heading;
using test::Split_Lines;
using test::To56;

// Builds the whole expected report for one echo: the lines that test::Heading gives for the title,
// then the body lines in order. Each test compares a full captured report, heading included,
// against this.
std::vector<std::string> With_Heading(const std::string& heading, const std::vector<std::string>& body) {
    std::vector<std::string> l = Heading(heading);
    l.insert(l.end(), body.begin(), body.end());
    return l;
}

// Storage is cleared first, so the unit code and its labels set right after it are what the echo
// sees. Every loop pass calls this, so no case inherits problem data left by the case before it.
void Set_Units(int units) {
    Reset_All_Storage();
    edit_options().IUNITS = units;
    Set_Unit_Labels(units);
}

// The capture object is made before the echo runs and read after it, so everything the echo writes
// to the report channel is returned as lines. Any other channel's text is ignored here.
template <class Echo>
std::vector<std::string> Report_Of(Echo echo) {
    CapturedChannels ch;
    echo();
    return Split_Lines(ch.report_text());
}

class ControlEchoTest : public ::testing::Test {
protected:
    // Clears storage after each test so settings such as the narrow-report flag or the load cases
    // do not carry into the next test.
    void TearDown() override { Reset_All_Storage(); }
};

TEST_F(ControlEchoTest, StiffnessControlByMethodAndDistribution) {
    struct Case {
        Kmatrix_Method method;
        int distribution;
        std::vector<std::string> body;
    };
    const std::string points = To56("  Number of K-matrix points to generate") + "=           10";
    // Method 0 with distribution 0 prints logarithmic, and method 1 with distribution 1 prints
    // arithmetic. Only method 2 shows the maxima, placed before the point count. Each body ends in
    // three blank lines.
    const std::vector<Case> cases = {
        {Kmatrix_Method::Case1_Loads, 0,
         {"  Computation Method 0 - Use loads from Load Case 1", "", points,
          To56("  Point distribution method") + "= logarithmic distribution", "", "", ""}},
        {Kmatrix_Method::Case1_Displacements, 1,
         {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", "", points,
          To56("  Point distribution method") + "= arithmetic distribution", "", "", ""}},
        // Method 2 gives its maxima; distribution 2 prints no line.
        {Kmatrix_Method::User_Maxima, 2,
         {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
          To56("  - Maximum pile-head displacement") + "=     0.500000 in",
          To56("  - Maximum pile-head rotation") + "=     0.010000 radians", points, "", "", ""}},
    };
    for (const Case& c : cases) {
        // Traced by the method's integer code so a failing pass names its case.
        SCOPED_TRACE(static_cast<int>(c.method));
        Set_Units(IUNITS_USCS);
        KmatrixData& km = edit_problem_data().Kmatrix_Data;
        km.Method = c.method;
        km.Distribution = c.distribution;
        // Every field is set in every case, including the maxima that methods 0 and 1 do not
        // print, so the expected bodies show those values are left out.
        km.Num_Points = 10;
        km.Max_Displacement = 0.5;
        km.Max_Rotation = 0.01;
        EXPECT_EQ(Report_Of(Echo_Stiffness_Control),
                  With_Heading("Control Data for Pile-head Stiffness Computations", c.body));
    }
}

TEST_F(ControlEchoTest, PushoverControlByFixityAndDistribution) {
    struct Case {
        Pushover_Fixity fixity;
        int distribution;
        std::vector<std::string> body;
    };
    const std::string points = To56("Number of pushover points to generate") + "=            2";
    // The minimum and maximum lines keep two trailing spaces after the unit "m", and the expected
    // text must match them exactly.
    const std::string min = To56("Minimum pushover pile-head deflection") + "=     0.010000 m  ";
    const std::string max = To56("Maximum pushover pile-head deflection") + "=     0.200000 m  ";
    // Under distribution 2 this list replaces the point count, distribution, minimum and maximum
    // lines. The count of 2 and the rows 0.1 and 0.25 come from Num_Points and
    // User_Deflections[1..2].
    const std::vector<std::string> user_list = {"",
                                                "  Number of user-defined pushover displacement values = 2",
                                                "",
                                                "     Point          Displacement",
                                                "      No." + std::string(16, ' ') + "m",
                                                "  ------------      ------------",
                                                "        1" + std::string(11, ' ') + "    0.100000",
                                                "        2" + std::string(11, ' ') + "    0.250000",
                                                "",
                                                "",
                                                ""};
    // Takes the rest of the body by value so it can put the fixity line at the front and return it
    // as one case's body.
    auto with_fixity = [](const std::string& fixity, std::vector<std::string> rest) {
        rest.insert(rest.begin(), To56("Pile-head fixity condition") + "= " + fixity);
        return rest;
    };
    const std::vector<Case> cases = {
        {Pushover_Fixity::Free, 0,
         with_fixity("free head",
                     {points, To56("Pushover point distribution method") + "=  logarithmic", "", min, max, "", "", ""})},
        {Pushover_Fixity::Fixed, 1,
         with_fixity("fixed head",
                     {points, To56("Pushover point distribution method") + "=   arithmetic", "", min, max, "", "", ""})},
        {Pushover_Fixity::Free_And_Fixed, 2, with_fixity("free and fixed head", user_list)},
    };
    for (const Case& c : cases) {
        // Each case has a different distribution code, so it serves as the trace label.
        SCOPED_TRACE(c.distribution);
        Set_Units(IUNITS_SI);
        PushoverData& po = edit_problem_data().Pushover_Data;
        po.Head_Fixity = c.fixity;
        po.Distribution = c.distribution;
        po.Num_Points = 2;
        po.Min_Deflection = 0.01;
        po.Max_Deflection = 0.2;
        // User_Deflections is indexed from 1, matching point numbers 1 and 2 in the printed list.
        po.User_Deflections[1] = 0.1;
        po.User_Deflections[2] = 0.25;
        EXPECT_EQ(Report_Of(Echo_Pushover_Control), With_Heading("Control Data for Pushover Analysis", c.body));
    }
}

TEST_F(ControlEchoTest, BucklingControlByFixity) {
    struct Case {
        Head_Condition fixity;
        std::vector<std::string> body;
    };
    // These lines are written out in full rather than built with To56. Their values show the
    // number formats: 5000.0 prints as "5000.", and the stiffness 1e9 prints as "0.1000E+10".
    const std::string loads = "Number of axial loads for buckling analysis            =           10";
    const std::string shear = "Pile-head shear force for buckling analysis            =        5000. lbs";
    const std::string compression = "Maximum compression load for buckling analysis         =      200000. lbs";
    const std::vector<Case> cases = {
        {Head_Condition::Shear_Moment,
         {"Pile-head fixity condition for pile buckling analysis  = shear and moment", loads, shear,
          "Pile-head moment for buckling analysis                 =      200000. in-lb", compression, "", "", ""}},
        {Head_Condition::Shear_Slope,
         {"Pile-head fixity condition for pile buckling analysis  = shear and slope", loads, shear,
          "Pile-head slope for buckling analysis                  =     0.010000 radians", compression, "", "",
          ""}},
        {Head_Condition::Shear_Rotational_Stiffness,
         {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness", loads, shear,
          "Pile-head rotational stiffness for buckling analysis   =   0.1000E+10 in-lb/radian", compression, "",
          "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Load_Type_Of(c.fixity));
        Set_Units(IUNITS_USCS);
        BucklingData& bk = edit_problem_data().Buckling_Data;
        // Only the second line depends on the condition: moment, slope or rotational stiffness.
        // All three inputs are set every pass, so each expected body shows the other two are not
        // printed.
        bk.Condition = c.fixity;
        bk.Num_Loads = 10;
        bk.Head_Shear = 5000.0;
        bk.Head_Moment = 200000.0;
        bk.Head_Slope = 0.01;
        bk.Head_Rot_Stiffness = 1e9;
        bk.Max_Compression = 200000.0;
        EXPECT_EQ(Report_Of(Echo_Buckling_Control), With_Heading("Control Data for Pile Buckling Analysis", c.body));
    }
}

// One row of the loading table from its pieces: the unit of condition 1
// fills 7 columns with the symbol of condition 2, the unit of condition 2
// fills 10.
std::string Load_Row(int k, int t, const std::string& x, const std::string& v1, const std::string& unit1,
                     const std::string& y, const std::string& v2, const std::string& unit2, const std::string& axial) {
    // Example: unit1 "lbs" becomes " lbs" padded to 7 characters, and unit2 "in-lbs" becomes "
    // in-lbs" padded to 10. The load number and type come from std::to_string, so these rows line
    // up only for single-digit numbers, as in cases 1 to 5.
    std::string u1 = " " + unit1;
    u1.resize(7, ' ');
    std::string u2 = " " + unit2;
    u2.resize(10, ' ');
    return "   " + std::to_string(k) + "     " + std::to_string(t) + "     " + x + " = " + v1 + u1 + y + " = " + v2 +
           u2 + axial;
}

// Case k gets load type k through a cast of k to Head_Condition. The loading tables are indexed
// from 1. Each values row holds condition 1, condition 2 and axial thrust, in the order Load_Row
// prints them.
void Set_Five_Load_Types() {
    Loading& ld = edit_loading();
    ld.Num_Load_Cases = 5;
    const double values[5][3] = {
        {20000.0, 0.0, 0.0}, {30000.0, 0.0, 0.0}, {1000.0, 1e9, 100000.0}, {0.5, 200000.0, 0.0}, {0.25, 0.01, 0.0}};
    for (int k = 1; k <= 5; ++k) {
        ld.i_Load_Type[k] = static_cast<Head_Condition>(k);
        for (int c = 1; c <= 3; ++c) ld.LoadCase_Table[k][c] = values[k - 1][c - 1];
        // Cases 4 and 5 both carry true here, yet the wide table prints N.A. for them. Only case 2
        // prints No.
        ld.b_Ytop_vs_Length[k] = k != 2;   // type 4 asks too, but cannot have it
    }
}

TEST_F(ControlEchoTest, PileHeadLoadingWide) {
    Set_Units(IUNITS_USCS);
    Set_Five_Load_Types();
    // zero12 and zero15 are zeros as printed in the condition-2 field and the axial-thrust field.
    // tail is the gap before the top-y column of the wide table.
    const std::string zero12 = "      0.0000", zero15 = "      0.0000000", tail = std::string(9, ' ');
    // Rows 1 and 2 print their shear as a whole number ("20000."), while row 3 prints 1000 with
    // six decimals. The expected rows pin the format that each load type uses.
    const std::vector<std::string> body = {
        "Number of loads specified = 5",
        "",
        "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
        " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
        "-----   ----   --------------------   -----------------------   ----------------   ---------------",
        Load_Row(1, 1, "V", "      20000.", "lbs", "M", zero12, "in-lbs", zero15) + tail + " Yes",
        Load_Row(2, 2, "V", "      30000.", "lbs", "S", zero12, "in/in", zero15) + tail + " No",
        Load_Row(3, 3, "V", " 1000.000000", "lbs", "R", "  0.1000E+10", "in-lbs", "        100000.") + tail +
            " Yes",
        Load_Row(4, 4, "y", "    0.500000", "in", "M", "     200000.", "in-lbs", zero15) + tail + " N.A.",
        Load_Row(5, 5, "y", "    0.250000", "in", "S", "    0.010000", "in/in", zero15) + tail + " N.A.",
        "",
        "V = shear force applied normal to pile axis",
        "M = bending moment applied to pile head",
        "y = lateral deflection normal to pile axis",
        "S = pile slope relative to original pile batter angle",
        "R = rotational stiffness applied to pile head",
        "Values of top y vs. pile lengths can be computed only for load types with",
        "specified shear loading (Load Types 1, 2, and 3).",
        "Thrust force is assumed to be acting axially for all pile batter angles.",
        "",
        "",
    };
    EXPECT_EQ(Report_Of(Echo_Pile_Head_Loading),
              With_Heading("Pile-head Loading and Pile-head Fixity Conditions", body));
}

// In narrow mode with SI units, the header loses the top-y column but keeps two trailing spaces,
// and the rows end after the axial thrust. Only the block from the header to the blank line after
// the rows is checked.
TEST_F(ControlEchoTest, PileHeadLoadingNarrow) {
    Set_Units(IUNITS_SI);
    edit_options().b_PrintNarrowReport = true;
    Set_Five_Load_Types();
    const std::vector<std::string> rep = Report_Of(Echo_Pile_Head_Loading);
    const std::string zero12 = "      0.0000", zero15 = "      0.0000000";
    const std::vector<std::string> head = {
        "Load    Load         Condition               Condition            Axial Thrust  ",
        " No.    Type             1                       2                 Force, kN    ",
        "-----   ----   --------------------   -----------------------   ----------------",
        Load_Row(1, 1, "V", "      20000.", "kN", "M", zero12, "m-kN", zero15),
        Load_Row(2, 2, "V", "      30000.", "kN", "S", zero12, "m/m", zero15),
        Load_Row(3, 3, "V", " 1000.000000", "kN", "R", "  0.1000E+10", "m-kN", "        100000."),
        Load_Row(4, 4, "y", "    0.500000", "m", "M", "     200000.", "m-kN", zero15),
        Load_Row(5, 5, "y", "    0.250000", "m", "S", "    0.010000", "m/m", zero15),
        "",
    };
    // A negative index means the header line was not found. ASSERT stops the test there, before
    // the comparison loop indexes from it.
    const int at = test::Line_Index(rep, head[0]);
    ASSERT_GE(at, 0);
    // rep.at throws if the report ends before the block does, and gtest records that as a failure
    // instead of reading past the end.
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(rep.at(at + k), head[k]) << "line " << k;
}

// With unit code 3 and no load cases, the wide header is printed and the dash line follows it
// directly, so no units line sits between them.
TEST_F(ControlEchoTest, PileHeadLoadingInGenericUnitsHasNoUnitsLine) {
    Set_Units(3);
    edit_loading().Num_Load_Cases = 0;
    const std::vector<std::string> rep = Report_Of(Echo_Pile_Head_Loading);
    const int at = test::Line_Index(
        rep, "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(rep.at(at + 1),
              "-----   ----   --------------------   -----------------------   ----------------   ---------------");
}

struct TipCase {
    const char* name;
    std::vector<double> displacements;
    std::vector<std::string> fields;   // the displacements as F10.3
    int bad_point;                     // 0: the curve is sound
    // The default forces rise from 100, and the sound case passes with them, so the check does not
    // require zero force at point 1.
    std::vector<double> shears = {100.0, 200.0, 300.0};
    std::vector<std::string> shear_fields = {"   100.000", "   200.000", "   300.000"};   // F10.3
    std::vector<int> numbers = {1, 2, 3};   // as the lines give them; the table prints its own
};

// Displacements 0, 0.1 and 0.2 as F10.3 fields, shared by the cases that vary only the forces or
// the point numbers.
const std::vector<std::string> kZeroUp = {"     0.000", "     0.100", "     0.200"};

TEST_F(ControlEchoTest, TipShearCurveAndItsCheck) {
    // The expected findings: the first displacement must be 0, and each later one must be greater
    // than the one before; a NaN fails at its point. Each force must be 0 or more, and each point
    // number 0 or more; order does not matter. Example: {0, 0.1, 0.1} passes point 2 and fails at
    // 3.
    const TipCase cases[] = {
        {"sound", {0.0, 0.1, 0.2}, kZeroUp, 0},
        {"starts off zero", {0.001, 0.1, 0.2}, {"     0.001", "     0.100", "     0.200"}, 1},
        {"flat at point 3", {0.0, 0.1, 0.1}, {"     0.000", "     0.100", "     0.100"}, 3},
        {"falls at point 2", {0.0, -0.1, 0.3}, {"     0.000", "    -0.100", "     0.300"}, 2},
        {"not a number at point 2", {0.0, std::nan(""), 0.3}, {"     0.000", "**********", "     0.300"}, 2},
        // A force is a magnitude: the solver gives it the sign of the tip's
        // deflection. 0 is no resistance.
        {"force below 0 at point 2", {0.0, 0.1, 0.2}, kZeroUp, 2, {0.0, -1.0, 300.0},
         {"     0.000", "    -1.000", "   300.000"}},
        {"force below 0 at the origin", {0.0, 0.1, 0.2}, kZeroUp, 1, {-0.001, 200.0, 300.0},
         {"    -0.001", "   200.000", "   300.000"}},
        {"forces of 0", {0.0, 0.1, 0.2}, kZeroUp, 0, {0.0, 0.0, 0.0}, {"     0.000", "     0.000", "     0.000"}},
        // The point numbers number nothing; below 0 they are no number.
        {"point number below 0", {0.0, 0.1, 0.2}, kZeroUp, 3, {100.0, 200.0, 300.0},
         {"   100.000", "   200.000", "   300.000"}, {1, 2, -1}},
        {"point numbers out of order", {0.0, 0.1, 0.2}, kZeroUp, 0, {100.0, 200.0, 300.0},
         {"   100.000", "   200.000", "   300.000"}, {0, 7, 2}},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Units(IUNITS_USCS);
        TipShearCurve& ts = edit_problem_data().Tip_Shear_Curve;
        // The curve uses indexes 1 to 3 of each array; the cases supply their values from index 0.
        ts.Num_Points = 3;
        for (int k = 1; k <= 3; ++k) {
            ts.Displacement[k] = c.displacements[k - 1];
            ts.Shear[k] = c.shears[k - 1];
            ts.Point_Number[k] = c.numbers[k - 1];
        }
        // Made before the echo so that both the report channel and the messages channel are
        // captured for this case.
        CapturedChannels ch;
        // The echo returns true only when the check passes. A failure leaves error code 150 in the
        // run status, and a pass leaves 0.
        EXPECT_EQ(Echo_Tip_Shear_Curve(), c.bad_point == 0);
        EXPECT_EQ(run_status().i_Error_Code, c.bad_point == 0 ? 0 : 150);
        // The table comes first, whatever the check finds.
        std::vector<std::string> want =
            With_Heading("Shear Resistance Curve at Pile Tip",
                         {"Point     Displacement     Tip Shear Force",
                          " No." + std::string(11, ' ') + "in" + std::string(18, ' ') + "lbs",
                          "-----     ------------     ---------------"});
        // Each row uses the loop counter k, not Point_Number, so negative or out-of-order numbers
        // never show in the table. The layout is three spaces, the number, five spaces, F10.3
        // displacement, ten spaces, F10.3 force.
        for (int k = 1; k <= 3; ++k)
            want.push_back("   " + std::to_string(k) + std::string(5, ' ') + c.fields[k - 1] + std::string(10, ' ') +
                           c.shear_fields[k - 1]);
        std::vector<std::string> box;
        if (c.bad_point == 0) {
            // A sound curve ends the report with three blank lines and writes nothing to the
            // messages channel, since box stays empty.
            want.insert(want.end(), {"", "", ""});
        } else {
            // The error box names the failing point. It goes to both channels, and only the report
            // then adds two blank lines and the closing line.
            box = {"**** Input Data Error No. 50 ****",
                   "",
                   "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                   "           error at point " + std::to_string(c.bad_point) + ".",
                   "",
                   "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                   "           increase in deflection and magnitude."};
            want.insert(want.end(), box.begin(), box.end());
            want.insert(want.end(), {"", "", "Kavro ended prematurely due to input error number INP00050"});
        }
        EXPECT_EQ(Split_Lines(ch.report_text()), want);
        // Compared with box, so a sound curve must leave the messages channel empty.
        EXPECT_EQ(Split_Lines(ch.messages_text()), box);
    }
}

}  // namespace
}  // namespace kavro
