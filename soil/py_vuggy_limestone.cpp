// Vuggy limestone (strong rock) from its uniaxial compressive strength alone:
// a steep initial line, a second line up to the strength of the rock, and a
// residual resistance once the rock has failed.
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/py_coefficients.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {"Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                                        "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y(in), p(lb/in), for vuggy limestone rock",
                                        "): y(m),  p(kN/m),  for vuggy limestone rock"};

// The field tests behind the curve had strengths of 1,000 to 2,500 psi
// (6,895 to 17,237 kPa); half the low end bounds s_u.
constexpr double kLowSuUS = 500.0, kHighQuUS = 2500.0;
constexpr double kLowSuSI = 3447.38, kHighQuSI = 17236.89;

struct Vuggy_Limestone_Curve {
    double b = 0, qu = 0, su = 0, gamma = 0, z = 0;
    double k = 0, y1 = 0, y2 = 0, residual = 0;

    static bool Build(const PY_Node& n, Vuggy_Limestone_Curve& cv, PY_Warnings& w) {
        cv.b = n.b;
        cv.z = n.z;
        cv.qu = fn_c(n.xv);
        if (Run_Failed()) return false;
        cv.su = cv.qu / 2.0;
        cv.gamma = fn_Avg_Gamma_to_Depth(n.xv);
        if (Run_Failed()) return false;

        // The layer's top may lie on an interface with weaker ground.
        if (n.xv > soil_profile().XLayerTop[n.L]) {
            if (n.units == IUNITS_USCS) {
                if (cv.su < kLowSuUS || cv.qu > kHighQuUS) w.add(-308);
            } else {
                if (cv.su < kLowSuSI || cv.qu > kHighQuSI) w.add(-308);
            }
        }

        const double b = cv.b, su = cv.su;
        cv.k = 2000.0 * su;
        cv.y1 = 0.0004 * b;
        cv.y2 = (b * su - 0.8 * b * su) / (100.0 * su) + 0.0004 * b;   // 0.0024 b
        // Once the rock has failed only the overburden wedge resists.
        cv.residual = 0.5 * cv.gamma * b * cv.z;
        return true;
    }

    double p(double y) const {
        if (y < y1) return k * y;
        if (y <= y2) return 0.8 * b * su + 100.0 * su * (y - 0.0004 * b);
        return residual;
    }
    bool Uses_Limiting_Modulus(double y) const { return y < kAtRest; }   // without the p-multiplier
    double Limiting_Modulus(double, double ym) const { return k / ym; }

    // 0, y1, then 15 equal steps up to y2: the two lines before failure.
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double dy = (y2 - y1) / 15.0;
        double y = 0.0;
        if (i == kPYCurvePoints) {
            y = y2;
        } else if (i >= 2) {
            y = 0.0004 * b;
            for (int k = 3; k <= i; ++k) y += dy;
        }
        return {ym * y, pm * p(y)};
    }

    void Report(const PY_Node& n, PY_Report& r) const {
        const bool us = n.units == IUNITS_USCS;
        const int u = us ? 0 : 1;
        r.title = "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
        r.line8_tail = kLine8[u];
        r.integer("Soil Layer Number", n.L);
        r.layer_top();
        r.curve_depths();
        if (us) r.real("Pile diameter", b, 3, "in");
        else r.real("Pile diameter", 1000.0 * b, 3, "mm");
        r.real("Uniaxial compressive strength", qu, 3, us ? "psi" : "kPa");
        r.real("p-multiplier", n.pm, 5);
        r.real("y-multiplier", n.ym, 5);
        r.table_header();
        r.plot_line7(kLine7[u]);
    }
};

}  // namespace

// The rock resists the pile's own deflection: a soil movement neither shifts
// its curve nor loads its nodes.
extern const PY_Curve_Kind kVuggy_Limestone_Curve = Make_PY_Curve_Kind<Vuggy_Limestone_Curve>(false, false);

bool Compute_py_Vuggy_Limestone(int L) { return Run_py_Criterion(kVuggy_Limestone_Curve, L); }

}  // namespace kavro
