// Massive rock (Liang et al., 2009): p = y / (1 / K_i + y / p_u), with p_u the
// lesser of the wedge and the deep resistance of a Hoek-Brown rock mass.
#include "soil/py_massive_rock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_sections.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

[[nodiscard]] bool Write_Input_Data_Error_82() {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 82 ****").nl();
        ch->write().a(ch == &report() ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                                      : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
        ch->write().a("          for massive rock properties are both equal to zero.").nl();
        ch->write().a("Solution: Correct the input data so that the input data for either Option ");
        ch->write().a("          1 or 2 input is valid.");
    }
    return Stop_Without_End_Line(182);
}



// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {"Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                                        "Massive rock p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"};

// The printed points carry these fractions of p_u (point 17 lies at 1.2 times point 16).
constexpr double kFractions[16] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};

struct Massive_Rock_Curve {
    Massive_Rock_Input in;
    double p_u = 0, K_i = 0;
    // The initial modulus grows with the pile's bending stiffness.
    static constexpr bool kReadsEI = true;

    static bool Build(const PY_Node& n, Massive_Rock_Curve& cv, PY_Warnings& w);

    double p(double y) const { return y > 0.0 ? y / (1.0 / K_i + y / p_u) : 0.0; }
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }   // without the p-multiplier
    double Limiting_Modulus(double, double ym) const { return K_i / ym; }

    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double r = p_u / K_i;
        const double f = kFractions[std::min(i, 16) - 1];
        double y = r * (f / (1.0 - f));
        if (i == kPYCurvePoints) y *= 1.2;
        return {ym * y, pm * p(y)};
    }
    void Report(const PY_Node& n, PY_Report& r) const;
};

bool Massive_Rock_Curve::Build(const PY_Node& n, Massive_Rock_Curve& cv, PY_Warnings& w) {
    const SoilProfile& sp = soil_profile();
    const int L = n.L;
    const double D = n.xv;
    Massive_Rock_Input& in = cv.in;
    in.us = n.units == IUNITS_USCS;
    in.b = n.b;
    in.EI = n.EI;
    in.gamma = fn_Avg_Gamma_to_Depth(D);
    if (Run_Failed()) return false;
    in.qu = fn_HB_qu_at_Depth_X(D);
    if (Run_Failed()) return false;
    in.mi = sp.Layer_HB_mi[2 * L - 1];
    in.GSI = sp.Layer_GSI[2 * L - 1];
    in.nu = fn_Poisson_at_Depth(L, D);
    if (Run_Failed()) return false;
    in.Ei = fn_RockProp_at_Depth_X(L, D);
    if (Run_Failed()) return false;
    in.Em_in = fn_Rock_Mass_Modulus_at_Depth(L, D);
    if (Run_Failed()) return false;

    // The ratios of the field tests behind the moduli. Ei / qu judges the
    // layer's input, so it takes the layer's own strength, not the mean of two
    // rocks' that the curve takes at their interface. Ei and that strength run
    // linearly over the layer, so the ratio lies between its values at the
    // layer's top and bottom: a layer whose two ends are in range never warns.
    if (in.Em_in > 0.0) {
        if (in.Em_in / in.qu < 10.0 || in.Em_in / in.qu > 350.0) w.add(-330);
    } else {
        const int t = 2 * L - 1, u = 2 * L;
        const double qu_own = Interpolate_Difference_First(D, sp.Layer_Point_Depth[t], sp.Layer_Point_Depth[u],
                                                           sp.Layer_Rock_Qu[t], sp.Layer_Rock_Qu[u]);
        if (in.Ei / qu_own < 75.0 || in.Ei / qu_own > 350.0) w.add(-331);
    }
    if (in.Ei <= 0.0 && in.Em_in <= 0.0) {
        return Write_Input_Data_Error_82();
    }

    // The socket's height down to the curve, in vertical depth as the layer
    // top: on a battered pile the depth along it would make the solved curve
    // at a node another than the one printed at the node's depth.
    const double top = sp.XLayerTop[L], ground = sp.Ground_Surface_Depth;
    in.H = D - top;
    in.sigma3s = std::max(0.0, (top + in.H / 3.0 - ground) * fn_Avg_Gamma_to_Depth(top + in.H / 3.0));
    in.sigma_v0 = std::max(0.0, (top - ground) * fn_Avg_Gamma_to_Depth(top));
    if (Run_Failed()) return false;
    in.sigma3d = std::max(0.0, n.z * in.gamma);

    const Massive_Rock_Values v = Massive_Rock_Resistance(in);
    if (v.shallow_not_positive) w.add(-360);
    cv.p_u = v.p_u;
    cv.K_i = v.K_i;
    return true;
}

