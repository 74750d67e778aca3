// A step of an optional analysis is the loading case it stands for, also at
// and past the head's capacity, and a case solved from rest that finds no
// state, or a state beside the pile's path, is solved along that path:
// - a held head (a fixed-head push-over step, a stiffness case, a loading
//   case of load type 2, 3 or 5) at its section's capacity is a plastic
//   hinge, on a rotational spring too;
// - a deflection given that finds no state from rest, or one past a
//   section's peak, reaches its state by sub-steps from rest;
// - a push-over that stops keeps the steps it computed and says why it
//   stopped.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "engine/step_recording.h"

namespace kavro {
namespace {

using test::Contains;
using test::Lines_Containing;

constexpr const char* kFolder = "solve_paths";

// The job of `input` with its optional analyses and their blocks gone and
// one loading case, the LOADING line `line`: the loading case a step stands
// for, alone in its job, as each step starts from rest.
std::string Loading_Case_Input(std::string input, const std::string& line) {
    for (const char* option : {"ComputePushover YES\n", "ComputeKmatrix YES\n", "ComputePileBuckling YES\n"}) {
        const std::size_t at = input.find(option);
        if (at != std::string::npos) input.erase(at, std::string(option).size());
    }
    // A block runs to the next keyword line, which begins with a capital.
    for (const char* block : {"PILE PUSHOVER ANALYSIS DATA\n", "FOUNDATION STIFFNESS\n", "PILE BUCKLING ANALYSIS DATA\n"}) {
        const std::size_t at = input.find(block);
        if (at == std::string::npos) continue;
        std::size_t end = at + std::string(block).size();
        while (end < input.size() && !std::isupper(static_cast<unsigned char>(input[end]))) end = input.find('\n', end) + 1;
        input.erase(at, end - at);
    }
    const std::size_t block = input.find("\nLOADING\n");
    EXPECT_NE(block, std::string::npos);
    if (block == std::string::npos) return input;
    const std::size_t count_at = block + 9;
    std::size_t end = input.find('\n', count_at) + 1;
    const int n = std::stoi(input.substr(count_at, end - count_at));
    for (int k = 0; k < n; ++k) end = input.find('\n', end) + 1;
    return input.substr(0, count_at) + "1\n" + line + "\n" + input.substr(end);
}

// The head of the one loading case of `input`, recorded.
test::Step_State Loading_Case_State(const std::string& input) {
    test::Cases_Written().clear();
    test::JobDir job;
    job.write_job(input);
    EXPECT_EQ(job.run(), 0);
    EXPECT_EQ(test::Cases_Written().size(), 1u);
    return test::Cases_Written().empty() ? test::Step_State{} : test::Cases_Written().front();
}

std::string Num(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A fixed-head push-over step at the capacity of its pipe's head (Mp 3.0e6
// in-lb) ended in Runtime Error 48 with no step printed, while its loading
// case (load type 5) converged as a held-head hinge: the step is that state.
// A job with both, and a stiffness matrix whose larger deflections and
// whole rotation table are at the head's capacity ("not computed" there):
// every stiffness case is its loading case of load type 5. Buckling trials
// under a fixed head at its capacity.
TEST(SolvePath, AHeldStepAtItsHeadsCapacityIsItsLoadingCase) {
    const test::Step_Recording rec;
    {
        SCOPED_TRACE("push-over step of 1.0 in at 300 kips");
        const test::Job_Run run =
            test::Run_Input_Judged(test::Case_File_Input(kFolder, "pushover_fixed_head_step_at_head_capacity"));
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(Contains(run.report, "    1    Fixed-head     1.0000     71358.   3000308.     71358.    10.5000       0.00\n"));
        ASSERT_EQ(test::Steps_Written().size(), 1u);
        const test::Step_State step = test::Steps_Written()[0];
        EXPECT_NEAR(step.M1, -3.0e6, 1.0);
        const test::Step_State lc =
            Loading_Case_State(test::Case_File_Input(kFolder, "pushover_fixed_head_step_at_head_capacity_its_loading_case"));
        test::Expect_Same_Step(step, lc, "the loading case of load type 5 at 1.0 in");
    }
    {
        SCOPED_TRACE("push-over step and loading case of 3.6 in in one job");
        test::Steps_Written().clear();
        test::Cases_Written().clear();
        const test::Job_Run run =
            test::Run_Input_Judged(test::Case_File_Input(kFolder, "pushover_and_loading_case_fixed_head_pipe_3.6in"));
        EXPECT_EQ(run.result, 0);
        ASSERT_EQ(test::Steps_Written().size(), 1u);
        ASSERT_EQ(test::Cases_Written().size(), 1u);
        EXPECT_NEAR(test::Steps_Written()[0].V1, 170069.0, 1.0);
        test::Expect_Same_Step(test::Steps_Written()[0], test::Cases_Written()[0], "the job's loading case");
    }
    {
        SCOPED_TRACE("stiffness matrix at the head's capacity");
        test::Steps_Written().clear();
        const std::string input = test::Case_File_Input(kFolder, "stiffness_matrix_head_at_capacity");
        const test::Job_Run run = test::Run_Input_Judged(input);
        EXPECT_EQ(run.result, 0);
        EXPECT_FALSE(Contains(run.report, "not computed"));
        const std::vector<test::Step_State> steps = test::Steps_Written();
        ASSERT_EQ(steps.size(), 10u);
        // Five levels to 6.0 in and to 0.05 rad, arithmetic.
        for (int j = 1; j <= 5; ++j) {
            const std::string y = Num(j * 6.0 / 5), s = Num(j * 0.05 / 5);
            test::Expect_Same_Step(steps[j - 1], Loading_Case_State(Loading_Case_Input(input, "1 5 " + y + " 0.0 0.0 1")),
                                   "deflection " + y);
            test::Expect_Same_Step(steps[j + 4], Loading_Case_State(Loading_Case_Input(input, "1 5 0.0 " + s + " 0.0 1")),
                                   "rotation " + s);
        }
    }
    {
        SCOPED_TRACE("buckling trials under a fixed head at its capacity");
        // The soft-clay pipe at 61,035 lbs, 0.90 of its fixed-head collapse
        // load: trials at no thrust and at 100 kips, beside the loading case
        // at no thrust.
        std::string input = test::Case_File_Input(kFolder, "rotational_spring_2e8_at_0.90_collapse");
        input = test::Replaced(input, "Loading STATIC\n", "Loading STATIC\nComputePileBuckling YES\n");
        input = test::Replaced(input, "1 3 61035.0 200000000.0 0.0 1\n",
                               "1 2 61035.0 0.0 0.0 1\nPILE BUCKLING ANALYSIS DATA\n1\n2\n61035.0\n0.0\n0.0\n0.0\n100000.0\n");
        test::Steps_Written().clear();
        test::Cases_Written().clear();
        const test::Job_Run run = test::Run_Input_Judged(input);
        EXPECT_EQ(run.result, 0);
        ASSERT_EQ(test::Steps_Written().size(), 2u);
        ASSERT_EQ(test::Cases_Written().size(), 1u);
        const std::vector<test::Step_State> trials = test::Steps_Written();
        test::Expect_Same_Step(trials[0], test::Cases_Written()[0], "the trial at no thrust");
        EXPECT_NEAR(trials[0].M1, -3.0e6, 1.0);
        test::Expect_Same_Step(trials[1], Loading_Case_State(Loading_Case_Input(input, "1 2 61035.0 0.0 100000.0 1")),
                               "the trial at 100 kips");
    }
}

// An SI fixed-head push-over of 7 steps whose step 5 (0.05152 m) finds no
// state from rest, nor does its loading case (Runtime Errors 48 and 10): both
// reach it along the path, on the plateau of the head's capacity between
// the states from rest of steps 4 and 6 (981 and 982 kN).
TEST(SolvePath, AStepWithoutAStateFromRestIsSolvedAlongItsPath) {
    const test::Step_Recording rec;
    const std::string input = test::Case_File_Input(kFolder, "pushover_si_7_steps_step_5_from_rest");
    const test::Job_Run run = test::Run_Input_Judged(input);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(Lines_Containing(run.report, "Fixed-head ").size(), 7u);
    EXPECT_TRUE(Contains(run.messages, "again along its path from rest, the deflection given reached in"));
    const std::vector<test::Step_State> steps = test::Steps_Written();
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_NEAR(steps[4].V1, steps[3].V1, 0.01 * steps[3].V1);
    EXPECT_NEAR(steps[4].V1, steps[5].V1, 0.01 * steps[5].V1);
    const test::Step_State lc =
        Loading_Case_State(Loading_Case_Input(input, "1 5 " + Num(steps[4].y1) + " 0.0 200.9665872220795 1"));
    test::Expect_Same_Step(steps[4], lc, "the loading case of step 5");
}

// An SI pipe (Mp 339 kN-m) in API sand pushed at a fixed head to 0.065,
// 0.10 and 0.15 m: step 2 ended the run in Runtime Error 48, its path
// stopping at 66 percent. With its hinges held at Mp it stands on the
// plateau between its neighbours, every moment within 0.1 percent of Mp.
TEST(SolvePath, AStepOnItsPlateauIsFoundWithItsHingesHeld) {
    const test::Step_Recording rec;
    const test::Job_Run run = test::Run_Input_Judged(test::Case_File_Input(kFolder, "pushover_si_pipe_fixed_head_0.10m_on_its_plateau"));
    EXPECT_EQ(run.result, 0);
    const std::vector<test::Step_State> steps = test::Steps_Written();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_LT(steps[0].V1, steps[1].V1);
    EXPECT_LT(steps[1].V1, steps[2].V1);
    EXPECT_NEAR(steps[1].V1, steps[0].V1, 0.01 * steps[0].V1);
    EXPECT_TRUE(Contains(run.messages, "holding its plastic moment"));
    for (const std::string& row : Lines_Containing(run.report, "Fixed-head ")) {
        std::istringstream in(row);
        std::string point, fixity;
        double y = 0.0, shear = 0.0, moment = 0.0;
        in >> point >> fixity >> y >> shear >> moment;
        EXPECT_LE(moment, 339.0 * 1.001) << row;
    }
}

// A brittle section (a type -13 curve peaking at 3.0e6 in-lb and falling to
// 1.5e6) in stiff clay. Loaded by its shear from rest, the pile holds 41,960
// lbs at 2.9921 in with every node below its peak (and every shear up to 47
// kips, at 3.89 in); given 3.0 in from rest it converged with a node on the
// falling branch at 37,614 lbs (warning -364). Along its path it takes the
// state between the two, below every peak, and so does the push-over step
// at 3 in, which was 20 percent low.
TEST(SolvePath, AGivenDeflectionFindsTheStateOnThePilesPath) {
    const test::Step_Recording rec;
    const test::Job_Run path_run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "brittle_free_head_shear_41960_path"));
    ASSERT_EQ(path_run.result, 0);
    ASSERT_EQ(test::Cases_Written().size(), 1u);
    const test::Step_State by_shear = test::Cases_Written()[0];
    EXPECT_NEAR(by_shear.y1, 2.9921, 1e-4);

