// Linear finite-difference solution of the beam-column equation of a
// laterally loaded pile for the current EI and soil moduli of the node model,
// and the moment, shear, slope and combined stress of each node.
#pragma once

#include "base/indexed.h"
#include "base/node_model.h"

namespace kavro {

constexpr int kSolverSlots = 576;

// y(m) = a(m) y(m-1) - b(m) y(m-2) + c(m) + d(m), eliminated from the tip up;
// e(m) is the pivot of row m, c carries the lateral loads, d the tip shear.
struct SolverCoefficients {
    OneBasedSwept<double, kSolverSlots> e, a, b, c, d;
};

// The pile-head system, at most 5 x 5, stored by columns.
class HeadMatrix {
public:
    double& operator()(int i, int j) { return v_[Index(i, j)]; }
    double operator()(int i, int j) const { return v_[Index(i, j)]; }
    void fill(double x) { v_.fill(x); }

private:
    static int Index(int i, int j) {
        KAVRO_INDEX_CHECK(i, 1, 5);
        KAVRO_INDEX_CHECK(j, 1, 5);
        return (j - 1) * 5 + i;
    }
    OneBased<double, 25> v_;
};

struct HeadSystem {
    HeadMatrix A;
    OneBased<double, 5> b;
    OneBased<double, 5> x;
};

struct SolverStorage {
    SolverCoefficients Solver_Coefficients;
    HeadSystem Head_System;
    // The row of the last pass whose pivot, the first of 0 or less, proves
    // that the axial load has passed the buckling load (0: none; -1: the
    // first such pivot proves nothing), and that pivot.
    int Buckling_Pivot_Node = 0;
    double Buckling_Pivot_Value = 0.0;
    // Set while Solve_Pile_Pass_Quietly runs its pass: a pivot below 1e-50
    // ends the pass without a word and without a status.
    bool Quiet_Small_Pivots = false;
};
SolverStorage& solver_storage();

// The pile as the elimination from the tip reads it: N nodes at spacing h
// under the axial load Q (compression positive), their EI, soil moduli and
// lateral load terms, and the shear at the tip.
struct Pile_Rows {
    int N = 0;
    double h = 0.0, Q = 0.0, tip_shear = 0.0;
    const OneBasedSwept<double, kNodeSlots>* EI = nullptr;   // R(0) above the head is R(1)
    const OneBasedSwept<double, kNodeSlots>* Es = nullptr;
    const OneBasedSwept<double, kNodeSlots>* W = nullptr;
    // The part of each node's moment its EI does not give (zero at the
    // head's two nodes and the tip's two); none where null.
    const OneBased<double, kNodeSlots>* M0 = nullptr;
};

// How the elimination from the tip ended. It stops at the first pivot below
// 1e-50 in magnitude; it notes the first pivot of 0 or less, and whether that
// pivot proves the axial load above the buckling load of the pile (the
// potential energy of a shape clear of the head is then not positive).
struct Tip_Elimination_Status {
    int small_pivot_row = 0;   // 0: every row eliminated
    double small_pivot = 0.0;
    int first_nonpositive_row = 0;   // 0: every pivot positive
    double first_nonpositive = 0.0;
    bool proves_buckling = false;
    bool solved() const { return small_pivot_row == 0; }
    // The stopping pivot is the first of 0 or less, and it proves buckling.
    bool stopped_by_buckling() const { return !solved() && small_pivot_row == first_nonpositive_row && proves_buckling; }
};

// Rows N down to 1 of the pentadiagonal system eliminated into the recursion
// y(m) = a(m) y(m-1) - b(m) y(m-2) + c(m) + d(m), with zero moment and the tip
// shear at the tip (node N+1 stands for y(N+1) = 2y(N) - y(N-1)). A kernel:
// it writes the coefficients and nothing else.
Tip_Elimination_Status Eliminate_From_Tip(const Pile_Rows& p, SolverCoefficients& co);

// The deflections of the head nodes and of the imaginary nodes above it.
struct Head_Deflections {
    double y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
};

// The largest change of a node's deflection from the previous pass, and its node.
struct Deflection_Change {
    double largest = 0.0;
    int node = 0;
};

// y(3) .. y(N) by the recursion from the head's y(1) and y(2), and the
// imaginary node y(N+1) below the tip, written over the previous pass's
// deflections in y; returns the largest change (a tie keeps the upper node,
// node 2 when neither head node is beaten).
Deflection_Change Back_Substitute(const SolverCoefficients& co, int N, double y1, double y2,
                                  OneBasedSwept<double, kNodeSlots>& y);

// One solution pass of iteration `iteration` (1-based within the case):
// writes Deflection(1..N+1), Head_Imaginary_Nodes, Tip_Shear_Force and the
// change of the deflections. A pivot below 1e-50 is Runtime Error 11; the
// node model then keeps the previous pass.
[[nodiscard]] bool Solve_Pile_Iteration(int iteration);

// The pass of Solve_Pile_Iteration for a solve whose failure its caller
// reports (a state the case searches for on its way, which leaves the case's
// own verdict standing where it finds none): a pivot below 1e-50 is
// returned, with nothing written and no status set, the node model keeping
// the previous pass.
enum class Pass_Status { Solved, Small_Pivot };
[[nodiscard]] Pass_Status Solve_Pile_Pass_Quietly(int iteration);

// How an elimination ended: solved, or stopped at the first pivot below 1e-50
// in magnitude, with its row and value.
struct GaussStatus {
    int small_pivot_row = 0;   // 0 when solved
    double pivot = 0.0;
    bool solved() const { return small_pivot_row == 0; }
};

// After a case has converged: Runtime Error 11 with the buckling line when
// the last pass's elimination proved the axial load above the buckling load
// of the pile (with that pass's EI and soil moduli). False with the run
// status set.
[[nodiscard]] bool Check_Pass_Stability();

// After a case has converged, and Check_Pass_Stability with it: Runtime
// Error 11 with the buckling line when the energy of the state the last
// pass solved (its EI, secant soil moduli and the tip's secant spring,
// Eliminate_Pile_Energy) is not positive definite under the head's
// condition: the pile sways at the head or turns as a whole, shapes the
// elimination from the tip does not test. The state then stands against its
// loads by the axial load's couple alone (a head deflected against its
// shear). False with the run status set.
[[nodiscard]] bool Check_Sway_Stability();

// Whether the state the last pass solved passes both checks above, without
// a word: no pivot of its elimination proves buckling, and its energy under
// the head's condition is positive definite.
bool Pass_Stands();

// The tip's lateral spring in the last pass: the tip shear over the tip
// deflection, force per length (0 without tip shear, or at rest).
double Tip_Secant_Spring();

// Solves A x = b for n <= 5 equations, exchanging rows only where a pivot
// falls below a hundredth of the largest entry of its column (so that a
// small pivot means a singular system, not an order of rows); A and b are
// overwritten. A kernel: it writes nothing, and leaves x unchanged when it
// stops at a small pivot.
[[nodiscard]] GaussStatus Solve_Gauss_Elimination(HeadMatrix& A, OneBased<double, 5>& b, OneBased<double, 5>& x,
                                                  int n);

// The pile-head system of the solver storage solved for its n unknowns; a
// small pivot is Runtime Error 11, whose block shows the system as the
// elimination left it.
[[nodiscard]] bool Solve_Head_System(int n);

// Moment, shear, slope and combined stress of node i from the deflections of
// the last pass. Call for i = 1, 2, ..., N in order within a pass: the shear
// of node i uses the stored moment of node i-1.
void Compute_Node_Response(int i);

// Whether node 2 bends with the head's EI rather than its own: a node of a
// section with moment-curvature curves right below the head does, until a
// converged pass would take it past its own section's capacity
// (Node2_Own_EI).
bool Node_2_Bends_With_Head(const NodeModel& nm);

// The slope of the pile at the head in the last pass, by the central
// difference over the imaginary node above it: the pile's own, below a
// hinge at the head whatever the head's condition holds.
double Pile_Head_Slope();

// The moment of node i alone, as Compute_Node_Response computes it (0 at the
// tip), node 2 with the head's EI where it bends with it; stores nothing.
double Node_Bending_Moment(int i);

// The shear at the pile head that the finite-difference equation of the head
// node carries: (M(2) - M(0)) / 2h + Q (y(2) - y(0)) / 2h, from the
// deflections of the last pass with the imaginary nodes above the head, each
// moment with its own node's EI (the node above the head takes the head's).
// It is the head shear of load types 1 to 4; the pile's loads balance it to
// round-off under the trapezoid rule. Load type 5 prints another estimate, a
// one-sided difference of the moments of nodes 1 to 3, which differs from it
// by h/2 (w(1) - w(2)), w the lateral load per length at the node (soil
// reaction and distributed load), and an axial term. Call after node 2 is
// held to the head's EI (Compute_Node_Response of node 1 does so).
double Head_Equation_Shear();

// The moment of a node of bending stiffness EI whose deflection is y, between
// the deflections above and below it, h2 the square of the spacing.
inline double Moment_From_Second_Difference(double EI, double above, double y, double below, double h2) {
    return EI * (above - 2.0 * y + below) / h2;
}

}  // namespace kavro
