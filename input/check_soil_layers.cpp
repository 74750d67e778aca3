#include "input/check_soil_layers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "base/units.h"
#include "input/options.h"
#include "input/pile_queries.h"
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

namespace {

// The stiffest soil spring the finite-difference solution holds. Each node's
// row carries the pile's bending, terms of EI / h^4, beside the spring Es;
// where Es h^4 / EI passes 1 / DBL_EPSILON (2^52) the bending terms lie below
// the round-off of the row's diagonal and drop out of it: the row keeps the
// spring alone, and the solved pile no longer passes its shear and moment
// across the node. A soft clay whose top curve started 5.3e15 times EI / h^4
// balanced to round-off; at 5.3e16 its head lost the head shear times an
// increment.
constexpr double kStiffestSpringOverBending = 1.0 / std::numeric_limits<double>::epsilon();

// The largest EI / h^4 of the pile, in working units: EI of the sections
// whose input gives E and I (elastic, elastic-plastic, steel pipe) at their
// ends (a tapered section's EI runs between them), h the increment of the
// whole pile (a shorter pile of the length study has a smaller one). A soil
// value is judged against the stiffest section: a curve that starts past
// what the solution holds against it does so against every part of the
// pile. (A section whose EI is vanishingly small is that section's own
// value, and stands.) 0 where no section gives its EI (input curves, the
// concrete sections, whose EI the bending analysis finds).
double Largest_Bending_Over_h4(bool us) {
    const PileSections& ps = pile_sections();
    const int n = options().Num_Pile_Increments;
    if (n <= 0) return 0.0;
    const double h = ps.Pile_Length * (us ? kInchesPerFoot : 1.0) / n;
    double largest = 0.0;
    for (int j = 1; j <= ps.Num_Section_Points && j <= kMaxSectionPoints; ++j)
        largest = std::fmax(largest, ps.Section_Modulus_Range[j] * ps.Section_Inertia_Range[j]);
    return largest / (h * h * h * h);
}

// The largest modulus a layer's curves can give, over the value `v` that
// sets it (the others of the layer at their most), as the criteria build
// their curves; and the value of `v` at which it reaches `most`. Working
// units: c in psi or kPa, depths in inches or metres.
struct Stiffest_Curve {
    double (*modulus)(double v, double factor);   // factor: c, the depth, or the width
    double (*floor_or_ceiling)(double most, double factor);
    bool floor;                                   // a value below its floor is refused; else above its ceiling
};

// Soft clays: below kSoftClayTangentBelow y50 the tangent of 0.5 pu (y /
// y50)^(1/3), pu / (6 y50) t^(-2/3), t that share; pu is at most the flow
// around the pile, 9 c b, and y50 = 2.5 Epsilon-50 b: the width cancels.
double Soft_Clay_Tangent_Share() { return std::pow(kSoftClayTangentBelow, -2.0 / 3.0) / 6.0; }
constexpr Stiffest_Curve kSoftClay = {
    [](double e50, double c) { return Soft_Clay_Tangent_Share() * 9.0 * c / (2.5 * e50); },
    [](double most, double c) { return Soft_Clay_Tangent_Share() * 9.0 * c / (2.5 * most); },
    true};
// Stiff clay without free water: the secant of 0.5 pu (y / y50)^(1/4) at y0
// = w b, w kStiffClayLimitingWidthShare, 0.5 pu y50^(-1/4) y0^(-3/4); pu at
// most 9 c b, y50 = 2.5 Epsilon-50 b: the width cancels again.
constexpr Stiffest_Curve kStiffClay = {
    [](double e50, double c) {
        return 4.5 * c * std::pow(2.5 * e50, -0.25) * std::pow(kStiffClayLimitingWidthShare, -0.75);
    },
    [](double most, double c) {
        const double r = 4.5 * c * std::pow(kStiffClayLimitingWidthShare, -0.75) / most;
        return r * r * r * r / 2.5;
    },
    true};
// The initial line k z of the stiff clay with free water, the stiff clay
// with k and the sands (z the true depth below the ground), and the straight
// line k b of the elastic subgrade: the curve's modulus never passes it.
constexpr Stiffest_Curve kInitialLine = {[](double k, double factor) { return k * factor; },
                                         [](double most, double factor) { return most / factor; }, false};

}  // namespace

