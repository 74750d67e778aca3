// The soil model rows. A model's p-y curve lives in soil/, one file per
// criterion, which also names the curve of each model
// (soil/soil_model_curves.h).
#include "input/soil_models.h"

namespace kavro {

namespace {

using C = Layer_Column;
using U = Unit_Kind;
using V = Value_Range;

// Values shared by several rows. Every row with value lines starts with kGamma. In US customary
// input, a Unit_Weight value is divided by 1728 (pcf to pci) and a Shear_Strength value such as
// kCohesion by 144 (psf to psi).
constexpr Layer_Parameter kGamma = {"effective unit weight", C::Unit_Weight, U::Unit_Weight, V::Magnitude};
constexpr Layer_Parameter kCohesion = {"undrained shear strength c", C::Cohesion, U::Shear_Strength, V::Magnitude};
constexpr Layer_Parameter kE50 = {"Epsilon-50", C::E50, U::Ratio, V::Magnitude};
constexpr Layer_Parameter kPhi = {"friction angle", C::Phi, U::Angle, V::Friction_Angle};
// Stored in column k, which the profile keeps per layer rather than per point: a line's k goes to
// its layer's Layer_k_Top or Layer_k_Bottom.
constexpr Layer_Parameter kSubgrade = {"subgrade modulus k", C::k, U::Subgrade_Modulus, V::Magnitude};

// Each list is one value line in the order the reader takes it, and it decides which columns the
// layer fills. Models may share a column, as kCemSiltValues shares cohesion, phi, Epsilon-50 and k
// with the clay and sand lists.
constexpr Layer_Parameter kClay[] = {kGamma, kCohesion, kE50};
constexpr Layer_Parameter kClayJ[] = {kGamma, kCohesion, kE50, {"J", C::J, U::Ratio, V::Magnitude}};
constexpr Layer_Parameter kClayK[] = {kGamma, kCohesion, kE50, kSubgrade};
constexpr Layer_Parameter kSandValues[] = {kGamma, kPhi, kSubgrade};
constexpr Layer_Parameter kGammaOnly[] = {kGamma};
// SPT_N holds (N1)60-cs here, while the Piedmont row keeps its N60 in the same column, so that
// column's meaning depends on the layer's model.
constexpr Layer_Parameter kHybridSand[] = {
    kGamma,
    {"corrected blow count (N1)60-cs", C::SPT_N, U::Blow_Count, V::Magnitude},
    {"residual strength Sr", C::Residual_Strength, U::Shear_Strength, V::Magnitude},
    kE50};
// Weak rock reuses columns: qu sits in Cohesion and Eir in the per-layer k column. There,
// Positive_At_Top lets a bottom of 0 take the top's modulus.
constexpr Layer_Parameter kWeakRockValues[] = {
    kGamma,
    {"uniaxial strength qu", C::Cohesion, U::Stress, V::Magnitude},
    {"initial rock modulus Eir", C::k, U::Stress, V::Positive_At_Top},
    {"RQD", C::RQD, U::Ratio, V::Percent},
    {"k_rm", C::krm, U::Ratio, V::Magnitude}};
// qu must be above 0 at both ends because the curve divides by it.
constexpr Layer_Parameter kVuggyValues[] = {kGamma, {"uniaxial strength qu", C::Cohesion, U::Stress, V::Positive}};
// The field test type is a selector from 1 to 4, read at the top alone. The line still carries all
// four field-test values, whichever type it picks.
constexpr Layer_Parameter kPiedmontValues[] = {
    kGamma,
    {"field test type", C::Field_Test_Type, U::Selector, V::Field_Test_Type},
    {"blow count N60", C::SPT_N, U::Blow_Count, V::Magnitude},
    {"cone tip resistance qc", C::Cone_Qc, U::Stress, V::Magnitude},
    {"dilatometer modulus", C::Dilatometer_Modulus, U::Stress, V::Magnitude},
    {"pressuremeter modulus", C::Pressuremeter_Modulus, U::Stress, V::Magnitude}};
// The rock type (1 to 71) and the GSI are read at the top alone. The set-up turns the rock type
// into the mi it writes into both points of each massive rock layer.
constexpr Layer_Parameter kMassRockValues[] = {
    kGamma,
    {"uniaxial compressive strength", C::Rock_Qu, U::Stress, V::Positive},
    {"rock type", C::Rock_Type, U::Selector, V::Rock_Type},
    {"Poisson's ratio", C::Poisson_Ratio, U::Ratio, V::Magnitude},
    {"Geologic Strength Index", C::GSI, U::Ratio, V::Index_At_Top},
    {"intact rock modulus", C::Intact_Rock_Modulus, U::Stress, V::Magnitude},
    {"rock mass modulus", C::Rock_Mass_Modulus, U::Stress, V::Magnitude}};
constexpr Layer_Parameter kLoessValues[] = {kGamma, {"cone tip resistance qc", C::Cone_Qc, U::Stress, V::Magnitude}};
constexpr Layer_Parameter kCemSiltValues[] = {kGamma, kCohesion, kPhi, kE50, kSubgrade};
constexpr Layer_Parameter kSubgradeValues[] = {
    kGamma, {"subgrade modulus", C::Subgrade_Modulus, U::Subgrade_Modulus, V::Magnitude}};

using R = Rock_Role;
using I = Initial_Rock_Pass;
using Lines = Layer_Lines;
// The empty list for rows without a value line (codes 0 and 18 to 20), so Parameter_In_Column
// finds nothing in them.
constexpr std::span<const Layer_Parameter> kNone;

// "Elast SG" counts as rock: the layers below an elastic subgrade measure
// their curves from the true depth.
const Soil_Model kRows[kLastSoilModelRow + 1] = {
    {0, "", {"", ""}, Soil_Class_None, false, R::None, I::No, Lines::None, kNone, false, 0, false, false},
    {1, "SoftClay", {"      Soft      ", "      Clay      "}, Soil_Class_Cohesive, false, R::Soil, I::No,
     Lines::Values, kClay, true, 2, true, false},
    {2, "SoftClyJ", {" API Soft Clay  ", "   w/J-factor   "}, Soil_Class_Cohesive, false, R::Soil, I::No,
     Lines::Values, kClayJ, true, 2, true, false},
    {3, "StfClyBW", {"   Stiff Clay   ", "  w/Free Water  "}, Soil_Class_Cohesive, false, R::Soil, I::No,
     Lines::Values, kClayK, true, 2, true, false},
    {4, "StfClyAW", {"   Stiff Clay   ", " w/o Free Water "}, Soil_Class_Cohesive, false, R::Soil, I::No,
     Lines::Values, kClay, true, 2, true, false},
    {5, "StfClyAK", {" Stiff Clay w/o ", " Free Water w/ k"}, Soil_Class_Cohesive, false, R::Soil, I::No,
     Lines::Values, kClayK, true, 2, true, false},
    {6, "Sand", {"      Sand      ", " (Reese et al.) "}, Soil_Class_Cohesionless, false, R::Soil, I::No,
     Lines::Values, kSandValues, true, 2, true, false},
    {7, "API Sand", {"    API Sand    ", "      RP-2a     "}, Soil_Class_Cohesionless, false, R::Soil, I::No,
     Lines::Values, kSandValues, true, 2, true, false},
    {8, "Liq Sand", {" Liquefied Sand ", "   by Rollins   "}, Soil_Class_Cohesionless, false, R::Soil, I::No,
     Lines::Values, kGammaOnly, true, 1, false, false},
    {9, "HyLiqSnd", {"Hybrid Liquefied", "      Sand      "}, Soil_Class_Cohesionless, false, R::Soil, I::No,
     Lines::Values, kHybridSand, true, 1, false, false},
    {10, "WeakRock", {"      Weak      ", "      Rock      "}, Soil_Class_Rock, false, R::Rock_Counted, I::No,
     Lines::Values, kWeakRockValues, true, 1, false, true},
    {11, "Vuggy LS", {"      Vuggy     ", "    Limestone   "}, Soil_Class_Rock, false, R::Rock_Marked,
     I::Every_Analysis, Lines::Values, kVuggyValues, true, 1, false, true},
    {12, "Piedmont", {"    Piedmont    ", "    Residual    "}, Soil_Class_Cohesionless, false, R::Rock_Marked, I::No,
     Lines::Values, kPiedmontValues, true, 1, false, true},
    {13, "MassRock", {"     Massive    ", "      Rock      "}, Soil_Class_Rock, false, R::Rock_Marked,
     I::Loading_Cases, Lines::Values, kMassRockValues, true, 1, false, true},
    {14, "KS Loess", {"      Loess     ", "                "}, Soil_Class_Cohesionless, false, R::Soil, I::No,
     Lines::Values, kLoessValues, true, 1, false, false},
    {15, "Cem Silt", {"    Cemented    ", "      c-phi     "}, Soil_Class_Cohesive, true, R::Soil, I::No,
     Lines::Values, kCemSiltValues, true, 2, true, false},
    {16, "Elast SG", {"     Elastic    ", "    Subgrade    "}, Soil_Class_Elastic_Subgrade, false, R::Rock_Marked,
     I::No, Lines::Values, kSubgradeValues, true, 1, false, false},
    {17, "User p-y", {"   User-input   ", "   p-y Curve    "}, Soil_Class_User_py, false, R::None, I::No,
     Lines::User_Curve, kGammaOnly, true, 1, false, false},
    {18, "Frz Soil", {"", ""}, Soil_Class_None, false, R::None, I::No, Lines::None, kNone, false, 0, false, true},
    {19, "Undefined", {"", ""}, Soil_Class_None, false, R::None, I::No, Lines::None, kNone, false, 0, false, false},
    {20, "Undefined", {"", ""}, Soil_Class_None, false, R::None, I::No, Lines::None, kNone, false, 0, false, false},
};

}  // namespace

// Indexes the table directly, so the row at position i must carry code i. Any other code, such as
// 21 or -1, falls to row 0, whose empty label, Lines::None and lack of resistance make it read as
// no model.
const Soil_Model& Soil_Model_Of(int code) {
    return kRows[code >= 1 && code <= kLastSoilModelRow ? code : 0];
}

// A linear search over at most seven parameters that returns the first one stored in column c. The
// pointer points into static tables, so it stays valid. A row that lacks the column, such as Sand
// for Cohesion or any row with kNone, gives nullptr.
const Layer_Parameter* Parameter_In_Column(const Soil_Model& m, Layer_Column c) {
    for (const Layer_Parameter& p : m.parameters)
        if (p.column == c) return &p;
    return nullptr;
}

}  // namespace kavro
