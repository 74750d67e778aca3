// A steel tube in one soil layer from the ground surface, free head, one
// lateral load at the head: the input data file of the whole-run physics
// tests in SI or in US customary units, and the converged answer of a run.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "base/node_model.h"
#include "support/job_dir.h"

namespace kavro::test {

// Exact unit definitions.
inline constexpr double kFoot = 0.3048;                               // m
inline constexpr double kInch = 0.0254;                               // m
inline constexpr double kPound = 4.4482216152605e-3;                  // kN
inline constexpr double kPsf = kPound / (kFoot * kFoot);              // kPa
inline constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);      // kN/m3
inline constexpr double kPci = kPound / (kInch * kInch * kInch);      // kN/m3
inline constexpr double kTubePi = 3.14159265358979323846;

// All values in SI. The soil line of a layer end by soil model code: the
// clays (1 to 5) gamma, su, e50 and, for 2, J, for 3 and 5, k; the sands (6,
// 7) gamma, phi (degrees) and k; cemented c-phi soil (15) gamma, su, phi,
// e50 and k.
struct Tube_Job {
    double length = 25.0;                 // m
    double diameter = 0.9, wall = 0.02;   // m
    double E = 200.0e6;                   // kPa
    int model = 1;                        // soil model code
    double su = 30.0, gamma = 8.0, e50 = 0.01;   // kPa, kN/m3
    double phi = 0.0, k = 0.0;            // degrees, kN/m3
    double cycles = 0.0;                  // 0: static loading
    double soil_bottom = 30.0;            // m
    double shear = 200.0;                 // kN at the head
    int increments = 250;
    int iterations = 100;
    double tolerance_m = 2.54e-7;

    double Area() const {
        const double d = diameter - 2 * wall;
        return kTubePi / 4 * (diameter * diameter - d * d);
    }
    double Inertia() const {
        const double d = diameter - 2 * wall;
        return kTubePi / 64 * (std::pow(diameter, 4) - std::pow(d, 4));
    }
};

// Matlock's soft clay curve for static loading, written from the published
// equations: pu = min(3 + gamma z / c + J z / b, 9) c b with J = 0.5, y50 =
// 2.5 e50 b, p = 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond; below
// 0.00001 y50 the tangent of the cube root at that deflection. Any
// consistent units; y >= 0.
inline double Matlock_Static_p(double y, double z, double b, double c, double gamma, double e50) {
    const double pu = std::min(3.0 + gamma * z / c + 0.5 * z / b, 9.0) * c * b;
    const double y50 = 2.5 * e50 * b;
    if (y < 1e-5 * y50) return y * (0.5 * pu / (3.0 * y50)) * std::pow(1e-5, -2.0 / 3.0);
    if (y > 8.0 * y50) return pu;
    return 0.5 * pu * std::cbrt(y / y50);
}

