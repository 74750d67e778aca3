// The keyword loop, the OPTIONS block and the short blocks, through whole
// runs of small input files. The runs stop once the input is read, so a file
// that reads cleanly ends with status 0.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

// Forwards to the test helper and returns the run's status. Each body starts after the program
// identifier line, so a file read from disk has that first line removed before it is passed in.
int Run_Input(const JobDir& job, const std::string& body) { return test::Run_Input_Only(job, body); }

// These are the four control options, each with its value on the following line. A full analysis
// needs them together with Units, and the rows that drop any one of them end with Error 93 naming
// that option.
const std::string kControls =
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\n";

// An OPTIONS block with the required options in US units and the extra lines.
std::string Opts(const std::string& extra = "") { return "OPTIONS\nUnits USCS\n" + kControls + extra + "END OPTIONS\n"; }

// Pads a line with blanks to 256 characters, the width at which the Error 99 block shows it. For
// example, "Units US" has 8 characters, so it gets 248 blanks. The line must be at most 256
// characters long.
std::string Padded(const std::string& line) { return line + std::string(256 - line.size(), ' '); }

// The Input Error 99 block showing a line as read.
std::string Block99(const std::string& line) {
    // The blank lines on both sides are part of the searched text, so a row matches only the whole
    // block. An empty line is shown as 256 blanks.
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
           Padded(line) + "\n\n\n";
}

// The text must already hold the value as the reader prints it, with three decimals: a
// p-multiplier read as -1 appears as "-1.000".
std::string Block51(const std::string& what) {
    return "\n\n**** Input Data Error No. 51 ****\n\n" + what + " is out of range.\n\n";
}

// The value is shown with three decimals, so an input of -135.5 is expected as "-135.500" and 90
// as "90.000".
std::string Block58(const std::string& angle, const std::string& value) {
    return "\n\n**** Input Data Error No. 58 ****\n\nThe " + angle + " angle of " + value +
           " degrees is not between -90 and 90 degrees.\n\n";
}

// The range is the inclusive pair of limits as printed, for example "0 and 80" for GROUPEFF. A
// count of 81 is then the first one refused.
std::string Block91(const std::string& count, const std::string& block, const std::string& range) {
    return "\n\n**** Input Data Error No. 91 ****\n\nThe count " + count + " read in block " + block +
           " must lie between " + range + ".\n\n";
}

// Error 93 comes from the check made after END. It names the first required option that is
// missing, so Units is named when there is no OPTIONS block at all.
std::string Block93(const std::string& option) {
    return "\n\n**** Input Data Error No. 93 ****\n\nThe option " + option +
           " is missing from the OPTIONS block; this analysis needs it.\n\n";
}

// Error 76 is raised when a block whose values depend on the unit system is met while no system
// has yet been set.
std::string Block76(const std::string& block) {
    return "\n\n**** Input Data Error No. 76 ****\n\nThe block " + block +
           " comes before the Units option; put the OPTIONS block first.\n\n";
}

// Error 69 carries a whole sentence that names the block and the code that was refused, so rows
// pass that sentence in full.
std::string Block69(const std::string& text) { return "\n\n**** Input Data Error No. 69 ****\n\n" + text + "\n\n"; }

// This advisory follows Errors 65 and 66, the US-unit tolerance limits.
const std::string kTolUS = "The recommended value for convergence tolerance is 0.00001 inches.\n\n";
// This advisory follows Errors 67 and 68, the SI tolerance limits.
const std::string kTolSI = "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n";

// Each row is one whole run on a fresh job directory. Wherever a row checks a numbered error
// block, its status is 100 plus the error number: Error 99 gives 199 and Error 93 gives 193.
struct FileCase {
    const char* name;
    std::string body;      // after the program identifier
    // This is the status Run_Input must return; 0 means the input was read without error.
    int result;
    // The text is searched as a substring of the report, so a row may give just part of a block.
    std::string text;      // expected in the report ("" : not checked)
    // The check works both ways. True requires the text in the message file, and false requires it
    // to be absent there. As one example, the iterations-limit block appears in the report only.
    bool in_messages;      // the same text expected in the run-message file
};

