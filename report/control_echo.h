// Echo blocks of the control data and the pile-head loading, called by the
// input echo in report order.
#pragma once

namespace kavro {

// The control data of the optional analyses, each under its heading.
void Echo_Stiffness_Control();
void Echo_Pushover_Control();
void Echo_Buckling_Control();

// The depths at which p-y curves are printed, in input order; a depth that
// does not lie between the ground surface and the pile tip ends the run
// (Input Data Error 29 or 30).
[[nodiscard]] bool Echo_PY_Output_Depths();

}  // namespace kavro
