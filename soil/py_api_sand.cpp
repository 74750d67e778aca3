// Sand by the API recommended practice: p = A pu tanh(k x y / (A pu)), with
// the ultimate resistance pu of the Reese wedge (its sloping-ground form where
// the ground slopes) and A = 0.9 cyclic, 3 - 0.8 x / b (at least 0.9) static.
#include <algorithm>
#include <cmath>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/problem_data.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// A node moving less than 1e-14 has no side of the slope; one exactly at rest
// on a slope falling toward positive y counts as moving with the fall.
Deflection_Side API_Side(double d, double slope) {
    if (d > kSandNoSide) return Deflection_Side::Positive;
    if (d < -kSandNoSide) return Deflection_Side::Negative;
    if (std::isnan(d)) return Deflection_Side::Not_A_Number;
    if (d == 0.0 && slope > kSandNoSide) return Deflection_Side::Positive;
    return Deflection_Side::Zero;
}

[[nodiscard]] bool Write_Zero_Friction_Error(int L) {
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 1 ****").nl();
        ch->write().a("An error was detected in the input data when computing a p-y.");
        ch->write().a("curve using the API sand criteria for layer ").i(L).a(".").nl();
        ch->write().a("Problem:  A zero was input for the friction angle for sand.").nl();
        ch->write().a("Solution:  Check the friction angle values and revise the ");
        ch->write().a("data to correct this problem.").nl();
    }
    return Stop_Input_Error(1);
}

[[nodiscard]] bool Write_Slope_Steeper_Than_Friction(int L, double phi_deg) {
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 2 ****").nl();
        ch->write().a("An error was detected in the input data when computing a p-y curve using the ");
        ch->write().a("API criteria for sand for layer ").i(L).a(".").nl();
        ch->write().a("Problem:  The combined angles of pile batter and ground slope can not be ");
        ch->write().a("          greater than the internal friction angle of the sand.").nl();
        ch->write().a("Solution: Set the combined values for pile batter and ground slope angle to ");
        ch->write().a("          be less than the angle of friction.").nl();
    }
    const double slope_deg = problem_data().Ground_Slope * kRadToDeg;
    if (slope_deg > phi_deg)
        for (Channel* ch : {&report(), &messages()}) Write_Slope_Above_Friction(*ch, L, slope_deg, phi_deg);
    return Stop_Input_Error(2);
}

// The API coefficient A: 0.9 under cyclic loading, 3 - 0.8 z / b (at least
// 0.9) under static loading, at depth z below the ground.
double API_A(bool cyclic, double z, double b) { return cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b); }

// The wedge (C1 ze + C2 b) gamma z and the flow C3 b gamma z of the API sand
// on level ground, at depth z below the ground and wedge depth ze.
struct API_Level_Wedge {
    Sand_Wedge_Coefficients k;
    double Pus = 0.0, Pud = 0.0;
};
API_Level_Wedge API_Level_Ultimate(const PY_Sand_Work& w, double gamma, double z, double ze, double b) {
    API_Level_Wedge r;
    r.k = Sand_Coefficients_C(w, w.Ka);
    r.Pus = (r.k.C1 * ze + r.k.C2 * b) * gamma * z;
    r.Pud = r.k.C3 * b * gamma * z;
    return r;
}

struct API_Sand_Curve {
    bool cyclic = false, default_k = false;
    double xg = 0, kx = 0, A = 0, pu = 0;
    // Printed only.
    double phi_deg = 0, gamma = 0, k = 0, zeq = 0, C1 = 0, C2 = 0, C3 = 0, Pus = 0, Pud = 0;
    double dy_without_k = 0;   // the printed step where k x is 0

    static bool Build(const PY_Node& n, API_Sand_Curve& cv, PY_Warnings& w);

    double p(double y) const {
        // No resistance at the ground surface, nor where pu is 0 (a friction
        // angle of 0 at the layer's top node).
        if (xg < 1e-10 || A * pu <= 0.0) return 0.0;
        return A * pu * std::tanh(kx * y / (A * pu));
    }
    // At rest the initial line k x is the modulus, without the multipliers.
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }
    double Limiting_Modulus(double, double) const { return kx; }
    // Steps of (pi / 16) A pu / (k x): the last point reaches k x y / (A pu) = pi.
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double dy = kx == 0.0 ? dy_without_k : kPi / 16.0 * A * pu / kx;
        const double y = (i - 1) * dy;
        return {y * ym, p(y) * pm};
    }
    void Report(const PY_Node& n, PY_Report& r) const;

    // On level ground: A times the smaller of the wedge and the flow. The
    // equivalent-depth search takes the static A at either loading.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const API_Level_Wedge u = API_Level_Ultimate(Sand_Friction_Terms(s.phi_deg), s.gamma, s.z, s.ze, s.b);
        return {API_A(s.cyclic && !s.search, s.z, s.b) * std::min(u.Pus, u.Pud), u.Pus > u.Pud};
    }
};

