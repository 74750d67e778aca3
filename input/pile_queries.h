// Pile properties, distributed load and soil movement at a depth, from the
// section range tables and the loading profiles. Depths are below the pile
// head along the pile, in working length units.
#pragma once

#include <span>

namespace kavro {

// The pile's properties at a depth.
struct PileProps {
    double Pile_Width = 0.0;           // width used for the p-y curves
    double Pile_I = 0.0;               // moment of inertia
    double Pile_Area = 0.0;            // cross-section area
    double Pile_EI = 0.0;              // bending stiffness
    double Pile_Pole_Diameter = 0.0;   // pole of an embedded-pole section
};

// Width, inertia, area and EI at depth x: linear between the section points
// around x, with the exact shape formulas across a tapered elastic section
// (its bottom and the tip included). At a section boundary the upper
// section's bottom values hold; below the tip the last section's bottom
// values (no error). With no sections, zeros. The section points carry no
// pole diameter: an embedded pole keeps its top diameter along its length,
// which its shape rules give; at a point of another section the query keeps
// the diameter of the query before it.
[[nodiscard]] PileProps Get_Pile_Props_at_Depth(double x);

// The vertical depth of the pile tip below the head: the pile's length along
// its axis times the cosine of the batter. The layer depths it is set against
// are vertical.
double Pile_Tip_Vertical_Depth();
// The same for the pile in hand, whose length a trial of the length study
// shortens (run_state().Pile_Length): the vertical depth its tip node takes.
double Current_Tip_Vertical_Depth();

// The properties of node i at its depth (Node_Depth), as the query above
// gives them, found once while the node stays at that depth: the solution
// passes ask for every node in every iteration. The section tables do not
// change once nodes are solved.
const PileProps& Node_Pile_Props(int i);

// The mean distributed-load intensity on the node at depth x from profile p:
// the profile integrated over the node's share of the pile, [x - h/2, x + h/2]
// clipped to the pile, divided by h (h/2 at the head and at the tip). No load
// for a profile without points or outside 0..100.
double fn_DistLoad_at_Node(double x, int p);

// The same mean over the node's share of the pile for any profile given as
// its points (depths ascending, load intensity per point); 0 outside its
// first and last depth.
double Tributary_Mean_Load(double x, std::span<const double> depth, std::span<const double> load);

// Node_Soil_Movement of nodes 1..n from soil-movement profile p, linear in
// depth, 0 above its first and below its last point; nodes come in
// increasing depth. A profile of fewer than 2 points moves no node.
void Compute_Soil_Movement_At_Nodes(int n, int p);

// The line through (x1, y1) and (x2, y2). Equal values give a flat line
// through y1, and so do equal abscissae (there is no slope to tell).
void Line_Through_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);

}  // namespace kavro
