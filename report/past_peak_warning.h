// A converged state that bends a pile section past the peak of its
// moment-curvature curve: the section there has passed its capacity and
// softens as it bends, so the bend gathers in the nodes past the peak and
// the state depends on the mesh. It stands (the case's energy test found no
// shape it cannot hold), but it is no response to design on: the report
// says so wherever such a state is taken, for a loading case, an LRFD
// combination or a trial of an optional analysis.
#pragma once

#include <string_view>

namespace kavro {

// Where a node of the last pass is past its section's peak
// (Node_Past_Section_Peak): the warning block on the report and the
// run-message file naming the state by `what` and `c` ("load case 2",
// "pushover case 3"), each such node's depth, moment and curve's largest
// moment, and warning -364. Nothing otherwise.
void Warn_State_Past_Peak(std::string_view what, int c);

}  // namespace kavro
