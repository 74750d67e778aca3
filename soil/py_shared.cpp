#include "soil/py_shared.h"

#include <cmath>
#include <string>

#include "base/channels.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/node_model.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "input/loading.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/soil_state.h"

namespace kavro {

PYCriterionData& py_data() { return Module_Storage<PYCriterionData>::get(); }

namespace {

// A friction angle below this at an interface counts as not given.
constexpr double kUnsetPhi = 1e-20;

[[nodiscard]] bool Write_Input_Data_Error_4(double x) {
    const int units = options().IUNITS;
    // The report keeps the trailing blanks of the second line; the
    // run-message file does not.
    const std::string_view line2 = "An error was detected that is related to an incompatibility";
    for (Channel* ch : {&report(), &messages()}) {
        const bool rep = ch == &report();
        ch->write().nl().a("**** Input Data Error No. 4 ****").nl();
        ch->write().a(line2).a(rep ? "                 " : "");
        ch->write().a("between the input data defining the embedment of the pile and");
        ch->write().a("the maximum depth of the soil shear strength data.").nl();
        {
            Record problem = ch->write();
            problem.a("Problem:  The value for a pile station depth is ");
            if (units == IUNITS_USCS) problem.f(x / 12.0, 0, 3).a(rep ? " feet." : " feet");
            else if (units == IUNITS_SI) problem.f(x, 0, 3).a(rep ? " meters." : " meters");
        }
        ch->write().a("This depth is below the deepest extent of the input data for");
        ch->write().a("soil friction angle versus depth.").nl();
        ch->write().a("Solution:  Please revise the input data by either extending ");
        ch->write().a("the maximum depth for soil friction angle or shorten the ");
        ch->write().a("pile to correct this problem.").nl();
    }
    return Stop_Input_Error(4);
}

[[nodiscard]] bool Write_Input_Data_Error_15(double x) {
    const int units = options().IUNITS;
    for (Channel* ch : {&messages(), &report()}) {
        const bool rep = ch == &report();
        ch->write().nl().a("**** Input Data Error No. 15 ****").nl();
        ch->write().a("An error was encountered due to an incompatibility between the data ");
        ch->write().a("defining pile penetration depth and effective unit weights versus depth. ").nl();
        if (units == IUNITS_USCS)
            ch->write().a("Problem:  The value for a pile nodal depth is ").f(x / 12.0, 0, 4).a(rep ? " ft" : " feet.");
        else if (units == IUNITS_SI)
            ch->write().a("Problem:  The value for a pile nodal depth is ").f(x, 0, 4).a(rep ? " m " : " meters. ");
        if (rep) {
            ch->write().a("          The pile penetration depth is below the deepest extent of the input ");
            ch->write().a("          data for effective unit weight versus depth.").nl();
        } else {
            ch->write().a("          This depth is below the deepest extent of the input data for");
            ch->write().a("          effective unit weight versus depth.").nl();
        }
        ch->write().a("Solution: Please revise the input data by either extending the maximum");
        ch->write().a("          depth for effective unit weight or shorten the length of pile");
        ch->write().a("          to be within the range of defined soil layers.").nl();
    }
    return Stop_Input_Error(15);
}

}  // namespace

double fn_PMult_at_Depth(double x) {
    const PYModifierTable& tab = problem_data().PY_Modifier_Table;
    const int n = tab.Num_Points;
    const auto& D = tab.Depth;
    const auto& P = tab.P_Multiplier;
    // A single row gives no depth range to apply it over ("UsePYModifiers YES"
    // with no modifier block leaves one unset row): no group action.
    if (!options().b_UsePYModifiers || n < 2) return 1.0;
    if (x < D[1] || x > D[n]) return 1.0;
    int i = First_Point_At_Or_Below(D, 2, n, x);
    if (i == 0) i = n;   // a depth that is not a number
    if (x == D[n]) return P[i];
    if (x == D[i]) return D[i + 1] == D[i] ? P[i + 1] : P[i];   // a step: the value below it
    return Interpolate_Difference_First(x, D[i - 1], D[i], P[i - 1], P[i]);
}

double fn_Phi_at_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Layer_Points;
    const auto& P = sp.Layer_Point_Depth;
    const auto& F = sp.Layer_Phi;
    const int i = First_Point_At_Or_Below(P, 2, n, x);
    if (i == 0) {
        if (n >= 1 && x - P[n] <= kDepthTolerance) return F[n];
        // A value query: the status carries the error, the caller tests Run_Failed().
        static_cast<void>(Write_Input_Data_Error_4(x));
        return 0.0;
    }
    if (x == P[n]) return F[i];
    if (x == P[i]) {
        if (P[i + 1] != P[i]) return F[i];
        // An interface: the mean of the two layers, or the one that has a value.
        const double a = F[i], c = F[i + 1];
        if (x == pile_sections().Pile_Length) return a;
        double r = (a + c) * 0.5;
        if (a < kUnsetPhi) r = c;
        if (c < kUnsetPhi) r = a;
        return r;
    }
    return Interpolate_Difference_First(x, P[i - 1], P[i], F[i - 1], F[i]);
}

