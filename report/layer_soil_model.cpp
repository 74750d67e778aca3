/*
 * Maps a layer's soil-model number to an index, 0 outside 1..kNumSoilModels, and takes the layer's
 * label and rock test from that index.
 */
#include "report/layer_soil_model.h"

#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

int Layer_Soil_Index(int L) {
    const int m = soil_profile().i_SoilLayer_py_Type[L];
    return m >= 1 && m <= kNumSoilModels ? m : 0;
}

std::string_view Layer_Soil_Code(int L) { return Soil_Model_Label(Layer_Soil_Index(L)); }

bool Is_Rock_Layer(int L) { return Soil_Model_Of(Layer_Soil_Index(L)).soil_class == Soil_Class_Rock; }

}  // namespace kavro
