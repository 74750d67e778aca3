// The echo of the input data on a job set up by hand: its own blocks, the
// depths of printed p-y curves, and the input checks that end the run.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "base/units.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "report/report_writer.h"
#include "echo_lines.h"
#include "report_fixture.h"
#include "support/job_dir.h"
#include "support/status_check.h"
#include "tests/engine/case_file_run.h"

namespace kavro {
namespace {

using test::CapturedChannels;
using test::Has_Block;
using test::Line_Index;
using test::Split_Lines;
using test::To56;

// A full US job that passes every check: a 40 ft pile in soil 50 ft deep
// from the ground surface at the pile head.
void Set_Sound_Job(int units = IUNITS_USCS) {
    // Storage is cleared first, so each job starts from nothing and holds only what is set below.
    // The tables are filled from index 1, so a count of 2 points uses entries 1 and 2.
    Reset_All_Storage();
    AnalysisOptions& o = edit_options();
    o.IUNITS = units;
    o.i_Analysis_Type = i_Analysis_Full;
    // The unit labels follow the chosen system, so echoed lines read ft under IUNITS_USCS and m
    // under IUNITS_SI, as the tests below expect.
    Set_Unit_Labels(units);
    PileSections& ps = edit_pile_sections();
    ps.Num_Sections = 1;
    ps.Num_Section_Points = 2;
    // The pile is 40 long and its second section point is also at 40, so the one section spans the
    // whole pile.
    ps.Pile_Length = 40.0;
    ps.Section_Depth_Range[2] = 40.0;
    ps.Section_Width_Range[1] = ps.Section_Width_Range[2] = 24.0;
    // The single layer runs from 0 to 50, below the tip at 40, so error 18 does not fire on the
    // sound job.
    SoilProfile& sp = edit_soil_profile();
    sp.i_Number_of_Layers = 1;
    sp.XLayerTop[1] = 0.0;
    sp.XLayerBottom[1] = 50.0;
    // The ground surface at 0 and the first unit-weight point at 0 coincide, which keeps errors 19
    // and 20 quiet. The last unit-weight point at 50 matches the layer's bottom.
    sp.Ground_Surface_Depth = 0.0;
    sp.Num_Unit_Weight_Points = 2;
    sp.Unit_Weight_Point_Depth[1] = 0.0;
    sp.Unit_Weight_Point_Depth[2] = 50.0;
}

// Switches on printed p-y curves and rewrites the depth list from index 1. The count is reset to 0
// and pre-incremented for each depth, so {5, 0.5, 50} fills entries 1, 2 and 3 in the given order
// and leaves the count at 3.
void Set_Output_Depths(std::initializer_list<double> depths) {
    edit_options().b_PrintPYCurves = true;
    ProblemData& pd = edit_problem_data();
    pd.Num_PY_Output_Depths = 0;
    for (double d : depths) pd.PY_Output_Depths[++pd.Num_PY_Output_Depths].Depth = d;
}

class InputEchoTest : public ::testing::Test {
protected:
    // The storage is shared by every test, so clearing it here keeps one test's job from reaching
    // the next.
    void TearDown() override { Reset_All_Storage(); }
};

// One input check: a change applied to the sound job, the error code the echo must leave, and the
// lines it must write.
struct ErrorCase {
    const char* name;
    std::function<void()> change;
    int status;
    std::vector<std::string> report_block;   // also in the run-message file unless message_block is given
    // This is used only when the run-message file words the block differently from the report. In
    // case 29, for example, the message lines lose the indent and the trailing space.
    std::vector<std::string> message_block;
};

// The table is built once, on the first call, and is then handed out by reference.
const std::vector<ErrorCase>& Error_Cases() {
    static const std::vector<ErrorCase> cases = {
        {"17: no pile points", [] { edit_pile_sections().Num_Section_Points = 0; }, 117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""},
         {}},
        {"17: 21 sections", [] { edit_pile_sections().Num_Section_Points = 42; }, 117,
         {"**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 42"},
         {}},
        {"18: soil ends above the tip", [] { edit_soil_profile().XLayerBottom[1] = 30.0; }, 118,
         {"**** Input Data Error No. 18 ****", "",
          "Problem: The depth at the bottom of the lowermost soil layer is   0.3000E+02",
          "         This depth is higher than the tip of the pile at   0.4000E+02.",
          "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
         {}},
        {"19: first unit-weight point below the ground surface",
         [] {
             // With the ground surface at 2.0, a first unit-weight point at 3.0 lies 1.0 below it,
             // which gives error 19.
             edit_soil_profile().Ground_Surface_Depth = 2.0;
             edit_soil_profile().Unit_Weight_Point_Depth[1] = 3.0;
         },
         119,
         {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
          "is located at       3.0000 below the top of the pile.", "The ground surface is located at       2.0000.",
          "The first point for the effective unit weight should be located",
          "at the same elevation as the ground surface.", ""},
         {}},
        {"20: first unit-weight point above the ground surface",
         [] {
             // The same ground surface with the first point at 1.5 puts it 0.5 above the ground,
             // which gives error 20 rather than 19.
             edit_soil_profile().Ground_Surface_Depth = 2.0;
             edit_soil_profile().Unit_Weight_Point_Depth[1] = 1.5;
         },
         120,
         {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at 1.5000",
          "          below the top of the pile.", "          The ground surface is elevation is located at 2.0000.",
          "Solution: Correct the input data so that the first depth of the soil profile ",
          "          data is be located at the same elevation as the ground surface.", ""},
         {}},
        {"21: p-multipliers start above the ground surface",
         [] {
             // With the multipliers switched on, one table point at -1.0 lies one unit above the
             // ground surface at 0.0. Error 21 echoes both depths in E format.
             edit_options().b_UsePYModifiers = true;
             PYModifierTable& t = edit_problem_data().PY_Modifier_Table;
             t.Num_Points = 1;
             t.Depth[1] = -1.0;
             t.P_Multiplier[1] = t.Y_Multiplier[1] = 1.0;
         },
         121,
         {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
          "          located at  -0.1000E+01 below the top of the pile.",
          "          The ground surface is located at   0.0000E+00.",
          "Solution: Correct the input data so that the first depth for ",
          "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""},
         {}},
        {"22 after 28: 1.5 cycles",
         [] {
             // Cyclic loading with 1.5 cycles is echoed as 1 in the cycles field and ends with
             // error 22, not 28.
             edit_options().b_Loading_Cyclic = true;
             edit_options().Num_Cycles = 1.5;
         },
         122,
         {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
          "loading was specified as            1 (must range from 2 to 5000).", ""},
         {}},
        {"28: 6000 cycles",
         [] {
             // 6000 cycles is above the 5000 limit. The report shows the count both before and
             // after the error text, while the message block checks only its opening lines.
             edit_options().b_Loading_Cyclic = true;
             edit_options().Num_Cycles = 6000.0;
         },
         128,
         {"Number of cycles of loading = 6000", "", "", "", "**** Input Data Error No. 28 ****", "",
          "Problem:  Cyclic loading type was specified and the number of cycles of loading",
          "are outside the valid range of 2 to 5,000.", "",
          "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
          "or specify static loading.", "Number of cycles of loading = 6000", "", ""},
         {"", "", "**** Input Data Error No. 28 ****", "",
          "Problem:  Cyclic loading type was specified and the number of cycles of loading"}},
        {"50: tip shear curve starting off zero",
         [] {
             // The tip shear curve's first displacement is 0.001 instead of zero, and the error
             // names point 1.
             edit_options().b_UseTipShear = true;
             TipShearCurve& ts = edit_problem_data().Tip_Shear_Curve;
             ts.Num_Points = 2;
             ts.Displacement[1] = 0.001;
             ts.Displacement[2] = 0.1;
         },
         150,
         {"**** Input Data Error No. 50 ****", "",
          "Problem:   The input data for shear resistance at the pile tip appears to be in ",
          "           error at point 1.", ""},
         {}},
        {"29: output depth above the ground surface",
         [] {
             // The ground surface and first unit-weight point move to 1.0 together, so only the
             // printed depths are wrong. The second depth, 0.5, lies above the ground. The
             // expected code is 129 even though the third depth, 50, also lies below the 40 ft
             // tip.
             edit_soil_profile().Ground_Surface_Depth = 1.0;
             edit_soil_profile().Unit_Weight_Point_Depth[1] = 1.0;
             // In the report, the error block is expected right after a dashed rule.
             Set_Output_Depths({5.0, 0.5, 50.0});
         },
         129,
         {std::string(80, '-'), "", "**** Input Data Error No. 29 ****", "",
          "Problem:  A depth above the ground surface was specified for the printing ", "          of a p-y curve.", "",
          "Solution: Specify a depth between the ground surface and pile tip.", ""},
         {"**** Input Data Error No. 29 ****", "",
          "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
          "Solution:  Specify a depth between the ground surface and pile tip.", ""}},
        {"30: output depth below the tip",
         [] { Set_Output_Depths({5.0, 40.01}); },
         130,
         {"**** Input Data Error No. 30 ****", "", "",
          "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
          "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
          "Input Point 2 at 40.01 ft was not printed because it is below the pile tip."},
         {}},
    };
    // The error code of each entry is 100 plus its error number: 117 for No. 17, and so on.
    return cases;
}

// Every input check runs on an otherwise sound job, so any failure comes from the one change in
// its case.
TEST_F(InputEchoTest, InputChecksEndTheRun) {
    for (const ErrorCase& c : Error_Cases()) {
        SCOPED_TRACE(c.name);
        Set_Sound_Job();
        c.change();
        // The channels are captured only after the job is set up, so the text they hold is the
        // echo's own.
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Echo_Input_Data());
        // The error code is read back from the run status, which the echo fills in.
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        const std::vector<std::string> msg = Split_Lines(ch.messages_text());
        // On a mismatch, the whole captured text is streamed into the failure message.
        EXPECT_TRUE(Has_Block(rep, c.report_block)) << ch.report_text();
        // An empty message_block means the messages must carry the same lines as the report.
        EXPECT_TRUE(Has_Block(msg, c.message_block.empty() ? c.report_block : c.message_block)) << ch.messages_text();
        // Only the cycle count outside its range lets the echo run to its end.
        EXPECT_EQ(Line_Index(msg, "Output of input data completed") >= 0, c.status == 128);
        // at() throws on an empty message list, so a missing start line fails the test instead of
        // reading past the end.
        EXPECT_EQ(msg.at(0), "Output of input data begun");
    }
}

// The soil's last depth and the depths of printed curves are vertical, so
// both are held to the tip's vertical depth L cos(batter): the 40 ft pile
// battered 15 degrees ends 40 cos 15 = 38.637 ft down, battered -60 degrees
// 20.000 ft down, whichever way it leans. A battered pile's box says where
// the tip's depth comes from; a pile without batter keeps its boxes whole.
TEST_F(InputEchoTest, TipChecksTakeTheTipsVerticalDepth) {
    // 40 cos 15 degrees = 40 × 0.96593 = 38.637. Placing a curve exactly at this depth checks that
    // the tip itself counts as in range.
    const double tip15 = 40.0 * std::cos(15.0 * kPi / 180.0);
    // Under error 18 this line is indented nine spaces. Under error 30 it stands unindented after
    // the point's line.
    const std::string line15 =
        "The tip's vertical depth is 38.637 ft: the pile is 40.000 ft along its axis, battered 15.000 degrees.";
    const std::string solution18 = "Solution: Increase the depth of the soil profile or shorten the pile length.";
    struct Case {
        const char* name;
        int units;
        double batter_deg;
        double soil_bottom;
        // Giving a second depth pushes the tested curve to point 2, which is why the expected
        // lines say "Input Point 2".
        double output_depth;   // of a second printed curve after one at 5; 0: no printed curves
        int status;            // 0: the echo completes
        std::vector<std::string> block;
    };
    // Worked bounds: at 15 degrees the tip is at 38.637, so soil to 38.5 fails and soil to 39.0
    // passes although it ends short of the 40 length. At -60 degrees the tip is at 40 × 0.5 =
    // 20.0, so 19.9 fails and 20.5 passes. For curves at 15 degrees, 38.7 fails and 38.6 passes.
    const Case cases[] = {
        {"18, no batter: soil ends above the length", IUNITS_USCS, 0.0, 39.9, 0.0, 118,
         {"Problem: The depth at the bottom of the lowermost soil layer is   0.3990E+02",
          "         This depth is higher than the tip of the pile at   0.4000E+02.", solution18}},
        {"18, battered 15 degrees: soil ends above the vertical tip", IUNITS_USCS, 15.0, 38.5, 0.0, 118,
         {"Problem: The depth at the bottom of the lowermost soil layer is   0.3850E+02",
          "         This depth is higher than the tip of the pile at   0.3864E+02.", "         " + line15,
          solution18}},
        {"18, battered 15 degrees: soil ends between the vertical tip and the length", IUNITS_USCS, 15.0, 39.0, 0.0,
         0, {}},
        {"18, battered -60 degrees: soil ends above the vertical tip", IUNITS_USCS, -60.0, 19.9, 0.0, 118,
         {"         This depth is higher than the tip of the pile at   0.2000E+02.",
          "         The tip's vertical depth is 20.000 ft: the pile is 40.000 ft along its axis, battered -60.000 "
          "degrees.",
          solution18}},
        {"18, battered -60 degrees: soil ends below the vertical tip", IUNITS_USCS, -60.0, 20.5, 0.0, 0, {}},
        {"18, SI, battered 15 degrees", IUNITS_SI, 15.0, 38.5, 0.0, 118,
         {"         This depth is higher than the tip of the pile at   0.3864E+02.",
          "         The tip's vertical depth is 38.637 m: the pile is 40.000 m along its axis, battered 15.000 "
          "degrees.",
          solution18}},
        {"30, no batter: a curve below the length", IUNITS_USCS, 0.0, 50.0, 40.01, 130,
         {"Input Point 2 at 40.01 ft was not printed because it is below the pile tip."}},
        {"30, battered 15 degrees: a curve between the vertical tip and the length", IUNITS_USCS, 15.0, 50.0, 38.7,
         130, {"Input Point 2 at 38.70 ft was not printed because it is below the pile tip.", line15}},
        {"30, battered 15 degrees: a curve at the vertical tip", IUNITS_USCS, 15.0, 50.0, tip15, 0, {}},
        {"30, battered 15 degrees: a curve above the vertical tip", IUNITS_USCS, 15.0, 50.0, 38.6, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Sound_Job(c.units);
        // The batter is listed in degrees and stored in radians, matching how the echo prints it
        // in both units.
        edit_problem_data().Pile_Batter = c.batter_deg * kPi / 180.0;
        edit_soil_profile().XLayerBottom[1] = c.soil_bottom;
        // An output depth of 0 leaves printed curves off, so only the soil check can stop the
        // echo.
        if (c.output_depth > 0.0) Set_Output_Depths({5.0, c.output_depth});
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Echo_Input_Data());
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        const std::vector<std::string> msg = Split_Lines(ch.messages_text());
        EXPECT_EQ(Line_Index(msg, "Output of input data completed") >= 0, c.status == 0);
        // Cases that complete have no error block to look for.
        if (c.status == 0) continue;
        EXPECT_TRUE(Has_Block(rep, c.block)) << ch.report_text();
        EXPECT_TRUE(Has_Block(msg, c.block)) << ch.messages_text();
        // A pile without batter must not mention the vertical depth anywhere, in the report or in
        // the messages.
        if (c.batter_deg == 0.0) {
            EXPECT_EQ(ch.report_text().find("vertical depth"), std::string::npos);
            EXPECT_EQ(ch.messages_text().find("vertical depth"), std::string::npos);
        }
    }
}

// A pile 60 ft along its axis battered 15 degrees in sand to 59 ft: the sand
// reaches 1.044 ft below the tip's vertical depth of 57.956 ft, as the echo
// says, and the job runs. No node meets the soil below the tip: the same
// sand taken on to 80 ft gives every node the same results.
TEST_F(InputEchoTest, BatteredPileWithSoilBetweenTipAndLengthRuns) {
    // A 60 ft pile battered 15 degrees reaches 60 × 0.96593 = 57.956 ft down. Soil to 59 therefore
    // extends 59 - 57.956 = 1.044 ft below it, as the expected line reads, and the analysis ends
    // normally.
    test::Expect_Case_File_Run("battered_piles",
                               {"soil_ends_between_tip_and_length",
                                0,
                                {" (Depth of the lowest soil layer extends 1.044 ft below the pile tip)"},
                                {"The analysis ended normally."},
                                {"Input Data Error"}});
    const std::string input = test::Case_File_Input("battered_piles", "soil_ends_between_tip_and_length");
    // This is the layer as written in the case file. The second row's 36.0 differs from the first
    // row's 34.0, so the property varies with depth.
    const std::string layer = "7 0.0 59\n60.0 34.0 0.0\n60.0 36.0 0.0\n";
    // The search must succeed before it is used as the start of a replacement below.
    ASSERT_NE(input.find(layer), std::string::npos);
    std::vector<std::vector<double>> nodes[2];
    // Both variants give the layer the same 34.0 at both points, so lengthening it to 80 changes
    // nothing that a node above 59 could see.
    const char* uniform[2] = {"7 0.0 59\n60.0 34.0 0.0\n60.0 34.0 0.0\n", "7 0.0 80\n60.0 34.0 0.0\n60.0 34.0 0.0\n"};
    for (int k = 0; k < 2; ++k) {
        std::string job_input = input;
        // The input is copied for each variant, so the second replacement still finds the original
        // layer.
        job_input.replace(job_input.find(layer), layer.size(), uniform[k]);
        test::JobDir job;
        job.write_job(job_input);
        ASSERT_EQ(job.run(), 0) << job.report();
        nodes[k] = test::Node_Records(job.plot());
    }
    // The count check keeps two empty node lists from passing the comparison.
    ASSERT_EQ(nodes[0].size(), 121u);
    // Identical node records at 59 and 80 show that no node draws on soil below the vertical tip.
    EXPECT_EQ(nodes[0], nodes[1]);
}

TEST_F(InputEchoTest, SoundJobEchoesAndCompletes) {
    Set_Sound_Job();
    // A slope of 0.5 rad echoes as 0.5 × 180 / π = 28.648 degrees.
    edit_problem_data().Ground_Slope = 0.5;
    edit_problem_data().Title_Lines[1] = "A pile";
    CapturedChannels ch;
    test::Expect_Result_Matches_Status(Echo_Input_Data());
    EXPECT_EQ(run_status().i_Error_Code, 0);
    const std::vector<std::string> rep = Split_Lines(ch.report_text());
    const std::string rule(80, '-');
    // The title block is centred like Centred: "Problem Title" has 13 characters, so 40 - 6 = 34
    // spaces. Each title line is padded to 256 characters: "A pile" plus 250 spaces, then a line
    // of 256 blanks.
    EXPECT_TRUE(Has_Block(rep, {"", rule, std::string(34, ' ') + "Problem Title", rule, "",
                                "A pile" + std::string(250, ' '), std::string(256, ' ')}));
    // Each label is padded to 55 characters so the "=" lands in column 56. The radians line has an
    // empty label.
    EXPECT_TRUE(Has_Block(rep, {To56("Ground Slope Angle") + "=       28.648 degrees",
                                To56("") + "=        0.500 radians", "",
                                To56("Pile Batter Angle") + "=        0.000 degrees", To56("") + "=        0.000 radians",
                                "", ""}));
    // "Static Loading Type" has 19 characters and is centred from 40 - 9 = 31 spaces.
    EXPECT_TRUE(Has_Block(rep, {std::string(31, ' ') + "Static Loading Type", rule, "",
                                "Static loading criteria were used when computing p-y curves for all analyses.", "",
                                ""}));
    const std::vector<std::string> msg = Split_Lines(ch.messages_text());
    EXPECT_GE(Line_Index(msg, "Output of input data completed"), 0);
}

// The blocks come in the order of the report's outline, each when its
// option asks for it; the LRFD groups take the place of the pile-head loading.
TEST_F(InputEchoTest, BlocksInReportOrder) {
    const std::vector<std::string> order = {
        "Files Used for Analysis",
        "Date and Time of Analysis",
        "Problem Title",
        "Program Options and Settings",
        "Control Data for Pile-head Stiffness Computations",
        "Control Data for Pushover Analysis",
        "Control Data for Pile Buckling Analysis",
        "Ground Slope and Pile Batter Angles",
        "Soil and Rock Layering Information",
        "Summary of Input Soil Properties",
        "Static Loading Type",
        "Pile-head Loading and Pile-head Fixity Conditions",
        "Shear Resistance Curve at Pile Tip",
    };
    struct Case {
        bool lrfd, narrow;
    };
    // Three variants are checked: the wide report, LRFD groups, and the narrow report.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.lrfd ? "LRFD" : c.narrow ? "narrow" : "wide");
        Set_Sound_Job();
        AnalysisOptions& o = edit_options();
        // All four optional controls are switched on, so each optional heading has a reason to
        // appear.
        o.b_ComputeKmatrix = o.b_ComputePushover = o.b_ComputePileBuckling = o.b_UseTipShear = true;
        o.b_UseLRFD = c.lrfd;
        o.b_PrintNarrowReport = c.narrow;
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Echo_Input_Data());
        EXPECT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = ch.report_text();
        // Each heading must be found strictly after the one before it. Starting from 0 means the
        // first heading cannot sit at the very start of the report.
        std::size_t last = 0;
        for (const std::string& h : order) {
            const std::size_t at = rep.find(h);
            // LRFD groups replace the pile-head loading heading, and the narrow report leaves out
            // the soil property summary.
            const bool absent = (c.lrfd && h == "Pile-head Loading and Pile-head Fixity Conditions") ||
                                (c.narrow && h == "Summary of Input Soil Properties");
            if (absent) {
                EXPECT_EQ(at, std::string::npos) << h;
                continue;
            }
            // ASSERT ends the test at a missing heading, since comparing npos against the last
            // position would mean nothing.
            ASSERT_NE(at, std::string::npos) << h;
            EXPECT_GT(at, last) << h;
            last = at;
        }
    }
}