inline std::string Number(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// The input data file, in SI or converted to US customary units (lengths of
// the section in inches, depths in feet, E in psi, su in psf, unit weight in
// pcf, k in pci, the load in pounds).
inline std::string Input(const Tube_Job& j, bool us) {
    const double to_len = us ? 1.0 / kFoot : 1.0;          // depths and lengths
    const double to_dim = us ? 1.0 / kInch : 1000.0;       // section dimensions: in / mm
    const double to_stress = us ? 1.0 / (kPound / (kInch * kInch)) : 1.0;
    const double to_su = us ? 1.0 / kPsf : 1.0;
    const double to_gamma = us ? 1.0 / kPcf : 1.0;
    const double to_k = us ? 1.0 / kPci : 1.0;
    const double to_force = us ? 1.0 / kPound : 1.0;
    const double tolerance = us ? j.tolerance_m / kInch : j.tolerance_m;
    const double max_deflection = us ? 100.0 : 2.54;
    const std::string D = Number(j.diameter * to_dim), t = Number(j.wall * to_dim);
    const std::string A = Number(j.Area() * to_dim * to_dim), I = Number(j.Inertia() * std::pow(to_dim, 4));
    std::string soil_line = Number(j.gamma * to_gamma) + " ";
    if (j.model <= 5) {
        soil_line.append(Number(j.su * to_su)).append(" ").append(Number(j.e50));
        if (j.model == 2) soil_line.append(" 0.5");
        if (j.model == 3 || j.model == 5) soil_line.append(" ").append(Number(j.k * to_k));
    } else if (j.model == 15) {
        soil_line.append(Number(j.su * to_su)).append(" ").append(Number(j.phi)).append(" ").append(Number(j.e50));
        soil_line.append(" ").append(Number(j.k * to_k));
    } else {
        soil_line.append(Number(j.phi)).append(" ").append(Number(j.k * to_k));
    }
    soil_line += "\n";
    std::string s = "KAVROX9\nTITLE\nSteel tube in one soil layer\n\n\n\n\nOPTIONS\n";
    s += us ? "Units USCS\n" : "Units SI\n";
    s += "ComputeEIOnly NO\n";
    if (j.cycles > 0.0) s.append("Loading CYCLIC\n").append(Number(j.cycles)).append("\n");
    else s += "Loading STATIC\n";
    s += "NumberPileIncrements\n" + std::to_string(j.increments) + "\nIterationsLimit\n" +
         std::to_string(j.iterations) + "\nMaxDeflectionLimit\n" + Number(max_deflection) +
         "\nConvergenceTolerance\n" + Number(tolerance) + "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";
    s += "SECTIONS\n1\n1\n11\n" + Number(j.length * to_len) + "\n3\n" + Number(j.E * to_stress) + "\n" + D + "\n" +
         D + "\n" + t + "\n" + t + "\n" + A + "\n" + A + "\n" + I + "\n" + I + "\n";
    s += "SOIL LAYERS\n1\n" + std::to_string(j.model) + " 0.0 " + Number(j.soil_bottom * to_len) + "\n" + soil_line +
         soil_line;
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
inline Answer Run_Tube(const Tube_Job& j, bool us) {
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

// The job in SI and in US customary units: both end normally with the same
// head deflection and largest moment.
inline void Expect_Same_In_SI_And_US(const Tube_Job& j) {
    const Answer si = Run_Tube(j, false);
    const Answer us = Run_Tube(j, true);
    ASSERT_EQ(si.status, 0);
    ASSERT_EQ(us.status, 0);
    EXPECT_NEAR(si.head_deflection, us.head_deflection, 1e-6 * std::fabs(us.head_deflection));
    EXPECT_NEAR(si.max_moment, us.max_moment, 1e-6 * us.max_moment);
}

// The converged case of the last run against physics, all in SI: the soil
// reactions Es y carry the head shear and have no moment about the head
// (free head, no axial load), and, unless p_of is nullptr, each lies on the
// curve p_of(|y|, z) coded by the test. The modulus was taken at the
// deflections of the last pass but one; they differ from the final ones by
// less than the tolerance, which moves Es y off the curve by less than Es
// times it.
template <class P>
void Expect_On_Curve_And_Balanced(const Tube_Job& j, P p_of) {
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    ASSERT_NEAR(h, j.length / j.increments, 1e-12);
    double reaction = 0.0, moment = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double y = nm.Deflection[i], z = nm.Node_Vertical_Depth[i];
        const double Es = nm.Soil_Modulus[i];
        if constexpr (!std::is_null_pointer_v<P>) {
            const double p = std::copysign(p_of(std::fabs(y), z), y);
            EXPECT_NEAR(Es * y, p, Es * j.tolerance_m + 1e-9 * std::fabs(p)) << "node " << i;
        }
        const double w = (i == 1 || i == N) ? 0.5 * h : h;   // trapezoid weights
        reaction += w * Es * y;
        moment += w * Es * y * z;
    }
    EXPECT_NEAR(reaction, j.shear, 1e-6 * j.shear);
    EXPECT_NEAR(moment, 0.0, 1e-6 * j.shear * j.length);
}

}  // namespace kavro::test
