// Elastic subgrade: the straight line p = k b y, with the modulus of subgrade
// reaction k linear between the layer's top and bottom values.
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/soil_profile.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"

namespace kavro {

namespace {

// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {
    "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "elastic subgrade p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y(in), p(lb/in), for elastic subgrade",
                                        "): y(m),  p(kN/m),  for elastic subgrade"};

struct Elastic_Subgrade_Curve {
    double k = 0.0, b = 0.0;

    static bool Build(const PY_Node& n, Elastic_Subgrade_Curve& cv, PY_Warnings&) {
        const SoilProfile& sp = soil_profile();
        const int top = 2 * n.L - 1, bottom = 2 * n.L;
        const auto& P = sp.Layer_Point_Depth;
        const auto& K = sp.Layer_Subgrade_Modulus;
        cv.k = Interpolate_Fraction_First(n.xv, P[top], P[bottom], K[top], K[bottom]);
        cv.b = n.b;
        return true;
    }
    double p(double y) const { return k * b * y; }
    // The secant of a straight line is its slope, whatever the deflection.
    bool Uses_Limiting_Modulus(double) const { return true; }
    double Limiting_Modulus(double pm, double ym) const { return pm * k * b / ym; }
    // 0 to 0.2 b in steps of 0.0125 b.
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double y = (i - 1) * 0.0125 * b;
        return {ym * y, pm * k * b * y};
    }
    void Report(const PY_Node& n, PY_Report& r) const {
        const UnitLabels& ul = unit_labels();
        const int u = n.units == IUNITS_USCS ? 0 : 1;
        r.title = "p-y Curve for Elastic Subgrade";
        r.line8_tail = kLine8[u];
        r.integer("Soil Layer Number", n.L, 10);
        r.layer_top();
        r.curve_depths();
        r.real("Pile diameter", b, 3, ul.Unit_Length.trimmed());
        r.real("Elastic subgrade modulus", k, 3, ul.Unit_Weight.trimmed());
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.table_header();
        r.plot_line7(kLine7[u]);
    }
};

}  // namespace

extern const PY_Curve_Kind kElastic_Subgrade_Curve = Make_PY_Curve_Kind<Elastic_Subgrade_Curve>(false);

bool Compute_py_Elastic_Subgrade(int L) { return Run_py_Criterion(kElastic_Subgrade_Curve, L); }

}  // namespace kavro