bool Check_Stiffest_Curves_On_Pile() {
    if (options().i_Analysis_Type == i_Analysis_EI_Only) return true;
    const bool us = options().IUNITS == IUNITS_USCS;
    const double bending = Largest_Bending_Over_h4(us);
    if (!(bending > 0.0)) return true;
    const double most = kStiffestSpringOverBending * bending;
    const double to_length = us ? kInchesPerFoot : 1.0;
    const PileSections& ps = pile_sections();
    double widest = 0.0;
    for (int j = 1; j <= ps.Num_Section_Points && j <= kMaxSectionPoints; ++j)
        widest = std::fmax(widest, ps.Section_Width_Range[j]);
    const SoilProfile& sp = soil_profile();
    const double ground = sp.Ground_Surface_Depth;
    const double tip = Pile_Tip_Vertical_Depth();
    for (int L = 1; L <= sp.i_Number_of_Layers && L <= kMaxLayers; ++L) {
        const int model = sp.i_SoilLayer_py_Type[L];
        const Soil_Model& m = Soil_Model_Of(model);
        const int top = 2 * L - 1, bottom = 2 * L;
        const Stiffest_Curve* curve = nullptr;
        Layer_Column column = Layer_Column::E50;
        double factor = 0.0;
        switch (model) {
            case Soil_Soft_Clay: case Soil_Soft_Clay_J: case Soil_Stiff_Clay_No_Water: {
                curve = model == Soil_Stiff_Clay_No_Water ? &kStiffClay : &kSoftClay;
                const double divisor = US_Customary_Divisor(Unit_Kind::Shear_Strength);
                factor = std::fmax(sp.Layer_Cohesion[top], sp.Layer_Cohesion[bottom]) / (us ? divisor : 1.0);
                break;
            }
            case Soil_Stiff_Clay_Free_Water: case Soil_Stiff_Clay_No_Water_K: case Soil_Sand: case Soil_API_Sand:
                curve = &kInitialLine;
                column = Layer_Column::k;
                // The deepest point of the layer the pile reaches.
                factor = (std::fmin(sp.XLayerBottom[L], tip) - ground) * to_length;
                break;
            case Soil_Elastic_Subgrade:
                curve = &kInitialLine;
                column = Layer_Column::Subgrade_Modulus;
                factor = widest;
                break;
            default:
                continue;
        }
        if (!(factor > 0.0)) continue;
        // A k of 0 at the top takes the criterion's default all down the
        // layer, which a bottom value does not change.
        if (column == Layer_Column::k && !(Layer_Value_At(column, L, top).value() > 0.0)) continue;
        // The end whose value makes the curves stiffest: the smallest given
        // Epsilon-50 (0 takes a default), the largest modulus.
        int at = 0;
        for (int j : {top, bottom}) {
            const double v = Layer_Value_At(column, L, j).value();
            if (!(v > 0.0)) continue;
            const bool stiffer = at == 0 || (curve->floor ? v < Layer_Value_At(column, L, at).value()
                                                           : v > Layer_Value_At(column, L, at).value());
            if (stiffer) at = j;
        }
        if (at == 0) continue;
        const double v = Layer_Value_At(column, L, at).value();
        if (!(curve->modulus(v, factor) > most)) continue;
        const Layer_Parameter* p = Parameter_In_Column(m, column);
        const std::string_view name = p ? p->name : "value";
        const std::string start = "It would start the layer's p-y curves stiffer than " +
                                  fmt::E(kStiffestSpringOverBending, 0, 4) + " times the pile's largest EI/h^4,";
        const std::string limit = "more than the finite-difference solution can hold: " + std::string(name) +
                                  (curve->floor ? " must be at least " : " must be at most ") +
                                  fmt::E(curve->floor_or_ceiling(most, factor), 0, 4) + ".";
        Write_Message_And_Report({"", "", "**** Input Data Error No. 51 ****", "",
                                  Out_Of_Range_Text(Layer_Text(L), name, fmt::E(v, 0, 4)), start, limit, ""});
        return Stop_Input_Error(51);
    }
    return true;
}

}  // namespace kavro
