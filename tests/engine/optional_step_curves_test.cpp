// Every step of an optional analysis is the loading case it stands for: a
// push-over step with a free head a loading case of load type 4 at the step's
// deflection and thrust, with a fixed head one of type 5, a buckling trial a
// case of the block's head loads at the trial's thrust, a stiffness case its
// loading case at loading case 1's axial load (none without one). Each job
// below runs the three analyses at one thrust P beside a loading case at a
// thrust below, equal to or above P, or beside none; each loading case a
// step stands for runs alone in a job of its own, from rest as the step
// starts. The step and its loading case must agree in outcome, head
// deflection, head shear and moment, the largest moment and its depth, to
// the last bit: both bend every section on the same curves, whatever else
// the job's loading cases bend on, and neither starts from what a case
// before it left. Pile sections of types 1, 4, 11, 12, 13 and -13, in US
// customary and SI units.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/step_recording.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::Expect_Same_Step;
using test::Step_State;

// The figures of one unit system: the thrust P of the steps, the push-over
// deflection, the buckling shear, the shear of the loading case beside the
// steps, the stiffness case's deflection and rotation.
struct Units {
    const char* name;
    const char* options;   // the OPTIONS block's unit-dependent lines
    double P, y, V, V0, Ys, R;
    const char* soil;
};

const Units kUS = {"USCS",
                   "Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n60\nIterationsLimit\n500\n"
                   "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n",
                   500000.0, 0.5, 20000.0, 10000.0, 0.4, 0.004,
                   "SOIL LAYERS\n1\n7 0.0 80.0\n60.0 34.0 60.0\n65.0 36.0 90.0\n"};
const Units kSI = {"SI",
                   "Units SI\nComputeEIOnly NO\nNumberPileIncrements\n60\nIterationsLimit\n500\n"
                   "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\n",
                   2200.0, 0.0127, 90.0, 45.0, 0.01, 0.004,
                   "SOIL LAYERS\n1\n7 0.0 25.0\n9.5 34.0 16300.0\n10.0 36.0 24400.0\n"};

struct Section {
    int type;
    const char* us;   // the lines after the section number
    const char* si;
};

const Section kSections[] = {
    {1,
     "1\n50.0\n0.0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
     "Rebar in circle\n60000.0\n29000000.0\n8\n1\n1.0\n0.79\n3.0\n0.0\n",
     "1\n15.0\n0.0\n610.0\n27600.0\n19.0\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
     "Rebar in circle\n414000.0\n200000000.0\n8\n1\n25.4\n510.0\n75.0\n0.0\n"},
    {4, "4\n50.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n", "4\n15.0\n0.0\n610.0\n12.7\n345000.0\n200000000.0\n"},
    {11, "11\n50.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.9\n36.9\n2550.0\n2550.0\n",
     "11\n15.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23800.0\n23800.0\n1.061e9\n1.061e9\n"},
    {12, "12\n50.0\n0.0\n0.0\n2\n29000000.0\n8e6\n8e6\n24.0\n24.0\n90.0\n90.0\n3000.0\n3000.0\n",
     "12\n15.0\n0.0\n0.0\n2\n200000000.0\n904.0\n904.0\n610.0\n610.0\n58000.0\n58000.0\n1.249e9\n1.249e9\n"},
    // Two curves, at no thrust and at twice P: a step at P lies between them;
    // given by moment and EI (13) and by moment and curvature (-13).
    {13,
     "13\n50.0\n0.0\n24.0\n2\n0.0\n2\n4000000.0\n4.0e10\n4400000.0\n4.4e9\n"
     "1000000.0\n2\n3000000.0\n3.0e10\n3300000.0\n3.3e9\n",
     "13\n15.0\n0.0\n610.0\n2\n0.0\n2\n452.0\n114800.0\n497.0\n12630.0\n"
     "4400.0\n2\n339.0\n86100.0\n373.0\n9470.0\n"},
    {-13,
     "-13\n50.0\n0.0\n24.0\n2\n0.0\n2\n4000000.0\n1.0e-4\n4400000.0\n1.0e-3\n"
     "1000000.0\n2\n3000000.0\n1.0e-4\n3300000.0\n1.0e-3\n",
     "-13\n15.0\n0.0\n610.0\n2\n0.0\n2\n452.0\n3.937e-3\n497.0\n3.937e-2\n"
     "4400.0\n2\n339.0\n3.937e-3\n373.0\n3.937e-2\n"},
};

std::string Job(const Units& u, const Section& sec, const std::string& options, const std::string& blocks) {
    return "KAVROX9\nOPTIONS\n" + std::string(u.options) + options + "END OPTIONS\nSECTIONS\n1\n1\n" +
           (u.P > 10000.0 ? sec.us : sec.si) + u.soil + blocks + "END\n";
}

std::string Num(double v) { return fmt::E(v, 0, 10); }

