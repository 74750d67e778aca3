// Jobs whose optional analyses ran at thrusts the loading cases do not have:
// each step now bends on the curves of its own thrust, and a buckling trial
// past buckling or a trial at no thrust is no capacity. The figures each job
// gave when its steps bent on the loading cases' curves are absent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

using test::Case_File_Run;
using test::Contains;
using test::Lines_Containing;

constexpr const char* kFolder = "optional_step_curves";

const Case_File_Run kRuns[] = {
    // A 24 in shaft pushed to 0.5 in under 500 kips, its loading case at no
    // thrust: the step is the loading case of load type 4 at 0.5 in and 500
    // kips (35,323 lbs, 2,258,421 in-lb), not the bending at no thrust.
    {"pushover_shaft_500k_loading_case_at_0",
     0,
     {"    1     Free-head     0.5000     35323.   2258421.     35323.     8.0000       0.00\n",
      "curves at the thrusts that are not among the loading cases' (tables not printed):\n"
      "Axial thrust of the computed curves                    =      500000. lbs\n"},
     {},
     {"20256.", "1080535."}},
    // The other way round: pushed at no thrust, its loading case at 500 kips.
    {"pushover_shaft_0_loading_case_at_500k",
     0,
     {"    1     Free-head     0.5000     22697.   1053375.     22697.     6.0000       0.00\n"},
     {},
     {"37154.", "2233098."}},
    {"pushover_si_shaft_2200kN_loading_case_at_0",
     0,
     {"    1     Free-head    0.01270   157.7730   255.6386   157.7730     2.4000       0.00\n",
      "Axial thrust of the computed curves                    =        2200. kN\n"},
     {},
     {"90.5997", "122.2276"}},
    // A 24 x 0.5 in pipe pushed to 4 in under 1,200 kips: it carried 1.91
    // times the pipe's capacity on the curve at no thrust; from rest on its
    // own curve it finds no state, and along its path from rest it finds the
    // one the loading case of load type 4 at 4 in and 1,200 kips finds
    // (which the oracle holds to the capacity at that thrust).
    {"pushover_pipe_1200k_loading_case_at_0",
     0,
     {"    1     Free-head     4.0000     40543.   6651358.     62541.     9.5000    14.0000\n"},
     {"Computing pile response for pushover case 1\n",
      "again along its path from rest, the deflection given reached in 8 sub-steps, each from the state before.\n"},
     {"Runtime Error", "0.13E+08"}},
    // No loading case, an elastic-plastic section of Mp 8e6 in-lb: the steps
    // hold Mp (the oracle holds every node to it) instead of 1.6e7 in-lb.
    {"pushover_elastic_plastic_no_loading_case",
     0,
     {"    2     Free-head     2.3333    102274.   8009221.    102274.    11.0000       0.00\n",
      "    4     Free-head     6.0000     97028.   8000025.     97028.    10.0000       0.00\n"},
     {},
     {"161810.", "0.16E+08"}},
    {"buckling_elastic_plastic_no_loading_case",
     247,
     {"**** Runtime Error No. 47 ****"},
     {},
     {"3126869.", "16322630."}},
    // The trials on their own curves hold to 330 kips (6.84 in), as loading
    // cases do; 345 kips and up have no solution.
    // (Warning -3041: the soft clay's strength above 1250 psf.)
    {"buckling_fixed_pipe_loading_case_at_100k",
     -3041,
     {"      12            330000.       6.841511      -2128950.        -15944.\n",
      "Maximum axial thrust from analysis                     =      330000. lbs\n"},
     {},
     {"      14            390000.", "83.25%"}},
    // Both trials hold and no structural check lowered the largest load:
    // that load limits the capacity, and the peak thrust reached, which is
    // that load, is no second limit.
    {"buckling_two_trials_both_hold",
     0,
     {"Pile buckling capacity, the peak axial thrust reached  =      150000. lbs\n"
      "This is a bound: the pile held at every trial thrust, and its capacity is at least\n"
      "the largest one.\n"
      "Maximum axial thrust from analysis                     =      150000. lbs\n"
      "\n"
      "Axial Buckling capacity is limited by the largest compression load given for \n"
      "the buckling analysis.\n"
      "\n"
      "Lateral pile deflection at zero axial thrust, y(1)"},
     {},
     {"limited by the axial structural capacity", "limited by the peak axial thrust reached"}},
    // Trial 2 converges with the head turned the other way (-1.01 in), held
    // by the axial load's couple: the tests of a converged loading case
    // refuse it, and the trials end there without a capacity.
    {"buckling_two_trials_second_past_buckling",
     0,
     {"       1             0.0000       1.700768        186143.         -2146.\n\n",
      "No buckling capacity is estimated: no trial above zero axial thrust held.\n"
      "The capacity lies below the thrust of the next trial,  =      274530. lbs\n"},
     {"Computing lateral response of pile buckling trial 2\n"},
     {"-1.012087", "not used", "Pile buckling capacity, the peak axial thrust reached", "limited by the"}},
    // The 30 ft stick-up pipe: trial 2, at 276 kips, converged bent back to
    // -17.35 in, while the loading case at that thrust, the same state, ends
    // in Runtime Error 11 on its test of buckling. The trial takes the same
    // test: no point, the trials end, and the run goes on.
    {"buckling_trial_past_buckling_converges_bent_back",
     0,
     {"       1             0.0000       2.848722        753401.         -7859.\n\n",
      "No buckling capacity is estimated: no trial above zero axial thrust held.\n"
      "The capacity lies below the thrust of the next trial,  =      276000. lbs\n"},
     {"Computing lateral response of pile buckling trial 2\n"},
     {"-17.349900", "not used", "Runtime Error"}},
    {"buckling_trial_past_buckling_its_loading_case",
     211,
     {"**** Runtime Error No. 11 ****", "The axial load exceeds the buckling load of the pile.\n"},
     {},
     {"Output Summary for Load Case No. 1"}},
    {"buckling_fixed_head_two_trials_second_past_buckling",
     0,
     {"No buckling capacity is estimated: no trial above zero axial thrust held.\n"
      "The capacity lies below the thrust of the next trial,  =     1200000. lbs\n"},
     {},
     {"Pile buckling capacity, the peak axial thrust reached", "limited by the", "-3.708601"}},
    // No loading case: the stiffness cases hold Mp at the head; the larger
    // ones, at the head's capacity, are held-head hinges, as loading cases of
    // load type 5 there are, and so is every case of the rotation table,
    // whose pile below the hinge is the same whatever the cap's rotation.
    {"stiffness_matrix_elastic_plastic_no_loading_case",
     0,
     {"    1.2000000      0.00000      131187.    -8000260.      109322.     6666883.\n",
      "    2.4000000      0.00000      158403.    -8000055.       66001.     3333356.\n",
      "    3.6000000      0.00000      170069.    -8000000.       47241.     2222222.\n",
      "      0.00000    0.0100000       85393.    -8000222.     8539346.   800022169.\n",
      "      0.00000    0.0500000       85392.    -8000016.     1707849.   160000322.\n"},
     {},
     {"-13255222.", "-60725901.", "not computed"}},
};

