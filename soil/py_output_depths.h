// The p-y curves printed at the depths the user listed.
#pragma once

namespace kavro {

// Once per run, after loading case 1 has converged, with PY_Report_Mode set
// by the caller: the output depths stand in for nodes, every layer's criterion
// prints the curves of the depths it holds (both directions on sloping
// ground), and the nodes and layer node ranges of the analysis are rebuilt.
// The node-to-section assignment is left untouched by the pass, so it needs
// no rebuild.
[[nodiscard]] bool Report_py_Curves_At_Depths();

}  // namespace kavro
