// Converged soft clay piles checked against physics rather than against the
// engine's own lines: every node's soil modulus times its deflection lies on
// Matlock's curve coded here, the soil reactions balance the head loads, the
// head deflection converges as h^2 when the increments are doubled, and one
// job gives the same answer in SI and in US customary units.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

// Exact unit definitions.
constexpr double kFoot = 0.3048;                    // m
constexpr double kInch = 0.0254;                    // m
constexpr double kPound = 4.4482216152605e-3;       // kN
constexpr double kPsf = kPound / (kFoot * kFoot);   // kPa
constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);   // kN/m3
constexpr double kPi = 3.14159265358979323846;

// A steel tube in one soft clay layer, free head, one lateral load; all in SI.
struct Tube_Job {
    double length = 25.0;                 // m
    double diameter = 0.9, wall = 0.02;   // m
    double E = 200.0e6;                   // kPa
    double su = 30.0, gamma = 8.0, e50 = 0.01;   // kPa, kN/m3
    double soil_bottom = 30.0;            // m
    double shear = 200.0;                 // kN at the head
    int increments = 250;
    int iterations = 100;
    double tolerance_m = 2.54e-7;

    double Area() const {
        const double d = diameter - 2 * wall;
        return kPi / 4 * (diameter * diameter - d * d);
    }
    double Inertia() const {
        const double d = diameter - 2 * wall;
        return kPi / 64 * (std::pow(diameter, 4) - std::pow(d, 4));
    }
};

