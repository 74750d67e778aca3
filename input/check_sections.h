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

}  // namespace kavro
