// The potential energy of the discrete pile, written from its definition and
// not from the solver's difference equations: a dense matrix over the nodes
// 1..N in long double,
//   sum over bending terms k of R(k) (y(k-1) - 2y(k) + y(k+1))^2 / 2
//   - Q h^2 sum over segments (k, k+1) of (y(k+1) - y(k))^2 / 2
//   + h^4 sum Es(k) y(k)^2 / 2 (half weight at an end node),
// nodes outside 1..N held at 0. Its reverse-order pivots tell which trailing
// blocks (nodes m..N) are positive definite, and so at which axial load a
// shape first costs no energy: the buckling load.
#pragma once

#include <functional>
#include <vector>

#include "base/node_model.h"

namespace kavro::test {

struct PileEnergy {
    int first_bending;    // bending terms k = first_bending .. N-1 (0: one above the head, R(0) = R(1))
    int first_segment;    // axial segments (k, k+1) from k = first_segment (0: one above the head)
    bool half_head_soil;  // the head node takes half its soil spring, like the tip
};

// Node i of the energy held above the head (R(0) = R(1)): the shape of the
// solver's rows, whose equations are the derivatives of this energy.
constexpr PileEnergy kHeldAboveHead{0, 0, false};
// A free pile: no moment at the head or the tip, no segment above the head.
constexpr PileEnergy kFreePile{2, 1, true};

// Row-major (N + 1) x (N + 1), index 0 unused.
inline std::vector<long double> Energy_Matrix(const PileEnergy& e, long double Q) {
    const NodeModel& nm = nodes();
    const int N = nm.Num_Nodes;
    const long double h = nm.Increment_Length;
    const int n = N + 1;
    std::vector<long double> H(static_cast<std::size_t>(n * n), 0.0L);
    auto add = [&](int i, int j, long double v) {
        if (i >= 1 && i <= N && j >= 1 && j <= N) H[static_cast<std::size_t>(i * n + j)] += v;
    };
    auto R = [&](int k) -> long double { return nm.Node_EI[k < 1 ? 1 : k]; };
    for (int k = e.first_bending; k <= N - 1; ++k) {
        const int idx[3] = {k - 1, k, k + 1};
        const long double d[3] = {1.0L, -2.0L, 1.0L};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) add(idx[a], idx[b], R(k) * d[a] * d[b]);
    }
    for (int k = e.first_segment; k <= N - 1; ++k) {
        const long double q = Q * h * h;
        add(k, k, -q);
        add(k + 1, k + 1, -q);
        add(k, k + 1, q);
        add(k + 1, k, q);
    }
    for (int k = 1; k <= N; ++k) {
        const bool half = k == N || (k == 1 && e.half_head_soil);
        add(k, k, (half ? 0.5L : 1.0L) * nm.Soil_Modulus[k] * h * h * h * h);
    }
    return H;
}

// Pivots of symmetric elimination from node N up to node 1; pivots[m] is that
// of node m (index 0 unused).
inline std::vector<long double> Reverse_Pivots(std::vector<long double> H, int N) {
    const int n = N + 1;
    auto at = [&](int i, int j) -> long double& { return H[static_cast<std::size_t>(i * n + j)]; };
    std::vector<long double> pivots(static_cast<std::size_t>(n), 0.0L);
    for (int m = N; m >= 1; --m) {
        const long double p = at(m, m);
        pivots[static_cast<std::size_t>(m)] = p;
        if (p == 0.0L) break;
        for (int i = 1; i < m; ++i) {
            const long double f = at(i, m) / p;
            if (f == 0.0L) continue;
            for (int j = 1; j < m; ++j) at(i, j) -= f * at(m, j);
        }
    }
    return pivots;
}

// Whether the nodes m..N of the energy are positive definite at axial load Q.
inline bool Definite_From(const PileEnergy& e, long double Q, int m) {
    const int N = nodes().Num_Nodes;
    const std::vector<long double> p = Reverse_Pivots(Energy_Matrix(e, Q), N);
    for (int k = N; k >= m; --k)
        if (!(p[static_cast<std::size_t>(k)] > 0.0L)) return false;
    return true;
}

// The smallest axial load at which the nodes m..N stop being positive
// definite, by bisection between 0 and `above` (which must be past it).
inline double Buckling_Load(const PileEnergy& e, int m, double above) {
    double lo = 0.0, hi = above;
    while (hi - lo > 1e-10 * hi) {
        const double mid = 0.5 * (lo + hi);
        (Definite_From(e, mid, m) ? lo : hi) = mid;
    }
    return hi;
}

}  // namespace kavro::test
