// User-input p-y curves: at every node the curves given at the layer's top and
// bottom are read at the node's deflection and interpolated by depth.
#include "soil/py_user_curves.h"

#include <cmath>

#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/soil_profile.h"
#include "soil/py_criterion.h"
#include "soil/py_dispatch.h"
#include "soil/py_shared.h"

namespace kavro {

namespace {

// [0] US customary, [1] every other unit system.
constexpr std::string_view kLine7[2] = {"User-input p-y curve depth (in), no. p-y points on curve no. ",
                                        "User-input p-y curve depth (m), no. p-y points on curve no. "};
constexpr std::string_view kLine8[2] = {"): y(in), p(lb/in), for user-input p-y curve",
                                        "): y(m),  p(kN/m),  for user-input p-y curve"};

// Printed deflections in pile widths: 0, 0.0002, 0.00125 to 0.015 in twelve
// steps, 0.04, 0.075, 0.1.
double Printed_Deflection(int i, double b) {
    if (i == 1) return 0.0;
    if (i == 2) return 0.0002 * b;
    if (i <= 14) return (i - 2) * 0.00125 * b;
    if (i == 15) return 0.04 * b;
    if (i == 16) return 0.075 * b;
    return 0.1 * b;
}

}  // namespace

double fn_User_py_p_at_y(double y, int c) {
    const UserPYCurve& cv = soil_profile().User_py_Curves[c];
    const int n = cv.Num_Points;
    const auto& Y = cv.y;
    const auto& P = cv.p;
    if (y == Y[1]) return P[1];
    if (y > Y[n]) return P[n];
    int i = n;
    for (int k = 2; k <= n - 1; ++k)
        if (Y[k - 1] < y && y <= Y[k]) { i = k; break; }
    return Interpolate_Difference_First(y, Y[i - 1], Y[i], P[i - 1], P[i]);
}

void fn_Interp_If_Bracketed(double x, double xa, double xb, double qa, double qb, double& q, bool& flag) {
    flag = xa <= x && x <= xb;
    q = flag ? Interpolate_Difference_First(x, xa, xb, qa, qb) : 0.0;
}

namespace {

// The curve at a node: the layer's two curves read at the deflection and
// interpolated by the node's depth along the pile between the curves'
// vertical depths, so a battered pile's node past the bottom curve depth gets
// no soil.
struct User_Curve_At_Depth {
    const UserPYCurve* top = nullptr;
    const UserPYCurve* bottom = nullptr;
    int top_point = 0;
    double x = 0.0, b = 0.0;
    double s = 0.0;   // the secant to each curve's second point, by depth

    // The largest resistance of the layer's curves (their last points),
    // linear between the depths of its top and bottom curves.
    static PY_Level_Resistance Level_Resistance(const PY_Level_Soil& s) {
        const SoilProfile& sp = soil_profile();
        const UserPYCurve& t = sp.User_py_Curves[2 * s.L - 1];
        const UserPYCurve& u = sp.User_py_Curves[2 * s.L];
        const double pt = t.Num_Points > 0 ? t.p[t.Num_Points] : 0.0;
        const double pb = u.Num_Points > 0 ? u.p[u.Num_Points] : 0.0;
        if (u.Depth == t.Depth) return {pt, false};
        return {Interpolate_Difference_First(s.x, t.Depth, u.Depth, pt, pb), false};
    }

    static bool Build(const PY_Node& n, User_Curve_At_Depth& cv, PY_Warnings&) {
        const SoilProfile& sp = soil_profile();
        cv.top_point = 2 * n.L - 1;
        cv.top = &sp.User_py_Curves[cv.top_point];
        cv.bottom = &sp.User_py_Curves[cv.top_point + 1];
        cv.x = n.x;
        cv.b = n.b;
        bool inside = false;
        fn_Interp_If_Bracketed(cv.x, cv.top->Depth, cv.bottom->Depth, cv.top->p[2] / cv.top->y[2],
                               cv.bottom->p[2] / cv.bottom->y[2], cv.s, inside);
        return true;
    }
    double p(double y) const {
        double q = 0.0;
        bool inside = false;
        fn_Interp_If_Bracketed(x, top->Depth, bottom->Depth, fn_User_py_p_at_y(y, top_point),
                               fn_User_py_p_at_y(y, top_point + 1), q, inside);
        return q;
    }
    // At no deflection the secant of the curves' second points, without the
    // multipliers.
    bool Uses_Limiting_Modulus(double y) const { return std::fabs(y) < kAtRest; }
    double Limiting_Modulus(double, double) const { return s; }
    PY_Point Printed_Point(int i, double pm, double ym) const {
        const double y0 = Printed_Deflection(i, b);
        return {ym * y0, pm * p(y0)};
    }
    void Report(const PY_Node& n, PY_Report& r) const {
        const UnitLabels& ul = unit_labels();
        const bool us = n.units == IUNITS_USCS;
        r.title = "p-y Curve Computed by Interpolation Between User-input Curves";
        r.line8_tail = kLine8[us ? 0 : 1];
        r.integer("Soil Layer Number", n.L, 12);
        r.layer_top();
        r.curve_depths();
        if (us) r.real("Pile diameter", b, 3, ul.Unit_Length.trimmed());
        else r.real("Pile diameter", 1000.0 * b, 3, ul.Unit_Dimension.trimmed());
        r.real("p-multiplier", n.pm, 3);
        r.real("y-multiplier", n.ym, 3);
        r.table_header();
        r.plot_line7(kLine7[us ? 0 : 1]);
    }
};

}  // namespace

extern const PY_Curve_Kind kUser_py_Curve = Make_PY_Curve_Kind<User_Curve_At_Depth>(false);

bool Compute_py_User_Input(int L) { return Run_py_Criterion(kUser_py_Curve, L); }

}  // namespace kavro