    test::Cases_Written().clear();
    const test::Job_Run given_run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "brittle_free_head_given_deflection_3in_off_its_path"));
    EXPECT_EQ(given_run.result, 0);
    EXPECT_FALSE(Contains(given_run.report, "Past Its Peak"));
    EXPECT_TRUE(Contains(given_run.report, "Solved from rest, the case bends a section past the peak of its curve: it is solved\n"
                                           "again along its path from rest, the deflection given reached in 8 sub-steps,"));
    ASSERT_EQ(test::Cases_Written().size(), 1u);
    const test::Step_State given = test::Cases_Written()[0];
    EXPECT_GT(given.V1, by_shear.V1);
    EXPECT_LT(given.V1, 47000.0);
    EXPECT_LT(given.Mmax, 3.0e6);

    test::Steps_Written().clear();
    const test::Job_Run pushover =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "brittle_free_head_pushover_1_to_6in"));
    ASSERT_EQ(test::Steps_Written().size(), 6u);
    test::Expect_Same_Step(test::Steps_Written()[2], given, "push-over step at 3 in");
    // Past 3.9 in the path itself passes the peak: those steps are named.
    EXPECT_TRUE(Contains(pushover.report, "The converged state of pushover case 4 bends the pile past the peak"));
    EXPECT_FALSE(Contains(pushover.report, "The converged state of pushover case 3 bends"));
}

