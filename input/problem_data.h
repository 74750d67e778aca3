// Problem data of the short blocks.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxPYModifierPoints = 80;

// Depth profile of p- and y-multipliers (GROUPEFF, GROUP EFFECT FACTORS).
struct PYModifierTable {
    int Num_Points = 0;
    OneBased<double, kMaxPYModifierPoints> Depth, P_Multiplier, Y_Multiplier;
};

constexpr int kMaxTipShearPoints = 52;

// Shear resistance of the pile tip against tip displacement, from (0, 0)
// with ascending displacements.
struct TipShearCurve {
    int Num_Points = 0;
    OneBased<double, kMaxTipShearPoints> Displacement;
    OneBased<double, kMaxTipShearPoints> Force;
};

constexpr int kMaxPYOutputDepths = 100;
constexpr int kMaxPYOutputDeflections = 50;

// A depth at which the p-y curve is printed (DEPTHS OF PRINTED P-Y CURVES),
// below the pile head; the user deflection values are never read from input.
struct PYOutputDepth {
    double Depth = 0.0;
    OneBased<double, kMaxPYOutputDeflections> User_Deflection;
    int Num_User_Deflections = 0;
};

struct ProblemData {
    PYModifierTable PY_Modifier_Table;
    TipShearCurve Tip_Shear_Curve;
    // PILE BATTER AND SLOPE, radians; Effective_Slope = Ground_Slope - Pile_Batter.
    double Ground_Slope = 0.0;
    double Pile_Batter = 0.0;
    double Effective_Slope = 0.0;
    OneBased<PYOutputDepth, kMaxPYOutputDepths> PY_Output_Depths;   // ascending depths
    int Num_PY_Output_Depths = 0;
};
ProblemData& problem_data();

}  // namespace kavro
