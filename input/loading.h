// Loading cases, LRFD groups and combinations, and the axial thrust list.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxLoadCases = 100;

// Columns of LoadCase_Table.
constexpr int kLoadColumn1 = 1;       // Load 1 of the pile-head load type
constexpr int kLoadColumn2 = 2;       // Load 2
constexpr int kAxialLoadColumn = 3;   // axial load, lbs or kN, compression positive

struct Loading {
    int Num_Load_Cases = 0;
    OneBased<OneBased<double, 3>, kMaxLoadCases> LoadCase_Table;   // [case][column]
    int Num_LRFD_Combinations = 0;
    OneBased<double, 100> Axial_Thrust_List;   // kips (US customary) or kN, ascending
    int Num_Axial_Thrusts = 0;
};
Loading& loading();

}  // namespace kavro
