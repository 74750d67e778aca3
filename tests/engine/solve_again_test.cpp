// A case with an elastic-plastic section that found no state under the
// moment rule is solved again with its hinges following their curvature. The
// solve again only adds: where it finds no state either, however it ends
// (the iteration limit, a run away, the deflection limit), the case keeps
// the verdict, the block and the state of its first solve, and the block
// says that the solve again reached nothing. The report shows the trace of
// the state it describes: the lines of the last five iterations of the solve
// whose state the case ends with, none where a solve again gave the state;
// the traces of every solve stay in the run-message file.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using test::Contains;
using test::Lines_Containing;

constexpr const char* kFolder = "solve_paths";

constexpr const char* kSolvedAgainInVain =
    "Solved again with each elastic-plastic hinge holding its plastic moment until its\n"
    "curvature falls below Mp / EI, the case reached no state either.\n";
constexpr const char* kTracePreamble = "has failed to converge within";

// The elastic-plastic 24 in pipe (Mp 3e6 in-lb) in soft clay of 500 psf,
// 60 ft at 100 increments, 1.0E-5 in, 1000 iterations, a deflection limit
// of 1000 in: above its collapse load under thrust no state exists, and
// the solve with its hinges following their curvature finds none. At 1.08
// of the free head's collapse load under 100 kips that solve runs from rest
// past the deflection limit (-0.1024E+04 in), and at 56,000 lbs on a fixed
// head under 300 kips after the first solve's limit: neither may turn the
// case's verdict into Runtime Error 9, which names no hinge and advises a
// check of the input.
const test::Case_File_Run kKeptVerdicts[] = {
    {"free_head_1.08_collapse_100kips_thrust_runaway_ends_in_RE9",
     258,
     {"Problem:  The pile of load case 1 ran away from a plastic hinge at node 17,\n"
      "          9.600 ft below the pile head: each pass moved the pile no less than the one\n"
      "          before until the excess deflection limit stopped the analysis, and the iteration\n",
      "          at the axial load of the case         =   0.1000E+06 lbs\n\n" + std::string(kSolvedAgainInVain) +
          "\nSolution: Reduce the loads on the pile head, or use a stronger pile section.\n"},
     {"Problem:  The pile of load case 1 ran away from a plastic hinge at node 17,\n",
      "          at the axial load of the case         =   0.1000E+06 lbs\n\n" + std::string(kSolvedAgainInVain) +
          "\nSolution: Reduce the loads on the pile head, or use a stronger pile section.\n"},
     {"Runtime Error No. 9 ", "Output Summary for Load Case No. 1"}},
    // The held head at its capacity, its hinge and its path tried first:
    // the block names the node at capacity, the hinge that did not settle
    // and the share of the shear the path reached.
    {"fixed_head_56000_300kips_RE10_ends_in_RE9",
     210,
     {"  ****  Runtime Error No. 10  ****  \n",
      "\nIn the last iteration the pile section at node ",
      " below the pile head,\nis at or past its moment capacity:\n",
      "\nSolved with the head as a plastic hinge carrying its moment, the case did not settle within the iteration "
      "limit either.\n",
      "\nSolved along its path from rest, the case reached 99.22 percent of its shear given in 11 sub-steps, and no "
      "sub-step beyond that reached a state.\n\n" + std::string(kSolvedAgainInVain),
      "Neither the iteration with the head held nor the one with the head as a hinge settled\n"},
     {"\n" + std::string(kSolvedAgainInVain)},
     {"Runtime Error No. 9 ", "Output Summary for Load Case No. 1"}},
};

TEST(SolveAgain, ASolveAgainThatFindsNoStateKeepsTheFirstVerdict) {
    for (const test::Case_File_Run& c : kKeptVerdicts) test::Expect_Case_File_Run(kFolder, c);
    // The Runtime Error 58 block says it on both files, and the run-message
    // file once, in the block.
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, kKeptVerdicts[0].file));
    EXPECT_EQ(job.run(), 258);
    EXPECT_EQ(Lines_Containing(job.messages(), "the case reached no state either.").size(), 1u);
    EXPECT_EQ(Lines_Containing(job.report(), "the case reached no state either.").size(), 1u);
}

