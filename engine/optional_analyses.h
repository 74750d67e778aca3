#pragma once

namespace kavro {

[[nodiscard]] bool Compute_Head_Stiffness_Matrix();
void Write_Head_Stiffness_Matrix();
[[nodiscard]] bool Compute_Pushover_Analysis();
[[nodiscard]] bool Analyze_Pile_Buckling();

}  // namespace kavro
