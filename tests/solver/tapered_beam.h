// A beam on an elastic foundation whose stiffness and foundation modulus
// change along it, (EI(x) y'')'' + Es(x) y = 0, without axial load, solved
// apart from the engine's difference equations: as the first-order system
//   y' = t,  t' = M / EI,  M' = V,  V' = -Es y
// (M = EI y'', V = M', both positive as the engine's moment and shear),
// integrated by fourth-order Runge-Kutta in long double from a free tip
// (M = V = 0) up to the head for two starting states (y, t) = (1, 0) and
// (0, 1), whose combination meets the two head conditions.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace kavro::test {

struct Tapered_Beam {
    using State = std::array<long double, 4>;   // y, t, M, V
    std::function<long double(long double)> EI, Es;
    long double L = 0;
    int steps = 0;   // Runge-Kutta steps over L; node depths must fall on them
    std::vector<State> first, second;   // the two tip states carried to x = k L / steps
    long double a = 0, b = 0;           // their combination

    State Derivative(long double x, const State& s) const {
        return {s[1], s[2] / EI(x), s[3], -Es(x) * s[0]};
    }
    std::vector<State> Carry(State s) const {
        std::vector<State> out(static_cast<std::size_t>(steps) + 1);
        const long double h = -L / steps;   // from the tip up
        out[static_cast<std::size_t>(steps)] = s;
        for (int k = steps; k > 0; --k) {
            const long double x = L * k / steps;
            auto add = [](const State& u, const State& v, long double f) {
                return State{u[0] + f * v[0], u[1] + f * v[1], u[2] + f * v[2], u[3] + f * v[3]};
            };
            const State k1 = Derivative(x, s);
            const State k2 = Derivative(x + h / 2, add(s, k1, h / 2));
            const State k3 = Derivative(x + h / 2, add(s, k2, h / 2));
            const State k4 = Derivative(x + h, add(s, k3, h));
            for (int j = 0; j < 4; ++j) s[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
            out[static_cast<std::size_t>(k - 1)] = s;
        }
        return out;
    }
    // Head shear V0 with the head moment M0 (fixed_slope false) or the head
    // slope S0 (fixed_slope true).
    void Solve(long double V0, long double second_value, bool fixed_slope) {
        first = Carry({1, 0, 0, 0});
        second = Carry({0, 1, 0, 0});
        const State& p = first[0];
        const State& q = second[0];
        const int j = fixed_slope ? 1 : 2;
        // a p[j] + b q[j] = second value, a p[3] + b q[3] = V0.
        const long double det = p[j] * q[3] - q[j] * p[3];
        a = (second_value * q[3] - q[j] * V0) / det;
        b = (p[j] * V0 - second_value * p[3]) / det;
    }
    // The solution at x = k L / steps.
    State At(int k) const {
        const State& p = first[static_cast<std::size_t>(k)];
        const State& q = second[static_cast<std::size_t>(k)];
        return {a * p[0] + b * q[0], a * p[1] + b * q[1], a * p[2] + b * q[2], a * p[3] + b * q[3]};
    }
};

}  // namespace kavro::test
