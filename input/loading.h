// Loading cases, LRFD groups and combinations, and the axial thrust list.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"

namespace kavro {

constexpr int kMaxLoadCases = 100;          // LOADING and AXIAL THRUST LOADS
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxSoilMovementPoints = 100;
constexpr int kMaxAxialThrusts = 100;
constexpr int kMaxLRFDLoadGroups = 100;
constexpr int kMaxLRFDGroupDistPoints = 100;
constexpr int kMaxLRFDCombinations = 100;
constexpr int kNumLRFDLoadTypes = 13;       // dead, live, earthquake ... special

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

// Columns of LRFD_Unfactored_Loads and of LRFD_Resistance_Factors.
constexpr int kLRFDShear = 1, kLRFDMoment = 2, kLRFDAxial = 3;
constexpr int kResistMoment = 1, kResistShear = 2;

struct Loading {
    int Num_Load_Cases = 0;
    OneBased<OneBased<double, 3>, kMaxLoadCases> LoadCase_Table;   // [case][column]
    // The load type of each case as read; Check_Loading_At_End names its head
    // condition in i_Load_Type once the whole file is read and the type checked.
    OneBased<int, kMaxLoadCases> Load_Type_Code;
    OneBased<Head_Condition, kMaxLoadCases> i_Load_Type;
    OneBased<bool, kMaxLoadCases> b_Ytop_vs_Length;                 // run the pile-length study
    // The LOADING line of each case as read, shown when its load type is
    // rejected after the whole file is read.
    OneBased<FixedText<256>, kMaxLoadCases> Load_Case_Line;

    ZeroBased<DistLoadProfile, kMaxLoadCases> DistLoad_Profiles;
    ZeroBased<SoilMovementProfile, kMaxLoadCases> Soil_Movement_Profiles;

    // LRFD LOADS: unfactored load groups, values as entered (depths in in or m).
    int Num_LRFD_Load_Groups = 0;
    OneBased<int, kMaxLRFDLoadGroups> LRFD_Group_Load_Type;                     // 1 to 13
    OneBased<OneBased<double, 3>, kMaxLRFDLoadGroups> LRFD_Unfactored_Loads;    // shear, moment, axial
    OneBased<int, kMaxLRFDLoadGroups> LRFD_Group_Num_Dist_Points;               // 0 or 2 to 100
    OneBased<OneBased<double, kMaxLRFDGroupDistPoints>, kMaxLRFDLoadGroups> LRFD_Group_Dist_Depth,
        LRFD_Group_Dist_Load;

    // LRFD FACTORS AND CASES: the load combinations.
    int Num_LRFD_Combinations = 0;
    OneBased<OneBased<double, kNumLRFDLoadTypes>, kMaxLRFDCombinations> LRFD_Load_Factors;   // [c][type]
    OneBased<OneBased<double, 2>, kMaxLRFDCombinations> LRFD_Resistance_Factors;   // moment, shear
    OneBased<FixedText<256>, kMaxLRFDCombinations> LRFD_Combination_Names;

    OneBased<double, kMaxAxialThrusts> Axial_Thrust_List;   // kips (US customary) or kN, ascending
    int Num_Axial_Thrusts = 0;
    // Full analyses with LRFD: the distinct factored axial loads, ascending,
    // kips or kN.
    OneBased<double, 100> LRFD_Thrust_Values;
    int Num_LRFD_Thrusts = 0;
    // Per combination: the factored pile-head shear, moment and axial load
    // (columns kLRFDShear, kLRFDMoment, kLRFDAxial; shear and axial load after
    // the batter transformation), in the job's force and moment units, and
    // the position of its axial load in LRFD_Thrust_Values.
    OneBased<OneBased<double, 3>, kMaxLRFDCombinations> LRFD_Factored_Loads;
    OneBased<int, kMaxLRFDCombinations> LRFD_Thrust_Index;
};
Loading& loading();

// The index k into Axial_Thrust_List of the moment-curvature curves for axial
// load P (kips or kN): 0 without thrusts, 1 at or below the first, n at or
// above the last, else T(k) <= P < T(k+1).
int Thrust_Bracket(double P);

// A value of the curves at thrusts k and k+1 (v_k, v_k1) taken at axial load
// P: linear between the two when P lies above the first thrust and k is not
// the last, else the value at k.
double Value_Between_Thrusts(double P, int k, double v_k, double v_k1);

}  // namespace kavro
