// A converged loading case judged against the capacities its sections state,
// in a run without the nonlinear bending analysis.
#pragma once

namespace kavro {

// Without a ComputeEIOnly line every section keeps its elastic EI at every
// moment, so a case converges past a capacity the section has: the plastic
// moment an elastic-plastic section (type 12) states, per node where it
// tapers, and the nominal moment capacity of a steel pipe (type 4) at the
// case's axial load, which its wall gives as the bending analysis computes it
// (section/pipe_capacity.h). For each such section whose moment passes it
// somewhere in loading case c, a block to the report and the run-message file
// names the section, the node where the moment passes it by the most, the
// moment and the capacity there, and warning -365 is counted; a pipe that does
// not carry the case's axial load at all counts it too, its block naming the
// load. A plastic moment of 0 states no capacity. The results stand as
// computed. Elastic sections (11) have no capacity, and the other types run
// only with the bending analysis (Input Error 80). LRFD jobs judge their
// combinations against the same capacities in their performance table, and
// runs with the bending analysis form the hinge: neither is checked here.
void Check_Stated_Capacities(int c);

}  // namespace kavro
