#include "engine/optional_analyses.h"

#include "base/run_status.h"

namespace kavro {

bool Compute_Head_Stiffness_Matrix() { return Stop_Not_Supported("the pile-head stiffness matrix"); }
void Write_Head_Stiffness_Matrix() {}
bool Compute_Pushover_Analysis() { return Stop_Not_Supported("the push-over analysis"); }
bool Analyze_Pile_Buckling() { return Stop_Not_Supported("the pile buckling analysis"); }

}  // namespace kavro
