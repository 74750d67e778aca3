// Piedmont residual soil (Simpson and Brown's curve): an initial modulus k
// from one of four field tests, the straight line k b y to y = 0.001 b, then
// k b y (1 - ln(1000 y / b) / (1 + ln 37.5)) to 0.0375 b, flat beyond. No
// equivalent depth, no slope rule.
#include <cmath>
#include <string_view>

#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/units.h"
#include "input/options.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// kPa per psi with the digits the SI forms of the correlations were derived
// with (151.684660449696 is 22 x 6.894757293168): the SI curves follow them,
// not the exact 6.894757293168361.
constexpr double kPiedmontKPaPerPsi = 6.894757293168;
constexpr double kLogBranch = 0.21624703162973105;   // 1 / (1 + ln 37.5)
constexpr double kPlateau = 0.00811202840151955;     // pu / (k b^2)

struct Field_Test {
    std::string_view shown, value_label, unit_us, unit_si;
};
// By test type 1..4: the test as the report names it (after column 56), the
// value's label and its units, which begin with a blank of their own.
constexpr Field_Test kTests[4] = {
    {"= Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m"},
    {"= Cone Penetration Test", "CPT qc", " psi", " kPa"},
    {"= Dilatometer Test", "DMT Edmt", " psi", " kPa"},
    {"= Pressuremeter Test", "DMT Epmt", " psi", " kPa"},
};
// Stress per length, by unit system 1..3.
constexpr std::string_view kModulusUnit[3] = {"psi/in", "kPa/m", "F/L2/L"};

bool Known_Test(int t) { return t >= 1 && t <= 4; }

struct Piedmont_Curve {
    int t = 0;
    double v = 0, k = 0, kb = 0, y1 = 0, yu = 0, pu = 0, b = 0;

    static bool Build(const PY_Node& n, Piedmont_Curve& cv, PY_Warnings&) {
        cv.t = soil_profile().Layer_Field_Test_Type[2 * n.L - 1];
        cv.k = fn_Piedmont_Test_Modulus(n.L, n.units, n.xv);
        cv.v = soil_queries().Qc_Work.Qc;
        cv.b = n.b;
        cv.kb = cv.k * n.b;
        cv.y1 = 0.001 * n.b;
        cv.yu = 0.0375 * n.b;
        cv.pu = kPlateau * cv.k * n.b * n.b;
        return true;
    }

    double p(double y) const {
        if (y < y1) return kb * y;
        if (y < yu) return kb * y * (1.0 - kLogBranch * std::log(1000.0 * y / b));
        return pu;
    }
    // At rest the straight line's slope, without the p-multiplier.
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }
    double Limiting_Modulus(double, double ym) const { return kb / ym; }
    PY_Point Printed_Point(int i, double pm, double ym) const {
        double y = 0.0;
        if (i == 2) y = y1;
        else if (i >= 3 && i <= 15) y = y1 + (i - 2) * (yu - y1) / 14.0;
        else if (i == 16) y = yu;
        else if (i == 17) y = 1.05 * yu;
        return {ym * y, pm * p(y)};
    }
    void Report(const PY_Node& n, PY_Report& r) const {
        const PY_Report_Units u = py_Report_Units(n.units);
        r.title = "p-y Curve Computed Using the Piedmont Residual Soil Criteria";
        r.line8_tail = u.us ? "): y(in), p(lb/in), for Piedmont residual soil"
                            : "): y(m),  p(kN/m),  for Piedmont residual soil";
        py_Report_Layer_Head(n, r);
        if (Known_Test(t)) {
            const Field_Test& f = kTests[t - 1];
            r.text("Type of Field Test", f.shown);
            if (n.units == IUNITS_USCS || n.units == IUNITS_SI)
                r.real(f.value_label, v, 3, n.units == IUNITS_USCS ? f.unit_us : f.unit_si);
        }
        const int unit_row = n.units >= 1 && n.units <= 3 ? n.units : 3;
        r.real("Initial p-y Modulus from Field Tests", k, 3, kModulusUnit[unit_row - 1]);
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.table_header();
        r.plot_line7(u.us ? "Piedmont residual p-y curve depth (in), no. p-y points on curve no. "
                          : "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ");
    }
};

}  // namespace

double fn_Piedmont_Test_Modulus(int L, int units, double D) {
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1, bottom = 2 * L;
    const int t = sp.Layer_Field_Test_Type[top];
    QcWork& w = soil_queries().Qc_Work;
    w.i_Top_Point = top;
    w.i_Bottom_Point = bottom;
    w.Qc = 0.0;
    const bool us = units == IUNITS_USCS, si = units == IUNITS_SI;
    if (!Known_Test(t) || (!us && !si)) return 0.0;
    const auto& P = sp.Layer_Point_Depth;
    const auto& V = t == 1 ? sp.Layer_SPT_N : t == 2 ? sp.Layer_Cone_Qc : t == 3 ? sp.Layer_Dilatometer_Modulus
                                                                                  : sp.Layer_Pressuremeter_Modulus;
    const double v = V[top] + (D - P[top]) / (P[bottom] - P[top]) * (V[bottom] - V[top]);
    w.Qc = v;
    // The SI forms are the US correlations with 1 psi = 6.894757293168 kPa
    // and 1 in = 0.0254 m.
    switch (t) {
        case 1: return us ? 22.0 * v : v * 151.684660449696 / kMetresPerInch;
        case 2: return us ? 0.813581360593824 * v : v * 0.813581360593824 / kMetresPerInch;
        case 3: return us ? 0.076 * v : v / kPiedmontKPaPerPsi * 0.52400155404 / kMetresPerInch;
        default: return us ? 0.235 * v : v / kPiedmontKPaPerPsi * 1.6202679631499999 / kMetresPerInch;
    }
}

extern const PY_Curve_Kind kPiedmont_Curve = Make_PY_Curve_Kind<Piedmont_Curve>(false);

bool Compute_py_Piedmont_Residual(int L) { return Run_py_Criterion(kPiedmont_Curve, L); }

}  // namespace kavro
