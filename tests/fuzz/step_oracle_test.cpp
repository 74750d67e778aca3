// The oracle of push-over steps without a solution: the loading case a
// failed step stands for, made from the job's input, and the verdict on it.
#include "fuzz/step_oracle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro::fuzz {
namespace {

using test::Contains;

const std::string kJob =
    "KAVROX9\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseDistributedLoading ONE\nUseSoilMovement ALL\n"
    "ComputePushover YES\nComputeKmatrix YES\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n12\n50.0\n0.0\n0.0\n2\n29000000.0\n3000000.0\n3000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
    "SOIL LAYERS\n1\n7 0.0 80.0\n60.0 34.0 60.0\n65.0 36.0 90.0\n"
    "AXIAL THRUST LOADS\n1\n100.0\n"
    "LOADING\n2\n1 1 40000.0 0.0 0.0 1\n2 2 30000.0 0.0 0.0 1\n2\n1 0.0 5.0\n2 10.0 0.0\n"
    "FOUNDATION STIFFNESS\n2\n5\n1\n6.0\n0.05\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n2\n2\n0.5\n150.0\n300000.0\n"
    "END\n";

// The loading case keeps the pile, the soil and the options of the run,
// and nothing that belongs to other cases or analyses.
TEST(StepOracle, TheLoadingCaseOfAFailedStepStandsAloneInItsJob) {
    const std::string job = Step_Loading_Case_Input(kJob, {2, 5, 150.0, 300000.0});
    EXPECT_TRUE(Contains(job, "SECTIONS\n1\n1\n12\n"));
    EXPECT_TRUE(Contains(job, "SOIL LAYERS\n1\n7 0.0 80.0\n"));
    EXPECT_TRUE(Contains(job, "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"));
    EXPECT_TRUE(Contains(job, "\nLOADING\n1\n1 5 150 0.0 300000 1\nEND\n"));
    for (const char* gone : {"ComputePushover", "ComputeKmatrix", "UseDistributedLoading", "UseSoilMovement",
                             "AXIAL THRUST LOADS", "FOUNDATION STIFFNESS", "PILE PUSHOVER", "40000.0", "1 0.0 5.0"})
        EXPECT_FALSE(Contains(job, gone)) << gone;
    // The job is read as written: it ends in no input error.
    test::JobDir dir;
    dir.write_job(job);
    const int result = dir.run();
    EXPECT_FALSE(result >= 100 && result < 200) << result;

    std::string lrfd = kJob;
    lrfd.insert(lrfd.find("Units USCS\n") + 11, "UseLRFD YES\n");
    EXPECT_EQ(Step_Loading_Case_Input(lrfd, {1, 4, 0.5, 0.0}), "");
    EXPECT_EQ(Step_Loading_Case_Input("KAVROX9\nOPTIONS\nUnits USCS\nEND OPTIONS\nEND\n", {1, 4, 0.5, 0.0}), "");
}

// A loading case that ends normally or with warnings only is a finding; one
// that ends in a runtime error is not, nor one whose job is refused as input.
TEST(StepOracle, AFailedStepWhoseLoadingCaseHasAStateIsAFinding) {
    const std::vector<Failed_Step> failed = {{2, 5, 150.0, 300000.0}};
    struct Case {
        int result;
        bool finding;
    };
    const Case cases[] = {{0, true}, {-364, true}, {210, false}, {258, false}, {199, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        std::string ran;
        const Oracle_Verdict v = Judge_Failed_Steps(kJob, failed, [&](const std::string& text) {
            ran = text;
            return c.result;
        });
        EXPECT_EQ(v.finding, c.finding);
        EXPECT_TRUE(Contains(ran, "1 5 150 0.0 300000 1\n"));
        if (c.finding) {
            EXPECT_TRUE(Contains(v.where, "push-over step 2 has no solution")) << v.where;
        }
    }
}

}  // namespace
}  // namespace kavro::fuzz
