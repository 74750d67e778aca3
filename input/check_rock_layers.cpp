#include "input/check_rock_layers.h"

#include <string>
#include <string_view>

#include "base/format.h"
#include "base/run_status.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

// What a rule reads and allows.
enum class Rock_Value : unsigned char { Strength, Rock_Qu, GSI, Rock_Type, Initial_Modulus };

struct Rock_Value_Rule {
    int model;
    Rock_Value value;
    bool top_only;
    double low, high;      // the allowed range; low itself is refused when `above_low`
    bool above_low;
    std::string_view name;
};

constexpr double kNoLimit = 1e308;

// y2 of vuggy limestone is 0 / 0 without strength; the Hoek-Brown envelope
// divides by massive rock's; the initial line of weak rock is its modulus.
constexpr Rock_Value_Rule kRules[] = {
    {Soil_Vuggy_Limestone, Rock_Value::Strength, false, 0, kNoLimit, true, "uniaxial compressive strength"},
    {Soil_Massive_Rock, Rock_Value::Rock_Qu, false, 0, kNoLimit, true, "uniaxial compressive strength"},
    {Soil_Massive_Rock, Rock_Value::Rock_Type, true, 1, 71, false, "rock type"},
    {Soil_Massive_Rock, Rock_Value::GSI, true, 0, 100, false, "Geologic Strength Index"},
    {Soil_Weak_Rock, Rock_Value::Initial_Modulus, true, 0, kNoLimit, true, "initial modulus of rock"},
};

double Value_At(Rock_Value v, int L, int j) {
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

// Input Data Error 51, with the value as it was read: an integer as such, a
// real with 3 decimals.
void Stop_Rock_Value_Out_Of_Range(int L, const Rock_Value_Rule& r, double v) {
    const std::string value = r.value == Rock_Value::Rock_Type ? fmt::I(static_cast<long long>(v)) : fmt::F(v, 0, 3);
    const std::string text = "Layer " + fmt::I(L) + ": " + std::string(r.name) + " = " + value + " is out of range.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 51 ****", "", text, ""});
    Stop_Input_Error(51);
}

}  // namespace

bool Check_Rock_Layer_Values(int L) {
    const int model = soil_profile().i_SoilLayer_py_Type[L];
    // The first value refused in the order the layer's lines give them.
    for (int j : {2 * L - 1, 2 * L}) {
        for (const Rock_Value_Rule& r : kRules) {
            if (r.model != model || (r.top_only && j == 2 * L)) continue;
            const double v = Value_At(r.value, L, j);
            if (!Allowed(r, v)) {
                Stop_Rock_Value_Out_Of_Range(L, r, v);
                return false;
            }
        }
    }
    return true;
}

}  // namespace kavro
