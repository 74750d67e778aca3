#include "engine/optional_analyses.h"

#include "base/run_status.h"

namespace kavro {

void Compute_Head_Stiffness_Matrix() { Stop_Not_Supported("the pile-head stiffness matrix"); }
void Write_Head_Stiffness_Matrix() {}
void Compute_Pushover_Analysis() { Stop_Not_Supported("the push-over analysis"); }
void Analyze_Pile_Buckling() { Stop_Not_Supported("the pile buckling analysis"); }

}  // namespace kavro