// A push-over of steps to 0.1, 0.25, 0.5 and 150 in under MaxDeflectionLimit
// 100 in: the three steps that converged are printed and plotted, and the
// block names step 4, its deflection and the limit, where it said to raise
// the iterations and printed no step.
TEST(SolvePath, APushOverThatStopsKeepsItsSteps) {
    const test::Job_Run run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "pushover_free_head_fourth_step_fails"));
    EXPECT_EQ(run.result, 248);
    EXPECT_TRUE(Contains(run.report,
                         "    1     Free-head    0.10000     10366.    550988.     10366.     7.5000       0.00\n"
                         "    2     Free-head     0.2500     23545.   1335251.     23545.     7.5000       0.00\n"
                         "    3     Free-head     0.5000     38696.   2487184.     38696.     8.0000       0.00\n"));
    EXPECT_TRUE(Contains(run.plot, "    3    0    0 "));
    EXPECT_EQ(Lines_Containing(run.plot, "Line 17:").size(), 3u);
    EXPECT_TRUE(Contains(run.report,
                         "**** Runtime Error No. 48 ****\n\n"
                         "Push-over step 4, a free head pushed to   0.1500E+03 in, has no solution:\n"
                         "the steps before it stand in the table above.\n\n"
                         "The deflection of the step is not below the excess deflection limit,   0.1000E+03 in.\n"));
    EXPECT_FALSE(Contains(run.report, "The limit on iterations has been reached"));
}

