// Operations on the soil profile as a whole.
#include "input/soil_profile.h"

#include "input/job_model_edit.h"
#include "input/soil_models.h"

namespace kavro {

// Every column but k is per point and ignores L. Column k takes layer L's top for odd j and its
// bottom for even j: for L=3, j=5 gives Layer_k_Top[3] and j=6 gives Layer_k_Bottom[3].
Layer_Value_Edit edit_layer_value(Layer_Column c, int L, int j) {
    SoilProfile& sp = edit_soil_profile();
    switch (c) {
        case Layer_Column::Unit_Weight: return {&sp.Layer_Unit_Weight[j]};
        case Layer_Column::Cohesion: return {&sp.Layer_Cohesion[j]};
        case Layer_Column::Phi: return {&sp.Layer_Phi[j]};
        case Layer_Column::E50: return {&sp.Layer_E50_or_K[j]};
        case Layer_Column::J: return {&sp.Layer_J[j]};
        case Layer_Column::k: return {j % 2 == 1 ? &sp.Layer_k_Top[L] : &sp.Layer_k_Bottom[L]};
        case Layer_Column::SPT_N: return {&sp.Layer_SPT_N[j]};
        case Layer_Column::Residual_Strength: return {&sp.Layer_Residual_Strength[j]};
        case Layer_Column::RQD: return {&sp.Layer_RQD[j]};
        case Layer_Column::krm: return {&sp.Layer_krm[j]};
        // Selectors are whole numbers, so the real pointer stays null and value() reads the int.
        case Layer_Column::Field_Test_Type: return {nullptr, &sp.Layer_Field_Test_Type[j]};
        case Layer_Column::Cone_Qc: return {&sp.Layer_Cone_Qc[j]};
        case Layer_Column::Dilatometer_Modulus: return {&sp.Layer_Dilatometer_Modulus[j]};
        case Layer_Column::Pressuremeter_Modulus: return {&sp.Layer_Pressuremeter_Modulus[j]};
        case Layer_Column::Rock_Qu: return {&sp.Layer_Rock_Qu[j]};
        case Layer_Column::Rock_Type: return {nullptr, &sp.Layer_Rock_Type[j]};
        case Layer_Column::Poisson_Ratio: return {&sp.Layer_Poisson_Ratio[j]};
        case Layer_Column::GSI: return {&sp.Layer_GSI[j]};
        case Layer_Column::Intact_Rock_Modulus: return {&sp.Layer_Intact_Rock_Modulus[j]};
        case Layer_Column::Rock_Mass_Modulus: return {&sp.Layer_Rock_Mass_Modulus[j]};
        case Layer_Column::Subgrade_Modulus: return {&sp.Layer_Subgrade_Modulus[j]};
    }
    return {&sp.Layer_Unit_Weight[j]};
}

// Narrows the writable map to const, so reads and writes agree on where each value lives.
Layer_Value_Slot Layer_Value_At(Layer_Column c, int L, int j) {
    const Layer_Value_Edit slot = edit_layer_value(c, L, j);
    return {slot.real, slot.whole};
}

void Make_Layer_Tops_Contiguous() {
    SoilProfile& sp = edit_soil_profile();
    // Each bottom becomes the next layer's top, which writes one top past the last layer. Index 1
    // is never written here, so the ground surface set next stands.
    for (int k = 1; k <= sp.i_Number_of_Layers; ++k) sp.XLayerTop[k + 1] = sp.XLayerBottom[k];
    sp.XLayerTop[1] = sp.Ground_Surface_Depth;
}

void Make_Layer_Points_Contiguous() {
    SoilProfile& sp = edit_soil_profile();
    // The layer count comes from the points, not from i_Number_of_Layers. Point 1 and every bottom
    // stay as they are: points 0, 10, 12, 20 become 0, 10, 10, 20.
    const int layers = sp.Num_Layer_Points / 2;
    // The bottoms stay as read; each top moves up or down to the bottom above.
    for (int k = 1; k < layers; ++k) {
        sp.Layer_Point_Depth[2 * k + 1] = sp.Layer_Point_Depth[2 * k];
        sp.Unit_Weight_Point_Depth[2 * k + 1] = sp.Unit_Weight_Point_Depth[2 * k];
    }
    // Runs after the points move, so each user curve takes its layer's final depths.
    for (int L = 1; L <= layers; ++L) {
        if (Soil_Model_Of(sp.i_SoilLayer_py_Type[L]).lines != Layer_Lines::User_Curve) continue;
        sp.User_py_Curves[2 * L - 1].Depth = sp.Layer_Point_Depth[2 * L - 1];
        sp.User_py_Curves[2 * L].Depth = sp.Layer_Point_Depth[2 * L];
    }
}

}  // namespace kavro
