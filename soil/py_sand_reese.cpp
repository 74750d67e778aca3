// Sand by Reese, Cox and Koop: the initial line k x y, a parabola from it to
// the point (b/60, Pm), a straight line to (3b/80, Pu) and the plateau Pu,
// where Pu and Pm are the coefficients A and B times the smaller of the
// wedge and flow resistances.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/problem_data.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

// A node moving less than 1e-14 has no side of the slope.
Deflection_Side Reese_Side(double d, double) {
    if (d > kSandNoSide) return Deflection_Side::Positive;
    if (d < -kSandNoSide) return Deflection_Side::Negative;
    if (std::isnan(d)) return Deflection_Side::Not_A_Number;
    return Deflection_Side::Zero;
}

[[nodiscard]] bool Write_Zero_Friction_Error() {
    Channel& ch = messages();
    ch.write().a("**** Input Data Error No. 8 ****").nl();
    ch.write().a("An error was detected in the input data for friction angle.");
    ch.write().a("Problem:  Zero was input for the friction angle for a sand when computing ");
    ch.write().a("          a p-y curve using the Reese et al. criteria.").nl();
    ch.write().a("Solution: Check values of soil strength values and revise the input data.").nl();
    return Stop_Input_Error(8);
}

void Write_Friction_Warning() {
    Channel& ch = messages();
    ch.write().nl().a("**** Warning ****").nl();
    ch.write().a("An unreasonable value for friction angle was input for a Reese sand layer. ");
    ch.write().a("The input value is either smaller than 20 degrees or higher than 48 degrees.");
    ch.write().a("The input data should be checked for correctness.").nl();
    ch.write().a("The input value for friction angle was used in computations.").nl();
}

[[nodiscard]] bool Write_Slope_Steeper_Than_Friction(int L, double phi_deg) {
    const double slope_deg = problem_data().Ground_Slope * kRadToDeg;
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 9 ****").nl();
        ch->write().a("An error was found in the input data when computing a p-y curve using the ");
        ch->write().a("Reese sand criteria for layer ").i(L).a(".").nl();
        ch->write().a("Problem:  The angle of the ground slope can not be greater than the ");
        ch->write().a("          friction angle of the sand because the slope would be unstable.").nl();
        ch->write().a("Solution: Set the value for slope angle to be less than the angle of friction.").nl();
    }
    if (slope_deg > phi_deg) {
        for (Channel* ch : {&report(), &messages()}) {
            ch->write().a("In this case, the ground slope angle for layer ").i(L).a(" is ").f(slope_deg, 0, 2)
                .a(" degrees ");
            ch->write().a("and is greater than the sand's friction angle of ").f(phi_deg, 0, 2).a(" degrees. ").nl();
            ch->write().a("The friction angle of this sand must be higher than the ground slope angle.");
        }
    }
    return Stop_Input_Error(9);
}

struct Reese_Sand_Curve {
    bool cyclic = false, default_k = false;
    int shape = 0;   // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of them
    double b = 0, kx = 0, Pu = 0, Pm = 0, m = 0, n_exp = 0, C = 0, Yk = 0, Pk = 0, y_m = 0, y_u = 0;
    double root = 0;   // 1 / n_exp, the power of the parabola
    // Printed only.
    double phi_deg = 0, gamma = 0, k = 0, zeq = 0, Pst = 0, Psd = 0, A = 0, B = 0;

    static bool Build(const PY_Node& n, Reese_Sand_Curve& cv, PY_Warnings& w);