TEST(OptionalStepCaseFiles, EachStepBendsOnTheCurvesOfItsOwnThrust) {
    for (const Case_File_Run& c : kRuns) test::Expect_Case_File_Run(kFolder, c);
}

// A trial starts from rest, whatever the trial before it left above the
// pile head: the fixed-head pipe's trial at 330 kips gives the same row
// after 300 kips (trial 12 of 27) as straight after the trial at no thrust,
// where a start from that trial's state ran the head away to -225 in and
// lost a thrust the pile holds.
TEST(OptionalStepCaseFiles, ATrialDoesNotDependOnTheTrialBefore) {
    const std::string row = "       330000.       6.841511      -2128950.        -15944.\n";
    const std::string input = test::Case_File_Input(kFolder, "buckling_fixed_pipe_loading_case_at_100k");
    const std::string two_trials =
        test::Replaced(test::Replaced(input, "\n27\n", "\n2\n"), "\n780000.0\n", "\n330000.0\n");
    for (const std::string& job_input : {input, two_trials}) {
        test::JobDir job;
        job.write_job(job_input);
        ASSERT_EQ(job.run(), -3041);
        EXPECT_TRUE(Contains(job.report(), row));
        EXPECT_TRUE(Contains(job.report(), "Maximum axial thrust from analysis                     =      330000. lbs\n"));
    }
}