double fn_Avg_Gamma_to_Depth(double x) {
    const SoilProfile& sp = soil_profile();
    const int n = sp.Num_Unit_Weight_Points;
    const auto& Zw = sp.Unit_Weight_Point_Depth;
    const auto& W = sp.Layer_Unit_Weight;
    if (sp.Ground_Surface_Depth > x) return 0.0;
    const double z = x - sp.Ground_Surface_Depth;
    if (n >= 2 && z < 1e-6) {
        for (int k = 1; k <= n; ++k)
            if (W[k] > 0.0) return W[k];
        return W[n];
    }
    double sum = 0.0;
    for (int i = 2; i <= n; ++i) {
        if (Zw[i] > x) {
            if (Zw[i] - Zw[i - 1] < 1e-6) return sum;
            const double wx = Interpolate_Difference_First(x, Zw[i - 1], Zw[i], W[i - 1], W[i]);
            return sum + 0.5 * (W[i - 1] + wx) * (x - Zw[i - 1]) / z;
        }
        sum += 0.5 * (W[i - 1] + W[i]) * (Zw[i] - Zw[i - 1]) / z;
    }
    // A millionth of an increment below the last point is round-off in the
    // node depths, still the profile's end.
    if (n < 1 || x <= Zw[n] || x - Zw[n] < 1e-6 * nodes().Increment_Length) return sum;
    // A value query: the status carries the error, the caller tests Run_Failed().
    static_cast<void>(Write_Input_Data_Error_15(x));
    return sum;
}

double fn_Layer_k_at_Depth(int L, double xv) {
    SoilProfile& sp = soil_profile();
    if (sp.Layer_k_Bottom[L] <= 0.0) sp.Layer_k_Bottom[L] = sp.Layer_k_Top[L];
    const double top = sp.Layer_k_Top[L], bottom = sp.Layer_k_Bottom[L];
    if (top == bottom) return top;
    return Interpolate_Difference_First(xv, sp.XLayerTop[L], sp.XLayerBottom[L], top, bottom);
}

bool Sand_Layer_k_Given(int L, double xv, double& k) {
    SoilProfile& sp = soil_profile();
    k = 0.0;
    if (sp.Layer_k_Top[L] <= 0.0) {
        sp.Layer_k_Top[L] = sp.Layer_k_Bottom[L] = 0.0;
        return false;
    }
    k = fn_Layer_k_at_Depth(L, xv);
    return true;
}

bool Write_Slope_Too_Steep(int L, std::string_view criteria) {
    std::string text = "The ground slope is too steep for the ";
    text.append(criteria).append(" criteria of layer ").append(std::to_string(L)).append(".");
    Write_Message_And_Report({"", "", "**** Input Data Error No. 6 ****", "", text, ""});
    return Stop_Input_Error(6);
}

void Write_Slope_Above_Friction(Channel& ch, int L, double slope_deg, double phi_deg) {
    ch.write().a("In this case, for layer ").i(L).a(" the ground slope angle is ").f(slope_deg, 0, 2).a(" degrees ");
    ch.write().a("and is greater than the friction angle of ").f(phi_deg, 0, 2).a(" degrees. ").nl();
    ch.write().a("The friction angle of this soil must be higher than the ground slope angle in order to run.");
}

CurveDepths Curve_Depths(int j) {
    const NodeModel& nm = nodes();
    CurveDepths d;
    if (In_Report_Mode()) {
        // A printed curve stands at its depth, along the pile and below the
        // head alike.
        d.x = d.xv = py_data().PY_Output_Node_Depth[j];
    } else {
        d.x = nm.Node_Depth[j];
        d.xv = nm.Node_Vertical_Depth[j];
    }
    d.z = d.xv - soil_profile().Ground_Surface_Depth;
    return d;
}

