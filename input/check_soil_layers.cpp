#include "input/check_soil_layers.h"

#include <cmath>
#include <string>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {


// The subgrade modulus of the layer's row at both ends of layer L: k kept
// per layer (stiff clays, sands, cemented silt), or the modulus of "Elast
// SG" kept per point; none for the other rows (weak rock keeps its rock
// modulus where the others keep k, a stress, not a subgrade modulus).
bool Subgrade_Modulus_At_Ends(const Soil_Model& m, int L, double (&k)[2]) {
    const SoilProfile& sp = soil_profile();
    const Layer_Parameter* per_layer = Parameter_In_Column(m, Layer_Column::k);
    if (per_layer && per_layer->unit == Unit_Kind::Subgrade_Modulus) {
        k[0] = sp.Layer_k_Top[L];
        k[1] = sp.Layer_k_Bottom[L];
        return true;
    }
    if (Parameter_In_Column(m, Layer_Column::Subgrade_Modulus)) {
        k[0] = sp.Layer_Subgrade_Modulus[2 * L - 1];
        k[1] = sp.Layer_Subgrade_Modulus[2 * L];
        return true;
    }
    return false;
}

// y50 of the criteria whose curves scale with it, in each one's own order of
// arithmetic: 2.5 e50 b (soft clays, stiff clays without free water), e50 b
// (stiff clay with free water), 2.5 b e50 with b in metres (hybrid
// liquefied sand). False for a model whose curve takes no Epsilon-50
// (cemented silt reads one and leaves it unused).
bool Y50(int code, double e50, double b, bool us, double& y50) {
    switch (code) {
        case Soil_Soft_Clay: case Soil_Soft_Clay_J: case Soil_Stiff_Clay_No_Water: case Soil_Stiff_Clay_No_Water_K:
            y50 = 2.5 * e50 * b;
            return true;
        case Soil_Stiff_Clay_Free_Water:
            y50 = e50 * b;
            return true;
        case Soil_Hybrid_Liquefied_Sand:
            y50 = 2.5 * (us ? kMetresPerInch * b : b) * e50;
            return true;
        default:
            return false;
    }
}

[[nodiscard]] bool Stop_Out_Of_Range(const std::string& where, std::string_view name, const std::string& value) {
    const std::string text = where + ": " + std::string(name) + " = " + value + " is out of range.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 51 ****", "", text, ""});
    return Stop_Input_Error(51);
}

std::string Layer_Text(int L) { return "Layer " + fmt::I(L); }

// The rock values a criterion cannot work with, as the layer's lines give
// them: y2 of vuggy limestone is 0 / 0 without strength, the Hoek-Brown
// envelope divides by massive rock's, its rock type picks a row of the rock
// type table and its GSI is an index of 0 to 100, and the initial line of
// weak rock is its modulus (a bottom modulus of 0 or less takes the top's).
enum class Rock_Value : unsigned char { Strength, Rock_Qu, GSI, Rock_Type, Initial_Modulus };

struct Rock_Value_Rule {
    int model;
    Rock_Value value;
    bool top_only;         // the criterion reads the top point only
    double low, high;      // the allowed range; low itself is refused when `above_low`
    bool above_low;
    std::string_view name;
};

constexpr double kNoLimit = 1e308;

constexpr Rock_Value_Rule kRockRules[] = {
    {Soil_Vuggy_Limestone, Rock_Value::Strength, false, 0, kNoLimit, true, "uniaxial compressive strength"},
    {Soil_Massive_Rock, Rock_Value::Rock_Qu, false, 0, kNoLimit, true, "uniaxial compressive strength"},
    {Soil_Massive_Rock, Rock_Value::Rock_Type, true, 1, 71, false, "rock type"},
    {Soil_Massive_Rock, Rock_Value::GSI, true, 0, 100, false, "Geologic Strength Index"},
    {Soil_Weak_Rock, Rock_Value::Initial_Modulus, true, 0, kNoLimit, true, "initial modulus of rock"},
};

double Rock_Value_At(Rock_Value v, int L, int j) {
    const SoilProfile& sp = soil_profile();
    switch (v) {
        case Rock_Value::Strength: return sp.Layer_Cohesion[j];
        case Rock_Value::Rock_Qu: return sp.Layer_Rock_Qu[j];
        case Rock_Value::GSI: return sp.Layer_GSI[j];
        case Rock_Value::Rock_Type: return sp.Layer_Rock_Type[j];
        case Rock_Value::Initial_Modulus: return j % 2 == 1 ? sp.Layer_k_Top[L] : sp.Layer_k_Bottom[L];
    }
    return 0.0;
}

bool Allowed(const Rock_Value_Rule& r, double v) {
    if (r.above_low ? !(v > r.low) : !(v >= r.low)) return false;
    return v <= r.high;
}