// Where no thrust above zero held, plot Line 17a gives the one point used and
// a capacity of 0, which stands for none estimated, with no curve (a 0, b 1).
TEST(OptionalStepCaseFiles, NoCapacityAboveZeroIsZeroInLine17a) {
    for (const char* file : {"buckling_two_trials_second_past_buckling", "buckling_fixed_head_two_trials_second_past_buckling"}) {
        SCOPED_TRACE(file);
        test::JobDir job;
        job.write_job(test::Case_File_Input(kFolder, file));
        ASSERT_EQ(job.run(), 0);
        const std::vector<std::string> line = Lines_Containing(job.plot(), "Line 17a:");
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].substr(0, 50), "    1  0.0000000E+00  0.0000000E+00  0.1000000E+01");
        EXPECT_EQ(Lines_Containing(job.plot(), "Line 18: axial thrust").size(), 1u);
    }
}

// A push-over whose thrust lies past the axial capacity of a section has no
// step with a solution, as a loading case at the thrust has none: Runtime
// Error 59 before the first step, no results block.
TEST(OptionalStepCaseFiles, PushOverPastTheAxialCapacityIsRuntimeError59) {
    std::string input = test::Case_File_Input(kFolder, "pushover_shaft_500k_loading_case_at_0");
    const std::string thrust = "\n500000.0\nEND";
    ASSERT_NE(input.find(thrust), std::string::npos);
    input.replace(input.find(thrust), thrust.size(), "\n9.0E7\nEND");
    test::JobDir job;
    job.write_job(input);
    ASSERT_EQ(job.run(), 259);
    const std::string rep = job.report();
    EXPECT_TRUE(Contains(rep, "**** Runtime Error No. 59 ****\n\n"
                              "Problem:  The axial thrust of the pushover analysis exceeds the axial structural capacity\n"
                              "          in compression of pile section 1: no step at this thrust has a solution.\n"));
    EXPECT_FALSE(Contains(rep, "Results of Push-over Analysis"));
    EXPECT_TRUE(Contains(job.messages(), "**** Runtime Error No. 59 ****"));
}

// A push-over whose thrust is a section's axial capacity to round-off, but
// whose curve the neutral-axis search lost: the prestressed square pile at
// 495,720 lbs of tension, As fpu of its 12 strands, which the strands carry
// only with every fibre far past yield, where the search cannot close on a
// depth. Runtime Error 59 says that the search lost the curve, not that the
// thrust exceeds the capacity; 0.01 lb less, the curve exists and the steps
// run.
TEST(OptionalStepCaseFiles, PushOverWhoseCurveTheSearchLostSaysSo) {
    const std::string lost =
        "**** Runtime Error No. 59 ****\n\n"
        "Problem:  The neutral-axis search of pile section 1 found no depth that balances the axial thrust\n"
        "          of the pushover analysis, which does not exceed its axial structural capacity\n"
        "          in tension by more than round-off: its moment-curvature curve at this thrust was not\n"
        "          computed, and no step at this thrust has a solution.\n"
        "          Axial thrust                  =  -0.4957E+06 lbs\n"
        "          Nominal axial capacity        =  -0.4957E+06 lbs\n\n"
        "Solution: Lower the axial thrust of the analysis, or use a stronger pile section.\n";
    const char* file = "pushover_prestressed_tension_at_capacity";
    test::Expect_Case_File_Run(
        kFolder, {file, 259, {lost}, {lost}, {"exceeds the axial structural capacity", "Results of Push-over Analysis"}});

    const std::string input = test::Case_File_Input(kFolder, file);
    EXPECT_TRUE(Contains(input, "\n-495720.0\nPILE BATTER"));
    const test::Job_Run within = test::Run_Input_Judged(test::Replaced(input, "\n-495720.0\n", "\n-495719.99\n"));
    EXPECT_EQ(within.result, 0) << within.report;
    EXPECT_TRUE(Contains(within.report, "Results of Push-over Analysis"));
    EXPECT_FALSE(Contains(within.report, "Runtime Error No. 59"));
}

}  // namespace
}  // namespace kavro
