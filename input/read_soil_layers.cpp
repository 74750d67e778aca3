// SOIL LAYERS: the layers around the pile, each with its depth range, its soil
// model and the soil parameters at its top and bottom, stored at the layer's
// two depth points. Values stay in the units entered.
#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/format.h"
#include "base/job_control.h"
#include "base/run_status.h"
#include "input/block_readers.h"
#include "input/check_soil_layers.h"
#include "input/input_file.h"
#include "input/job_model_edit.h"
#include "input/soil_models.h"
#include "input/soil_profile.h"

namespace kavro {

namespace {

constexpr std::string_view kKeyword = "SOIL LAYERS";

// Layer 1 lies wholly above the pile head.
constexpr std::string_view kInputError61[] = {
    "",
    "**** INPUT ERROR NO. 61 ****",
    "",
    "There is an error in the definition of the depth range for the top soil layer.",
    "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
    "          This may cause the algorithm  for layering correction to p-y curves to ",
    "          generate incorrect p-y curves for layers below the top layer.",
    "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
    "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
    "          head is correctly generated with the correct vertical thickness for the top layer. ",
    "          One way to correct the input data is to combine the upper soil layers into a single ",
    "          layer with an effective unit weight that results in the correct effective stress ",
    "          at the pile head and to extend the upper layer to just below the top of the pile.",
    "",
};

[[nodiscard]] bool Stop_Top_Layer_Above_Pile_Head() {
    for (Channel* ch : {&report(), &messages()})
        for (std::string_view l : kInputError61) ch->write().a(l);
    return Stop_Input_Error(61);
}

// The user p-y criterion takes its small-deflection slope from the second
// point, so a curve needs two points and deflections rising from a positive one.
[[nodiscard]] bool Stop_Invalid_User_Curve(int L) {
    const std::string text =
        "The p-y curve given for layer " + fmt::I(L) + " needs at least two points with increasing deflections.";
    Write_Message_And_Report({"", "", "**** Input Data Error No. 79 ****", "", text, ""});
    return Stop_Input_Error(79);
}

bool User_Curve_Is_Valid(const UserPYCurve& cv) {
    if (cv.Num_Points < 2 || !(cv.y[2] > 0.0)) return false;
    for (int r = 2; r <= cv.Num_Points; ++r)
        if (!(cv.y[r] > cv.y[r - 1])) return false;
    return true;
}

// One user p-y curve at point j: [unit weight, point count], then the points.
[[nodiscard]] bool Read_User_Curve(int L, int j, double depth) {
    SoilProfile& sp = edit_soil_profile();
    UserPYCurve& cv = sp.User_py_Curves[j];
    cv.Depth = depth;
    double w = sp.Layer_Unit_Weight[j];
    int m = cv.Num_Points;
    if (!Read_Values(w, m)) return false;
    if (m > kMaxUserPYPoints) return Stop_Count_Out_Of_Range(m, kKeyword, 0, kMaxUserPYPoints);
    sp.Layer_Unit_Weight[j] = w;
    cv.Num_Points = m;
    for (int r = 1; r <= m; ++r)
        if (!Read_Values(cv.y[r], cv.p[r])) return false;
    if (!User_Curve_Is_Valid(cv)) return Stop_Invalid_User_Curve(L);
    return true;
}

ValueItem Value_Item(Layer_Column c, int L, int j) {
    const Layer_Value_Edit slot = edit_layer_value(c, L, j);
    if (slot.real) return *slot.real;
    return *slot.whole;
}

constexpr int kMaxLayerValues = 8;

// The value lines of point j (the top or the bottom of layer L) as the soil
// model's row lays them out.
[[nodiscard]] bool Read_Point_Values(const Soil_Model& m, int L, int j) {
    SoilProfile& sp = edit_soil_profile();
    switch (m.lines) {
        case Layer_Lines::None:
            return true;
        case Layer_Lines::User_Curve:
            return Read_User_Curve(L, j, j % 2 == 1 ? sp.XLayerTop[L] : sp.XLayerBottom[L]);
        case Layer_Lines::Values: {
            // Every row begins with the unit weight; the rest of the slots are
            // overwritten by the row's parameters in order.
            const ValueItem gamma = sp.Layer_Unit_Weight[j];
            ValueItem items[kMaxLayerValues] = {gamma, gamma, gamma, gamma, gamma, gamma, gamma, gamma};
            int n = 0;
            for (const Layer_Parameter& p : m.parameters)
                if (n < kMaxLayerValues) items[n++] = Value_Item(p.column, L, j);
            return Read_Value_Items(items, n);
        }
    }
    return true;
}

}  // namespace

bool Read_Soil_Layers() {
    messages().write().a("Reading soil layering data");
    SoilProfile& sp = edit_soil_profile();

    int n = sp.i_Number_of_Layers;
    if (!Read_Values(n)) return false;
    if (n < 0 || n > kMaxLayers) return Stop_Count_Out_Of_Range(n, kKeyword, 0, kMaxLayers);
    sp.i_Number_of_Layers = n;

    int c = 0;
    for (int L = 1; L <= n; ++L) {
        int model = sp.i_SoilLayer_py_Type[L];
        double top = sp.XLayerTop[L], bottom = sp.XLayerBottom[L];
        if (!Read_Values(model, top, bottom)) return false;
        if (model < 1 || model > kNumSoilModels) {   // "Undefined" is no model either
            return Stop_Unrecognized_Line(input_file().line());
        }
        sp.i_SoilLayer_py_Type[L] = model;
        sp.XLayerTop[L] = top;
        sp.XLayerBottom[L] = bottom;
        if (L == 1 && top < 0.0 && bottom <= 0.0) return Stop_Top_Layer_Above_Pile_Head();
        const Soil_Model& m = Soil_Model_Of(model);
        if (!Read_Point_Values(m, L, 2 * L - 1)) return false;
        if (!Read_Point_Values(m, L, 2 * L)) return false;
        if (!Check_Soil_Layer_Values(L)) return false;

        c += 2;
        sp.Layer_Point_Depth[c - 1] = top;
        sp.Layer_Point_Depth[c] = bottom;
        sp.Unit_Weight_Point_Depth[c - 1] = top;
        sp.Unit_Weight_Point_Depth[c] = bottom;
    }
    sp.Num_Layer_Points = c;
    sp.Num_Unit_Weight_Points = c;
    sp.i_Number_of_Layers = c / 2;
    sp.Ground_Surface_Depth = sp.XLayerTop[1];
    return true;
}

}  // namespace kavro
