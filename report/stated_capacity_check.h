// A converged loading case judged against the capacities its sections state,
// in a run without the nonlinear bending analysis.
#pragma once

namespace kavro {

// Without a ComputeEIOnly line every section keeps its elastic EI at every
// moment, so a case converges past a capacity the section itself gives: the
// plastic moment of an elastic-plastic section (type 12), per node where it
// tapers. For each such section whose moment passes it somewhere in loading
// case c, a block to the report and the run-message file names the section,
// the node where the moment passes it by the most, the moment and the
// capacity there, and warning -365 is counted. A plastic moment of 0 states
// no capacity. The results stand as computed. LRFD jobs judge their
// combinations against the same capacities in their performance table, and
// runs with the bending analysis form the hinge: neither is checked here.
void Check_Stated_Capacities(int c);

}  // namespace kavro
