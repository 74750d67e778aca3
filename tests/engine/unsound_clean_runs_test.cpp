// Whole runs of jobs that ended with result 0 although the analysis was not
// what the user meant, or its results did not balance. Each now ends as it
// must, with the lines of its mend, and passes the fuzz oracle.
#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "unsound_clean_runs";

const test::Case_File_Run kCases[] = {
    // -1,000,000 pcf at the bottom of the stiff clay: the head moved against
    // its shear.
    {"negative_unit_weight_stiff_clay",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: effective unit weight = -1000000.000 is out of range.\n\n"},
     {"Layer 1: effective unit weight = -1000000.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"negative_unit_weight_sand",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: effective unit weight = -1000000.000 is out of range.\n\n"},
     {"Layer 1: effective unit weight = -1000000.000 is out of range."},
     {"Computed Values of Pile Loading and Deflection"}},
};

TEST(UnsoundCleanRuns, EndAsTheyMust) {
    for (const test::Case_File_Run& c : kCases) test::Expect_Case_File_Run(kFolder, c);
}

}  // namespace
}  // namespace kavro
