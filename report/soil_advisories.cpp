/*
 * Writes the advisory notes and warnings of the soil echo. Write_Soil_Advisories runs the four
 * per-layer checks in a fixed order on the layer's soil code: default epsilon-50, default subgrade
 * k, liquefied-sand depth limit, then the hybrid-sand notes. Each check returns at once when the
 * code is not one of its models, so a layer gets only the notes that apply to it.
 * Check_Rock_Unit_Weights runs once over all layers and writes its warning on both the run-message
 * channel and the report; the layer values go to the report only.
 */
#include "report/soil_advisories.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "base/run_status.h"
#include "input/options.h"
#include "input/soil_profile.h"
#include "report/layer_soil_model.h"

namespace kavro {

namespace {

// An input value this small counts as not given.
constexpr double kNotGiven = 1e-10;
// Depth below the ground surface beyond which the liquefied-sand criteria are
// not recommended: 6 m, and the same depth in feet.
constexpr double kLiquefiedDepthLimitSI = 6.0;
// Compared against the layer bottom measured from the ground surface, not from the pile top, with
// a strict greater-than: a bottom exactly on the limit gives no warning.
constexpr double kLiquefiedDepthLimitUS = 19.68503937007874;
// Passed to Count_Warning each time a layer's depth note is written, so two deep layers count it
// twice.
constexpr int kWarningLiquefiedDepth = -354;

// Plausible effective unit weights of rock; a value on a limit is outside.
constexpr double kRockWeightMinUS = 50.0, kRockWeightMaxUS = 150.0;   // pcf
// Both ranges are open: Check_Rock_Unit_Weights flags min <= lower and max >= upper, so a weight
// of exactly 7.9 kN/m3 is reported.
constexpr double kRockWeightMinSI = 7.9, kRockWeightMaxSI = 23.6;     // kN/m3

// Lines of a note; an empty entry is an empty line.
using Lines = std::span<const std::string_view>;

// Line breaks differ from the SI text only in where they wrap; Write_Liquefied_Depth_Limit chooses
// between the two by unit system.
constexpr std::string_view kLiqSandDepthUS[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth limit ",
    "             for using the p-y criteria for liquefied sand.",
    "",
    "   Please consult the Kavro Technical Manual for additional background ",
    "   information regarding limitations on the use of the liquefied sand criteria.",
    "",
};
constexpr std::string_view kLiqSandDepthSI[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth ",
    "             limit for using the p-y criteria for liquefied sand.",
    "",
    "   Please consult the Kavro Technical Manual for additional background ",
    "   information regarding limitations on the use of the liquefied sand ",
    "   criteria.",
    "",
};
// Used for a "HyLiqSnd" layer in either unit system, before the unit-specific texts are
// considered.
constexpr std::string_view kHybridSandDepth[] = {
    "   Warning: The depth of this layer is deeper than the recommended depth ",
    "             limit for using the p-y criteria for liquefied sand.",
    "",
    "   Please consult the Kavro Technical Manual for additional background ",
    "   information regarding limitations on the use of the hybrid liquefied ",
    "   sand model.",
    "",
};
constexpr std::string_view kHybridNoBlowCount[] = {
    "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
    "          so values of residual strength and epsilon-50 will be computed ",
    "          from the correlations documented in the Kavro Technical Manual. ",
    "",
};
constexpr std::string_view kHybridBothGiven[] = {
    "   Note:  Non-zero values were input for both SPT blowcount and residual ",
    "          shear strength. In this case, the input values for residual shear ",
    "          will be used in lieu of the values of SPT blowcount in computation ",
    "          of the hybrid p-y curves for the liquefied sand. ",
    "",
};
constexpr std::string_view kHybridEpsilon50[] = {
    "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
    "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
    "          computing the hybrid p-y curves for liquefied sand. ",
    "",
};

// Each entry goes out as its own write, so an empty view gives an empty report line.
void Write_Lines(Lines lines) {
    for (std::string_view l : lines) report().write().a(l);
}

// Exact, case-sensitive match; the codes carry inner blanks, such as "Cem Silt".
bool Is_One_Of(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (code == c) return true;
    return false;
}

// Only the top point (2L-1) decides. A top value whose magnitude is at most kNotGiven gets the
// note even if the bottom was given. The blank line after it is written only for the three clay
// codes whose subgrade-k check never adds its own note below.
void Write_Default_Epsilon50(int L, std::string_view code) {
    if (!Is_One_Of(code, {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt"})) return;
    if (!(std::fabs(soil_profile().Layer_E50_or_K[2 * L - 1]) <= kNotGiven)) return;
    report().write().a("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (Is_One_Of(code, {"SoftClay", "SoftClyJ", "StfClyBW"})) Write_New_Line();
}

// The note needs both the top and the bottom k to be effectively zero. These k values are kept per
// layer, indexed by L, unlike the per-point arrays.
void Write_Default_Subgrade_k(int L, std::string_view code) {
    if (!Is_One_Of(code, {"StfClyBW", "StfClyAK", "Sand", "API Sand", "Cem Silt"})) return;
    const SoilProfile& sp = soil_profile();
    if (std::fabs(sp.Layer_k_Top[L]) <= kNotGiven && std::fabs(sp.Layer_k_Bottom[L]) <= kNotGiven)
        report().write().a("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// Worked case: SI, ground surface at 1.0 m, layer bottom at 8.5 m gives d = 7.5 > 6, so the note
// is written and the warning counted. With any unit system other than USCS or SI, too_deep stays
// false and nothing is written.
void Write_Liquefied_Depth_Limit(int L, std::string_view code) {
    if (!Is_One_Of(code, {"Liq Sand", "HyLiqSnd"})) return;
    const SoilProfile& sp = soil_profile();
    const int units = options().IUNITS;
    const double d = sp.XLayerBottom[L] - sp.Ground_Surface_Depth;
    const bool too_deep = (units == IUNITS_USCS && d > kLiquefiedDepthLimitUS) ||
                          (units == IUNITS_SI && d > kLiquefiedDepthLimitSI);
    if (!too_deep) return;
    if (code == "HyLiqSnd") Write_Lines(kHybridSandDepth);
    else if (units == IUNITS_USCS) Write_Lines(kLiqSandDepthUS);
    else Write_Lines(kLiqSandDepthSI);
    Count_Warning(kWarningLiquefiedDepth);
}

// The three notes are independent, so one layer can get several. The no-blowcount note needs both
// SPT values <= 0. The both-given note needs all four of SPT and residual strength > 0. The
// epsilon-50 note looks only at the top point.
void Write_Hybrid_Sand_Notes(int L, std::string_view code) {
    if (code != "HyLiqSnd") return;
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1, bottom = 2 * L;
    if (sp.Layer_SPT_N[top] <= 0.0 && sp.Layer_SPT_N[bottom] <= 0.0) Write_Lines(kHybridNoBlowCount);
    if (sp.Layer_SPT_N[top] > 0.0 && sp.Layer_SPT_N[bottom] > 0.0 && sp.Layer_Residual_Strength[top] > 0.0 &&
        sp.Layer_Residual_Strength[bottom] > 0.0)
        Write_Lines(kHybridBothGiven);
    if (sp.Layer_E50_or_K[top] > 0.0) Write_Lines(kHybridEpsilon50);
}

// The unit weights of the rock layers: the smallest and the largest, each
// with the first layer from the top that holds it.
struct Rock_Weight_Range {
    // Stays false when no layer passes Is_Rock_Layer; the caller then writes nothing, so the
    // infinite min and max are never printed.
    bool any = false;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    int min_layer = 0, max_layer = 0;
};

// Scans each rock layer's top point and then its bottom point with strict comparisons. A tie
// therefore keeps the earlier layer. Example: tops of 120 in layers 2 and 4 leave max_layer = 2.
Rock_Weight_Range Rock_Weights() {
    const SoilProfile& sp = soil_profile();
    Rock_Weight_Range r;
    for (int L = 1; L <= sp.i_Number_of_Layers; ++L) {
        if (!Is_Rock_Layer(L)) continue;
        r.any = true;
        for (int j : {2 * L - 1, 2 * L}) {
            const double w = sp.Layer_Unit_Weight[j];
            if (w < r.min) { r.min = w; r.min_layer = L; }
            if (w > r.max) { r.max = w; r.max_layer = L; }
        }
    }
    return r;
}

// Writes to the report channel only, never to messages().
void Write_Weight_Line(std::string_view which, int layer, double w, std::string_view unit) {
    report()
        .write()
        .a("The ")
        .a(which)
        .a(" input value, in layer ")
        .i(layer, 3)
        .a(", for effective unit weight = ")
        .f(w, 0, 2)
        .a(unit)
        .nl();
}

}  // namespace

// The advisories are written after the layer's own property lines and any user p-y tables, inside
// the layer block.
void Write_Soil_Advisories(int L) {
    const std::string_view code = Layer_Soil_Code(L);
    Write_Default_Epsilon50(L, code);
    Write_Default_Subgrade_k(L, code);
    Write_Liquefied_Depth_Limit(L, code);
    Write_Hybrid_Sand_Notes(L, code);
}

// An empty rock set returns before any unit-system check, so even the generic-units notice needs
// at least one rock layer.
void Check_Rock_Unit_Weights() {
    const Rock_Weight_Range r = Rock_Weights();
    if (!r.any) return;
    constexpr std::string_view kHead = "**** Warning - Possible Input Data Error ****";
    constexpr std::string_view kOutside = "Values entered for effective unit weight of rock were outside the limits of ";
    Channel& rep = report();
    switch (options().IUNITS) {
        case IUNITS_USCS: {
            // Example: a minimum of 45 pcf sets low, and the report gets the minimum line with its
            // layer number. A maximum of exactly 150 pcf also counts as high.
            const bool low = r.min <= kRockWeightMinUS, high = r.max >= kRockWeightMaxUS;
            if (!low && !high) return;
            Channel& msg = messages();
            msg.write().nl().a(kHead).nl();
            msg.write().a(kOutside);
            msg.write().a("50 pcf or 150 pcf.").nl();
            msg.write().a("This data may be erroneous. Please check your data.").nl();
            // The report repeats the header and limits, then lists the offending values before the
            // caution line; the message file gets the caution without the values.
            rep.write().nl().a(kHead).nl();
            rep.write().a(kOutside);
            rep.write().a("50 pcf or 150 pcf.").nl();
            if (low) Write_Weight_Line("minimum", r.min_layer, r.min, " pcf");
            if (high) Write_Weight_Line("maximum", r.max_layer, r.max, " pcf");
            rep.write().a("This data may be erroneous. Please check your data.").nl();
            return;
        }
        case IUNITS_SI: {
            const bool low = r.min <= kRockWeightMinSI, high = r.max >= kRockWeightMaxSI;
            if (!low && !high) return;
            // Unlike the USCS case, the caution line is written on both channels before the value
            // lines, so in the report the minimum and maximum follow the caution.
            for (Channel* ch : {&messages(), &report()}) {
                ch->write().nl().a(kHead).nl();
                ch->write().a(kOutside);
                ch->write()
                    .a("7.9 kN/m3 to 23.6 kN/m3.")
                    .nl()
                    .a("The input data may be erroneous. Please check your data.")
                    .nl();
            }
            if (low) Write_Weight_Line("minimum", r.min_layer, r.min, " kN/m3");
            if (high) Write_Weight_Line("maximum", r.max_layer, r.max, " kN/m3");
            return;
        }
        // Generic units: no limits apply, so this notice is written whenever rock layers exist,
        // whatever their weights.
        case 3:
            for (Channel* ch : {&messages(), &report()})
                ch->write()
                    .nl()
                    .a("**** Warning ****")
                    .nl(2)
                    .a("Values of effective unit weight cannot be checked because ")
                    .nl()
                    .a("generic units have been selected.")
                    .nl();
            return;
        default:
            return;
    }
}

}  // namespace kavro
