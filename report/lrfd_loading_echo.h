// The LRFD loading of a full analysis: the echo of the unfactored load groups,
// their sums by load type, and the factored loads and thrust levels of every
// load combination, which the loading cases and the section computations run
// on.
#pragma once

namespace kavro {

// Echoes the groups and combinations of a full LRFD analysis: the factored
// loads of every combination, turned for the batter, and their thrust levels,
// as input/lrfd_loads.h computes them (the set-up keeps them for the run).
// Values in input units (the echo runs before the unit conversion, which
// leaves forces as entered).
void Write_LRFD_Loading_Groups();

}  // namespace kavro
