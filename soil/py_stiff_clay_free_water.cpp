// Stiff clay below free water ("StfClyBW"): Reese, Cox and Koop's curves,
// a square-root rise to the ultimate resistance pc with a softening branch
// under static loading and a peaked curve under cyclic loading, both bounded
// by the initial straight line k z y.
#include <algorithm>
#include <cmath>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

[[nodiscard]] bool Write_Zero_Cohesion_Error() {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().a("**** Input Data Error No. 14 ****").nl();
        ch->write().a("An error was detected in the input data used to compute p-y curves in ");
        ch->write().a("stiff clay with free water.").nl();
        ch->write().a("Problem:  A zero was input for the cohesion of a stiff clay. ").nl();
        ch->write().a("Solution:  Check and compare the values of shear strength and revise the ");
        ch->write().a("input so that the strength values are correct for the soil type specified.").nl();
    }
    return Stop_Input_Error(14);
}

// The ultimate resistance of stiff clay with free water at depth z below the
// ground (the overburden) and wedge depth ze, with the mean cohesion ca above
// the depth in the wedge and the cohesion c at it in the flow: pc, the
// smaller of the wedge 2 ca b + gamma b z + 2.83 ca ze times the factor F of
// a sloping ground (1 on level ground) and the flow 11 c b, and the
// coefficients As and Ac at ze / b. The curve's ultimate value pu is pc times
// 0.5 sqrt(6 As) - 0.411 - 0.75 As (static) or 0.936 Ac - 0.4182 As (cyclic).
struct Free_Water_Resistance {
    double pct = 0.0, pcd = 0.0, pc = 0.0, As = 0.0, Ac = 0.0;
    double pu(bool cyclic) const {
        // 1.224744872 is 0.5 sqrt(6) to ten digits: the layering integrals,
        // printed to ten figures, move with the full value.
        return cyclic ? pc * (0.936 * Ac - 0.4182 * As) : pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    }
};
Free_Water_Resistance Free_Water_Ultimate(double c, double ca, double b, double gamma, double z, double ze, double F) {
    Free_Water_Resistance r;
    r.As = fn_As_Stiff_Clay(ze / b);
    r.Ac = fn_Ac_Stiff_Clay(ze / b);
    r.pct = (2.0 * ca * b + gamma * b * z + 2.83 * ca * ze) * F;
    r.pcd = 11.0 * c * b;
    r.pc = std::min(r.pct, r.pcd);
    return r;
}

struct Stiff_Clay_Free_Water_Curve {
    bool cyclic = false;
    double pc = 0, As = 0, Ac = 0, y50 = 0, kz = 0;
    // Printed only.
    double c = 0, ca = 0, gamma = 0, k = 0, e50 = 0, zeq = 0, pct = 0, pcd = 0, F = 1;

    static bool Build(const PY_Node& n, Stiff_Clay_Free_Water_Curve& cv, PY_Warnings& w);

    double p(double y) const {
        double p = 0.0;
        if (!cyclic) {
            const double ya = As * y50;
            if (y <= ya) p = 0.5 * pc * std::sqrt(y / y50);
            else if (y <= 6.0 * ya)
                p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - ya) / ya, 1.25);
            else if (y <= 18.0 * ya) p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
            else p = pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411);
        } else {
            const double yp = 4.1 * As * y50;
            if (y <= 0.6 * yp) p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
            else if (y <= 1.8 * yp) p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
            else p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
        }
        return std::min(p, kz * y);
    }
    // At rest the initial line k z is the modulus, without the multipliers.
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }
    double Limiting_Modulus(double, double) const { return kz; }

    double pu() const {
        Free_Water_Resistance u;
        u.pc = pc;
        u.As = As;
        u.Ac = Ac;
        return u.pu(cyclic);
    }
    // On level ground.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const Free_Water_Resistance u = Free_Water_Ultimate(s.c, s.c_avg, s.b, s.gamma, s.z, s.ze, 1.0);
        return {u.pu(s.cyclic), u.pct > u.pcd};
    }
    PY_Point Printed_Point(int i, double pm, double ym) const {
        static constexpr double kStaticTail[4] = {10.0, 14.0, 18.0, 19.0};   // in As y50
        static constexpr double kCyclicTail[4] = {1.0, 1.4, 1.8, 1.9};       // in yp
        double y = 0.0;
        if (!cyclic) y = i <= 13 ? (i - 1) * 0.5 * As * y50 : kStaticTail[i - 14] * As * y50;
        else {
            const double yp = 4.1 * As * y50;
            y = i <= 13 ? (i - 1) * 0.05 * yp : kCyclicTail[i - 14] * yp;
        }
        return {y * ym, p(y) * pm};
    }
    void Report(const PY_Node& n, PY_Report& r) const;

    // Under static loading a modulus that is not a number is noted and left
    // to the iteration's own checks.
    bool Not_A_Number(const PY_Node&, bool) const {
        if (!cyclic) messages().write().a("Not-a-Number error in stiff clay with water at line 502");
        return true;
    }
};

