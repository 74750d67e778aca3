// Data of the short input blocks.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxTipShearPoints = 52;

// Shear resistance of the pile tip against tip displacement, from (0, 0)
// with ascending displacements.
struct TipShearCurve {
    int Num_Points = 0;
    OneBased<double, kMaxTipShearPoints> Displacement;
    OneBased<double, kMaxTipShearPoints> Force;
};

struct ProblemData {
    TipShearCurve Tip_Shear_Curve;
};
ProblemData& problem_data();

}  // namespace kavro