// A push-over step refused past its section's peak names the step, its head
// and its deflection, as Runtime Error 48 does, keeps the steps before it,
// gives the path's share on the report, and advises what fits a deflection
// given: the state past the curve's end, found as load type 4. A type 13
// curve peaking at 2.0e6 in-lb and falling to 1.5e6 (steps at 0.55, 0.60 and
// 0.65 in), and a type -13 curve peaking at 2.4e6 and falling to 1.0e6
// (steps from 0.5 to 4 in).
TEST(SolvePath, AStepRefusedPastItsPeakSaysWhichStep) {
    struct Step_Case {
        const char* file;
        const char* named;   // the step's line
        const char* share;   // of its path
    };
    const Step_Case cases[] = {
        {"falling_curve_fixed_head_pushover_0.55_0.60_0.65in",
         "Push-over step 2, a fixed head pushed to   0.6000E+00 in, ends the analysis:\n", "reached 97.66 percent"},
        {"brittle_fixed_head_pushover_0.5_to_4in", "Push-over step 2, a fixed head pushed to   0.1000E+01 in, ends the analysis:\n",
         "reached 69.14 percent"},
    };
    for (const Step_Case& c : cases) {
        SCOPED_TRACE(c.file);
        const test::Job_Run run = test::Run_Input_Judged(test::Case_File_Input(kFolder, c.file));
        EXPECT_EQ(run.result, 258);
        for (const std::string* text : {&run.report, &run.messages}) {
            EXPECT_TRUE(Contains(*text, std::string("**** Runtime Error No. 58 ****\n\n") + c.named +
                                            "the steps before it stand in the table above.\n\n"
                                            "Problem:  The pile of pushover case 2 cannot stand with the section at node 1"));
            EXPECT_TRUE(Contains(*text, "may stand: run the step as a loading case of\n"
                                        "          load type 4, its deflection given with that moment at the head,"));
            EXPECT_TRUE(Contains(*text, std::string("Solved along its path from rest, the step ") + c.share));
            EXPECT_FALSE(Contains(*text, "Reduce the loads on the pile head"));
        }
        EXPECT_EQ(Lines_Containing(run.plot, "Line 17:").size(), 1u);
    }
}

