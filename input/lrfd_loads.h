// The loads an LRFD job runs on, from its unfactored load groups and its
// load combinations: the sums by load type, the factored pile-head loads of
// every combination, those turned for the pile batter, and the distinct
// factored axial loads that the section computations build curves for. Plain
// functions of the job model: the LRFD echo prints what they give, and the
// set-up keeps it for the run.
#pragma once

#include <span>

#include "base/indexed.h"
#include "input/loading.h"

namespace kavro {

// Load types 1..13: dead, live, earthquake ... special.
constexpr bool Is_LRFD_Load_Type(int t) { return t >= 1 && t <= kNumLRFDLoadTypes; }

// Below this (radians) the pile is taken as plumb and its loads need no
// transformation.
constexpr double kPlumbBatter = 1e-6;

// Horizontal force, moment and axial force summed over the groups of each
// load type, and the number of groups of the type.
struct LRFD_Type_Sums {
    OneBased<OneBased<double, 3>, kNumLRFDLoadTypes> Load;   // [type][kLRFDShear..kLRFDAxial]
    OneBased<int, kNumLRFDLoadTypes> Count;
};
// The sums of the groups as read; a group of a type outside 1..13 enters no sum.
LRFD_Type_Sums Sum_LRFD_Loads_By_Type();

// Horizontal force, moment and vertical force of one combination: every
// factor times its type's sums, negative factors included.
OneBased<double, 3> Factor_LRFD_Loads(const LRFD_Type_Sums& sums, const OneBased<double, kNumLRFDLoadTypes>& factors);

// The distinct axial forces of the combinations, ascending: a value within
// 1e-15 of a kept one is dropped, and its combination takes the kept entry's
// position.
struct LRFD_Thrust_Levels {
    OneBased<double, kMaxLRFDCombinations> Value;
    int Count = 0;
    OneBased<int, kMaxLRFDCombinations> Index;   // per combination
};
LRFD_Thrust_Levels Sort_LRFD_Thrust_Levels(std::span<const double> axial);

// Everything of the combinations 1..Num_LRFD_Combinations, in the job's force
// and moment units (the unit conversion leaves loads as entered).
struct LRFD_Combination_Loads {
    LRFD_Type_Sums Sums;
    // Horizontal force, moment, vertical force (kLRFDShear, kLRFDMoment,
    // kLRFDAxial) as factored.
    OneBased<OneBased<double, 3>, kMaxLRFDCombinations> Factored;
    // The pile-head shear across and the axial load along a battered pile,
    // with the moment as factored; on a plumb pile the factored loads.
    OneBased<OneBased<double, 3>, kMaxLRFDCombinations> Turned;
    bool Battered = false;
    // Of the turned axial loads, in pounds or kN.
    LRFD_Thrust_Levels Levels;
};
LRFD_Combination_Loads Compute_LRFD_Combination_Loads();

}  // namespace kavro
