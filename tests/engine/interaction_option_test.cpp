// ComputeInteraction YES leaves the axial thrusts of the moment-curvature
// curves to an interaction diagram, which this engine does not compute: the
// reader builds no thrust list. Where a loading case would then run on a
// section left without the curves it has without the option (a full
// analysis without LRFD, with loading cases, of a section of type 0 to 10
// or 12 and no input curves), the run ends before its first case in Input
// Error 7, which names the option and says to leave it out. Every other run
// with the option goes on as before: the option strips nothing there.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using test::Contains;
using test::JobDir;
using test::Job_Run;

constexpr const char* kOptionLines = "ComputeInteraction YES\nACI318\n";

// The message of Input Error 7 for section s of type t, as the report and
// the run-message file hold it.
std::string Error7_Block(int s, int t) {
    return "\n\n**** Input Data Error No. 7 ****\n\nThe option ComputeInteraction YES leaves section " +
           std::to_string(s) + " (type " + std::to_string(t) +
           ") without moment-curvature curves: it leaves the axial thrusts to an interaction diagram, which this "
           "engine does not compute.\nLeave the option out: the curves are then computed at the axial loads of "
           "the loading cases.\n\n";
}

std::string Without_Option(std::string input) {
    const auto at = input.find(kOptionLines);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) input.erase(at, std::string(kOptionLines).size());
    return input;
}

std::string With_Option(std::string input) {
    const std::string units = "Units USCS\n";
    const auto at = input.find(units);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) input.insert(at + units.size(), kOptionLines);
    return input;
}

Job_Run Run_Job(const std::string& input) {
    JobDir job;
    job.write_job(input);
    return test::Run_Judged(job);
}

// The job directory of tests/data `folder` (its NAMES.DAT and input data
// file) run in a copy, and its input data file.
std::string Data_Input(const std::string& folder) {
    return test::Read_File(std::string(KAVRO_TEST_DATA) + "/" + folder + "/input.dat");
}

Job_Run Run_Data_Job(const std::string& folder) {
    JobDir job;
    job.write("NAMES.DAT", test::Read_File(std::string(KAVRO_TEST_DATA) + "/" + folder + "/NAMES.DAT"));
    job.write("input.dat", Data_Input(folder));
    return test::Run_Judged(job);
}

void Expect_Error7_Before_The_First_Case(const Job_Run& r, int s, int t) {
    EXPECT_EQ(r.result, 107);
    EXPECT_TRUE(Contains(r.report, Error7_Block(s, t))) << r.report;
    EXPECT_TRUE(Contains(r.messages, Error7_Block(s, t))) << r.messages;
    EXPECT_TRUE(Contains(r.report, "The analysis ended due to input error No. 7."));
    EXPECT_FALSE(Contains(r.report, "Computed Values of Pile Loading and Deflection"));
    EXPECT_FALSE(Contains(r.report, "Runtime Error"));
    EXPECT_TRUE(test::Node_Records(r.plot).empty());
}

// A uniform elastic-plastic section of 24 in (E 29e6 psi, I 3000 in^4, Mp
// 8.0e6 in-lb) in stiff clay, its head pushed 2 in at slope 0 under 500
// kips. With the option it ran on its elastic EI to a head moment of
// -18,652,424 in-lb, 2.33 Mp, and ended normally. Without the option its
// head holds the plastic moment (a hinge, to the margin of the convergence
// tolerance, EI 4 tol / h^2).
TEST(InteractionOption, ElasticPlasticPileEndsBeforeItsFirstCase) {
    const std::string folder = "interaction_option_elastic_plastic_past_mp";
    Expect_Error7_Before_The_First_Case(Run_Data_Job(folder), 1, 12);

    const double Mp = 8.0e6, EI = 29e6 * 3000.0, h = 50.0 * 12.0 / 100.0, tolerance = 1e-5;
    const Job_Run without = Run_Job(Without_Option(Data_Input(folder)));
    EXPECT_EQ(without.result, 0);
    const auto records = test::Node_Records(without.plot);
    ASSERT_EQ(records.size(), 101u);
    const double head = records[0][2];
    EXPECT_LE(std::fabs(head), Mp + EI * 4.0 * tolerance / (h * h));
    EXPECT_GE(std::fabs(head), 0.999 * Mp);
    for (const auto& node : records) EXPECT_LE(std::fabs(node[2]), Mp + EI * 4.0 * tolerance / (h * h)) << node[0];
}

