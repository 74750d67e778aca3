/*
 * Writes the "Soil and Rock Layering Information" part of the report. Echo_Soil_Layering walks the
 * layers and looks up each layer's soil code in kLayerBlocks. The matching block writes the title,
 * depths, unit weights, the model's own property lines through its function pointer, any user p-y
 * tables, and the advisories. Every property spread over a layer is written as a top/bottom pair.
 * Per-point arrays are read at 2L-1 and 2L, while the subgrade k arrays are read at L. After the
 * layers it writes the depth of the profile below the tip, the rock weight check, and, unless the
 * narrow report is chosen, the summary table.
 */
#include "report/soil_layering_echo.h"

#include <string>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"
#include "report/echo_helpers.h"
#include "report/layer_soil_model.h"
#include "report/soil_advisories.h"
#include "report/soil_summary.h"

namespace kavro {

namespace {

using Point_Values = OneBased<double, kMaxLayerPoints>;

std::string Cohesion_Unit() { return Unit_Suffix(unit_labels().Unit_Soil_Stress.view()); }
std::string Stress_Unit() { return Unit_Suffix(unit_labels().Unit_Stress.view()); }
std::string Subgrade_Unit() { return Unit_Suffix(unit_labels().Unit_Weight.view()); }
// Generic units take the metric text, since only USCS is tested.
std::string_view Blow_Count_Unit() { return options().IUNITS == IUNITS_USCS ? " blows/ft" : " blows/0.3 m"; }

// The same label for the bottom of the layer.
std::string Bottom_Label(std::string_view top_label) {
    std::string s(top_label);
    const std::size_t at = s.find(" top of layer");
    if (at != std::string::npos) s.replace(at, 4, " bottom");
    return s;
}

// A property given at the layer's two points.
void Point_Pair(int L, std::string_view top_label, const Point_Values& v, std::string_view unit) {
    // Point 2L-1 holds the layer's top value and 2L its bottom value.
    Write_Property_Line(top_label, v[2 * L - 1], unit);
    Write_Property_Line(Bottom_Label(top_label), v[2 * L], unit);
}

// The subgrade k (the initial modulus of weak rock), kept per layer.
void Layer_k_Pair(int L, std::string_view top_label, std::string_view unit) {
    // Indexed by layer, not by point; these two arrays hold one top and one bottom value per
    // layer.
    const SoilProfile& sp = soil_profile();
    Write_Property_Line(top_label, sp.Layer_k_Top[L], unit);
    Write_Property_Line(Bottom_Label(top_label), sp.Layer_k_Bottom[L], unit);
}

void Cohesion(int L) { Point_Pair(L, "   Undrained cohesion at top of layer", soil_profile().Layer_Cohesion, Cohesion_Unit()); }
void Epsilon50(int L) { Point_Pair(L, "   Epsilon-50 at top of layer", soil_profile().Layer_E50_or_K, ""); }
void Subgrade_k(int L) { Layer_k_Pair(L, "   Subgrade k at top of layer", Subgrade_Unit()); }
void Friction_Angle(int L) { Point_Pair(L, "   Friction angle at top of layer", soil_profile().Layer_Phi, " deg."); }
void Rock_Strength(int L) {
    // Rock strength is stored in the cohesion array, so weak rock and vuggy limestone reuse
    // Layer_Cohesion with a stress unit.
    Point_Pair(L, "   Uniaxial compressive strength at top of layer", soil_profile().Layer_Cohesion, Stress_Unit());
}

void Soft_Clay_Lines(int L) { Cohesion(L); Epsilon50(L); }
void Soft_Clay_J_Lines(int L) {
    Soft_Clay_Lines(L);
    Point_Pair(L, "   p-y J factor at top of layer", soil_profile().Layer_J, "");
}
void Stiff_Clay_k_Lines(int L) { Soft_Clay_Lines(L); Subgrade_k(L); }
void Sand_Lines(int L) { Friction_Angle(L); Subgrade_k(L); }
void No_Lines(int) {}

// Any nonzero residual strength, at either point, shows residual strengths in place of the SPT
// values. The two are never both listed. Epsilon-50 follows in either case.
void Hybrid_Sand_Lines(int L) {
    const SoilProfile& sp = soil_profile();
    if (sp.Layer_Residual_Strength[2 * L - 1] != 0.0 || sp.Layer_Residual_Strength[2 * L] != 0.0)
        Point_Pair(L, "   Residual Strength at top of layer", sp.Layer_Residual_Strength, Cohesion_Unit());
    else
        Point_Pair(L, "   SPT (N1)60-cs at top of layer", sp.Layer_SPT_N, Blow_Count_Unit());
    Epsilon50(L);
}

void Weak_Rock_Lines(int L) {
    const SoilProfile& sp = soil_profile();
    Rock_Strength(L);
    // For weak rock the per-layer k arrays carry the initial modulus, labelled with the stress
    // unit rather than the subgrade unit.
    Layer_k_Pair(L, "   Initial modulus of rock at top of layer", Stress_Unit());
    Point_Pair(L, "   RQD of rock at top of layer", sp.Layer_RQD, " %");
    Point_Pair(L, "   k rm of rock at top of layer", sp.Layer_krm, "");
}

void Cemented_Silt_Lines(int L) { Cohesion(L); Friction_Angle(L); Epsilon50(L); Subgrade_k(L); }

void Loess_Lines(int L) {
    Point_Pair(L, "   Cone tip resistance at top of layer", soil_profile().Layer_Cone_Qc, Stress_Unit());
}

// The field tests of Piedmont residual soil, by their code 1 to 4.
struct Field_Test {
    std::string_view first_line, label;
    // Pointer to member: Piedmont_Lines reads the test's array from the profile through it, so one
    // code path serves all four tests.
    Point_Values SoilProfile::*values;
    bool blow_count;   // otherwise a stress
};
// Order matters: entry i-1 belongs to field-test code i.
const Field_Test kFieldTests[4] = {
    {"   The type of field test is the Standard Penetration Test (SPT)", "   SPT N60 at top of layer",
     &SoilProfile::Layer_SPT_N, true},
    {"   The type of field test is the Cone Penetration Test (CPT)", "   Cone tip resistance at top of layer",
     &SoilProfile::Layer_Cone_Qc, false},
    {"   The type of field test is the Dilatometer Test (DMT)", "   Dilatometer modulus at top of layer",
     &SoilProfile::Layer_Dilatometer_Modulus, false},
    {"   The type of field test is the Pressuremeter Test (PMT)", "   Pressuremeter modulus at top of layer",
     &SoilProfile::Layer_Pressuremeter_Modulus, false},
};

// The test type is read from the layer's top point only. A type outside 1..4 writes nothing, not
// even the test line.
void Piedmont_Lines(int L) {
    const SoilProfile& sp = soil_profile();
    const int type = sp.Layer_Field_Test_Type[2 * L - 1];
    if (type < 1 || type > 4) return;
    const Field_Test& t = kFieldTests[type - 1];
    report().write().a(t.first_line);
    // The blow-count text is turned into a std::string so both branches of the conditional have
    // the same type as Stress_Unit().
    Point_Pair(L, t.label, sp.*t.values, t.blow_count ? std::string(Blow_Count_Unit()) : Stress_Unit());
}

void Elastic_Subgrade_Lines(int L) {
    Point_Pair(L, "   Elastic subgrade at top of layer", soil_profile().Layer_Subgrade_Modulus, Subgrade_Unit());
}

// Intact modulus, GSI and rock mass modulus are written one line per point, not through
// Point_Pair. GSI shows only its top value.
void Massive_Rock_Lines(int L) {
    const SoilProfile& sp = soil_profile();
    const int top = 2 * L - 1, bottom = 2 * L;
    const std::string stress = Stress_Unit();
    Channel& rep = report();
    Point_Pair(L, "   Uniaxial compressive strength at top of layer", sp.Layer_Rock_Qu, stress);
    Point_Pair(L, "   Poisson's ratio at top of layer", sp.Layer_Poisson_Ratio, "");
    Write_Property_Line("   Option 1: Intact rock modulus at top of layer", sp.Layer_Intact_Rock_Modulus[top], stress);
    Write_Property_Line("             Intact rock modulus at bottom of layer", sp.Layer_Intact_Rock_Modulus[bottom],
                        stress);
    Write_Property_Line("   Option 1: Geologic Strength Index for layer", sp.Layer_GSI[top], "");
    Write_Property_Line("   Option 2: Rock mass modulus at top of layer", sp.Layer_Rock_Mass_Modulus[top], stress);
    Write_Property_Line("             Rock mass modulus at bottom of layer", sp.Layer_Rock_Mass_Modulus[bottom], stress);
    // Option 2 is announced only when the top rock mass modulus is positive; a bottom value alone
    // leaves Option 1.
    rep.write().a(sp.Layer_Rock_Mass_Modulus[top] > 0.0
                      ? "   Option 2 will use the input value of rock mass modulus to compute the p-y curve "
                      : "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    rep.write().a("            in massive rock.");
    // With no rock type found for the top point's type, the block ends without a rock type line.
    const Rock_Type* r = Rock_Type_Of(sp.Layer_Rock_Type[top]);
    if (!r) return;
    if (r->user_defined)
        rep.write().a("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ").i(r->mi);
    else
        rep.write()
            .a("   The rock type is (")
            .a(r->rock_class)
            .a(") ")
            .a(r->name)
            .a(", Hoek-Brown Material Constant mi = ")
            .i(r->mi);
}

// The block of each soil model: its title and its own property lines.
struct Layer_Block {
    std::string_view code, title;
    void (*own_lines)(int L);
};
// Searched linearly by Block_Of, so the first entry with a code wins. A code missing here makes
// Echo_Soil_Layering skip that layer entirely, with no title or depths.
constexpr Layer_Block kLayerBlocks[] = {
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970", Soft_Clay_Lines},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970", Soft_Clay_J_Lines},
    {"StfClyBW", " is stiff clay with water-induced erosion", Stiff_Clay_k_Lines},
    {"StfClyAW", " is stiff clay without free water", Soft_Clay_Lines},
    {"StfClyAK", " is stiff clay with user-defined k-value", Stiff_Clay_k_Lines},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974", Sand_Lines},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987", Sand_Lines},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004", No_Lines},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013", Hybrid_Sand_Lines},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997", Weak_Rock_Lines},
    {"Vuggy LS", " is strong rock (vuggy limestone)", Rock_Strength},
    {"Cem Silt", " is cemented silt with cohesion and friction", Cemented_Silt_Lines},
    {"KS Loess", " is loess silt", Loess_Lines},
    {"Piedmont", " is Piedmont residual soil", Piedmont_Lines},
    {"Elast SG", " is modelled using an elastic subgrade modulus", Elastic_Subgrade_Lines},
    {"User p-y", " is modelled using user-specified p-y curves", No_Lines},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009", Massive_Rock_Lines},
};

