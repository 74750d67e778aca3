// Sections whose moment-curvature curve falls after its peak (or stays flat
// on it): a node within its curve can reach the peak, so the peak, not the
// curve's last point, is what the section carries. A head moment or a load
// below the peak gives a result on the curve; one past it is refused. A
// node that passes the peak on the way has passed its section's capacity:
// on the falling branch it softens as it bends, past the curve's end it
// turns as a hinge, and the state either cannot stand (Runtime Error 58
// naming the node) or stands and is reported as past the section's peak.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"

namespace kavro {
namespace {

constexpr const char* kFolder = "falling_curves";
constexpr double kPeak = 2.0e6;   // in-lb, the largest moment of every curve here

// The largest moment of the written loading cases, from the plot's node
// records.
double Largest_Node_Moment(const std::string& plot) {
    double largest = 0.0;
    for (const std::vector<double>& node : test::Node_Records(plot)) largest = std::max(largest, std::fabs(node[2]));
    return largest;
}

// The five piles of a type -13 or 13 section that rises to 2.0e6 in-lb and
// falls after it (or stays flat at it): each was refused against the
// curve's last moment, and each has a result on the curve.
TEST(FallingCurves, PilesBelowThePeakGiveResultsOnTheCurve) {
    struct File {
        const char* name;
        double head_moment;   // in-lb, where the head's moment is given; 0 otherwise
    };
    const File files[] = {
        {"falling_curve_head_moment_1.6e6", 1.6e6},
        {"falling_curve_type13_head_moment_1.6e6", 1.6e6},
        {"falling_curve_lrfd_factored_1.6e6", 1.6e6},
        {"falling_curve_head_shear_46k", 0.0},
        {"falling_curve_plateau_head_shear_50k", 0.0},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        test::JobDir job;
        job.write_job(test::Case_File_Input(kFolder, f.name));
        const fuzz::Case_Recording recording;
        const int result = job.run();
        EXPECT_LE(result, 0);
        const std::string rep = job.report();
        EXPECT_FALSE(test::Contains(rep, "Runtime Error"));
        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
        EXPECT_FALSE(v.finding) << v.where;
        const double largest = Largest_Node_Moment(job.plot());
        EXPECT_LE(largest, 1.01 * kPeak);
        if (f.head_moment > 0.0) {
            EXPECT_NEAR(largest, f.head_moment, 1e-6 * f.head_moment);
        } else {
            // The shear puts the pile well past the curve's last moment, 1.5e6.
            EXPECT_GT(largest, 1.6e6);
        }
    }
}

// A pile of 60 ft, 24 in, in stiff clay, its one section given by three
// points of a curve of the kind `shape`, as moment and curvature (type -13)
// or moment and EI (type 13), under a head condition `head`: "1" (shear and
// moment), "4" (deflection and moment) or "lrfd" (a combination of one
// load group of shear and moment, factor 1).
struct Curve_Shape {
    const char* name;
    double moment[3];   // in-lb
};
const Curve_Shape kShapes[] = {
    {"falling", {1.0e6, 2.0e6, 1.5e6}},
    {"flat-topped", {1.0e6, 2.0e6, 2.0e6}},
    {"rising", {1.0e6, 1.8e6, 2.0e6}},
};
constexpr double kCurvature[3] = {1e-4, 4e-4, 2e-3};

std::string Curve_Job(const Curve_Shape& shape, int type, const std::string& head, double load1, double moment) {
    std::ostringstream s;
    s.precision(17);
    s << "KAVROX9\nTITLE\nA section whose curve peaks at 2.0e6 in-lb\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
      << (head == "lrfd" ? "UseLRFD YES\n" : "")
      << "NumberPileIncrements\n100\nIterationsLimit\n300\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n1\n1\n"
      << type << "\n60.0\n0.0\n24.0\n1\n0.0\n3\n";
    for (int p = 0; p < 3; ++p)
        s << shape.moment[p] << "\n" << (type == 13 ? shape.moment[p] / kCurvature[p] : kCurvature[p]) << "\n";
    s << "SOIL LAYERS\n1\n4 0.0 70.0\n120.0 1500.0 0.007\n120.0 3000.0 0.005\n";
    if (head == "lrfd") {
        s << "LRFD LOADS\n1\n1 1 " << load1 << " " << moment
          << " 0.0 0\nLRFD FACTORS AND CASES\n1\n1 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.9 0.75\nDL\n";
    } else {
        s << "LOADING\n1\n1 " << head << " " << load1 << " " << moment << " 0.0 1\n";
    }
    s << "END\n";
    return s.str();
}

// A head moment 2 % below the peak stands at the head whatever the curve
// does after it; 2 % above it is refused before any pass, against the peak.
TEST(FallingCurves, AHeadMomentIsJudgedAgainstTheCurvesPeak) {
    for (const Curve_Shape& shape : kShapes) {
        for (const int type : {13, -13}) {
            for (const char* head : {"1", "4", "lrfd"}) {
                for (const double factor : {0.98, 1.02}) {
                    SCOPED_TRACE(std::string(shape.name) + " curve, type " + std::to_string(type) + ", head " + head +
                                 ", " + std::to_string(factor) + " times the peak");
                    const double load1 = std::string(head) == "4" ? 0.1 : 0.0;   // in of deflection
                    test::JobDir job;
                    job.write_job(Curve_Job(shape, type, head, load1, factor * kPeak));
                    const fuzz::Case_Recording recording;
                    const int result = job.run();
                    const std::string rep = job.report();
                    if (factor < 1.0) {
                        EXPECT_LE(result, 0);
                        EXPECT_FALSE(test::Contains(rep, "Runtime Error"));
                        const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
                        EXPECT_FALSE(v.finding) << v.where;
                        EXPECT_NEAR(Largest_Node_Moment(job.plot()), factor * kPeak, 1e-6 * kPeak);
                        continue;
                    }
                    EXPECT_EQ(result, 258);
                    EXPECT_TRUE(test::Contains(rep, "exceeds the moment capacity"));
                    EXPECT_TRUE(test::Contains(rep, "          Moment capacity of the section        =   0.2000E+07 in-lb\n"));
                    EXPECT_FALSE(test::Contains(job.messages(), "Iteration 1,"));
                }
            }
        }
    }
}

// Under shear alone: 50 kips needs 0.95 of the peak and gets a result on
// the curve; 70 kips needs more than any point of it and has none.
TEST(FallingCurves, AShearPastThePeakHasNoResult) {
    for (const Curve_Shape& shape : kShapes) {
        for (const int type : {13, -13}) {
            for (const double shear : {50000.0, 70000.0}) {
                SCOPED_TRACE(std::string(shape.name) + " curve, type " + std::to_string(type) + ", " +
                             std::to_string(shear) + " lbs");
                test::JobDir job;
                job.write_job(Curve_Job(shape, type, "1", shear, 0.0));
                const fuzz::Case_Recording recording;
                const int result = job.run();
                const std::string rep = job.report();
                if (shear < 60000.0) {
                    EXPECT_LE(result, 0);
                    const fuzz::Oracle_Verdict v = fuzz::Judge_Run(result, rep, job.plot(), &recording.cases(), &recording.steps());
                    EXPECT_FALSE(v.finding) << v.where;
                    const double largest = Largest_Node_Moment(job.plot());
                    EXPECT_GT(largest, 0.9 * kPeak);
                    EXPECT_LE(largest, 1.01 * kPeak);
                    continue;
                }
                EXPECT_GT(result, 200);
                EXPECT_FALSE(test::Contains(rep, "Output Summary for Load Case No. 1"));
            }
        }
    }
}

// The warning of a state past the section's peak: each row the report
// gives (node, moment, largest moment of its curve), from its rows
// "   node 12, 6.600 ft: moment =  0.1500E+07 in-lb, largest moment of its
// curve =  0.2000E+07 in-lb".
struct Named_Node {
    int node;
    double moment, largest;
};
std::vector<Named_Node> Nodes_Named_Past_Peak(const std::string& report) {
    std::vector<Named_Node> named;
    for (const std::string& l : test::Split_Lines(report)) {
        if (l.rfind("   node ", 0) != 0) continue;
        const std::size_t m = l.find("moment ="), c = l.find("its curve =");
        if (m == std::string::npos || c == std::string::npos) continue;
        named.push_back({std::stoi(l.substr(8)), std::stod(l.substr(m + 8, 12)), std::stod(l.substr(c + 11, 12))});
    }
    return named;
}

constexpr const char* kPastPeakWarning = "**** Warning - Pile Section Past Its Peak ****";

// The case files of piles that passed the peak of a curve that falls after
// it. The free head of 50 kips past its peak load (about 49.4 kips) and the
// brittle fixed head of 45 kips converge with a hinge past the curve's end
// holding its last moment (1.5e6 and 1.0e6 in-lb): they stand, and the
// report names the node with the curve's largest moment. The fixed heads of
// 59 and 60 kips and the spring-held head of 60 kips converge with the head
// on the falling branch, whose tangent stiffness, (1.5e6 - 2.0e6) / (2e-3 -
// 4e-4) = -3.125e8 lb-in^2, the soil cannot hold: that state cannot stand.
// The block says so and no more: a state with the head past the curve's
// end, a hinge holding 1.5e6 in-lb, is not searched, and at 59 kips one
// exists (the free head under -1.5e6 in-lb converges at 59 kips, turning
// the way that moment turns it).
constexpr const char* kFallingBranchBlock =
    "cannot stand with the section at node 1, 0.000 ft below\n"
    "          the pile head, on the falling branch of its moment-curvature curve past the peak:\n"
    "          there the section softens as it bends faster than the soil and the rest of the\n"
    "          pile can hold it. A state with the node past the curve's end, turning as a hinge\n"
    "          that holds the curve's last moment, may exist; the analysis does not search for it.\n"
    "          Bending moment reached at the node    = ";
TEST(FallingCurves, AStatePastThePeakIsNamedOrRefused) {
    struct File {
        const char* name;
        int result;
        int node;              // the node past the peak
        double held, largest;  // what it holds (0: a moment on the falling branch) and its curve's largest, in-lb
    };
    const File files[] = {
        {"falling_curve_free_head_50k_past_peak", -364, 12, 1.5e6, 2.0e6},
        {"falling_curve_brittle_fixed_head_45k", -364, 1, 1.0e6, 2.4e6},
        {"falling_curve_fixed_head_59k_no_solution_claimed", 258, 1, 0.0, 2.0e6},
        {"falling_curve_fixed_head_60k_falling_branch", 258, 1, 0.0, 2.0e6},
        {"falling_curve_rotational_spring_60k_falling_branch", 258, 1, 0.0, 2.0e6},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        test::JobDir job;
        job.write_job(test::Case_File_Input(kFolder, f.name));
        const test::Job_Run r = test::Run_Judged(job);
        EXPECT_EQ(r.result, f.result);
        if (f.result == 258) {
            EXPECT_TRUE(test::Contains(r.report, std::string("Problem:  The pile of load case 1 ") + kFallingBranchBlock));
            EXPECT_TRUE(test::Contains(r.report, "          Moment capacity of the section        =   0.2000E+07 in-lb\n"));
            EXPECT_TRUE(test::Contains(r.messages, kFallingBranchBlock));
            EXPECT_FALSE(test::Contains(r.report, "No solution exists"));
            EXPECT_FALSE(test::Contains(r.report, "Output Summary for Load Case No. 1"));
            continue;
        }
        ASSERT_TRUE(test::Contains(r.report, kPastPeakWarning));
        EXPECT_TRUE(test::Contains(r.messages, kPastPeakWarning));
        EXPECT_TRUE(test::Contains(r.report, "depends on the number of pile\nincrements and lies past the section's capacity"));
        const std::vector<Named_Node> named = Nodes_Named_Past_Peak(r.report);
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named[0].node, f.node);
        EXPECT_NEAR(std::fabs(named[0].moment), f.held, 1e-3 * f.held);
        EXPECT_NEAR(named[0].largest, f.largest, 1e-3 * f.largest);
        // The node's printed result is the moment the warning gives.
        const std::vector<std::vector<double>> records = test::Node_Records(r.plot);
        ASSERT_GE(records.size(), static_cast<std::size_t>(f.node));
        EXPECT_NEAR(records[f.node - 1][2], named[0].moment, 1e-3 * f.held);
    }
}

// Falling (1.0e6, 2.0e6, 1.5e6 in-lb), flat-topped and rising curves under
// every head condition, at loads just below the one that brings a node to
// the peak, just past it and well past it. Below the peak every curve gives
// a clean result. A curve that never falls is judged as it always was: no
// state of it is past a peak. On the falling curve a node past the peak
// either stays on the falling branch, which holds under a held slope or a
// deflection given with it (a soil and pile stiff enough for the negative
// tangent) and fails under a shear with a held slope or a stiff spring past
// about 58 kips, or passes the curve's end and holds its last moment as a
// hinge, or the loads need more than the hinge holds and the pile runs away
// (or, short of a run-away, iterates to its limit).
enum class Past_Peak { Clean, On_Falling_Branch, Cannot_Stand, Past_The_End, Iteration_Limit, Runs_Away };
TEST(FallingCurves, PastThePeakUnderEveryHeadCondition) {
    struct Row {
        const char* head;   // load type, or "lrfd"
        double load2;       // moment, slope or rotational stiffness
        double load1;       // shear (lbs) or deflection (in)
        Past_Peak falling;  // on the falling curve
    };
    const Row rows[] = {
        {"1", 0.0, 50000.0, Past_Peak::Clean},
        {"1", 0.0, 52000.0, Past_Peak::Past_The_End},
        {"1", 0.0, 54000.0, Past_Peak::Iteration_Limit},
        {"1", 0.0, 55000.0, Past_Peak::Runs_Away},
        {"2", 0.0, 50000.0, Past_Peak::Clean},
        {"2", 0.0, 57000.0, Past_Peak::On_Falling_Branch},
        {"2", 0.0, 60000.0, Past_Peak::Cannot_Stand},
        {"2", 0.0, 65000.0, Past_Peak::Past_The_End},
        {"3", 1e9, 55000.0, Past_Peak::Clean},
        {"3", 1e9, 57000.0, Past_Peak::On_Falling_Branch},
        {"3", 1e9, 60000.0, Past_Peak::Cannot_Stand},
        {"3", 1e9, 65000.0, Past_Peak::Past_The_End},
        {"4", 0.0, 2.5, Past_Peak::Clean},
        {"4", 0.0, 3.0, Past_Peak::Past_The_End},
        {"4", 0.0, 6.0, Past_Peak::Past_The_End},
        {"5", 0.0, 0.5, Past_Peak::Clean},
        {"5", 0.0, 0.7, Past_Peak::On_Falling_Branch},
        {"5", 0.0, 1.5, Past_Peak::On_Falling_Branch},
        {"5", 0.0, 3.0, Past_Peak::Past_The_End},
        {"lrfd", 0.0, 50000.0, Past_Peak::Clean},
        {"lrfd", 0.0, 52000.0, Past_Peak::Past_The_End},
        {"lrfd", 0.0, 55000.0, Past_Peak::Runs_Away},
    };
    for (const Curve_Shape& shape : kShapes) {
        const bool falls = std::string(shape.name) == "falling";
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(shape.name) + " curve, head " + row.head + ", load " + std::to_string(row.load1));
            test::JobDir job;
            job.write_job(Curve_Job(shape, -13, row.head, row.load1, row.load2));
            const test::Job_Run r = test::Run_Judged(job);
            const std::vector<Named_Node> named = Nodes_Named_Past_Peak(r.report);
            const Past_Peak expected = falls ? row.falling : Past_Peak::Clean;
            if (!falls || expected == Past_Peak::Clean) {
                // A curve that never falls, or a load below the peak: no
                // state past a peak, no warning of one.
                EXPECT_FALSE(test::Contains(r.report, kPastPeakWarning));
                EXPECT_FALSE(test::Contains(r.report, "cannot stand past the peak"));
                EXPECT_NE(r.result, -364);
                if (r.result <= 0) {
                    EXPECT_LE(Largest_Node_Moment(r.plot), 1.01 * kPeak);
                }
                if (falls) {
                    EXPECT_LE(r.result, 0);
                }
                continue;
            }
            switch (expected) {
                case Past_Peak::On_Falling_Branch:
                case Past_Peak::Past_The_End: {
                    EXPECT_TRUE(r.result == -364 || r.result == -300) << r.result;
                    ASSERT_FALSE(named.empty());
                    for (const Named_Node& n : named) {
                        EXPECT_NEAR(n.largest, kPeak, 1e-6 * kPeak);
                        // On the falling branch the moment lies between the
                        // curve's last moment and its peak; past the end the
                        // node holds the last.
                        if (expected == Past_Peak::On_Falling_Branch) {
                            EXPECT_GT(std::fabs(n.moment), 1.5e6 * 1.001);
                            EXPECT_LT(std::fabs(n.moment), kPeak);
                        }
                    }
                    if (expected == Past_Peak::Past_The_End) {
                        EXPECT_TRUE(std::any_of(named.begin(), named.end(), [](const Named_Node& n) {
                            return std::fabs(std::fabs(n.moment) - 1.5e6) <= 1e-3 * 1.5e6;
                        }));
                    }
                    EXPECT_LE(Largest_Node_Moment(r.plot), 1.01 * kPeak);
                    break;
                }
                case Past_Peak::Cannot_Stand:
                    EXPECT_EQ(r.result, 258);
                    EXPECT_TRUE(test::Contains(r.report, "on the falling branch of its moment-curvature curve past the peak"));
                    EXPECT_TRUE(test::Contains(r.report, "          Moment capacity of the section        =   0.2000E+07 in-lb\n"));
                    break;
                case Past_Peak::Runs_Away:
                    // The hinge holds the curve's last moment; its block
                    // gives the largest beside it.
                    EXPECT_EQ(r.result, 258);
                    EXPECT_TRUE(test::Contains(r.report, "ran away from a plastic hinge"));
                    EXPECT_TRUE(test::Contains(r.report, "          Moment capacity of the section        =   0.1500E+07 in-lb\n"
                                                         "          Largest moment of the section's curve =   0.2000E+07 in-lb\n"));
                    break;
                case Past_Peak::Iteration_Limit:
                    EXPECT_EQ(r.result, 210);
                    EXPECT_TRUE(test::Contains(r.report, "is at or past its moment capacity:\n"));
                    EXPECT_TRUE(test::Contains(r.report, "          Moment capacity of the section        =   0.1500E+07 in-lb\n"
                                                         "          Largest moment of the section's curve =   0.2000E+07 in-lb\n"));
                    break;
                case Past_Peak::Clean:
                    break;
            }
        }
    }
}