void Massive_Rock_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const Massive_Rock_Values v = Massive_Rock_Resistance(in);
    const bool us = in.us;
    const int u = us ? 0 : 1;
    const std::string_view stress = us ? "psi" : "kPa", load = us ? "lb/in" : "kN/m";
    r.title = "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009";
    r.line8_tail = kLine8[u];
    r.integer("Soil Layer Number", n.L, 10);
    r.layer_top();
    r.curve_depths();
    if (us) r.real("Pile diameter", in.b, 3, "in");
    else r.real("Pile diameter", 1000.0 * in.b, 3, "mm");
    r.real_width("Bending Stiffness of pile", in.EI, us ? "lb-in^2" : "kN-m^2");
    r.real("Uniaxial compressive strength", in.qu, 3, stress);
    if (us) r.real("Average Effective Unit Weight", 1728.0 * in.gamma, 3, "pcf");
    else r.real("Average Effective Unit Weight", in.gamma, 3, "kN/m3");
    r.real("Poisson's Ratio", in.nu, 4);
    r.integer("Hoek-Brown Material Index, mi", in.mi, 10);
    r.real("Geological Strength Index, GSI", in.GSI, 3);
    r.real_width("Intact Rock Modulus", in.Ei, stress);
    r.real("Blast damage factor", 0.0, 3);
    r.real("m_b", v.m_b, 3);
    r.real_width("a", v.a);
    r.real_width("s", v.s);
    r.real_width(in.Em_in > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", v.Em, stress);
    r.real("H_socket", in.H, 3, us ? "in" : "m");
    r.real("Effective overburden stress at rock surface", in.sigma_v0, 3, stress);
    r.real("Sigma at H_socket/3 for p_us", in.sigma3s, 3, stress);
    r.real("Sigma_1 for p_us", v.shallow.sigma1, 3, stress);
    r.real("Sigma_n for p_us", v.shallow.sigma_n, 3, stress);
    r.real("Tau for p_us", v.shallow.tau, 3, stress);
    r.real("Effective friction in radians for p_us", v.shallow.phi, 3, "rad");
    r.real("Effective friction in degrees for p_us", v.shallow.phi * kRadToDeg, 3, "deg");
    r.real("Effective cohesion for p_us", v.shallow.c, 3, stress);
    r.real("Theta in radians for p_us", v.theta, 3, "rad");
    r.real("Beta in radians for p_us", v.beta, 3, "rad");
    r.real("Ka for p_us", v.Ka, 3);
    r.real("Ko for p_us", v.K0, 3);
    r.real("Zo for p_us", v.Zo, 3);
    static constexpr std::string_view kC[6] = {"", "C1", "C2", "C3", "C4", "C5"};
    for (int k = 1; k <= 5; ++k) r.real_width(kC[k], v.C[k], load);
    r.real("Sigma_3 used for p_ud", in.sigma3d, 3, stress);
    r.real("Sigma_1 for p_ud", v.deep.sigma1, 3, stress);
    r.real("Effective friction angle in radians for p_ud", v.deep.phi, 3, "rad");
    r.real("Effective friction angle in degrees for p_ud", v.deep.phi * kRadToDeg, 3, "deg");
    r.real("Effective cohesion for p_ud", v.deep.c, 3, stress);
    r.real("Ka for p_ud", v.Ka_d, 3);
    r.real("P_active", v.P_active, 3, stress);
    r.real("Maximum interface shear stress, Tau_max", v.tau_max, 3, stress);
    r.real_or_e("p_us", v.p_us, 3, load);
    r.real("p_ud", v.p_ud, 3, load);
    // The label names the resistance used: a wedge without resistance leaves the deep one.
    const bool shallow_controls = !v.shallow_not_positive && v.p_ud > v.p_us;
    r.real(shallow_controls ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", v.p_u, 3, load);
    r.real_or_e("K_i", v.K_i, 3, stress);
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.line();
    r.line(in.Em_in > 0.0 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                          : "Computation Option 1: Rock mass modulus value computed internally.");
    r.table_header();
    r.plot_line7(kLine7[u]);
}

}  // namespace

Hoek_Brown_State Hoek_Brown_Mohr_Coulomb(double sigma3, double qu, double m_b, double s, double a) {
    Hoek_Brown_State h;
    h.sigma3 = sigma3;
    const double base = m_b * sigma3 / qu + s;
    h.sigma1 = sigma3 + qu * std::pow(base, a);
    const double d = h.sigma1 - sigma3;
    if (a == 0.5) {
        h.sigma_n = sigma3 + d * d / (2.0 * d + 0.5 * qu * m_b);
        h.tau = (h.sigma_n - sigma3) * std::sqrt(1.0 + qu * m_b / (2.0 * d));
    } else {
        // The tangent at the envelope's slope k = d sigma1 / d sigma3 for any
        // a; with a = 0.5 it is the form above.
        const double k = 1.0 + a * m_b * std::pow(base, a - 1.0);
        h.sigma_n = sigma3 + d / (1.0 + k);
        h.tau = d * std::sqrt(k) / (1.0 + k);
    }
    h.phi = kPi / 2.0 - std::asin(std::clamp(2.0 * h.tau / d, -1.0, 1.0));
    h.c = h.tau - h.sigma_n * std::tan(h.phi);
    return h;
}

