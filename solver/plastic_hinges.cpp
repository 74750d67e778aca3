#include "solver/plastic_hinges.h"

#include <cmath>

#include "base/node_model.h"
#include "solver/fd_solver.h"

namespace kavro {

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
    for (int j = 2; j < nm.Num_Nodes; ++j) {
        if (!nm.Node_Past_Curve_End[j]) continue;
        const double xj = nm.Node_Depth[j];
        // The springs of the nodes above, each over its increment, as the
        // rows of the solution hold them.
        double resisting = head_spring;
        for (int k = 1; k < j; ++k) {
            const double arm = xj - nm.Node_Depth[k];
            resisting += nm.Soil_Modulus[k] * h * arm * arm;
        }
        if (!(resisting <= Q * (xj - nm.Node_Depth[1]))) continue;
        return {Hinge_Fault::Overturned, j, Node_Bending_Moment(j), nm.Node_Hinge_Moment[j]};
    }
    return {};
}

}  // namespace kavro
