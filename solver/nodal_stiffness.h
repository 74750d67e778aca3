// Node-to-section assignment and the nonlinear bending stiffness of the nodes
// from the moment-curvature tables of their sections.
#pragma once

#include "section/mei_tables.h"

namespace kavro {

// Assigns each of the first num_nodes nodes to the section that holds it and
// sets the node range of every section.
void Assign_Nodes_To_Sections(int num_nodes);

// Section type of the section of node i (-1 when the node has no section yet).
int Node_Section_Type(int i);

// Replaces the EI of every node by the secant EI of its moment-curvature curve
// at thrust index k (into Axial_Thrust_List) for axial load P in the list's
// units (kips or kN); interpolates between thrusts k and k+1. Leaves the
// moment of every node it updates in Node_Moment, in the job's units (in-lbs
// or kN-m) as every reader of Node_Moment takes it, and no other part of the
// nodes' response. Does nothing when k is 0 or the tables were not computed
// in this call.
void Update_Nodal_EI(int k, double P);

// Whether a node of the case bends on an elastic-plastic section, with the
// tables computed in this call: where its hinges follow Hinges_By_Curvature.
bool Case_Has_Elastic_Plastic_Node();

// Which moment of a node's moment-curvature curve a capacity takes: the
// largest (where the curve falls after its peak, the peak, which a node
// within its curve can reach), or the last, which a node past the curve's end
// holds whatever its curvature.
enum class Curve_Moment { Largest, Last };

// What the section of node i carries at the case's axial load, in job units
// (force times length): the largest or the last moment of its curve at the
// node (between two thrusts linear in the load, as the stiffness pass takes
// it), or the plastic moment of an elastic-plastic section; 0 where the node
// bends elastically or no tables were computed in this call. A hinge holds
// the last (Node_Hinge_Moment). On a curve that never falls the two are one
// number.
double Node_Section_Capacity(int i, Curve_Moment which);

// Secant EI of node i on curve (s, k) at the node's curvature and its
// Node_Moment (job units), in job units; sets Node_EI_Elastic(i) to the
// curve's initial EI.
double fn_EI_From_Curvature(int i, int s, int k);

// The first q of curve (s, k) of n points with c(q) < phi <= c(q+1), as a
// scan from point 1 finds it (n - 1 when none does), for c(1) < phi < c(n)
// or phi not a number. `last` is the interval found for the node before: the
// search starts there on a curve whose curvatures ascend, and `last` takes
// the interval found.
int Curvature_Interval(const MEITables& t, int s, int k, int n, double phi, int& last);

}  // namespace kavro