// The drilled shaft example with the option: it ended in Runtime Error 11
// ("Solution failed due to small pivot value", a lateral bearing capacity
// failure), the shaft having no curve to bend by. Without the option it is
// the example, whose results its own test checks.
TEST(InteractionOption, DrilledShaftEndsInTheNamedErrorNotRuntimeError11) {
    const std::string folder = "interaction_option_drilled_shaft_runtime_error_11";
    const Job_Run r = Run_Data_Job(folder);
    Expect_Error7_Before_The_First_Case(r, 1, 1);
    EXPECT_FALSE(Contains(r.report, "Runtime Error No. 11"));

    const std::string example =
        test::Read_File(std::string(KAVRO_EXAMPLES) + "/drilled_shaft_in_sand/input.dat");
    EXPECT_EQ(Without_Option(Data_Input(folder)), example);
    const Job_Run without = Run_Job(example);
    EXPECT_EQ(without.result, 0);
    EXPECT_EQ(test::Node_Records(without.plot).size(), 2u * 101u);
}

// The kinds of run the table covers.
enum class Run_Kind {
    Full,           // ComputeEIOnly NO, the loading cases of the example
    Full_No_Cases,  // ComputeEIOnly NO, a LOADING block of no case
    Elastic,        // no ComputeEIOnly line: the sections keep their elastic EI
    EI_Only,        // ComputeEIOnly YES
    LRFD,           // ComputeEIOnly NO with two LRFD combinations
};

const char* Kind_Name(Run_Kind k) {
    switch (k) {
        case Run_Kind::Full: return "full analysis";
        case Run_Kind::Full_No_Cases: return "full analysis without loading cases";
        case Run_Kind::Elastic: return "no ComputeEIOnly line";
        case Run_Kind::EI_Only: return "EI only";
        case Run_Kind::LRFD: return "LRFD";
    }
    return "";
}

// The 24 in pipe of 60 ft of the example (examples/soft_clay_pile) as each
// section type: a steel pipe of 36 ksi (4), the example's elastic section
// (11), an elastic-plastic one of Mp 3.0e6 in-lb (12), and a straight input
// curve of the pipe's EI (13).
const char* Section_Lines(int type) {
    switch (type) {
        case 4: return "4\n60\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
        case 11: return "11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
        case 12: return "12\n60\n0\n0\n3\n29000000\n3.0e6\n3.0e6\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
        case 13: return "13\n60\n0\n24\n1\n0\n2\n0\n73929700000\n739297000\n73929700000\n";
    }
    return "";
}

std::string Replace_Block(std::string input, const std::string& from, const std::string& to,
                          const std::string& block) {
    const auto a = input.find(from);
    const auto b = input.find(to, a);
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    if (a == std::string::npos || b == std::string::npos) return input;
    return input.replace(a, b - a, block);
}

// The example with the section and kind of run, and 50 kips of axial load
// on each case (or each LRFD load group), so that the curves have a thrust
// of their own.
std::string Table_Job(int type, Run_Kind kind) {
    std::string input = test::Example_Input();
    input = Replace_Block(input, "SECTIONS\n", "SOIL LAYERS\n", "SECTIONS\n1\n1\n" + std::string(Section_Lines(type)));
    std::string loading = "LOADING\n2\n1 1 20000.0 0.0 50000.0 1\n2 2 30000.0 0.0 50000.0 1\n";
    std::string eionly = "ComputeEIOnly NO\n";
    if (kind == Run_Kind::Full_No_Cases) loading = "LOADING\n0\n";
    if (kind == Run_Kind::Elastic) eionly = "";
    if (kind == Run_Kind::EI_Only) eionly = "ComputeEIOnly YES\n";
    if (kind == Run_Kind::LRFD) {
        eionly = "ComputeEIOnly NO\nUseLRFD YES\n";
        loading = "LRFD LOADS\n2\n1 1 8000.0 0.0 50000.0 0\n2 2 3000.0 0.0 20000.0 0\n"
                  "LRFD FACTORS AND CASES\n2\n"
                  "1 1.25 1.75 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.9 0.75\nStrength I\n"
                  "2 1.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 1.0 1.0\nService I\n";
    }
    input = Replace_Block(input, "ComputeEIOnly NO\n", "Loading STATIC\n", eionly);
    return Replace_Block(input, "LOADING\n", "PILE BATTER AND SLOPE\n", loading);
}

