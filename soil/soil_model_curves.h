// The p-y criterion of each soil model: the column of the soil model table
// (input/soil_models.h) that names a curve, kept on the floor of the curves
// it names, so that the table below them never reaches up to them. A model
// gives resistance (its row's gives_resistance) exactly when it has a curve
// here.
#pragma once

#include "soil/py_criterion.h"

namespace kavro {

// The criteria, each defined in its own file.
extern const PY_Curve_Kind kSoft_Clay_Curve;
extern const PY_Curve_Kind kSoft_Clay_J_Curve;
extern const PY_Curve_Kind kStiff_Clay_Free_Water_Curve;
extern const PY_Curve_Kind kStiff_Clay_No_Water_Curve;
extern const PY_Curve_Kind kStiff_Clay_No_Water_K_Curve;
extern const PY_Curve_Kind kSand_Reese_Curve;
extern const PY_Curve_Kind kAPI_Sand_Curve;
extern const PY_Curve_Kind kLiquefied_Sand_Curve;
extern const PY_Curve_Kind kHybrid_Liquefied_Sand_Curve;
extern const PY_Curve_Kind kWeak_Rock_Curve;
extern const PY_Curve_Kind kVuggy_Limestone_Curve;
extern const PY_Curve_Kind kPiedmont_Curve;
extern const PY_Curve_Kind kMassive_Rock_Curve;
extern const PY_Curve_Kind kLoess_Curve;
extern const PY_Curve_Kind kCemented_c_phi_Curve;
extern const PY_Curve_Kind kElastic_Subgrade_Curve;
extern const PY_Curve_Kind kUser_py_Curve;

// The criterion of soil model `code`; nullptr for a model without one
// ("Frz Soil", whose nodes keep their starting modulus) and for a code
// without a model.
const PY_Curve_Kind* Soil_Model_Curve(int code);

}  // namespace kavro
