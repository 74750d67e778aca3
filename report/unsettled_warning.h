// A converged state that met the convergence tolerance before it settled:
// its deflections were still changing by a large share of their change a
// pass, and the passes after it, to the iteration limit, settled no closer.
// The state is the one that met the tolerance; the report says how far it
// may lie from the settled one and what to do.
#pragma once

#include <string_view>

#include "solver/settling.h"

namespace kavro {

// The warning block on the report and the run-message file for the state
// of `what` `c` ("load case 2", "pushover case 3") taken at pass
// `iteration` with its estimate, and warning -368.
void Warn_Unsettled_State(std::string_view what, int c, int iteration, const Settling_Estimate& s);

}  // namespace kavro
