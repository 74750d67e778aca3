// The readers of the input data file's keyword blocks. Each reads its block
// from the line after the keyword and returns with the run status set when
// the block is in error.
#pragma once

#include <string_view>
#include <vector>

namespace kavro {

// OPTIONS
[[nodiscard]] bool Read_Analysis_Options();
// The option lines the OPTIONS block knows, in the order it tests them
// ("END OPTIONS" aside).
std::vector<std::string_view> Option_Line_Texts();
// SECTIONS
[[nodiscard]] bool Read_Sections();
// SOIL LAYERS
[[nodiscard]] bool Read_Soil_Layers();
// LRFD LOADS, LRFD FACTORS AND CASES, LOADING, SOIL MOVEMENTS
[[nodiscard]] bool Read_LRFD_Loads();
[[nodiscard]] bool Read_LRFD_Factors_And_Cases();
[[nodiscard]] bool Read_PileHead_Loading();
[[nodiscard]] bool Read_Soil_Movements();

// The short blocks.
[[nodiscard]] bool Read_Title();
[[nodiscard]] bool Read_Axial_Thrust_Loads();
[[nodiscard]] bool Read_Tip_Shear();
[[nodiscard]] bool Read_Batter_And_Slope();
[[nodiscard]] bool Read_Group_Effect_Factors();   // GROUPEFF and GROUP EFFECT FACTORS
[[nodiscard]] bool Read_PY_Output_Depths();
[[nodiscard]] bool Read_Foundation_Stiffness();
[[nodiscard]] bool Read_Pushover_Data();
[[nodiscard]] bool Read_Buckling_Data();

// After "END": the checks of the loading that need the whole file (the load
// type of every case run, which it stores as the case's head condition;
// per-case soil movements in an LRFD job), and the axial thrust list of the
// moment-curvature curves (from the loading cases, or from the LRFD load
// groups in an LRFD job).
[[nodiscard]] bool Check_Loading_At_End();
void Build_Thrust_List_After_End();
// After "END": the column that each input moment-curvature curve (section type
// 13) was not given, EI or curvature, computed from the other two.
void Complete_Input_MEI_Curves();

}  // namespace kavro
