// Loading cases, LRFD groups and combinations, and the axial thrust list.
#pragma once

#include "engine/base/indexed.h"

namespace kavro {

constexpr int kMaxLoadCases = 100;
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxSoilMovementPoints = 100;

// Profile 0 serves every loading case, profile k loading case k. A count of 0
// or less means no profile. Depths are below the pile head along the pile.
struct DistLoadProfile {
    int Num_Points = 0;
    OneBased<double, kMaxDistLoadPoints> Depth, Load;   // load intensity: force per length
};
struct SoilMovementProfile {
    int Num_Points = 0;
    OneBased<double, kMaxSoilMovementPoints> Depth, Movement;   // lateral soil movement
};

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
    // Full analyses with LRFD: the distinct factored axial loads, ascending,
    // kips or kN.
    OneBased<double, 100> LRFD_Thrust_Values;
    int Num_LRFD_Thrusts = 0;
    ZeroBased<DistLoadProfile, kMaxLoadCases> DistLoad_Profiles;
    ZeroBased<SoilMovementProfile, kMaxLoadCases> Soil_Movement_Profiles;
};
Loading& loading();

}  // namespace kavro
