// Echo blocks of the control data and the pile-head loading, called by the
// input echo in report order.
#pragma once

namespace kavro {

// The depths at which p-y curves are printed: keeps the depths between the
// ground surface and the pile tip, in input order, and prints them; a depth
// outside ends the run (Input Data Error 29 or 30).
[[nodiscard]] bool Echo_PY_Output_Depths();

}  // namespace kavro
