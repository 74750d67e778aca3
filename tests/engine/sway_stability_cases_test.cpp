// A pile above its buckling load has no state that stands: the iteration
// may still settle on one that leans against its shear, held by the axial
// load's couple alone, whose energy is not positive definite. Such a case
// ends in Runtime Error 11 with the buckling line, under every head
// condition; below the buckling load the same piles converge as before.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "buckling_states";

const test::Case_File_Run kCases[] = {
    // A 12.75 x 0.375 in pipe, 90 ft, 30 ft of it standing in the air over
    // API sand, 3,293 lb of shear and 150 kips of thrust: it converged with
    // the head at -22.287 in, against its shear.
    {"above_buckling_free_head_150k",
     211,
     {"**** Runtime Error No. 11 ****", "The axial load exceeds the buckling load of the pile."},
     {"**** Runtime Error No. 11 ****"},
     {"Output Summary for Load Case No. 1"}},
    // The same pile with an elastic section of its outline.
    {"above_buckling_elastic_section_150k",
     211,
     {"The axial load exceeds the buckling load of the pile."},
     {"**** Runtime Error No. 11 ****"},
     {"Output Summary for Load Case No. 1"}},
    // Its head held at slope 0 under 525.5 kips: -8.777 in.
    {"above_buckling_fixed_head_525k",
     211,
     {"The axial load exceeds the buckling load of the pile."},
     {"**** Runtime Error No. 11 ****"},
     {"Output Summary for Load Case No. 1"}},
    // Below its buckling load the free pile converges, far out but with its
    // shear: +31.35 in.
    {"below_buckling_free_head_50k", 0, {"Pile-head deflection             =    31.34728181 inches"}, {}, {}},
};

TEST(SwayStabilityCases, AStateAboveTheBucklingLoadEndsInRuntimeError11) {
    for (const test::Case_File_Run& c : kCases) test::Expect_Case_File_Run(kFolder, c);
}

// The pile under thrusts from a fifth of the Euler load of its free length
// fixed at the ground (the column it would be were the soil rigid) to four
// times it: the real pile, fixed lower in the soil, buckles below that
// load, so none at or above it converges; what converges leans with its
// shear, V y > 0 at the head (the work of the one load on the pile is its
// energy, positive where the state stands).
TEST(SwayStabilityCases, NoThrustAboveTheBucklingLoadConverges) {
    const double EI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(12.75, 4) - std::pow(12.0, 4));
    const double free_length = 30.0 * 12.0;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    struct Head {
        const char* what;
        const char* file;
        const char* line;   // the file's loading line
        const char* head;   // the same up to the thrust
        double euler;       // the rigidly fixed column's buckling load
    };
    const Head heads[] = {
        {"free head", "above_buckling_free_head_150k", "1 1 3293.177 0.0 150000 1", "1 1 3293.177 0.0 ",
         pi2 * EI / (4.0 * free_length * free_length)},
        {"head held at slope 0", "above_buckling_fixed_head_525k", "1 2 3293.177 0.0 525500.0 1",
         "1 2 3293.177 0.0 ", pi2 * EI / (free_length * free_length)},
    };
    for (const Head& head : heads) {
        const std::string input = test::Case_File_Input(kFolder, head.file);
        const std::size_t at = input.find(head.line);
        ASSERT_NE(at, std::string::npos);
        int converged = 0;
        for (const double share : {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0, 4.0}) {
            const double P = share * head.euler;
            SCOPED_TRACE(std::string(head.what) + ", thrust " + std::to_string(P) + " lbs");
            test::JobDir job;
            job.write_job(input.substr(0, at) + head.head + std::to_string(P) + " 1" +
                          input.substr(at + std::string(head.line).size()));
            const int result = job.run();
            if (share >= 1.0) {
                EXPECT_GT(result, 200);
                continue;
            }
            if (result > 0) continue;
            ++converged;
            const std::vector<std::vector<double>> nodes = test::Node_Records(job.plot());
            ASSERT_FALSE(nodes.empty());
            EXPECT_GT(nodes[0][1] * 3293.177, 0.0);
        }
        EXPECT_GT(converged, 0) << head.what;
    }
}

}  // namespace
}  // namespace kavro
