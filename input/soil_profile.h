// The soil and rock profile read from the SOIL LAYERS block.
//
// Every layer L contributes two depth points: 2L-1 at its top and 2L at its
// bottom, so at an interface points 2L and 2L+1 hold the same depth. Soil
// parameters are stored per point and interpolated along the points; the
// subgrade modulus k (the initial rock modulus of weak rock) is kept per layer.
#pragma once

#include "base/indexed.h"
#include "input/job_model_key.h"
#include "input/soil_models.h"

namespace kavro {

constexpr int kMaxLayers = 40;
constexpr int kMaxLayerPoints = 80;      // two per layer
constexpr int kMaxUserPYPoints = 49;     // points of one user-input p-y curve

// One user-input p-y curve: deflection y and soil resistance p in the order
// entered, at the depth of its layer's top (odd point) or bottom (even point).
struct UserPYCurve {
    int Num_Points = 0;
    OneBased<double, kMaxUserPYPoints> y, p;
    double Depth = 0.0;
};

struct SoilProfile {
    using Write_Key = Job_Model_Key;   // written by input/ alone (input/job_model_key.h)

    int i_Number_of_Layers = 0;
    double Ground_Surface_Depth = 0.0;   // below the pile head; the top of layer 1

    // Per layer. The tops and bottoms run to 80 so the entry's copy of each
    // bottom into the top of the layer below never writes past the table.
    OneBased<double, kMaxLayerPoints> XLayerTop, XLayerBottom;
    OneBased<int, kMaxLayers> i_SoilLayer_py_Type;            // soil model code (input/soil_models.h)
    OneBased<double, kMaxLayers> Layer_k_Top, Layer_k_Bottom;  // k, or Eir of "WeakRock"

    // Per depth point.
    int Num_Layer_Points = 0;
    OneBased<double, kMaxLayerPoints> Layer_Point_Depth;
    // The effective unit weight profile keeps depth points and a count of its
    // own, always equal to Layer_Point_Depth and Num_Layer_Points.
    int Num_Unit_Weight_Points = 0;
    OneBased<double, kMaxLayerPoints> Unit_Weight_Point_Depth;
    OneBased<double, kMaxLayerPoints> Layer_Unit_Weight;

    OneBased<double, kMaxLayerPoints> Layer_Cohesion;   // c; qu of "WeakRock" and "Vuggy LS"
    OneBased<double, kMaxLayerPoints> Layer_Phi;        // friction angle, degrees
    OneBased<double, kMaxLayerPoints> Layer_E50_or_K;   // Epsilon-50
    OneBased<double, kMaxLayerPoints> Layer_J;
    OneBased<double, kMaxLayerPoints> Layer_SPT_N;      // (N1)60-cs of "HyLiqSnd", N60 of "Piedmont"
    OneBased<double, kMaxLayerPoints> Layer_Cone_Qc;
    OneBased<double, kMaxLayerPoints> Layer_Dilatometer_Modulus;
    OneBased<double, kMaxLayerPoints> Layer_Pressuremeter_Modulus;
    OneBased<int, kMaxLayerPoints> Layer_Field_Test_Type;   // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    OneBased<double, kMaxLayerPoints> Layer_Residual_Strength;
    OneBased<double, kMaxLayerPoints> Layer_RQD;        // percent
    OneBased<double, kMaxLayerPoints> Layer_krm;
    OneBased<double, kMaxLayerPoints> Layer_Rock_Qu;
    OneBased<int, kMaxLayerPoints> Layer_Rock_Type;
    OneBased<double, kMaxLayerPoints> Layer_Poisson_Ratio;
    OneBased<double, kMaxLayerPoints> Layer_GSI;
    OneBased<double, kMaxLayerPoints> Layer_Intact_Rock_Modulus;
    OneBased<double, kMaxLayerPoints> Layer_Rock_Mass_Modulus;
    OneBased<double, kMaxLayerPoints> Layer_Subgrade_Modulus;
    // Hoek-Brown constant mi of "MassRock" layers, from the rock type of the
    // layer's top point (input/rock_types.h); the reader leaves it 0.
    OneBased<double, kMaxLayerPoints> Layer_HB_mi;

    OneBased<UserPYCurve, kMaxLayerPoints> User_py_Curves;
};
// The job model as the run reads it once it is set up (input/job_model_edit.h).
const SoilProfile& soil_profile();

// Where the value of column c at point j (the top 2L-1 or the bottom 2L of
// layer L) is kept: a real, or a whole number for the selectors (field test
// type, rock type). The modulus k of a layer (Eir of weak rock) is kept per
// layer, at its top or its bottom. Read-only: the reader writes through
// edit_layer_value (input/job_model_edit.h).
template <class Real, class Whole>
struct Layer_Slot {
    Real* real = nullptr;
    Whole* whole = nullptr;
    double value() const { return real ? *real : *whole; }
};
using Layer_Value_Slot = Layer_Slot<const double, const int>;
Layer_Value_Slot Layer_Value_At(Layer_Column c, int L, int j);

// Every layer starts where the one above ends, whatever top the input gave;
// the first at the ground surface. The entry makes the tops so before the
// echo, and the set-up again once they are in working units.
void Make_Layer_Tops_Contiguous();

// Makes the depth points follow the layer bounds once the layers are
// contiguous: point 2L-1 takes XLayerTop(L) and point 2L XLayerBottom(L),
// in both the soil and the unit-weight profile, and the curves of every
// "User p-y" layer move to its final top and bottom.
void Make_Layer_Points_Contiguous();

}  // namespace kavro