const Layer_Block* Block_Of(std::string_view code) {
    for (const Layer_Block& b : kLayerBlocks)
        if (b.code == code) return &b;
    return nullptr;
}

// j is a curve index: 2L-1 for the layer top, 2L for the bottom. With units other than USCS or SI
// the unit line is left out, and the dashes follow the names line directly.
void Write_User_Curve_Table(int j) {
    const UserPYCurve& cv = soil_profile().User_py_Curves[j];
    const int units = options().IUNITS;
    Channel& rep = report();
    rep.write().a("Point                y                     p     ");
    if (units == IUNITS_USCS) rep.write().a(" No.              inches                lb/inch  ");
    if (units == IUNITS_SI) rep.write().a(" No.              meters                  kN/m   ");
    rep.write().a("-----          ------------          ------------");
    const int n = Rows(cv.Num_Points, kMaxUserPYPoints);
    for (int k = 1; k <= n; ++k) {
        int w = 3;
        Write_Integer_Width(k, w);
        Write_Blanks(12);
        Write_Real_Width(cv.y[k], 12);
        Write_Blanks(10);
        Write_Real_Width(cv.p[k], 12);
        Write_New_Line();
    }
}

// The top depth is written through Fixed_Text_Left with width 15, while the bottom depth goes
// through f with width 0. The two depth lines are therefore formatted differently.
void Write_User_Curves(int L) {
    const SoilProfile& sp = soil_profile();
    const std::string_view depth = unit_labels().Unit_Depth.view();
    Channel& rep = report();
    rep.write()
        .nl(2)
        .a("User-specified p-y curve at top of layer ")
        .i(L)
        .a(" at depth = ")
        .a(Fixed_Text_Left(sp.User_py_Curves[2 * L - 1].Depth, 15, 4))
        .x(1)
        .a(depth)
        .nl();
    Write_User_Curve_Table(2 * L - 1);
    rep.write()
        .nl()
        .a("User-specified p-y curve at bottom of layer ")
        .i(L)
        .a(" at depth = ")
        .f(sp.User_py_Curves[2 * L].Depth, 0, 4)
        .x(1)
        .a(depth)
        .nl();
    Write_User_Curve_Table(2 * L);
}

