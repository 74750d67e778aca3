// The finite-difference node model of the pile: node 1 at the pile head, node
// N = Num_Nodes at the tip, equal spacing Increment_Length. The solver, the
// p-y criteria, the section stiffness update and the results report all read
// and write it. Values are in the job's working units (inches and pounds, or
// metres and kilonewtons).
#pragma once

#include "base/indexed.h"

namespace kavro {

constexpr int kMaxNodes = 501;
constexpr int kNodeSlots = 508;
constexpr int kNodeSectionSlots = 512;
constexpr int kSectionSlots = 20;
constexpr int kLayerSlots = 80;

// Moment, shear, slope and combined stress of the node last passed to
// Compute_Node_Response.
struct NodeResponse {
    double Moment = 0.0;
    double Shear = 0.0;
    double Slope = 0.0;
    double Combined_Stress = 0.0;
};

// The pile-head condition of a loading case: which two values of the head
// it gives. The numbers are the load types of the input.
enum class Head_Condition : int {
    Shear_Moment = 1,
    Shear_Slope = 2,
    Shear_Rotational_Stiffness = 3,   // the moment is Kr times the slope
    Deflection_Moment = 4,
    Deflection_Slope = 5,
};
// Load type t of the input names a head condition.
constexpr bool Is_Head_Condition(int t) { return t >= 1 && t <= 5; }
constexpr int Load_Type_Of(Head_Condition h) { return static_cast<int>(h); }
// The head's deflection is given, so its shear is a result.
constexpr bool Gives_Head_Deflection(Head_Condition h) {
    return h == Head_Condition::Deflection_Moment || h == Head_Condition::Deflection_Slope;
}
// The head's moment is a result: its slope (or the rotational stiffness that
// ties the moment to it) is given in its place.
constexpr bool Gives_Head_Slope(Head_Condition h) {
    return h == Head_Condition::Shear_Slope || h == Head_Condition::Shear_Rotational_Stiffness ||
           h == Head_Condition::Deflection_Slope;
}

struct NodeModel {
    int Num_Nodes = 0;
    double Increment_Length = 0.0;

    // Per node (1-based; node N+1 of Deflection is the imaginary node below the tip).
    OneBasedSwept<double, kNodeSlots> Node_Depth;            // along the pile below the head
    OneBasedSwept<double, kNodeSlots> Node_Vertical_Depth;   // Node_Depth times cos(batter)
    OneBasedSwept<double, kNodeSlots> Deflection;
    OneBasedSwept<double, kNodeSlots> Soil_Modulus;          // secant, force per length per length
    OneBasedSwept<double, kNodeSlots> Node_EI;               // used by the solver
    OneBasedSwept<double, kNodeSlots> Node_EI_Elastic;       // initial EI of the node's curve
    OneBasedSwept<double, kNodeSlots> Node_Lateral_Load;     // force per length: distributed load, soil movement term
    // The distributed load that the case's set-up put on the node, force per
    // length; the soil-movement term is added to it at every p-y pass.
    OneBasedSwept<double, kNodeSlots> Node_Distributed_Load;
    OneBasedSwept<double, kNodeSlots> Node_Soil_Movement;
    OneBasedSwept<double, kNodeSlots> Node_Moment;
    // Whether the last stiffness pass took the node's EI past the end of its
    // moment-curvature curve (or, in an elastic-plastic section, past its
    // plastic moment): the node is then a hinge holding Node_Hinge_Moment,
    // the moment its section carries there at the case's axial load.
    OneBasedSwept<unsigned char, kNodeSlots> Node_Past_Curve_End;
    OneBasedSwept<double, kNodeSlots> Node_Hinge_Moment;
    // Whether the last stiffness pass found the node past the peak of a
    // curve that falls after it: beyond the last point holding the curve's
    // largest moment, on a curve whose last moment lies below that (between
    // two thrusts, past both peaks). Its section has passed its capacity;
    // Node_Tangent_EI is then the slope of its curve there (negative on a
    // falling branch, 0 past the curve's end), in job units, and is not read
    // of other nodes.
    OneBasedSwept<unsigned char, kNodeSlots> Node_Past_Peak;
    OneBasedSwept<double, kNodeSlots> Node_Tangent_EI;
    // Node 2 of a section with moment-curvature curves bends with the head's
    // EI, but no converged case may take it past what its own section
    // carries: where one would, the case releases it, and node 2 takes its
    // own EI from then on (Node2_Own_EI), which the solver keeps.
    bool Node2_Own_EI = false;
    // A head held at a slope (load types 2 and 5) that is a plastic hinge:
    // the case's solution holds the head at the slope given and carries the
    // moment of its section there, Head_Moment, while the pile just below
    // the head turns from that slope by Head_Hinge_Rotation, the way the
    // moment bends the hinge. The case's set-up clears it.
    bool Head_Hinge_Held = false;
    double Head_Hinge_Rotation = 0.0;
    // An elastic-plastic node takes its EI from its curvature φ: elastic up
    // to Mp / EI, Mp / φ past it, whatever its moment. The rule of a case
    // solved again because a hinge cycled as it formed under the moment rule
    // (elastic below Mp, at the moment of the pass before). Each solve of a
    // case starts without it.
    bool Hinges_By_Curvature = false;
    // With Hinges_By_Curvature, each hinge below the head's nodes and above
    // the tip's is held at its plastic moment for the next pass: its EI a
    // small share of the elastic one, and Node_Hinge_Offset the rest of
    // its moment, so that the moment is Mp wherever its curvature ends up.
    // The offsets keep a high-water mark: in a case that holds no hinge they
    // are never written, built or copied.
    bool Hinges_Held_At_Moment = false;
    OneBased<double, kNodeSlots> Node_Hinge_Offset;
    OneBasedSwept<double, kNodeSlots> Node_Shear;
    OneBasedSwept<double, kNodeSlots> Node_Slope;

