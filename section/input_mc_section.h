// Sections with input moment-curvature curves (type 13): their curves, one
// per axial thrust, become the section's M-EI tables, and their thrusts the
// thrust list of the whole run.
#pragma once

#include "input/pile_sections.h"

namespace kavro {

// The first section of type 13 of the job, or nullptr. Every such section
// has the same thrusts (checked after "END").
const SectionRecord* First_Input_MEI_Section();

// The run's thrust list (Axial_Thrust_List, Num_Axial_Thrusts) becomes the
// thrusts of the section's curves, in kips in US customary jobs; entries
// beyond the curves keep their values.
void Set_Input_MEI_Thrust_List(const SectionRecord& sec);

// M-EI tables and nominal moment capacities of section s from its input
// curves, refined to the table's 150 points (linearly in moment and EI where
// the curves give EI, along the straight moment-curvature segments where
// they give curvature); plot Lines 3b (section 1), 4b
// and 5b and three report lines. A curve that cannot be stored (no points,
// or one point of moment 0) is skipped, its point count left as it was.
// Never ends the run: the curves are checked after "END".
[[nodiscard]] bool Compute_Input_MEI_Section(int s);

}  // namespace kavro