// A deflection given whose state from rest stands past a section's peak,
// because its path falls short: the report says how far the path went
// beside the warning, not the run-message file alone.
TEST(SolvePath, APathShortOfItsLoadsIsSaidOnTheReport) {
    const test::Job_Run run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "brittle_fixed_head_2in_path_short_of_its_deflection"));
    EXPECT_EQ(run.result, -364);
    const std::size_t warning = run.report.find("**** Warning - Pile Section Past Its Peak ****");
    const std::size_t path = run.report.find("\nSolved along its path from rest, the case reached 30.47 percent of its "
                                             "deflection given,\nup to  0.6094E+00 in, in 5 sub-steps, and no sub-step "
                                             "beyond that reached a state:\nthe state above is the one the case reached "
                                             "from rest.\n");
    ASSERT_NE(warning, std::string::npos);
    ASSERT_NE(path, std::string::npos);
    EXPECT_LT(warning, path);
    // A case whose path reaches its loads says nothing of the kind.
    const test::Job_Run reached =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "brittle_free_head_given_deflection_3in_off_its_path"));
    EXPECT_FALSE(Contains(reached.report, "no sub-step beyond that reached a state"));
}

// A block claims only what the run found. A fixed head in stiff clay with
// free water under 93,500 lbs runs away from a hinge 15 ft down, where
// 93,000 lbs converges and a head pushed to 0.52 in holds 93,843 lbs: the
// block says the iteration from rest found no state, not that none exists.
TEST(SolvePath, ABlockClaimsOnlyWhatTheRunFound) {
    const test::Job_Run ran_away =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "stiff_clay_free_water_fixed_head_93500_no_solution_claimed"));
    EXPECT_EQ(ran_away.result, 258);
    EXPECT_TRUE(Contains(ran_away.report, "ran away from a plastic hinge at node 26,\n"));
    EXPECT_TRUE(Contains(ran_away.report, "          before until the excess deflection limit stopped the analysis, and the iteration\n"
                                          "          from rest found no state. Either the loads need more moment there than the\n"));
    EXPECT_FALSE(Contains(ran_away.report, "No solution exists"));
    EXPECT_TRUE(Contains(ran_away.messages, "Solved again with each elastic-plastic hinge holding its plastic moment until its\n"
                                            "curvature falls below Mp / EI, the case reached no state either.\n"));
}

// The 400 psf pipe pushed at a fixed head in 40 steps to 20 in, at 120
// increments and 5E-6 in: a step near its end (36, at 18 in, here; which one
// at a tolerance this tight follows the last bits of the platform's
// arithmetic), with the head at its capacity, settles neither held nor as a
// hinge. The block offers more iterations only where the limit is below its
// largest value, 1000.
TEST(SolvePath, AHeldStepAtCapacityOffersMoreIterationsOnlyBelowTheLargest) {
    const std::string input = test::With_Option_Value(
        test::With_Option_Value(test::Case_File_Input(kFolder, "pushover_fixed_head_40_steps_to_20in_at_capacity"),
                                "NumberPileIncrements", "120"),
        "ConvergenceTolerance", "5E-6");
    for (const char* limit : {"1000", "500"}) {
        SCOPED_TRACE(limit);
        const test::Job_Run run = test::Run_Input_Judged(test::With_Option_Value(input, "IterationsLimit", limit));
        EXPECT_EQ(run.result, 248);
        const std::vector<std::string> block = Lines_Containing(run.report, "Push-over step ");
        ASSERT_EQ(block.size(), 1u);
        EXPECT_TRUE(block[0].find(", a fixed head pushed to ") != std::string::npos) << block[0];
        EXPECT_TRUE(block[0].find(" in, has no solution:") != std::string::npos) << block[0];
        EXPECT_TRUE(Contains(run.report, "The pile head, held against rotation, is at its moment capacity,"));
        const bool largest = std::string(limit) == "1000";
        EXPECT_EQ(Contains(run.report, "iterations did not settle: raise ConvergenceTolerance,\n"), largest);
        EXPECT_EQ(Contains(run.report, "raise IterationsLimit to 1000"), !largest);
    }
}

