// The node range of every soil layer: each p-y criterion works on the nodes of
// one layer at a time.
#pragma once

namespace kavro {

// Fills i_TopNodeInLayer / i_BottomNodeInLayer from Node_Vertical_Depth(1..n),
// so a battered pile's nodes are placed by true depth. A node on an interface
// belongs to the lower layer; a layer without nodes gets 0 and 0.
void Assign_Nodes_To_Layers(int n);

// The same for the first n depths of printed p-y curves (PY_Output_Depths).
void Assign_PY_Output_Depths_To_Layers(int n);

}  // namespace kavro
