// What the engine knows about each soil model code, one row per code: its
// label, its class at layer interfaces, its part in the rock marks of the p-y
// dispatch, the values its layer lines hold (with their units and US customary
// conversion), whether it resists and how many curves it prints per depth. The
// layer reader, the soil queries, the unit conversion, the dispatch and the
// echo all read the row; the p-y curve of a model that resists is named on the
// floor of the curves (soil/soil_model_curves.h). Adding a model touches its
// row, its criterion's own file and the line that names its curve.
#pragma once

#include <span>
#include <string_view>

namespace kavro {

// The codes as the SOIL LAYERS block gives them.
enum Soil_Model_Code : int {
    Soil_No_Model = 0,
    Soil_Soft_Clay = 1,               // "SoftClay"
    Soil_Soft_Clay_J = 2,             // "SoftClyJ"
    Soil_Stiff_Clay_Free_Water = 3,   // "StfClyBW"
    Soil_Stiff_Clay_No_Water = 4,     // "StfClyAW"
    Soil_Stiff_Clay_No_Water_K = 5,   // "StfClyAK"
    Soil_Sand = 6,                    // "Sand"
    Soil_API_Sand = 7,                // "API Sand"
    Soil_Liquefied_Sand = 8,          // "Liq Sand"
    Soil_Hybrid_Liquefied_Sand = 9,   // "HyLiqSnd"
    Soil_Weak_Rock = 10,              // "WeakRock"
    Soil_Vuggy_Limestone = 11,        // "Vuggy LS"
    Soil_Piedmont = 12,               // "Piedmont"
    Soil_Massive_Rock = 13,           // "MassRock"
    Soil_Loess = 14,                  // "KS Loess"
    Soil_Cemented_Silt = 15,          // "Cem Silt"
    Soil_Elastic_Subgrade = 16,       // "Elast SG"
    Soil_User_py = 17,                // "User p-y"
    Soil_Frozen = 18,                 // "Frz Soil"
};
constexpr int kNumSoilModels = 18;      // the codes an input file may give
constexpr int kLastSoilModelRow = 20;   // 19 and 20 are "Undefined"

// Soil classes that decide the strength at an interface.
enum Soil_Class : int {
    Soil_Class_None = 0,   // no strength rule ("Frz Soil")
    Soil_Class_Cohesive = 1,
    Soil_Class_Cohesionless = 2,
    Soil_Class_Rock = 3,
    Soil_Class_User_py = 4,
    Soil_Class_Elastic_Subgrade = 5,
};

// How a layer takes part in the rock marks of a dispatch pass.
enum class Rock_Role : unsigned char {
    Soil,           // marked when rock lies above
    Rock_Counted,   // counted, then marked (so always marked itself)
    Rock_Marked,    // marked when rock lies above, then counted
    None,           // neither counted nor marked
};

// Whether a loading case runs the model's criterion once from the initial
// moduli before its first solution.
enum class Initial_Rock_Pass : unsigned char {
    No,
    Every_Analysis,   // loading cases and the optional analyses
    Loading_Cases,    // loading cases only
};

// The column of the soil profile a layer value is stored in.
enum class Layer_Column : unsigned char {
    Unit_Weight, Cohesion, Phi, E50, J, k, SPT_N, Residual_Strength, RQD, krm, Field_Test_Type, Cone_Qc,
    Dilatometer_Modulus, Pressuremeter_Modulus, Rock_Qu, Rock_Type, Poisson_Ratio, GSI, Intact_Rock_Modulus,
    Rock_Mass_Modulus, Subgrade_Modulus,
};

// The kind of quantity a layer value is, which fixes its unit as entered and
// what the US customary conversion does with it.
enum class Unit_Kind : unsigned char {
    Unit_Weight,        // pcf / kN/m3; US: to pci
    Shear_Strength,     // psf / kPa; US: to psi
    Stress,             // psi / kPa, as entered (rock strengths, field-test moduli)
    Subgrade_Modulus,   // pci / kN/m3, as entered
    Angle,              // degrees
    Ratio,              // no unit (Epsilon-50, J, RQD in percent, k_rm, Poisson's ratio, GSI)
    Blow_Count,         // blows per foot / per 0.3 m
    Selector,           // a whole number that picks a variant
};

// The factor that divides a value of this kind in US customary input.
constexpr double US_Customary_Divisor(Unit_Kind u) {
    return u == Unit_Kind::Unit_Weight ? 1728.0 : u == Unit_Kind::Shear_Strength ? 144.0 : 1.0;
}

// The values of a layer parameter that its criterion can use, checked at the
// layer's top and bottom as the layer is read (Input Error 51). Every layer
// value is a magnitude: below 0 it means nothing to any criterion. A 0 stays
// where a magnitude allows it: the criterion takes a default for it, gives no
// resistance, or stops on a numbered error of its own.
enum class Value_Range : unsigned char {
    Magnitude,         // 0 or more
    Positive,          // above 0: a strength the curve divides by
    Positive_At_Top,   // above 0 at the top; 0 or more at the bottom, where 0 takes the top's
    Friction_Angle,    // 0 up to, not including, 90 degrees: a passive wedge exists
    Percent,           // 0 to 100
    // Read at the top alone; a bottom, never read, is only held to 0 or more.
    Rock_Type,         // 1 to 71, a row of the rock type table
    Field_Test_Type,   // 1 to 4
    Index_At_Top,      // 0 to 100 (the Geologic Strength Index)
};

struct Layer_Parameter {
    std::string_view name;
    Layer_Column column;
    Unit_Kind unit;
    Value_Range range;
};

// How the layer reader takes the values of one end of a layer.
enum class Layer_Lines : unsigned char {
    None,          // no value line ("Frz Soil")
    Values,        // one line of the parameters in order
    User_Curve,    // [unit weight, point count], then one line [y, p] per point
};

struct Soil_Model {
    int code;
    std::string_view label;          // "SoftClay": the code as the report and messages show it
    std::string_view name[2];        // two-line name, centred in 16 columns
    Soil_Class soil_class;
    bool class_by_strength;          // cohesionless where its strength at the interface is not above 0
    Rock_Role rock_role;
    Initial_Rock_Pass initial_rock_pass;
    Layer_Lines lines;
    std::span<const Layer_Parameter> parameters;   // each value line, in order
    bool gives_resistance;           // has a p-y criterion; false: the layer's nodes keep their starting modulus
    int curves_two_directions;       // printed curves per depth on sloping ground
    // The layering corrections: the model's ultimate resistance has a shallow
    // (wedge) and a deep (flow) expression, so a layer of it below another
    // soil takes an equivalent depth; and the model is rock to them, so that
    // from the first such layer down every layer keeps its true depth.
    bool equivalent_depth;
    bool layering_rock;
};

// Where the clays' curves are steepest: below this many y50 the soft clays'
// cube-root curve takes its tangent there as the modulus, and below this
// share of the pile width a stiff clay without free water takes its curve's
// secant there. The criteria and the input's check of the stiffest curve a
// layer can give read them.
inline constexpr double kSoftClayTangentBelow = 0.00001;      // y50
inline constexpr double kStiffClayLimitingWidthShare = 2e-5;   // times the pile width

// The row of a code; codes outside 1..20 get the row of no model (code 0).
const Soil_Model& Soil_Model_Of(int code);
inline std::string_view Soil_Model_Label(int code) { return Soil_Model_Of(code).label; }

// The parameter of a row stored in column c, or nullptr.
const Layer_Parameter* Parameter_In_Column(const Soil_Model& m, Layer_Column c);

}  // namespace kavro