// The soft-clay pipe of the held-head hinges at 61,035 lbs, 0.90 of its
// fixed-head collapse load, on a rotational spring: from 2e8 in-lb/rad up
// it ended in Runtime Error 10. The spring carries the hinge's moment and
// turns by -Mp / Kr, the pile below the hinge as the fixed head's does: the
// state is the fixed head's, node for node. A spring of 1e8 holds the head
// below Mp.
TEST(SolvePath, ARotationalSpringAtItsCapacityIsTheFixedHeadsHinge) {
    const std::string input = test::Case_File_Input(kFolder, "rotational_spring_2e8_at_0.90_collapse");
    const std::string spring_line = "1 3 61035.0 200000000.0 0.0 1";
    const test::Job_Run fixed = test::Run_Input_Judged(test::Replaced(input, spring_line, "1 2 61035.0 0.0 0.0 1"));
    ASSERT_EQ(fixed.result, 0);
    const std::vector<std::vector<double>> fixed_nodes = test::Node_Records(fixed.plot);
    ASSERT_FALSE(fixed_nodes.empty());
    EXPECT_NEAR(fixed_nodes[0][1], 3.7463, 1e-4);
    EXPECT_EQ(fixed_nodes[0][2], -3.0e6);

    struct Spring {
        const char* Kr;
        const char* slope;   // the spring's turn, -Mp / Kr, as the report prints it at the head
    };
    const Spring springs[] = {{"200000000.0", "    -0.01500000"}, {"1.0E9", "    -0.00300000"}, {"1.0E10", "    -0.00030000"},
                              {"1.0E11", "    -0.00003000"},      {"1.0E12", "   -0.000003000"}};
    for (const Spring& s : springs) {
        SCOPED_TRACE(s.Kr);
        const test::Job_Run run =
            test::Run_Input_Judged(test::Replaced(input, spring_line, std::string("1 3 61035.0 ") + s.Kr + " 0.0 1"));
        ASSERT_EQ(run.result, 0);
        EXPECT_EQ(test::Node_Records(run.plot), fixed_nodes);
        EXPECT_TRUE(Contains(run.report, "On its rotational restraint, the pile head is at its moment capacity: the case is\n"
                                         "solved again with the head as a plastic hinge carrying  -0.3000E+07 in-lb.\n"));
        EXPECT_TRUE(Contains(run.report, "The pile head is a plastic hinge: its rotational restraint turns by the hinge's moment\n"));
        EXPECT_TRUE(Contains(run.report, std::string("Computed slope at pile head      =") + s.slope + " radians\n"));
    }
    const test::Job_Run soft = test::Run_Input_Judged(test::Replaced(input, spring_line, "1 3 61035.0 100000000.0 0.0 1"));
    ASSERT_EQ(soft.result, 0);
    const std::vector<std::vector<double>> soft_nodes = test::Node_Records(soft.plot);
    ASSERT_FALSE(soft_nodes.empty());
    EXPECT_NEAR(soft_nodes[0][1], 4.9051, 1e-4);
    EXPECT_GT(soft_nodes[0][2], -3.0e6);
    EXPECT_FALSE(Contains(soft.report, "plastic hinge"));
}

