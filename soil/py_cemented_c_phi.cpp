// Cemented c-phi soil (a cemented silt or sand): the Reese sand curve shapes
// with an ultimate resistance that adds a cohesive part to the frictional one.
// The frictional part Pu,phi is the smaller of the sand wedge and flow
// resistances; the cohesive part Pu,c is the soft clay wedge c b Nc, capped by
// the flow 9 c b. The curve peaks at Pm = 1.5 Pu,phi + Pu,c at b/60 and
// softens to Pu = A Pu,phi from 3b/80 on (the cementation breaks at large
// strain and the cohesion goes with it), and the initial line k z y decides
// which of three shapes the curve takes: parabolic (type 1), tri-linear
// (type 2) or bi-linear (type 3).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

constexpr double kWedgeSign = 1e-14;     // sign band of the wedge's direction factor
constexpr double kCohesionSign = 1e-20;  // sign band of the cohesive slope factor

// The frictional default k by friction angle class (up to 30, up to 36,
// steeper), above the water table (heavier than 77.88 pcf, 12.225 kN/m3) or
// below it: pci in US customary jobs, kN/m3 in SI, 0 in another system.
double Frictional_Default_k(double phi_deg, double gamma, int units) {
    static constexpr double kUS[2][3] = {{25, 90, 225}, {20, 60, 125}};
    static constexpr double kSI[2][3] = {{6786.18, 24430.24, 61075.6}, {5428.94, 16286.83, 33930.9}};
    if (units != IUNITS_USCS && units != IUNITS_SI) return 0.0;
    const bool us = units == IUNITS_USCS;
    const int wet = (us ? gamma > 0.04507112268518519 : gamma > 12.225) ? 0 : 1;
    const int cls = phi_deg <= 30.0 ? 0 : phi_deg <= 36.0 ? 1 : 2;
    return us ? kUS[wet][cls] : kSI[wet][cls];
}

// Without a k of the layer (a top of 0 or less), the cohesive default of the
// strength class plus the frictional default; a unit system without defaults
// has none, and the curve no initial line.
double Subgrade_k(const PY_Node& n, double c, double phi_deg, double gamma) {
    if (soil_profile().Layer_k_Top[n.L] > 0.0) return fn_Layer_k_at_Depth(n.L, n.xv);
    const Stiff_Clay_Class* cls = Stiff_Clay_Class_Of(kCemented_Cohesive_Classes, c, n.units);
    if (!cls) return 0.0;
    return cls->k(n.cyclic, n.units == IUNITS_USCS) + Frictional_Default_k(phi_deg, gamma, n.units);
}

// The two slope factors test the sign of the deflection and of the slope
// against bands of their own, and both count a zero deflection as negative:
// above the band positive, below it negative, on it neither.
int Sign_In_Band(double v, double band) {
    if (v > band) return 1;
    if (v < band) return -1;
    return 0;
}
// `same` when deflection s and slope t have the same sign, `opposite` when
// their signs differ, 1 when either has none.
double Slope_Factor(double s, double t, double band, double same, double opposite) {
    const int a = Sign_In_Band(s, band), b = Sign_In_Band(t, band);
    if (a == 0 || b == 0) return 1.0;
    return a == b ? same : opposite;
}

// Curves are kept by side: a side must give both factors one value. Above
// 1e-14 both see a positive deflection, below 1e-20 (zero included) both a
// negative one; in between they disagree, and such a curve (like one of a
// deflection that is not a number) is built for the pass and dropped.
Deflection_Side Cemented_Side(double d, double) {
    if (d > kWedgeSign) return Deflection_Side::Positive;
    if (d < kCohesionSign) return Deflection_Side::Negative;
    return Deflection_Side::Not_A_Number;
}

[[nodiscard]] bool Write_Zero_Cohesion(int L, double x, double c) {
    const UnitLabels& ul = unit_labels();
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 48 ****").nl();
        ch->write().a("Problem:  A negative or zero value of cohesion was input for Layer ").i(L).a(",");
        ch->write().a("          a soil defined as cemented silt.").nl();
        ch->write().a("          Layer = ").i(L).a(", Depth = ").f(x, 0, 3).a(" ").a(ul.Unit_Length.trimmed())
            .a(", c = ").f(c, 0, 4).a(" ").a(ul.Unit_Stress.trimmed()).nl();
        ch->write().a("Solution: Please revise and correct the input data. ");
        ch->write().a("          Both cohesion and friction angle should be non-zero for cemented silt.");
    }
    return Stop_Input_Error(48);
}

