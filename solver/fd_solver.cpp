// The beam-column equation EI y'''' - Q y'' + Es y = W in central differences
// over equally spaced nodes, with zero moment and the tip shear at the tip and
// two pile-head conditions by load type. The pentadiagonal system is
// eliminated from the tip up into a two-term recursion, so only the pile head
// needs a dense solve of at most five equations: one pass is O(N).
#include "solver/fd_solver.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <string_view>

#include "base/channels.h"
#include "base/node_model.h"
#include "base/run_status.h"
#include "base/storage.h"
#include "solver/nodal_stiffness.h"
#include "solver/pile_stability.h"
#include "input/options.h"
#include "input/pile_queries.h"
#include "input/pile_sections.h"
#include "input/problem_data.h"
#include "section/section_types.h"

namespace kavro {

SolverStorage& solver_storage() { return Module_Storage<SolverStorage>::get(); }

namespace {

// A pivot of exactly this size is still accepted.
constexpr double kSmallPivot = 1e-50;

bool Pivot_Too_Small(double p) { return std::fabs(p) < kSmallPivot; }

// A pivot below this share of the largest entry of its column (on or below
// it) has been made small by the order of the rows alone, not by the pile:
// the head rows of a sound pile can meet a pivot of exactly 0 so (a fixed
// head in stiff soil at coarse increments). The row with that entry is
// exchanged in; above the share the rows keep their order, and each step
// of the elimination grows its entries at most 101-fold.
constexpr double kExchangeBelow = 0.01;

void Exchange_For_Pivot(HeadMatrix& A, OneBased<double, 5>& b, int d, int n) {
    int best = d;
    for (int i = d + 1; i <= n; ++i)
        if (std::fabs(A(i, d)) > std::fabs(A(best, d))) best = i;
    if (best == d || !(std::fabs(A(d, d)) < kExchangeBelow * std::fabs(A(best, d)))) return;
    for (int j = 1; j <= 5; ++j) std::swap(A(d, j), A(best, j));
    std::swap(b[d], b[best]);
}

constexpr std::string_view kProblemReport = "Problem:  Solution failed due to small pivot value in Gauss solver.";
constexpr std::string_view kProblemMessages = "Problem:  Solution failed due to small pivot value.";
constexpr std::string_view kBuckling = "The axial load exceeds the buckling load of the pile.";

void Write_Small_Pivot_Block(Channel& ch, std::string_view problem, int node, double pivot, bool buckling) {
    const HeadSystem& hs = solver_storage().Head_System;
    ch.write().nl(2).a("**** Runtime Error No. 11 ****").nl();
    ch.write().a(problem);
    ch.write().a("          Node number = ").i(node);
    ch.write().a("          Pivot value = ").e(pivot, 12, 5);
    if (buckling) ch.write().a(kBuckling);
    ch.write();
    ch.write().a("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    ch.write().a("          Reduce the load on the pile and repeat the analysis.");
    ch.write().a("          You may also consider increasing pile diameter or pile length.");
    ch.write().nl(2).a("[A] matrix ").nl();
    for (int i = 1; i <= 5; ++i) {
        Record r = ch.write();
        for (int j = 1; j <= 5; ++j) r.a("A[").i(i).a(",").i(j).a("] = ").e(hs.A(i, j), 12, 4).x(5);
    }
    ch.write();
    ch.write().nl(2).a("{b} vector ").nl();
    for (int i = 1; i <= 5; ++i) ch.write().a("b{").i(i).a("} = ").e(hs.b[i], 12, 4);
    ch.write();
    ch.write().nl(2).a("{x} vector ").nl();
    for (int i = 1; i <= 5; ++i) ch.write().a("x{").i(i).a("} = ").e(hs.x[i], 12, 4);
    ch.write();
}

// Runtime Error 11: the block on the report, then on the run-message file;
// with the buckling line when the pivot proves the pile buckled. In a quiet
// pass (Solve_Pile_Pass_Quietly) the pass ends without either.
[[nodiscard]] bool Stop_Small_Pivot(int node, double pivot, bool buckling = false) {
    if (solver_storage().Quiet_Small_Pivots) return false;
    Write_Small_Pivot_Block(report(), kProblemReport, node, pivot, buckling);
    Write_Small_Pivot_Block(messages(), kProblemMessages, node, pivot, buckling);
    return Stop_Runtime_Error(11);
}

// The rows eliminated from the tip up are, after the tip conditions are put
// in, the equations of the nodes m..N; with the tip row halved they are the
// second derivatives of the potential energy of the discrete pile
//   sum R(k) (y(k-1) - 2y(k) + y(k+1))^2 / 2 - Q h^2 sum (y(k+1) - y(k))^2 / 2
//   + h^4 sum Es(k) y(k)^2 / 2   (half weight at the tip)
// with the deflections above node m held at 0 - a symmetric matrix (the tip
// row takes the moment of node N-1 with its own EI, the energy's last bending
// term). Its pivots e(N), ..., e(m) are those of a symmetric elimination, so they are
// all positive as long as that energy is positive definite; the bending part
// is, for R > 0 (two held nodes leave no rigid motion), and so is Es >= 0.
// The first pivot of 0 or less at row m then shows a deflected shape, zero
// from the head down to node m-1, whose energy the compression Q makes 0 or
// less: Q has reached the buckling load of the pile. From m >= 4 on the shape
// leaves the head nodes and the imaginary nodes above the head at rest, so it
// satisfies every pile-head condition and its energy is the real pile's; the
// head system itself (imaginary nodes) is not symmetric and proves nothing.
constexpr int kFirstHeadFreeRow = 4;

bool Pivot_Proves_Buckling(const Pile_Rows& p, int m) {
    const int N = p.N;
    const auto& R = *p.EI;
    const auto& Es = *p.Es;
    if (!(p.Q > 0.0) || m < kFirstHeadFreeRow || m > N) return false;
    for (int k = m - 1; k <= N; ++k)
        if (!(R[k] > 0.0) || !std::isfinite(R[k])) return false;
    for (int k = m; k <= N; ++k)
        if (!(Es[k] >= 0.0) || !std::isfinite(Es[k])) return false;
    return true;
}

// Shear at the tip from the tip-shear curve at the tip deflection of the
// previous pass, with the sign of that deflection.
double Tip_Shear_At(double y_tip, double previous) {
    if (!options().b_UseTipShear) return 0.0;
    const TipShearCurve& ts = problem_data().Tip_Shear_Curve;
    const int n = ts.Num_Points;
    if (n <= 0) return 0.0;
    const double u = std::fabs(y_tip);
    double v = 0.0;
    bool set = false;
    if (n >= 2) {
        for (int k = 2; k <= n; ++k) {
            if (u <= ts.Displacement[k]) {
                v = ts.Shear[k - 1] + (u - ts.Displacement[k - 1]) * (ts.Shear[k] - ts.Shear[k - 1]) /
                                          (ts.Displacement[k] - ts.Displacement[k - 1]);
                set = true;
                break;
            }
        }
    }
    if (u > ts.Displacement[n]) {
        v = ts.Shear[n];
        set = true;
    }
    // A one-point curve sets a force only beyond its point; short of it the
    // tip keeps the shear of the previous pass.
    if (!set) return previous;
    return y_tip < 0.0 ? -v : v;
}

// The deflection of node k, the imaginary nodes above the head included.
double Node_Deflection(const NodeModel& nm, int k) {
    if (k == 0) return nm.Head_Imaginary_Nodes[1];
    if (k == -1) return nm.Head_Imaginary_Nodes[2];
    return nm.Deflection[k];
}

// The moment of node k: its EI times the second difference of the deflections.
double Moment_From_Deflections(const NodeModel& nm, int k, double h2) {
    const double above = Node_Deflection(nm, k - 1), y = Node_Deflection(nm, k), below = Node_Deflection(nm, k + 1);
    return Moment_From_Second_Difference(nm.Node_EI[k], above, y, below, h2);
}

// The slope at the head by the central difference over the imaginary node.
double Head_Central_Slope(const NodeModel& nm) {
    return (Node_Deflection(nm, 2) - Node_Deflection(nm, 0)) / (2.0 * nm.Increment_Length);
}

// The solver holds node 2 to the head's EI in every pass where
// Node_2_Bends_With_Head, and the responses of the head nodes by the same
// test.
void Hold_Node_2_To_Head_EI(NodeModel& nm) {
    if (Node_2_Bends_With_Head(nm)) nm.Node_EI[2] = nm.Node_EI[1];
}

}  // namespace

bool Node_2_Bends_With_Head(const NodeModel& nm) {
    return !nm.Node2_Own_EI && !Bends_Elastically(Node_Section_Type(2));
}

bool Check_Pass_Stability() {
    const SolverStorage& ss = solver_storage();
    if (ss.Buckling_Pivot_Node <= 0) return true;
    return Stop_Small_Pivot(ss.Buckling_Pivot_Node, ss.Buckling_Pivot_Value, true);
}

double Tip_Secant_Spring() {
    const NodeModel& nm = nodes();
    const double y = nm.Deflection[nm.Num_Nodes];
    if (!options().b_UseTipShear || !(std::fabs(y) > 0.0)) return 0.0;
    const double k = std::fabs(nm.Tip_Shear_Force / y);
    return std::isfinite(k) ? k : 0.0;
}

namespace {

// The energy of the state the last pass solved under the head's condition.
Energy_Pivot Sway_Energy() {
    const NodeModel& nm = nodes();
    if (!(nm.Axial_Load > 0.0)) return {};
    // The EI the last pass solved with: node 2 held to the head's where it
    // bends with it.
    OneBasedSwept<double, kNodeSlots> R = nm.Node_EI;
    if (nm.Num_Nodes >= 2 && Node_2_Bends_With_Head(nm)) R[2] = R[1];
    return Eliminate_Pile_Energy({nm.Num_Nodes, nm.Increment_Length, nm.Axial_Load, nm.i_Type_BC,
                                  nm.Head_Rot_Stiffness, Tip_Secant_Spring(), &R, &nm.Soil_Modulus});
}

}  // namespace

bool Check_Sway_Stability() {
    const Energy_Pivot e = Sway_Energy();
    if (e.positive_definite()) return true;
    return Stop_Small_Pivot(e.node, e.pivot, true);
}

bool Pass_Stands() { return solver_storage().Buckling_Pivot_Node <= 0 && Sway_Energy().positive_definite(); }

GaussStatus Solve_Gauss_Elimination(HeadMatrix& A, OneBased<double, 5>& b, OneBased<double, 5>& x, int n) {
    for (int d = 1; d <= n - 1; ++d) {
        Exchange_For_Pivot(A, b, d, n);
        if (Pivot_Too_Small(A(d, d))) return {d, A(d, d)};
        for (int i = d + 1; i <= n; ++i) {
            if (A(i, d) == 0.0) continue;
            const double f = A(i, d) / A(d, d);
            for (int j = d; j <= n; ++j) A(i, j) = A(i, j) - f * A(d, j);
            b[i] = b[i] - f * b[d];
        }
    }
    if (Pivot_Too_Small(A(n, n))) return {n, A(n, n)};
    x[n] = b[n] / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0.0;
        for (int j = i + 1; j <= n; ++j) sum = sum + A(i, j) * x[j];
        x[i] = (b[i] - sum) / A(i, i);
    }
    return {};
}

bool Solve_Head_System(int n) {
    HeadSystem& hs = solver_storage().Head_System;
    const GaussStatus g = Solve_Gauss_Elimination(hs.A, hs.b, hs.x, n);
    if (!g.solved()) return Stop_Small_Pivot(g.small_pivot_row, g.pivot);
    return true;
}

namespace {

// Eliminate_From_Tip, with the rows loaded by the moment offsets p.M0 where
// `Offsets`: a pile that holds no hinge pays nothing for them.
template <bool Offsets>
Tip_Elimination_Status Eliminate_Rows(const Pile_Rows& p, SolverCoefficients& co) {
    auto& e = co.e;
    auto& a = co.a;
    auto& b = co.b;
    auto& c = co.c;
    auto& d = co.d;
    const auto& R0 = *p.EI;
    const auto& Es = *p.Es;
    const auto& W = *p.W;
    auto R = [&R0](int m) { return R0[m < 1 ? 1 : m]; };   // R(0) = R(1) above the head
    const int N = p.N;
    const double Q = p.Q, h = p.h;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    Tip_Elimination_Status st;
    // The first pivot of 0 or less may prove that the pile buckled: it is
    // kept, and a case that converges on it ends there (a pass on the way
    // to convergence may be unstable and the next not).
    auto note = [&](int m) {
        if (st.first_nonpositive_row != 0 || e[m] > 0.0) return;
        st.first_nonpositive_row = m;
        st.first_nonpositive = e[m];
        st.proves_buckling = Pivot_Proves_Buckling(p, m);
    };
    auto stop = [&](int m) {
        st.small_pivot_row = m;
        st.small_pivot = e[m];
        return st;
    };

    // The tip row: zero moment and the tip shear folded into the equation at
    // N. The shear is the change of the moments about the tip, each with its
    // own node's EI (an EI that changes along the pile bends the shear too),
    // so the tip's equation holds node N-1's EI alone, twice where a uniform
    // pile's held R(N) + R(N-1): summed in the same order, to the last bit.
    const double RT = R(N - 1) + R(N - 1);
    e[N] = Es[N] * h4 + R(N - 1) + R(N - 1) - 2.0 * Q * h2;
    note(N);
    if (Pivot_Too_Small(e[N])) return stop(N);
    a[N] = 2.0 * (RT - Q * h2) / e[N];
    b[N] = RT / e[N];
    c[N] = W[N] * h4 / e[N];
    d[N] = -2.0 * p.tip_shear * h3 / e[N];
    // Node N+1 stands for the zero-moment condition y(N+1) = 2y(N) - y(N-1).
    a[N + 1] = 2.0;
    b[N + 1] = 1.0;
    c[N + 1] = 0.0;
    d[N + 1] = 0.0;

    // Rows N-1 down to 1.
    for (int m = N - 1; m >= 1; --m) {
        const double K = 2.0 * R(m) + (2.0 - a[m + 2]) * R(m + 1) - Q * h2;
        e[m] = Es[m] * h4 + R(m - 1) + R(m + 1) * (1.0 - b[m + 2] - a[m + 1] * (2.0 - a[m + 2])) +
               (2.0 * R(m) - Q * h2) * (2.0 - a[m + 1]);
        note(m);
        if (Pivot_Too_Small(e[m])) return stop(m);
        a[m] = (2.0 * R(m) + 2.0 * R(m - 1) - Q * h2 - b[m + 1] * K) / e[m];
        b[m] = R(m - 1) / e[m];
        double Wm = W[m];
        if constexpr (Offsets) {
            // A moment offset loads the rows as the second difference of it does.
            const auto& M0 = *p.M0;
            Wm -= ((m > 1 ? M0[m - 1] : 0.0) - 2.0 * M0[m] + M0[m + 1]) / h2;
        }
        c[m] = (Wm * h4 + c[m + 1] * K - c[m + 2] * R(m + 1)) / e[m];
        d[m] = (d[m + 1] * K - d[m + 2] * R(m + 1)) / e[m];
    }
    return st;
}

}  // namespace

Tip_Elimination_Status Eliminate_From_Tip(const Pile_Rows& p, SolverCoefficients& co) {
    return p.M0 ? Eliminate_Rows<true>(p, co) : Eliminate_Rows<false>(p, co);
}

Deflection_Change Back_Substitute(const SolverCoefficients& co, int N, double y1, double y2,
                                  OneBasedSwept<double, kNodeSlots>& y) {
    const auto& a = co.a;
    const auto& b = co.b;
    const auto& c = co.c;
    const auto& d = co.d;
    const double change1 = std::fabs(y1 - y[1]);
    const double change2 = std::fabs(y2 - y[2]);
    y[1] = y1;
    y[2] = y2;
    Deflection_Change r{change1 > change2 ? change1 : change2, 2};
    for (int j = 3; j <= N; ++j) {
        const double yj = a[j] * y[j - 1] - b[j] * y[j - 2] + c[j] + d[j];
        const double change = std::fabs(yj - y[j]);
        y[j] = yj;
        if (change > r.largest) {
            r.largest = change;
            r.node = j;
        }
    }
    y[N + 1] = 2.0 * y[N] - y[N - 1];
    return r;
}

namespace {

// The recursion y(m) = a(m) y(m-1) - b(m) y(m-2) + s(m) at the head nodes,
// s = c + d.
struct Head_Recursion {
    const SolverCoefficients& co;
    double a(int m) const { return co.a[m]; }
    double b(int m) const { return co.b[m]; }
    double s(int m) const { return co.c[m] + co.d[m]; }
};

// The head's two conditions given as deflection and slope: y(1) and y(2) in
// closed form from the recursion at node 2 and the slope, y(0) and y(-1)
// after them. False with Runtime Error 11 at a pivot below 1e-50.
[[nodiscard]] bool Head_Given_Deflection_And_Slope(const NodeModel& nm, const Head_Recursion& r,
                                                   Head_Deflections& y) {
    const double h = nm.Increment_Length;
    const double St = nm.Head_Slope;
    const double pivot = 1.0 + r.b(2);
    if (Pivot_Too_Small(pivot)) return Stop_Small_Pivot(2, pivot);
    if (Pivot_Too_Small(r.b(1))) return Stop_Small_Pivot(1, r.b(1));
    y.y1 = nm.Head_Deflection + nm.Node_Soil_Movement[1];
    y.y2 = (r.a(2) * y.y1 + 2.0 * h * St * r.b(2) + r.s(2)) / pivot;
    y.y0 = y.y2 - 2.0 * h * St;
    y.ym1 = (r.a(1) * y.y0 + r.s(1) - y.y1) / r.b(1);
    return true;
}

// One row of the head system: its coefficients and right-hand side.
void Head_Row(HeadSystem& hs, int r, std::initializer_list<double> coefficients, double rhs) {
    int j = 0;
    for (double v : coefficients) hs.A(r, ++j) = v;
    hs.b[r] = rhs;
}

// The head's deflection and moment given: the system in y(2), y(1), y(0),
// y(-1) of the moment, the deflection and the recursion at nodes 2 and 1.
[[nodiscard]] bool Head_Given_Deflection_And_Moment(const NodeModel& nm, const Head_Recursion& r, double R1,
                                                    Head_Deflections& y) {
    HeadSystem& hs = solver_storage().Head_System;
    const double h = nm.Increment_Length;
    const double h2 = h * h;
    Head_Row(hs, 1, {1.0, -2.0, 1.0, 0.0}, nm.Head_Moment * h2 / R1);   // moment
    Head_Row(hs, 2, {0.0, 1.0, 0.0, 0.0}, nm.Head_Deflection);          // deflection
    Head_Row(hs, 3, {1.0, -r.a(2), r.b(2), 0.0}, r.s(2));                     // recursion at node 2
    Head_Row(hs, 4, {0.0, 1.0, -r.a(1), r.b(1)}, r.s(1));                     // recursion at node 1
    if (!Solve_Head_System(4)) return false;
    y = {hs.x[1], hs.x[2], hs.x[3], hs.x[4]};
    return true;
}

// The head's shear given with its moment, its slope or its rotational
// stiffness: the system in y(3), y(2), y(1), y(0), y(-1) of the shear, the
// recursion at nodes 3 and 2, the head's second condition and the recursion
// at node 1.
[[nodiscard]] bool Head_Given_Shear(const NodeModel& nm, const Head_Recursion& r, double R1, double R2,
                                    Head_Deflections& y) {
    HeadSystem& hs = solver_storage().Head_System;
    const double h = nm.Increment_Length;
    const double h2 = h * h;
    const double Q = nm.Axial_Load;
    const double g = 2.0 - Q * h2 / R1;
    // Shear at the head: (M(2) - M(0)) / 2h + Q slope, each moment with its
    // node's EI (the node above the head takes the head's); dr = 0 on a pile
    // whose EI does not change below the head.
    const double dr = (R2 - R1) / R1;
    const double h3 = h2 * h;
    Head_Row(hs, 1, {1.0 + dr, -g - 2.0 * dr, dr, g, -1.0}, 2.0 * nm.Head_Shear * h3 / R1);
    Head_Row(hs, 2, {1.0, -r.a(3), r.b(3), 0.0, 0.0}, r.s(3));   // recursion at node 3
    Head_Row(hs, 3, {0.0, 1.0, -r.a(2), r.b(2), 0.0}, r.s(2));   // recursion at node 2
    switch (nm.i_Type_BC) {
        case Head_Condition::Shear_Slope:
            Head_Row(hs, 4, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * nm.Head_Slope);   // slope
            break;
        case Head_Condition::Shear_Rotational_Stiffness: {
            // moment = Kr x slope
            const double Kr = nm.Head_Rot_Stiffness;
            Head_Row(hs, 4, {0.0, 1.0 - h * Kr / (2.0 * R1), -2.0, 1.0 + h * Kr / (2.0 * R1), 0.0}, 0.0);
            break;
        }
        default:
            Head_Row(hs, 4, {0.0, 1.0, -2.0, 1.0, 0.0}, nm.Head_Moment * h2 / R1);   // moment
            break;
    }
    Head_Row(hs, 5, {0.0, 0.0, 1.0, -r.a(1), r.b(1)}, r.s(1));   // recursion at node 1
    if (!Solve_Head_System(5)) return false;
    y = {hs.x[2], hs.x[3], hs.x[4], hs.x[5]};
    return true;
}

}  // namespace

bool Solve_Pile_Iteration(int iteration) {
    NodeModel& nm = nodes();
    SolverStorage& ss = solver_storage();
    SolverCoefficients& co = ss.Solver_Coefficients;
    HeadSystem& hs = ss.Head_System;
    const int N = nm.Num_Nodes;

    // The head storage shows only this solve in a failure dump.
    hs.A.fill(0.0);
    hs.b.fill(0.0);

    Hold_Node_2_To_Head_EI(nm);
    if (iteration == 1) nm.Previous_Deflection_Change = 0.0;

    // The tip shear at the previous tip deflection.
    nm.Tip_Shear_Force = Tip_Shear_At(nm.Deflection[N], nm.Tip_Shear_Force);

    // The rows from the tip up.
    const Tip_Elimination_Status st = Eliminate_From_Tip(
        {N, nm.Increment_Length, nm.Axial_Load, nm.Tip_Shear_Force, &nm.Node_EI, &nm.Soil_Modulus, &nm.Node_Lateral_Load,
         nm.Hinges_Held_At_Moment ? &nm.Node_Hinge_Offset : nullptr},
        co);
    ss.Buckling_Pivot_Node = st.first_nonpositive_row == 0 ? 0 : st.proves_buckling ? st.first_nonpositive_row : -1;
    ss.Buckling_Pivot_Value = st.first_nonpositive;
    if (!st.solved()) return Stop_Small_Pivot(st.small_pivot_row, st.small_pivot, st.stopped_by_buckling());

    // The rows of the head by its condition.
    Head_Deflections head;
    const double R1 = nm.Node_EI[1];
    if (nm.i_Type_BC == Head_Condition::Deflection_Slope) {
        if (!Head_Given_Deflection_And_Slope(nm, {co}, head)) return false;
    } else {
        if (Pivot_Too_Small(R1)) return Stop_Small_Pivot(1, R1);
        const bool solved = nm.i_Type_BC == Head_Condition::Deflection_Moment
                                ? Head_Given_Deflection_And_Moment(nm, {co}, R1, head)
                                : Head_Given_Shear(nm, {co}, R1, nm.Node_EI[2], head);
        if (!solved) return false;
    }

    // Back substitution, measuring each change against the previous pass.
    const Deflection_Change change = Back_Substitute(co, N, head.y1, head.y2, nm.Deflection);
    nm.Previous_Head_Imaginary_Change = iteration == 1 ? 0.0 : nm.Head_Imaginary_Change;
    nm.Head_Imaginary_Change = std::fabs(head.y0 - nm.Head_Imaginary_Nodes[1]);
    nm.Head_Imaginary_Nodes[1] = head.y0;
    nm.Head_Imaginary_Nodes[2] = head.ym1;
    nm.Max_Deflection_Change = change.largest;
    nm.i_Max_Change_Node = change.node;
    nm.Delta_Max_Deflection_Change = std::fabs(change.largest - nm.Previous_Deflection_Change);
    nm.Previous_Deflection_Change = change.largest;
    return true;
}

Pass_Status Solve_Pile_Pass_Quietly(int iteration) {
    SolverStorage& ss = solver_storage();
    ss.Quiet_Small_Pivots = true;
    const bool solved = Solve_Pile_Iteration(iteration);
    ss.Quiet_Small_Pivots = false;
    return solved ? Pass_Status::Solved : Pass_Status::Small_Pivot;
}

double Head_Equation_Shear() {
    const NodeModel& nm = nodes();
    const double h = nm.Increment_Length;
    const double h2 = h * h;
    const auto& R = nm.Node_EI;
    auto Y = [&nm](int k) { return Node_Deflection(nm, k); };
    // (M(2) - M(0)) / 2h with the head's EI above the head: the head's third
    // difference and the change of EI to node 2.
    return (R[1] * (Y(3) - 2.0 * Y(2) + 2.0 * Y(0) - Y(-1)) + (R[2] - R[1]) * (Y(1) - 2.0 * Y(2) + Y(3))) /
               (2.0 * h2 * h) +
           nm.Axial_Load * Head_Central_Slope(nm);
}

double Pile_Head_Slope() { return Head_Central_Slope(nodes()); }

double Node_Bending_Moment(int i) {
    const NodeModel& nm = nodes();
    if (i >= nm.Num_Nodes) return 0.0;
    const double h = nm.Increment_Length;
    // Node 2 with the EI the solution pass gives it, which may be the head's.
    const double EI = i == 2 && Node_2_Bends_With_Head(nm) ? nm.Node_EI[1] : nm.Node_EI[i];
    return Moment_From_Second_Difference(EI, Node_Deflection(nm, i - 1), Node_Deflection(nm, i),
                                         Node_Deflection(nm, i + 1), h * h);
}

void Compute_Node_Response(int i) {
    NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const double h = nm.Increment_Length;
    const double Q = nm.Axial_Load;
    const double h2 = h * h;
    auto Y = [&nm](int k) { return Node_Deflection(nm, k); };
    auto M_at = [&](int k) { return Moment_From_Deflections(nm, k, h2); };

    if (i <= 2) Hold_Node_2_To_Head_EI(nm);

    double M = 0.0, V = 0.0, S = 0.0;
    if (i == 1) {
        M = M_at(1);
        if (nm.i_Type_BC == Head_Condition::Deflection_Slope) {
            S = nm.Head_Slope;
            // The one-sided difference of the moments below the head, and the
            // axial load on the slope by the same difference: the shear just
            // below the head, h/2 (w(1) - w(2)) off the head's own equation.
            // The given slope holds only through the imaginary node: a head
            // softened past its curve turns from it, and Q times the given
            // slope would miss the pile's balance by Q times that turn.
            const double S_below = (4.0 * Y(2) - 3.0 * Y(1) - Y(3)) / (2.0 * h);
            V = Q * S_below + (4.0 * M_at(2) - 3.0 * M - M_at(3)) / (2.0 * h);
        } else {
            // A held head that is a hinge keeps the slope given; the pile
            // below it turns further (Head_Hinge_Rotation).
            S = nm.Head_Hinge_Held ? nm.Head_Slope : Head_Central_Slope(nm);
            V = Head_Equation_Shear();
        }
        if (Gives_Head_Deflection(nm.i_Type_BC)) nm.Head_Shear = V;
        if (Gives_Head_Slope(nm.i_Type_BC)) nm.Head_Moment = M;
        nm.Head_Rotation_Result = S;
    } else if (i < N) {
        M = M_at(i);
        S = (Y(i + 1) - Y(i - 1)) / (2.0 * h);
        V = Q * S + (M_at(i + 1) - nm.Node_Moment[i - 1]) / (2.0 * h);
    } else {
        M = 0.0;
        V = nm.Tip_Shear_Force;
        S = (Y(N) - Y(N - 1)) / h;
    }
    nm.Node_Moment[i] = M;
    nm.Node_Shear[i] = V;
    nm.Node_Slope[i] = S;

    // Combined axial and bending stress at the extreme fibre.
    const PileProps& pp = Node_Pile_Props(i);
    double stress = 0.0;
    if (pp.Pile_I != 0.0 && pp.Pile_Area != 0.0) {
        double half_depth = pp.Pile_Width / 2.0;
        const int sec = nm.i_Node_Section[i];
        if (sec >= 1 && sec <= kMaxSections) {
            const SectionRecord& rec = pile_sections().Section_Record[sec];
            // An embedded pole bends on the pole, not on the drilled hole.
            if (Bends_Elastically(rec.Section_Type) && rec.Elastic_Shape == kShapeEmbeddedPole) half_depth = pp.Pile_Pole_Diameter / 2.0;
        }
        stress = std::fabs(Q) / pp.Pile_Area + std::fabs(M) * half_depth / pp.Pile_I;
    }
    if (std::fabs(stress) > std::fabs(nm.Max_Combined_Stress)) nm.Max_Combined_Stress = stress;
    nm.Node_Response_Current = NodeResponse{M, V, S, stress};
}

}  // namespace kavro
