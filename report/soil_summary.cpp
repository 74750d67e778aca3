/*
 * Writes the "Summary of Input Soil Properties" table: two rows per layer, top then bottom, with
 * the fixed columns first and then only the optional columns that some layer's model uses.
 * Write_Soil_Summary_Table marks a column shown when any layer's code is in that column's
 * shown_for list. Write_Heads and Write_Row then walk kColumns in the same order with the same
 * flags, so headings and cells line up. Each cell is 10 characters followed by a gap of 3. The
 * cell functions return either a value or a fixed text such as "--" or "default". The in-situ test
 * pair is written by Write_Row itself.
 */
#include "report/soil_summary.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "base/channels.h"
#include "base/job_control.h"
#include "base/report_primitives.h"
#include "input/options.h"
#include "input/rock_types.h"
#include "input/soil_profile.h"
#include "report/echo_helpers.h"
#include "report/layer_soil_model.h"

namespace kavro {

namespace {

// Every text cell is exactly 10 characters, the width of Write_Real_Width's cells, which keeps the
// columns aligned.
constexpr std::string_view kNone = "    --    ";       // the model has no such property
constexpr std::string_view kDefault = "  default ";    // given as 0: the analysis computes it
// "Internally" on the top row and " Computed " on the bottom row read as one two-line note down
// the column.
constexpr std::string_view kInternally = "Internally";
constexpr std::string_view kComputed = " Computed ";
constexpr std::string_view kBlank = "          ";

// One cell: a value, or a text in its place.
struct Cell {
    double value = 0.0;
    std::string_view text;   // empty: the value is shown
};
Cell Text(std::string_view t) { return {0.0, t}; }
Cell Value(double v) { return {v, {}}; }
// Only an exact 0.0 counts as not given here; a tiny nonzero input is shown as a number.
Cell Value_Or_Default(double v) { return v == 0.0 ? Text(kDefault) : Value(v); }

// The row's point of the layer: its top (2L-1) or its bottom (2L).
int Point(int L, bool top) { return top ? 2 * L - 1 : 2 * L; }

bool Is_One_Of(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (code == c) return true;
    return false;
}

// A hybrid sand with a positive residual strength at either point shows both values, even a zero
// at the other point. Otherwise the note "Internally / Computed" takes their place.
Cell Cohesion_Cell(int L, std::string_view code, bool top) {
    const SoilProfile& sp = soil_profile();
    if (code == "HyLiqSnd") {
        // The criterion uses the residual strengths when either is given,
        // and otherwise derives them.
        if (sp.Layer_Residual_Strength[2 * L - 1] > 0.0 || sp.Layer_Residual_Strength[2 * L] > 0.0)
            return Value(sp.Layer_Residual_Strength[Point(L, top)]);
        return Text(top ? kInternally : kComputed);
    }
    // Vuggy limestone and weak rock also store values in Layer_Cohesion, but those belong in the
    // qu column, not here.
    if (Is_One_Of(code, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ"}))
        return Value(sp.Layer_Cohesion[Point(L, top)]);
    return Text(kNone);
}

Cell Friction_Cell(int L, std::string_view code, bool top) {
    if (Is_One_Of(code, {"Sand", "API Sand", "Cem Silt"})) return Value(soil_profile().Layer_Phi[Point(L, top)]);
    return Text(kNone);
}

Cell Rock_Strength_Cell(int L, std::string_view code, bool top) {
    const SoilProfile& sp = soil_profile();
    if (code == "MassRock") return Value(sp.Layer_Rock_Qu[Point(L, top)]);
    if (code == "WeakRock" || code == "Vuggy LS") return Value(sp.Layer_Cohesion[Point(L, top)]);
    return Text(kNone);
}

Cell RQD_Cell(int L, std::string_view code, bool top) {
    return code == "WeakRock" ? Value(soil_profile().Layer_RQD[Point(L, top)]) : Text(kNone);
}

Cell E50_Cell(int L, std::string_view code, bool top) {
    const SoilProfile& sp = soil_profile();
    if (Is_One_Of(code, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}))
        return Value_Or_Default(sp.Layer_E50_or_K[Point(L, top)]);
    // Weak rock shares the E50 column with its krm value, which has no default.
    if (code == "WeakRock") return Value(sp.Layer_krm[Point(L, top)]);
    return Text(kNone);
}

Cell J_Cell(int L, std::string_view code, bool top) {
    return code == "SoftClyJ" ? Value(soil_profile().Layer_J[Point(L, top)]) : Text(kNone);
}

double Layer_k(int L, bool top) { return top ? soil_profile().Layer_k_Top[L] : soil_profile().Layer_k_Bottom[L]; }

Cell Subgrade_k_Cell(int L, std::string_view code, bool top) {
    // Reads the per-layer k arrays; a zero top or bottom alone shows "default" on that row only.
    if (Is_One_Of(code, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"})) return Value_Or_Default(Layer_k(L, top));
    return Text(kNone);
}

// For weak rock the k arrays hold the rock modulus, so a zero there shows "default".
Cell Rock_Mass_Modulus_Cell(int L, std::string_view code, bool top) {
    if (code == "WeakRock") return Value_Or_Default(Layer_k(L, top));
    if (code != "MassRock") return Text(kNone);
    // Only the top value decides: given, or computed from the intact modulus.
    const double given = soil_profile().Layer_Rock_Mass_Modulus[2 * L - 1];
    // Given: the value on the top row and a blank cell under it. Not given: the two-line
    // "Internally / Computed" note.
    if (given > 0.0) return top ? Value(given) : Text(kBlank);
    return Text(top ? kInternally : kComputed);
}

Cell GSI_Cell(int L, std::string_view code, bool top) {
    return code == "MassRock" ? Value(soil_profile().Layer_GSI[Point(L, top)]) : Text(kNone);
}

Cell Elastic_Subgrade_Cell(int L, std::string_view code, bool top) {
    return code == "Elast SG" ? Value(soil_profile().Layer_Subgrade_Modulus[Point(L, top)]) : Text(kNone);
}

Cell Intact_Modulus_Cell(int L, std::string_view code, bool top) {
    return code == "MassRock" ? Value(soil_profile().Layer_Intact_Rock_Modulus[Point(L, top)]) : Text(kNone);
}

// The top and bottom rows alike: the mi of the layer's rock type.
Cell HB_mi_Cell(int L, std::string_view code, bool) {
    return code == "MassRock" ? Value(Layer_Rock_mi(L)) : Text(kNone);
}

Cell Poisson_Cell(int L, std::string_view code, bool top) {
    return code == "MassRock" ? Value(soil_profile().Layer_Poisson_Ratio[Point(L, top)]) : Text(kNone);
}

// The in-situ test of the row's point: its name (with its three blanks) and
// its value; no test writes two empty cells.
struct Test_Cell {
    // The 13 characters equal one 10-character cell plus its 3-blank gap, so name and value fill
    // the two test columns.
    std::string_view text;   // 13 columns; empty: no test
    double value = 0.0;
};

// Piedmont reads the test type at the row's own point, so the top and bottom rows can show
// different tests. An unknown type or another model returns an empty text.
Test_Cell In_Situ_Test(int L, std::string_view code, bool top) {
    const SoilProfile& sp = soil_profile();
    const int j = Point(L, top);
    if (code == "KS Loess") return {"    CPT      ", sp.Layer_Cone_Qc[j]};
    if (code == "HyLiqSnd") return {" (N1)60-cs   ", sp.Layer_SPT_N[j]};
    if (code != "Piedmont") return {};
    switch (sp.Layer_Field_Test_Type[j]) {
        case 1: return {"    SPT      ", sp.Layer_SPT_N[j]};
        case 2: return {"    CPT      ", sp.Layer_Cone_Qc[j]};
        case 3: return {"    DMT      ", sp.Layer_Dilatometer_Modulus[j]};
        case 4: return {"    PMT      ", sp.Layer_Pressuremeter_Modulus[j]};
        default: return {};
    }
}

// The optional columns in the order of the table. The in-situ test group
// takes two columns and has no cell writer of this kind.
struct Summary_Column {
    std::string_view head1, head2, head3_us, head3_si;
    // Seven slots hold the longest list; the empty slots are skipped when the shown flags are set.
    std::array<std::string_view, 7> shown_for;   // unused entries empty
    Cell (*cell)(int L, std::string_view code, bool top);
};

// The order here is the left-to-right order of the table. The indices of kTestTypeColumn,
// kTestValueColumn and kLastColumn, and the count kNumColumns, must follow any change to it.
constexpr Summary_Column kColumns[] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}, Cohesion_Cell},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", {"Sand", "API Sand", "Cem Silt"}, Friction_Cell},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", {"Vuggy LS", "WeakRock", "MassRock"}, Rock_Strength_Cell},
    {"          ", "   RQD %  ", "          ", "          ", {"WeakRock"}, RQD_Cell},
    {"    E50   ", "    or    ", "    krm   ", "    krm   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}, E50_Cell},
    {"          ", "     J    ", "  Factor  ", "  Factor  ", {"SoftClyJ"}, J_Cell},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  ", {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"},
     Subgrade_k_Cell},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", {"WeakRock", "MassRock"}, Rock_Mass_Modulus_Cell},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", {"MassRock"}, GSI_Cell},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", {"Piedmont", "KS Loess", "HyLiqSnd"}, nullptr},
    {"  In-situ ", "   Test   ", " Property ", " Property ", {"Piedmont", "KS Loess", "HyLiqSnd"}, nullptr},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", {"Elast SG"}, Elastic_Subgrade_Cell},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", {"MassRock"}, Intact_Modulus_Cell},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", {"MassRock"}, HB_mi_Cell},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  ", {"MassRock"}, Poisson_Cell},
};
constexpr int kNumColumns = 15;
// These two entries have a null cell, so Write_Row must never call kColumns[c].cell for them. Both
// have the same shown_for list, so they are always shown together.
constexpr int kTestTypeColumn = 9, kTestValueColumn = 10;   // 0-based
constexpr int kLastColumn = kNumColumns - 1;                // Poisson's ratio ends the row

