// The short blocks of the input data file: title, tip shear, ground slope and
// pile batter, p-y modifiers, p-y output depths, and the controls of the
// stiffness-matrix, push-over and buckling analyses. Values are as read (input
// units) until the one-time unit conversion.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/job_model_key.h"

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
    OneBased<int, kMaxTipShearPoints> Point_Number;      // as the line gives it; numbers nothing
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

// Where the stiffness cases take the head values they step through; the
// numbers are the block's codes.
enum class Kmatrix_Method : int {
    Case1_Loads = 0,           // the shear and moment of loading case 1
    Case1_Displacements = 1,   // the head deflection and rotation loading case 1 gave
    User_Maxima = 2,           // the block's maximum deflection and rotation
};

struct KmatrixData {
    // The method's code as read: checked after "END", and only when the
    // analysis runs, which then names it in Method.
    int Method_Code = 0;
    Kmatrix_Method Method = Kmatrix_Method::Case1_Loads;
    int Num_Points = 0;     // stiffness points to generate
    int Distribution = 0;   // 0 logarithmic, 1 arithmetic
    double Max_Displacement = 0.0;   // in or m (method 2)
    double Max_Rotation = 0.0;       // radians (method 2)
};

// The head of the push-over steps: its moment held at zero (free), its slope
// (fixed), or both schedules one after the other; the numbers are the
// block's codes, which the plot file also gives.
enum class Pushover_Fixity : int { Free = 0, Fixed = 1, Free_And_Fixed = 2 };
constexpr int Fixity_Code(Pushover_Fixity f) { return static_cast<int>(f); }

struct PushoverData {
    Pushover_Fixity Head_Fixity = Pushover_Fixity::Free;
    int Distribution = 0;   // 0 logarithmic, 1 arithmetic, 2 user list
    int Num_Points = 0;
    double Max_Deflection = 0.0, Min_Deflection = 0.0;   // in or m
    OneBased<double, kMaxAnalysisSteps> User_Deflections;
    double Axial_Thrust = 0.0;   // lbs or kN
};

// The pile-head conditions of the buckling trials, by the code the block
// gives them (0, 1, 2): the shear is given with the moment, the slope or the
// rotational stiffness.
inline constexpr Head_Condition kBucklingHeadConditions[3] = {
    Head_Condition::Shear_Moment, Head_Condition::Shear_Slope, Head_Condition::Shear_Rotational_Stiffness};

struct BucklingData {
    Head_Condition Condition = Head_Condition::Shear_Moment;
    int Num_Loads = 0;
    double Head_Shear = 0.0;            // lbs or kN
    double Head_Moment = 0.0;           // in-lbs or kN-m
    double Head_Slope = 0.0;            // radians
    double Head_Rot_Stiffness = 0.0;    // in-lbs/rad or kN-m/rad
    double Max_Compression = 0.0;       // lbs or kN
};

constexpr int kTitleLines = 5;   // the TITLE block reads this many lines, whatever they hold

struct ProblemData {
    using Write_Key = Job_Model_Key;   // written by input/ alone (input/job_model_key.h)

    OneBased<FixedText<256>, kTitleLines> Title_Lines;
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
// The job model as the run reads it once it is set up (input/job_model_edit.h).
const ProblemData& problem_data();

}  // namespace kavro