    // Section of each node and node range of each section; an empty range
    // (last < first) belongs to a section too thin to hold a node.
    OneBasedSwept<int, kNodeSectionSlots> i_Node_Section;
    OneBased<int, kSectionSlots> i_Section_First_Node;
    OneBased<int, kSectionSlots> i_Section_Last_Node;
    // First and last node of each soil layer (0 for a layer without nodes);
    // while the curves at the output depths are printed, their range of
    // output depths instead.
    OneBased<int, kLayerSlots> i_TopNodeInLayer, i_BottomNodeInLayer;

    // Deflections of the imaginary nodes above the head: (1) = y(0), one
    // increment above, (2) = y(-1), two increments above.
    OneBased<double, 2> Head_Imaginary_Nodes;

    // The loading case in progress and its pile-head boundary values.
    int i_Load_Case = 0;
    int i_DistLoad_Profile = 0;
    Head_Condition i_Type_BC = Head_Condition::Shear_Moment;
    double Head_Shear = 0.0;
    double Head_Moment = 0.0;
    double Head_Slope = 0.0;
    double Head_Rot_Stiffness = 0.0;
    double Head_Deflection = 0.0;
    double Axial_Load = 0.0;        // compression positive
    double Tip_Shear_Force = 0.0;   // the tip shear of the last solution pass

    // Convergence of the iteration.
    double Max_Deflection_Change = 0.0;        // dYmax of the last pass
    int i_Max_Change_Node = 0;
    double Previous_Deflection_Change = 0.0;
    double Delta_Max_Deflection_Change = 0.0;
    double Min_Deflection_Change = 0.0;
    // The largest factor by which the change rose in one pass from a pass
    // that had come close to the tolerance (Rebound_Factor): a case thrown
    // back from near convergence, as by a hinge that unloads and reloads.
    double Largest_Rebound = 0.0;
    // The passes of the case whose deflections changed by less than the
    // tolerance while the springs had not reached their p-y curves, and the
    // share of the soil's load by which the last of them missed
    // (Spring_Curve_Gap): such a pass is no convergence.
    int Passes_Off_Curves = 0;
    double Off_Curves_Share = 0.0;
    // The passes of the case whose deflections met the tolerance before the
    // iteration had settled, and the rate of change of the last of them
    // (each change against the one before): no convergence either.
    int Passes_Unsettled = 0;
    double Unsettled_Rate = 0.0;
    // The change of y(0), the imaginary node above the head, in the last
    // pass and in the pass before: the head's rotation and curvature are
    // results too, and must settle with the real nodes.
    double Head_Imaginary_Change = 0.0;
    double Previous_Head_Imaginary_Change = 0.0;

    // Results of Compute_Node_Response.
    NodeResponse Node_Response_Current;
    double Head_Rotation_Result = 0.0;   // slope at the head (the given one for load type 5 and a held head hinge); the results report reads it
    double Max_Combined_Stress = 0.0;
    double Case_Max_Moment = 0.0;
    double Case_Max_Shear = 0.0;
};
NodeModel& nodes();

}  // namespace kavro
