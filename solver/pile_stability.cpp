#include "solver/pile_stability.h"

#include <cmath>
#include <limits>

namespace kavro {

namespace {

// The symmetric band of the energy's matrix: the diagonal and the two
// diagonals above it, by node.
struct Energy_Band {
    double d0[kNodeSlots + 1];
    double d1[kNodeSlots + 1];
    double d2[kNodeSlots + 1];
};

}  // namespace

Energy_Pivot Eliminate_Pile_Energy(const Pile_Energy_Rows& p, OneBasedSwept<double, kNodeSlots>* shape) {
    const int N = p.N;
    if (N < 3 || N > kNodeSlots - 2) return {};
    const auto& R = *p.R;
    const auto& k = *p.k;
    const double h = p.h;
    const double h2 = h * h;
    const double h4 = h2 * h2;
    Energy_Band band;
    for (int j = 0; j <= N + 2 && j <= kNodeSlots; ++j) band.d0[j] = band.d1[j] = band.d2[j] = 0.0;
    // a (u . y)^2 / 2 over the nodes first, first + 1, ... of u.
    auto add = [&band](int first, const double* u, int n, double a) {
        for (int r = 0; r < n; ++r) {
            band.d0[first + r] += a * u[r] * u[r];
            if (r + 1 < n) band.d1[first + r] += a * u[r] * u[r + 1];
            if (r + 2 < n) band.d2[first + r] += a * u[r] * u[r + 2];
        }
    };
    static constexpr double kBend[3] = {1.0, -2.0, 1.0};
    static constexpr double kStep[2] = {-1.0, 1.0};
    for (int j = 2; j <= N - 1; ++j) add(j - 1, kBend, 3, R[j]);
    for (int j = 1; j <= N - 1; ++j) add(j, kStep, 2, -p.Q * h2);
    for (int j = 1; j <= N; ++j) band.d0[j] += (j == 1 || j == N ? 0.5 : 1.0) * k[j] * h4;
    band.d0[N] += p.tip_spring * h2 * h;

    // The head's half increment. Its bending, R(1) (y(0) - 2y(1) + y(2))^2
    // / 4, with the imaginary node y(0) as the head's condition leaves it:
    // held at y(2) by a given slope, tied to it by the rotational spring
    // Kr h (y(2) - y(0))^2 / 8, free under a given moment. Free, y(0) takes
    // the value of least energy; the two springs in series on y(2) - y(1).
    const double A = 0.5 * R[1];
    double head = 0.0;
    switch (p.head) {
        case Head_Condition::Shear_Slope:
        case Head_Condition::Deflection_Slope: head = 4.0 * A; break;
        case Head_Condition::Shear_Rotational_Stiffness: {
            const double B = 0.25 * p.rot_stiffness * h;
            // A head past its peak (A < 0) that the spring cannot hold
            // (A + B <= 0) turns without bound.
            if (A + B > 0.0) head = 4.0 * A * B / (A + B);
            else if (A < 0.0) head = -std::numeric_limits<double>::infinity();
            break;
        }
        default: break;
    }
    add(1, kStep, 2, head);

    // A given deflection holds node 1: the elimination starts below it.
    const bool held = p.head == Head_Condition::Deflection_Moment || p.head == Head_Condition::Deflection_Slope;
    const int first = held ? 2 : 1;
    for (int j = first; j <= N; ++j) {
        const double pivot = band.d0[j];
        if (!(pivot > 0.0)) {
            // The rows above j are factored, A = L D L^T: the shape x with
            // L^T x = e(j) has the energy x^T A x = D(j), the pivot.
            if (shape) {
                auto& x = *shape;
                x.fill(0.0);
                x[j] = 1.0;
                for (int i = j - 1; i >= first; --i)
                    x[i] = -(band.d1[i] * x[i + 1] + band.d2[i] * x[i + 2]) / band.d0[i];
            }
            return {j, pivot};
        }
        if (j + 1 <= N) {
            const double f = band.d1[j] / pivot;
            band.d0[j + 1] -= f * band.d1[j];
            band.d1[j + 1] -= f * band.d2[j];
        }
        if (j + 2 <= N) band.d0[j + 2] -= band.d2[j] / pivot * band.d2[j];
    }
    return {};
}

}  // namespace kavro
