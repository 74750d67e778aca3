// Plastic hinges: nodes whose EI the stiffness pass took past the end of
// their moment-curvature curves (or past the plastic moment of an
// elastic-plastic section). Such a node holds the moment its section carries
// there whatever its curvature, so it turns freely: where equilibrium holds
// with that moment the node is a hinge of a sound solution; where the loads
// need more, or where the pile turning about its hinges cannot stand under
// the axial load, no solution exists, though the iteration may settle in
// the real nodes.
//
// Every verdict on a case's hinges is given here: before the first pass,
// on a moment the head's condition imposes (Find_Head_Moment_Past_Capacity),
// and at the points of the iteration where the case loop asks
// (Judge_Hinges); the loop only does what it is told. The tests below are
// queries: they read the node model and change nothing.
#pragma once

namespace kavro {

enum class Hinge_Fault {
    None,
    Overloaded,     // the moment the loads need exceeds the section's capacity
    Overturned,     // the axial load turns the pile about its hinges over
    Ran_Away,       // the pile ran away from an overloaded hinge until a limit stopped it
    Moment_Given,   // the head's condition imposes a moment above the head section's capacity
    Past_Peak,      // a section past the peak of its curve softens as it bends, and the pile cannot hold it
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
    double moment = 0.0;     // the node's moment in the last pass (the head's given moment), job units
    double capacity = 0.0;   // what its section carries past its curve at the case's axial load
    Case_Point point = Case_Point::Converged;   // where the iteration stood
    int upper_hinge = 0;     // Overturned: the hinge above `node` where the pile turns as a link between the two (0: none)
    bool past_curve_end = false;   // Past_Peak: `node` lies past its curve's end, a hinge, not on the falling branch
};

// What the case loop does on a verdict.
enum class Hinge_Action {
    Go_On,            // iterate on: the pass is no solution yet
    Converge,         // the pass is the case's solution
    Release_Node_2,   // node 2 takes its own EI from the next pass on (Release_Node_2), and the case goes on
    Mechanism,        // no solution exists: the finding says why
};

struct Hinge_Verdict {
    Hinge_Action action = Hinge_Action::Go_On;
    Hinge_Finding finding;
};

// The share of its section's capacity by which a node's moment may exceed
// it in a converged case: a hinge's EI comes from the curvature of the pass
// before, so it carries its capacity times the ratio of the two passes'
// curvatures. Above it the case iterates on.
inline constexpr double kCapacityMargin = 0.01;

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

// The verdict at `point`:
// - Converged: a node past its capacity by more than kCapacityMargin
//   (Find_Node_Past_Capacity) is no solution yet: node 2 bending with the
//   head's EI is released, any other node iterates on with the EI its curve
//   gives it. Else, where the state cannot stand, a mechanism: the axial
//   load overturning the pile above a hinge under a head free to turn
//   (Find_Overturning_Hinge), or, where `judge_stability`, turning any part
//   of the pile about its hinges under any head condition
//   (Find_Turning_Hinge). Else converged.
// - Pile_At_Rest: an overloaded hinge (Find_Overloaded_Hinge): the head's a
//   mechanism, node 2 bending with the head's EI released.
// - Deflection_Limit, Iterations_Limit: an overloaded hinge, only where the
//   watch shows the run-away; a case still closing in on its solution, whose
//   hinges are still opening, is no mechanism (Ran_Away, with the moment the
//   last pass reached). Else the case ends as the limit says (Go_On).
Hinge_Verdict Judge_Hinges(Case_Point point, double tolerance, const Hinge_Watch& watch, bool judge_stability);

// Before a case iterates: a head whose condition imposes a moment (a
// moment given with the shear or the deflection) carries it in its section
// by equilibrium, whatever the soil; above the largest moment of the head
// section's curve at the case's axial load no solution exists
// (Moment_Given, node 1, the moment given). None otherwise, or where the
// head bends elastically.
Hinge_Finding Find_Head_Moment_Past_Capacity();

// The node (1 to N-1) whose moment in the last pass exceeds its section's
// capacity by more than kCapacityMargin (Node_Section_Capacity: within its
// curve the curve's largest moment, past its end the last, which it holds);
// of several, the one that exceeds it the most, relatively (Overloaded). None where
// every node holds.
Hinge_Finding Find_Node_Past_Capacity();

// The node whose moment in the last pass reaches its section's capacity, or
// that is a hinge; of several, the one whose moment is the largest share of
// its capacity (Overloaded, whether it exceeds it or not). None where no
// node is at its capacity.
Hinge_Finding Find_Node_At_Capacity();

// The hinge whose moment in the last solution pass exceeds its capacity by
// more than a pass within `tolerance` explains: the curvature of such a pass
// may still change by 4 tolerance / h^2, and the hinge's moment by its EI
// times that. Of several, the one whose moment exceeds its capacity the
// most, relatively.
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

// Under any head condition, the state's energy with each hinge's bending
// stiffness at zero, its tangent, each node past the peak of a curve that
// falls (Node_Past_Peak) short of its end at its curve's tangent there
// (negative on the falling branch), and each spring at its bound
// (Eliminate_Pile_Energy): where it is not positive definite while the same
// energy with those nodes at their curves' initial EI is, a part of the pile
// turns about its hinges as the axial load drives it (between two hinges
// under a fixed slope, between a hinge and a head free to turn), or a
// section past its peak gives way, and the state cannot stand. Asked under
// an axial compression, or where a node is past its peak. A node is free
// only the way its moment bends it: one that the shape found bends against
// its moment unloads with its initial EI, and the energy is asked again, so
// that a plastic zone of adjacent hinges bending one way is no free link; a
// hinge whose moment lies below what it holds by more than kCapacityMargin
// unloads from the start. The rounds follow the shapes the elimination
// finds, no more: a stiffened node stays stiff. The node past its peak that
// the last shape bends the most (Past_Peak, judged against its curve's
// largest moment; past_curve_end where it is a hinge past the curve's end,
// not on the falling branch); else the hinge at the foot of the shape the elimination
// from the head stops on (Overturned), and the hinge above it where the
// shape turns a link between the two (upper_hinge). Where the energy fails
// with those nodes elastic too, the pile buckles whatever its hinges, which
// the sway test of a converged case reports.
Hinge_Finding Find_Turning_Hinge();

// Whether node i (1 to N-1) was past the peak of its curve in the last
// stiffness pass (Node_Past_Peak): its section has passed its capacity.
// Node 2 where it bends with the head's EI follows no curve of its own.
bool Node_Past_Section_Peak(int i);

// A head held at a slope (load types 2 and 5), or on a rotational spring
// (load type 3), that the last pass holds at its section's capacity (past
// the end of its curve, or with a moment at least the capacity): the moment
// a hinge there holds
// (Node_Section_Capacity past the curve's end), with the sign of the head's
// moment. 0 for any other head.
double Held_Head_Hinge_Moment();

// Whether a hinge carrying `moment` turns the way that moment bends it,
// where `turn` is the slope of the pile below it less the slope above, both
// along the pile: its plastic turn then does no negative work. Turned the
// other way it unloads, and bends as its section does below its capacity.
constexpr bool Hinge_Turns_With_Moment(double moment, double turn) { return moment * turn >= 0.0; }

// The step a Release_Node_2 verdict asks for: node 2 takes its own EI from
// the next solution pass on.
void Release_Node_2();

}  // namespace kavro
