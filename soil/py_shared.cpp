/*
 * Helpers shared by the p-y criteria: the one criterion data block, slope error text, the depths
 * and direction a curve is built for, equivalent depth under layering, cycle-count and
 * soil-movement adjustments, and the fixed-column lines of the report and plot file. In report
 * mode, Curve_Depths and Direction_Sign read the output depths and the direction count held in
 * py_data, so those must be set before a printing pass. Report data lines tab to column 56 for "=
 * value"; plot lines tab to column 105 for their record tag.
 */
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
#include "input/run_state.h"
#include "input/soil_profile.h"
#include "input/soil_queries.h"
#include "soil/soil_state.h"

namespace kavro {

// Every caller gets the same PYCriterionData from Module_Storage, so values set by one criterion
// are seen by the next.
PYCriterionData& py_data() { return Module_Storage<PYCriterionData>::get(); }

namespace {



}  // namespace






// Writes the error to the messages and report channels, then returns Stop_Input_Error(6), which
// callers pass on as their own result.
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
    // z is the depth below the ground surface; for example, xv 120 with the surface at 24 gives z
    // 96.
    d.z = d.xv - soil_profile().Ground_Surface_Depth;
    return d;
}

// Layer 1 uses z. A deeper layer with no rock above adds its distance below the layer top to
// X_Eq[L]; under rock it uses the true depth z. If either of the first two layer bottoms is
// shallower than threshold, the depth below layer 1's top replaces both.
double fn_Equivalent_Depth(int L, double xv, double z, double threshold) {
    if (L <= 1) return z;
    const SoilProfile& sp = soil_profile();
    double zeq = soil_state().Num_Rock_Layers_Above == 0 ? soil_state().X_Eq[L] + (xv - sp.XLayerTop[L]) : z;
    if (sp.XLayerBottom[1] < threshold || sp.XLayerBottom[2] < threshold) zeq = xv - sp.XLayerTop[1];
    return zeq;
}

// A layer with no nodes (first past last) leaves the run's cycle count alone. Otherwise usable()
// replaces it, so At_Least_One_Cycle turns 0 or a negative count into 1.
void Set_Usable_Cycle_Count(double (*usable)(double cycles)) {
    const PYCriterionData& d = py_data();
    if (d.Layer_First_Node > d.Layer_Last_Node) return;
    double& cycles = run_state().Num_Cycles;
    cycles = usable(cycles);
}

double At_Least_One_Cycle(double cycles) { return cycles <= 0.0 ? 1.0 : cycles; }

// When printing on sloping ground, pass k=1 faces positive and k=2 negative; in every other case
// the node's deflection gives the sign.
double Direction_Sign(int j, int k) {
    if (In_Report_Mode() && py_data().Move_Direction_Count == 2) return k == 1 ? 1.0 : -1.0;
    return nodes().Deflection[j];
}

void Set_Soil_Movement_Load(int j) {
    const AnalysisOptions& o = options();
    if (!o.b_UseSoilMovement_One && !o.b_UseSoilMovement_All) return;
    NodeModel& nm = nodes();
    // Applies only when soil movement is used: for example, movement 0.5 with modulus 200 and
    // distributed load 10 gives 110.
    nm.Node_Lateral_Load[j] = nm.Node_Soil_Movement[j] * nm.Soil_Modulus[j] + nm.Node_Distributed_Load[j];
}

PY_Report_Units py_Report_Units(int units) {
    PY_Report_Units u;
    u.us = units == IUNITS_USCS;
    // US depths are held in inches and printed in feet, hence the 1/12.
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

void Write_py_Data_Real(std::string_view label, double value, int decimals, std::string_view unit, bool or_e) {
    Record r = report().write();
    r.a(label).t(56).a("= ");
    if (or_e) r.fe(value, 12, decimals);
    else r.f(value, 12, decimals);
    if (!unit.empty()) r.a(" ").a(unit);
}

void Write_py_Data_Int(std::string_view label, double value, int width) {
    report().write().a(label).t(56).a("= ").ir(value, width);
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
    // Each record starts with the curve's depth and the fixed point count.
    r.e(py_data().PY_Output_Node_Depth[j], 15, 7).i(kPYCurvePoints, 5);
    // With one direction the tag numbers the curve by j alone.
    if (k == 0) {
        r.t(105).a("Line 7:  ").a(body).i(j);
        return;
    }
    // With two directions, curve k at depth j is numbered k + 2(j-1): depth 3, direction 2 gives
    // 6, so each depth takes two consecutive numbers.
    r.i(k, 5).t(105).a("Line 7:  ").a(k == 1 ? "(+) " : "(-) ").a(body).i(k + 2 * (j - 1));
}

void Write_py_Plot_Line8(int i, double y, double p, std::string_view tail) {
    plot_file().write().e(y, 15, 7).e(p, 15, 7).t(105).a("Line 8(").i(i).a(tail);
}

}  // namespace kavro