double fn_Equivalent_Depth(int L, double xv, double z, double threshold) {
    if (L <= 1) return z;
    const SoilProfile& sp = soil_profile();
    double zeq = soil_state().Num_Rock_Layers_Above == 0 ? soil_state().X_Eq[L] + (xv - sp.XLayerTop[L]) : z;
    if (sp.XLayerBottom[1] < threshold || sp.XLayerBottom[2] < threshold) zeq = xv - sp.XLayerTop[1];
    return zeq;
}

double Direction_Sign(int j, int k) {
    if (In_Report_Mode() && py_data().Move_Direction_Count == 2) return k == 1 ? 1.0 : -1.0;
    return nodes().Deflection[j];
}

void Set_Soil_Movement_Load(int j) {
    const AnalysisOptions& o = options();
    if (!o.b_UseSoilMovement_One && !o.b_UseSoilMovement_All) return;
    NodeModel& nm = nodes();
    nm.Node_Lateral_Load[j] = nm.Node_Soil_Movement[j] * nm.Soil_Modulus[j] + nm.Node_Distributed_Load[j];
}

PY_Report_Units py_Report_Units(int units) {
    PY_Report_Units u;
    u.us = units == IUNITS_USCS;
    u.to_depth = u.us ? 1.0 / 12.0 : 1.0;
    u.depth = unit_labels().Unit_Depth.trimmed();
    u.length = u.us ? "in" : "m";
    u.line_load = u.us ? "lb/in" : "kN/m";
    return u;
}

void py_Report_Layer_Head(const PY_Node& n, PY_Report& r) {
    const UnitLabels& ul = unit_labels();
    r.integer("Soil Layer Number", n.L, 10);
    r.layer_top();
    r.curve_depths();
    if (n.units == IUNITS_USCS) r.real("Pile diameter", n.b, 3, ul.Unit_Length.trimmed());
    else r.real("Pile diameter", 1000.0 * n.b, 3, ul.Unit_Dimension.trimmed());
}

void Write_py_Title(std::string_view title, std::string_view rule) {
    Record r = report().write();
    r.nl(2).a(title);
    if (!rule.empty()) r.nl().a(rule);
    r.nl();
}

void Write_py_Data_Real(std::string_view label, double value, int decimals, std::string_view unit) {
    Record r = report().write();
    r.a(label).t(56).a("= ").f(value, 12, decimals);
    if (!unit.empty()) r.a(" ").a(unit);
}

void Write_py_Data_Int(std::string_view label, long long value, int width) {
    report().write().a(label).t(56).a("= ").i(value, width);
}

void Write_py_Layer_Top_Line(int L, std::string_view word) {
    std::string before = "Depth of top of ";
    before.append(word).append(" ");
    Write_py_Layer_Depth_Line(before, L, " below pile head", soil_profile().XLayerTop[L]);
}

void Write_py_Layer_Depth_Line(std::string_view before, int L, std::string_view after, double depth) {
    const bool us = options().IUNITS == IUNITS_USCS;
    report().write().a(before).i(L).a(after).t(56).a("= ").f(us ? depth / 12.0 : depth, 12, 3).a(" ")
        .a(unit_labels().Unit_Depth.trimmed());
}

void Write_py_Curve_Depth_Lines(double xv, double z) {
    const UnitLabels& ul = unit_labels();
    const bool us = options().IUNITS == IUNITS_USCS;
    const double to_depth = us ? 1.0 / 12.0 : 1.0;
    const std::string_view unit = us ? ul.Unit_Depth.trimmed() : ul.Unit_Length.trimmed();
    Write_py_Data_Real("Depth of p-y curve below pile head", xv * to_depth, 3, unit);
    Write_py_Data_Real("Depth of p-y curve below ground surface", z * to_depth, 3, unit);
}

void Write_py_Plot_Line7(int j, int k, std::string_view body) {
    Record r = plot_file().write();
    r.e(py_data().PY_Output_Node_Depth[j], 15, 7).i(kPYCurvePoints, 5);
    if (k == 0) {
        r.t(105).a("Line 7:  ").a(body).i(j);
        return;
    }
    r.i(k, 5).t(105).a("Line 7:  ").a(k == 1 ? "(+) " : "(-) ").a(body).i(k + 2 * (j - 1));
}

void Write_py_Plot_Line8(int i, double y, double p, std::string_view tail) {
    plot_file().write().e(y, 15, 7).e(p, 15, 7).t(105).a("Line 8(").i(i).a(tail);
}

}  // namespace kavro
