#pragma once

namespace kavro {

struct SectionDriverState {
    int i_Current_Section = 0;   // the section being computed, 1-based
};
SectionDriverState& section_driver();

// Nonlinear bending properties of section i_Current_Section: its report block,
// moment-curvature and EI tables, nominal capacities and data files.
void Compute_Section_EI();

}  // namespace kavro
