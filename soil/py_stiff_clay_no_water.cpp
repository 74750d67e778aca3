// Stiff clay above the water table (Welch and Reese): the fourth-root curve
// p = 0.5 pu (y / y50)^0.25 that reaches pu at 16 y50, stretched under cyclic
// loading by the number of cycles N to yc = y50 (1 + 0.6 log10 N).
// "StfClyAW" takes the curve as it is; "StfClyAK" bounds it in addition by
// the initial straight line k z y.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {


// What differs between the two criteria.
struct No_Water_Texts {
    bool with_k;
    int warnings[4];   // US below 500 psf, above 8000 psf; SI below, above
    std::string_view line7_us, line7_si, line8_us, line8_si;
};
constexpr No_Water_Texts kWithoutK = {
    false,
    {-3061, -3062, -3063, -3064},
    "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
    "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water",
    "): y(m),  p(kN/m),  for stiff clay w/o water"};
constexpr No_Water_Texts kWithK = {
    true,
    {-3261, -3262, -3263, -3264},
    "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
    "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water with k",
    "): y(m),  p(kN/m),  for stiff clay w/o water with k"};

[[nodiscard]] bool Write_Zero_Cohesion_Error(bool with_k) {
    if (with_k) {
        Write_Message_And_Report({"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                                  "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                                  "Solution:  Please check the values of soil shear strength and revise ",
                                  "the input data.", ""});
    } else {
        for (Channel* ch : {&report(), &messages()}) {
            ch->write().a("**** Input Data Error No. 13 ****").nl();
            ch->write().a("An error was detected in the input data.");
            ch->write().a("Problem:  Zero was input for cohesion of stiff clay without free water.").nl();
            ch->write().a("Solution: Please check the values of soil shear strength and revise the input data.").nl();
        }
    }
    return Stop_Input_Error(13);
}

// The ultimate resistance of stiff clay above the water at depth z below the
// ground (the overburden) and wedge depth ze: the smaller of the wedge
// 3 c b + gamma b z + 0.5 c ze times the factor F of a sloping ground (1 on
// level ground) and the flow 9 c b.
struct No_Water_Resistance {
    double pct = 0.0, pcd = 0.0, pu = 0.0;
};
No_Water_Resistance No_Water_Ultimate(double c, double b, double gamma, double z, double ze, double F) {
    No_Water_Resistance r;
    r.pct = (3.0 * c * b + gamma * b * z + 0.5 * c * ze) * F;
    r.pcd = 9.0 * c * b;
    r.pu = std::min(r.pct, r.pcd);
    return r;
}

struct No_Water_Curve {
    const No_Water_Texts* t = nullptr;
    bool cyclic = false;
    double pu = 0, y50 = 0, yc = 0, kz = 0, y0 = 0, cycles = 1;
    double y0_power = 0;   // (y50 / y0)^0.75, of the limiting modulus: once per curve
    // Printed only.
    double c = 0, gamma = 0, e50 = 0, k = 0, zeq = 0, pct = 0, pcd = 0, F = 1;

    static bool Build_With(const No_Water_Texts& t, const PY_Node& n, No_Water_Curve& cv, PY_Warnings& w);

    double p(double y) const {
        if (!cyclic) {
            if (y > 16.0 * y50) return pu;   // the initial line does not bound the plateau
            const double p = 0.5 * pu * std::pow(y / y50, 0.25);
            return t->with_k ? std::min(p, kz * y) : p;
        }
        const double p = std::min(pu, 0.5 * pu * std::pow(y / yc, 0.25));
        return t->with_k ? std::min(p, kz * y) : p;
    }
    // Without k: below y0 = 2e-5 b the secant of the static curve at y0, with
    // the multipliers. With k: at rest the initial line k z, without them.
    bool Uses_Limiting_Modulus(double y) const { return t->with_k ? y < kAtRest : y < y0; }
    double Limiting_Modulus(double pm, double ym) const {
        if (t->with_k) return kz;
        return pm / ym * 0.5 * pu * y0_power / y50;
    }
    // 16 yc spread as t^4 over points 2 to 16 (point 16 on the cyclic curve's
    // plateau), point 17 a quarter beyond.
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double span = y50 * (16.0 + 9.6 * std::log10(cycles));
        double y = 0.0;
        if (i == 17) y = 1.25 * span;
        else if (i > 1) {
            const double s = (i - 1) / 15.0;
            y = s * s * s * s * span;
        }
        return {y * ym, p(y) * pm};
    }
    void Report(const PY_Node& n, PY_Report& r) const;

    // On level ground, static and cyclic alike.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const No_Water_Resistance u = No_Water_Ultimate(s.c, s.b, s.gamma, s.z, s.ze, 1.0);
        return {u.pu, u.pct > u.pcd};
    }
};

