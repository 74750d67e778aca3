/*
 * Maps a soil model code to its p-y criterion through a constant table of code and curve pairs
 * that Soil_Model_Curve searches in order. A code not in the table yields nullptr.
 */
#include "soil/soil_model_curves.h"

#include "input/soil_models.h"

namespace kavro {

namespace {

struct Model_Curve {
    Soil_Model_Code code;
    const PY_Curve_Kind* curve;
};
// Each code appears in only one row, so the first match is the only match. A model gets a curve
// only if it has a row here.
constexpr Model_Curve kModelCurves[] = {
    {Soil_Soft_Clay, &kSoft_Clay_Curve},
    {Soil_Soft_Clay_J, &kSoft_Clay_J_Curve},
    {Soil_Stiff_Clay_Free_Water, &kStiff_Clay_Free_Water_Curve},
    {Soil_Stiff_Clay_No_Water, &kStiff_Clay_No_Water_Curve},
    {Soil_Stiff_Clay_No_Water_K, &kStiff_Clay_No_Water_K_Curve},
    {Soil_Sand, &kSand_Reese_Curve},
    {Soil_API_Sand, &kAPI_Sand_Curve},
    {Soil_Liquefied_Sand, &kLiquefied_Sand_Curve},
    {Soil_Hybrid_Liquefied_Sand, &kHybrid_Liquefied_Sand_Curve},
    {Soil_Weak_Rock, &kWeak_Rock_Curve},
    {Soil_Vuggy_Limestone, &kVuggy_Limestone_Curve},
    {Soil_Piedmont, &kPiedmont_Curve},
    {Soil_Massive_Rock, &kMassive_Rock_Curve},
    {Soil_Loess, &kLoess_Curve},
    {Soil_Cemented_Silt, &kCemented_c_phi_Curve},
    {Soil_Elastic_Subgrade, &kElastic_Subgrade_Curve},
    {Soil_User_py, &kUser_py_Curve},
};

}  // namespace

const PY_Curve_Kind* Soil_Model_Curve(int code) {
    // A linear search over the seventeen rows that compares the int argument with each enum code.
    for (const Model_Curve& m : kModelCurves)
        if (m.code == code) return m.curve;
    return nullptr;
}

}  // namespace kavro
