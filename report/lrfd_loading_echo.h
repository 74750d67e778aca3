// The LRFD loading of a full analysis: the echo of the unfactored load groups,
// their sums by load type, and the factored loads and thrust levels of every
// load combination, which the loading cases and the section computations run
// on.
#pragma once

#include <span>

#include "base/indexed.h"
#include "input/loading.h"

namespace kavro {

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

// Echoes the groups and combinations of a full LRFD analysis and fills
// LRFD_Factored_Loads, LRFD_Thrust_Values, Num_LRFD_Thrusts,
// LRFD_Thrust_Index and the axial thrust list. Values in input units (the
// echo runs before the unit conversion, which leaves forces as entered).
void Write_LRFD_Loading_Groups();

}  // namespace kavro