// The number of cycles goes into log10: without k it is at least 1; with k
// only a 0 becomes 1.
double Cycles_Without_K(double cycles) { return std::max(1.0, cycles); }
double Cycles_With_K(double cycles) { return cycles == 0.0 ? 1.0 : cycles; }

struct Stiff_Clay_No_Water_Curve : No_Water_Curve {
    static bool Enter(int) {
        Set_Usable_Cycle_Count(Cycles_Without_K);
        return true;
    }
    static bool Build(const PY_Node& n, Stiff_Clay_No_Water_Curve& cv, PY_Warnings& w) {
        return Build_With(kWithoutK, n, cv, w);
    }
};
struct Stiff_Clay_No_Water_K_Curve : No_Water_Curve {
    static bool Enter(int) {
        Set_Usable_Cycle_Count(Cycles_With_K);
        return true;
    }
    static bool Build(const PY_Node& n, Stiff_Clay_No_Water_K_Curve& cv, PY_Warnings& w) {
        return Build_With(kWithK, n, cv, w);
    }
};

bool No_Water_Curve::Build_With(const No_Water_Texts& t, const PY_Node& n, No_Water_Curve& cv, PY_Warnings& w) {
    const bool us = n.units == IUNITS_USCS, si = n.units == IUNITS_SI;
    cv.t = &t;
    const double cycles = t.with_k ? Cycles_With_K(n.cycles) : Cycles_Without_K(n.cycles);
    cv.cycles = cycles;

    if (std::fabs(n.slope) >= kPiOver4) return Write_Slope_Too_Steep(n.L, "stiff clay");
    const double b = n.b, xv = n.xv, z = n.z;
    cv.y0 = kStiffClayLimitingWidthShare * b;
    const double c = fn_c(xv);
    if (Run_Failed()) return false;
    const bool at_point = soil_queries().b_AtNode;
    // The top node of a layer may sit on an interface with a soil of no
    // strength; below it the clay needs one.
    if (!n.first_in_layer && c < 1e-10) return Write_Zero_Cohesion_Error(t.with_k);
    if (!at_point) {
        if (us && c < 3.4722222222222223) w.add(t.warnings[0]);
        else if (us && c > 55.55555555555556) w.add(t.warnings[1]);
        else if (si && c < 23.94) w.add(t.warnings[2]);
        else if (si && c > 383.04) w.add(t.warnings[3]);
    }

    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    const Stiff_Clay_Class* cls = Stiff_Clay_Class_Of(kNo_Water_Classes, c, n.units);
    double e50 = fn_e50k(xv);
    if (e50 <= 0.0 && cls) e50 = cls->e50;
    double k = 0.0;
    if (t.with_k) {
        // A top of 0 or less is no value: the default of the class.
        k = fn_Layer_k_at_Depth(n.L, xv);
        if (soil_profile().Layer_k_Top[n.L] <= 0.0 && cls) k = cls->k(n.cyclic, us);
    }

    const double zeq = fn_Equivalent_Depth(n.L, xv, z, kZeqThreshold);
    // The overburden term takes the true depth, the wedge term the equivalent one.
    const Clay_Slope s = Clay_Slope_Factors(n.side, n.slope, kRootHalf11Digits);
    const No_Water_Resistance u = No_Water_Ultimate(c, b, gamma, z, zeq, std::fabs(n.slope) > kLevel ? s.F : 1.0);
    const double pct = u.pct, pcd = u.pcd;

    cv.cyclic = n.cyclic;
    cv.pu = u.pu;
    cv.y50 = 2.5 * e50 * b;
    cv.y0_power = std::pow(cv.y50 / cv.y0, 0.75);
    cv.yc = cv.y50 * (1.0 + 0.6 * std::log10(cycles));
    cv.kz = k * z;
    cv.c = c;
    cv.gamma = gamma;
    cv.e50 = e50;
    cv.k = k;
    // Where the flow governs the curve no longer depends on the equivalent
    // depth; the criterion without k then prints the true one.
    cv.zeq = !t.with_k && cv.pu == pcd ? z : zeq;
    cv.pct = pct;
    cv.pcd = pcd;
    cv.F = s.F;
    return true;
}