bool Stiff_Clay_Free_Water_Curve::Build(const PY_Node& n, Stiff_Clay_Free_Water_Curve& cv, PY_Warnings& w) {
    const bool us = n.units == IUNITS_USCS, si = n.units == IUNITS_SI;
    if (std::fabs(n.slope) >= kPiOver4) return Write_Slope_Too_Steep(n.L, "stiff clay");
    const double b = n.b, xv = n.xv, z = n.z;
    const double c = fn_c(xv);
    if (Run_Failed()) return false;
    const bool at_point = soil_queries().b_AtNode;
    // The top node of a layer may sit on an interface with a soil of no
    // strength; below it the clay needs one.
    if (!n.first_in_layer && c < 1e-10) return Write_Zero_Cohesion_Error();
    if (!at_point) {
        if (us && c < 3.4722222222222223) w.add(-3051);
        else if (us && c > 55.55555555555556) w.add(-3052);
        else if (si && c < 23.940129) w.add(-3053);
        else if (si && c > 383.04206667) w.add(-3054);
    }

    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    // The mean strength: from the ground surface in the top layer; below it
    // the mean of this curve's c and the previous curve's (the node above, or
    // this node in the first direction).
    double ca = c;
    if (n.L == 1) {
        ca = fn_c_average(xv);
        if (Run_Failed()) return false;
    } else if (!n.first_in_layer && n.k <= 1) {
        const double c_above = fn_c(Curve_Depths(n.j - 1).xv);
        if (Run_Failed()) return false;
        ca = (c + c_above) / 2.0;
    }

    const Stiff_Clay_Class* cls = Stiff_Clay_Class_Of(kFree_Water_Classes, c, n.units);
    double k = fn_Layer_k_at_Depth(n.L, xv);
    if (soil_profile().Layer_k_Top[n.L] <= 0.0 && cls) k = cls->k(n.cyclic, us);
    double e50 = fn_e50k(xv);
    if (e50 <= 0.0 && cls) e50 = cls->e50;

    const double zeq = fn_Equivalent_Depth(n.L, xv, z, kZeqThreshold);
    // The overburden term takes the true depth, the wedge term the equivalent one.
    const Clay_Slope s = Clay_Slope_Factors(n.side, n.slope, kRootHalf);
    const Free_Water_Resistance u = Free_Water_Ultimate(c, ca, b, gamma, z, zeq, std::fabs(n.slope) > kLevel ? s.F : 1.0);
    const double pct = u.pct, pcd = u.pcd;

    cv.cyclic = n.cyclic;
    cv.As = u.As;
    cv.Ac = u.Ac;
    cv.pc = u.pc;
    cv.y50 = e50 * b;
    cv.kz = k * z;
    cv.c = c;
    cv.ca = ca;
    cv.gamma = gamma;
    cv.k = k;
    cv.e50 = e50;
    cv.zeq = zeq;
    cv.pct = pct;
    cv.pcd = pcd;
    cv.F = s.F;
    return true;
}

void Stiff_Clay_Free_Water_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units units = py_Report_Units(n.units);
    const bool us = units.us;
    const double to_depth = units.to_depth;
    const std::string_view depth_unit = units.depth, line_load = units.line_load;
    r.title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water";
    r.line8_tail = cyclic ? (us ? "): y(in), p(lb/in), for cyclic stiff clay w/free water"
                                : "): y(m),  p(kN/m),  for cyclic stiff clay w/free water")
                          : (us ? "): y(in), p(lb/in), for static stiff clay w/free water"
                                : "): y(m),  p(kN/m),  for static stiff clay w/free water");
    r.layout = cyclic ? PY_Point_Layout::Real_Width : PY_Point_Layout::Table;
    r.integer("Soil Layer Number", n.L);
    r.layer_top();
    r.curve_depths();
    r.real(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", zeq * to_depth, 3, depth_unit);
    if (us) r.real("Pile diameter", n.b, 3, "in");
    else r.real("Pile diameter", n.b * 1000.0, 3, "mm");
    const std::string_view c_label = cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth";
    const std::string_view ca_label = "Average cohesion between ground surface and depth";
    if (us) {
        r.real(c_label, c * 144.0, 3, "psf");
        r.real(ca_label, ca * 144.0, 5, "psf");
        r.real("Average Eff. Unit Weight", gamma * 1728.0, 3, "pcf");
    } else {
        r.real(c_label, c, 3, "kPa");
        r.real(ca_label, ca, cyclic ? 3 : 5, "kPa");
        r.real("Average Eff. Unit Weight", gamma, 5, "kN/m3");
    }
    r.slope_lines();
    r.real("k", k, 3, us ? "pci" : "kN/m3");
    r.real("Epsilon50", e50, 5);
    r.real("y50", y50, 3, us ? "in" : "m");
    r.real("As", As, cyclic ? 3 : 5);
    r.real(cyclic ? "Ac" : "Ac (not used)", Ac, 5);
    r.real("pct", pct, 3, line_load);
    r.real("pcd", pcd, 3, line_load);
    r.real("pc", pc, 3, line_load);
    r.real("pu", pu(), 3, line_load);
    r.real("p-multiplier", n.pm, 5);
    r.real("y-multiplier", n.ym, 5);
    r.real("Sloping Ground Factor", F, 3);
    if (cyclic) r.real("Number of Cycles of Loading", std::trunc(n.cycles), 0, "cycles");
    r.table_header();
    r.plot_line7(us ? "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. "
                    : "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ");
}

}  // namespace

extern const PY_Curve_Kind kStiff_Clay_Free_Water_Curve = Make_PY_Curve_Kind<Stiff_Clay_Free_Water_Curve>(true);

bool Compute_py_Stiff_Clay_Free_Water(int L) { return Run_py_Criterion(kStiff_Clay_Free_Water_Curve, L); }

}  // namespace kavro