std::string Number(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// The input data file, in SI or converted to US customary units (lengths of
// the section in inches, depths in feet, E in psi, su in psf, unit weight in
// pcf, the load in pounds).
std::string Input(const Tube_Job& j, bool us) {
    const double to_len = us ? 1.0 / kFoot : 1.0;          // depths and lengths
    const double to_dim = us ? 1.0 / kInch : 1000.0;       // section dimensions: in / mm
    const double to_stress = us ? 1.0 / (kPound / (kInch * kInch)) : 1.0;
    const double to_su = us ? 1.0 / kPsf : 1.0;
    const double to_gamma = us ? 1.0 / kPcf : 1.0;
    const double to_force = us ? 1.0 / kPound : 1.0;
    const double tolerance = us ? j.tolerance_m / kInch : j.tolerance_m;
    const double max_deflection = us ? 100.0 : 2.54;
    const std::string D = Number(j.diameter * to_dim), t = Number(j.wall * to_dim);
    const std::string A = Number(j.Area() * to_dim * to_dim), I = Number(j.Inertia() * std::pow(to_dim, 4));
    const std::string soil_line =
        Number(j.gamma * to_gamma) + " " + Number(j.su * to_su) + " " + Number(j.e50) + "\n";
    std::string s = "KAVROX9\nTITLE\nSteel tube in soft clay\n\n\n\n\nOPTIONS\n";
    s += us ? "Units USCS\n" : "Units SI\n";
    s += "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n" + std::to_string(j.increments) +
         "\nIterationsLimit\n" + std::to_string(j.iterations) + "\nMaxDeflectionLimit\n" + Number(max_deflection) +
         "\nConvergenceTolerance\n" + Number(tolerance) + "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";
    s += "SECTIONS\n1\n1\n11\n" + Number(j.length * to_len) + "\n3\n" + Number(j.E * to_stress) + "\n" + D + "\n" +
         D + "\n" + t + "\n" + t + "\n" + A + "\n" + A + "\n" + I + "\n" + I + "\n";
    s += "SOIL LAYERS\n1\n1 0.0 " + Number(j.soil_bottom * to_len) + "\n" + soil_line + soil_line;
    s += "LOADING\n1\n1 1 " + Number(j.shear * to_force) + " 0.0 0.0 1\n";
    s += "PILE BATTER AND SLOPE\n0.0\n0.0\nEND\n";
    return s;
}

struct Answer {
    int status;
    double head_deflection;   // m
    double max_moment;        // kN-m
};

// Runs the job and reads the converged state of its loading case.
Answer Run_Tube(const Tube_Job& j, bool us) {
    JobDir job;
    job.write_job(Input(j, us));
    Answer a{job.run(), 0.0, 0.0};
    const NodeModel& nm = nodes();
    double m = 0.0;
    for (int i = 1; i <= nm.Num_Nodes; ++i) m = std::max(m, std::fabs(nm.Node_Moment[i]));
    a.head_deflection = nm.Deflection[1] * (us ? kInch : 1.0);
    a.max_moment = m * (us ? kPound * kInch : 1.0);
    return a;
}

// Matlock's soft clay curve for static loading, written from the published
// equations: pu = min(3 + gamma z / c + J z / b, 9) c b, y50 = 2.5 e50 b,
// p = 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond; below 0.00001 y50 the
// tangent of the cube root at that deflection.
double Matlock_p(double y, double z, const Tube_Job& j) {
    const double b = j.diameter, c = j.su;
    const double pu = std::min(3.0 + j.gamma * z / c + 0.5 * z / b, 9.0) * c * b;
    const double y50 = 2.5 * j.e50 * b;
    if (y < 1e-5 * y50) return y * (0.5 * pu / (3.0 * y50)) * std::pow(1e-5, -2.0 / 3.0);
    if (y > 8.0 * y50) return pu;
    return 0.5 * pu * std::cbrt(y / y50);
}

TEST(SoftClayPhysics, SameJobInSIAndUSCustomaryUnits) {
    const Tube_Job j;
    const Answer si = Run_Tube(j, false);
    const Answer us = Run_Tube(j, true);
    ASSERT_EQ(si.status, 0);
    ASSERT_EQ(us.status, 0);
    EXPECT_NEAR(si.head_deflection, us.head_deflection, 1e-6 * std::fabs(us.head_deflection));
    EXPECT_NEAR(si.max_moment, us.max_moment, 1e-6 * us.max_moment);
}

TEST(SoftClayPhysics, ConvergedCaseLiesOnTheCurveAndBalancesTheHeadLoad) {
    Tube_Job j;
    j.increments = 100;
    j.tolerance_m = 1e-9;
    ASSERT_EQ(Run_Tube(j, false).status, 0);
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    ASSERT_NEAR(h, j.length / j.increments, 1e-12);

    // The modulus was taken at the deflections of the last pass but one; they
    // differ from the final ones by less than the tolerance, which moves Es y
    // off the curve by less than Es times it.
    double reaction = 0.0, moment = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double y = nm.Deflection[i], z = nm.Node_Vertical_Depth[i];
        const double Es = nm.Soil_Modulus[i];
        const double p = std::copysign(Matlock_p(std::fabs(y), z, j), y);
        EXPECT_NEAR(Es * y, p, Es * j.tolerance_m + 1e-9 * std::fabs(p)) << "node " << i;
        const double w = (i == 1 || i == N) ? 0.5 * h : h;   // trapezoid weights
        reaction += w * Es * y;
        moment += w * Es * y * z;
    }
    // Free head, no moment, no axial load: the soil reactions carry the head
    // shear, and their moment about the head is zero.
    EXPECT_NEAR(reaction, j.shear, 1e-6 * j.shear);
    EXPECT_NEAR(moment, 0.0, 1e-6 * j.shear * j.length);
}

TEST(SoftClayPhysics, HeadDeflectionConvergesAsHSquared) {
    std::vector<double> y;
    for (int n : {50, 100, 200}) {
        Tube_Job j;
        j.increments = n;
        j.tolerance_m = 1e-10;
        j.iterations = 500;
        const Answer a = Run_Tube(j, false);
        ASSERT_EQ(a.status, 0) << n;
        y.push_back(a.head_deflection);
    }
    // With an error C h^2 halving h takes three quarters of the error away, so
    // a change is at most about a quarter of the one before (first order
    // would leave a half); and the answer has settled well below the load's
    // deflection.
    const double first = y[1] - y[0], second = y[2] - y[1];
    EXPECT_LT(std::fabs(second), 0.3 * std::fabs(first));
    EXPECT_LT(std::fabs(second), 1e-3 * std::fabs(y[2]));
}

}  // namespace
}  // namespace kavro
