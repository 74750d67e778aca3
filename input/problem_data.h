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

struct ProblemData {
    PYModifierTable PY_Modifier_Table;
    TipShearCurve Tip_Shear_Curve;
};
ProblemData& problem_data();

}  // namespace kavro