void Write_Cell(const Cell& c) {
    if (c.text.empty()) Write_Real_Width(c.value, 10);
    else Write_Text10(c.text);
}

// The soil title of a code index; a model without a title keeps its columns.
void Write_Title(int index, bool first_line) {
    // Out of range: 19 blanks, the width of the soil type column, keep the following columns in
    // place.
    if (index < 1 || index > 17) {
        Write_Blanks(19);
        return;
    }
    if (first_line) Write_Soil_Type_Line1(index);
    else Write_Soil_Type_Line2(index);
}

void Write_Row(int L, bool top, const bool (&shown)[kNumColumns]) {
    const SoilProfile& sp = soil_profile();
    const std::string_view code = Layer_Soil_Code(L);
    // The top row starts with the layer number in width 3 plus 5 blanks; the bottom row uses 8
    // blanks for the same width.
    if (top) {
        int w = 3;
        Write_Integer_Width(L, w);
        Write_Blanks(5);
    } else {
        Write_Blanks(8);
    }
    Write_Title(Layer_Soil_Index(L), top);
    Write_Blanks(3);
    Write_Real_Width(top ? sp.XLayerTop[L] : sp.XLayerBottom[L], 10);
    Write_Blanks(3);
    Write_Real_Width(sp.Layer_Unit_Weight[Point(L, top)], 10);
    Write_Blanks(3);
    for (int c = 0; c < kNumColumns; ++c) {
        if (!shown[c] || c == kTestValueColumn) continue;
        // Both test columns are written here and column 10 is skipped. With no test, "--", 3
        // blanks and "--" give 10+3+10 = 23 characters, the same as 13 + 10 with a test.
        if (c == kTestTypeColumn) {
            const Test_Cell t = In_Situ_Test(L, code, top);
            if (t.text.empty()) {
                Write_Text10(kNone);
                Write_Blanks(3);
                Write_Text10(kNone);
            } else {
                report().write().a(t.text).stay();
                Write_Real_Width(t.value, 10);
            }
            Write_Blanks(3);
            continue;
        }
        Write_Cell(kColumns[c].cell(L, code, top));
        // The gap is left out only after the Poisson's ratio column. When that column is hidden,
        // the row ends with 3 trailing blanks.
        if (c != kLastColumn) Write_Blanks(3);
    }
    Write_New_Line();
}

