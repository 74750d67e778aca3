// Node-to-section assignment and the nonlinear bending stiffness of the nodes
// from the moment-curvature tables of their sections.
#pragma once

namespace kavro {

// Assigns each of the first num_nodes nodes to the section that holds it and
// sets the node range of every section.
void Assign_Nodes_To_Sections(int num_nodes);

// Section type of the section of node i (-1 when the node has no section yet).
int Node_Section_Type(int i);

// Replaces the EI of every node by the secant EI of its moment-curvature curve
// at thrust index k (into Axial_Thrust_List) for axial load P in the list's
// units (kips or kN); interpolates between thrusts k and k+1. Does nothing
// when k is 0 or the tables were not computed in this call.
void Update_Nodal_EI(int k, double P);

// Secant EI of node i on curve (s, k) at the node's curvature, in job units;
// sets Node_EI_Elastic(i) to the curve's initial EI.
double fn_EI_From_Curvature(int i, int s, int k);

}  // namespace kavro
