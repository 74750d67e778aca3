// A head held at a slope (load types 2 and 5) whose section reaches its
// capacity is a plastic hinge: the cap holds the slope, the section carries
// its plastic moment, and the pile below turns further. The iteration with
// the slope held swings about that state without settling; the case must
// still reach it where it exists, and end in an error above the pile's
// collapse load. The pile: an elastic-plastic 24 in pipe (Mp 3.0e6 in-lb),
// 60 ft in soft clay of 500 psf and 50 pcf, whose rigid-plastic collapse
// load with hinges at the head and in the soil is 67,817 lb.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "held_head_hinges";
constexpr const char* kCaseFile = "fixed_head_soft_clay_0.9_collapse_runtime_error_10";
constexpr double kMp = 3.0e6;            // in-lb
constexpr double kCollapse = 67817.0;    // lb
constexpr const char* kLoadingLine = "1 2 61035.3 0.0 0.0 1";

// The case file with its loading line given the load type, Load 1 and
// Load 2, at a tolerance.
std::string Held_Job(int load_type, double load1, double load2, const char* tolerance) {
    std::string input = test::Case_File_Input(kFolder, kCaseFile);
    const std::size_t at = input.find(kLoadingLine);
    EXPECT_NE(at, std::string::npos);
    input.replace(at, std::string(kLoadingLine).size(),
                  "1 " + std::to_string(load_type) + " " + std::to_string(load1) + " " + std::to_string(load2) + " 0.0 1");
    return test::With_Option_Value(input, "ConvergenceTolerance", tolerance);
}

// The value after "=" on the one report line holding `label`.
double Report_Value(const std::string& rep, const std::string& label) {
    const std::vector<std::string> lines = test::Lines_Containing(rep, label);
    EXPECT_EQ(lines.size(), 1u) << label;
    if (lines.empty()) return std::nan("");
    return std::stod(lines[0].substr(lines[0].find('=') + 1));
}

// The physics of a converged fixed head at its capacity Mp, from the plot's
// node records and the report: the head carries -Mp (a positive shear bends
// it so); the pile balances its head loads by its soil reactions (forces,
// and moments about the head, by the trapezoid rule of the nodes); the pile
// just below the head turns the way -Mp bends the hinge, by the slope its
// deflections give; and a second hinge holds Mp where the shear changes
// sign. `force_share`: the balance of forces to that share of its largest
// term (the head shear printed under load type 5 is a one-sided difference
// of the moments, h/2 (w(1) - w(2)) off the pile's).
void Expect_Hinge_State(const test::Job_Run& run, double Mp, double force_share) {
    const std::vector<std::vector<fuzz::Plot_Node>> cases = fuzz::Plot_Case_Nodes(run.plot);
    ASSERT_EQ(cases.size(), 1u);
    const std::vector<fuzz::Plot_Node>& n = cases[0];
    ASSERT_GT(n.size(), 10u);
    const std::size_t N = n.size();
    const double h = n[1].depth - n[0].depth;

    EXPECT_NEAR(n[0].M, -Mp, 1e-6 * Mp);

    double force = n[0].V, force_scale = std::fabs(n[0].V);
    double moment = n[0].M, moment_scale = std::fabs(n[0].M);
    double sum_p = 0.0, sum_pz = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        const double w = (i == 0 || i + 1 == N) ? h / 2.0 : h;
        force += n[i].p * w;
        moment -= n[i].p * w * n[i].depth;
        sum_p += std::fabs(n[i].p * w);
        sum_pz += std::fabs(n[i].p * w * n[i].depth);
    }
    EXPECT_LT(std::fabs(force), force_share * std::max(force_scale, sum_p));
    EXPECT_LT(std::fabs(moment), 1e-6 * std::max(moment_scale, sum_pz));

    // The turn printed, and the slope of the pile below the head from its
    // deflections (second order, one-sided): with the moment, and one.
    const double turn = Report_Value(run.report, "Rotation of the pile below the hinge");
    const double below = (4.0 * n[1].y - 3.0 * n[0].y - n[2].y) / (2.0 * h);
    EXPECT_GT(n[0].M * turn, 0.0);
    EXPECT_GT(n[0].M * below, 0.0);
    EXPECT_NEAR(turn, below, 0.02 * std::fabs(below));
    EXPECT_TRUE(test::Contains(run.report, "Computed slope at pile head      =       0.000000 radians"));

    // The second hinge: the largest moment below the head, of the other
    // sign, at Mp (within the margin a converged pass may carry), where the
    // shear changes sign.
    std::size_t k = 1;
    for (std::size_t i = 1; i + 1 < N; ++i)
        if (std::fabs(n[i].M) > std::fabs(n[k].M)) k = i;
    ASSERT_LT(k + 1, N);
    EXPECT_GT(n[k].M, 0.9999 * Mp);
    EXPECT_LT(n[k].M, 1.01 * Mp);
    EXPECT_LE(n[k - 1].V * n[k + 1].V, 0.0);
}

