// Hybrid model of liquefied sand: at every deflection the smaller of a
// residual-strength curve (the soft clay form with the residual shear
// strength Sr) and the dilative curve of Rollins et al. (2005), in metres and
// kilonewtons; the report also tells how the two curves cross.
#include <algorithm>
#include <cmath>

#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/liquefied_sand.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

using hybrid_units::kLbPerInPerKNPerM;
constexpr double kPsfPerPsi = 144.0;
constexpr double kDeepestTested = 6.0;   // m

// Epsilon-50 from the blow count where the layer gives none.
double Epsilon_50_From_N(double N) { return std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05); }

constexpr std::string_view kNote1[] = {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                                       "because it underlies the residual stress curve."};
constexpr std::string_view kNote2[] = {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                                       "liquefied sand and the upper section is defined by residual stress curve.",
                                       "The intersection point of the two curves is detailed above."};
constexpr std::string_view kNote3US[] = {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                                         "curve at a pile displacement less than 5.906 inches (150 mm).",
                                         "The intersection point of the two curves is detailed above."};
constexpr std::string_view kNote3SI[] = {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                                         "curve at a pile displacement less than 0.150 meters (150 mm).",
                                         "The intersection point of the two curves is detailed above."};
constexpr std::string_view kNote4[] = {
    "NOTE: The dilative and residual stress curves used to compute this p-y curve ",
    "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
    "two curves. The first section of the p-y curve is defined by the dilative ",
    "curve for liquefied sand, the middle section of the p-y curve is defined by ",
    "the parabolic section of the residual strength curve, and the upper section ",
    "of the p-y curve is defined by the peak strength of the dilative curve for ",
    "liquefied sand. The intersection points of the two curves are detailed above."};

// The residual shear strength of layer L at depth x below the pile head, in
// the job's stress unit, and the blow count there: from the blow count when
// the layer gives no residual strength at its top or bottom, else the
// layer's strength (one given at the top only is interpolated towards the
// bottom's 0, not replaced by the correlation).
struct Hybrid_Residual {
    bool from_n = false;
    double N = 0.0, sr = 0.0, sr_printed = 0.0;
};
Hybrid_Residual Hybrid_Residual_At(int L, bool us, double x) {
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1, bottom = 2 * L;
    Hybrid_Residual h;
    h.N = Interpolate_Fraction_First(x, sp.XLayerTop[L], sp.XLayerBottom[L], sp.Layer_SPT_N[top], sp.Layer_SPT_N[bottom]);
    h.from_n = sp.Layer_Residual_Strength[top] <= 0.0 && sp.Layer_Residual_Strength[bottom] <= 0.0;
    if (h.from_n) {
        const Residual_Strength s = Residual_Strength_From_N(h.N);
        h.sr = us ? s.psi : s.kPa;
        h.sr_printed = us ? s.psi * kPsfPerPsi : s.kPa;
    } else {
        h.sr = Interpolate_Fraction_First(x, sp.XLayerTop[L], sp.XLayerBottom[L], sp.Layer_Residual_Strength[top],
                                          sp.Layer_Residual_Strength[bottom]);
    }
    return h;
}

// The residual curve's plateau: the soft clay form with Sr (J 0.5), in the
// job's units.
double Hybrid_Residual_pu(double sr, double b, double gamma, double z) {
    return std::min(sr * b * (3.0 + gamma * z / sr + 0.5 * z / b), 9.0 * sr * b);
}

struct Hybrid_Liquefied_Sand_Curve {
    bool us = false;
    bool sr_from_n = false;    // Sr from the blow count, not the layer's residual strength
    bool e50_input = false;    // Epsilon-50 from the layer, not the correlation
    bool no_strength = false;  // Sr of 0: no resistance at all
    Hybrid_Crossing crossing = Dilative_Only;
    double b = 0, b_m = 0, gamma = 0, z_n = 0, N = 0, sr_printed = 0, e50 = 0;
    Rollins_Curve r;
    double pu_r = 0, pu_r_job = 0, y50 = 0;   // residual curve: kN/m and m; pu_r_job in the job's units
    double pu_d = 0, yu_d = 0;                // dilative curve
    double y_int = 0, p_int = 0, y_2 = 0, y_3 = 0;

    static bool Build(const PY_Node& n, Hybrid_Liquefied_Sand_Curve& cv, PY_Warnings&);

