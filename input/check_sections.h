#pragma once

namespace kavro {

// At "END": a section whose bending stiffness comes only from the nonlinear
// bending analysis (types 0 to 3, 5 to 10 and 13) in a job that does not run
// that analysis (no ComputeEIOnly line) is Input Error 80.
[[nodiscard]] bool Check_Sections_Need_Bending_Analysis();

}  // namespace kavro
