// The short blocks of the input data file: title, tip shear, ground slope and
// pile batter, p-y modifiers, p-y output depths, and the controls of the
// stiffness-matrix, push-over and buckling analyses. Values are as read (input
// units) until the one-time unit conversion.
#pragma once

#include "base/indexed.h"

namespace kavro {

constexpr int kMaxTipShearPoints = 52;
constexpr int kMaxPYModifierPoints = 80;
constexpr int kMaxPYOutputDepths = 100;
constexpr int kMaxPYUserDeflections = 50;
// The optional analyses store at most this many points or steps.
constexpr int kMaxAnalysisSteps = 101;

struct TipShearCurve {
    int Num_Points = 0;                                  // 0 or less: no curve
    OneBased<double, kMaxTipShearPoints> Displacement;   // in or m
    OneBased<double, kMaxTipShearPoints> Shear;          // lbs or kN
};

struct PYModifierTable {
    int Num_Points = 0;
    OneBased<double, kMaxPYModifierPoints> Depth;   // ft or m as read
    OneBased<double, kMaxPYModifierPoints> P_Multiplier;
    OneBased<double, kMaxPYModifierPoints> Y_Multiplier;
};

struct PYOutputDepth {
    double Depth = 0.0;                                  // ft or m as read
    OneBased<double, kMaxPYUserDeflections> User_Y;      // no input line carries these
    int Num_User_Y = 0;
};

struct KmatrixData {
    int Method = 0;         // 0 loads of case 1, 1 displacements of case 1, 2 user maxima
    int Num_Points = 0;     // stiffness points to generate
    int Distribution = 0;   // 0 logarithmic, 1 arithmetic
    double Max_Displacement = 0.0;   // in or m (method 2)
    double Max_Rotation = 0.0;       // radians (method 2)
};

struct PushoverData {
    int Head_Fixity = 0;    // 0 free, 1 fixed, 2 both
    int Distribution = 0;   // 0 logarithmic, 1 arithmetic, 2 user list
    int Num_Points = 0;
    double Max_Deflection = 0.0, Min_Deflection = 0.0;   // in or m
    OneBased<double, kMaxAnalysisSteps> User_Deflections;
    double Axial_Thrust = 0.0;   // lbs or kN
};

struct BucklingData {
    int Head_Condition = 0;   // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int Num_Loads = 0;
    double Head_Shear = 0.0;            // lbs or kN
    double Head_Moment = 0.0;           // in-lbs or kN-m
    double Head_Slope = 0.0;            // radians
    double Head_Rot_Stiffness = 0.0;    // in-lbs/rad or kN-m/rad
    double Max_Compression = 0.0;       // lbs or kN
};

struct ProblemData {
    OneBased<FixedText<256>, 5> Title_Lines;
    TipShearCurve Tip_Shear_Curve;
    double Ground_Slope = 0.0;      // radians
    double Pile_Batter = 0.0;       // radians
    double Effective_Slope = 0.0;   // Ground_Slope - Pile_Batter, radians
    PYModifierTable PY_Modifier_Table;
    OneBased<PYOutputDepth, kMaxPYOutputDepths> PY_Output_Depths;
    int Num_PY_Output_Depths = 0;
    KmatrixData Kmatrix_Data;
    PushoverData Pushover_Data;
    BucklingData Buckling_Data;
};
ProblemData& problem_data();

}  // namespace kavro