[[nodiscard]] bool Write_Zero_Friction() {
    Write_Message_And_Report({"**** Input Data Error No. 10 ****", "",
                              "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                              "Solution:  Please revise and correct the input data. ",
                              "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    return Stop_Input_Error(10);
}

[[nodiscard]] bool Write_Slope_Above_Friction_Angle(int L) {
    std::string layer = "than the angle of friction for cemented silt for layer ";
    layer.append(std::to_string(L)).append(".");
    Write_Message_And_Report({"**** Runtime Error No. 23 ****", "",
                              "A runtime error occurred due to the input ground slope angle being greater ", layer,
                              "", "Problem:  The angle of the ground slope can not be greater than the angle of ",
                              "          friction for cemented silt.", "",
                              "Solution: Set the value for slope angle to be less than the angle of friction ",
                              "          or convert the layer into an equivalent strength clay layer.", ""});
    return Stop_Runtime_Error(23);
}

[[nodiscard]] bool Write_Slope_Unstable_Without_Cohesion(int L) {
    std::string layer = "curve using the criteria for silt for layer ";
    layer.append(std::to_string(L)).append(".");
    Write_Message_And_Report({"**** Input Data Error No. 11 ****", "",
                              "An error was detected in the input data when computing a p-y.", layer, "",
                              "Problem:  The angle of the ground slope can not be greater ",
                              "than the internal friction angle of cohesionless silt.", "",
                              "Solution:  Set the value for slope angle to be less than ", "the angle of friction.",
                              ""});
    return Stop_Input_Error(11);
}

struct Cemented_Curve {
    // 0: no initial line (k z of 0 or less, at the ground surface), no resistance.
    int shape = 0;
    double kx = 0, ym = 0, yu = 0, Pm = 0, Pu = 0, m = 0, n_exp = 0, S = 0, yk = 0, Ymu = 0, Pmu = 0, Yur = 0;
    // Printed only.
    bool cyclic = false;
    double gamma = 0, c = 0, phi_deg = 0, k = 0, z = 0, A = 0, B = 0, Pu_phi = 0, Pu_c = 0;

    static bool Build(const PY_Node& n, Cemented_Curve& cv, PY_Warnings&);

    // On level ground, the frictional part alone (the cohesion takes no
    // part): A at the wedge depth ze times the smaller of the wedge, its
    // overburden at ze too, and the flow at the depth z below the ground.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const PY_Sand_Work w = Sand_Friction_Terms(s.phi_deg);
        const double A = fn_Interp_Coeff_Table(s.ze, s.b, s.cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_XB_Points);
        const double Pst = Sand_Wedge_Resistance(w, s.gamma, s.ze, s.ze, s.b, w.Ka, 1.0, 0.0);
        const double Psd = Sand_Flow_Resistance(w, s.gamma, s.z, s.b);
        return {A * std::min(Pst, Psd), Pst > Psd};
    }

    double p(double y) const {
        switch (shape) {
            case 1:
                if (y < yk) return kx * y;
                if (y <= ym) return S * std::pow(y, 1.0 / n_exp);
                return y <= yu ? Pm + m * (y - ym) : Pu;
            case 2:
                if (y < Ymu) return kx * y;
                return y < yu ? Pmu + m * (y - Ymu) : Pu;
            case 3:
                return y < Yur ? kx * y : Pu;
            default:
                return 0.0;
        }
    }
    // At rest the initial line is the modulus, without the multipliers.
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }
    double Limiting_Modulus(double, double) const { return shape == 0 ? 0.0 : kx; }

    double Point_Y(int i) const {
        switch (shape) {
            case 1:
                if (i == 1) return 0.0;
                if (i <= 14) return yk + (i - 2) * (ym - yk) / 13.0;
                return i == 15 ? ym : i == 16 ? yu : 1.05 * yu;
            case 2:
                if (i <= 14) return (i - 1) * Ymu / 14.0;
                return i == 15 ? Ymu : i == 16 ? yu : 1.05 * yu;
            case 3:
                return i <= 16 ? (i - 1) * Yur / 15.0 : 1.05 * Yur;
            default:
                return i <= 16 ? (i - 1) * yu / 15.0 : 1.05 * yu;
        }
    }
    PY_Point Printed_Point(int i, double pm, double ym_mult) const {
        const double y = Point_Y(i);
        return {y * ym_mult, p(y) * pm};
    }

    void Data_Lines(const PY_Node& n, PY_Report& r, bool full) const;
    void Report(const PY_Node& n, PY_Report& r) const;
    bool Check_Modulus(const PY_Node& n, double Es) const;
    [[nodiscard]] bool Write_No_Shape(const PY_Node& n) const;
};

