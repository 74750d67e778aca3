// A converged state is one whose springs lie on their p-y curves. A soft clay
// of a vanishing Epsilon-50 on a 16 x 0.5 in pipe, 50 ft, free head, 20 kips:
// its curves reach pu within 1e-9 in, so the first springs are so stiff that
// the deflections creep up by less than the tolerance a pass while every
// spring still carries the secant of the pass before. Such a pass is no
// convergence: the iteration goes on to the state the curves give, or ends
// in Runtime Error 10 saying why; a case whose springs lie on their curves
// converges where the change of the deflections alone says so.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_file_run.h"
#include "tests/engine/tube_job.h"

namespace kavro {
namespace {

using namespace test;

constexpr const char* kFolder = "springs_on_curves";
constexpr const char* kFile = "soft_clay_epsilon50_1e-12_converges_off_its_curves";

// The job's clay and pile, in inches and pounds.
constexpr double kB = 16.0, kC = 400.0 / 144.0, kGamma = 50.0 / 1728.0, kShear = 20000.0;

// The case file with the clay's Epsilon-50 (both ends of the layer) given.
std::string With_Epsilon50(const std::string& e50) {
    std::string input = Case_File_Input(kFolder, kFile);
    input = Replaced(input, "50.0 400.0 1.0E-12\n", "50.0 400.0 " + e50 + "\n");
    return Replaced(input, "50.0 400.0 1.0E-12\n", "50.0 400.0 " + e50 + "\n");
}

// The largest moment of the free head in the rigid-plastic limit: the clay
// at pu = (3 + a z) c b, a = gamma / c + J / b (J = 0.5), from the head to
// the depth zm where it has taken the shear, H = c b (3 zm + a zm^2 / 2); the
// moment there H zm - c b (3 zm^2 / 2 + a zm^3 / 6). pu stays below 9 c b
// down to zm.
double Rigid_Plastic_Moment() {
    const double a = kGamma / kC + 0.5 / kB, cb = kC * kB;
    const double zm = (-3.0 + std::sqrt(9.0 + 2.0 * a * kShear / cb)) / a;
    EXPECT_LT(3.0 + a * zm, 9.0);
    return kShear * zm - cb * (1.5 * zm * zm + a * zm * zm * zm / 6.0);
}

// The iteration lines of the run-message file: the change of the
// deflections of each pass, and the pass that converged (0: none).
struct Trace {
    std::vector<double> change;   // pass k at k - 1
    int converged = 0;
};
Trace Read_Trace(const std::string& messages) {
    Trace t;
    for (const std::string& l : Split_Lines(messages)) {
        if (l.rfind("Iteration ", 0) == 0 && Contains(l, "dYmax =")) {
            t.change.push_back(std::stod(l.substr(l.find("dYmax =") + 7)));
        } else if (Contains(l, "The convergence criteria have been met")) {
            t.converged = static_cast<int>(t.change.size());
        }
    }
    return t;
}

// The creeping state is refused at ε50 1e-12 and 1e-14 alike: the case ends
// in the state of ε50 1e-11, whose curves are just soft enough for the
// tolerance to see, and its largest moment is the rigid-plastic one; the
// reactions lie on Matlock's curve at the nodes' deflections.
TEST(SpringsOnCurves, AStateOffItsCurvesIsNoResult) {
    const double moment = Rigid_Plastic_Moment();
    for (const char* e50 : {"1.0E-12", "1.0E-14"}) {
        SCOPED_TRACE(e50);
        const Job_Run r = Run_Input_Judged(With_Epsilon50(e50));
        ASSERT_EQ(r.result, 0);
        const std::vector<std::vector<double>> n = Node_Records(r.plot);
        ASSERT_EQ(n.size(), 101u);
        // The state of ε50 1e-11 at this mesh: 0.4791 in at the head.
        EXPECT_NEAR(n[0][1], 0.4791, 0.005 * 0.4791);
        double largest = 0.0;
        for (const std::vector<double>& v : n) largest = std::fmax(largest, std::fabs(v[2]));
        EXPECT_NEAR(largest, moment, 0.005 * moment);
        double gap = 0.0, load = 0.0;
        const double h = n[1][0] - n[0][0];
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double w = (i == 0 || i + 1 == n.size()) ? h / 2.0 : h;
            const double y = n[i][1];
            const double p = -std::copysign(Matlock_Static_p(std::fabs(y), n[i][0], kB, kC, kGamma, 1e-12), y);
            gap += std::fabs(n[i][4] - p) * w;
            load += std::fabs(p) * w;
        }
        // The printed reactions are the springs of the last solution, the
        // secants of the pass before it: near the points where the pile
        // turns, the curves are steep, and they miss by a few percent (the
        // creeping state missed by 96).
        EXPECT_LT(gap, 0.1 * load);
    }
}

// Where the iteration cannot reach the curves within the limit, Runtime
// Error 10 says that the deflections had stopped changing while the
// springs had not reached their curves.
TEST(SpringsOnCurves, NotReachedWithinTheLimitIsRuntimeError10) {
    const Job_Run r = Run_Input_Judged(With_Option_Value(With_Epsilon50("1.0E-12"), "IterationsLimit", "40"));
    EXPECT_EQ(r.result, 210);
    EXPECT_TRUE(Contains(r.report, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_TRUE(Contains(r.report, " iterations the nodal deflections changed by less than the tolerance, but the soil\n"
                                   "springs had not reached their p-y curves: in the last of them the reactions the curves give\n"
                                   "at the nodes' deflections differed from the springs' by "));
    EXPECT_TRUE(Contains(r.report, " percent of the soil's load, where\n50 percent is accepted."));
}

// At sound values the springs lie on their curves where the deflections
// settle: the case converges at the first pass after the fifth within the
// tolerance, as the change of the deflections alone makes it.
TEST(SpringsOnCurves, ACaseOnItsCurvesConvergesWhereItsDeflectionsSettle) {
    for (const char* e50 : {"0.005", "0.001"}) {
        SCOPED_TRACE(e50);
        const Job_Run r = Run_Input_Judged(With_Epsilon50(e50));
        ASSERT_EQ(r.result, 0);
        const Trace t = Read_Trace(r.messages);
        int first = 0;
        for (int k = 6; k <= static_cast<int>(t.change.size()) && first == 0; ++k)
            if (std::fabs(t.change[k - 1]) <= 1.0e-5) first = k;
        EXPECT_GT(first, 0);
        EXPECT_EQ(t.converged, first);
    }
}

}  // namespace
}  // namespace kavro
