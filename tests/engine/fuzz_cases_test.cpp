// Whole runs of the input files that fuzzing found ending "normally" with
// results that are no results, or failing on a valid pile. Each ends as it
// must, shows the lines that say so, and passes the fuzz oracle.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;
using test::Node_Records;
using test::Split_Lines;

std::string Case_Input(const std::string& name) { return test::Case_File_Input("fuzz_cases", name); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kUnbalanced =
    "**** Warning ****\n\nThe computed pile response does not balance the applied loads; see the output "
    "verification of the loading case.\n";

const test::Case_File_Run kCases[] = {
    {"F01_print_increment_overflow", 0, {"The analysis ended normally."}, {}, {}},
    {"F02_nan_moment_clean_result",
     228,
     {"\n**** Runtime Error No. 28 ****\n\nThe results of loading case 1 are not finite numbers at node 1.\n"},
     {"The convergence criteria have been met for load case 1"},
     {"Computed Values of Pile Loading and Deflection", "Not-a-N"}},
    // An EI of 3e-23 over the top 10 ft: taken in their order the head rows
    // divided by what was left of a vanishing pivot and gave a head
    // deflection of 1e46 in, which the output verification flagged; with the
    // rows exchanged there the response balances its load.
    {"F03_vanishing_EI_clean_result",
     0,
     {"Output Verification: Computed forces and moments are within specified convergence limits.",
      "Pile-head deflection             =     0.13888889 inches"},
     {},
     {"POSSIBLE Solution ERROR", "Not-a-N"}},
    // Kept: a converged case is not held against the deflection limit.
    {"F04_converged_beyond_deflection_limit",
     0,
     {"Pile-head deflection             =     1.48469290 inches"},
     {},
     {"Runtime Error No. 9"}},
    {"F05a_negative_pile_width",
     174,
     {"\n\n**** Input Data Error No. 74 ****\n\nSection 1: diameter at the top = -24.000 is out of range.\n\n"},
     {"Section 1: diameter at the top = -24.000 is out of range."},
     {}},
    {"F05b_negative_section_length",
     174,
     {"\n\n**** Input Data Error No. 74 ****\n\nSection 1: length = -1.000 is out of range.\n\n"},
     {"Section 1: length = -1.000 is out of range."},
     {}},
    {"F06_ep_short_top_section", 0, {"The analysis ended normally."}, {}, {"Runtime Error"}},
    {"F07_overflowing_EI_top",
     174,
     {"\n\n**** Input Data Error No. 74 ****\n\nSection 1: E x I at the top = Infinity is out of range.\n\n"},
     {},
     {}},
    // An Epsilon-50 of 1e-30 at the top of a soft clay would start its curve
    // there more than 1e25 times stiffer than the pile's EI / h^4: the solution
    // drops the pile's bending at that node, and its response does not
    // balance. The value is refused before any pass, on the pipe of F08
    // and on the soft pile of F11, whose force imbalance, -1000 lbs, the
    // report printed as a field of asterisks.
    {"F08_tiny_e50_false_convergence",
     151,
     {"\n\n**** Input Data Error No. 51 ****\n\nLayer 1: Epsilon-50 = 0.1000E-29 is out of range.\n"
      "It would start the layer's p-y curves stiffer than 0.4504E+16 times the pile's largest EI/h^4,\n"
      "more than the finite-difference solution can hold: Epsilon-50 must be at least 0.3501E-19.\n"},
     {"**** Input Data Error No. 51 ****"},
     {"Computed Values of Pile Loading and Deflection", "POSSIBLE Solution ERROR"}},
    {"F09_axial_above_buckling",
     211,
     {"          Node number = 39\n          Pivot value = -0.10211E+13\n"
      "The axial load exceeds the buckling load of the pile.\n\nSolution: "},
     {"The axial load exceeds the buckling load of the pile."},
     {"Computed Values of Pile Loading and Deflection"}},
    {"F10_rot_stiffness_stars",
     0,
     {"Rotational stiffness                                   =   0.2100E+11 in-lb/rad\n"},
     {},
     {"************"}},
    {"F11_soft_clay_epsilon50_1e-30_unbalanced",
     151,
     {"Layer 1: Epsilon-50 = 0.1000E-29 is out of range.\n"
      "It would start the layer's p-y curves stiffer than 0.4504E+16 times the pile's largest EI/h^4,\n"
      "more than the finite-difference solution can hold: Epsilon-50 must be at least 0.3501E-16.\n"},
     {"Layer 1: Epsilon-50 = 0.1000E-29 is out of range."},
     {"Computed Values of Pile Loading and Deflection", "POSSIBLE Solution ERROR", "****************"}},
};

TEST(FuzzCases, EndAsTheyMust) {
    for (const test::Case_File_Run& c : kCases) test::Expect_Case_File_Run("fuzz_cases", c);
}

// A print increment of the largest integer prints the head node alone (the
// node table needs the nonlinear bending analysis, which the case file does
// not ask for; its run above reaches the increment all the same).
TEST(FuzzCases, PrintIncrementNearTheIntegerLimit) {
    std::string input = Case_Input("F01_print_increment_overflow");
    const std::string units = "Units USCS\n";
    ASSERT_TRUE(Contains(input, units));
    input.insert(input.find(units) + units.size(), "ComputeEIOnly NO\n");
    JobDir job;
    job.write_job(input);
    ASSERT_EQ(job.run(), 0) << job.report();
    const std::vector<std::string> r = Split_Lines(job.report());
    std::size_t rule = 0;
    while (rule < r.size() && r[rule].rfind("---------- ----------", 0) != 0) ++rule;
    ASSERT_LT(rule + 2, r.size());
    EXPECT_EQ(r[rule + 1].substr(0, 10), "      0.00");   // node 1 at the head
    EXPECT_EQ(r[rule + 2], "");
}

// Two identical elastic-plastic sections, the top one shorter than one
// increment (0.6 ft of 60 ft over 100) or one increment long, give the
// results of the same pile as one section.
TEST(FuzzCases, SplitElasticPlasticPileIsTheOneSectionPile) {
    const std::string split = Case_Input("F06_ep_short_top_section");
    const std::string head = "SECTIONS\n2\n1\n12\n0.5\n";
    const std::string second = "2\n12\n59.5\n";
    ASSERT_TRUE(Contains(split, head) && Contains(split, second));
    // One section: the count 1 and 60 ft, the second section's lines gone.
    std::string one = split;
    const std::size_t second_at = one.find(second);
    one.erase(second_at, one.find("SOIL LAYERS") - second_at);
    one.replace(one.find(head), head.size(), "SECTIONS\n1\n1\n12\n60\n");
    std::string one_increment = split;
    one_increment.replace(one_increment.find(head), head.size(), "SECTIONS\n2\n1\n12\n0.6\n");
    one_increment.replace(one_increment.find(second), second.size(), "2\n12\n59.4\n");

    JobDir whole;
    whole.write_job(one);
    ASSERT_EQ(whole.run(), 0) << whole.report();
    const auto want = Node_Records(whole.plot());
    ASSERT_EQ(want.size(), 101u);
    for (const std::string& input : {split, one_increment}) {
        JobDir job;
        job.write_job(input);
        ASSERT_EQ(job.run(), 0) << job.report();
        const auto got = Node_Records(job.plot());
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(got[i][k], want[i][k], 1e-9 * std::fabs(want[i][k]) + 1e-12) << "node " << i + 1 << ", value " << k;
    }
}

}  // namespace
}  // namespace kavro