Massive_Rock_Values Massive_Rock_Resistance(const Massive_Rock_Input& in) {
    Massive_Rock_Values v;
    v.m_b = in.mi * std::exp((in.GSI - 100.0) / 28.0);
    v.s = std::exp((in.GSI - 100.0) / 9.0);
    v.a = std::max(0.5, 0.65 - in.GSI / 200.0);

    // Shallow: the wedge in front of the pile down to H.
    const Hoek_Brown_State& hs = v.shallow = Hoek_Brown_Mohr_Coulomb(in.sigma3s, in.qu, v.m_b, v.s, v.a);
    const double phi = hs.phi, c = hs.c, H = in.H, b = in.b, g = in.gamma, sv0 = in.sigma_v0;
    v.theta = phi / 2.0;
    v.beta = kPiOver4 + phi / 2.0;
    const double tan_b = std::tan(v.beta), tan_t = std::tan(v.theta), tan_p = std::tan(phi);
    v.Ka = std::pow(std::tan(kPiOver4 - phi / 2.0), 2);
    v.K0 = 1.0 - std::sin(phi);
    const double sigma_m = sv0 + 0.5 * H * g;
    double* C = v.C;
    C[1] = H * (v.K0 * sigma_m * tan_p + c);
    // The vertical force balance of the wedge: sin(beta) - tan(phi) cos(beta)
    // = sin(beta - phi) / cos(phi), positive for every phi (the form
    // cos(beta) - tan(phi) tan(beta) turns negative above 21.1 degrees).
    C[2] = (((sv0 + g * H) * b + (2.0 * sv0 + g * H) * H * tan_b * tan_t) * tan_b + 2.0 * C[1] * tan_b * tan_b +
            c * (2.0 * H * tan_b * tan_t + b)) /
           (std::sin(v.beta) - tan_p * std::cos(v.beta));
    C[3] = c * (2.0 * H * tan_b * tan_t + b) / tan_b + tan_p * C[2];
    C[4] = H * v.K0 * sigma_m;
    // Without weight the tension crack has no depth: Zo is infinite, C5 its limit 0.
    v.Zo = g > 0.0 ? 2.0 * c / (g * std::sqrt(v.Ka)) - sv0 / g : HUGE_VAL;
    C[5] = g > 0.0 ? std::max(0.0, (H - v.Zo) * v.K0 * b * g) : 0.0;
    v.p_us = std::cos(v.beta) * (2.0 * C[1] * tan_b + C[3]) + C[2] * tan_b - 2.0 * C[4] * std::cos(v.theta) - C[5];

    // Deep: flow around the pile at the curve depth.
    const Hoek_Brown_State& hd = v.deep = Hoek_Brown_Mohr_Coulomb(in.sigma3d, in.qu, v.m_b, v.s, v.a);
    v.Ka_d = std::pow(std::tan(kPiOver4 - hd.phi / 2.0), 2);
    v.P_active = std::max(0.0, in.sigma3d * v.Ka_d - 2.0 * hd.c * std::sqrt(v.Ka_d));
    // 0.45 sqrt(qu) with qu in MPa, in psi or kPa.
    v.tau_max = (in.us ? 5.4194 : 14.23025) * std::sqrt(in.qu);
    v.p_ud = b * (kPiOver4 * hd.sigma1 - v.P_active + 2.0 * v.tau_max / 3.0);

    v.shallow_not_positive = !(v.p_us > 0.0);
    v.p_u = v.shallow_not_positive ? v.p_ud : std::min(v.p_ud, v.p_us);

    v.Em = in.Em_in > 0.0 ? in.Em_in : (in.Ei / 100.0) * std::exp(in.GSI / 21.7);
    const double b_ref = in.us ? 12.0 : 0.3048;   // one foot
    v.K_i = (b / b_ref) * v.Em * std::exp(-2.0 * in.nu) * std::pow(in.EI / (v.Em * b * b * b * b), 0.284);
    return v;
}




extern const PY_Curve_Kind kMassive_Rock_Curve = Make_PY_Curve_Kind<Massive_Rock_Curve>(false);

bool Compute_py_Massive_Rock(int L) { return Run_py_Criterion(kMassive_Rock_Curve, L); }

}  // namespace kavro
