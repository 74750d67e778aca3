// The readers of the input data file's keyword blocks. Each reads its block
// from the line after the keyword and returns with the run status set when
// the block is in error.
#pragma once

namespace kavro {

// OPTIONS
void Read_Analysis_Options();
// SECTIONS
void Read_Sections();
// SOIL LAYERS
void Read_Soil_Layers();
// LRFD LOADS, LRFD FACTORS AND CASES, LOADING, SOIL MOVEMENTS
void Read_LRFD_Loads();
void Read_LRFD_Factors_And_Cases();
void Read_PileHead_Loading();
void Read_Soil_Movements();

// The short blocks.
void Read_Title();
void Read_Axial_Thrust_Loads();
void Read_Tip_Shear();
void Read_Batter_And_Slope();
void Read_Group_Effect_Factors();   // GROUPEFF and GROUP EFFECT FACTORS
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Data();
void Read_Buckling_Data();

// After "END": the checks of the loading that need the whole file (the load
// type of every case run, per-case soil movements in an LRFD job), and the
// axial thrust list of the moment-curvature curves (from the loading cases, or
// from the LRFD load groups in an LRFD job).
void Check_Loading_At_End();
void Build_Thrust_List_After_End();
// After "END": the column that each input moment-curvature curve (section type
// 13) was not given, EI or curvature, computed from the other two.
void Complete_Input_MEI_Curves();

}  // namespace kavro
