#include "input/check_soil_layers.h"

#include <cmath>
#include <string>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

// Soil model codes (indices of the SOIL LAYERS block) whose value lines carry
// a subgrade modulus k, kept per layer in Layer_k_Top and Layer_k_Bottom.
constexpr int kModelsWithK[] = {3, 5, 6, 7, 15};   // StfClyBW, StfClyAK, Sand, API Sand, Cem Silt
constexpr int kElasticSubgrade = 16;               // "Elast SG": its modulus per depth point
constexpr double kMetresPerInch = 0.0254;

bool Has_K(int model) {
    for (int m : kModelsWithK)
        if (m == model) return true;
    return false;
}

// The models whose curves scale with y50 = Epsilon-50 x width.
constexpr int kModelsWithEpsilon50[] = {1, 2, 3, 4, 5, 9};   // the clays and "HyLiqSnd"
constexpr int kStiffClayFreeWater = 3;
constexpr int kHybridLiquefiedSand = 9;

bool Has_Epsilon_50(int model) {
    for (int m : kModelsWithEpsilon50)
        if (m == model) return true;
    return false;
}

// y50 in each criterion's own order of arithmetic: 2.5 e50 b (soft clays,
// stiff clays without free water), e50 b (stiff clay with free water), 2.5 b
// e50 with b in metres (hybrid liquefied sand).
double Y50(int model, double e50, double b, bool us) {
    if (model == kStiffClayFreeWater) return e50 * b;
    if (model == kHybridLiquefiedSand) return 2.5 * (us ? kMetresPerInch * b : b) * e50;
    return 2.5 * e50 * b;
}

void Stop_Out_Of_Range(const std::string& where, std::string_view name, const std::string& value) {
    const std::string text = where + ": " + std::string(name) + " = " + value + " is out of range.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 51 ****", "", text, ""});
    Stop_Input_Error(51);
}

std::string Layer_Text(int L) { return "Layer " + fmt::I(L); }

}  // namespace

void Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, double value) {
    Stop_Out_Of_Range(Layer_Text(L), name, fmt::F(value, 0, 3));
}

void Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, int value) {
    Stop_Out_Of_Range(Layer_Text(L), name, fmt::I(value));
}

bool Check_Soil_Layer_Values(int L) {
    const SoilProfile& sp = soil_profile();
    const int model = sp.i_SoilLayer_py_Type[L];
    double k[2] = {0.0, 0.0};
    if (Has_K(model)) {
        k[0] = sp.Layer_k_Top[L];
        k[1] = sp.Layer_k_Bottom[L];
    } else if (model == kElasticSubgrade) {
        k[0] = sp.Layer_Subgrade_Modulus[2 * L - 1];
        k[1] = sp.Layer_Subgrade_Modulus[2 * L];
    }
    for (double v : k) {
        if (v >= 0.0) continue;
        Stop_Layer_Value_Out_Of_Range(L, "subgrade modulus", v);
        return false;
    }
    return true;
}

bool Check_PY_Modifier_Point(int k) {
    const PYModifierTable& mt = problem_data().PY_Modifier_Table;
    const std::string where = "p-y modifier point " + fmt::I(k);
    if (mt.P_Multiplier[k] < 0.0) {
        Stop_Out_Of_Range(where, "p-multiplier", fmt::F(mt.P_Multiplier[k], 0, 3));
        return false;
    }
    if (!(mt.Y_Multiplier[k] > 0.0)) {
        Stop_Out_Of_Range(where, "y-multiplier", fmt::F(mt.Y_Multiplier[k], 0, 3));
        return false;
    }
    return true;
}

bool Check_Epsilon_50_On_Pile_Widths() {
    if (options().i_Analysis_Type == i_Analysis_EI_Only) return true;
    const PileSections& ps = pile_sections();
    if (ps.Num_Section_Points <= 0) return true;
    // The width at a depth lies between two point values, and y50 grows
    // with it: the narrowest and the widest point bound every curve.
    double b_min = ps.Section_Width_Range[1], b_max = b_min;
    for (int j = 2; j <= ps.Num_Section_Points && j <= kMaxSectionPoints; ++j) {
        b_min = std::fmin(b_min, ps.Section_Width_Range[j]);
        b_max = std::fmax(b_max, ps.Section_Width_Range[j]);
    }
    const bool us = options().IUNITS == IUNITS_USCS;
    const SoilProfile& sp = soil_profile();
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L) {
        const int model = sp.i_SoilLayer_py_Type[L];
        if (!Has_Epsilon_50(model)) continue;
        for (int j : {2 * L - 1, 2 * L}) {
            const double e50 = sp.Layer_E50_or_K[j];
            if (!(e50 > 0.0)) continue;
            if (Y50(model, e50, b_min, us) > 0.0 && std::isfinite(Y50(model, e50, b_max, us))) continue;
            Stop_Layer_Value_Out_Of_Range(L, "Epsilon-50", e50);
            return false;
        }
    }
    return true;
}

}  // namespace kavro