// The rows fix these matching rules. A keyword may carry trailing blanks but not leading blanks or
// other letter case. An empty line between blocks is refused. Limits are inclusive at both ends:
// 40 and 500 increments pass, while 39 and 501 fail.
const FileCase kFileCases[] = {
    // The keyword loop.
    {"keyword with trailing blanks", Opts() + "TITLE   \na\nb\nc\nd\ne\nEND  \n", 0, "", false},
    {"keyword with leading blanks", Opts() + "  TITLE\nEND\n", 199, Block99("  TITLE"), true},
    {"keyword in other letter case", Opts() + "Title\nEND\n", 199, Block99("Title"), true},
    {"empty line between blocks", Opts() + "\nEND\n", 199, Block99(""), true},
    {"end of file before END", Opts(), 190,
     "\n\n**** Input Data Error No. 90 ****\n\nThe input data file ended before the keyword END.\n\n", true},
    {"end of file inside a block", Opts() + "TITLE\nonly one line\n", 190,
     "\n\n**** Input Data Error No. 90 ****\n\nThe input data file ended before the keyword END.\n"
     "The file ended while reading the block TITLE.\n\n",
     true},
    {"OPTIONS without END OPTIONS", "OPTIONS\nUnits USCS\n", 190, "The file ended while reading the block OPTIONS.\n",
     true},
    {"bad value in a block", Opts() + "TIP SHEAR\n1\n1 abc 3\nEND\n", 199, Block99("1 abc 3"), true},
    // Blocks whose values depend on the unit system, met before it.
    {"SECTIONS before Units", "SECTIONS\n1\nEND\n", 176, Block76("SECTIONS"), true},
    {"LOADING before Units", "LOADING\n1\nEND\n", 176, Block76("LOADING"), true},
    {"SOIL MOVEMENTS before Units", "OPTIONS\nEND OPTIONS\nSOIL MOVEMENTS\n1\nEND\n", 176, Block76("SOIL MOVEMENTS"),
     true},
    // A Units line of no known system is shown as it stands, before any
    // block is blamed for coming before it.
    {"Units of no known system", "OPTIONS\nUnits US\nEND OPTIONS\nSECTIONS\n1\nEND\n", 199, Block99("Units US"), true},
    {"Units without a system", "OPTIONS\nUnits\nEND OPTIONS\nEND\n", 199, Block99("Units"), true},
    {"Units of no known system after a known one", Opts("Units metric\n") + "END\n", 199, Block99("Units metric"),
     true},
    {"Units of a system in other letter case", Opts("Units si\n") + "END\n", 199, Block99("Units si"), true},
    {"SOIL LAYERS may come before Units", "SOIL LAYERS\n1\n1 0 50\n110 500 0.02\n110 500 0.02\n" + Opts() + "END\n",
     0, "", false},
    // Read, then the echo finds a pile without property points.
    {"SECTIONS after Units", Opts() + "SECTIONS\n0\nEND\n", 117, "", false},
    {"LOADING after Units", Opts() + "LOADING\n1\n1 1 10 0 0 0\nEND\n", 0, "", false},
    {"SOIL MOVEMENTS after Units, no option", Opts() + "SOIL MOVEMENTS\n1\nEND\n", 199, Block99("1"), true},
    // Required options, checked after END.
    {"no OPTIONS block", "TITLE\na\nb\nc\nd\ne\nEND\n", 193, Block93("Units"), true},
    {"Units only, full analysis", "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 193, Block93("NumberPileIncrements"), true},
    {"Units only, ComputeEIOnly NO", "OPTIONS\nUnits SI\nComputeEIOnly NO\nEND OPTIONS\nEND\n", 193,
     Block93("NumberPileIncrements"), true},
    {"Units only, EI-only analysis", "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n", 0, "", false},
    {"IterationsLimit missing",
     "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\n"
     "END OPTIONS\nEND\n",
     193, Block93("IterationsLimit"), true},
    {"MaxDeflectionLimit missing",
     "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nConvergenceTolerance\n1e-5\n"
     "END OPTIONS\nEND\n",
     193, Block93("MaxDeflectionLimit"), true},
    {"ConvergenceTolerance missing",
     "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
     "END OPTIONS\nEND\n",
     193, Block93("ConvergenceTolerance"), true},
    {"options split over blocks", "OPTIONS\nUnits USCS\nEND OPTIONS\nOPTIONS\nEND OPTIONS\nOPTIONS\n" + kControls +
                                      "END OPTIONS\nEND\n",
     0, "", false},
    // OPTIONS: value lines and their limits.
    {"40 increments", Opts("NumberPileIncrements\n40\n") + "END\n", 0, "", false},
    {"500 increments", Opts("NumberPileIncrements\n500\n") + "END\n", 0, "", false},
    {"39 increments", Opts("NumberPileIncrements\n39\n") + "END\n", 155,
     "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n\n"
     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.\n",
     true},
    {"501 increments", Opts("NumberPileIncrements\n501\n") + "END\n", 156,
     "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 500.\n\n"
     "Solution: Limit the number of pile increments to 500 or less.\n",
     true},
    {"30 iterations", Opts("IterationsLimit\n30\n") + "END\n", 0, "", false},
    {"1000 iterations", Opts("IterationsLimit\n1000\n") + "END\n", 0, "", false},
    {"29 iterations", Opts("IterationsLimit\n29\n") + "END\n", 181,
     "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 29 and is less than 30 "
     "iteractions\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n",
     false},
    {"1001 iterations", Opts("IterationsLimit\n1001\n") + "END\n", 181,
     "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n", false},
    {"print increment 0: the head alone", Opts("PrintSummaryOnly NO\n0\n") + "END\n", 0, "", false},
    {"print increment -1", Opts("PrintSummaryOnly NO\n-1\n") + "END\n", 191,
     Block91("-1", "OPTIONS", "0 and 2147483647"), true},
    {"deflection limit 0", Opts("MaxDeflectionLimit\n0\n") + "END\n", 175,
     "\n**** Input Data Error No. 75 ****\n\nProblem:  Input value for limiting pile deflection cannot be less than "
     "or equal to zero.\nSolution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
     "meters.\n\n",
     true},
    {"deflection limit 0.001", Opts("MaxDeflectionLimit\n0.001\n") + "END\n", 0, "", false},
    {"US tolerance 1e-10", Opts("ConvergenceTolerance\n1e-10\n") + "END\n", 0, "", false},
    {"US tolerance 0.1", Opts("ConvergenceTolerance\n0.1\n") + "END\n", 0, "", false},
    {"US tolerance too small", Opts("ConvergenceTolerance\n0.99e-10\n") + "END\n", 165,
     "\n**** Input Data Error No. 65 ****\n\nInput value for convergence tolerance is too small (less than 1E-10 "
     "inches).\n" + kTolUS,
     true},
    {"US tolerance too large", Opts("ConvergenceTolerance\n0.1000001\n") + "END\n", 166,
     "\n**** Input Data Error No. 66 ****\n\nInput value for convergence tolerance is too large (more than 0.1 "
     "inches). \n" + kTolUS,
     true},
    {"SI tolerance 1e-6", Opts("Units SI\nConvergenceTolerance\n0.000001\n") + "END\n", 0, "", false},
    {"SI tolerance 2.5e-12", Opts("Units SI\nConvergenceTolerance\n2.5e-12\n") + "END\n", 0, "", false},
    {"SI tolerance 0.00254", Opts("Units SI\nConvergenceTolerance\n0.00254\n") + "END\n", 0, "", false},
    {"SI tolerance too small", Opts("Units SI\nConvergenceTolerance\n2.4e-12\n") + "END\n", 167,
     "\n**** Input Data Error No. 67 ****\n\nInput value for convergence tolerance is too small (less than 2.5E-12 "
     "meters). \n" + kTolSI,
     true},
    {"SI tolerance 0.003", Opts("Units SI\nConvergenceTolerance\n0.003\n") + "END\n", 168,
     "\n**** Input Data Error No. 68 ****\n\nInput value of convergence tolerance too large (more than 2.54E-3 "
     "meters). \n" + kTolSI,
     true},
    {"tolerance before Units is not checked",
     "OPTIONS\nConvergenceTolerance\n5\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
     "MaxDeflectionLimit\n100\nEND OPTIONS\nEND\n",
     0, "", false},
    {"design code with a blank", Opts("ComputeInteraction YES\nACI 318\n") + "END\n", 199,
     "INPUT ERROR - Unrecognized command for interaction code option\n" + Block99("ComputeInteraction YES"), false},
    {"cycles line holding an option", Opts("Loading CYCLIC\nUseLRFD YES\n") + "END\n", 199, Block99("UseLRFD YES"),
     true},
    // Short blocks: option-switched blocks, counts, advisory lines.
    {"GROUPEFF off, count 0", Opts("UsePYModifiers NO\n") + "GROUPEFF\n0\nEND\n", 0, "", false},
    {"GROUPEFF off, count 2", Opts("UsePYModifiers NO\n") + "GROUPEFF\n2\n1 0.0 1.0 1.0\n2 9 1 1\nEND\n", 199,
     Block99("1 0.0 1.0 1.0"), true},
    {"GROUP EFFECT FACTORS on", Opts("UsePYModifiers YES\n") + "GROUP EFFECT FACTORS\n2\n1 0 1 1\n2 9 1 1\nEND\n", 0,
     "", false},
    {"GROUPEFF 81 points", Opts("UsePYModifiers YES\n") + "GROUPEFF\n81\nEND\n", 191,
     Block91("81", "GROUPEFF", "0 and 80"), true},
    {"GROUPEFF negative count", Opts() + "GROUPEFF\n-1\nEND\n", 191, Block91("-1", "GROUPEFF", "0 and 80"), true},
    // p-y modifiers: a p-multiplier of 0 is no resistance, a y-multiplier divides.
    {"GROUPEFF negative p-multiplier", Opts("UsePYModifiers YES\n") + "GROUPEFF\n2\n1 0 1 1\n2 9 -1 1\nEND\n", 151,
     Block51("p-y modifier point 2: p-multiplier = -1.000"), true},
    {"GROUPEFF zero y-multiplier", Opts("UsePYModifiers YES\n") + "GROUPEFF\n2\n1 0 1 0\n2 9 1 1\nEND\n", 151,
     Block51("p-y modifier point 1: y-multiplier = 0.000"), true},
    {"GROUPEFF negative y-multiplier", Opts("UsePYModifiers YES\n") + "GROUPEFF\n1\n1 0 0.5 -0.25\nEND\n", 151,
     Block51("p-y modifier point 1: y-multiplier = -0.250"), true},
    {"GROUPEFF p-multiplier 0", Opts("UsePYModifiers YES\n") + "GROUPEFF\n2\n1 0 0 1\n2 9 0 0.001\nEND\n", 0, "",
     false},
    // Ground slope and pile batter within 90 degrees either way.
    {"slope of 90 degrees", Opts() + "PILE BATTER AND SLOPE\n90\n0\nEND\n", 158, Block58("ground slope", "90.000"),
     true},
    {"batter of -90 degrees", Opts() + "PILE BATTER AND SLOPE\n-89.999\n-90\nEND\n", 158,
     Block58("pile batter", "-90.000"), true},
    {"slope and batter beyond, the slope first", Opts() + "PILE BATTER AND SLOPE\n-135.5\n400\nEND\n", 158,
     Block58("ground slope", "-135.500"), true},
    {"slope and batter just within", Opts() + "PILE BATTER AND SLOPE\n89.999\n-89.999\nEND\n", 0, "", false},
    {"pushover off", Opts("ComputePushover NO\n") + "PILE PUSHOVER ANALYSIS DATA\n0\nEND\n", 199, Block99("0"),
     true},
    {"buckling off", Opts() + "PILE BUCKLING ANALYSIS DATA\n0\nEND\n", 199, Block99("0"), true},
    {"p-y depths off", Opts("PrintPYCurves NO\n") + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nEND\n", 199,
     Block99("1"), true},
    {"p-y depths 101", Opts("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n", 191,
     Block91("101", "DEPTHS OF PRINTED P-Y CURVES", "0 and 100"), true},
    {"tip shear 53 points", Opts() + "TIP SHEAR\n53\nEND\n", 191, Block91("53", "TIP SHEAR", "0 and 52"), true},
    {"tip shear count -1 reads nothing", Opts() + "TIP SHEAR\n-1\nEND\n", 0, "", false},
    {"101 axial thrusts", Opts() + "AXIAL THRUST LOADS\n101\nEND\n", 191,
     Block91("101", "AXIAL THRUST LOADS", "0 and 100"), true},
    // Its advisory goes to the report only, which starts again once the input is read.
    {"stiffness 150 points, unused", Opts() + "FOUNDATION STIFFNESS\n0\n150\n0\nEND\n", 0, "", false},
    {"stiffness 150 points, used", Opts("ComputeKmatrix YES\n") + "FOUNDATION STIFFNESS\n0\n150\n0\nEND\n", 191,
     Block91("150", "FOUNDATION STIFFNESS", "0 and 101"), true},
    {"stiffness 101 points, used", Opts("ComputeKmatrix YES\n") + "FOUNDATION STIFFNESS\n2\n101\n0\n1.0\n0.01\nEND\n",
     0, "", false},
    {"pushover 150 steps", Opts("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n150\nEND\n", 191,
     "**** INPUT ERROR ****\n\nProblem:  The number of pushover steps = 150 and exceeds the maximum of 101\n" +
         Block91("150", "PILE PUSHOVER ANALYSIS DATA", "0 and 101"),
     false},
    {"buckling 150 steps", Opts("ComputePileBuckling YES\n") + "PILE BUCKLING ANALYSIS DATA\n0\n150\nEND\n", 191,
     "**** INPUT ERROR ****\n\nProblem:  The number of pile buckling steps = 150 and exceeds the maximum of 101\n" +
         Block91("150", "PILE BUCKLING ANALYSIS DATA", "0 and 101"),
     false},
    {"buckling negative steps", Opts("ComputePileBuckling YES\n") + "PILE BUCKLING ANALYSIS DATA\n0\n-2\nEND\n", 191,
     Block91("-2", "PILE BUCKLING ANALYSIS DATA", "0 and 101"), true},
    // Codes that select an optional analysis's cases: one row per code.
    {"pushover with unknown distribution",
     Opts("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n5\n10\n250.0\nEND\n", 169,
     Block69("PILE PUSHOVER ANALYSIS DATA: the distribution 5 is not one of 0, 1, 2."), true},
    {"pushover with unknown fixity", Opts("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n3\n0\n10\nEND\n",
     169, Block69("PILE PUSHOVER ANALYSIS DATA: the pile-head fixity 3 is not one of 0, 1, 2."), true},
    {"pushover user list", Opts("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n2\n2\n2\n0.1\n0.2\n0\nEND\n", 0,
     "", false},
    {"buckling with unknown condition", Opts("ComputePileBuckling YES\n") + "PILE BUCKLING ANALYSIS DATA\n3\n5\nEND\n",
     169, Block69("PILE BUCKLING ANALYSIS DATA: the pile-head condition 3 is not one of 0, 1, 2."), true},
    {"buckling with negative condition",
     Opts("ComputePileBuckling YES\n") + "PILE BUCKLING ANALYSIS DATA\n-1\n5\nEND\n", 169,
     Block69("PILE BUCKLING ANALYSIS DATA: the pile-head condition -1 is not one of 0, 1, 2."), true},
    {"stiffness with unknown method, used", Opts("ComputeKmatrix YES\n") + "FOUNDATION STIFFNESS\n3\n5\n0\nEND\n", 169,
     Block69("FOUNDATION STIFFNESS: the computation method 3 is not one of 0, 1, 2."), true},
    {"stiffness with unknown distribution, used",
     Opts("ComputeKmatrix YES\n") + "FOUNDATION STIFFNESS\n0\n5\n2\nEND\n", 169,
     Block69("FOUNDATION STIFFNESS: the distribution 2 is not one of 0, 1."), true},
    {"stiffness with unknown codes, unused", Opts() + "FOUNDATION STIFFNESS\n3\n5\n2\nEND\n", 0, "", false},
};

// Each row runs on its own JobDir, so no file or status is carried over from the row before.
TEST(InputFile, EndsAsExpected) {
    for (const FileCase& c : kFileCases) {
        // The row's name is attached to every failure inside the loop, which shows which file
        // misbehaved.
        SCOPED_TRACE(c.name);
        JobDir job;
        // EXPECT rather than ASSERT is used here so that the text checks still run when the status
        // differs, which shows what the run did write.
        EXPECT_EQ(Run_Input(job, c.body), c.result);
        // Rows with empty text check only the status. This covers every clean run and also the 117
        // row.
        if (c.text.empty()) continue;
        EXPECT_NE(job.report().find(c.text), std::string::npos) << job.report();
        // The message file must agree with in_messages in both directions. A block that belongs
        // only in the report fails if it also reaches the message file.
        const bool in_messages = job.messages().find(c.text) != std::string::npos;
        EXPECT_EQ(in_messages, c.in_messages) << job.messages();
    }
}

// The codes of the optional analyses' blocks name their kinds once read: the
// buckling trials' head condition, the stiffness matrix's method and the
// push-over's head fixity.
TEST(InputFile, AnalysisCodesNameTheirKinds) {
    // One code value feeds the first line of all three blocks, so each row checks how the same
    // number maps to three separate kinds.
    struct Case {
        int code;
        Head_Condition buckling;
        Kmatrix_Method method;
        Pushover_Fixity fixity;
    };
    // Codes 0, 1 and 2 are the only ones accepted. The Error 69 rows show that 3 and -1 are
    // refused by each of these blocks.
    const Case cases[] = {
        {0, Head_Condition::Shear_Moment, Kmatrix_Method::Case1_Loads, Pushover_Fixity::Free},
        {1, Head_Condition::Shear_Slope, Kmatrix_Method::Case1_Displacements, Pushover_Fixity::Fixed},
        {2, Head_Condition::Shear_Rotational_Stiffness, Kmatrix_Method::User_Maxima, Pushover_Fixity::Free_And_Fixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The code line is reused as the first value line of the stiffness, pushover and buckling
        // blocks.
        const std::string k = std::to_string(c.code) + "\n";
        // With method code 2 the stiffness block reads two further lines, a maximum displacement
        // and a maximum rotation, as the full file's 0.05 and 0.01 show. Codes 0 and 1 read none,
        // so adding these lines for them would push the pushover keyword out of place.
        const std::string maxima = c.code == 2 ? "0.5\n0.01\n" : "";
        JobDir job;
        // ASSERT ends this row if the read fails and prints the report, since the fields below
        // would then hold no meaningful values.
        ASSERT_EQ(Run_Input(job, Opts("ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n") +
                                     "FOUNDATION STIFFNESS\n" + k + "3\n0\n" + maxima +
                                     "PILE PUSHOVER ANALYSIS DATA\n" + k + "0\n3\n1\n0.1\n0\n" +
                                     "PILE BUCKLING ANALYSIS DATA\n" + k + "5\n100\n0\n0\n0\n1000\nEND\n"),
                  0)
            << job.report();
        // problem_data() returns the state left by the latest run, so it is read only after that
        // run ends.
        const ProblemData& pd = problem_data();
        EXPECT_EQ(pd.Buckling_Data.Condition, c.buckling);
        EXPECT_EQ(pd.Kmatrix_Data.Method, c.method);
        EXPECT_EQ(pd.Pushover_Data.Head_Fixity, c.fixity);
    }
}

// An option line the reader does not know is skipped, as front ends write
// options this engine does not use, and named in the run-message file (not
// in the report), so that a mistyped option can be found: its value line,
// which no option reads, is named too.
TEST(InputFile, SkippedOptionLinesAreNamed) {
    // Expected flow of the input below: the misspelt "Loading CYCLC" is skipped, and its "3" value
    // line is then skipped as a line of its own. The empty line and "Loading STATIC" are accepted
    // without a message.
    JobDir job;
    ASSERT_EQ(Run_Input(job, Opts("Loading CYCLC\n3\nUsePYModifers NO\n\nLoading STATIC\nShowLogo YES\n") + "END\n"), 0);
    // The test depends on this exact prefix, since both the expected lines and the absence check
    // in the report are built from it.
    const std::string skipped = "Option line not recognised and skipped: ";
    // Comparing vectors requires the same skipped lines in file order with no extras. This is why
    // neither the empty line nor "Loading STATIC" may be named.
    EXPECT_EQ(test::Lines_Containing(job.messages(), skipped),
              (std::vector<std::string>{skipped + "Loading CYCLC", skipped + "3", skipped + "UsePYModifers NO",
                                        skipped + "ShowLogo YES"}));
    EXPECT_FALSE(test::Contains(job.report(), skipped));
    // Cyclic loading stays off for two reasons: the misspelt line sets nothing, and "Loading
    // STATIC" comes later anyway.
    EXPECT_FALSE(options().b_Loading_Cyclic);
    // The misspelt modifier option sets nothing, so the flag stays off.
    EXPECT_FALSE(options().b_UsePYModifiers);
}

// An option given twice takes its last line, and the reader says nothing of
// the first: neither is a line it skips.
TEST(InputFile, AnOptionGivenTwiceTakesItsLastLine) {
    // cyclic and narrow are the flag values expected after the last line of each pair has been
    // read.
    struct Case {
        const char* lines;
        bool cyclic, narrow;
    };
    // "Loading CYCLIC" is followed by its cycle count line, while "Loading STATIC" has none. Each
    // pair therefore also checks that the value line is consumed only when cyclic loading is
    // chosen.
    const Case cases[] = {
        {"Loading CYCLIC\n100\nLoading STATIC\n", false, false},
        {"Loading STATIC\nLoading CYCLIC\n100\n", true, false},
        {"PrintNarrowReport YES\nPrintNarrowReport NO\n", false, false},
        {"PrintNarrowReport NO\nPrintNarrowReport YES\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        JobDir job;
        ASSERT_EQ(Run_Input(job, Opts(c.lines) + "END\n"), 0);
        EXPECT_EQ(options().b_Loading_Cyclic, c.cyclic);
        EXPECT_EQ(options().b_PrintNarrowReport, c.narrow);
        // Overridden lines count as read. The earlier line of each pair must produce no
        // skipped-line message at all.
        EXPECT_FALSE(test::Contains(job.messages(), "Option line not recognised"));
        EXPECT_FALSE(test::Contains(job.report(), "Option line"));
    }
}

// Numbered errors end the report with the premature-end line of their id.
TEST(InputFile, ErrorsNameTheirIdentifier) {
    // An iterations limit of 29 is below the limit of 30, which gives Error 81 and so status 181.
    JobDir job;
    EXPECT_EQ(Run_Input(job, Opts("IterationsLimit\n29\n") + "END\n"), 181);
    // The identifier is the error number padded to five digits behind "INP": Error 81 becomes
    // INP00081.
    EXPECT_NE(job.report().find("Kavro ended prematurely due to input error number INP00081"), std::string::npos);
    EXPECT_NE(job.report().find("The analysis ended due to input error No. 81."), std::string::npos);
}

TEST(InputFile, WellFormedFileReadEndToEnd) {
    JobDir job;
    // KAVRO_TEST_DATA has to be defined when the tests are built. It is the directory that holds
    // the data files.
    const std::string file = test::Read_File(std::string(KAVRO_TEST_DATA) + "/input_reader_full/input.dat");
    // Calling rfind at position 0 only tests for a prefix. The file must begin with the
    // 8-character identifier line.
    ASSERT_EQ(file.rfind("KAVROX9\n", 0), 0u);
    // The 8 characters removed are exactly "KAVROX9\n", which leaves the body that Run_Input
    // expects.
    const int result = Run_Input(job, file.substr(8));
    // The file holds every block, AXIAL THRUST LOADS too, which in this full
    // job replaces the axial loads of the three loading cases, and says so.
    ASSERT_EQ(result, -366) << job.report();
    // Each line names a loading case, its original values, and the axial load that the AXIAL
    // THRUST LOADS block gave it.
    for (const char* replaced :
         {"Loading case 1 (load type 1, Load 1 = 10.000, Load 2 = 0.000, axial load 0.000 kN): axial load -100.000 kN",
          "Loading case 2 (load type 2, Load 1 = 20.000, Load 2 = 0.000, axial load 0.000 kN): axial load 200.000 kN",
          "Loading case 3 (load type 5, Load 1 = 0.010, Load 2 = 0.000, axial load 0.000 kN): axial load 300.000 kN"})
        EXPECT_TRUE(test::Contains(job.report(), replaced)) << replaced;

    const AnalysisOptions& o = options();
    // A value of 2, together with loads in kN and the tolerance 2.54e-7, marks SI units in this
    // file. The later run that keeps USCS reads 1.
    EXPECT_EQ(o.IUNITS, 2);
    EXPECT_FALSE(o.b_UseLRFD);
    EXPECT_EQ(o.i_Analysis_Type, 3);
    EXPECT_TRUE(o.b_Loading_Cyclic);
    EXPECT_EQ(o.Num_Cycles, 100.0);
    EXPECT_TRUE(o.b_UsePYModifiers);
    EXPECT_TRUE(o.b_UseTipShear);
    EXPECT_FALSE(o.b_UseDistributedLoading_One);
    EXPECT_TRUE(o.b_UseDistributedLoading_All);
    EXPECT_TRUE(o.b_UseSoilMovement_One);
    EXPECT_FALSE(o.b_UseSoilMovement_All);
    EXPECT_TRUE(o.b_ComputeKmatrix);
    EXPECT_TRUE(o.b_ComputePushover);
    EXPECT_TRUE(o.b_ComputePileBuckling);
    EXPECT_EQ(o.Num_Pile_Increments, 250);
    EXPECT_EQ(o.Iterations_Limit, 500);
    // Exact equality is used here because these values are parsed from text and stored without any
    // conversion.
    EXPECT_EQ(o.Max_Deflection_Limit, 2.54);
    EXPECT_EQ(o.Convergence_Tolerance, 2.54e-7);
    EXPECT_TRUE(o.b_PrintPYCurves);
    EXPECT_FALSE(o.b_PrintSummaryOnly);
    EXPECT_TRUE(o.b_PrintAllTables);
    EXPECT_EQ(o.i_Print_Increment, 5);
    EXPECT_TRUE(o.b_PrintNarrowReport);
    EXPECT_TRUE(o.b_ComputeShearCapacity);
    EXPECT_TRUE(o.b_ComputeInteraction);
    EXPECT_EQ(o.i_Interaction_Code, 3);

    const ProblemData& pd = problem_data();
    // Title_Lines is indexed from 1. trimmed() keeps leading blanks, as the second line shows, so
    // only trailing blanks are dropped.
    EXPECT_EQ(pd.Title_Lines[1].trimmed(), "Reader test: every option and every short block");
    EXPECT_EQ(pd.Title_Lines[2].trimmed(), "  second title line, leading blanks kept");
    EXPECT_TRUE(pd.Title_Lines[3].blank());
    EXPECT_EQ(pd.Title_Lines[5].trimmed(), "fifth title line");

    const Loading& ld = loading();
    ASSERT_EQ(ld.Num_Load_Cases, 3);
    // Rows of LoadCase_Table are numbered from 1. These are the thrust values that replaced the
    // three cases' axial loads.
    EXPECT_EQ(ld.LoadCase_Table[1][kAxialLoadColumn], -100.0);
    EXPECT_EQ(ld.LoadCase_Table[2][kAxialLoadColumn], 200.0);
    EXPECT_EQ(ld.LoadCase_Table[3][kAxialLoadColumn], 300.0);

    // The tip shear curve is indexed from 1, and point 2 keeps its own point number.
    EXPECT_EQ(pd.Tip_Shear_Curve.Num_Points, 2);
    EXPECT_EQ(pd.Tip_Shear_Curve.Displacement[2], 0.01);
    EXPECT_EQ(pd.Tip_Shear_Curve.Shear[2], 50.0);
    EXPECT_EQ(pd.Tip_Shear_Curve.Point_Number[2], 2);

    // The angles are stored in radians. 10 degrees gives 0.1745, and the batter of 4 degrees gives
    // 0.0698. The effective slope equals slope less batter, 10 − 4 = 6 degrees, or 0.1047.
    // DOUBLE_EQ absorbs rounding in the conversion.
    EXPECT_DOUBLE_EQ(pd.Ground_Slope, 0.17453292519943295);
    EXPECT_DOUBLE_EQ(pd.Pile_Batter, 0.06981317007977318);
    EXPECT_DOUBLE_EQ(pd.Effective_Slope, 0.10471975511965977);

    const PYModifierTable& mt = pd.PY_Modifier_Table;
    // The GROUPEFF block's two points are stored from index 1, with depth, p-multiplier and
    // y-multiplier in parallel arrays.
    ASSERT_EQ(mt.Num_Points, 2);
    EXPECT_EQ(mt.Depth[2], 5.0);
    EXPECT_EQ(mt.P_Multiplier[1], 0.8);
    EXPECT_EQ(mt.Y_Multiplier[2], 0.9);

    // The output depths are kept in ascending order; other tests show that repeated depths are
    // dropped.
    ASSERT_EQ(pd.Num_PY_Output_Depths, 2);
    EXPECT_EQ(pd.PY_Output_Depths[1].Depth, 1.5);
    EXPECT_EQ(pd.PY_Output_Depths[2].Depth, 3.0);

    const KmatrixData& km = pd.Kmatrix_Data;
    // Method User_Maxima comes from code 2, which is why maxima lines were read and are stored
    // here.
    EXPECT_EQ(km.Method, Kmatrix_Method::User_Maxima);
    EXPECT_EQ(km.Num_Points, 20);
    EXPECT_EQ(km.Distribution, 1);
    EXPECT_EQ(km.Max_Displacement, 0.05);
    EXPECT_EQ(km.Max_Rotation, 0.01);

    const PushoverData& po = pd.Pushover_Data;
    // Fixity Fixed comes from code 1. With distribution 2, the three deflections are taken from
    // the user's list.
    EXPECT_EQ(po.Head_Fixity, Pushover_Fixity::Fixed);
    EXPECT_EQ(po.Distribution, 2);
    ASSERT_EQ(po.Num_Points, 3);
    EXPECT_EQ(po.User_Deflections[1], 0.01);
    EXPECT_EQ(po.User_Deflections[3], 0.04);
    EXPECT_EQ(po.Axial_Thrust, 500.0);

    const BucklingData& bk = pd.Buckling_Data;
    // Condition Shear_Rotational_Stiffness comes from code 2, so both a head slope and a
    // rotational stiffness are stored.
    EXPECT_EQ(bk.Condition, Head_Condition::Shear_Rotational_Stiffness);
    EXPECT_EQ(bk.Num_Loads, 10);
    EXPECT_EQ(bk.Head_Shear, 1.0);
    EXPECT_EQ(bk.Head_Moment, 2.0);
    EXPECT_EQ(bk.Head_Slope, 0.001);
    EXPECT_EQ(bk.Head_Rot_Stiffness, 5000.0);
    EXPECT_EQ(bk.Max_Compression, 3000.0);

    const std::string msg = job.messages();
    size_t at = 0;
    // The progress lines are checked in order. Each search starts where the previous line was
    // found, so a line written out of order is not found.
    for (const char* line : {"Input of data begun\n\n", "Reading title data\n", "Reading analysis options\n",
                             "Reading axial thrust force data for EI-only computations\n", "Reading tip shear data\n",
                             "Reading pile batter and ground slope angles\n", "Reading p-y multiplier data\n",
                             "Reading p-y output depths and optional y-values data\n",
                             "Reading of input data completed\n"}) {
        const size_t next = msg.find(line, at);
        EXPECT_NE(next, std::string::npos) << line;
        // When a line is missing, the search start stays where it was, so the lines after it are
        // still checked.
        if (next != std::string::npos) at = next;
    }
}

TEST(InputFile, AxialThrustsAreSorted) {
    JobDir job;
    // The thrusts are given as 300, 100 and 200 under numbers 7, 1 and 3. They end in rows 1 to 3
    // in ascending order of value.
    ASSERT_EQ(Run_Input(job, Opts("ComputeEIOnly YES\n") + "AXIAL THRUST LOADS\n3\n7 300\n1 100\n3 200\nEND\n"), 0);
    EXPECT_EQ(loading().Num_Load_Cases, 3);
    EXPECT_EQ(loading().LoadCase_Table[1][kAxialLoadColumn], 100.0);
    EXPECT_EQ(loading().LoadCase_Table[2][kAxialLoadColumn], 200.0);
    EXPECT_EQ(loading().LoadCase_Table[3][kAxialLoadColumn], 300.0);

    // Count 0: one case, no value line read (the next line is a keyword).
    ASSERT_EQ(Run_Input(job, Opts("ComputeEIOnly YES\n") + "AXIAL THRUST LOADS\n0\nTITLE\na\nb\nc\nd\ne\nEND\n"), 0);
    EXPECT_EQ(loading().Num_Load_Cases, 1);
    EXPECT_EQ(loading().LoadCase_Table[1][kAxialLoadColumn], 0.0);

    // Only the axial column moves: the loads of a LOADING block stay with their cases.
    ASSERT_EQ(Run_Input(job, Opts("ComputeEIOnly YES\n") + "LOADING\n2\n1 1 10 20 0 1\n2 2 30 40 0 1\n" +
                                 "AXIAL THRUST LOADS\n2\n1 300\n2 100\nEND\n"),
              0);
    // The given order 300, 100 comes out as 100, 300. The sort follows the thrust values, not the
    // numbers in the first column.
    EXPECT_EQ(loading().LoadCase_Table[1][kAxialLoadColumn], 100.0);
    EXPECT_EQ(loading().LoadCase_Table[2][kAxialLoadColumn], 300.0);
    // Column 1 keeps 10 and 30, so only the axial column is reordered, and each case keeps its
    // other loads.
    EXPECT_EQ(loading().LoadCase_Table[1][1], 10.0);
    EXPECT_EQ(loading().LoadCase_Table[2][1], 30.0);
    EXPECT_EQ(loading().i_Load_Type[1], Head_Condition::Shear_Moment);
}

TEST(InputFile, RepeatedOutputDepthsAreDropped) {
    JobDir job;
    // The depths 10, 5, 5.0000001 and 20 become three after sorting: 5.0000001 counts as a repeat
    // of 5.
    ASSERT_EQ(Run_Input(job, Opts("PrintPYCurves YES\n") +
                                 "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10\n2 5\n3 5.0000001\n4 20\nEND\n"),
              0);
    // pd is a reference, so it shows the second run's data once that run has replaced the first
    // run's data.
    const ProblemData& pd = problem_data();
    ASSERT_EQ(pd.Num_PY_Output_Depths, 3);
    EXPECT_EQ(pd.PY_Output_Depths[1].Depth, 5.0);
    EXPECT_EQ(pd.PY_Output_Depths[2].Depth, 10.0);
    EXPECT_EQ(pd.PY_Output_Depths[3].Depth, 20.0);

    // A run of three equal depths and one at the end collapse as well.
    ASSERT_EQ(Run_Input(job, Opts("PrintPYCurves YES\n") +
                                 "DEPTHS OF PRINTED P-Y CURVES\n6\n1 2\n2 2\n3 2\n4 1\n5 7\n6 7\nEND\n"),
              0);
    // The depths 2, 2, 2, 1, 7, 7 sort to 1, 2, 7. Each run of equal values keeps a single depth.
    ASSERT_EQ(pd.Num_PY_Output_Depths, 3);
    EXPECT_EQ(pd.PY_Output_Depths[1].Depth, 1.0);
    EXPECT_EQ(pd.PY_Output_Depths[2].Depth, 2.0);
    EXPECT_EQ(pd.PY_Output_Depths[3].Depth, 7.0);
}

TEST(InputFile, RepeatedBlocksReplaceEarlierOnes) {
    JobDir job;
    // Inside TITLE an empty line is an accepted title line, unlike in the keyword loop. The second
    // block replaces all five lines.
    ASSERT_EQ(Run_Input(job, Opts() + "TITLE\na1\na2\na3\na4\na5\nTITLE\nb1\n\nb3\nb4\nb5\nEND\n"), 0);
    EXPECT_EQ(problem_data().Title_Lines[1].trimmed(), "b1");
    EXPECT_TRUE(problem_data().Title_Lines[2].blank());
    EXPECT_EQ(problem_data().Title_Lines[5].trimmed(), "b5");

    // An empty OPTIONS block changes nothing; an option line in lower case is
    // skipped. (The LRFD job needs its combinations.)
    ASSERT_EQ(Run_Input(job, Opts("UseLRFD YES\nUsePYModifiers YES\n") + "OPTIONS\nEND OPTIONS\n" +
                                 "OPTIONS\nUseLRFD no\nunits SI\nEND OPTIONS\n" +
                                 "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDL\nEND\n"),
              0)
        << job.report();
    // The skipped "UseLRFD no" line did not turn LRFD off.
    EXPECT_TRUE(options().b_UseLRFD);
    // "units SI" in lower case is skipped, so the USCS units from the first block remain, giving
    // 1.
    EXPECT_EQ(options().IUNITS, 1);
    EXPECT_EQ(options().Num_Pile_Increments, 100);
    EXPECT_TRUE(options().b_PrintAllTables);   // the per-call default
    // "UsePYModifiers YES" without a GROUPEFF block: one modifier point.
    EXPECT_EQ(problem_data().PY_Modifier_Table.Num_Points, 1);
}

// The line after "ComputeInteraction YES" selects the code by its first word. Later words are
// ignored, as the third row shows, but a name split by a blank is refused with Error 99.
TEST(InputFile, InteractionCodes) {
    const struct {
        const char* line;
        int code;
    } cases[] = {{"AASHTO", 1}, {"ACI318", 2}, {"Eurocode2  extra", 3}};
    for (const auto& c : cases) {
        JobDir job;
        ASSERT_EQ(Run_Input(job, Opts(std::string("ComputeInteraction YES\n") + c.line + "\n") + "END\n"), 0) << c.line;
        EXPECT_EQ(options().i_Interaction_Code, c.code);
        EXPECT_TRUE(options().b_ComputeInteraction);
    }
}

// Without the test switch a file that reads cleanly runs on past the echo:
// without loading cases, to the summary and the normal end.
// A TITLE block of fewer than five lines takes the next block's keyword as a
// title line, and the Input Error 99 that follows names a sound line further
// down: one line after the block names the cause, in both files.
TEST(InputFile, ShortTitleNamesTheKeywordItTook) {
    // title_lines is how many lines the TITLE block gets before OPTIONS. When that count is below
    // five, the block takes the missing lines from the lines that follow.
    struct Case {
        int title_lines;
        const char* line_99;   // the line the keyword loop meets
        const char* note;      // the line after the block; nullptr: none
    };
    const Case cases[] = {
        {2, "100", "The TITLE block reads five lines; its line 3 was the keyword OPTIONS."},
        {3, "NumberPileIncrements", "The TITLE block reads five lines; its line 4 was the keyword OPTIONS."},
        {4, "Units USCS", "The TITLE block reads five lines; its line 5 was the keyword OPTIONS."},
        // Five title lines: an unrecognised line has another cause.
        {5, "Soil Layers", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title_lines);
        std::string title = "TITLE\n";
        for (int k = 1; k <= c.title_lines; ++k) title += "title line " + std::to_string(k) + "\n";
        JobDir job;
        // Each row ends with Error 99, whatever line the loop stops at.
        EXPECT_EQ(Run_Input(job, title + Opts() + "Soil Layers\nEND\n"), 199);
        const std::string block = Block99(c.line_99);
        // The same block and note are required in both the report and the message file.
        for (const std::string& text : {job.report(), job.messages()}) {
            const std::size_t at = text.find(block);
            ASSERT_NE(at, std::string::npos) << text;
            const std::string after = text.substr(at + block.size());
            // Only the first line after the block is compared, so the note must follow the block
            // directly.
            const std::string next_line = after.substr(0, after.find('\n'));
            if (c.note) {
                EXPECT_EQ(next_line, c.note);
            } else {
                // Without a short title, the note must appear nowhere in either file, not just be
                // absent from the line after the block.
                EXPECT_EQ(text.find("The TITLE block reads five lines"), std::string::npos);
            }
        }
    }
}

TEST(InputFile, CleanFileRunsOnWithoutTheSwitch) {
    JobDir job;
    // write_job writes the whole job, identifier line included, and With_Pile_And_Soil adds a pile
    // and soil around the options. run() then runs the full program, not the input-only helper.
    job.write_job("KAVROX9\n" + test::With_Pile_And_Soil(Opts() + "END\n"));
    EXPECT_EQ(job.run(), 0);
    // Reaching this progress line shows that the run got past the echo of the input.
    EXPECT_NE(job.messages().find("Output of input data completed"), std::string::npos);
    // The summary heading shows the run went on to the analysis output, even though no loading
    // cases were given.
    EXPECT_NE(job.report().find("Summary of Pile-head Responses for Conventional Analyses"), std::string::npos);
}

}  // namespace
}  // namespace kavro
