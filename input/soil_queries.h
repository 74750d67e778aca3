// Soil properties at a depth, every one of them: the point values of the soil
// profile turned into values at any depth below the pile head, in working
// units, for the layer checks, the layering corrections and the criteria.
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


// ---- the profiles the p-y criteria read ----------------------------------------

// The p-multiplier of the p-y modifier table at depth x below the pile head;
// 1 where the table does not apply (option off, fewer than 2 points, outside
// the table's depths).
double fn_PMult_at_Depth(double x);
// Friction angle in degrees at depth x. Input Data Error 4 below the profile.
double fn_Phi_at_Depth(double x);
// Mean effective unit weight between the ground surface and depth x.
// Input Data Error 15 below the profile.
double fn_Avg_Gamma_to_Depth(double x);

// Subgrade modulus k of layer L at vertical depth xv: Layer_k_Top and
// Layer_k_Bottom linear over the layer. A bottom of 0 or less is taken as not
// given: the top value holds over the layer. The caller decides what a top of
// 0 or less means.
double fn_Layer_k_at_Depth(int L, double xv);
// The same for a sand layer: false (k = 0) when the layer gives no k, a top
// of 0 or less: the default serves.
bool Sand_Layer_k_Given(int L, double xv, double& k);


// The profiles of the rocks: weak rock's RQD, k_rm and initial modulus,
// massive rock's intact and mass moduli and Poisson's ratio.
// RQD in percent at depth x, over Layer_RQD. Input Data Error 31 below the
// profile (a depth within kDepthTolerance of its last point takes that
// point's value), Input Data Error 49 for a value outside 0 to 100; 0 after
// an error.
double fn_RQD_at_Depth(double x);
// k_rm of layer L at depth x, over Layer_krm; never fails.
double fn_krm_at_Depth(int L, double x);
// Eir of layer L at depth x, linear between its top and bottom values; a
// bottom value of 0 or less is the top's. Runtime Error 20 for a layer of no
// thickness; 0 after it.
double fn_Eir_at_Depth(int L, double x);

// The initial modulus of layer L at its top and bottom; a bottom of 0 or
// less is not given, and the top value holds over the layer (interpolating
// towards 0 would take the support away).
void Layer_Eir(int L, double& top, double& bottom);
// Intact rock modulus of layer L at depth x, linear between its top and bottom.
double fn_RockProp_at_Depth_X(int L, double x);
// Poisson's ratio of layer L at depth x, with its input checks (Input Errors
// 83 to 86); 0 after an error, with the run status set.
double fn_Poisson_at_Depth(int L, double x);
// The rock mass modulus given for layer L at depth x (0: none), with its
// input checks (Input Errors 87 to 89); 0 after an error.
double fn_Rock_Mass_Modulus_at_Depth(int L, double x);

}  // namespace kavro
