#pragma once

namespace kavro {

struct SectionDriverState {
    int i_Current_Section = 0;   // the section being computed, 1-based
    // Moment-curvature data files: section s, thrust k is name (s - 1) x
    // this + k, with the run's thrust count as section 1 got it (before an
    // EI-only run drops the thrusts outside the capacities).
    int Num_Names_Per_Section = 0;
    bool b_Names_Per_Section_Set = false;
};
SectionDriverState& section_driver();

// Bending properties of section i_Current_Section: its working set, unit
// texts and thrust list, then the bending computation of its type (M-EI
// tables, nominal capacities, plot records and report lines). On failure the
// run status is set on return.
[[nodiscard]] bool Compute_Section_EI();

// Runtime Error 49 for a section type whose set-up or bending computation
// this build does not have yet; always false.
[[nodiscard]] bool Section_Not_Built(int s);

}  // namespace kavro
