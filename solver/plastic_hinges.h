// Plastic hinges: nodes whose EI the stiffness pass took past the end of
// their moment-curvature curves (or past the plastic moment of an
// elastic-plastic section). Such a node holds the moment its section carries
// there whatever its curvature, so it turns freely: where equilibrium holds
// with that moment the node is a hinge of a sound solution; where the loads
// need more, or where the pile above the hinge cannot stand turning about it,
// no solution exists, though the iteration may settle in the real nodes.
#pragma once

namespace kavro {

enum class Hinge_Fault {
    None,
    Overloaded,   // the moment the loads need exceeds the section's capacity
    Overturned,   // the axial load turns the pile above the hinge over
};

struct Hinge_Finding {
    Hinge_Fault fault = Hinge_Fault::None;
    int node = 0;
    double moment = 0.0;     // the node's moment in the last pass, job units
    double capacity = 0.0;   // what its section carries past its curve at the case's axial load
};

// The hinge whose moment in the last solution pass exceeds its capacity by
// more than a converged pass explains: the curvature of a pass within
// `tolerance` of the one before may still change by 4 tolerance / h^2, and
// the hinge's moment by its EI times that. Of several, the one whose moment
// exceeds its capacity the most, relatively.
Hinge_Finding Find_Overloaded_Hinge(double tolerance);

// Under a head free to turn (shear with moment or with a rotational
// stiffness) and an axial compression, the pile above a hinge turning about
// it as one body: the axial load's moment grows with the turn by Q times the
// hinge's depth below the head, the soil springs above the hinge (and the
// head's spring) resist by their moduli times the squared distances to it.
// Where they resist no more, the state cannot stand (as the hinge's tangent
// stiffness is zero and a spring's tangent is at most its secant, the turn is
// a shape the state's energy does not hold). The uppermost such hinge.
Hinge_Finding Find_Overturning_Hinge();

}  // namespace kavro
