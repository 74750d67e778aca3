// The program options block: its lines by option, the cycle count, the reset
// of a convergence tolerance of 0, EI-only runs; and the first blocks of the
// report of a US and an SI job run whole, with a fixed clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "input/job_model_edit.h"
#include "input/options.h"
#include "input/settle_job_model.h"
#include "report/banner.h"
#include "report/options_echo.h"
#include "echo_lines.h"
#include "report_fixture.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Banner_Lines;
using test::CapturedChannels;
using test::Centred;
using test::Heading;
using test::Line_Index;
using test::Split_Lines;
using test::To56;

// What a job without a ComputeEIOnly line says of its sections' bending.
const std::string kElasticEILine1 =
    " - No nonlinear bending analysis: the sections keep their elastic EI at every moment";
// The whole-job tests expect this line directly below kElasticEILine1, with both placed between
// the loading line and the units heading.
const std::string kElasticEILine2 = "   (the option line ComputeEIOnly NO asks for the bending analysis)";

// Every loop iteration below calls this, so each case starts from cleared storage with the same
// full-analysis job.
void Set_Full_Job(int units) {
    Reset_All_Storage();
    AnalysisOptions& o = edit_options();
    o.IUNITS = units;
    o.i_Analysis_Type = i_Analysis_Full;
    o.Iterations_Limit = 100;
    o.Convergence_Tolerance = 1e-5;
    o.Max_Deflection_Limit = 100.0;
    o.Num_Pile_Increments = 100;
    o.i_Print_Increment = 1;
    // "POINT" makes numbers print with decimal points; the EI-only test switches to "COMMA".
    job_control().Decimal_Mode = "POINT";
    // The labels must follow IUNITS, since the tolerance line ends with the length label: "in",
    // "m", or "L" for units code 3.
    Set_Unit_Labels(units);
}

// The capture lives only for this call, so the lines hold nothing but what Write_Program_Options
// wrote.
std::vector<std::string> Options_Lines() {
    CapturedChannels ch;
    Write_Program_Options();
    return Split_Lines(ch.report_text());
}

// Line_Index gives -1 for a line that is not found, so any index of 0 or more means the line is
// present.
bool Has_Line(const std::vector<std::string>& lines, const std::string& l) { return Line_Index(lines, l) >= 0; }

class OptionsEchoTest : public ::testing::Test {
protected:
    // There is no SetUp; each case calls Set_Full_Job itself, and TearDown clears whatever the
    // last case left.
    void TearDown() override { Reset_All_Storage(); }
};

// 10.7 is truncated to 10, not rounded to 11. 5000 is right-aligned in the 12-character field.
// 1e30 does not fit and fills the field with 12 asterisks.
TEST_F(OptionsEchoTest, CycleCountTruncatedIntoItsField) {
    struct Case {
        double cycles;
        std::string field;
    };
    for (const Case& c : {Case{10.7, "          10"}, Case{5000.0, "        5000"}, Case{1e30, "************"}}) {
        SCOPED_TRACE(c.cycles);
        Set_Full_Job(IUNITS_USCS);
        edit_options().b_Loading_Cyclic = true;
        edit_options().Num_Cycles = c.cycles;
        const std::vector<std::string> rep = Options_Lines();
        const int at = Line_Index(rep, " - Cyclic loading specified");
        ASSERT_GE(at, 0);
        // The count is on the line right after the cyclic line, its label padded by To56 before "=
        // ".
        EXPECT_EQ(rep.at(at + 1), To56(" - Number of cycles of loading") + "= " + c.field + " cycles ");
        // The cyclic line replaces the static one instead of being added to it.
        EXPECT_FALSE(Has_Line(rep, " - Static loading specified"));
    }
}

