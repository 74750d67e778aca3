// Plastic hinges: nodes whose EI the stiffness pass took past the end of
// their moment-curvature curves (or past the plastic moment of an
// elastic-plastic section). Such a node holds the moment its section carries
// there whatever its curvature, so it turns freely: where equilibrium holds
// with that moment the node is a hinge of a sound solution; where the loads
// need more, or where the pile above the hinge cannot stand turning about it,
// no solution exists, though the iteration may settle in the real nodes.
//
// Every test of a case's hinges is made here, at the points of the iteration
// where the case loop asks (Judge_Hinges); the loop only ends the case on
// what it is told.
#pragma once

namespace kavro {

enum class Hinge_Fault {
    None,
    Overloaded,   // the moment the loads need exceeds the section's capacity
    Overturned,   // the axial load turns the pile above the hinge over
    Ran_Away,     // the pile ran away from an overloaded hinge until a limit stopped it
};

// Where the iteration of a case stands when its hinges are judged.
enum class Case_Point {
    Converged,          // every real node within the tolerance (and the head's imaginary node, for a head hinge)
    Pile_At_Rest,       // the real nodes within the tolerance, the head past its curve not
    Deflection_Limit,   // the head deflection reached MaxDeflectionLimit
    Iterations_Limit,   // IterationsLimit passes ran
};

struct Hinge_Finding {
    Hinge_Fault fault = Hinge_Fault::None;
    int node = 0;
    double moment = 0.0;     // the node's moment in the last pass, job units
    double capacity = 0.0;   // what its section carries past its curve at the case's axial load
    Case_Point point = Case_Point::Converged;   // where the iteration stood
};

// Passes after which a change that has not fallen shows a run-away: four
// passes in a row, each moving the pile no less than the one before.
inline constexpr int kRunAwayPasses = 5;
// The first passes of a case move the pile more and more as it leaves its
// initial moduli, sound or not: they show nothing.
inline constexpr int kStartingPasses = 5;

// The passes of one case as the hinge tests read them: how far each moved
// the pile (its largest change of a real node's deflection), and how far
// the imaginary node above a head past its curve moved (the head then turns
// by that node alone). Fixed storage: the case loop keeps one on its stack.
class Hinge_Watch {
public:
    // After solution pass `iteration` (1-based within the case): its
    // changes, from the node model.
    void Record_Pass(int iteration);
    // Over the last kRunAwayPasses passes the pile, or the head past its
    // curve, moved each time no less than the time before: the iteration is
    // not closing in on a solution but leaving it.
    bool Runs_Away() const;

private:
    double pile_[kRunAwayPasses] = {};
    double head_[kRunAwayPasses] = {};   // NaN where the head was within its curve
    int passes_ = 0;
};

// Whether the case may stop here as converged: the real nodes at rest, and
// where the head is past its curve (it turns by the imaginary node above it
// alone) that node too.
bool Case_Within_Tolerance(double tolerance);

// Whether the real nodes are at rest while a head past its curve turns on,
// no slower than in the pass before: the head's rotation grows then by the
// ratio of its moment to its capacity each pass.
bool Head_Hinge_Turns_On(double tolerance);

// At a pass within the tolerance: where node 2 bends with the head's EI
// (a section with moment-curvature curves below the head) and carries more
// than its own section's capacity by more than a converged pass explains,
// it takes its own EI from the next pass on, a hinge's past the end of its
// curve, and the case goes on (true). A node's moment can pass its capacity
// only by an EI its own curve did not give it.
bool Release_Node_2(double tolerance);

// The mechanism the case shows at `point`, or none:
// - Converged: a hinge that carries more than its capacity by more than a
//   converged pass explains (Find_Overloaded_Hinge), else a hinge the axial
//   load overturns (Find_Overturning_Hinge).
// - Pile_At_Rest: an overloaded hinge (the head's, in practice).
// - Deflection_Limit, Iterations_Limit: an overloaded hinge, only where the
//   watch shows the run-away; a case still closing in on its solution, whose
//   hinges are still opening, is no mechanism (Ran_Away, with the moment the
//   last pass reached).
Hinge_Finding Judge_Hinges(Case_Point point, double tolerance, const Hinge_Watch& watch);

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
// head's spring) resist by their stiffness times the squared distances to
// it. Where they resist no more, the state cannot stand: the hinge's tangent
// stiffness is zero, and each spring is counted with a stiffness no smaller
// than its tangent (Node_Spring_Stiffness_Bound), so the turn is a shape the
// state's energy does not hold. The uppermost such hinge.
Hinge_Finding Find_Overturning_Hinge();

}  // namespace kavro