// The same pipe at 1.08, 1.15 and 1.30 of its collapse loads (45,811 lbs at
// a free head; 67,817 lbs at a fixed head, the reference on a rotational
// spring of 1e8 in-lb/rad too), under 100 and 200 kips. Each ends with the
// verdict of its solve under the moment rule (the verdict of a run that
// makes no solve again): Runtime Error 58 naming the hinge it ran away
// from, or 10, with the line of the solve again in the block. In nine of
// them the solve again runs past the deflection limit.
struct Past_Collapse {
    const char* head;   // the LOADING line, the shear and the thrust left as %s
    double collapse;    // lbs
    double factor;
    int kips;
    int result;
    int hinge_node;     // of Runtime Error 58
};

constexpr const char* kFree = "1 1 %s 0.0 %s 1";
constexpr const char* kFixed = "1 2 %s 0.0 %s 1";
constexpr const char* kSpring = "1 3 %s 1e8 %s 1";
constexpr double kFreeCollapse = 45811.0, kFixedCollapse = 67817.0;

const Past_Collapse kPastCollapse[] = {
    {kFree, kFreeCollapse, 1.08, 100, 258, 17},    {kFree, kFreeCollapse, 1.08, 200, 258, 17},
    {kFree, kFreeCollapse, 1.15, 100, 258, 17},    {kFree, kFreeCollapse, 1.15, 200, 258, 16},
    {kFree, kFreeCollapse, 1.30, 100, 258, 17},    {kFree, kFreeCollapse, 1.30, 200, 258, 17},
    {kFixed, kFixedCollapse, 1.08, 100, 258, 22},  {kFixed, kFixedCollapse, 1.08, 200, 210, 0},
    {kFixed, kFixedCollapse, 1.15, 100, 258, 22},  {kFixed, kFixedCollapse, 1.15, 200, 258, 22},
    {kFixed, kFixedCollapse, 1.30, 100, 258, 22},  {kFixed, kFixedCollapse, 1.30, 200, 258, 23},
    {kSpring, kFixedCollapse, 1.08, 100, 258, 22}, {kSpring, kFixedCollapse, 1.08, 200, 258, 23},
    {kSpring, kFixedCollapse, 1.15, 100, 258, 23}, {kSpring, kFixedCollapse, 1.15, 200, 258, 23},
    {kSpring, kFixedCollapse, 1.30, 100, 258, 23}, {kSpring, kFixedCollapse, 1.30, 200, 258, 24},
};

TEST(SolveAgain, PastCollapseUnderThrustEveryCaseEndsWithItsFirstVerdict) {
    const std::string input = test::Case_File_Input(kFolder, "free_head_1.08_collapse_100kips_thrust_runaway_ends_in_RE9");
    const std::string line = "1 1 49475.880000000005 0.0 100000.0 1";
    for (const Past_Collapse& p : kPastCollapse) {
        char loading[80];
        std::snprintf(loading, sizeof loading, p.head, std::to_string(std::lround(p.collapse * p.factor)).c_str(),
                      std::to_string(p.kips * 1000).c_str());
        SCOPED_TRACE(loading);
        const test::Job_Run run = test::Run_Input_Judged(test::Replaced(input, line, loading));
        // Never the deflection limit of the solve again, whatever the
        // platform's arithmetic makes of the first solve.
        EXPECT_TRUE(run.result == 258 || run.result == 210) << run.result;
        EXPECT_FALSE(Contains(run.report, "Output Summary for Load Case No. 1"));
        EXPECT_TRUE(Contains(run.report, kSolvedAgainInVain));
        EXPECT_TRUE(Contains(run.messages, kSolvedAgainInVain));
        EXPECT_EQ(Contains(run.report, "ran away from a plastic hinge at node "), run.result == 258);
#if defined(_WIN32)
        // So close to collapse, which verdict the first solve reaches (and
        // at which node a hinge runs away) follows the last digits of the
        // platform's mathematical functions: the verdicts below are those of
        // the first solve with GCC's library on Linux, as each run without
        // a solve again gives them.
        continue;
#endif
        EXPECT_EQ(run.result, p.result);
        if (p.result != 258) continue;
        // Node n lies (n - 1) h below the head, h = 0.6 ft.
        char named[120];
        std::snprintf(named, sizeof named, "ran away from a plastic hinge at node %d,\n          %.3f ft below the pile head",
                      p.hinge_node, 0.6 * (p.hinge_node - 1));
        EXPECT_TRUE(Contains(run.report, named)) << named;
        EXPECT_TRUE(Contains(run.messages, named)) << named;
    }
}