// Order: title and the common four lines, the model's own lines, a blank line, user p-y tables for
// "User p-y" only, then the advisories and a final blank line.
void Write_Layer_Block(int L, const Layer_Block& b) {
    const SoilProfile& sp = soil_profile();
    const UnitLabels& u = unit_labels();
    const std::string depth = Unit_Suffix(u.Unit_Depth.view());
    const std::string weight = Unit_Suffix(u.Unit_Weight_Input.view());
    report().write().a("Layer ").i(L).a(b.title).nl();
    Write_Property_Line("   Distance from top of pile to top of layer", sp.XLayerTop[L], depth);
    Write_Property_Line("   Distance from top of pile to bottom of layer", sp.XLayerBottom[L], depth);
    Write_Property_Line("   Effective unit weight at top of layer", sp.Layer_Unit_Weight[2 * L - 1], weight);
    Write_Property_Line("   Effective unit weight at bottom of layer", sp.Layer_Unit_Weight[2 * L], weight);
    b.own_lines(L);
    Write_New_Line();
    if (b.code == "User p-y") {
        Write_User_Curves(L);
        Write_New_Line();
    }
    Write_Soil_Advisories(L);
    Write_New_Line();
}

}  // namespace

// The layer count in the sentence is the raw input count; the loop and the tip line use the count
// after Rows with kMaxLayers.
void Echo_Soil_Layering() {
    const SoilProfile& sp = soil_profile();
    const int layers = Rows(sp.i_Number_of_Layers, kMaxLayers);
    Channel& rep = report();
    const std::string_view rule = "--------------------------------------------------------------------------------";
    // x(23) writes 23 blanks before the title, which centres it under the 80-character rule.
    rep.write().a(rule).nl().x(23).a("Soil and Rock Layering Information").nl().a(rule).nl();
    rep.write().a("The soil profile is modelled using ").i(sp.i_Number_of_Layers).a(" layers").nl();
    for (int L = 1; L <= layers; ++L) {
        const Layer_Block* b = Block_Of(Layer_Soil_Code(L));
        if (b) Write_Layer_Block(L, *b);
    }
    if (layers >= 1) {
        // The depth text untrimmed: two blanks stand before "below" in SI.
        // The layer depths are vertical, so the tip of a battered pile is
        // met at its vertical depth, not at its length.
        rep.write()
            .a(" (Depth of the lowest soil layer extends ")
            .a(Fixed_Text_Left(sp.XLayerBottom[layers] - Pile_Tip_Vertical_Depth(), 15, 3, rep.decimal()))
            .x(1)
            .a(unit_labels().Unit_Depth.view())
            .a(" below the pile tip)")
            .nl();
    }
    // Runs once after every layer block, so its warning follows the echo of the last layer.
    Check_Rock_Unit_Weights();
    if (!options().b_PrintNarrowReport) Write_Soil_Summary_Table();
    Write_New_Line();
}

}  // namespace kavro