// The 400 psf pipe at a fixed head, 1.0E-5 in: 0.85 and 0.95 of its
// collapse load converge as held-head hinges; 0.90, at 100 iterations,
// settles neither held nor as a hinge, from rest, along its path or with
// its hinges following their curvature, and 1.0E-3 in converges there. The
// block says that nothing settled, not that no state exists, and what to do.
TEST(SolvePath, AHeldHingeThatDoesNotSettleSaysSo) {
    const std::string file = test::Case_File_Input(kFolder, "held_head_0.90_between_two_converged_loads");
    const std::string input = test::With_Option_Value(file, "IterationsLimit", "100");
    const test::Job_Run run = test::Run_Input_Judged(input);
    EXPECT_EQ(run.result, 210);
    EXPECT_TRUE(Contains(run.report, "\nSolved with the head as a plastic hinge carrying its moment, the case did not settle "
                                     "within the iteration limit either.\n"));
    EXPECT_TRUE(Contains(run.report, "\nSolved along its path from rest, the case reached "));
    EXPECT_TRUE(Contains(run.report, "\nSolved again with each elastic-plastic hinge holding its plastic moment until its\n"
                                     "curvature falls below Mp / EI, the case reached no state either.\n"));
    EXPECT_TRUE(Contains(run.report, "Neither the iteration with the head held nor the one with the head as a hinge settled\n"
                                     "within IterationsLimit, which does not show that no state exists: a hinge at its\n"));
    EXPECT_TRUE(Contains(run.report, "or raise ConvergenceTolerance to 1E-3 in,\n"));
    EXPECT_FALSE(Contains(run.report, "reaches no solution either"));

    const test::Job_Run loose = test::Run_Input_Judged(test::With_Option_Value(input, "ConvergenceTolerance", "1.0E-3"));
    EXPECT_EQ(loose.result, 0);
    const std::string line = "1 2 56080.54636420543 0.0 0.0 1";
    for (const double factor : {0.85, 0.95}) {
        SCOPED_TRACE(factor);
        const test::Job_Run near =
            test::Run_Input_Judged(test::Replaced(file, line, "1 2 " + Num(56080.54636420543 / 0.90 * factor) + " 0.0 0.0 1"));
        EXPECT_EQ(near.result, 0);
        EXPECT_TRUE(Contains(near.report, "The pile head is a plastic hinge: held at the rotation given"));
    }
}

