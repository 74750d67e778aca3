// An LRFD job runs its load combinations in place of the loading cases of a
// LOADING block, which it neither runs nor echoes as loading cases: it counts
// warning -367, whose block after the LRFD loading groups, in the report and
// the run-message file, names each case as LOADING gave it. The results are
// those of the job without the block; an LRFD job without one, or whose block
// holds no case, an EI-only job and a conventional one count nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using test::Contains;
using test::Replaced;

constexpr const char* kFolder = "lrfd_loading_block";
constexpr const char* kCaseFile = "lrfd_job_with_loading_block";

const std::string kLoading = "LOADING\n2\n1 1 60000.0 0.0 100000.0 1\n2 2 60000.0 0.0 100000.0 1\n";
const std::string kWarning =
    "\n**** Warning ****\n\n"
    "An LRFD job (UseLRFD YES) runs the load combinations of LRFD FACTORS AND CASES in place of the\n"
    "loading cases of LOADING: the 2 loading cases of LOADING are not run.\n"
    "Loading case 1 (load type 1, Load 1 = 60000.000, Load 2 = 0.000, axial load 100000.000 lbs): not run\n"
    "Loading case 2 (load type 2, Load 1 = 60000.000, Load 2 = 0.000, axial load 100000.000 lbs): not run\n"
    "To run them, give their loads as LRFD load groups and combinations, or run the job\n"
    "with UseLRFD NO.\n\n";
const std::string kSummary =
    "**** Warning ****\n\nAn LRFD job runs its load combinations in place of the loading cases of LOADING, which it "
    "does\nnot run; see the warning after the LRFD loading groups.\n";
const std::string kNotRun = "loading cases of LOADING:";

std::string Case_File() { return test::Case_File_Input(kFolder, kCaseFile); }

// The case file: a drilled shaft under four LRFD combinations of three load
// groups, with a LOADING block of two cases, 60 kips each at 100 kips of
// thrust. Before, it ended with result 0 and nothing said that the two cases
// were not run. It counts -367 once, names both cases, and runs the four
// combinations as the same job without the block does.
TEST(LoadingBlockInLRFDJob, CaseFileNamesTheCasesItDoesNotRun) {
    const test::Job_Run r = test::Run_Input_Judged(Case_File());
    EXPECT_EQ(r.result, -367);
    for (const std::string* text : {&r.report, &r.messages}) {
        EXPECT_TRUE(Contains(*text, kWarning)) << *text;
    }
    // After the LRFD loading groups, before the section computations.
    EXPECT_LT(r.report.find("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations"),
              r.report.find(kWarning));
    EXPECT_LT(r.report.find(kWarning),
              r.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"));
    EXPECT_TRUE(Contains(r.report, "The following warning was reported 1 times\n\n" + kSummary));
    EXPECT_FALSE(Contains(r.report, "Pile-head Loading and Pile-head Fixity Conditions"));

    const test::Job_Run without = test::Run_Input_Judged(Replaced(Case_File(), kLoading, ""));
    EXPECT_EQ(without.result, 0);
    EXPECT_FALSE(Contains(without.report, kNotRun));
    const std::vector<std::vector<double>> nodes = test::Node_Records(r.plot);
    ASSERT_EQ(nodes.size(), 4u * 91u);
    EXPECT_EQ(nodes, test::Node_Records(without.plot));
}

// Which jobs count it: an LRFD job that runs loading cases and has a LOADING
// block with cases; where AXIAL THRUST LOADS follows the block the cases are
// named as LOADING gave them, and -366 is counted beside it.
TEST(LoadingBlockInLRFDJob, WarnsWhereAnLRFDJobHasLoadingCases) {
    struct Case {
        const char* name;
        std::string input;
        int result;
        bool warns;
    };
    const std::string file = Case_File();
    const Case cases[] = {
        {"the case file", file, -367, true},
        {"no LOADING block", Replaced(file, kLoading, ""), 0, false},
        {"a LOADING block of no case", Replaced(file, kLoading, "LOADING\n0\n"), 0, false},
        {"AXIAL THRUST LOADS after the block", Replaced(file, kLoading, kLoading + "AXIAL THRUST LOADS\n1\n1 5000.0\n"),
         -300, true},
        {"an EI-only job", Replaced(file, "ComputeEIOnly NO\n", "ComputeEIOnly YES\n"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Job_Run r = test::Run_Input_Judged(c.input);
        EXPECT_EQ(r.result, c.result) << r.report;
        EXPECT_EQ(Contains(r.report, kWarning), c.warns) << r.report;
        EXPECT_EQ(Contains(r.messages, kWarning), c.warns);
        EXPECT_EQ(Contains(r.report, kNotRun), c.warns);
    }
    // A conventional job runs the two cases (and leaves the LRFD blocks).
    const test::Job_Run conventional = test::Run_Input_Judged(Replaced(file, "UseLRFD YES\n", "UseLRFD NO\n"));
    EXPECT_EQ(conventional.result, 0) << conventional.report;
    EXPECT_FALSE(Contains(conventional.report, kNotRun));
    EXPECT_TRUE(Contains(conventional.report, "Number of loads specified = 2\n"));
    EXPECT_EQ(test::Node_Records(conventional.plot).size(), 2u * 91u);
}

}  // namespace
}  // namespace kavro
