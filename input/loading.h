// Loading cases, LRFD groups and combinations, and the axial thrust list.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"
#include "input/job_model_key.h"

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

// What AXIAL THRUST LOADS met and did, kept for the warning of a job that
// runs loading cases: the block belongs to jobs that compute only the
// bending properties, and elsewhere it rewrites the cases or goes unused.
struct AxialThrustBlockRecord {
    bool b_Given = false;
    bool b_Loading_After = false;   // a LOADING block came after the last one
    // The LOADING cases the block found and replaced: their load types and
    // rows as LOADING gave them.
    int Num_Cases_Met = 0;
    OneBased<int, kMaxLoadCases> Types_Met;
    OneBased<OneBased<double, 3>, kMaxLoadCases> Cases_Met;
};

struct Loading {
    using Write_Key = Job_Model_Key;   // written by input/ alone (input/job_model_key.h)

    int Num_Load_Cases = 0;
    bool b_Loading_Given = false;   // a LOADING block was read (an LRFD job runs none of its cases)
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

    // AXIAL THRUST LOADS as read, kips (US customary) or kN, ascending: the
    // first thrusts of the moment-curvature curves (input/run_state.h).
    OneBased<double, kMaxAxialThrusts> Axial_Thrust_List;
    int Num_Axial_Thrusts = 0;

    AxialThrustBlockRecord Axial_Thrust_Block;
};
// The job model as the run reads it once it is set up (input/job_model_edit.h).
const Loading& loading();

}  // namespace kavro
