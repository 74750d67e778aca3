// Sections whose moment-curvature curve falls after its peak (or stays flat
// on it): a node within its curve can reach the peak, so the peak, not the
// curve's last point, is what the section carries. A head moment or a load
// below the peak gives a result on the curve; one past it is refused.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace kavro
