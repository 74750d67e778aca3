// User-input p-y curves: at every node the curves given at the layer's top and
// bottom are read at the node's deflection and interpolated by depth.
#include "soil/py_user_curves.h"

#include <cmath>

#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/pile_queries.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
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

void Compute_py_User_Input(int L) {
    PYCriterionData& d = py_data();
    if (d.Layer_Last_Node < d.Layer_First_Node) return;
    const SoilProfile& sp = soil_profile();
    NodeModel& nm = nodes();
    const bool us = options().IUNITS == IUNITS_USCS;
    const int top = 2 * L - 1, bottom = 2 * L;
    const UserPYCurve& T = sp.User_py_Curves[top];
    const UserPYCurve& B = sp.User_py_Curves[bottom];

    // p at deflection y0 for a node at depth x along the pile. Interpolation
    // is by the along-pile depth between the curves' vertical depths, so a
    // battered pile's node past the bottom curve depth gets no soil.
    auto p_at = [&](double y0, double x) {
        double p = 0.0;
        bool inside = false;
        fn_Interp_If_Bracketed(x, T.Depth, B.Depth, fn_User_py_p_at_y(y0, top), fn_User_py_p_at_y(y0, bottom), p,
                               inside);
        return p;
    };

    for (int j = d.Layer_First_Node; j <= d.Layer_Last_Node; ++j) {
        const CurveDepths cd = Curve_Depths(j);
        Get_Pile_Props_at_Depth(cd.x);
        const double b = pile_props().Pile_Width;
        d.PY_Work[1] = b;
        const double pm = fn_PMult_at_Depth(cd.xv);
        if (Run_Failed()) return;
        const double ym = fn_YMult_at_Depth(cd.xv);
        if (Run_Failed()) return;

        if (!In_Report_Mode()) {
            const double y0 = std::fabs(nm.Deflection[j] - nm.Node_Soil_Movement[j]) / ym;
            if (std::fabs(y0) < 1e-14) {
                // The secants to each curve's second point, by depth; no multipliers.
                double s = 0.0;
                bool inside = false;
                fn_Interp_If_Bracketed(cd.x, T.Depth, B.Depth, T.p[2] / T.y[2], B.p[2] / B.y[2], s, inside);
                nm.Soil_Modulus[j] = s;
            } else {
                nm.Soil_Modulus[j] = pm * p_at(y0, cd.x) / (ym * y0);
            }
            Set_Soil_Movement_Load(j);
            continue;
        }

        const UnitLabels& ul = unit_labels();
        Write_py_Title("p-y Curve Computed by Interpolation Between User-input Curves");
        Write_py_Data_Int("Soil Layer Number", L, 12);
        Write_py_Layer_Top_Line(L);
        Write_py_Curve_Depth_Lines(cd.xv, cd.z);
        if (us) Write_py_Data_Real("Pile diameter", b, 3, ul.Unit_Length.trimmed());
        else Write_py_Data_Real("Pile diameter", 1000.0 * b, 3, ul.Unit_Dimension.trimmed());
        Write_py_Data_Real("p-multiplier", pm, 3);
        Write_py_Data_Real("y-multiplier", ym, 3);
        Write_py_Table_Header(options().IUNITS);
        Write_py_Plot_Line7(j, 0, kLine7[us ? 0 : 1]);
        for (int i = 1; i <= kPYCurvePoints; ++i) {
            const double y0 = Printed_Deflection(i, b);
            Write_py_Curve_Point(i, ym * y0, pm * p_at(y0, cd.x), kLine8[us ? 0 : 1]);
        }
    }
}

extern const PY_Curve_Kind kUser_py_Curve = {.whole_layer = Compute_py_User_Input};

}  // namespace kavro
