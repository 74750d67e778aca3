#include "solver/plastic_hinges.h"

#include <cmath>

#include "base/node_model.h"
#include "soil/py_dispatch.h"
#include "solver/fd_solver.h"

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

bool Release_Node_2(double tolerance) {
    NodeModel& nm = nodes();
    if (nm.Num_Nodes < 3 || !Node_2_Bends_With_Head(nm)) return false;
    const double capacity = nm.Node2_Capacity;
    if (!(capacity > 0.0)) return false;
    const double h = nm.Increment_Length;
    const double M = Node_Bending_Moment(2);
    const double slack = std::fabs(nm.Node_EI[2]) * 4.0 * tolerance / (h * h);
    if (!(std::fabs(M) > capacity + slack)) return false;
    nm.Node2_Own_EI = true;
    return true;
}

Hinge_Finding Judge_Hinges(Case_Point point, double tolerance, const Hinge_Watch& watch) {
    Hinge_Finding found;
    switch (point) {
        case Case_Point::Converged:
            // Below the head, a hinge whose EI was set from the curvature of
            // the pass before carries at convergence its capacity to within
            // the margin, so this finds the head (and node 2 where it bends
            // with the head's EI); the overturning test finds hinges
            // anywhere.
            found = Find_Overloaded_Hinge(tolerance);
            if (found.fault == Hinge_Fault::None) found = Find_Overturning_Hinge();
            break;
        case Case_Point::Pile_At_Rest:
            found = Find_Overloaded_Hinge(tolerance);
            break;
        case Case_Point::Deflection_Limit:
        case Case_Point::Iterations_Limit:
            // A hinge past its capacity here shows only that it was still
            // opening, as it does on the way to a sound solution; without a
            // run-away the case is no mechanism.
            if (!watch.Runs_Away()) return {};
            found = Find_Overloaded_Hinge(tolerance);
            if (found.fault == Hinge_Fault::Overloaded) found.fault = Hinge_Fault::Ran_Away;
            break;
    }
    found.point = point;
    return found;
}

Hinge_Finding Find_Overloaded_Hinge(double tolerance) {
    NodeModel& nm = nodes();
    const double h = nm.Increment_Length;
    const double curvature_slack = 4.0 * tolerance / (h * h);
    Hinge_Finding found;
    double worst = 0.0;
    for (int i = 1; i < nm.Num_Nodes; ++i) {
        if (!nm.Node_Past_Curve_End[i]) continue;
        // Node_Bending_Moment holds node 2 to the head's EI first, as the
        // solution pass did.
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
    NodeModel& nm = nodes();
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

}  // namespace kavro