bool API_Sand_Curve::Build(const PY_Node& n, API_Sand_Curve& cv, PY_Warnings& w) {
    const double b = n.b, xv = n.xv, xg = n.z;
    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    const double phi_deg = fn_Phi_at_Depth(xv);
    if (Run_Failed()) return false;
    const PY_Sand_Work s = Sand_Friction_Terms(phi_deg);
    if (phi_deg < 20.0 || phi_deg > 48.0) w.add(-303);

    // Without a k of the layer, the default for the friction angle, taken below.
    double k = 0.0;
    cv.default_k = !Sand_Layer_k_Given(n.L, xv, k);
    // The top node of a layer may sit on an interface with a soil of no
    // friction; below it the sand needs one.
    if (!n.first_in_layer && s.phi < 1e-10) return Write_Zero_Friction_Error(n.L);
    auto take_default_k = [&] {
        if (k != 0.0) return true;
        return fn_Sand_Default_k(s.phi, gamma, n.units, k);
    };

    const double zeq = fn_Equivalent_Depth(n.L, xv, xg, kZeqThreshold);
    const double tan_beta = s.tan_beta;
    const double theta = std::fabs(n.slope);
    double Pus = 0.0, Pud = 0.0, Ka = s.Ka;
    if (theta > 1e-10) {
        const double cos_t = std::cos(theta), cos_phi = std::cos(s.phi);
        const double D = cos_t * cos_t - cos_phi * cos_phi;
        if (D < 1e-10) return Write_Slope_Steeper_Than_Friction(n.L, phi_deg);
        Ka = cos_t * (cos_t - std::sqrt(D)) / (cos_t + std::sqrt(D));
        if (!take_default_k()) return false;
        const double slope_term = std::tan(theta) * tan_beta;
        const double F = Sand_Direction_Factor(n.side, n.slope, slope_term);
        Pus = F > 1e-20 ? Sand_Wedge_Resistance(s, gamma, xg, zeq, b, Ka, F, slope_term)
                        : Sand_Wedge_Resistance(s, gamma, xg, zeq, b, Ka, 1.0, 0.0);
        Pud = Sand_Flow_Resistance(s, gamma, xg, b);
        // Against a slope as steep as the wedge, only the flow remains.
        if (F <= 1e-10) Pus = Pud;
    } else {
        const API_Level_Wedge u = API_Level_Ultimate(s, gamma, xg, zeq, b);
        Pus = u.Pus;
        Pud = u.Pud;
        if (!take_default_k()) return false;
    }
    // Printed with the active coefficient of the slope where the ground slopes.
    const Sand_Wedge_Coefficients C = Sand_Coefficients_C(s, Ka);

    cv.cyclic = n.cyclic;
    cv.xg = xg;
    cv.kx = k * xg;
    cv.pu = std::min(Pus, Pud);
    cv.A = API_A(n.cyclic, xg, b);
    cv.phi_deg = phi_deg;
    cv.gamma = gamma;
    cv.k = k;
    cv.zeq = zeq;
    cv.C1 = C.C1;
    cv.C2 = C.C2;
    cv.C3 = C.C3;
    cv.Pus = Pus;
    cv.Pud = Pud;
    // Without k x the curve gives no scale of its own: 0.05 in, or 0.00127 m.
    cv.dy_without_k = n.units == IUNITS_SI ? 0.00127 : 0.05;
    return true;
}

void API_Sand_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units units = py_Report_Units(n.units);
    const bool us = units.us;
    const double to_depth = units.to_depth;
    const std::string_view depth_unit = units.depth, line_load = units.line_load;
    r.title = cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                     : "p-y Curve Computed Using API Sand Criteria for Static Loading";
    r.line8_tail = us ? "): y(in), p(lb/in), for API sand" : "): y(m),  p(kN/m),  for API sand";
    r.integer("Soil Layer Number", n.L);
    r.layer_top();
    r.curve_depths();
    r.real(us ? "Equiv. depth of p-y curve below ground surface" : "Equivalent depth of p-y curve below ground surface",
           zeq * to_depth, 3, depth_unit);
    if (us) {
        r.real("Pile diameter", n.b, 3, "in");
        r.real("Average effective unit weight", gamma * 1728.0, 3, "pcf");
    } else {
        r.real("Pile diameter", n.b * 1000.0, 3, "mm");
        r.real("Average effective unit weight", gamma, 5, "kN/m3");
    }
    r.slope_lines();
    r.real("Angle of friction", phi_deg, 3, "degrees");
    r.real("A", A, 5);
    r.real("k_py", k, 3, us ? "pci" : "kN/m3");
    r.real("C1", C1, 5);
    r.real("C2", C2, 5);
    r.real("C3", C3, 5);
    r.real("Pus", Pus, 3, line_load);
    r.real("Pud", Pud, 3, line_load);
    r.real("Pu", pu, 3, line_load);
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.line();
    if (n.rock_above) {
        r.line("This layer is below one or more layers of rock. In this case, the ");
        r.line("layering correction is not used and the true depth below the ground ");
        r.line("surface is used when computing the p-y curve. ");
    } else {
        r.line("This p-y curve is computed using the equivalent depth.");
    }
    r.plot_line7(us ? "API sand p-y curve depth (in), no. p-y points on curve no. "
                    : "API sand p-y curve depth (m), no. p-y points on curve no. ");
    r.table_header();
    r.points();
    if (default_k) {
        r.line();
        r.line("The above p-y curve was computed using the internal default value of k.");
        r.line();
    }
}

}  // namespace

extern const PY_Curve_Kind kAPI_Sand_Curve = Make_PY_Curve_Kind<API_Sand_Curve, API_Side>(true);

bool Compute_py_API_Sand(int L) { return Run_py_Criterion(kAPI_Sand_Curve, L); }

}  // namespace kavro
