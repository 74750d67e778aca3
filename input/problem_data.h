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

struct ProblemData {
    PYModifierTable PY_Modifier_Table;
};
ProblemData& problem_data();

}  // namespace kavro
