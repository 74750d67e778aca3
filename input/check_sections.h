#pragma once

namespace kavro {

// At "END": a section whose bending stiffness comes only from the nonlinear
// bending analysis (types 0 to 3, 5 to 10 and 13) in a job that does not run
// that analysis (no ComputeEIOnly line) is Input Error 80.
[[nodiscard]] bool Check_Sections_Need_Bending_Analysis();

// At "END", on the completed curves: Input Error 64 when the sections with
// input moment-curvature curves (type 13) cannot share one thrust list with
// the other sections (their curves' thrusts become the run's list), or a curve
// cannot be stored in the tables or searched by curvature; in a lateral
// analysis also when such a section has no curve. False with the run status set.
[[nodiscard]] bool Check_Input_MEI_Sections();

// At "END", after Check_Input_MEI_Sections: with ComputeInteraction YES the
// reader builds no thrust list (the option leaves the thrusts to an
// interaction diagram, which this engine does not compute). Input Error 7
// when a loading case would then run on a section left without the
// moment-curvature curves it would have without the option: a full analysis
// (ComputeEIOnly NO) without LRFD, with loading cases and without input
// curves (type 13), of a section of type 0 to 10 or 12. False with the run
// status set.
[[nodiscard]] bool Check_Interaction_Option();

}  // namespace kavro