// A run of the bending properties only checks the pile points alone.
TEST_F(InputEchoTest, EIOnlyRunChecksOnlyThePilePoints) {
    Set_Sound_Job();
    edit_options().i_Analysis_Type = i_Analysis_EI_Only;
    // Soil to 10 above a 40 ft tip would be error 18 in a full analysis. A bending-properties run
    // still completes with 0 and echoes no ground slope block.
    edit_soil_profile().XLayerBottom[1] = 10.0;
    CapturedChannels ch;
    test::Expect_Result_Matches_Status(Echo_Input_Data());
    EXPECT_EQ(run_status().i_Error_Code, 0);
    EXPECT_EQ(ch.report_text().find("Ground Slope"), std::string::npos);
}

// The ground surface line of the output depths follows the report's decimal
// symbol, as the table above it does.
TEST_F(InputEchoTest, OutputDepthsWithDecimalComma) {
    Set_Sound_Job(IUNITS_SI);
    edit_soil_profile().Ground_Surface_Depth = 2.0;
    edit_soil_profile().Unit_Weight_Point_Depth[1] = 2.0;
    Set_Output_Depths({2.0, 10.5});
    // With a comma as the decimal symbol, the depth 10.5 below a ground surface at 2.0 shows as
    // 10,500 and 8,500, and the ground line shows 2,0000.
    CapturedChannels ch(',');
    test::Expect_Result_Matches_Status(Echo_Input_Data());
    const std::vector<std::string> rep = Split_Lines(ch.report_text());
    EXPECT_GE(Line_Index(rep, "  2                10,500                      8,500"), 0);
    EXPECT_GE(Line_Index(rep, "Depth of ground surface below top of pile = 2,0000 m"), 0);
}