TEST_F(OptionsEchoTest, LinesOfTheOptionalLoadsAndAnalyses) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so a plain function pointer can hold each one.
        void (*set)(AnalysisOptions&);
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> cases = {
        {"both distributed-load flags",
         [](AnalysisOptions& o) { o.b_UseDistributedLoading_One = o.b_UseDistributedLoading_All = true; },
         {" - Analysis includes loading by one distributed lateral load acting on pile",
          " - Analysis includes loading by multiple distributed lateral loads acting on pile"},
         {" - No distributed lateral loads are entered"}},
        {"one soil movement profile", [](AnalysisOptions& o) { o.b_UseSoilMovement_One = true; },
         {" - Analysis includes loading by one lateral soil movement profile acting on pile"},
         {" - Loading by lateral soil movements acting on pile not selected",
          " - Analysis includes loading by multiple lateral soil movement profiles acting on pile"}},
        {"every optional analysis",
         [](AnalysisOptions& o) {
             // The chained assignment sets all three flags to true.
             o.b_UsePYModifiers = o.b_UseTipShear = o.b_ComputeKmatrix = true;
             o.b_ComputePushover = o.b_ComputePileBuckling = true;
         },
         {" - Analysis uses p-y modification factors for p-y curves",
          " - Analysis includes tip shear resistance for short pile or shaft",
          " - Compute pile-head foundation stiffness matrix  ",
          " - Compute push-over analysis of pile for specified deflections",
          " - Compute buckling analysis of pile for specified loading"},
         {" - Push-over analysis of pile not selected", " - Buckling analysis of pile not selected"}},
        {"LRFD", [](AnalysisOptions& o) { o.b_UseLRFD = true; },
         {" - Use Load and Resistance Factors (LRFD) in computations"},
         {" - Use unfactored loads in computations (conventional analysis)"}},
        {"summary only, p-y curves, narrow",
         [](AnalysisOptions& o) {
             o.b_PrintSummaryOnly = true;
             o.b_PrintPYCurves = true;
             // Narrow printing replaces the wide-format line and adds the note about omitted
             // output.
             o.b_PrintNarrowReport = true;
         },
         {" - Report only summary tables of pile-head deflection, maximum bending moment,",
          "   and maximum shear force in output report file.",
          " - p-y curves computed and reported at user-specified depths", " - Print using narrow report formats",
          "   (Note: Some output information is omitted from the narrow report formats)"},
         {"   soil reaction are printed for full length of pile.", " - Print using wide report formats"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Full_Job(IUNITS_USCS);
        c.set(edit_options());
        const std::vector<std::string> rep = Options_Lines();
        for (const std::string& l : c.present) EXPECT_TRUE(Has_Line(rep, l)) << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(Has_Line(rep, l)) << l;
    }
}

// A tolerance of 0, or a negative one, is echoed as given; then the program notes its reset. The
// SI value is the US one converted: 1e-6 in x 0.0254 = 2.54e-8 m. Units code 3 prints "L" and
// takes the SI note and value.
TEST_F(OptionsEchoTest, ToleranceOfZeroIsReset) {
    struct Case {
        int units;
        double given;
        std::string tolerance_line, note;
        double used;
    };
    const std::string us_note = "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)";
    const std::string si_note = "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)";
    const Case cases[] = {
        {IUNITS_USCS, 0.0, "=   0.0000E+00 in", us_note, 1e-6},
        {IUNITS_USCS, -1e-5, "=  -0.1000E-04 in", us_note, 1e-6},
        {IUNITS_SI, 0.0, "=   0.0000E+00 m", si_note, 2.54e-8},
        {3, 0.0, "=   0.0000E+00 L", si_note, 2.54e-8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Set_Full_Job(c.units);
        edit_options().Convergence_Tolerance = c.given;
        const std::vector<std::string> rep = Options_Lines();
        // The value as given comes first, the note at the end of the block.
        const int line = Line_Index(rep, To56(" - Deflection tolerance for convergence") + c.tolerance_line);
        const int note = Line_Index(rep, c.note);
        ASSERT_GE(line, 0);
        ASSERT_GE(note, 0);
        EXPECT_LT(line, note);
        // The note comes last in the block, after the wide-format line, followed only by the four
        // closing empty lines.
        EXPECT_EQ(rep.at(note - 1), " - Print using wide report formats");
        EXPECT_EQ(std::vector<std::string>(rep.begin() + note + 1, rep.end()),
                  (std::vector<std::string>{"", "", "", ""}));
        // The echo only says so; the set-up takes the default.
        EXPECT_EQ(options().Convergence_Tolerance, c.given);
        // Only this step replaces the tolerance; the echo before it left the given value in place.
        Settle_Job_Model();
        EXPECT_EQ(options().Convergence_Tolerance, c.used);
    }
}

// An EI-only run prints no analysis-control, loading or optional-analysis lines. With a tolerance
// of 0 it writes no reset note and leaves the value at 0.
TEST_F(OptionsEchoTest, EIOnlyRunPrintsItsLinesOnly) {
    Set_Full_Job(IUNITS_SI);
    edit_options().i_Analysis_Type = i_Analysis_EI_Only;
    edit_options().Convergence_Tolerance = 0.0;   // an EI-only run needs none
    job_control().Decimal_Mode = "COMMA";
    std::vector<std::string> want = Heading("Program Options and Settings");
    want.insert(want.end(), {"Computational Options:", " - Compute nonlinear bending properties of pile only",
                             "Engineering Units Used for Data Input and Computations:",
                             " - International System Units (kilonewtons, meters, millimeters)", "", "Output Options:",
                             " - Output files use decimal commas to denote decimal symbols.",
                             " - Print using wide report formats", "", "", ""});
    EXPECT_EQ(Options_Lines(), want);
    EXPECT_EQ(options().Convergence_Tolerance, 0.0);
}

// Only a job without the bending analysis says that its sections keep their
// elastic EI, right under the kind of its loading; every other job's lines
// are as they were.
TEST_F(OptionsEchoTest, ElasticEILinesOnlyWithoutTheBendingAnalysis) {
    // The elastic-EI lines follow the loading line only for an elastic analysis, with or without
    // LRFD. For a full run and for an EI-only run, the units heading comes directly after.
    struct Case {
        int analysis;
        bool lrfd;
        const char* loading_line;   // the line the two follow, if they are written
        bool written;
    };
    const Case cases[] = {
        {i_Analysis_Elastic, false, " - Use unfactored loads in computations (conventional analysis)", true},
        {i_Analysis_Elastic, true, " - Use Load and Resistance Factors (LRFD) in computations", true},
        {i_Analysis_Full, false, " - Use unfactored loads in computations (conventional analysis)", false},
        {i_Analysis_Full, true, " - Use Load and Resistance Factors (LRFD) in computations", false},
        {i_Analysis_EI_Only, false, " - Compute nonlinear bending properties of pile only", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analysis);
        // Two traces, so a failure names both the analysis type and the LRFD flag.
        SCOPED_TRACE(c.lrfd);
        Set_Full_Job(IUNITS_USCS);
        edit_options().i_Analysis_Type = c.analysis;
        edit_options().b_UseLRFD = c.lrfd;
        const std::vector<std::string> rep = Options_Lines();
        const int at = Line_Index(rep, c.loading_line);
        ASSERT_GE(at, 0);
        EXPECT_EQ(Has_Line(rep, kElasticEILine1), c.written);
        EXPECT_EQ(Has_Line(rep, kElasticEILine2), c.written);
        const std::string next = c.written ? kElasticEILine1 : "Engineering Units Used for Data Input and Computations:";
        EXPECT_EQ(rep.at(at + 1), next);
    }
}

// A fixed clock makes the date block exact: the fields match "December 31, 2023" and "23:59:07" in
// Date_Lines.
Local_Date_Time Fixed_Clock() { return {2023, 12, 31, 23, 59, 7}; }

// The job's files named with their full path in NAMES.DAT; the run stops
// once the input is echoed.
std::string Run_Job(const test::JobDir& job, const std::string& options, int decimal_mode) {
    // NAMES.DAT lists four full paths in this order: input, report, plot and run messages.
    const std::string dir = job.path().string() + "/";
    job.write("NAMES.DAT", dir + "input.dat\n" + dir + "report.out\n" + dir + "plot.out\n" + dir + "messages.out\n");
    // Four empty lines follow the title, and the OPTIONS block is closed before END. The pile and
    // soil data come from With_Pile_And_Soil.
    job.write("input.dat", "KAVROX9\n" + test::With_Pile_And_Soil("TITLE\nBanner job\n\n\n\n\nOPTIONS\n" + options +
                                                                  "END OPTIONS\nEND\n"));
    // The previous clock is kept and restored after the run, so tests run later do not see the
    // fixed date.
    const Local_Clock before = Set_Local_Clock(Fixed_Clock);
    // job_control is shared storage that this helper does not reset, so the stop flag is cleared
    // right after the run.
    job_control().b_Stop_After_Echo = true;
    // The US test passes 1 and expects decimal points; the SI test passes 2 and expects decimal
    // commas.
    const int result = job.run(9008, decimal_mode);
    job_control().b_Stop_After_Echo = false;
    Set_Local_Clock(before);
    EXPECT_EQ(result, 0);
    return job.report();
}

// The job directory as the report prints it: without a drive ("C:" on
// Windows), which only the run-message file keeps.
std::string Report_Directory(const test::JobDir& job) {
    std::string dir = job.path().string() + "/";
    // The drive is removed only when the second character is a colon, so "C:/jobs/" becomes
    // "/jobs/" and a path without a drive stays as it is.
    if (dir.size() >= 2 && dir[1] == ':') dir.erase(0, 2);
    return dir;
}

std::vector<std::string> Date_Lines() {
    std::vector<std::string> l = Heading("Date and Time of Analysis");
    // The date part is 15 spaces plus 24 characters, 39 in all. It is padded with 11 spaces so
    // that "Time:" starts at column 50.
    const std::string date = std::string(15, ' ') + "Date:  December 31, 2023";
    l.insert(l.end(), {date + std::string(50 - date.size(), ' ') + "Time:  23:59:07", "", ""});
    return l;
}

// Both whole-job inputs select no optional load or analysis, so both expect this same run of
// lines.
std::vector<std::string> Optional_Analyses_Not_Selected() {
    return {"Loading Type and Number of Cycles of Loading:",
            " - Static loading specified",
            "",
            " - Use of p-y modification factors for p-y curves not selected",
            " - No distributed lateral loads are entered",
            " - Loading by lateral soil movements acting on pile not selected",
            " - Input of shear resistance at the pile tip not selected",
            " - Computation of pile-head foundation stiffness matrix not selected",
            " - Push-over analysis of pile not selected",
            " - Buckling analysis of pile not selected",
            ""};
}

// The lines from the first one equal to first, as many as want holds.
void Expect_Lines_From(const std::vector<std::string>& rep, const std::vector<std::string>& want, int at) {
    ASSERT_GE(at, 0);
    // These checks stop the helper before it reads past the report when the start line was not
    // found or too few lines follow. Being ASSERTs in a void function, they end only this helper.
    ASSERT_LE(at + want.size(), rep.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rep[at + k], want[k]) << "line " << k;
}

// PrintSummaryOnly NO reads the next line, 5, as the printing increment, which the options block
// echoes as "= 5".
TEST(WholeJobHead, USCustomaryWide) {
    test::JobDir job;
    const std::string rep_text = Run_Job(job,
                                         "Units USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                                         "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\nPrintSummaryOnly NO\n5\n",
                                         1);
    const std::vector<std::string> rep = Split_Lines(rep_text);
    std::vector<std::string> head = Banner_Lines();
    for (const auto& l : Heading("Files Used for Analysis")) head.push_back(l);
    head.insert(head.end(), {"Path to file locations:", Report_Directory(job), "",
                             "Name of input data file:      ", "input.dat", "", "Name of output report file:   ",
                             "report.out", "", "Name of plot output file:     ", "plot.out", "",
                             "Name of runtime message file: ", "messages.out", "", ""});
    for (const auto& l : Date_Lines()) head.push_back(l);
    // Banner, file block and date block must fill the report from its first line, each file name
    // on the line after its label.
    Expect_Lines_From(rep, head, 0);

    std::vector<std::string> opts = {"Computational Options:",
                                     " - Use unfactored loads in computations (conventional analysis)",
                                     kElasticEILine1,
                                     kElasticEILine2,
                                     "Engineering Units Used for Data Input and Computations:",
                                     " - US Customary System Units (pounds, feet, inches)",
                                     "",
                                     "Analysis Control Options:",
                                     To56(" - Maximum number of iterations allowed") + "=          100",
                                     To56(" - Deflection tolerance for convergence") + "=   0.1000E-04 in",
                                     To56(" - Maximum allowable deflection") + "=     100.0000 in",
                                     To56(" - Number of pile increments") + "=          100",
                                     ""};
    for (const auto& l : Optional_Analyses_Not_Selected()) opts.push_back(l);
    opts.insert(opts.end(), {"Output Options:", " - Output files use decimal points to denote decimal symbols.",
                             " - Values of pile-head deflection, bending moment, shear force, and ",
                             "   soil reaction are printed for full length of pile.",
                             To56(" - Printing Increment (nodal spacing of output points)") + "= 5",
                             " - No p-y curves to be computed and reported for user-specified depths",
                             " - Print using wide report formats", "", "", ""});
    Expect_Lines_From(rep, opts, Line_Index(rep, "Computational Options:"));
    // The centred heading sits three lines above the options block, with the heading's other lines
    // between.
    EXPECT_EQ(rep.at(Line_Index(rep, "Computational Options:") - 3), Centred("Program Options and Settings"));

    const std::vector<std::string> msg = Split_Lines(job.messages());
    const int at = Line_Index(msg, "Path to file locations:       ");
    ASSERT_GE(at, 0);
    // The message file keeps the path as the file system gives it, drive included, unlike the
    // report.
    EXPECT_EQ(msg.at(at + 1), job.path().string() + "/");
}

TEST(WholeJobHead, SINarrowWithDecimalComma) {
    test::JobDir job;
    const std::string rep_text =
        Run_Job(job,
                "Units SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
                "ConvergenceTolerance\n0.0000254\nPrintSummaryOnly YES\nPrintNarrowReport YES\n",
                2);
    const std::vector<std::string> rep = Split_Lines(rep_text);
    const std::string dir = job.path().string() + "/";
    auto in80 = [](const std::string& s) { return s + std::string(80 - s.size(), ' '); };
    std::vector<std::string> head = Banner_Lines();
    for (const auto& l : Heading("Files Used for Analysis")) head.push_back(l);
    // This layout writes longer labels, pads each name and the directory to 80 characters, and
    // goes straight into the date block after the last file name.
    head.insert(head.end(), {"Path to file locations on this computer:", in80(Report_Directory(job)), "",
                             "Name of the input data file:      ", in80("input.dat"), "",
                             "Name of the output report file:   ", in80("report.out"), "",
                             "Name of the plot output file:     ", in80("plot.out"), "",
                             "Name of the runtime message file: ", in80("messages.out")});
    for (const auto& l : Date_Lines()) head.push_back(l);
    Expect_Lines_From(rep, head, 0);

    std::vector<std::string> opts = {"Computational Options:",
                                     " - Use unfactored loads in computations (conventional analysis)",
                                     kElasticEILine1,
                                     kElasticEILine2,
                                     "Engineering Units Used for Data Input and Computations:",
                                     " - International System Units (kilonewtons, meters, millimeters)",
                                     "",
                                     "Analysis Control Options:",
                                     To56(" - Maximum number of iterations allowed") + "=          100",
                                     To56(" - Deflection tolerance for convergence") + "=   0,2540E-04 m",
                                     To56(" - Maximum allowable deflection") + "=       2,5400 m",
                                     To56(" - Number of pile increments") + "=          100",
                                     ""};
    for (const auto& l : Optional_Analyses_Not_Selected()) opts.push_back(l);
    // Summary-only output drops the full-length lines and the printing-increment line, and narrow
    // output adds the omitted-information note.
    opts.insert(opts.end(), {"Output Options:", " - Output files use decimal commas to denote decimal symbols.",
                             " - Report only summary tables of pile-head deflection, maximum bending moment,",
                             "   and maximum shear force in output report file.",
                             " - No p-y curves to be computed and reported for user-specified depths",
                             " - Print using narrow report formats",
                             "   (Note: Some output information is omitted from the narrow report formats)", "", "",
                             ""});
    Expect_Lines_From(rep, opts, Line_Index(rep, "Computational Options:"));

    const std::vector<std::string> msg = Split_Lines(job.messages());
    // In the message file the label is padded with spaces, and the next line holds the full
    // directory, drive included, without padding.
    const int at = Line_Index(msg, "Path to file locations on this computer:       ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(msg.at(at + 1), dir);
}

}  // namespace
}  // namespace kavro
