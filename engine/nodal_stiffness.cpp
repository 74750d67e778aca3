#include "engine/nodal_stiffness.h"

#include "engine/base/run_status.h"

namespace kavro {

void Assign_Nodes_To_Sections(int) { Stop_Not_Supported("the assignment of nodes to sections"); }

}  // namespace kavro