TEST_F(InputEchoTest, OutputDepthsTable) {
    struct Case {
        int units;
        std::string label;
    };
    for (const Case& c : {Case{IUNITS_USCS, "ft"}, Case{IUNITS_SI, "m"}}) {
        SCOPED_TRACE(c.label);
        Set_Sound_Job(c.units);
        edit_soil_profile().Ground_Surface_Depth = 2.0;
        edit_soil_profile().Unit_Weight_Point_Depth[1] = 2.0;
        // Depths at the ground surface and at the tip are both kept.
        Set_Output_Depths({2.0, 10.5, 40.0});
        // User y-values are given for point 2 only, so only that curve gets a y-value table.
        edit_problem_data().PY_Output_Depths[2].Num_User_Y = 2;
        edit_problem_data().PY_Output_Depths[2].User_Y[1] = 0.1;
        edit_problem_data().PY_Output_Depths[2].User_Y[2] = 2.5;
        CapturedChannels ch;
        test::Expect_Result_Matches_Status(Echo_Input_Data());
        EXPECT_EQ(run_status().i_Error_Code, 0);
        // The depths at the ground surface and at the tip both stay in the list.
        EXPECT_EQ(problem_data().Num_PY_Output_Depths, 3);
        const std::vector<std::string> rep = Split_Lines(ch.report_text());
        const std::string rule(80, '-');
        // The y-values carry a length label, in under USCS, while the depth columns carry ft.
        // Under SI, both read m.
        const std::string length_label = c.units == IUNITS_USCS ? "in" : "m";
        const std::vector<std::string> want = {
            "",
            rule,
            std::string(20, ' ') + "Specified Depths for Output of p-y Curves",
            rule,
            "",
            "Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
            "(Note that load-transfer values are computeded at the specified depths and ",
            "may differ from values computed at nodal points )",
            "",
            "",
            "Depth      Depth Below Pile Head      Depth Below Ground Surface",
            " No." + std::string(17, ' ') + c.label + std::string(27 - c.label.size(), ' ') + c.label,
            "-----      ---------------------      --------------------------",
            "  1                 2.000                      0.000",
            "  2                10.500                      8.500",
            "  3                40.000                     38.000",
            "",
            "Depth of ground surface below top of pile = 2.0000 " + c.label,
            "User-specified y-values for p-y curve 2 at 10.500 " + c.label,
            "",
            "Point          y-value    ",
            " No.              " + length_label,
            "-----     ----------------",
            "  1" + std::string(7, ' ') + "    0.100000",
            "  2" + std::string(7, ' ') + "    2.500000",
            "",
            "",
            "",
            "",
        };
        // The block is found by its title line and then backed up two lines, to the empty line and
        // rule before it.
        const int at = Line_Index(rep, want[2]) - 2;
        ASSERT_GE(at, 0);
        // Each line is compared in order from that point. at() throws if the report ends before
        // the expected block does.
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rep.at(at + k), want[k]) << "line " << k;
    }
}