    // The smaller of the residual plateau and the dilative peak, in the job's
    // units; a sand without residual strength resists nothing, as its curve.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const bool us = s.units == IUNITS_USCS;
        const double sr = Hybrid_Residual_At(s.L, us, s.x).sr;
        if (!(sr > 0.0)) return {};
        const double p = Make_Dilative_Half(s.L, us, s.b, s.gamma, s.z).pu;
        return {std::min(Hybrid_Residual_pu(sr, s.b, s.gamma, s.z), us ? kLbPerInPerKNPerM * p : p), false};
    }

    // p in kN/m at y in metres.
    double p_metric(double y) const {
        if (no_strength) return 0.0;
        const double p_res = y <= 8.0 * y50 ? 0.5 * pu_r * std::cbrt(y / y50) : pu_r;
        const double p_dil = std::min(r.Pd * r.A * std::pow(1000.0 * r.B * y, r.C), pu_d);
        return std::min(p_res, p_dil);
    }
    double p(double y) const {
        if (us) return kLbPerInPerKNPerM * p_metric(kMetresPerInch * y);
        return p_metric(y);
    }
    // Both curves start with zero resistance: a node that has not moved, or
    // a sand without strength, has no modulus (and nothing to divide by).
    bool Uses_Limiting_Modulus(double y) const { return no_strength || y == 0.0; }
    double Limiting_Modulus(double, double) const { return 0.0; }

    // Printed deflection i in metres, spaced by how the curves cross.
    double Point_m(int i) const;
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double y_m = Point_m(i);
        const double y = us ? y_m / kMetresPerInch : y_m;
        return {ym * y, pm * p(y)};
    }
    void Report(const PY_Node& n, PY_Report& r) const;
};

bool Hybrid_Liquefied_Sand_Curve::Build(const PY_Node& n, Hybrid_Liquefied_Sand_Curve& cv, PY_Warnings&) {
    const int L = n.L;
    const double x = n.xv, xg = n.z;
    cv.us = n.units == IUNITS_USCS;
    const bool us = cv.us;
    cv.b = n.b;
    cv.gamma = fn_Avg_Gamma_to_Depth(x);
    if (Run_Failed()) return false;
    const double e50_layer = fn_e50k(x);
    if (Run_Failed()) return false;

    const Dilative_Half dilative = Make_Dilative_Half(L, us, cv.b, cv.gamma, xg);
    cv.b_m = dilative.b_m;
    const Hybrid_Residual residual = Hybrid_Residual_At(L, us, x);
    cv.N = residual.N;
    cv.sr_from_n = residual.from_n;
    if (residual.from_n) cv.sr_printed = residual.sr_printed;
    const double sr = residual.sr;

    cv.e50_input = e50_layer > 0.0;
    cv.e50 = cv.e50_input ? e50_layer : Epsilon_50_From_N(cv.N);

    // Residual curve: the soft clay form with Sr, in the job's units, then kN/m.
    cv.no_strength = !(sr > 0.0);
    if (!cv.no_strength) cv.pu_r_job = Hybrid_Residual_pu(sr, cv.b, cv.gamma, xg);
    cv.pu_r = us ? cv.pu_r_job / kLbPerInPerKNPerM : cv.pu_r_job;
    cv.y50 = 2.5 * cv.b_m * cv.e50;

    // Dilative curve.
    cv.z_n = dilative.z_n;
    cv.r = dilative.r;
    cv.pu_d = dilative.pu;
    const Rollins_Curve& k = cv.r;
    cv.yu_d = k.p150 < kRollins_Cap ? 0.15 : std::exp(std::log(cv.pu_d / (k.Pd * k.A)) / k.C - std::log(k.B)) / 1000.0;

    if (cv.no_strength) {
        cv.crossing = Dilative_Only;
        return true;
    }
    // Where the parabola meets the rising dilative curve.
    cv.y_int = std::exp(std::log(cv.pu_r * std::cbrt(1.0 / cv.y50) / (2.0 * std::pow(1000.0, k.C) * k.Pd * k.A * std::pow(k.B, k.C))) /
                        (k.C - 1.0 / 3.0));
    cv.p_int = k.Pd * k.A * std::pow(1000.0 * k.B * cv.y_int, k.C);
    cv.crossing = Hybrid_Crossing_Of(8.0 * cv.y50 > cv.yu_d, cv.pu_d > cv.pu_r, cv.y_int > cv.yu_d,
                                     cv.y_int <= 8.0 * cv.y50);
    cv.y_2 = cv.y50 * std::pow(2.0 * cv.pu_d / cv.pu_r, 3);
    cv.y_3 = std::pow(cv.pu_r / (k.Pd * k.A), 1.0 / k.C) / (1000.0 * k.B);
    return true;
}

double Hybrid_Liquefied_Sand_Curve::Point_m(int i) const {
    const int k = i;
    switch (crossing) {
        case Dilative_Below:
        case Dilative_Only:
            return k == kPYCurvePoints ? 1.5 * yu_d : (k - 1) * yu_d / 15.0;
        case Meets_The_Plateau:
            return k == kPYCurvePoints ? 1.5 * y_3 : (k - 1) * y_3 / 15.0;
        case Crosses_Twice:
            if (k == 1) return 0.0;
            if (k <= 8) return (k - 1) * y_int / 8.0;
            if (k == 9) return y_int;
            if (k <= 15) return y_int + (k - 9) * (y_2 - y_int) / 7.0;
            return k == 16 ? y_2 : 1.5 * y_2;
        case Dilative_Then_Residual: {
            // n points up to the crossing, by the share of Pu_r it carries;
            // kept within 2..15 so that the first point stays at 0 and both
            // segments have points.
            const double t = std::trunc(17.0 * p_int / pu_r) - 1.0;
            const int n = !(t >= 2.0) ? 2 : t > 15.0 ? 15 : static_cast<int>(t);
            const double y16 = std::max(yu_d, 8.0 * y50);
            if (k == 1) return 0.0;
            if (k <= n) return (k - 1) * y_int / (n - 1);
            if (k <= 15) return y_int + (k - n) * (8.0 * y50 - y_int) / (16 - n);
            return k == 16 ? y16 : 1.5 * y16;
        }
    }
    return 0.0;
}

