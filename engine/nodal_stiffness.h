#pragma once

namespace kavro {

// Assigns each of the first num_nodes nodes to the section that holds it.
void Assign_Nodes_To_Sections(int num_nodes);

}  // namespace kavro
