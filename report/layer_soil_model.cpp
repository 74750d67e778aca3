#include "report/layer_soil_model.h"

#include "base/job_control.h"
#include "input/soil_profile.h"

namespace kavro {

int Layer_Soil_Index(int L) {
    const int m = soil_profile().i_SoilLayer_py_Type[L];
    return m >= 1 && m <= kNumSoilModels ? m : 0;
}

std::string_view Layer_Soil_Code(int L) { return Soil_Model_Codes[Layer_Soil_Index(L)]; }

bool Is_Rock_Layer(int L) {
    const std::string_view c = Layer_Soil_Code(L);
    return c == "WeakRock" || c == "Vuggy LS" || c == "MassRock";
}

}  // namespace kavro