struct Table_Row {
    int type;
    Run_Kind kind;
    int without;   // the result without the option
    int with;      // and with it; 107 is Input Error 7
};

// With the option, only the full analyses that run loading cases on a
// section of type 4 or 12 end in Input Error 7. Elsewhere the option leaves
// the lateral analysis as it is: the same result and the same node results
// (an LRFD job takes its thrusts from its combinations, type 13 from its
// curves; an elastic section and a run without a ComputeEIOnly line need no
// curves; without loading cases the list is empty either way). An EI-only
// job computes the curves of no thrust with the option (warning -359 where
// a section's curves are computed at the thrusts; an elastic-plastic
// section's report stands without curves, a type 13's on its own) and runs
// as it did before the error was added.
const Table_Row kTable[] = {
    {4, Run_Kind::Full, 0, 107},
    {11, Run_Kind::Full, 0, 0},
    {12, Run_Kind::Full, 0, 107},
    {13, Run_Kind::Full, 0, 0},
    {4, Run_Kind::Full_No_Cases, 0, 0},
    {11, Run_Kind::Full_No_Cases, 0, 0},
    {12, Run_Kind::Full_No_Cases, 0, 0},
    {13, Run_Kind::Full_No_Cases, 0, 0},
    {4, Run_Kind::Elastic, 0, 0},
    {11, Run_Kind::Elastic, 0, 0},
    {12, Run_Kind::Elastic, 0, 0},
    {13, Run_Kind::Elastic, 180, 180},
    {4, Run_Kind::EI_Only, 0, -359},
    {11, Run_Kind::EI_Only, 0, 0},
    {12, Run_Kind::EI_Only, 0, 0},
    {13, Run_Kind::EI_Only, 0, 0},
    {4, Run_Kind::LRFD, 0, 0},
    {11, Run_Kind::LRFD, 0, 0},
    {12, Run_Kind::LRFD, 0, 0},
    {13, Run_Kind::LRFD, 0, 0},
};

TEST(InteractionOption, SectionTypesWithAndWithoutTheOption) {
    for (const Table_Row& row : kTable) {
        SCOPED_TRACE("type " + std::to_string(row.type) + ", " + Kind_Name(row.kind));
        const std::string input = Table_Job(row.type, row.kind);
        const Job_Run without = Run_Job(input);
        const Job_Run with = Run_Job(With_Option(input));
        EXPECT_EQ(without.result, row.without) << without.report;
        EXPECT_EQ(with.result, row.with) << with.report;
        EXPECT_FALSE(Contains(without.report, "Input Data Error No. 7 "));
        if (row.with == 107) {
            Expect_Error7_Before_The_First_Case(with, 1, row.type);
            continue;
        }
        EXPECT_FALSE(Contains(with.report, "Input Data Error No. 7 "));
        if (row.kind == Run_Kind::EI_Only) continue;
        // The lateral analysis is the one without the option, node for node.
        EXPECT_EQ(test::Node_Records(with.plot), test::Node_Records(without.plot));
        const bool cases = row.kind != Run_Kind::Full_No_Cases && row.without == 0;
        EXPECT_EQ(test::Node_Records(without.plot).size(), cases ? 2u * 101u : 0u);
    }
}

}  // namespace
}  // namespace kavro