void No_Water_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units units = py_Report_Units(n.units);
    const bool us = units.us;
    const double to_depth = units.to_depth;
    const std::string_view depth_unit = units.depth, line_load = units.line_load;
    auto angles = [&] {
        r.slope_lines();
    };
    auto diameter = [&] {
        if (us) r.real("Pile diameter", n.b, 3, "in");
        else r.real("Pile diameter", n.b * 1000.0, 3, "mm");
    };
    auto resistances = [&] {
        r.real("Pct", pct, 3, line_load);
        r.real("Pcd", pcd, 3, line_load);
        r.real("Pu", pu, 3, line_load);
    };
    r.title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
    r.line8_tail = us ? t->line8_us : t->line8_si;
    r.integer("Soil Layer Number", n.L);
    if (!t->with_k) {
        r.curve_depths();
        r.layer_top("layer");
        r.real("Equiv. depth of p-y curve below ground surface", zeq * to_depth, 3, depth_unit);
        diameter();
        angles();
        r.real("Undrained cohesion", c, 3, us ? "psi" : "kPa");
        if (us) r.real("Undrained cohesion", c * 144.0, 3, "psf");
        r.real("Average effective unit weight", gamma, 5, us ? "pci" : "kN/m3");
        if (us) r.real("Average effective unit weight", gamma * 1728.0, 3, "pcf");
        r.real("Epsilon-50", e50, 5);
        resistances();
        r.real("y50", y50, 5, us ? "in" : "m");
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.real("Sloping Ground Factor", F, 3);
        if (cyclic) r.real("Number of cycles of loading", cycles, 0, "cycles");
    } else {
        r.title_rule = "with Option of Defining Initial k";
        r.layer_top();
        r.curve_depths();
        r.real(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", zeq * to_depth, 3,
               depth_unit);
        diameter();
        if (us) r.real("Undrained cohesion", c * 144.0, 3, "psf");
        else r.real("Undrained cohesion", c, 3, "kPa");
        const std::string_view gamma_label = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
        if (us) r.real(gamma_label, gamma * 1728.0, 3, "pcf");
        else r.real(gamma_label, gamma, 5, "kN/m3");
        if (!cyclic) angles();
        r.real(cyclic ? "kpy" : "k_py", k, 0, us ? "pci" : "kN/m3");
        r.real(cyclic ? "Epsilon-50" : "Epsilon_50", e50, 5);
        resistances();
        r.real("y50", y50, 3, us ? "in" : "m");
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.real("Sloping Ground Factor", F, 3);
        if (cyclic) r.real("Number of Cycles of Loading", std::trunc(cycles), 0, "cycles");
    }
    r.table_header();
    r.plot_line7(us ? t->line7_us : t->line7_si);
}

}  // namespace

extern const PY_Curve_Kind kStiff_Clay_No_Water_Curve = Make_PY_Curve_Kind<Stiff_Clay_No_Water_Curve>(true);
extern const PY_Curve_Kind kStiff_Clay_No_Water_K_Curve = Make_PY_Curve_Kind<Stiff_Clay_No_Water_K_Curve>(true);

bool Compute_py_Stiff_Clay_No_Water(int L) { return Run_py_Criterion(kStiff_Clay_No_Water_Curve, L); }

bool Compute_py_Stiff_Clay_No_Water_K(int L) { return Run_py_Criterion(kStiff_Clay_No_Water_K_Curve, L); }

}  // namespace kavro