// Through a whole run: the echo follows the reading, and the test switch
// ends a sound job right after it.
TEST_F(InputEchoTest, RunStopsAfterTheEcho) {
    // The job has one 40 ft section, one soil layer from 0 to 50 and two printed curves. The first
    // curve is at 10; each case supplies the second.
    const std::string head =
        "KAVROX9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
        "ConvergenceTolerance\n1e-5\nPrintPYCurves YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n40\n3\n29000000\n24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n"
        "SOIL LAYERS\n1\n1 0 50\n110 500 0.02\n110 500 0.02\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n";
    struct Case {
        const char* last_depth;
        int result;
    };
    // A second curve at the 40 ft tip completes, while one at 41 ends with 130.
    for (const Case& c : {Case{"2 40\n", 0}, Case{"2 41\n", 130}}) {
        test::JobDir job;
        job.write_job(head + c.last_depth + "END\n");
        // The switch is cleared right after the run, so later tests run whole jobs.
        job_control().b_Stop_After_Echo = true;
        const int result = job.run();
        job_control().b_Stop_After_Echo = false;
        EXPECT_EQ(result, c.result) << c.last_depth;
        const std::string msg = job.messages();
        EXPECT_EQ(msg.find("Output of input data completed") != std::string::npos, c.result == 0);
        // The depths table is written in both cases, before the depth check can end the run.
        EXPECT_NE(job.report().find("Specified Depths for Output of p-y Curves"), std::string::npos);
        if (c.result) {
            EXPECT_NE(job.report().find("Input Point 2 at 41.00 ft was not printed because it is below the pile tip."),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kavro