bool Cemented_Curve::Build(const PY_Node& n, Cemented_Curve& cv, PY_Warnings&) {
    const double b = n.b, xv = n.xv, xg = n.z;
    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    const double c = fn_c(xv);
    if (Run_Failed()) return false;
    // The layer top may sit on an interface with a soil of no cohesion; below
    // it the soil needs one.
    if (c < 1e-10 && xv > soil_profile().XLayerTop[n.L]) return Write_Zero_Cohesion(n.L, xv, c);
    const double phi_deg = fn_Phi_at_Depth(xv);
    if (Run_Failed()) return false;
    const PY_Sand_Work w = Sand_Friction_Terms(phi_deg);
    if (w.phi < 1e-10) return Write_Zero_Friction();
    const double k = Subgrade_k(n, c, phi_deg, gamma);

    // The coefficients go by the true depth below the ground.
    cv.cyclic = n.cyclic;
    cv.A = fn_Interp_Coeff_Table(xg, b, n.cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_XB_Points);
    cv.B = fn_Interp_Coeff_Table(xg, b, n.cyclic ? Sand_B_Cyclic : Sand_B_Static, Sand_XB_Points);

    // The active coefficient of the sloping surface. Without cohesion nothing
    // holds a slope as steep as the friction angle; the cohesive factor
    // against the slope has its pole at 45 degrees.
    const double theta = std::fabs(n.slope);
    if (theta > w.phi) return Write_Slope_Above_Friction_Angle(n.L);
    const double cos_t = std::cos(theta), cos_phi = std::cos(w.phi);
    const double D = cos_t * cos_t - cos_phi * cos_phi;
    const double Ka = theta > 1e-10 ? cos_t * (cos_t - std::sqrt(D)) / (cos_t + std::sqrt(D)) : w.Ka;
    if (D < 1e-10 && c <= 0.0) return Write_Slope_Unstable_Without_Cohesion(n.L);
    if (theta >= kPiOver4) return Write_Slope_Too_Steep(n.L, "cemented c-phi");

    const double z = fn_Equivalent_Depth(n.L, xv, xg, kZeqThreshold);
    cv.kx = k * z;
    const double s = Direction_Sign(n.j, n.k);

    // Frictional part: the wedge (the outer gamma xg on the true depth, z
    // inside) and the flow, each with its own active coefficient.
    const double Psd = Sand_Flow_Resistance(w, gamma, xg, b);
    double Pst = 0.0;
    const bool sloping = theta > kLevel;
    if (!sloping) {
        Pst = Sand_Wedge_Resistance(w, gamma, xg, z, b, Ka, 1.0, 0.0);
    } else {
        const double T = w.tan_beta * std::tan(theta);
        const double F = Slope_Factor(s, n.slope, kWedgeSign, 1.0 + T, 1.0 - T);
        // Against a slope as steep as the wedge, only the flow remains.
        Pst = F > 1e-20 ? Sand_Wedge_Resistance(w, gamma, xg, z, b, Ka, F, T) : Psd;
    }
    cv.Pu_phi = std::min(Pst, Psd);

    // Cohesive part: c b Nc with Nc = 3 + gamma xg / c + J z / b.
    double cbNc = Clay_Wedge(c, b, gamma, kDefaultJ, xg, z);
    if (sloping) {
        const Clay_Slope f = Clay_Slope_Factors(Deflection_Side::Zero, n.slope, kRootHalf);
        cbNc *= Slope_Factor(s, n.slope, kCohesionSign, f.Fa, f.Fb);
    }
    cv.Pu_c = std::min(cbNc, 9.0 * c * b);

    cv.ym = b / 60.0;
    cv.yu = 3.0 * b / 80.0;
    cv.Pm = 1.5 * cv.Pu_phi + cv.Pu_c;
    cv.Pu = cv.A * cv.Pu_phi;
    cv.gamma = gamma;
    cv.c = c;
    cv.phi_deg = phi_deg;
    cv.k = k;
    cv.z = z;

    // Without an initial line the curve is its limit as k z falls to 0: no
    // resistance at any deflection.
    if (cv.kx <= 0.0) return true;
    cv.m = (cv.Pu - cv.Pm) / (cv.yu - cv.ym);
    cv.Yur = cv.Pu / cv.kx;
    // Where Pu equals Pm (both 0 at a point without overburden or cohesion)
    // the line from Pm is level, and every shape is the bi-linear one.
    if (cv.m == 0.0) {
        cv.shape = 3;
        return true;
    }
    const double b0 = cv.Pm - cv.m * cv.ym;
    cv.n_exp = cv.Pm / (std::fabs(cv.m) * cv.ym);
    cv.S = cv.n_exp != 0.0 ? cv.Pm / std::pow(cv.ym, 1.0 / cv.n_exp) : 0.0;
    cv.yk = std::pow(cv.S / cv.kx, cv.n_exp / (cv.n_exp - 1.0));
    cv.Ymu = b0 / (cv.kx - cv.m);
    if (cv.ym <= cv.Ymu && cv.Ymu < cv.yu) {
        cv.Pmu = cv.kx * cv.Ymu;
        cv.shape = cv.Yur >= cv.yu ? 3 : 2;
    } else if (cv.Yur >= cv.yu) {
        cv.shape = 3;
    } else if (0.0 <= cv.yk && cv.yk < cv.ym) {
        cv.shape = 1;
    } else {
        return cv.Write_No_Shape(n);
    }
    return true;
}

