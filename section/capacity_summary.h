// The summary of a sliced section's nominal moment capacities, with the
// factored capacities and the bending stiffness at the factored moment for
// the common resistance factors; a steel pipe gets a shorter table.
#pragma once

namespace kavro {

// Section s, after its curves are stored (MEI_Num_Points of s).
void Write_Moment_Capacity_Summary(int s);

}  // namespace kavro