// Each shown heading is 10 characters plus 3 blanks, matching the cell layout of Write_Row column
// for column.
void Write_Heads(const bool (&shown)[kNumColumns], bool us) {
    constexpr std::string_view kFixed[4] = {
        "Layer         Soil Type          Layer      Effective   ",
        "Layer           Name             Depth       Unit Wt.   ",
        "",   // by unit system
        "-----   -------------------   ----------   ----------   ",
    };
    Channel& rep = report();
    rep.write().nl(2).a("--------------------------------------------------------------------------------").nl().t(25).a(
        "Summary of Input Soil Properties").nl().a(
        "--------------------------------------------------------------------------------").nl();
    for (int line = 0; line < 4; ++line) {
        std::string_view fixed = kFixed[line];
        if (line == 2)
            fixed = us ? " Num.     (p-y Curve Type)        ft           pcf      "
                       : " Num.     (p-y Curve Type)         m          kN/m3     ";
        rep.write().a(fixed).stay();
        for (int c = 0; c < kNumColumns; ++c) {
            if (!shown[c]) continue;
            const Summary_Column& col = kColumns[c];
            const std::string_view head = line == 0   ? col.head1
                                          : line == 1 ? col.head2
                                          : line == 2 ? (us ? col.head3_us : col.head3_si)
                                                      : "----------";
            rep.write().a(head).a("   ").stay();
        }
        Write_New_Line();
    }
}

}  // namespace

void Write_Soil_Summary_Table() {
    const int layers = Rows(soil_profile().i_Number_of_Layers, kMaxLayers);
    bool shown[kNumColumns] = {};
    for (int L = 1; L <= layers; ++L) {
        const std::string_view code = Layer_Soil_Code(L);
        for (int c = 0; c < kNumColumns; ++c)
            for (std::string_view shown_code : kColumns[c].shown_for)
                if (!shown_code.empty() && code == shown_code) shown[c] = true;
    }
    const int units = options().IUNITS;
    // Headings are written only for USCS and SI. With generic units the rows follow without any
    // heading lines.
    if (units == IUNITS_USCS || units == IUNITS_SI) Write_Heads(shown, units == IUNITS_USCS);
    for (int L = 1; L <= layers; ++L) {
        Write_Row(L, true, shown);
        Write_Row(L, false, shown);
    }
}

}  // namespace kavro
