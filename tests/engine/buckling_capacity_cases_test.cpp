// Which number a buckling analysis gives as the capacity. A fit needs three
// trials that reached a solution: with fewer the report says so and the
// capacity is the peak thrust reached, as the limit of a fit would make it.
// Where a fit is made, its asymptote lies above thrusts at which the pile
// has no solution, so the capacity is the last trial that held: a loading
// case at 0.9 times the fit runs the head away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/case_file_run.h"
#include "engine/optional_analyses.h"

namespace kavro {
namespace {

using test::Contains;
using test::Lines_Containing;

constexpr const char* kFolder = "buckling_capacity";

// The point count and the capacity of plot record Line 17a.
struct Line17a {
    int points;
    std::string capacity;
};
Line17a Read_Line17a(const std::string& plot) {
    const std::vector<std::string> lines = Lines_Containing(plot, "Line 17a:");
    EXPECT_EQ(lines.size(), 1u);
    if (lines.empty()) return {0, ""};
    return {std::stoi(lines[0].substr(0, 5)), lines[0].substr(5, 15)};
}

// An elastic-plastic pipe with 30 ft of stick-up, 30 thrusts to 274,530 lbs:
// the third trial needs more than the plastic moment.
TEST(BucklingCapacity, WithoutAFitTheCapacityIsThePeakThrustReached) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, "buckling_two_trials_capacity_zero"));
    ASSERT_EQ(job.run(), 0);
    const std::string rep = job.report();
    const double peak = 274530.0 / 29.0;   // trial 2 of 30 from 0 to Pmax
    EXPECT_TRUE(Contains(rep, "\n\nNo hyperbolic curve is fitted: a fit needs three trials that reached a solution,\n"
                              "and 2 reached one.\n\n"
                              "Pile buckling capacity, the peak axial thrust reached  =        9467. lbs\n"
                              "This is a bound: the pile held at this thrust and the next trial did not hold at\n"
                              "the thrust                                             =       18933. lbs\n"
                              "The capacity lies between the two, only as fine as the thrust steps.\n"
                              "Maximum axial thrust from analysis                     =        9467. lbs\n\n"
                              "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"));
    for (const char* fit : {"Hyperbolic Fit of Pile Buckling", "estimated from hyperbolic curve", "Fitting parameter",
                            "R-squared for fitted curve"})
        EXPECT_FALSE(Contains(rep, fit)) << fit;
    const Line17a rec = Read_Line17a(job.plot());
    EXPECT_EQ(rec.points, 2);
    EXPECT_EQ(rec.capacity, fmt::E(peak, 15, 7));
    EXPECT_FALSE(optional_analyses().Buckling.Buckling_Fit.fitted);
}

// A 16 x 0.5 in pipe, 80 ft, 30 ft above API sand, 2 kips at the free head,
// 20 thrusts to 600 kips: trials 1 to 6 hold (to 157,895 lbs), the seventh
// runs away. The fit's 223,724 lbs lies above that; the capacity is the
// thrust of the sixth trial, and a loading case at 201,352 lbs (0.9 times
// the fit) ends in Runtime Error 9.
TEST(BucklingCapacity, TheFitLiesAboveThrustsThePileCannotHold) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, "buckling_stickup_30ft"));
    ASSERT_EQ(job.run(), 0);
    const std::string rep = job.report();
    const double last_held = 5.0 * 600000.0 / 19.0;
    EXPECT_TRUE(Contains(rep, "Pile buckling capacity estimated from hyperbolic curve =      223724. lbs\n"
                              "Maximum axial thrust from analysis                     =      157895. lbs\n\n"
                              "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"));
    const Hyperbolic_Fit& fit = optional_analyses().Buckling.Buckling_Fit;
    EXPECT_TRUE(fit.fitted);
    EXPECT_GT(1.0 / fit.a, last_held);
    const Line17a rec = Read_Line17a(job.plot());
    EXPECT_EQ(rec.points, 6);
    EXPECT_EQ(rec.capacity, fmt::E(last_held, 15, 7));

    test::Expect_Case_File_Run(kFolder, {"stickup_30ft_thrust_201k_runtime_error_9", 209,
                                         {"**** Runtime Error No. 9 ****"}, {}, {"Output Summary for Load Case"}});
}

// The same pipe straight, no shear and no moment at its head: the trials do
// not bend it, and they stop at trial 10, 284,211 lbs, whose state does not
// stand (by hand the pipe buckles near 280 kips). The block says so, puts
// the buckling load between that thrust and the last one held, and gives
// that one as the largest thrust reached; the plot keeps its record of the
// one point fitted.
TEST(BucklingCapacity, AStraightPilesTrialsSayWhyTheyStop) {
    const test::Job_Run run =
        test::Run_Input_Judged(test::Case_File_Input(kFolder, "buckling_straight_pipe_trials_stop_without_a_word"));
    ASSERT_EQ(run.result, 0);
    EXPECT_TRUE(Contains(run.report, "       9            252632.         0.0000         0.0000         0.0000\n\n"));
    EXPECT_TRUE(Contains(run.report,
                         "zero, so the trials do not bend the pile and no buckling capacity is estimated.\n\n"
                         "The trials stop at trial 10, at the axial thrust       =      284211. lbs\n"
                         "where the straight pile's state does not stand: the thrust has passed its\n"
                         "buckling load, which lies between it and the last thrust the pile held, the\n"
                         "maximum axial thrust from analysis below.\n"
                         "Maximum axial thrust from analysis                     =      252632. lbs\n"));
    const Line17a rec = Read_Line17a(run.plot);
    EXPECT_EQ(rec.points, 1);
    EXPECT_EQ(rec.capacity, fmt::E(0.0, 15, 7));
}

}  // namespace
}  // namespace kavro
