// Soft clay criteria against Matlock's equations worked independently:
// pu = min(3 + gamma z / c + J zeq / b, 9) c b, p = 0.5 pu (y / y50)^(1/3),
// y50 = 2.5 e50 b; cyclic: the plateau 0.5 x 3^(1/3) pu beyond 3 y50, falling
// linearly to that plateau x zeq / Xr at 15 y50 above the transition depth.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/node_model.h"
#include "base/run_status.h"
#include "input/job_model_edit.h"
#include "input/loading.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "soil/py_dispatch.h"
#include "soil/py_output_depths.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"
#include "tests/soil/py_fixture.h"

namespace kavro {
namespace {

using namespace test;
using ::testing::HasSubstr;

constexpr double kDeg = 3.141592653589793 / 180.0;

// US customary: a 24 in pile, 50 ft long, in one soft clay layer with
// c = 3 psi, gamma' = 0.02 pci, e50 = 0.02 throughout.
constexpr double kB = 24.0, kC = 3.0, kGamma = 0.02, kE50 = 0.02;

void One_Clay_Layer(int model = kSoftClay, double j = 0.0) {
    PYJob::Set_Profile({{model, 0, 600, kC, kC, kGamma, kGamma, kE50, kE50, j, j}}, kB, 600);
    PYJob::Set_Nodes(50);
}

// The independent curve: Matlock (1970) with the plateau written as 0.5 x 3^(1/3).
struct Matlock {
    double pu, y50, zeq, Xr;
    bool cyclic;
    double p(double y) const {
        const double pc = 0.5 * std::cbrt(3.0) * pu;
        if (y <= 3 * y50 || (!cyclic && y <= 8 * y50)) return 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
        if (!cyclic) return pu;
        if (zeq >= Xr) return pc;
        const double pz = pc * zeq / Xr;
        return y >= 15 * y50 ? pz : pc + (pz - pc) * (y - 3 * y50) / (12 * y50);
    }
};

double Matlock_pu(double z, double zeq, double c, double gamma, double J, double b) {
    return std::min(3.0 + gamma * z / c + J * zeq / b, 9.0) * c * b;
}

// Printed deflections in y50 (static: (2k/15)^3, then 8 and 8.5; cyclic
// "SoftClay": 3 (k/14)^3, then 3, 15 and 16).
double Static_Point(int i) { return i == 1 ? 0 : i == 16 ? 8 : i == 17 ? 8.5 : std::pow(2.0 * (i - 1) / 15, 3); }
double Cyclic_Point(int i) { return i == 1 ? 0 : i == 15 ? 3 : i == 16 ? 15 : i == 17 ? 16 : 3 * std::pow((i - 1) / 14.0, 3); }

void Expect_Curve(const std::vector<std::pair<double, double>>& pts, const Matlock& m, double (*point)(int),
                  double pm = 1.0, double ym = 1.0) {
    ASSERT_EQ(pts.size(), 17u);
    for (int i = 1; i <= 17; ++i) {
        const double y = point(i) * m.y50;
        EXPECT_NEAR(pts[i - 1].first, y * ym, 6e-6) << "point " << i;
        EXPECT_NEAR(pts[i - 1].second, m.p(y) * pm, 6e-6) << "point " << i;
    }
}

// Static and cyclic curves printed at 5 ft (above the transition depth) and
// 30 ft (below it); Xr = 6 b c / (gamma b + J c) = 432 / 1.98 in.
TEST(SoftClayCurves, PrintedPointsFollowMatlock) {
    const double Xr = 6 * kB * kC / (kGamma * kB + 0.5 * kC);
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        PYJob job;
        One_Clay_Layer();
        edit_options().b_Loading_Cyclic = cyclic;
        run_state().Num_Cycles = cyclic ? 100 : 0;
        // p-multiplier 0.8 and y-multiplier 1.5 over the whole pile.
        PYJob::Set_Multipliers(0.8, 1.5, 600);
        PYJob::Report_At({60, 360});
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const std::string rep = job.report_text();
        const auto curves = Printed_Curves(rep);
        ASSERT_EQ(curves.size(), 2u);
        const double y50 = 2.5 * kE50 * kB;
        const Matlock shallow{Matlock_pu(60, 60, kC, kGamma, 0.5, kB), y50, 60, Xr, cyclic};
        const Matlock deep{Matlock_pu(360, 360, kC, kGamma, 0.5, kB), y50, 360, Xr, cyclic};
        EXPECT_DOUBLE_EQ(shallow.pu, 4.65 * kC * kB);
        EXPECT_DOUBLE_EQ(deep.pu, 9 * kC * kB);
        Expect_Curve(curves[0], shallow, cyclic ? Cyclic_Point : Static_Point, 0.8, 1.5);
        Expect_Curve(curves[1], deep, cyclic ? Cyclic_Point : Static_Point, 0.8, 1.5);

        EXPECT_THAT(Data_Values(rep, "Transition depth Xr"), ::testing::ElementsAre(
                                                                 std::round(Xr / 12 * 1000) / 1000,
                                                                 std::round(Xr / 12 * 1000) / 1000));
        EXPECT_THAT(Data_Values(rep, "y_50"), ::testing::ElementsAre(1.2, 1.2));
        EXPECT_THAT(Data_Values(rep, "Static pu_d for flat ground"), ::testing::ElementsAre(648, 648));
        EXPECT_THAT(rep, HasSubstr(cyclic ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                          : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"));
        if (cyclic) {
            EXPECT_THAT(rep, HasSubstr("Number of cycles of loading                            =         100. cycles"));
            EXPECT_NEAR(Data_Values(rep, "Positive-y, cyclic pu")[0], 0.7211247851537042 * shallow.pu, 5e-4);
        }
        const std::string plot = job.plot_text();
        EXPECT_THAT(plot, HasSubstr("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2"));
        EXPECT_EQ(Lines_With(plot, "): y(in), p(lb/in), for soft clay").size(), 34u);
    }
}

// The API form: J from the layer, its own printed points and labels.
TEST(SoftClayCurves, WithJCyclicPoints) {
    PYJob job;
    One_Clay_Layer(kSoftClyJ, 0.25);
    edit_options().b_Loading_Cyclic = true;
    run_state().Num_Cycles = 20;
    PYJob::Report_At({60});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const double Xr = std::max(2.5 * kB, 6 * kB * kC / (kGamma * kB + 0.25 * kC));
    const Matlock m{Matlock_pu(60, 60, kC, kGamma, 0.25, kB), 1.2, 60, Xr, true};
    static constexpr double kY[17] = {0, .05, .1, .2, .3, .4, .5, .6, .8, 1, 1.5, 2, 2.5, 3, 9, 15, 16};
    const auto curves = Printed_Curves(rep);
    ASSERT_EQ(curves.size(), 1u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_NEAR(curves[0][i].first, kY[i] * 1.2, 6e-6);
        EXPECT_NEAR(curves[0][i].second, m.p(kY[i] * 1.2), 6e-6);
    }
    EXPECT_THAT(rep, HasSubstr("p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"));
    EXPECT_THAT(Data_Values(rep, "J parameter"), ::testing::ElementsAre(0.25));
    EXPECT_THAT(Data_Values(rep, "Number of cycles of loading"), ::testing::ElementsAre(20));
    EXPECT_NEAR(Data_Values(rep, "pu_cyclic")[0], 0.5 * std::cbrt(3.0) * m.pu, 5e-4);
    EXPECT_THAT(job.plot_text(), HasSubstr("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1"));
}

// Solution mode: the secant pm p / (ym y) at deflections across the curve, and
// the limiting modulus (the tangent at 0.00001 y50, no multipliers) at rest.
// The tangent is in force per length per length in every unit system: no
// unit factor scales it.
TEST(SoftClayModulus, SecantAndLimitingModulus) {
    struct Case {
        int units, model;
    };
    const Case cases[] = {
        {IUNITS_USCS, kSoftClay}, {IUNITS_USCS, kSoftClyJ}, {IUNITS_SI, kSoftClay},
        {IUNITS_SI, kSoftClyJ},   {3, kSoftClay},           {3, kSoftClyJ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + "/" + std::to_string(c.model));
        PYJob job(c.units);
        One_Clay_Layer(c.model, 0.5);
        NodeModel& nm = nodes();
        // Node 11 at 120 in: pu = (3 + 0.8 + 2.5) c b; node 31 at 360 in: 9 c b.
        nm.Deflection[11] = 0.0;
        nm.Deflection[21] = 0.6;     // 0.5 y50
        nm.Deflection[31] = -6.0;    // 5 y50, static: still on the cube root
        nm.Deflection[41] = 12.0;    // 10 y50: pu
        PYJob::Run_Solution(c.model == kSoftClay ? Compute_py_Soft_Clay : Compute_py_Soft_Clay_J, 1);
        ASSERT_EQ(run_status().i_Error_Code, 0);
        const double y50 = 1.2;
        const double pu11 = 6.3 * kC * kB;
        // d/dy of 0.5 pu (y / y50)^(1/3) at y = 0.00001 y50.
        const double tangent = 0.5 * pu11 / (3 * y50) * std::pow(1e-5, -2.0 / 3.0);
        EXPECT_NEAR(nm.Soil_Modulus[11], tangent, 1e-9 * tangent);
        const double pu21 = Matlock_pu(240, 240, kC, kGamma, 0.5, kB);
        EXPECT_NEAR(nm.Soil_Modulus[21], 0.5 * pu21 * std::cbrt(0.5) / 0.6, 1e-9);
        EXPECT_NEAR(nm.Soil_Modulus[31], 0.5 * 9 * kC * kB * std::cbrt(5.0) / 6.0, 1e-9);
        EXPECT_NEAR(nm.Soil_Modulus[41], 9 * kC * kB / 12.0, 1e-9);
    }
}

// With soil movements the curve is read at the deflection relative to the
// soil, and the node's lateral load carries the movement times the modulus
// plus the distributed load its case set up (a profile left over from the
// input does not count: trial cases set up none).
TEST(SoftClayModulus, SoilMovement) {
    PYJob job;
    One_Clay_Layer();
    edit_options().b_UseSoilMovement_One = true;
    DistLoadProfile& w = edit_loading().DistLoad_Profiles[0];
    w.Num_Points = 2;
    w.Depth[2] = 600;
    w.Load[1] = w.Load[2] = 7.0;
    NodeModel& nm = nodes();
    nm.Node_Distributed_Load[21] = 5.0;
    nm.Deflection[21] = 0.8;   // 240 in: pu = 9 c b
    nm.Node_Soil_Movement[21] = 0.2;
    PYJob::Run_Solution(Compute_py_Soft_Clay, 1);
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const double Es = 0.5 * 9 * kC * kB * std::cbrt(0.6 / 1.2) / 0.6;
    EXPECT_NEAR(nm.Soil_Modulus[21], Es, 1e-9);
    EXPECT_NEAR(nm.Node_Lateral_Load[21], 0.2 * Es + 5.0, 1e-9);
}

// Default Epsilon-50 from the strength class (500, 1000, 2000, 4000 psf).
TEST(SoftClayModulus, DefaultEpsilon50) {
    struct Case {
        double c_psf, e50;
    };
    const Case cases[] = {{400, 0.02}, {600, 0.01}, {1500, 0.005}, {3000, 0.005}, {3999, 0.005}, {4000, 0.004}};
    for (const Case& c : cases) {
        PYJob job;
        const double cu = c.c_psf / 144.0;
        PYJob::Set_Profile({{kSoftClay, 0, 600, cu, cu, kGamma, kGamma}}, kB, 600);
        PYJob::Set_Nodes(50);
        PYJob::Report_At({60});
        EXPECT_THAT(Data_Values(job.report_text(), "Epsilon_50"), ::testing::ElementsAre(c.e50)) << c.c_psf;
    }
    // No strength classes in generic units: a silent status.
    for (auto [model, status] : {std::pair{kSoftClay, 237}, std::pair{kSoftClyJ, 238}}) {
        PYJob job(3);
        PYJob::Set_Profile({{model, 0, 600, kC, kC, kGamma, kGamma}}, kB, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(model == kSoftClay ? Compute_py_Soft_Clay : Compute_py_Soft_Clay_J, 1);
        EXPECT_EQ(run_status().i_Error_Code, status);
        EXPECT_EQ(job.report_text(), "");
    }
}

// c above 1250 psf counts warning -3041 per node, except on a depth point.
TEST(SoftClayModulus, StrengthWarning) {
    PYJob job;
    const double c = 1300 / 144.0;
    PYJob::Set_Profile({{kSoftClay, 0, 300, c, c, kGamma, kGamma, kE50, kE50},
                        {kSoftClay, 300, 600, c, c, kGamma, kGamma, kE50, kE50}},
                       kB, 600);
    PYJob::Set_Nodes(10);   // nodes at 0, 60, ..., 600; node 6 on the interface
    PYJob::Run_Solution(Compute_py_Soft_Clay, 1);   // nodes 1..5: node 1 is the top point, not interior
    EXPECT_EQ(run_status().Warning_Count[3041], 5);
    PYJob::Run_Solution(Compute_py_Soft_Clay, 2);   // nodes 6..11: 6 on the interface, 11 at the end
    EXPECT_EQ(run_status().Warning_Count[3041], 10);
}

// The equivalent depth: from the layer top's equivalent depth in the J term,
// the true depth in the overburden term; the true depth below rock, and for
// "SoftClay" below the transition depth.
TEST(SoftClayCurves, EquivalentDepth) {
    struct Case {
        int model;
        bool below_rock;
        double depth, zeq;
    };
    const Case cases[] = {
        {kSoftClyJ, false, 180, 50 + 60},
        {kSoftClyJ, true, 180, 180},
        {kSoftClay, false, 180, 50 + 60},   // 180 in lies above Xr = 218.2 in
        {kSoftClay, false, 300, 300},       // below Xr: the true depth
    };
    for (const Case& c : cases) {
        PYJob job;
        PYJob::Set_Profile({{kSoftClay, 0, 120, kC, kC, kGamma, kGamma, kE50, kE50},
                            {c.model, 120, 600, kC, kC, kGamma, kGamma, kE50, kE50, 0.5, 0.5}},
                           kB, 600);
        PYJob::Set_Nodes(50);
        soil_state().X_Eq[2] = 50;
        soil_state().b_Below_Rock[2] = c.below_rock;
        PYJob::Report_At({c.depth});
        const std::string rep = job.report_text();
        EXPECT_THAT(Data_Values(rep, "Equiv. depth of p-y curve below ground surface"),
                    ::testing::ElementsAre(std::round(c.zeq / 12 * 1000) / 1000));
        const double pu_s = (3 + kGamma * c.depth / kC + 0.5 * c.zeq / kB) * kC * kB;
        EXPECT_NEAR(Data_Values(rep, c.model == kSoftClay ? "Static pu_s for flat ground" : "pu_s")[0], pu_s, 5e-4);
    }
}

// On sloping ground the curves are printed in both directions: N is scaled by
// 1 / (1 + tan t) downslope and cos t / (sqrt 2 cos(45 deg + t)) upslope.
TEST(SoftClayCurves, SlopingGroundBothDirections) {
    PYJob job;
    One_Clay_Layer();
    ProblemData& pd = edit_problem_data();
    pd.Ground_Slope = pd.Effective_Slope = 10 * kDeg;
    PYJob::Report_At({60, 120});
    ASSERT_EQ(run_status().i_Error_Code, 0);
    const std::string rep = job.report_text();
    const double t = 10 * kDeg;
    const double down = 1 / (1 + std::tan(t));
    const double up = std::cos(t) / (std::sqrt(2.0) * std::cos(45 * kDeg + t));
    auto r3 = [](double v) { return std::round(v * 1000) / 1000; };
    EXPECT_THAT(Data_Values(rep, "Sloping Ground Factor"), ::testing::ElementsAre(r3(down), r3(up), r3(down), r3(up)));
    EXPECT_THAT(Data_Values(rep, "Positive-y Sloping Ground Factor"), ::testing::Each(r3(down)));
    const auto pu = Data_Values(rep, "Positive-y, static pu");
    ASSERT_EQ(pu.size(), 4u);
    EXPECT_NEAR(pu[0], 4.65 * down * kC * kB, 5e-4);
    EXPECT_NEAR(pu[1], 4.65 * up * kC * kB, 5e-4);
    EXPECT_NEAR(pu[3], 6.3 * up * kC * kB, 5e-4);
    EXPECT_THAT(rep, HasSubstr("Direction of movement                                  =     Negative"));
    const std::string plot = job.plot_text();
    EXPECT_THAT(plot, HasSubstr("Line 6 : number of output p-y curves"));
    EXPECT_THAT(Split_Lines(plot)[0], ::testing::StartsWith("    4"));
    for (const char* tag : {"(+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
                            "(-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2",
                            "(+) Soft clay p-y curve depth (in), no. p-y points on curve no. 3",
                            "(-) Soft clay p-y curve depth (in), no. p-y points on curve no. 4"})
        EXPECT_EQ(Lines_With(plot, tag).size(), 1u) << tag;
}

// From 45 degrees on, the upslope factor has no positive finite value.
TEST(SoftClayErrors, SlopeTooSteep) {
    for (double deg : {45.0, -45.0, 60.0}) {
        PYJob job;
        One_Clay_Layer(kSoftClyJ, 0.5);
        edit_problem_data().Effective_Slope = deg * kDeg;
        PYJob::Run_Solution(Compute_py_Soft_Clay_J, 1);
        EXPECT_EQ(run_status().i_Error_Code, 106) << deg;
        const std::string text = "\n\n**** Input Data Error No. 6 ****\n\n"
                                 "The ground slope is too steep for the soft clay criteria of layer 1.\n\n";
        EXPECT_THAT(job.messages_text(), HasSubstr(text));
    }
    PYJob job;
    One_Clay_Layer();
    edit_problem_data().Effective_Slope = 44.9 * kDeg;
    nodes().Deflection.fill(-1.0);
    PYJob::Run_Solution(Compute_py_Soft_Clay, 1);
    EXPECT_EQ(run_status().i_Error_Code, 0);
    for (int j = 1; j <= 51; ++j) EXPECT_GT(nodes().Soil_Modulus[j], 0.0) << j;
}

// Zero strength below the layer top: Input Data Errors 12 and 71.
TEST(SoftClayErrors, ZeroCohesion) {
    // c = 0 at the top and bottom of layer 1: the first node passes, the second fails.
    {
        PYJob job;
        PYJob::Set_Profile({{kSoftClay, 0, 600, 0, 0, kGamma, kGamma, kE50, kE50}}, kB, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(Compute_py_Soft_Clay, 1);
        EXPECT_EQ(run_status().i_Error_Code, 112);
        const std::string body =
            "**** Input Data Error No. 12 ****\n\n"
            "An error was detected that is related to an incompatibility between the input \n"
            "data defining soil layering and soil shear strength values when computing a \n"
            "p-y curve using the %s soft clay criteria.\n\n"
            "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
            "Solution:  Please check the depth values for soil layering and soil shear \n"
            "strength values and revise the input data.\n\n";
        std::string msg = body, rep = body;
        msg.replace(msg.find("%s"), 2, "Matlock");
        rep.replace(rep.find("%s "), 3, "");
        EXPECT_THAT(job.report_text(), HasSubstr(rep));
        EXPECT_THAT(job.messages_text(), HasSubstr(msg));
    }
    {
        PYJob job;
        PYJob::Set_Profile({{kSoftClyJ, 0, 600, 0, 0, kGamma, kGamma, kE50, kE50, 0.5, 0.5}}, kB, 600);
        PYJob::Set_Nodes(50);
        PYJob::Run_Solution(Compute_py_Soft_Clay_J, 1);
        EXPECT_EQ(run_status().i_Error_Code, 171);
        const std::string text =
            "**** Input Data Error No. 71 ****\n\n"
            "An error was detected that is related to an incompatibility between the input \n"
            "data defining soil layering and soil shear strength values when computing a \n"
            "p-y curve using the API soft clay criteria.\n"
            "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
            "Solution: Please compare the depth values for soil layering and soil shear \n"
            "          strength values and revise the input data.\n\n";
        EXPECT_THAT(job.messages_text(), HasSubstr(text));
        EXPECT_THAT(job.report_text(), HasSubstr(text));
    }
}

// A modulus that is not a number: Runtime Errors 33 to 36 on the report.
TEST(SoftClayErrors, NotANumber) {
    struct Case {
        int model;
        double deflection;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {kSoftClay, 0.0, 233,
         "**** Runtime Error No. 33 ****\n\nThe default value of soil modulus computed in soft clay is "
         "not-a-number for node number 1\n\n"},
        {kSoftClay, 1.0, 234,
         "**** Runtime Error No. 34 ****\n\nThe computed value of soil modulus computed in soft clay is "
         "not-a-number for node number 1\n\n"},
        {kSoftClyJ, 0.0, 235,
         "**** Runtime Error No. 35 ****\n\nThe default value of soil modulus computed in API soft clay is "
         "not-a-number for node number 1\n\n"},
        {kSoftClyJ, 1.0, 236,
         "**** Runtime Error No 36. ****\n\nThe computed value of soil modulus computed in API soft clay is "
         "not-a-number for node number 1\n\n"},
    };
    for (const Case& c : cases) {
        PYJob job;
        // A strength that is not a number makes pu, and so both moduli, not a number.
        PYJob::Set_Profile({{c.model, 0, 600, NAN, NAN, kGamma, kGamma, kE50, kE50, 0.5, 0.5}}, kB, 600);
        PYJob::Set_Nodes(50);
        nodes().Deflection[1] = c.deflection;
        PYJob::Run_Solution(c.model == kSoftClay ? Compute_py_Soft_Clay : Compute_py_Soft_Clay_J, 1);
        EXPECT_EQ(run_status().i_Error_Code, c.status);
        EXPECT_THAT(job.report_text(),
                    HasSubstr(std::string(c.text) +
                              "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n"));
    }
}

}  // namespace
}  // namespace kavro
