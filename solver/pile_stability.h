// Whether a converged state of the pile can stand under its axial load: the
// second derivative of its potential energy, with the head held as its
// condition holds it, is positive definite. The elimination of the solution
// proves buckling only for shapes that leave the head at rest; a pile that
// sways at the head, or turns as one body about a plastic hinge, shows only
// in the energy of the whole pile.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"

namespace kavro {

// The pile as its energy reads it: N nodes at spacing h under the axial load
// Q (compression positive), each node's bending stiffness R and soil spring
// k (force per length per length), the tip's lateral spring (force per
// length), and the head's condition with its rotational stiffness.
struct Pile_Energy_Rows {
    int N = 0;
    double h = 0.0, Q = 0.0;
    Head_Condition head = Head_Condition::Shear_Moment;
    double rot_stiffness = 0.0;   // Shear_Rotational_Stiffness
    double tip_spring = 0.0;
    const OneBasedSwept<double, kNodeSlots>* R = nullptr;
    const OneBasedSwept<double, kNodeSlots>* k = nullptr;
};

// The first pivot of 0 or less of the elimination from the head down, with
// its node (0: every pivot positive, the energy positive definite).
struct Energy_Pivot {
    int node = 0;
    double pivot = 0.0;
    bool positive_definite() const { return node == 0; }
};

// The energy, times h^3 as the solution's rows hold it,
//   sum R(k) (y(k-1) - 2y(k) + y(k+1))^2 / 2, k = 2 .. N-1
//   - Q h^2 sum (y(k+1) - y(k))^2 / 2 + h^4 sum k(j) y(j)^2 / 2 (half weight
//   at the head and the tip) + h^3 tip_spring y(N)^2 / 2
// with the head's half increment: the deflection held where the head's is
// given, and the bending of node 1 and the rotational spring condensed onto
// y(2) - y(1) where the slope is given (R(1) against a fixed slope), elastic
// (in series with the spring Kr h / 4) or free (a moment given holds none).
// Eliminated from the head down, so that the first pivot of 0 or less shows
// a shape of the pile above that node that cannot stand. Where `shape` is
// given and such a pivot is found, it takes that shape: the deflections of
// nodes 1 to N (1 at the pivot's node, 0 below it, 0 at a held head) whose
// energy is the pivot. A kernel: it writes nothing else.
Energy_Pivot Eliminate_Pile_Energy(const Pile_Energy_Rows& p, OneBasedSwept<double, kNodeSlots>* shape = nullptr);

}  // namespace kavro