// Loading case 1 beside the steps: a shear V0 at `share` times P; none
// where share is negative.
struct Loading_Case_Line {
    double share;
    std::string line(const Units& u) const {
        return "1 " + Num(u.V0) + " 0.0 " + Num(share * u.P) + " 1\n";
    }
};

// The steps at P beside loading case 1: the stiffness cases (method 2, one
// point: deflection Ys, then rotation R, the head held otherwise), a
// push-over step of deflection y with a free and with a fixed head, and two
// buckling trials, at no thrust and at P, under the shear V at a free head.
std::string Steps_Job(const Units& u, const Section& sec, const Loading_Case_Line& lc) {
    const std::string loading = lc.share < 0.0 ? "LOADING\n0\n" : "LOADING\n1\n1 " + lc.line(u);
    return Job(u, sec, "ComputePushover YES\nComputePileBuckling YES\nComputeKmatrix YES\n",
               loading + "FOUNDATION STIFFNESS\n2\n1\n1\n" + Num(u.Ys) + "\n" + Num(u.R) +
                   "\nPILE PUSHOVER ANALYSIS DATA\n2\n2\n1\n" + Num(u.y) + "\n" + Num(u.P) +
                   "\nPILE BUCKLING ANALYSIS DATA\n0\n2\n" + Num(u.V) + "\n0.0\n0.0\n0.0\n" + Num(u.P) + "\n");
}

std::string Tail(const std::string& report) { return report.substr(report.size() > 3000 ? report.size() - 3000 : 0); }

// The loading case a step stands for, alone in its job, so that it starts
// from rest as each step does. Its written state; the same case asked again
// is taken from `ran`.
Step_State Stand_In(const Units& u, const Section& sec, int type, double load1, double load2, double axial,
                    std::map<std::string, Step_State>& ran) {
    const std::string job_text = Job(u, sec, "",
                                     "LOADING\n1\n1 " + std::to_string(type) + " " + Num(load1) + " " + Num(load2) +
                                         " " + Num(axial) + " 1\n");
    const auto known = ran.find(job_text);
    if (known != ran.end()) return known->second;
    test::Cases_Written().clear();
    test::JobDir job;
    job.write_job(job_text);
    EXPECT_EQ(job.run(), 0) << Tail(job.report());
    EXPECT_EQ(test::Cases_Written().size(), 1u);
    const Step_State state = test::Cases_Written().empty() ? Step_State{} : test::Cases_Written().front();
    test::Cases_Written().clear();
    ran.emplace(job_text, state);
    return state;
}

// The loading cases the steps stand for, in the steps' order: types 5 at
// the stiffness deflection and at its rotation, at loading case 1's thrust
// or none; types 4 and 5 at the push-over's deflection and P; type 1 under
// the buckling shear at no thrust and at P.
std::vector<Step_State> Stand_Ins(const Units& u, const Section& sec, const Loading_Case_Line& lc,
                                  std::map<std::string, Step_State>& ran) {
    const double stiffness_thrust = lc.share < 0.0 ? 0.0 : lc.share * u.P;
    return {Stand_In(u, sec, 5, u.Ys, 0.0, stiffness_thrust, ran), Stand_In(u, sec, 5, 0.0, u.R, stiffness_thrust, ran),
            Stand_In(u, sec, 4, u.y, 0.0, u.P, ran),                Stand_In(u, sec, 5, u.y, 0.0, u.P, ran),
            Stand_In(u, sec, 1, u.V, 0.0, 0.0, ran),                Stand_In(u, sec, 1, u.V, 0.0, u.P, ran)};
}

TEST(OptionalStepCurves, EveryStepIsTheLoadingCaseItStandsFor) {
    constexpr const char* kSteps[] = {"stiffness case 1", "stiffness case 2", "free-head push-over step",
                                      "fixed-head push-over step", "buckling trial at no thrust", "buckling trial at P"};
    for (const Units* u : {&kUS, &kSI}) {
        for (const Section& sec : kSections) {
            SCOPED_TRACE(std::string(u->name) + ", section type " + std::to_string(sec.type));
            std::map<std::string, Step_State> ran;
            for (double share : {-1.0, 0.5, 1.0, 1.5}) {
                SCOPED_TRACE(share < 0.0 ? std::string("no loading case")
                                         : "loading case 1 at " + fmt::F(share, 0, 1) + " P");
                const Loading_Case_Line lc{share};
                const test::Step_Recording rec;
                const std::vector<Step_State> stand_ins = Stand_Ins(*u, sec, lc, ran);
                test::Steps_Written().clear();
                test::JobDir steps_job;
                steps_job.write_job(Steps_Job(*u, sec, lc));
                ASSERT_EQ(steps_job.run(), 0) << Tail(steps_job.report());
                ASSERT_EQ(test::Steps_Written().size(), 6u);
                for (std::size_t k = 0; k < 6; ++k) Expect_Same_Step(test::Steps_Written()[k], stand_ins[k], kSteps[k]);
            }
        }
    }
}

}  // namespace
}  // namespace kavro
