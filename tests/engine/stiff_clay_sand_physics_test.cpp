// Converged piles in stiff clay and sand checked against physics rather than
// against the engine's own lines: the soil reactions balance the head load,
// one job gives the same answer in SI and in US customary units (which
// catches a default or a bound kept in one unit system only), and, for the
// curves written from their published equations (here, and for Reese sand in
// the sand tests), every node's soil modulus times its deflection lies on the
// curve.
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/tube_job.h"
#include "tests/soil/sand_expect.h"

namespace kavro {
namespace {

using namespace test;

constexpr double kDeg = kTubePi / 180.0;

// Welch and Reese's stiff clay above the water table: pu = min(3 c b +
// gamma b z + 0.5 c z, 9 c b), y50 = 2.5 e50 b, p = 0.5 pu (y / y50)^(1/4)
// reaching pu at 16 y50; under cyclic loading y50 stretched to y50 (1 + 0.6
// log10 N). Without k the secant at y0 = 2e-5 b of the static curve holds
// below y0; with k the curve below the plateau is bounded by k z y.
double Welch_Reese_p(double y, double z, const Tube_Job& j, double e50, double k) {
    const double b = j.diameter, c = j.su;
    const double pu = std::min(3 * c * b + j.gamma * b * z + 0.5 * c * z, 9 * c * b);
    const double y50 = 2.5 * e50 * b;
    const bool with_k = k > 0.0;
    const auto fourth_root = [&](double yy, double ys) { return 0.5 * pu * std::pow(yy / ys, 0.25); };
    if (!with_k && y < 2e-5 * b) return y * fourth_root(2e-5 * b, y50) / (2e-5 * b);
    if (with_k && y < 1e-14) return k * z * y;
    double p = 0.0;
    if (j.cycles > 0.0) p = std::min(pu, fourth_root(y, y50 * (1 + 0.6 * std::log10(j.cycles))));
    else if (y > 16 * y50) return pu;
    else p = fourth_root(y, y50);
    return with_k ? std::min(p, k * z * y) : p;
}

// The API sand curve (RP 2A): p = A pu tanh(k z y / (A pu)) with A =
// max(0.9, 3 - 0.8 z / b) static and 0.9 cyclic, pu = min((C1 z + C2 b)
// gamma z, C3 b gamma z) from Reese's wedge and flow with K0 = 0.4.
double API_Sand_p(double y, double z, const Tube_Job& j) {
    const double b = j.diameter, phi = j.phi * kDeg, alpha = phi / 2, beta = kTubePi / 4 + phi / 2, K0 = 0.4;
    const double Ka = (1 - std::sin(phi)) / (1 + std::sin(phi));
    const double tb = std::tan(beta), tbp = std::tan(beta - phi), tp = std::tan(phi), sb = std::sin(beta);
    const double C1 = tb * tb * std::tan(alpha) / tbp +
                      K0 * (tp * sb / (std::cos(alpha) * tbp) + tb * (tp * sb - std::tan(alpha)));
    const double C2 = tb / tbp - Ka;
    const double C3 = Ka * (std::pow(tb, 8) - 1) + K0 * tp * std::pow(tb, 4);
    const double pu = std::min((C1 * z + C2 * b) * j.gamma * z, C3 * b * j.gamma * z);
    const double A = j.cycles > 0.0 ? 0.9 : std::max(0.9, 3 - 0.8 * z / b);
    if (z <= 0.0 || pu <= 0.0) return 0.0;
    if (y < 1e-14) return j.k * z * y;
    return A * pu * std::tanh(j.k * z * y / (A * pu));
}

// Reese, Cox and Koop's sand curve on level ground, as the sand tests work it
// from the wedge and flow resistances and the A and B tables.
double Reese_Sand_p(double y, double z, const Tube_Job& j) {
    const Sand_Site site = {IUNITS_SI, 0.0, j.soil_bottom, j.phi, j.phi, j.gamma, j.diameter, j.length, j.k, j.k};
    return Expect_Reese(site, z, j.cycles > 0.0, 0.0, 1).p(y);
}

struct Physics_Case {
    const char* name;
    int model;
    double su, e50, phi, k, cycles;
    // The published curve, or none where only the balance and the units are
    // checked here (their printed points are checked against the curves in
    // the soil tests).
    std::function<double(double, double, const Tube_Job&)> p;
};

const Physics_Case kCases[] = {
    {"StfClyBW static, given e50 and k", 3, 100, 0.005, 0, 100000, 0, nullptr},
    {"StfClyBW cyclic, default e50 and k", 3, 100, 0, 0, 0, 100, nullptr},
    {"StfClyAW static", 4, 100, 0.005, 0, 0, 0,
     [](double y, double z, const Tube_Job& j) { return Welch_Reese_p(y, z, j, 0.005, 0.0); }},
    {"StfClyAW cyclic, 100 cycles", 4, 100, 0.007, 0, 0, 100,
     [](double y, double z, const Tube_Job& j) { return Welch_Reese_p(y, z, j, 0.007, 0.0); }},
    // 100 kPa is the third strength class: e50 0.005 and the table's 271447.2 kN/m3.
    {"StfClyAK static, default e50 and k", 5, 100, 0, 0, 0, 0,
     [](double y, double z, const Tube_Job& j) { return Welch_Reese_p(y, z, j, 0.005, 271447.2); }},
    {"StfClyAK cyclic, given k", 5, 100, 0.005, 0, 40000, 10,
     [](double y, double z, const Tube_Job& j) { return Welch_Reese_p(y, z, j, 0.005, 40000); }},
    {"Sand static, default k", 6, 0, 0, 35, 0, 0, nullptr},
    {"Sand static, given k", 6, 0, 0, 36, 30000, 0, Reese_Sand_p},
    {"Sand cyclic, given k", 6, 0, 0, 32, 20000, 100, Reese_Sand_p},
    {"API Sand static, given k", 7, 0, 0, 35, 20000, 0, API_Sand_p},
    {"API Sand cyclic, given k", 7, 0, 0, 30, 10000, 100, API_Sand_p},
    {"API Sand static, default k", 7, 0, 0, 35, 0, 0, nullptr},
};

Tube_Job Job_Of(const Physics_Case& c) {
    Tube_Job j;
    j.model = c.model;
    j.su = c.su;
    j.gamma = 9.0;
    j.e50 = c.e50;
    j.phi = c.phi;
    j.k = c.k;
    j.cycles = c.cycles;
    j.shear = 300.0;
    j.increments = 100;
    j.tolerance_m = 1e-9;
    return j;
}

TEST(StiffClaySandPhysics, ConvergedCaseBalancesTheHeadLoadAndLiesOnTheCurve) {
    for (const Physics_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Tube_Job j = Job_Of(c);
        ASSERT_EQ(Run_Tube(j, false).status, 0);
        if (c.p) Expect_On_Curve_And_Balanced(j, [&](double y, double z) { return c.p(y, z, j); });
        else Expect_On_Curve_And_Balanced(j, nullptr);
    }
}

TEST(StiffClaySandPhysics, SameJobInSIAndUSCustomaryUnits) {
    for (const Physics_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Tube_Job j = Job_Of(c);
        Expect_Same_In_SI_And_US(j);
    }
}

}  // namespace
}  // namespace kavro
