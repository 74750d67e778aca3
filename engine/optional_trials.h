// What the optional analyses share in running and reporting their trials.
#pragma once

#include <string_view>

#include "engine/optional_analyses.h"

namespace kavro {

// The moment and shear of largest magnitude along the pile after a converged
// trial (Compute_Node_Response node by node), with their signs and depths. A
// tie goes to the deeper node when ties_to_deeper, else stays with the upper.
struct Trial_Extremes {
    double Max_Moment = 0.0, Max_Moment_Depth = 0.0;
    double Max_Shear = 0.0, Max_Shear_Depth = 0.0;
};
Trial_Extremes Find_Trial_Extremes(bool ties_to_deeper);

// A converged trial of the buckling or length study becomes a point only
// within the deflection limit and strictly within the tolerance: the point
// then holds `value`, the head deflection and the moment and shear of largest
// magnitude (a tie keeps the upper node). False: no point.
bool Make_Trial_Point(double value, TrialPoint& point);

// Plot record of a point: its four values in exponent form, the tag from
// column 105.
void Write_Point_Record(const TrialPoint& q, std::string_view tag);

// Nodes of a trial after the loading cases, on the full pile: the distributed
// load of dist_load_profile (negative: none), and the soil movements of
// profile 0 under option ONE, none otherwise (a case's own profile belongs to
// that case); the trial starts from rest (Start_Case_From_Rest).
void Set_Up_Full_Length_Trial(int dist_load_profile);

// While one lives, the trials bend on the curves of their own thrusts
// (Thrust_Curve_Index): an optional analysis's steps run inside one.
class Optional_Step_Scope {
public:
    Optional_Step_Scope();
    ~Optional_Step_Scope();
    Optional_Step_Scope(const Optional_Step_Scope&) = delete;
    Optional_Step_Scope& operator=(const Optional_Step_Scope&) = delete;
};

// Whether every section has curves at the axial load `load` (lbs or kN) of
// a step. Where one has none, the load is past its axial capacity and no
// step at it has a solution: Runtime Error 59 ends the run, the analysis
// named by `analysis` ("pushover analysis"), and false returns.
[[nodiscard]] bool Check_Step_Thrust(std::string_view analysis, double load);

// The note of an analysis whose steps bent on curves of their own: the
// thrusts among loads[0..n) (lbs or kN) that have step curves, each once;
// nothing where every step took listed curves.
void Write_Step_Curves_Note(const double* loads, int n);

// The test switch's call for step c, once it has converged (a buckling
// trial: once it is a point).
void Step_Results_Written(int c);

// Unit labels without their trailing blanks.
std::string_view Force_Unit();
std::string_view Length_Unit();

// A report line: the label, column 56, "= ", the value by Write_Real_Width
// in 12 columns, then a blank and the unit when there is one.
void Write_Value_Line(std::string_view label, double value, std::string_view unit);

}  // namespace kavro
