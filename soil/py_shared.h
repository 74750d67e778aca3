// What the p-y criteria share: the set-up data the dispatcher hands to a
// criterion, the working record of the curve in progress, the routines that
// several criteria call, and the pieces of the criterion contract (curve
// depths, equivalent depth, direction on sloping ground, the soil-movement
// load term, the report and plot lines of a printed curve).
//
// A criterion takes a layer number and works on the nodes Layer_First_Node ..
// Layer_Last_Node. With the run's PY_Report_Mode 0 (solution mode) it stores
// the secant soil modulus of each node; otherwise (report mode) the "nodes"
// are output depths and it prints its data block and a 17-point curve per
// depth and direction. It fails only through the run status. The loops and
// the writing are the shared driver's (soil/py_criterion.h); a criterion is
// its curve.
#pragma once

#include <string_view>

#include "base/indexed.h"
#include "input/options.h"
#include "input/problem_data.h"
#include "input/run_state.h"
#include "input/soil_queries.h"
#include "soil/py_criterion.h"

namespace kavro {

class Channel;

constexpr int kPYCurvePoints = 17;

struct PYCriterionData {
    // Written by the caller just before a criterion runs.
    int Layer_First_Node = 0;
    int Layer_Last_Node = 0;
    FixedText<10> Soil_Keyword;
    int i_Move_Direction = 0;       // the criterion sets it: 1 positive, 2 negative
    int Move_Direction_Count = 1;   // 2 only while curves are printed on sloping ground

    // Depths of the printed curves while the report pass runs.
    OneBased<double, kMaxPYOutputDepths> PY_Output_Node_Depth;

    // The curves the solution passes have built, by node and side.
    PY_Curve_Cache Curve_Cache;
};
PYCriterionData& py_data();

// Input Data Error 6: the effective slope is too steep for the `criteria`
// ("soft clay", "stiff clay") of layer L, whose factor against the slope,
// cos t / (sqrt 2 cos(45 deg + t)), has no positive finite value from 45
// degrees on.
[[nodiscard]] bool Write_Slope_Too_Steep(int L, std::string_view criteria);

// The lines a sand message adds when the ground slope alone (degrees) is
// steeper than the friction angle phi (degrees) of layer L.
void Write_Slope_Above_Friction(Channel& ch, int L, double slope_deg, double phi_deg);

inline bool In_Report_Mode() { return run_state().PY_Report_Mode != kPYSolutionMode; }

// On entry of a criterion whose curves cannot take every number of cycles:
// the run's count as `usable` makes it, once the layer has nodes (output
// depths) to build curves for. It stays so for the rest of the call, and the
// criteria below read it so.
void Set_Usable_Cycle_Count(double (*usable)(double cycles));
// A count that is not above 0 is one cycle.
double At_Least_One_Cycle(double cycles);

// Depths of the curve at node (report mode: output depth) j: x along the pile,
// xv the vertical depth below the pile head, z below the ground surface.
struct CurveDepths {
    double x = 0.0, xv = 0.0, z = 0.0;
};
CurveDepths Curve_Depths(int j);

// Equivalent depth below the ground surface of a curve of layer L at depth xv
// (z below the ground surface): measured from the layer top's equivalent depth
// unless rock lies above; from the top of the profile when layer 1 or 2 ends
// above the pile head (bottom below `threshold`).
double fn_Equivalent_Depth(int L, double xv, double z, double threshold);

// The deflection sign that picks the sloping-ground factor of node j in
// direction k: the deflection in solution mode, +1 / -1 for the two printed
// directions.
double Direction_Sign(int j, int k);

// The units a printed curve's data lines take: US customary depths in feet
// (working inches / 12); lengths, line loads as the job's working units.
struct PY_Report_Units {
    bool us = false;
    double to_depth = 1.0;
    std::string_view depth, length, line_load;
};
PY_Report_Units py_Report_Units(int units);

// The head of a printed curve's data block: "Soil Layer Number" (10 columns),
// the depth of the layer top, the curve's depths below the pile head and the
// ground surface, and the pile diameter (in, or mm in SI).
void py_Report_Layer_Head(const PY_Node& n, PY_Report& r);

// Report mode. Title block: two empty lines, the title, the rule under it
// when there is one, an empty line.
void Write_py_Title(std::string_view title, std::string_view rule = {});
// Data lines: label, column 56, "= ", the value in 12 columns, a blank and the
// unit when there is one; `or_e`: in exponent form where the fixed field
// cannot hold the value.
void Write_py_Data_Real(std::string_view label, double value, int decimals, std::string_view unit = {},
                        bool or_e = false);
void Write_py_Data_Int(std::string_view label, double value, int width = 12);
// "Depth of top of Layer L below pile head" (`word` in place of "Layer"), in
// feet (US) or the job's unit.
void Write_py_Layer_Top_Line(int L, std::string_view word = "Layer");
// "<before> L <after>", column 56, "= " and a depth in working units, printed
// as the layer top's.
void Write_py_Layer_Depth_Line(std::string_view before, int L, std::string_view after, double depth);
// "Depth of p-y curve below pile head" (xv) and "... below ground surface"
// (z): feet in US customary jobs, the job's length unit otherwise.
void Write_py_Curve_Depth_Lines(double xv, double z);
// Plot record Line 7 of output depth j in direction k (0: one direction):
// tag "Line 7:  " [+ "(+) " / "(-) "] + body + the curve number.
void Write_py_Plot_Line7(int j, int k, std::string_view body);
// Plot record Line 8 of point i of a printed curve, with the tag "Line 8(" +
// i + tail.
void Write_py_Plot_Line8(int i, double y, double p, std::string_view tail);

}  // namespace kavro