    // The curve before the initial line bounds it.
    double p_curve(double y) const {
        if (y <= Yk && y < y_m) return kx * y;
        if (y > y_m) return y > y_u ? Pu : Pm + m * (y - y_m);
        return n_exp == 0.0 ? 0.0 : C * std::pow(y, root);
    }
    double p(double y) const { return std::min(p_curve(y), kx * y); }
    // At rest the initial line k x is the modulus, without the multipliers.
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }
    double Limiting_Modulus(double, double) const { return kx; }

    double Point_Y(int i) const {
        if (i == 1) return 0.0;
        if (shape == 3) {
            const double ye = Pu / kx;   // where the initial line reaches Pu
            return i <= 15 ? (i - 1) * ye / 14.0 : (i == 16 ? 1.2 : 1.4) * ye;
        }
        if (i >= 15) return (i == 15 ? 1.0 : i == 16 ? 1.2 : 1.4) * y_u;
        if (shape == 2) {
            const double m2 = (Pu - Pk) / (y_u - Yk);
            const double y_int = (Pu - y_u * m2) / (kx - m2);
            return y_int + (i - 2) * (y_u - y_int) / 13.0;
        }
        // Normal shape, and the spacing of a curve whose Yk falls on b/60 or 3b/80.
        if (i <= 12) return Yk + (i - 2) * (y_m - Yk) / 11.0;
        if (i == 13) return y_m;
        return 13.0 * b / 480.0;   // midway between b/60 and 3b/80
    }
    // The initial line bounds the printed curve somewhere and reaches Pu on
    // the plateau (at or beyond 3b/80), where it is the curve. Reaching Pu
    // before 3b/80, it lies above the straight line from b/60 there: the
    // point where it does would lie off the curve, behind the one at 3b/80.
    bool Line_Reaches_The_Plateau() const {
        if (!(Pu / kx >= y_u)) return false;
        for (int i = 1; i <= kPYCurvePoints; ++i) {
            const double y = Point_Y(i);
            if (kx * y < p_curve(y)) return true;
        }
        return false;
    }
    PY_Point Printed_Point(int i, double pm, double ym) const {
        double y = Point_Y(i), pv = p(y);
        // Where the initial line leads up to the plateau, the last two points
        // show where it reaches Pu and the plateau beyond.
        if (i >= 16 && Line_Reaches_The_Plateau()) {
            y = i == 16 ? Pu / kx : 1.025 * y_u + Pu / kx;
            pv = Pu;
        }
        return {y * ym, pv * pm};
    }
    void Report(const PY_Node& n, PY_Report& r) const;
    bool Not_A_Number(const PY_Node& n, bool limiting) const;

    // On level ground: A times the smaller of the wedge and the flow, with A
    // as the smooth fit of its table.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const PY_Sand_Work w = Sand_Friction_Terms(s.phi_deg);
        double A = 0.0, B = 0.0;
        fn_Sand_AB_Coefficients(s.ze, s.b, s.cyclic, A, B);
        const double Pst = Sand_Wedge_Resistance(w, s.gamma, s.z, s.ze, s.b, w.Ka, 1.0, 0.0);
        const double Psd = Sand_Flow_Resistance(w, s.gamma, s.z, s.b);
        return {A * std::min(Pst, Psd), Pst > Psd};
    }
};

