// Operations on the soil profile as a whole.
#include "input/soil_profile.h"

#include "input/soil_models.h"

namespace kavro {

void Make_Layer_Points_Contiguous() {
    SoilProfile& sp = soil_profile();
    const int layers = sp.Num_Layer_Points / 2;
    // The bottoms stay as read; each top moves up or down to the bottom above.
    for (int k = 1; k < layers; ++k) {
        sp.Layer_Point_Depth[2 * k + 1] = sp.Layer_Point_Depth[2 * k];
        sp.Unit_Weight_Point_Depth[2 * k + 1] = sp.Unit_Weight_Point_Depth[2 * k];
    }
    for (int L = 1; L <= layers; ++L) {
        if (Soil_Model_Of(sp.i_SoilLayer_py_Type[L]).lines != Layer_Lines::User_Curve) continue;
        sp.User_py_Curves[2 * L - 1].Depth = sp.Layer_Point_Depth[2 * L - 1];
        sp.User_py_Curves[2 * L].Depth = sp.Layer_Point_Depth[2 * L];
    }
}

}  // namespace kavro
