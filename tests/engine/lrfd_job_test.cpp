// A whole LRFD job through KGO: two elastic-plastic pipe sections, the upper
// one with an input shear capacity and the lower one without, two load
// combinations, in the wide and in the narrow report layout.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Contains;
using test::JobDir;
using test::Lines_Containing;

// 24 in x 0.5 in pipes, 30 ft each, Mp 2e7 in-lb; section 1 can carry
// 200000 lbs of shear, section 2 has no shear capacity.
const std::string kSection =
    "12\n30\n%SHEAR%\n%SHEAR%\n3\n29000000\n2.0e7\n2.0e7\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";

std::string Section(int s, const char* shear) {
    std::string body = kSection;
    for (auto at = body.find("%SHEAR%"); at != std::string::npos; at = body.find("%SHEAR%")) body.replace(at, 7, shear);
    return std::to_string(s) + "\n" + body;
}

std::string Job(bool narrow) {
    return std::string("KAVROX9\nTITLE\nLRFD job\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\nComputeEIOnly NO\n") +
           (narrow ? "PrintNarrowReport YES\n" : "") +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
           "END OPTIONS\nSECTIONS\n2\n" +
           Section(1, "200000") + Section(2, "0") +
           "SOIL LAYERS\n2\n1 0.0 15.0\n50 400 0.02\n50 600 0.02\n1 15.0 80.0\n55 600 0.01\n60 1500 0.01\n"
           "LRFD LOADS\n2\n1 1 10000 50000 20000 2\n1 0 1.0\n2 720 1.0\n2 2 5000 0 10000 0\n"
           "LRFD FACTORS AND CASES\n2\n"
           "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
           "2 0.9 -0.5 0 0 0 0 0 0 0 0 0 0 0 0 0\nOdd\n"
           "PILE BATTER AND SLOPE\n0.0\n0.0\nEND\n";
}

TEST(LRFDJob, TwoSectionsWideAndNarrow) {
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        JobDir job;
        job.write_job(Job(narrow));
        ASSERT_EQ(job.run(), 0) << job.report();
        const std::string rep = job.report();
        EXPECT_TRUE(Contains(rep, "for Lateral Loading for LRFD Load Case Number 2"));
        // Combination 1 runs on 1.25 DL + 1.75 LL as shear and moment loading.
        EXPECT_TRUE(Contains(rep, "Shear force at pile head                               =      21250.0 lbs"));
        EXPECT_TRUE(Contains(rep, "Applied moment at pile head                            =      62500.0 in-lbs"));
        EXPECT_TRUE(Contains(rep, "Axial thrust load on pile head                         =      42500.0 lbs"));
        EXPECT_TRUE(Contains(rep, "Summary of Pile Responses for LRFD Analyses"));
        // The factored capacities: 0.9 and 0.75 (the default) of Mp and of the shear capacity.
        EXPECT_TRUE(Contains(rep, "18000000."));
        EXPECT_TRUE(Contains(rep, "15000000."));
        EXPECT_TRUE(Contains(rep, "180000."));
        // Wide: one table with the shear columns; narrow: a moment and a shear table.
        const auto closing = Lines_Containing(rep, "All LRFD load combinations have passed for all pile sections.");
        EXPECT_EQ(closing.size(), narrow ? 2u : 1u);
        // Section 2 has no shear capacity: N/A in its shear cells, in both rows.
        EXPECT_GE(Lines_Containing(rep, "N/A").size(), 2u);
        EXPECT_TRUE(Contains(rep, "The load case and pile section with the greatest level of developed moment "));
        EXPECT_TRUE(Contains(rep, "The load case and pile section with the greatest level of developed shear "));
        EXPECT_TRUE(Contains(rep, "The analysis ended normally. "));
        EXPECT_EQ(Lines_Containing(job.plot(), "Line 11: Num. points on Ytop vs. Length curve for LRFD load case").size(),
                  2u);
    }
}

}  // namespace
}  // namespace kavro