bool Reese_Sand_Curve::Build(const PY_Node& n, Reese_Sand_Curve& cv, PY_Warnings& w) {
    const double b = n.b, xv = n.xv, xg = n.z;
    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    const double phi_deg = fn_Phi_at_Depth(xv);
    if (Run_Failed()) return false;
    const PY_Sand_Work s = Sand_Friction_Terms(phi_deg);

    // Without a k of the layer, the default for the friction angle.
    double k = 0.0;
    if (!Sand_Layer_k_Given(n.L, xv, k)) {
        if (!fn_Sand_Default_k(s.phi, gamma, n.units, k)) return false;
        cv.default_k = true;
    }
    if (s.phi < 1e-10) return Write_Zero_Friction_Error();
    if (phi_deg < 20.0 || phi_deg > 48.0) {
        w.add(-302);
        bool& written = soil_state().b_Phi_Warning_Written[n.L];
        if (!written) Write_Friction_Warning();
        written = true;
    }

    // The active coefficient of the sloping surface; no wedge stands where the
    // slope reaches the friction angle.
    const double theta = std::fabs(n.slope);
    const double cos_t = std::cos(theta), cos_phi = std::cos(s.phi);
    const double D = cos_t * cos_t - cos_phi * cos_phi;
    if (D < 1e-10) return Write_Slope_Steeper_Than_Friction(n.L, phi_deg);
    const double Ka_slope = theta > 1e-10 ? cos_t * (cos_t - std::sqrt(D)) / (cos_t + std::sqrt(D)) : s.Ka;

    const double zeq = fn_Equivalent_Depth(n.L, xv, xg, kZeqThreshold);
    const double kx = k * xg;   // the true depth below the ground
    double Pst = Sand_Wedge_Resistance(s, gamma, xg, zeq, b, Ka_slope, 1.0, 0.0);
    double F = 1.0;
    if (theta > 1e-15) {
        const double slope_term = std::tan(theta) * s.tan_beta;
        F = Sand_Direction_Factor(n.side, n.slope, slope_term);
        if (F > 1e-20) Pst = Sand_Wedge_Resistance(s, gamma, xg, zeq, b, Ka_slope, F, slope_term);
    }
    const double Psd = Sand_Flow_Resistance(s, gamma, xg, b);
    // Against a slope as steep as the wedge, only the flow remains.
    if (F <= 1e-10 && theta > 1e-10) Pst = Psd;
    const double Ps = std::min(Pst, Psd);

    cv.A = fn_Interp_Coeff_Table(zeq, b, n.cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_XB_Points);
    cv.B = fn_Interp_Coeff_Table(zeq, b, n.cyclic ? Sand_B_Cyclic : Sand_B_Static, Sand_XB_Points);
    cv.Pu = cv.A * Ps;
    cv.Pm = cv.B * Ps;
    cv.y_u = 3.0 * b / 80.0;
    cv.y_m = b / 60.0;
    cv.b = b;
    cv.kx = kx;
    // The parabola C y^(1/n) through (ym, Pm) with the slope m of the line on to
    // (yu, Pu), and where it meets the initial line. Without overburden (at
    // the ground surface, or under soil that weighs nothing) Pu and Pm are 0
    // and the curve resists nothing: its parabola keeps no parameters.
    cv.m = (cv.Pu - cv.Pm) / (cv.y_u - cv.y_m);
    if (xg > 0.0 && gamma != 0.0) {
        cv.n_exp = cv.Pm / (cv.m * cv.y_m);
        cv.root = 1.0 / cv.n_exp;
        cv.C = cv.Pm / std::pow(cv.y_m, cv.root);
        cv.Yk = std::pow(cv.C / kx, cv.n_exp / (cv.n_exp - 1.0));
        cv.Pk = cv.C * std::pow(cv.Yk, cv.root);
    }
    if (cv.Yk < cv.y_m && cv.y_m < cv.y_u) cv.shape = 1;
    else if (cv.y_m < cv.Yk && cv.Yk < cv.y_u) cv.shape = 2;
    else if (cv.y_m < cv.y_u && cv.y_u < cv.Yk) cv.shape = 3;

    cv.cyclic = n.cyclic;
    cv.phi_deg = phi_deg;
    cv.gamma = gamma;
    cv.k = k;
    cv.zeq = zeq;
    cv.Pst = Pst;
    cv.Psd = Psd;
    return true;
}

