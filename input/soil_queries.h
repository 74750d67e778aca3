// Soil properties at a depth: the point values of the soil profile turned into
// values at any depth below the pile head, in working units.
//
// Depths between two points are interpolated linearly; a depth above the first
// point is extrapolated from the first two. At a layer interface (two points at
// one depth) each query has its own rule for joining the values of the two
// layers. The queries read the job model only, apart from the side values
// below; on an error they return 0 with the run status set.
#pragma once

#include "input/soil_models.h"

namespace kavro {

// Depths closer than this are one depth (layer interfaces, the profile's end):
// the strength queries' tolerance, which the other queries that meet the pile
// tip share.
constexpr double kDepthTolerance = 1e-6;

// The class of a soil model code; c_at_interface decides a model whose class
// goes by strength ("Cem Silt": cohesive when its strength at the interface
// point is above 0).
int fn_Soil_Class(int soil_model_index, double c_at_interface);

// c at an interface from the upper layer's bottom value a and the lower
// layer's top value b, by the two layers' classes. False for a pair with no
// rule (any layer without a criterion, and the pairs of two unlike curve
// types), for which the strength is undefined.
bool Interface_Strength(int class_above, int class_below, double a, double b, double& c);

// Side values left by the queries, read by the criteria right after a call.
struct QcWork {
    double Qc = 0.0;         // the last result of fn_Qc_at_Depth
    int i_Top_Point = 0;     // the two depth points it interpolated between
    int i_Bottom_Point = 0;
};
struct SoilQueryState {
    bool b_AtNode = false;   // fn_c: the depth lies on an interior depth point
    QcWork Qc_Work;
};
SoilQueryState& soil_queries();

// Undrained shear strength c (the uniaxial strength of "WeakRock" and "Vuggy
// LS" layers) at depth x. Leaves b_AtNode. Input Data Errors 5 and 60,
// Runtime Error 30 and the interface-not-found status 999.
double fn_c(double x);
// Uniaxial compressive strength of massive rock at depth x, by the same search
// and interface rules as fn_c over Layer_Rock_Qu, a neighbour with a strength
// of its own (clays, weak rock, vuggy limestone) taking it from
// Layer_Cohesion. Leaves b_AtNode. Its own Input Data Errors 5 and 60 and
// Runtime Error 30, and the interface-not-found status 999.
double fn_HB_qu_at_Depth_X(double x);
// Mean c between the ground surface and depth x. Input Data Error 3.
double fn_c_average(double x);
// Epsilon-50 (or k) at depth x.
double fn_e50k(double x);
// The soft-clay J factor at depth x; 0 below the profile.
double fn_J_at_Depth(double x);
// Cone tip resistance of layer L at depth x, linear between the layer's top
// and bottom points; also left in Qc_Work. The unit system is not used.
double fn_Qc_at_Depth(int L, int units, double x);
// The y-multiplier of the p-y modifier table at depth x; 1 where the table
// does not apply.
double fn_YMult_at_Depth(double x);

}  // namespace kavro
