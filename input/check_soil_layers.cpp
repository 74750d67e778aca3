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
#include "input/rock_types.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {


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

std::string Out_Of_Range_Text(const std::string& where, std::string_view name, const std::string& value) {
    return where + ": " + std::string(name) + " = " + value + " is out of range.";
}

[[nodiscard]] bool Stop_Out_Of_Range(const std::string& where, std::string_view name, const std::string& value) {
    Write_Message_And_Report(
        {"", "", "**** Input Data Error No. 51 ****", "", Out_Of_Range_Text(where, name, value), ""});
    return Stop_Input_Error(51);
}

// A value out of range by another value of the job: the line that names it,
// then the line that names what it conflicts with.
[[nodiscard]] bool Stop_Out_Of_Range(const std::string& where, std::string_view name, const std::string& value,
                                     const std::string& conflict) {
    Write_Message_And_Report(
        {"", "", "**** Input Data Error No. 51 ****", "", Out_Of_Range_Text(where, name, value), conflict, ""});
    return Stop_Input_Error(51);
}

std::string Layer_Text(int L) { return "Layer " + fmt::I(L); }

// The field tests of the Piedmont criterion: 1 SPT, 2 CPT, 3 DMT, 4 PMT.
constexpr int kNumFieldTests = 4;
constexpr double kRightAngle = 90.0;   // degrees
constexpr double kFullScale = 100.0;   // percent, and the top of the GSI scale

// Whether v lies in range r at a layer's top (top) or bottom. A selector or
// index that only the top gives is read nowhere else, so a bottom needs only
// to be what every layer value is: not below 0.
bool In_Range(Value_Range r, double v, bool top) {
    switch (r) {
        case Value_Range::Magnitude: return v >= 0.0;
        case Value_Range::Positive: return v > 0.0;
        case Value_Range::Positive_At_Top: return top ? v > 0.0 : v >= 0.0;
        case Value_Range::Friction_Angle: return v >= 0.0 && v < kRightAngle;
        case Value_Range::Percent: return v >= 0.0 && v <= kFullScale;
        case Value_Range::Rock_Type: return top ? v >= 1.0 && v <= kNumRockTypes : v >= 0.0;
        case Value_Range::Field_Test_Type: return top ? v >= 1.0 && v <= kNumFieldTests : v >= 0.0;
        case Value_Range::Index_At_Top: return v >= 0.0 && (!top || v <= kFullScale);
    }
    return true;
}

// The points of a user p-y curve: a deflection and a resistance, both
// magnitudes (the criterion reads the curve at the size of the deflection,
// and the soil resists the pile's movement). False, with the run status
// set, at the first value below 0 in the order entered.
[[nodiscard]] bool Check_User_Curve_Points(int L, int j) {
    const UserPYCurve& cv = soil_profile().User_py_Curves[j];
    const std::string curve = j == 2 * L - 1 ? " of the top curve" : " of the bottom curve";
    for (int r = 1; r <= cv.Num_Points && r <= kMaxUserPYPoints; ++r) {
        const std::string point = " of point " + fmt::I(r) + curve;
        if (cv.y[r] < 0.0) return Stop_Layer_Value_Out_Of_Range(L, "deflection y" + point, cv.y[r]);
        if (cv.p[r] < 0.0) return Stop_Layer_Value_Out_Of_Range(L, "soil resistance p" + point, cv.p[r]);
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

bool Check_Layer_Bottoms() {
    const SoilProfile& sp = soil_profile();
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        const double top = sp.XLayerTop[L], bottom = sp.XLayerBottom[L];
        if (!(bottom < top)) continue;
        // Below layer 1 the top is not the one typed but the bottom above it:
        // name that layer, where the mistake may lie.
        std::string conflict = "It lies above the layer's top depth = " + fmt::F(top, 0, 3);
        conflict += L == 1 ? "." : ", the bottom of layer " + fmt::I(L - 1) + ".";
        return Stop_Out_Of_Range(Layer_Text(L), "bottom depth", fmt::F(bottom, 0, 3), conflict);
    }
    return true;
}

bool Check_Soil_Layer_Values(int L) {
    const Soil_Model& m = Soil_Model_Of(soil_profile().i_SoilLayer_py_Type[L]);
    for (int j : {2 * L - 1, 2 * L}) {
        for (const Layer_Parameter& p : m.parameters) {
            const Layer_Value_Slot v = Layer_Value_At(p.column, L, j);
            if (In_Range(p.range, v.value(), j == 2 * L - 1)) continue;
            if (v.whole) return Stop_Layer_Value_Out_Of_Range(L, p.name, *v.whole);
            return Stop_Layer_Value_Out_Of_Range(L, p.name, *v.real);
        }
        if (m.lines == Layer_Lines::User_Curve && !Check_User_Curve_Points(L, j)) return false;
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