void Hybrid_Liquefied_Sand_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const double y_unit = us ? 1.0 / kMetresPerInch : 1.0, p_unit = us ? kLbPerInPerKNPerM : 1.0;
    const std::string_view length = us ? "in" : "m", load = us ? "lb/in" : "kN/m";
    r.title = "p-y Curve Computed Using the Hybrid Model for Liquefied Sand";
    r.title_rule = "------------------------------------------------------------";
    r.line8_tail = us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                      : "): y(m), p(kN/m), hybrid model for liquefied sand";
    r.layer_top();
    r.curve_depths();
    const bool deeper = n.L > 1;
    if (deeper) r.real("Normalized depth below ground surface in meters", z_n, 3, "m");
    if (us) r.real("Pile Diameter", b, 3, "in");
    else r.real("Pile Diameter", 1000.0 * b, 3, "mm");
    r.real("Pile Diameter in meters ", b_m, 3, "m");
    if (us) {
        r.real("Average Effective Unit Weight", gamma, 5, "pci");
        r.real("Average Effective Unit Weight", 1728.0 * gamma, 3, "pcf");
    } else {
        r.real("Average Effective Unit Weight", gamma, 5, "kN/m3");
    }
    if (sr_from_n) {
        r.real("Input value for SPT blowcount (N1)60-cs", N, 1, us ? "bl/ft" : "bl/0.3 m");
        r.real("Computed value for residual shear strength", sr_printed, 4, us ? "psf" : "kPa");
    }
    r.real(e50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount", e50, 4);
    if (this->r.A > 0.0001) r.real("A Coefficient ", this->r.A, 6);
    else r.real_e("A Coefficient ", this->r.A, 5);
    r.real("B Coefficient ", this->r.B, 6);
    r.real("C Coefficient ", this->r.C, 6);
    r.real("Diameter Factor Pd", this->r.Pd, 6);
    r.real("Y50 on Residual Curve", y50 * y_unit, 5, length);
    r.real("Yu on Residual Curve", 8.0 * y50 * y_unit, 5, length);
    r.real("Pu on Residual Curve", pu_r_job, 3, load);
    r.real("Yu on Dilative Curve ", yu_d * y_unit, 5, length);
    r.real("Pu on Dilative Curve", pu_d * p_unit, 3, load);
    constexpr std::string_view kCount = "Number of intersection points between curves";
    switch (crossing) {
        case Crosses_Twice:
            r.text(kCount, "=            2");
            r.real("First intersection point y_1i ", y_int * y_unit, 5);
            r.real("First intersection point p_1i ", p_int * p_unit, 3);
            r.real("Second intersection point y_2i ", y_2 * y_unit, 5);
            r.real("Second intersection point p_2i ", pu_d * p_unit, 3);
            break;
        case Dilative_Then_Residual:
        case Meets_The_Plateau: {
            const bool plateau = crossing == Meets_The_Plateau;
            r.text(kCount, "=            1");
            r.real("Intersection point y_i ", (plateau ? y_3 : y_int) * y_unit, 5);
            r.real("Intersection point p_i ", (plateau ? pu_r : p_int) * p_unit, 3);
            break;
        }
        case Dilative_Below:
        case Dilative_Only:
            r.text(kCount, "=            0");
            break;
    }
    r.real("Upper limit for Pu", pu_d * p_unit, 3, load);
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.line();
    if (deeper) {
        r.line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        r.line(us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                  : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        r.line();
    }
    if (z_n > kDeepestTested) {
        r.line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        r.line(us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                  : "of 6.0 meters recommended by Rollins, et al. (2005)");
        r.line();
    }
    r.table_header();
    r.plot_line7("p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ");
    switch (crossing) {
        case Dilative_Below: r.note_after_call = kNote1; break;
        case Dilative_Then_Residual: r.note_after_call = kNote2; break;
        case Meets_The_Plateau: r.note_after_call = us ? std::span(kNote3US) : std::span(kNote3SI); break;
        case Crosses_Twice: r.note_after_call = kNote4; break;
        case Dilative_Only: break;
    }
    r.points();
    r.line();   // an empty line under the points
}

}  // namespace

extern const PY_Curve_Kind kHybrid_Liquefied_Sand_Curve = Make_PY_Curve_Kind<Hybrid_Liquefied_Sand_Curve>(false);

bool Compute_py_Hybrid_Liquefied_Sand(int L) { return Run_py_Criterion(kHybrid_Liquefied_Sand_Curve, L); }

}  // namespace kavro