// The first rock value of layer L refused, in the order of the layer's lines.
[[nodiscard]] bool Check_Rock_Values(int L) {
    const int model = soil_profile().i_SoilLayer_py_Type[L];
    for (int j : {2 * L - 1, 2 * L}) {
        for (const Rock_Value_Rule& r : kRockRules) {
            if (r.model != model || (r.top_only && j == 2 * L)) continue;
            const double v = Rock_Value_At(r.value, L, j);
            if (Allowed(r, v)) continue;
            // The rock type is read as an integer.
            if (r.value == Rock_Value::Rock_Type) return Stop_Layer_Value_Out_Of_Range(L, r.name, static_cast<int>(v));
            return Stop_Layer_Value_Out_Of_Range(L, r.name, v);
        }
    }
    return true;
}

// The unit weight, friction angle and cohesion of layer L at point j, where
// the layer's row holds them. A unit weight below 0 turns the overburden of
// this layer and of every layer below it into a pull; 0, a weightless layer,
// stays. A friction angle has a passive wedge only from 0 up to, not
// including, 90 degrees. Below 0, the friction angle and the cohesion at
// every node under a layer's first one are already numbered errors (Input
// Errors 1, 12, 13, 14, 48 and 71; 8 and 10 take every node of "Sand" and
// "Cem Silt"): what is left is the top point, which a layer's first node and
// the layering corrections read.
[[nodiscard]] bool Check_Strength_Values(const Soil_Model& m, int L, int j) {
    const SoilProfile& sp = soil_profile();
    const bool top = j == 2 * L - 1;
    if (Parameter_In_Column(m, Layer_Column::Unit_Weight) && sp.Layer_Unit_Weight[j] < 0.0)
        return Stop_Layer_Value_Out_Of_Range(L, "effective unit weight", sp.Layer_Unit_Weight[j]);
    const Layer_Parameter* c = Parameter_In_Column(m, Layer_Column::Cohesion);
    if (top && c && c->unit == Unit_Kind::Shear_Strength && sp.Layer_Cohesion[j] < 0.0)
        return Stop_Layer_Value_Out_Of_Range(L, "cohesion", sp.Layer_Cohesion[j]);
    if (Parameter_In_Column(m, Layer_Column::Phi)) {
        const double phi = sp.Layer_Phi[j];
        const bool negative_is_numbered = m.code != Soil_API_Sand || !top;
        if (phi >= 90.0 || (phi < 0.0 && !negative_is_numbered))
            return Stop_Layer_Value_Out_Of_Range(L, "friction angle", phi);
    }
    return true;
}

}  // namespace

bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, double value) {
    return Stop_Out_Of_Range(Layer_Text(L), name, fmt::F(value, 0, 3));
}

bool Stop_Layer_Value_Out_Of_Range(int L, std::string_view name, int value) {
    return Stop_Out_Of_Range(Layer_Text(L), name, fmt::I(value));
}

bool Check_Soil_Layer_Values(int L) {
    const SoilProfile& sp = soil_profile();
    const int model = sp.i_SoilLayer_py_Type[L];
    for (int j : {2 * L - 1, 2 * L})
        if (!Check_Strength_Values(Soil_Model_Of(model), L, j)) return false;
    if (!Check_Rock_Values(L)) return false;
    // A Piedmont layer takes its test from its top point; any other type
    // would leave the layer without support.
    if (model == Soil_Piedmont) {
        const int t = sp.Layer_Field_Test_Type[2 * L - 1];
        if (t < 1 || t > 4) return Stop_Layer_Value_Out_Of_Range(L, "field test type", t);
    }
    double k[2];
    if (!Subgrade_Modulus_At_Ends(Soil_Model_Of(model), L, k)) return true;
    for (double v : k) {
        if (v >= 0.0) continue;
        return Stop_Layer_Value_Out_Of_Range(L, "subgrade modulus", v);
    }
    return true;
}

bool Check_PY_Modifier_Point(int k) {
    const PYModifierTable& mt = problem_data().PY_Modifier_Table;
    const std::string where = "p-y modifier point " + fmt::I(k);
    if (mt.P_Multiplier[k] < 0.0) return Stop_Out_Of_Range(where, "p-multiplier", fmt::F(mt.P_Multiplier[k], 0, 3));
    if (!(mt.Y_Multiplier[k] > 0.0)) return Stop_Out_Of_Range(where, "y-multiplier", fmt::F(mt.Y_Multiplier[k], 0, 3));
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
        for (int j : {2 * L - 1, 2 * L}) {
            const double e50 = sp.Layer_E50_or_K[j];
            double narrow = 0.0, wide = 0.0;
            if (!(e50 > 0.0) || !Y50(model, e50, b_min, us, narrow)) continue;
            Y50(model, e50, b_max, us, wide);
            if (narrow > 0.0 && std::isfinite(wide)) continue;
            return Stop_Layer_Value_Out_Of_Range(L, "Epsilon-50", e50);
        }
    }
    return true;
}

}  // namespace kavro
