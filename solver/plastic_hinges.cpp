#include "solver/plastic_hinges.h"

#include <algorithm>
#include <cmath>

#include "base/node_model.h"
#include "soil/py_dispatch.h"
#include "solver/fd_solver.h"
#include "solver/nodal_stiffness.h"
#include "solver/pile_stability.h"

namespace kavro {

namespace {

// Whether a series of changes, oldest first, never fell from one pass to the
// next; a change that is not a number shows nothing.
bool Never_Falls(const double (&change)[kRunAwayPasses]) {
    for (int k = 1; k < kRunAwayPasses; ++k)
        if (!(change[k] >= change[k - 1])) return false;
    return true;
}

}  // namespace

void Hinge_Watch::Record_Pass(int iteration) {
    if (iteration <= kStartingPasses) return;
    const NodeModel& nm = nodes();
    for (int k = 0; k + 1 < kRunAwayPasses; ++k) {
        pile_[k] = pile_[k + 1];
        head_[k] = head_[k + 1];
    }
    pile_[kRunAwayPasses - 1] = std::fabs(nm.Max_Deflection_Change);
    head_[kRunAwayPasses - 1] = nm.Node_Past_Curve_End[1] ? nm.Head_Imaginary_Change : std::nan("");
    if (passes_ < kRunAwayPasses) ++passes_;
}

bool Hinge_Watch::Runs_Away() const {
    return passes_ >= kRunAwayPasses && (Never_Falls(pile_) || Never_Falls(head_));
}

bool Case_Within_Tolerance(double tolerance) {
    const NodeModel& nm = nodes();
    // Within its curve the head's EI ties the imaginary node to the real ones.
    const bool nodes_at_rest = std::fabs(nm.Max_Deflection_Change) <= tolerance;
    return nodes_at_rest && (!nm.Node_Past_Curve_End[1] || nm.Head_Imaginary_Change <= tolerance);
}

bool Head_Hinge_Turns_On(double tolerance) {
    const NodeModel& nm = nodes();
    return std::fabs(nm.Max_Deflection_Change) <= tolerance && nm.Node_Past_Curve_End[1] &&
           !(nm.Head_Imaginary_Change < nm.Previous_Head_Imaginary_Change);
}

namespace {

Hinge_Verdict Mechanism_Of(const Hinge_Finding& f) { return {Hinge_Action::Mechanism, f}; }

// What node i's moment is judged against: past the end of its curve the
// moment it holds there, within it the largest moment the curve reaches,
// also where the curve falls after it.
double Node_Capacity_As_Judged(int i) {
    return Node_Section_Capacity(i, nodes().Node_Past_Curve_End[i] ? Curve_Moment::Last : Curve_Moment::Largest);
}

// Node 2 bending with the head's EI is taken past its section by that EI,
// not by its own curve: its release, not more passes, mends it.
bool Releases_Node_2(const Hinge_Finding& f) { return f.node == 2 && Node_2_Bends_With_Head(nodes()); }

Hinge_Verdict Judge_Converged_Pass(bool judge_stability) {
    const Hinge_Finding past = Find_Node_Past_Capacity();
    if (past.fault != Hinge_Fault::None) {
        // Node 2 first: while it bends with the head's EI no pass brings it
        // back, whatever the other nodes do.
        const NodeModel& nm = nodes();
        if (nm.Num_Nodes >= 3 && Node_2_Bends_With_Head(nm)) {
            const double capacity = Node_Capacity_As_Judged(2);
            const double M = Node_Bending_Moment(2);
            if (capacity > 0.0 && std::fabs(M) > capacity * (1.0 + kCapacityMargin))
                return {Hinge_Action::Release_Node_2, {Hinge_Fault::Overloaded, 2, M, capacity}};
        }
        return {Hinge_Action::Go_On, past};
    }
    Hinge_Finding found = Find_Overturning_Hinge();
    if (found.fault == Hinge_Fault::None && judge_stability) found = Find_Turning_Hinge();
    if (found.fault != Hinge_Fault::None) return Mechanism_Of(found);
    return {Hinge_Action::Converge, {}};
}

}  // namespace

void Release_Node_2() { nodes().Node2_Own_EI = true; }

bool Node_Past_Section_Peak(int i) {
    const NodeModel& nm = nodes();
    if (i < 1 || i >= nm.Num_Nodes || !nm.Node_Past_Peak[i]) return false;
    return !(i == 2 && Node_2_Bends_With_Head(nm));
}

Hinge_Verdict Judge_Hinges(Case_Point point, double tolerance, const Hinge_Watch& watch, bool judge_stability) {
    Hinge_Verdict v;
    switch (point) {
        case Case_Point::Converged:
            v = Judge_Converged_Pass(judge_stability);
            break;
        case Case_Point::Pile_At_Rest: {
            const Hinge_Finding found = Find_Overloaded_Hinge(tolerance);
            if (found.fault == Hinge_Fault::None) break;
            v = Releases_Node_2(found) ? Hinge_Verdict{Hinge_Action::Release_Node_2, found} : Mechanism_Of(found);
            break;
        }
        case Case_Point::Deflection_Limit:
        case Case_Point::Iterations_Limit: {
            // A hinge past its capacity here shows only that it was still
            // opening, as it does on the way to a sound solution; without a
            // run-away the case is no mechanism.
            if (!watch.Runs_Away()) break;
            Hinge_Finding found = Find_Overloaded_Hinge(tolerance);
            if (found.fault == Hinge_Fault::None) break;
            found.fault = Hinge_Fault::Ran_Away;
            v = Mechanism_Of(found);
            break;
        }
    }
    v.finding.point = point;
    return v;
}

double Held_Head_Hinge_Moment() {
    const NodeModel& nm = nodes();
    if (!Gives_Head_Slope(nm.i_Type_BC)) return 0.0;
    const double capacity = Node_Section_Capacity(1, Curve_Moment::Last);
    if (!(capacity > 0.0)) return 0.0;
    const double M = Node_Bending_Moment(1);
    if (!nm.Node_Past_Curve_End[1] && !(std::fabs(M) >= capacity)) return 0.0;
    if (!(M != 0.0)) return 0.0;
    return std::copysign(capacity, M);
}

Hinge_Finding Find_Head_Moment_Past_Capacity() {
    const NodeModel& nm = nodes();
    if (nm.i_Type_BC != Head_Condition::Shear_Moment && nm.i_Type_BC != Head_Condition::Deflection_Moment) return {};
    // Within its curve the head's section carries up to the curve's peak.
    const double capacity = Node_Section_Capacity(1, Curve_Moment::Largest);
    const double M = nm.Head_Moment;
    if (!(capacity > 0.0) || !(std::fabs(M) > capacity)) return {};
    return {Hinge_Fault::Moment_Given, 1, M, capacity};
}

namespace {

// The node whose moment is the largest share of its section's capacity
// among those `counts` takes (with the node, its moment and capacity).
template <class Counts>
Hinge_Finding Largest_Share(Counts counts) {
    const NodeModel& nm = nodes();
    Hinge_Finding found;
    double worst = 0.0;
    for (int i = 1; i < nm.Num_Nodes; ++i) {
        const double capacity = Node_Capacity_As_Judged(i);
        if (!(capacity > 0.0)) continue;
        const double M = Node_Bending_Moment(i);
        const double ratio = std::fabs(M) / capacity;
        if (!counts(i, ratio)) continue;
        if (found.fault != Hinge_Fault::None && !(ratio > worst)) continue;
        worst = ratio;
        found = {Hinge_Fault::Overloaded, i, M, capacity};
    }
    return found;
}

}  // namespace

Hinge_Finding Find_Node_Past_Capacity() {
    return Largest_Share([](int, double ratio) { return ratio > 1.0 + kCapacityMargin; });
}

Hinge_Finding Find_Node_At_Capacity() {
    const NodeModel& nm = nodes();
    return Largest_Share([&nm](int i, double ratio) { return ratio >= 1.0 || nm.Node_Past_Curve_End[i] != 0; });
}

Hinge_Finding Find_Overloaded_Hinge(double tolerance) {
    const NodeModel& nm = nodes();
    const double h = nm.Increment_Length;
    const double curvature_slack = 4.0 * tolerance / (h * h);
    Hinge_Finding found;
    double worst = 0.0;
    for (int i = 1; i < nm.Num_Nodes; ++i) {
        if (!nm.Node_Past_Curve_End[i]) continue;
        // Node 2 with the head's EI where it bends with it, as the solution
        // pass took it.
        const double M = Node_Bending_Moment(i);
        const double capacity = nm.Node_Hinge_Moment[i];
        // A curve that ends on a moment of 0 or less describes no section
        // that carries anything; nothing here can judge it.
        if (!(capacity > 0.0)) continue;
        const double slack = std::fabs(nm.Node_EI[i]) * curvature_slack;
        if (!(std::fabs(M) > capacity + slack)) continue;
        const double ratio = std::fabs(M) / capacity;
        if (found.fault != Hinge_Fault::None && !(ratio > worst)) continue;
        worst = ratio;
        found = {Hinge_Fault::Overloaded, i, M, capacity};
    }
    return found;
}

Hinge_Finding Find_Overturning_Hinge() {
    const NodeModel& nm = nodes();
    const Head_Condition head = nm.i_Type_BC;
    const double Q = nm.Axial_Load;
    if (!(Q > 0.0)) return {};
    if (head != Head_Condition::Shear_Moment && head != Head_Condition::Shear_Rotational_Stiffness) return {};
    const double h = nm.Increment_Length;
    const double head_spring = head == Head_Condition::Shear_Rotational_Stiffness ? nm.Head_Rot_Stiffness : 0.0;
    // Each spring's stiffness bound, found once the first hinge asks.
    double spring[kNodeSlots + 1];
    int springs_known = 0;
    for (int j = 2; j < nm.Num_Nodes; ++j) {
        if (!nm.Node_Past_Curve_End[j]) continue;
        const double xj = nm.Node_Depth[j];
        for (; springs_known < j - 1; ++springs_known) spring[springs_known + 1] = Node_Spring_Stiffness_Bound(springs_known + 1);
        // The springs of the nodes above, each over its increment, as the
        // rows of the solution hold them.
        double resisting = head_spring;
        for (int k = 1; k < j; ++k) {
            const double arm = xj - nm.Node_Depth[k];
            resisting += spring[k] * h * arm * arm;
        }
        if (!(resisting <= Q * (xj - nm.Node_Depth[1]))) continue;
        return {Hinge_Fault::Overturned, j, Node_Bending_Moment(j), nm.Node_Hinge_Moment[j]};
    }
    return {};
}

namespace {

// The bend of a shape at node i, y(i-1) - 2 y(i) + y(i+1), whose sign a
// moment of that sign turns the node (0 where the head's condition leaves
// node 1 out of the energy).
double Shape_Bend(const OneBasedSwept<double, kNodeSlots>& y, int i, Head_Condition head) {
    if (i > 1) return y[i - 1] - 2.0 * y[i] + y[i + 1];
    // At the head, the imaginary node above it where a slope or a spring
    // holds it: a hinge there leaves the spring alone to take y(0) = y(2).
    const bool held_slope = head == Head_Condition::Shear_Slope || head == Head_Condition::Deflection_Slope ||
                            head == Head_Condition::Shear_Rotational_Stiffness;
    return held_slope ? 2.0 * (y[2] - y[1]) : 0.0;
}

// A bend below this share of the shape's largest hinge bend turns nothing:
// the shape does not go through that hinge.
constexpr double kBendShare = 1e-6;

}  // namespace

Hinge_Finding Find_Turning_Hinge() {
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    if (N < 3) return {};
    // The bending stiffness the last pass solved with (node 2 held to the
    // head's where it bends with it); the nodes free to turn with their
    // stiffness as they turn on (a hinge's zero, a falling branch's
    // tangent), and at the initial EI of their curves.
    OneBasedSwept<double, kNodeSlots> stiffness = nm.Node_EI;
    const bool held = Node_2_Bends_With_Head(nm);
    if (held) stiffness[2] = stiffness[1];
    OneBasedSwept<double, kNodeSlots> elastic = stiffness;
    // Node 2 bending with the head's EI does not follow its own curve: it
    // bends with the stiffness the pass gave it.
    bool free_to_turn[kNodeSlots + 1] = {};
    double moment[kNodeSlots + 1] = {};
    bool any = false, past_peak = false;
    for (int i = 1; i < N; ++i) {
        const bool hinge = nm.Node_Past_Curve_End[i] != 0;
        if (!(hinge || nm.Node_Past_Peak[i]) || (i == 2 && held)) continue;
        moment[i] = Node_Bending_Moment(i);
        // A hinge whose moment has fallen below what it holds by more than
        // the margin unloads: it turns with its curve's initial EI either way.
        if (hinge && std::fabs(moment[i]) < nm.Node_Hinge_Moment[i] * (1.0 - kCapacityMargin)) {
            stiffness[i] = elastic[i] = nm.Node_EI_Elastic[i];
            continue;
        }
        free_to_turn[i] = true;
        any = true;
        past_peak = past_peak || nm.Node_Past_Peak[i] != 0;
        stiffness[i] = hinge ? 0.0 : nm.Node_Tangent_EI[i];
        elastic[i] = nm.Node_EI_Elastic[i];
    }
    // Without an axial load only a section that softens as it bends can
    // take the energy below zero.
    if (!any || !(nm.Axial_Load > 0.0 || past_peak)) return {};
    OneBasedSwept<double, kNodeSlots> spring;
    for (int i = 1; i <= N; ++i) spring[i] = Node_Spring_Stiffness_Bound(i);
    Pile_Energy_Rows rows{N, nm.Increment_Length, nm.Axial_Load, nm.i_Type_BC, nm.Head_Rot_Stiffness,
                          Tip_Secant_Spring(), &stiffness, &spring};
    // A node turns freely (or softens) only the way its moment turns it;
    // turned against it, it unloads with its elastic stiffness. A shape of
    // the energy that turns some free nodes against their moments (a free
    // link between two nodes of one plastic zone, say) is no shape the pile
    // can take: those nodes take their elastic stiffness, for good, and the
    // energy is asked again, until it holds or its shape turns each free
    // node it goes through the way its moment does. Each round stiffens a
    // node at least, so there are no more rounds than free nodes. The rounds
    // follow the shapes the elimination finds: they are no search of every
    // set of nodes that might turn together.
    double bend[kNodeSlots + 1] = {};
    double largest = 0.0;
    OneBasedSwept<double, kNodeSlots> shape;
    Energy_Pivot turning;
    for (;;) {
        turning = Eliminate_Pile_Energy(rows, &shape);
        if (turning.positive_definite()) return {};
        // The shape and its opposite have one energy: take the sense whose
        // bends at the free nodes, summed, turn more with their moments than
        // against them.
        largest = 0.0;
        double with = 0.0, against = 0.0;
        for (int i = 1; i < N; ++i) {
            if (!free_to_turn[i]) continue;
            bend[i] = Shape_Bend(shape, i, nm.i_Type_BC);
            largest = std::max(largest, std::fabs(bend[i]));
            (bend[i] * moment[i] > 0.0 ? with : against) += std::fabs(bend[i]);
        }
        const double sense = with >= against ? 1.0 : -1.0;
        bool stiffened = false;
        for (int i = 1; i < N; ++i) {
            if (!free_to_turn[i]) continue;
            const double turned = sense * bend[i];
            if (!(std::fabs(turned) > kBendShare * largest) || turned * moment[i] > 0.0) continue;
            free_to_turn[i] = false;
            stiffness[i] = nm.Node_EI_Elastic[i];
            stiffened = true;
        }
        if (!stiffened) break;
    }
    rows.R = &elastic;
    if (!Eliminate_Pile_Energy(rows).positive_definite()) return {};
    // A section past its peak that the shape bends is what gives way: the
    // one it bends the most.
    int softening = 0;
    for (int i = 1; i < N; ++i) {
        if (!free_to_turn[i] || !nm.Node_Past_Peak[i] || !(std::fabs(bend[i]) > kBendShare * largest)) continue;
        if (softening == 0 || std::fabs(bend[i]) > std::fabs(bend[softening])) softening = i;
    }
    if (softening != 0) {
        Hinge_Finding found{Hinge_Fault::Past_Peak, softening, moment[softening],
                            Node_Section_Capacity(softening, Curve_Moment::Largest)};
        found.past_curve_end = nm.Node_Past_Curve_End[softening] != 0;
        return found;
    }
    // The shape the elimination stopped on lies above the node below its
    // row: the hinge there, or the first below, is its foot.
    int hinge = 0;
    for (int i = turning.node + 1; i < N && hinge == 0; ++i)
        if (free_to_turn[i]) hinge = i;
    for (int i = std::min(turning.node, N - 1); i >= 1 && hinge == 0; --i)
        if (free_to_turn[i]) hinge = i;
    if (hinge == 0) return {};
    Hinge_Finding found{Hinge_Fault::Overturned, hinge, moment[hinge], nm.Node_Hinge_Moment[hinge]};
    // A link: the shape turns the pile between the foot and a hinge above it.
    for (int i = hinge - 1; i >= 1 && found.upper_hinge == 0; --i)
        if (free_to_turn[i] && std::fabs(bend[i]) > kBendShare * largest) found.upper_hinge = i;
    return found;
}

}  // namespace kavro
