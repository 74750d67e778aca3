// Loading cases, LRFD groups and combinations, and the axial thrust list.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxLoadCases = 100;

struct Loading {
    int Num_Load_Cases = 0;
    int Num_LRFD_Combinations = 0;
    OneBased<double, 100> Axial_Thrust_List;   // kips (US customary) or kN, ascending
    int Num_Axial_Thrusts = 0;
};
Loading& loading();

}  // namespace kavro