// The iteration lines of a report: "Iteration n," followed by " Y(top) =".
std::vector<std::string> Report_Iteration_Lines(const std::string& report) {
    std::vector<std::string> out;
    for (const std::string& l : Lines_Containing(report, " Y(top) ="))
        if (l.rfind("Iteration ", 0) == 0) out.push_back(l);
    return out;
}

// A case that converges once solved again says so, and shows no iteration
// lines of the solves that did not: the 400 psf pipe at a fixed head at
// 0.90 of its collapse load (its solve from rest, its hinge and its path
// reaching no state, and the solve with its hinges following their
// curvature no state either, before its path did), and the 500 psf pipe on
// a rotational spring of 1e8 in-lb/rad at 0.85 (its hinge cycling as it
// formed). The run-message file keeps every trace.
TEST(SolveAgain, AConvergedCaseShowsNoTraceOfTheSolvesThatFailed) {
    for (const char* file : {"held_head_0.90_between_two_converged_loads", "rotational_spring_1e8_at_0.85_between_two_that_converge"}) {
        SCOPED_TRACE(file);
        const test::Job_Run run = test::Run_Input_Judged(test::Case_File_Input(kFolder, file));
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(Contains(run.report, "Output Summary for Load Case No. 1"));
        EXPECT_TRUE(Contains(run.report, "\nSolved from rest, a plastic hinge did not settle as it formed: the case is solved on\n"));
        EXPECT_FALSE(Contains(run.report, kTracePreamble));
        EXPECT_TRUE(Report_Iteration_Lines(run.report).empty());
        EXPECT_FALSE(Lines_Containing(run.messages, "Iteration 1000, Y(top) =").empty());
    }
}

// A case that ends in Runtime Error 10 shows one block of iteration lines,
// the first solve's, whose state its Runtime Error 10 block describes: the
// 16 x 0.375 in pipe (Mp 5e6 in-lb) at a fixed head under 74,000 lbs, whose
// first solve stopped at 18.45 in and whose solve with its hinges following
// their curvature stopped near 20.37 in. The last line's change and its
// change from the iteration before are the block's.
TEST(SolveAgain, RuntimeError10ShowsTheTraceOfTheStateItDescribes) {
    const test::Job_Run run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "fixed_head_74000_three_failed_blocks_before_RE10"));
    EXPECT_EQ(run.result, 210);
    EXPECT_EQ(Lines_Containing(run.report, kTracePreamble).size(), 1u);
    const std::vector<std::string> lines = Report_Iteration_Lines(run.report);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "Iteration 1000,  Y(top) =  0.1845E+02, dYmax =  0.1459E-02 at node 2, Delta dYmax =  0.8428E-06");
    EXPECT_TRUE(Contains(run.report, "Maximum change in nodal deflections                      =   0.1459E-02 in\n"));
    EXPECT_TRUE(Contains(run.report, "Maximum change in nodal deflections from prior iteration =   0.8428E-06 in\n"));
    // The report's trace comes before the block of its verdict, the
    // curvature rule's stays in the run-message file.
    EXPECT_LT(run.report.find(kTracePreamble), run.report.find("  ****  Runtime Error No. 10  ****  "));
    EXPECT_FALSE(Contains(run.report, "Y(top) =  0.2037E+02"));
    EXPECT_TRUE(Contains(run.messages, "Iteration 1000, Y(top) =  0.2037E+02"));
    EXPECT_TRUE(Contains(run.report, "\n" + std::string(kSolvedAgainInVain)));
}

}  // namespace
}  // namespace kavro
