// Loess: a curve from the cone tip resistance qc alone (Johnson et al.'s
// hyperbola for Kansas loess), degraded with the number of cycles of loading.
// p = Ei y / (1 + (y / yref)(1 + 0.1 exp(-y / yref))), Ei = p_u / yref,
// p_u = 0.409 qc b / (1 + 0.24 ln N). No equivalent depth, no slope rule.
#include <algorithm>
#include <cmath>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/soil_queries.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

constexpr double kYRefUS = 0.117;        // in
constexpr double kYRefSI = 0.0029718;    // m
constexpr double kMaxCycles = 10.1;

// Printed deflections in yref.
constexpr double kPointsInYRef[kPYCurvePoints] = {0,  0.25, 0.5, 0.75, 1,  1.5, 2,  3, 4,
                                                  6, 8,    12,  16,   23, 30,  40, 50};

[[nodiscard]] bool Write_Too_Many_Cycles(int L, double cycles) {
    Channel& rep = report();
    rep.write().nl(2).a("**** Input Data Error No. 70 ****").nl();
    rep.write()
        .a("Problem: Soil layer ")
        .i(L)
        .a(" is a loess and the input value for the number of cycles of loading = ")
        .f(cycles, 12, 1);
    rep.write().a("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    rep.write()
        .a("Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.")
        .nl();
    return Stop_On_Error("INP00070", 170);
}

// The ultimate resistance of loess from the cone tip resistance, at depth z
// below the ground surface, pile width b and N cycles of loading (fewer than
// one count as one): the curve's and the layering corrections' alike.
struct Loess_Resistance {
    bool adjusted = false;   // within two widths of the ground surface
    double qc = 0.0;         // cone tip resistance, scaled near the surface
    double pu0 = 0.0;        // 0.409 qc
    double pu = 0.0;         // b pu0 / (1 + 0.24 ln N)
};
Loess_Resistance Loess_Resistance_At(double qc, double b, double z, double cycles) {
    Loess_Resistance r;
    // Near the ground surface the cone resistance overstates the lateral
    // support: within two widths of the surface it is scaled from one half at
    // the surface to the full value at 2b.
    r.adjusted = 2.0 * b > z;
    r.qc = r.adjusted ? qc * (0.5 + z / (4.0 * b)) : qc;
    r.pu0 = 0.409 * r.qc;
    // A job without cycles of loading is one cycle (ln 1 = 0).
    r.pu = b * r.pu0 / (1.0 + 0.24 * std::log(std::max(1.0, cycles)));
    return r;
}

struct Loess_Curve {
    // A job that gives no cycles of loading is one cycle from here on; more
    // than the method's ten (with a margin) ends the run before any node.
    static bool Enter(int L) {
        double& cycles = run_state().Num_Cycles;
        if (!(cycles > 0.0)) cycles = 1.0;
        if (cycles > kMaxCycles) return Write_Too_Many_Cycles(L, cycles);
        return true;
    }

    double qc = 0, pu0 = 0, pu = 0, Ei = 0, yref = 0;
    bool adjusted = false;

    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        return {Loess_Resistance_At(fn_Qc_at_Depth(s.L, s.units, s.x), s.b, s.z, s.cycles).pu, false};
    }

    static bool Build(const PY_Node& n, Loess_Curve& cv, PY_Warnings&) {
        const Loess_Resistance r = Loess_Resistance_At(fn_Qc_at_Depth(n.L, n.units, n.xv), n.b, n.z, n.cycles);
        cv.adjusted = r.adjusted;
        cv.qc = r.qc;
        cv.pu0 = r.pu0;
        cv.pu = r.pu;
        cv.yref = n.units == IUNITS_USCS ? kYRefUS : kYRefSI;
        cv.Ei = cv.pu / cv.yref;
        return true;
    }

    double p(double y) const {
        const double r = y / yref;
        return Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
    }
    // At zero deflection the secant is the initial slope.
    bool Uses_Limiting_Modulus(double y) const { return y <= 0.0; }
    double Limiting_Modulus(double pm, double ym) const { return pm * Ei / ym; }
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double y = kPointsInYRef[i - 1] * yref;
        return {ym * y, pm * p(y)};
    }
    void Report(const PY_Node& n, PY_Report& r) const {
        const PY_Report_Units u = py_Report_Units(n.units);
        const UnitLabels& ul = unit_labels();
        r.title = "p-y Curve for Loess";
        r.line8_tail = u.us ? "): y(in), p(lb/in), for Loess" : "): y(m),  p(kN/m),  for Loess";
        py_Report_Layer_Head(n, r);
        r.real(adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", qc, 3, ul.Unit_Stress.trimmed());
        r.real("Initial Modulus, Ei", Ei, 3, ul.Unit_Stress.trimmed());
        r.real("p_u0", pu0, 3, ul.Unit_Stress.trimmed());
        r.real("p_u", pu, 3, ul.Unit_Line_Load.trimmed());
        r.real("Number of Cycles of Loading", std::trunc(n.cycles), 0, "cycles");
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.table_header();
        r.plot_line7(u.us ? "Loess p-y curve depth (in), no. p-y points on curve no. "
                          : "Loess p-y curve depth (m), no. p-y points on curve no. ");
    }
};

}  // namespace

extern const PY_Curve_Kind kLoess_Curve = Make_PY_Curve_Kind<Loess_Curve>(false);

bool Compute_py_Loess(int L) { return Run_py_Criterion(kLoess_Curve, L); }

}  // namespace kavro