bool Reese_Sand_Curve::Not_A_Number(const PY_Node& n, bool limiting) const {
    const bool us = n.units == IUNITS_USCS;
    const double slope_deg = problem_data().Ground_Slope * kRadToDeg;
    Channel& rep = report();
    rep.write().a(limiting ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****").nl();
    rep.write().a("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
    rep.write().a("node number ").i(n.j).a(limiting ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ")
        .f(us ? n.xv / 12.0 : n.xv, 0, 3).a(" ").a(unit_labels().Unit_Depth.trimmed()).nl();
    rep.write().a("This problem is usually due to a required soil property being left equal to zero ");
    rep.write().a("or the combined effect of pile batter and ground slope exceeding the friction ");
    rep.write().a("angle of one of the sand layers.").nl();
    if (slope_deg > phi_deg) Write_Slope_Above_Friction(rep, n.L, slope_deg, phi_deg);
    return Stop_Without_End_Line(limiting ? 232 : 231);
}

void Reese_Sand_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units units = py_Report_Units(n.units);
    const bool us = units.us;
    const double to_depth = units.to_depth;
    const std::string_view depth_unit = units.depth, line_load = units.line_load;
    const std::string_view length = units.length;
    const PY_Sand_Work s = Sand_Friction_Terms(phi_deg);
    r.title = cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                     : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria";
    r.line8_tail = us ? "): y(in), p(lb/in), for sand" : "): y(m),  p(kN/m),  for sand";
    r.integer("Soil Layer Number", n.L);
    r.layer_top();
    r.curve_depths();
    r.real("Equiv. depth of p-y curve below ground surface", zeq * to_depth, 3, depth_unit);
    r.slope_lines();
    if (us) r.real("Pile Diameter", n.b, 3, "in");
    else r.real("Pile Diameter", n.b * 1000.0, 3, "mm");
    r.real("Angle of Friction", phi_deg, 3, "degrees");
    if (us) r.real("Average Effective Unit Weight", gamma * 1728.0, 3, "pcf");
    else r.real("Average Effective Unit Weight", gamma, 3, "kN/m3");
    r.real("k_py", k, 3, us ? "pci" : "kN/m3");
    r.real("K active", s.Ka, 3);
    r.real("K passive", s.Kp, 3);
    r.real("K0", s.K0, 3);
    r.real("Pst", Pst, 3, line_load);
    r.real("Psd", Psd, 3, line_load);
    const double Ps = std::min(Pst, Psd);
    r.real(Psd > Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", Ps, 3, line_load);
    r.real(cyclic ? "A (cyclic)" : "A (static)", A, 4);
    r.real(cyclic ? "B (cyclic)" : "B (static)", B, 4);
    r.real("C = Pm/(Ym^(1/n))", C, 4);
    r.real("n = Pm/(m Ym)", n_exp, 4);
    r.real("m = (Pu-Pm)/(Yu-Ym)", m, 4);
    r.real("Yk = [c/(kx)]^(n/(n-1))", Yk, 4, length);
    r.real("Pk", Pk, 3, line_load);
    r.real("Ym = b/60", y_m, 4, length);
    r.real("Pm = B ps", Pm, 3, line_load);
    r.real("Yu = 3b/80", y_u, 4, length);
    r.real("Pu = A Ps", Pu, 3, line_load);
    r.real("Maximum Es value", kx, 3, us ? "lb/in/in" : "kN/m/m");
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.line();
    if (n.rock_above) {
        r.line("This layer is below one or more layers of rock. In this case, the layering ");
        r.line("correction is not used and the true depth below the ground surface is used ");
        r.line("when computing the p-y curve. ");
    } else {
        r.line("This p-y curve is computed using the equivalent depth.");
    }
    r.line();
    if (shape == 1) r.line("This curve has the normal shape where Yk < Ym < Yu.");
    else if (shape == 2) r.line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (shape == 3) r.line("This curve has a bi-linear shape because Ym < Yu < Yk.");
    r.plot_line7(us ? "Reese sand p-y curve depth (in), no. p-y points on curve no. "
                    : "Reese sand p-y curve depth (m), no. p-y points on curve no. ");
    r.table_header();
    r.points();
    r.line();
    if (default_k) {
        r.line("The above p-y curve was computed using internal default values of k.");
        r.line();
    }
}

}  // namespace

extern const PY_Curve_Kind kSand_Reese_Curve = Make_PY_Curve_Kind<Reese_Sand_Curve, Reese_Side>(true);

bool Compute_py_Sand_Reese(int L) { return Run_py_Criterion(kSand_Reese_Curve, L); }

}  // namespace kavro