// 0.90 of the collapse load at a fixed head: it ended in Runtime Error 10
// after 1000 passes, its head swinging between 1.6 and 3.3 in. Its state is
// that of the free head under the shear and -Mp, node for node, shown as
// the case asked it.
TEST(HeldHeadHinge, AFixedHeadAtItsCapacityReachesTheHingeState) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, kCaseFile));
    const test::Job_Run run = test::Run_Judged(job);
    ASSERT_EQ(run.result, 0);
    Expect_Hinge_State(run, kMp, 1e-6);
    const std::string& rep = run.report;
    EXPECT_TRUE(test::Contains(rep, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)"));
    EXPECT_TRUE(test::Contains(rep,
                               "Held at the slope given, the pile head is at its moment capacity: the case is solved\n"
                               "again with the head as a plastic hinge carrying  -0.3000E+07 in-lb.\n"));
    EXPECT_TRUE(test::Contains(rep,
                               "The pile head is a plastic hinge: held at the rotation given, it carries the moment\n"
                               "of its section, and the pile below it turns further, the way that moment bends it.\n"
                               "Moment carried by the hinge at the pile head           =   -3000000.0 in-lbs\n"));
    EXPECT_FALSE(test::Contains(rep, "Runtime Error"));
    EXPECT_TRUE(test::Contains(run.messages, "The convergence criteria have been met for load case 1"));

    test::JobDir free_head;
    free_head.write_job(Held_Job(1, 61035.3, -kMp, "1e-05"));
    const test::Job_Run free_run = test::Run_Judged(free_head);
    ASSERT_EQ(free_run.result, 0);
    EXPECT_EQ(test::Node_Records(free_run.plot), test::Node_Records(run.plot));
}

// The fixed head from 0.85 to 0.98 of the collapse load, given its shear at
// three tolerances (load type 2), and given the deflection that shear gave
// at 1e-5 in (load type 5), which must need the same shear back. Each
// converges on the hinge state, and the head deflection grows with the load.
TEST(HeldHeadHinge, AFixedHeadConvergesFromNearToJustBelowCollapse) {
    for (const char* tolerance : {"1e-05", "1e-3", "1e-2"}) {
        double previous = 0.0;
        for (const double factor : {0.85, 0.90, 0.95, 0.98}) {
            const double H = factor * kCollapse;
            SCOPED_TRACE(std::to_string(factor) + " of collapse, tolerance " + tolerance);
            test::JobDir job;
            job.write_job(Held_Job(2, H, 0.0, tolerance));
            const test::Job_Run run = test::Run_Judged(job);
            ASSERT_EQ(run.result, 0);
            Expect_Hinge_State(run, kMp, 1e-6);
            const double y = Report_Value(run.report, "Pile-head deflection  ");
            EXPECT_GT(y, previous);
            previous = y;
            if (std::string(tolerance) != "1e-05") continue;

            SCOPED_TRACE("the deflection given");
            test::JobDir pushed;
            pushed.write_job(Held_Job(5, y, 0.0, tolerance));
            const test::Job_Run pushed_run = test::Run_Judged(pushed);
            ASSERT_EQ(pushed_run.result, 0);
            EXPECT_TRUE(test::Contains(pushed_run.report,
                                       "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)"));
            Expect_Hinge_State(pushed_run, kMp, 1e-3);
            const std::vector<std::vector<fuzz::Plot_Node>> cases = fuzz::Plot_Case_Nodes(pushed_run.plot);
            ASSERT_EQ(cases.size(), 1u);
            EXPECT_NEAR(cases[0][0].V, H, 2e-3 * H);
        }
    }
}

// An elastic-plastic embedded pole (Mp 8,894,910 in-lb) pushed 2.94 in at a
// fixed head: Runtime Error 10 after 1000 passes with the head at its
// capacity. It converges on the hinge state too.
TEST(HeldHeadHinge, AnEmbeddedPolePushedAtAFixedHeadReachesTheHingeState) {
    test::JobDir job;
    job.write_job(test::Case_File_Input(kFolder, "embedded_pole_pushed_at_head_capacity"));
    const test::Job_Run run = test::Run_Judged(job);
    ASSERT_EQ(run.result, 0);
    Expect_Hinge_State(run, 8894910.33935089, 1e-3);
}

// Above the collapse load no state holds: the fixed head ends in an error,
// at 1.02 in Runtime Error 10 after the hinge state was sought too, at 1.1
// in Runtime Error 58, its pile running away from its hinges.
TEST(HeldHeadHinge, AboveCollapseTheCaseStillEndsInAnError) {
    for (const char* tolerance : {"1e-05", "1e-3", "1e-2"}) {
        SCOPED_TRACE(tolerance);
        {
            test::JobDir job;
            job.write_job(test::With_Option_Value(
                test::Case_File_Input(kFolder, "fixed_head_soft_clay_1.02_collapse_no_solution"), "ConvergenceTolerance",
                tolerance));
            const test::Job_Run run = test::Run_Judged(job);
            EXPECT_EQ(run.result, 210);
            EXPECT_FALSE(test::Contains(run.report, "Output Summary for Load Case No. 1"));
            EXPECT_TRUE(test::Contains(
                run.report, "again with the head as a plastic hinge carrying  -0.3000E+07 in-lb.\n\n\n"
                            "------------------------------------\n  ****  Runtime Error No. 10  ****  \n"));
            EXPECT_TRUE(test::Contains(run.report, "\nSolved with the head as a plastic hinge carrying its moment, the "
                                                   "case reaches no solution either.\n"));
        }
        test::JobDir job;
        job.write_job(Held_Job(2, 1.1 * kCollapse, 0.0, tolerance));
        const test::Job_Run run = test::Run_Judged(job);
        EXPECT_EQ(run.result, 258);
        EXPECT_FALSE(test::Contains(run.report, "Output Summary for Load Case No. 1"));
    }
}

}  // namespace
}  // namespace kavro
