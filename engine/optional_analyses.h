#pragma once

namespace kavro {

void Compute_Head_Stiffness_Matrix();
void Write_Head_Stiffness_Matrix();
void Compute_Pushover_Analysis();
void Analyze_Pile_Buckling();

}  // namespace kavro