// A push-over of the fixed head on the falling curve to 0.5, 0.7 and 3.0 in
// (the deflections of the table above): its steps are named as the loading
// cases are, the second on the falling branch, the third past the curve's
// end holding its last moment.
TEST(FallingCurves, PushOverStepsPastThePeakAreNamed) {
    std::string input = Curve_Job(kShapes[0], -13, "1", 50000.0, 0.0);
    input.insert(input.find("ComputeEIOnly NO\n") + 17, "ComputePushover YES\n");
    input.insert(input.find("SECTIONS\n"), "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.5\n0.7\n3.0\n0.0\n");
    test::JobDir job;
    job.write_job(input);
    const test::Job_Run r = test::Run_Judged(job);
    EXPECT_EQ(r.result, -364);
    EXPECT_FALSE(test::Contains(r.report, "The converged state of pushover case 1 "));
    EXPECT_FALSE(test::Contains(r.report, "The converged state of load case 1 "));
    for (const char* step : {"2", "3"}) {
        EXPECT_TRUE(test::Contains(r.report, std::string("The converged state of pushover case ") + step +
                                                 " bends the pile past the peak of its section's"));
    }
    const std::vector<Named_Node> named = Nodes_Named_Past_Peak(r.report);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].node, 1);
    EXPECT_GT(std::fabs(named[0].moment), 1.5e6 * 1.001);
    EXPECT_LT(std::fabs(named[0].moment), kPeak);
    EXPECT_EQ(named[1].node, 1);
    EXPECT_NEAR(std::fabs(named[1].moment), 1.5e6, 1e-3 * 1.5e6);
}

}  // namespace
}  // namespace kavro