// A case under a given shear between two loads that converge, whose hinge
// cycles as it forms (thrown back from near the tolerance each time it
// unloads a hair below Mp), is solved on from the state it reached with its
// elastic-plastic hinges following their curvature, and converges between
// its neighbours: the soft-clay pipe (Mp 3.0e6 in-lb, fixed-head collapse
// 67,817 lbs) and the same pipe in API sand (collapse 75,656 lbs) at 1.0E-5
// in and 1,000 iterations on rotational springs, and the 400 psf pipe at a
// fixed head. Where the rotation of a hinge spreads over two nodes and
// creeps between them, the hinges held at Mp settle it. Past the collapse
// load, on springs and fixed or free, at 1.0E-5 and 1.0E-3 in, the cases
// stay errors.
TEST(SolvePath, ACaseBetweenTwoThatConvergeFindsItsState) {
    const std::string spring = test::Case_File_Input(kFolder, "rotational_spring_1e8_at_0.85_between_two_that_converge");
    const std::string spring_line = "1 3 57644 1e8 0.0 1";
    const std::string sand = test::Case_File_Input(kFolder, "api_sand_rotational_spring_1e7_at_0.87_between_two_that_converge");
    const std::string sand_line = "1 3 65821 1e7 0.0 1";
    auto head = [&](bool in_sand, const std::string& line) {
        const test::Job_Run run =
            test::Run_Input_Judged(in_sand ? test::Replaced(sand, sand_line, line) : test::Replaced(spring, spring_line, line));
        const std::vector<std::vector<double>> n = test::Node_Records(run.plot);
        return std::make_pair(run, n.empty() ? std::nan("") : n[0][1]);
    };
    struct Between {
        bool sand;
        const char* below;
        const char* between;   // ended in Runtime Error 10
        const char* above;
        bool below_from_rest;   // the case below converges from rest
    };
    const Between springs[] = {
        {false, "1 3 54253 1e8 0.0 1", "1 3 57644 1e8 0.0 1", "1 3 59678 1e8 0.0 1", true},    // 0.80, 0.85, 0.88
        {false, "1 3 57644 1e7 0.0 1", "1 3 59001 1e7 0.0 1", "1 3 62392 1e7 0.0 1", true},    // 0.85, 0.87, 0.92
        {false, "1 3 59001 1e7 0.0 1", "1 3 59679 1e7 0.0 1", "1 3 60357 1e7 0.0 1", false},   // 0.87, 0.88, 0.89
        {false, "1 3 60357 1e7 0.0 1", "1 3 61035 1e7 0.0 1", "1 3 62392 1e7 0.0 1", false},   // 0.89, 0.90, 0.92
        {true, "1 3 64308 1e7 0.0 1", "1 3 65821 1e7 0.0 1", "1 3 66577 1e7 0.0 1", true},     // 0.85, 0.87, 0.88
        {true, "1 3 65821 1e7 0.0 1", "1 3 66577 1e7 0.0 1", "1 3 67334 1e7 0.0 1", false},    // 0.87, 0.88, 0.89
    };
    for (const Between& b : springs) {
        SCOPED_TRACE(std::string(b.sand ? "sand " : "clay ") + b.between);
        const auto low = head(b.sand, b.below);
        const auto mid = head(b.sand, b.between);
        const auto high = head(b.sand, b.above);
        ASSERT_EQ(low.first.result, 0);
        ASSERT_EQ(mid.first.result, 0);
        ASSERT_EQ(high.first.result, 0);
        EXPECT_LT(low.second, mid.second);
        EXPECT_LT(mid.second, high.second);
        EXPECT_TRUE(Contains(mid.first.report, "\nSolved from rest, a plastic hinge did not settle as it formed: the case is solved on\n"
                                               "from the state it reached, with each elastic-plastic hinge holding its plastic moment\n"
                                               "until its curvature falls below Mp / EI.\n"));
        EXPECT_EQ(Contains(low.first.report, "holding its plastic moment"), !b.below_from_rest);
    }

    // The fixed head at 0.90 of its collapse load, between 0.85 (4.92 in)
    // and 0.95 (11.30 in).
    const test::Job_Run held = test::Run_Input_Judged(test::Case_File_Input(kFolder, "held_head_0.90_between_two_converged_loads"));
    ASSERT_EQ(held.result, 0);
    const std::vector<std::vector<double>> n = test::Node_Records(held.plot);
    ASSERT_FALSE(n.empty());
    EXPECT_GT(n[0][1], 4.92);
    EXPECT_LT(n[0][1], 11.30);

    for (const double factor : {1.02, 1.05}) {
        for (const char* head_condition : {"1 2 %s 0.0 0.0 1", "1 3 %s 1e7 0.0 1", "1 3 %s 1e8 0.0 1"}) {
            char line[64];
            std::snprintf(line, sizeof line, head_condition, Num(std::round(75656.0 * factor)).c_str());
            SCOPED_TRACE(std::string("sand ") + line);
            const test::Job_Run past = test::Run_Input_Judged(test::Replaced(sand, sand_line, line));
            EXPECT_GT(past.result, 200);
            EXPECT_FALSE(Contains(past.report, "Output Summary for Load Case No. 1"));
        }
    }

    constexpr double kCollapse = 67817.0, kFreeCollapse = 45811.0;
    for (const char* tolerance : {"1.0E-5", "1.0E-3"}) {
        const std::string loose = test::With_Option_Value(spring, "ConvergenceTolerance", tolerance);
        for (const double factor : {1.02, 1.05}) {
            for (const char* head_condition : {"1 2 %s 0.0 0.0 1", "1 3 %s 1e8 0.0 1", "1 3 %s 1e10 0.0 1", "1 1 %s 0.0 0.0 1"}) {
                const bool free = head_condition[2] == '1';
                if (free && factor != 1.02) continue;
                char line[64];
                std::snprintf(line, sizeof line, head_condition, Num(std::round((free ? kFreeCollapse : kCollapse) * factor)).c_str());
                SCOPED_TRACE(std::string(tolerance) + ": " + line);
                const test::Job_Run past = test::Run_Input_Judged(test::Replaced(loose, spring_line, line));
                EXPECT_GT(past.result, 200);
                EXPECT_FALSE(Contains(past.report, "Output Summary for Load Case No. 1"));
            }
        }
    }
}

}  // namespace
}  // namespace kavro
