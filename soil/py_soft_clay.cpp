// Soft clay: Matlock's curve p = 0.5 pu (y / y50)^(1/3), static or cyclic.
// "SoftClay" takes J = 0.5; "SoftClyJ" (the API form) takes J from the layer
// and prints a different set of points.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"
#include "soil/soil_state.h"

namespace kavro {

namespace {

constexpr double kCyclicPlateau = 0.7211247851537042;       // 0.5 x 3^(1/3): p at 3 y50
constexpr double kTangentP = 0.010772173450159421;          // 0.5 x 0.00001^(1/3)
constexpr double kTangentSpan = 3.0000000000000004e-05;     // 3 x 0.00001
constexpr double kSmallDeflection = kSoftClayTangentBelow;  // below this many y50 the tangent is used

// Texts and numbers that differ between the two criteria; [0] US customary, [1] SI.
struct Soft_Clay_Texts {
    bool with_j;
    std::string_view title_static, title_cyclic;
    std::string_view line7_one[2], line7_two[2], line8[2];
    int input_error;                 // zero cohesion below the layer top
    int missing_e50_status;          // default Epsilon-50 in a unit system without classes
    int nan_limiting, nan_secant;    // runtime errors
    std::string_view nan_limiting_header, nan_secant_header, nan_limiting_text, nan_secant_text;
};

constexpr Soft_Clay_Texts kMatlock = {
    false,
    "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
    "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
    {"Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Soft clay p-y curve depth (m), no. p-y points on curve no. "},
    {"Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Soft clay p-y curve depth (m), no. p-y points on curve no. "},
    {"): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay"},
    12, 237, 33, 34,
    "**** Runtime Error No. 33 ****", "**** Runtime Error No. 34 ****",
    "The default value of soil modulus computed in soft clay is not-a-number for node number ",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number ",
};

constexpr Soft_Clay_Texts kWithJ = {
    true,
    "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
    "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
    {"API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "API soft clay p-y curve depth (m), no. points on p-y curve no. "},
    {"API soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "API soft clay p-y curve depth (m), no. p-y points on curve no. "},
    {"): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"},
    71, 238, 35, 36,
    "**** Runtime Error No. 35 ****", "**** Runtime Error No 36. ****",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number ",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number ",
};

// Printed deflections of the cyclic "SoftClyJ" curve, in y50.
constexpr double kCyclicPointsWithJ[kPYCurvePoints] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                       1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

// Default Epsilon-50 by strength class (bounds 500, 1000, 2000 and 4000 psf);
// false in a unit system that has no classes.
bool Default_Epsilon_50(double c, double& e50) {
    static constexpr double kBoundsUS[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                            27.77777777777778};
    static constexpr double kBoundsSI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                            191.52103592133335};
    static constexpr double kValues[5] = {0.02, 0.01, 0.005, 0.005, 0.004};
    const int units = options().IUNITS;
    if (units != IUNITS_USCS && units != IUNITS_SI) return false;
    const double* bounds = units == IUNITS_USCS ? kBoundsUS : kBoundsSI;
    int k = 0;
    while (k < 4 && c >= bounds[k]) ++k;
    e50 = kValues[k];
    return true;
}

// Printed deflection i (1..17) in y50.
double Point_In_Y50(const Soft_Clay_Texts& t, bool cyclic, int i) {
    if (i == 1) return 0.0;
    if (!cyclic) {
        if (i == 16) return 8.0;
        if (i == 17) return 8.5;
        const double r = 2.0 * (i - 1) / 15.0;
        return r * r * r;
    }
    if (t.with_j) return kCyclicPointsWithJ[i - 1];
    if (i == 15) return 3.0;
    if (i == 16) return 15.0;
    if (i == 17) return 16.0;
    const double r = (i - 1) / 14.0;
    return 3.0 * r * r * r;
}

[[nodiscard]] bool Write_Zero_Cohesion_Error(const Soft_Clay_Texts& t) {
    if (t.with_j) {
        Write_Message_And_Report({"**** Input Data Error No. 71 ****", "",
                                  "An error was detected that is related to an incompatibility between the input ",
                                  "data defining soil layering and soil shear strength values when computing a ",
                                  "p-y curve using the API soft clay criteria.",
                                  "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                                  "Solution: Please compare the depth values for soil layering and soil shear ",
                                  "          strength values and revise the input data.", ""});
        return Stop_Input_Error(71);
    }
    for (Channel* ch : {&messages(), &report()}) {
        ch->write().a("**** Input Data Error No. 12 ****").nl();
        ch->write().a("An error was detected that is related to an incompatibility between the input ");
        ch->write().a("data defining soil layering and soil shear strength values when computing a ");
        ch->write().a(ch == &messages() ? "p-y curve using the Matlock soft clay criteria."
                                        : "p-y curve using the soft clay criteria.").nl();
        ch->write().a("Problem:  A negative or zero value of cohesion was input for a soft clay soil.").nl();
        ch->write().a("Solution:  Please check the depth values for soil layering and soil shear ");
        ch->write().a("strength values and revise the input data.").nl();
    }
    return Stop_Input_Error(12);
}

[[nodiscard]] bool Write_Not_A_Number_Error(std::string_view header, std::string_view text, int j, int error) {
    Channel& rep = report();
    rep.write().a(header).nl();
    rep.write().a(text).i(j).nl();
    rep.write().a("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    return Stop_Without_End_Line(200 + error);
}

// The ultimate resistance of a soft clay at depth z below the ground (the
// overburden) and wedge depth ze: the wedge c b N, N = 3 + gamma z / c +
// J ze / b times the factor F of a sloping ground (1 on level ground), up to
// the flow around the pile, 9 c b. N_flat is N on level ground.
struct Soft_Clay_Resistance {
    double N_flat = 0.0, pu = 0.0;
};
Soft_Clay_Resistance Soft_Clay_Ultimate(double c, double b, double gamma, double J, double z, double ze, double F) {
    Soft_Clay_Resistance r;
    r.N_flat = 3.0 + gamma * z / c + J * ze / b;
    const double N = r.N_flat * F;
    r.pu = N < 9.0 ? N * c * b : 9.0 * c * b;
    return r;
}

// Matlock's curve at one node and direction, with what its report prints.
struct Soft_Clay_Curve {
    const Soft_Clay_Texts* t = nullptr;
    bool cyclic = false;
    double pu = 0, pc = 0, pz = 0, y50 = 0, E_limit = 0, Xr = 0, zeq = 0;
    double c = 0, gamma = 0, J = 0, e50 = 0, N_flat = 0, F = 0, f_down = 0, f_up = 0;

    static bool Build_With(const Soft_Clay_Texts& t, const PY_Node& n, Soft_Clay_Curve& cv, PY_Warnings& w);

    double p(double y) const {
        if (y < kSmallDeflection * y50) return y * E_limit;
        if (y <= 3.0 * y50) return 0.5 * pu * std::cbrt(y / y50);
        if (!cyclic) return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
        if (zeq >= Xr) return pc;
        if (y <= 15.0 * y50) return pc + (y - 3.0 * y50) * (pz - pc) / (12.0 * y50);
        return pz;
    }
    // Below 0.00001 y50 the cube-root curve is too steep to iterate on: its
    // tangent there is the modulus, without the multipliers.
    bool Uses_Limiting_Modulus(double y) const { return y < kSmallDeflection * y50; }
    double Limiting_Modulus(double, double) const { return E_limit; }
    PY_Point Printed_Point(int i, double pm, double ym) const;
    void Report(const PY_Node& n, PY_Report& r) const;
    bool Not_A_Number(const PY_Node& n, bool limiting) const {
        if (limiting) return Write_Not_A_Number_Error(t->nan_limiting_header, t->nan_limiting_text, n.j, t->nan_limiting);
        return Write_Not_A_Number_Error(t->nan_secant_header, t->nan_secant_text, n.j, t->nan_secant);
    }

    // On level ground; cyclic loading degrades the plateau 0.72 pu linearly
    // from the ground surface down to the transition depth 6 c b / (gamma b +
    // J c), and no further below it (the layering takes the depth without
    // the curve's floor of 2.5 b).
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const double c = s.c, b = s.b;
        const Soft_Clay_Resistance u = Soft_Clay_Ultimate(c, b, s.gamma, s.J, s.z, s.ze, 1.0);
        PY_Level_Resistance r{u.pu, u.N_flat > 9.0};
        if (!s.cyclic) return r;
        const double xr = 6.0 * c * b / (s.gamma * b + s.J * c);
        r.pu = kCyclicPlateau * u.pu * (xr > 0.0 ? std::min(s.ze / xr, 1.0) : 1.0);
        return r;
    }
};

struct Matlock_Curve : Soft_Clay_Curve {
    static bool Build(const PY_Node& n, Matlock_Curve& cv, PY_Warnings& w) { return Build_With(kMatlock, n, cv, w); }
};
struct Soft_Clay_With_J_Curve : Soft_Clay_Curve {
    static bool Build(const PY_Node& n, Soft_Clay_With_J_Curve& cv, PY_Warnings& w) {
        return Build_With(kWithJ, n, cv, w);
    }
};

bool Soft_Clay_Curve::Build_With(const Soft_Clay_Texts& t, const PY_Node& n, Soft_Clay_Curve& cv, PY_Warnings& w) {
    const bool us = n.units == IUNITS_USCS;
    cv.t = &t;

    const double slope = std::fabs(n.slope);
    if (slope >= kPiOver4) return Write_Slope_Too_Steep(n.L, "soft clay");
    const Clay_Slope factors = Clay_Slope_Factors(n.side, n.slope, kRootHalf11Digits);
    cv.f_down = factors.Fa;   // moving the way the ground falls
    cv.f_up = factors.Fb;     // against it
    const double zeq_threshold = us ? -1e-8 : -2.54e-10;

    const double b = n.b, xv = n.xv, z = n.z;
    const double c = fn_c(xv);
    if (Run_Failed()) return false;
    const bool at_point = soil_queries().b_AtNode;
    const double gamma = fn_Avg_Gamma_to_Depth(xv);
    if (Run_Failed()) return false;
    const double J = t.with_j ? fn_J_at_Depth(xv) : soil_state().J_Default;
    if (Run_Failed()) return false;

    double e50 = 0.0;
    auto take_e50 = [&]() {
        e50 = fn_e50k(xv);
        if (e50 <= 0.0 && !Default_Epsilon_50(c, e50)) return Stop_Without_End_Line(t.missing_e50_status);
        return true;
    };
    if (!t.with_j && !take_e50()) return false;
    if (!at_point) {
        if (us && c > 8.680555555555555) w.add(-3041);
        else if (n.units == IUNITS_SI && c > 59.850323725416665) w.add(-3042);
    }
    // The top node of a layer may sit on an interface with a soil of no
    // strength; below it the clay needs one.
    if (!n.first_in_layer && c < 1e-10) return Write_Zero_Cohesion_Error(t);
    if (t.with_j && !take_e50()) return false;

    cv.c = c;
    cv.gamma = gamma;
    cv.J = J;
    cv.e50 = e50;
    cv.cyclic = n.cyclic;
    cv.Xr = std::max(2.5 * b, 6.0 * b * c / (gamma * b + J * c));
    cv.zeq = fn_Equivalent_Depth(n.L, xv, z, zeq_threshold);
    if (!t.with_j && n.L > 1 && xv > cv.Xr) cv.zeq = z;
    // The overburden term uses the true depth, the wedge term the equivalent one.
    cv.F = Sloping_Ground_Factor(n.side, n.slope, cv.f_down, cv.f_up);
    const Soft_Clay_Resistance u = Soft_Clay_Ultimate(c, b, gamma, J, z, cv.zeq, slope > kLevel ? cv.F : 1.0);
    cv.N_flat = u.N_flat;
    cv.pu = u.pu;
    cv.pc = kCyclicPlateau * cv.pu;
    cv.pz = cv.pc * cv.zeq / cv.Xr;
    if (!t.with_j) cv.pz = std::min(cv.pc, cv.pz);
    cv.y50 = 2.5 * e50 * b;
    // pu / y50 is already force per length per length in every unit system.
    cv.E_limit = kTangentP * cv.pu / (kTangentSpan * cv.y50);
    return true;
}

PY_Point Soft_Clay_Curve::Printed_Point(int i, double pm, double ym) const {
    const double y = Point_In_Y50(*t, cyclic, i) * y50;
    return {y * ym, p(y) * pm};
}

void Soft_Clay_Curve::Report(const PY_Node& n, PY_Report& r) const {
    const PY_Report_Units units = py_Report_Units(n.units);
    const bool us = units.us;
    const int u = us ? 0 : 1;
    const double to_depth = units.to_depth;
    const std::string_view depth_unit = units.depth, line_load = units.line_load;
    const bool cycles = n.cycles >= 2.0;
    const double b = n.b;
    r.title = cycles ? t->title_cyclic : t->title_static;
    r.line8_tail = t->line8[u];
    r.integer("Soil Layer Number", n.L);
    r.layer_top();
    r.real("Depth of p-y curve below pile head", n.xv * to_depth, 3, depth_unit);
    r.real("Depth of p-y curve below ground surface", n.z * to_depth, 3, depth_unit);
    r.real("Equiv. depth of p-y curve below ground surface", zeq * to_depth, 3, depth_unit);
    r.slope_lines();
    if (!t->with_j) {
        if (us) r.real("Pile diameter", b, 3, "in");
        else r.real("Pile diameter", b * 1000.0, 3, "mm");
        r.real("Average effective unit weight", gamma, 5, us ? "pci" : "kN/m3");
        if (us) r.real("Average effective unit weight", gamma * 1728.0, 3, "pcf");
        r.real("Undrained cohesion", c, 3, us ? "psi" : "kPa");
        if (us) r.real("Undrained cohesion", c * 144.0, 3, "psf");
        r.real("Epsilon_50", e50, 4);
        r.real("J (default value)", J, 4);
        r.real("Transition depth Xr", Xr * to_depth, 3, depth_unit);
        r.real("Static pu_s for flat ground", N_flat * c * b, 3, line_load);
        r.real("Static pu_d for flat ground", 9.0 * c * b, 3, line_load);
    } else {
        if (us) {
            r.real("Pile diameter", b, 3, "in");
            r.real("Average effective unit weight", gamma * 1728.0, 5, "pcf");
            r.real("Undrained cohesion", c * 144.0, 3, "psf");
        } else {
            r.real("Pile diameter", b * 1000.0, 3, "mm");
            r.real("Average effective unit weight", gamma, 5, "kN/m3");
            r.real("Undrained cohesion", c, 3, "kPa");
        }
        r.real("Epsilon_50", e50, 3);
        r.real("J parameter", J, 3);
        r.real("pu_s", N_flat * c * b, 3, line_load);
        r.real("pu_d", 9.0 * c * b, 3, line_load);
    }
    r.real("y_50", y50, 5, us ? "in" : "m");
    r.real("p-multiplier", n.pm, 3);
    r.real("y-multiplier", n.ym, 3);
    if (cycles) {
        if (t->with_j) r.integer("Number of cycles of loading", n.cycles);
        else r.real("Number of cycles of loading", std::trunc(n.cycles), 0, "cycles");
    }

    r.plot_line7(n.two_directions ? t->line7_two[u] : t->line7_one[u]);

    const bool slope_positive = n.slope > kLevel;
    r.real("Positive-y Sloping Ground Factor", slope_positive ? f_down : f_up, 3);
    r.real("Negative-y Sloping Ground Factor", slope_positive ? f_up : f_down, 3);
    r.real("Sloping Ground Factor", F, 3);
    r.real(t->with_j ? "pu_static" : "Positive-y, static pu", pu, 3, line_load);
    if (cycles) r.real(t->with_j ? "pu_cyclic" : "Positive-y, cyclic pu", pc, 3, line_load);
    r.table_header();
}

}  // namespace

extern const PY_Curve_Kind kSoft_Clay_Curve = Make_PY_Curve_Kind<Matlock_Curve>(true);
extern const PY_Curve_Kind kSoft_Clay_J_Curve = Make_PY_Curve_Kind<Soft_Clay_With_J_Curve>(true);

bool Compute_py_Soft_Clay(int L) { return Run_py_Criterion(kSoft_Clay_Curve, L); }

bool Compute_py_Soft_Clay_J(int L) { return Run_py_Criterion(kSoft_Clay_J_Curve, L); }

}  // namespace kavro
