// AXIAL THRUST LOADS gives the axial thrusts of a job that computes only the
// bending properties of its sections. In a job that runs loading cases it
// replaces the number and the axial loads of the LOADING cases read before
// it, or goes unused (LOADING read after it, an LRFD job): the run goes on as
// the input stands and counts warning -366, whose block names the cases and
// loads the block replaced. An EI-only job reads it as before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using test::Contains;
using test::Replaced;

constexpr const char* kFolder = "axial_thrust_loads_in_full_job";
constexpr const char* kCaseFile = "axial_thrust_loads_block_in_full_job_drops_a_case";

const std::string kLoading = "LOADING\n2\n1 1 30000.0 0.0 0.0 1\n2 1 40000.0 0.0 100000.0 1\n";
const std::string kBlock = "AXIAL THRUST LOADS\n1\n1 300000.0\n";
const std::string kWarning =
    "**** Warning ****\n\nThe block AXIAL THRUST LOADS gives the axial thrusts of a job that computes only the "
    "bending\nproperties of its sections (ComputeEIOnly YES); this job runs loading cases.\n";
const std::string kReplaced =
    "It replaced the loading cases of LOADING (2) by its own (1):\n"
    "Loading case 1 (load type 1, Load 1 = 30000.000, Load 2 = 0.000, axial load 0.000 lbs): axial load "
    "300000.000 lbs\n"
    "Loading case 2 (load type 1, Load 1 = 40000.000, Load 2 = 0.000, axial load 100000.000 lbs): dropped\n";
const std::string kUnused = "LOADING, read after the block, replaced its axial thrusts: the block goes unused.\n";

std::string Case_File() { return test::Case_File_Input(kFolder, kCaseFile); }

// The case file: two loading cases, 30 kips at no thrust and 40 kips at 100
// kips, then the block with one thrust of 300 kips. The run counts the
// warning, which names both cases, and its one case is the pile under 30
// kips at 300 kips of thrust, as a LOADING line gives it; without the block
// both cases run as LOADING gives them, without a warning.
TEST(AxialThrustBlockInFullJob, CaseFileSaysWhichCasesTheBlockReplaced) {
    const test::Job_Run r = test::Run_Input_Judged(Case_File());
    EXPECT_EQ(r.result, -366);
    for (const std::string* text : {&r.report, &r.messages}) {
        EXPECT_TRUE(Contains(*text, kWarning + kReplaced)) << *text;
    }
    EXPECT_TRUE(Contains(r.report, "Number of loads specified = 1\n"));
    EXPECT_TRUE(Contains(r.report, "The following warning was reported 1 times"));

    const test::Job_Run as_left =
        test::Run_Input_Judged(Replaced(Replaced(Case_File(), kBlock, ""), kLoading, "LOADING\n1\n1 1 30000.0 0.0 300000.0 1\n"));
    EXPECT_EQ(as_left.result, 0);
    EXPECT_FALSE(Contains(as_left.report, "AXIAL THRUST LOADS"));
    EXPECT_EQ(test::Node_Records(r.plot), test::Node_Records(as_left.plot));

    const test::Job_Run without = test::Run_Input_Judged(Replaced(Case_File(), kBlock, ""));
    EXPECT_EQ(without.result, 0);
    EXPECT_TRUE(Contains(without.report, "Number of loads specified = 2\n"));
    EXPECT_FALSE(Contains(without.report, "AXIAL THRUST LOADS"));
    const std::vector<std::vector<double>> nodes = test::Node_Records(without.plot);
    ASSERT_EQ(nodes.size(), 2u * 101u);
    // The pile under 30 kips moves more at no thrust than at 300 kips, which
    // keeps more of its concrete uncracked.
    EXPECT_GT(nodes[0][1], test::Node_Records(r.plot).at(0)[1]);
}

// Where the block stands and what job holds it: the warning where the job
// runs loading cases, with the line that says what the block did; none in an
// EI-only job, which reads it as its thrusts.
TEST(AxialThrustBlockInFullJob, WarnsWhereverAJobRunsLoadingCases) {
    struct Case {
        const char* name;
        std::string input;
        int result;
        std::string says;   // the line after the warning's head; empty: no warning
    };
    const std::string file = Case_File();
    const std::string block_first = Replaced(Replaced(file, kBlock, ""), kLoading, kBlock + kLoading);
    const std::string lrfd =
        Replaced(Replaced(file, "ComputeEIOnly NO\n", "ComputeEIOnly NO\nUseLRFD YES\n"), kLoading,
                 "LRFD LOADS\n1\n1 1 30000.0 0.0 0.0 0\nLRFD FACTORS AND CASES\n1\n"
                 "1 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.9 0.75\nDL\n");
    const Case cases[] = {
        {"the block after LOADING", file, -366, kReplaced},
        {"the block before LOADING", block_first, -366, kUnused},
        {"an LRFD job",
         lrfd,
         -366,
         "An LRFD job takes the axial loads of its combinations from LRFD LOADS: the block goes unused.\n"},
        {"an EI-only job", Replaced(file, "ComputeEIOnly NO\n", "ComputeEIOnly YES\n"), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Job_Run r = test::Run_Input_Judged(c.input);
        EXPECT_EQ(r.result, c.result) << r.report;
        EXPECT_EQ(Contains(r.report, kWarning + c.says), !c.says.empty()) << r.report;
        EXPECT_EQ(Contains(r.report, "The block AXIAL THRUST LOADS"), !c.says.empty());
    }
    // The block read first goes unused: the cases are those of LOADING.
    EXPECT_EQ(test::Node_Records(test::Run_Input_Judged(block_first).plot),
              test::Node_Records(test::Run_Input_Judged(Replaced(file, kBlock, "")).plot));
}

}  // namespace
}  // namespace kavro
