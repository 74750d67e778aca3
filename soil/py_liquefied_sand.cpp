// Liquefied sand: the empirical curve of Rollins et al. (2005), computed in
// metres and kilonewtons also for US customary jobs, capped where the basic
// curve reaches 15 kN/m.
#include <algorithm>
#include <cmath>

#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/soil_profile.h"
#include "soil/liquefied_sand.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// lb/in per kN/m to the ten digits this criterion's rule gives (the exact
// factor is 5.7101471547...); the hybrid model has digits of its own
// (hybrid_units).
constexpr double kRollinsLbPerInPerKNPerM = 5.710147152;
// 10 kN/m3 in lb/in3: the deeper layers take the effective stress over it
// as their normalized depth.
constexpr double kTenKNPerM3InPci = 0.0368396;
constexpr double kDeepestTested = 6.0;   // m

// Fixed printed deflections when the cap does not govern: SI in metres, US in inches.
constexpr double kPointsSI[kPYCurvePoints] = {0,     0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03,  0.045, 0.06,
                                              0.075, 0.09,  0.1,    0.115, 0.125, 0.14,  0.15,  0.1575};
constexpr double kPointsUS[kPYCurvePoints] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0,              2.5,
                                              3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511811023622, 6.200787401574804};

struct Liquefied_Sand_Curve {
    bool us = false, capped = false;
    double b = 0, b_m = 0, gamma = 0, z_n = 0;
    Rollins_Curve r;
    double pu = 0, yu = 0;

    // The dilative peak Pd pmax, which the layering corrections take from the
    // hybrid model's half of the curve (its normalized depth and unit factor,
    // carried to more digits than this curve's).
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const bool us = s.units == IUNITS_USCS;
        const double p = Make_Dilative_Half(s.L, us, s.b, s.gamma, s.z).pu;
        return {us ? hybrid_units::kLbPerInPerKNPerM * p : p, false};
    }

    static bool Enter(int) {
        Set_Usable_Cycle_Count(At_Least_One_Cycle);
        return true;
    }

    static bool Build(const PY_Node& n, Liquefied_Sand_Curve& cv, PY_Warnings&) {
        cv.us = n.units == IUNITS_USCS;
        cv.b = n.b;
        cv.gamma = fn_Avg_Gamma_to_Depth(n.xv);
        if (Run_Failed()) return false;
        const double xg = n.z;
        cv.b_m = cv.us ? n.b * kMetresPerInch : n.b;
        // Below the first layer the depth is the effective stress over 10 kN/m3.
        if (n.L == 1) cv.z_n = cv.us ? kMetresPerInch * xg : xg;
        else cv.z_n = cv.us ? cv.gamma * xg / kTenKNPerM3InPci * kMetresPerInch : cv.gamma * xg / 10.0;
        cv.r = Make_Rollins_Curve(cv.z_n, cv.b_m);
        cv.capped = cv.r.p150 >= kRollins_Cap;
        cv.pu = cv.r.Pd * std::min(cv.r.p150, kRollins_Cap);
        if (cv.us) cv.pu *= kRollinsLbPerInPerKNPerM;
        if (!cv.capped) {
            cv.yu = cv.us ? 5.905511811023622 : 0.15;   // 150 mm
        } else {
            const double y_mm = std::exp(std::log(kRollins_Cap / cv.r.A) / cv.r.C - std::log(cv.r.B));
            cv.yu = cv.us ? y_mm / kMillimetresPerInch : y_mm / kMillimetresPerMetre;
        }
        return true;
    }

    double p(double y) const {
        if (us)
            return std::min(pu, kRollinsLbPerInPerKNPerM * r.Pd * r.A * std::pow(kMillimetresPerInch * r.B * y, r.C));
        return std::min(pu, r.Pd * r.A * std::pow(kMillimetresPerMetre * r.B * y, r.C));
    }
    // The curve starts with zero slope: a node that has not moved has no modulus.
    bool Uses_Limiting_Modulus(double y) const { return y == 0.0; }
    double Limiting_Modulus(double, double) const { return 0.0; }

    PY_Point Printed_Point(int i, double pm, double ym) const {
        double y = 0.0;
        if (capped) y = i == kPYCurvePoints ? 1.05 * yu : (i - 1) * yu / 15.0;
        else y = us ? kPointsUS[i - 1] : kPointsSI[i - 1];
        return {ym * y, pm * p(y)};
    }

    void Report(const PY_Node& n, PY_Report& r) const {
        r.title = "p-y Curve Computed Using Liquefied Sand Criteria";
        r.line8_tail = us ? "): y(in), p(lb/in), for liquefied sand" : "): y(m),  p(kN/m),  for liquefied sand";
        r.line();   // the title's second empty line
        r.layer_top();
        r.curve_depths();
        const bool deeper = n.L > 1;
        if (deeper) r.real("Normalized depth below ground surface in meters*", z_n, 3, "m");
        if (us) r.real("Pile diameter", b, 3, "in");
        else r.real("Pile diameter", 1000.0 * b, 3, "mm");
        r.real("Pile diameter in meters ", b_m, 3, "m");
        if (us) r.real("Average effective unit weight ", 1728.0 * gamma, 3, "pcf");
        else r.real("Average effective unit weight", gamma, 5, "kN/m3");
        r.real("A ", this->r.A, 5);
        r.real("B ", this->r.B, 5);
        r.real("C ", this->r.C, 5);
        r.real("Pd", this->r.Pd, 5);
        r.real("Upper limit on P", pu, 3, us ? "lb/in" : "kN/m");
        r.real("Yu ", yu, 5, us ? "in" : "m");
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.line();
        if (deeper) {
            r.line("The depth of the p-y curve was equated to the initial vertical stress divided ");
            r.line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
        }
        if (z_n > kDeepestTested) {
            r.line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
            r.line("6.0 meters recommended by Rollins, et al. (2005)");
        }
        r.table_header();
        r.plot_line7("p-y curve depth in liquefied sand, no. p-y points on curve no. ");
        r.points();
        r.line();   // an empty line under the points
    }
};

}  // namespace

extern const PY_Curve_Kind kLiquefied_Sand_Curve = Make_PY_Curve_Kind<Liquefied_Sand_Curve>(false);

bool Compute_py_Liquefied_Sand(int L) { return Run_py_Criterion(kLiquefied_Sand_Curve, L); }

}  // namespace kavro