void Cemented_Curve::Data_Lines(const PY_Node& n, PY_Report& r, bool full) const {
    const PY_Report_Units u = py_Report_Units(n.units);
    const double x_eq = soil_state().X_Eq[n.L];
    r.integer("Soil Layer Number", n.L);
    r.layer_top();
    r.curve_depths();
    if (full) {
        r.layer_depth("Equiv. depth of top of Layer ", " below pile head",
                      soil_profile().Ground_Surface_Depth + x_eq);
        r.layer_depth("Equiv. depth of top of Layer ", " below ground surface", x_eq);
    }
    r.real("Equiv. depth of p-y curve below ground surface", z * u.to_depth, 3, u.depth);
    if (u.us) r.real("Pile diameter", n.b, 3, "in");
    else r.real("Pile diameter", n.b * 1000.0, 3, "mm");
    r.real("Avg. eff. unit weight to depth", gamma, 5, u.us ? "pci" : "kN/m3");
    if (u.us) r.real("Average Effective Unit Weight", gamma * 1728.0, 3, "pcf");
    r.real("Undrained cohesion", c, 3, u.us ? "psi" : "kPa");
    if (u.us) r.real("Undrained cohesion", c * 144.0, 3, "psf");
    r.real("Angle of friction, phi", phi_deg, 3, " deg.");
    r.real("k (interp. from input)", k, 3, u.us ? "pci" : "kN/m3");
    if (full) r.slope_lines();
    r.real("x/B ratio", z / n.b, 3);
    r.real("A parameter = fn(x/B)", A, 5);
    r.real("B parameter = fn(x/B)", B, 5);
    r.real("ym = b/60", ym, 5, u.length);
    r.real("yu = 3b/80", yu, 5, u.length);
    r.real("Pu,phi", Pu_phi, 3, u.line_load);
    r.real("Pu,c", Pu_c, 3, u.line_load);
    r.real("Pm = 1.5 Pu,phi + 1.0 Pu,c", Pm, 3, u.line_load);
    r.real("Pu = A Pu,phi", Pu, 3, u.line_load);
}

void Cemented_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units u = py_Report_Units(n.units);
    r.title = cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                     : "p-y Curve Computed Using the Static Criteria for Cemented Silt";
    r.line8_tail = u.us ? "): y(in), p(lb/in), for cemented c-phi" : "): y(m),  p(kN/m),  for cemented c-phi";
    Data_Lines(n, r, true);
    if (shape == 2) {
        r.line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        r.real("Ymu", Ymu, 5, u.length);
        r.real_or_e("Pmu", Pmu, 5, u.line_load);
    } else if (shape == 3) {
        r.line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        r.real("Yur", Yur, 5, u.length);
        r.real_or_e("Pur", Pu, 5, u.line_load);
    } else if (shape == 1) {
        r.line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        r.real_or_e("Slope m from point m to point u", m, 5);
        r.real("Parabola exponent n", n_exp, 5);
        r.real_or_e("S", S, 5);
        r.real("yk", yk, 5, u.length);
        r.real("Pk", kx * yk, 3, u.line_load);
    }
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.table_header();
    r.plot_line7(u.us ? "Cemented silt p-y curve depth (in), no. p-y points on curve no. "
                      : "Cemented silt p-y curve depth (m), no. p-y points on curve no. ");
}

bool Cemented_Curve::Write_No_Shape(const PY_Node& n) const {
    static constexpr std::string_view kHead[] = {
        "", "", "**** Runtime Error No. 46 ****", "",
        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
        "Solution: Check the input data for the cemented c-phi soil layers.", ""};
    for (std::string_view l : kHead) report().write().a(l);
    PY_Report r;
    Data_Lines(n, r, false);
    for (int i = 0; i < r.count; ++i) Write_py_Report_Item(r.item[i], n);
    for (std::string_view l : kHead) messages().write().a(l);
    return Stop_Runtime_Error(46);
}

bool Cemented_Curve::Check_Modulus(const PY_Node& n, double Es) const {
    if (!(Es < 0.0)) return true;
    std::string text = "A negative soil modulus was computed for layer ";
    text.append(std::to_string(n.L)).append(".");
    Write_Message_And_Report({"", "", "**** Runtime Error No. 57 ****", "", text, ""});
    return Stop_On_Error("RUN00057", 257);
}

}  // namespace

extern const PY_Curve_Kind kCemented_c_phi_Curve = Make_PY_Curve_Kind<Cemented_Curve, Cemented_Side>(true);

bool Compute_py_Cemented_c_phi(int L) { return Run_py_Criterion(kCemented_c_phi_Curve, L); }

}  // namespace kavro
