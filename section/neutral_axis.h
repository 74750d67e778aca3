// The neutral-axis search of a moment-curvature point: at the point's
// curvature, the depth c below the compression edge at which the section's
// axial force equals the thrust of the curve.
//
// Newton's method on the force, its slope by a central difference; a step
// from a point worse than the best one seen goes back to the best point
// before the search may end. Where the force is flat (slope exactly 0) a
// Newton step means nothing: the search then looks outward from c in steps of
// D/100 over [-D, 2D] for the nearest change of sign of the residual and
// bisects it. A residual or slope that is not a number ends the search as a
// failure, never as convergence.
#pragma once

#include <cmath>

namespace kavro {

// Constants of the search, in the section's length unit.
struct Neutral_Axis_Settings {
    double step;        // d of the central difference
    double tolerance;   // on the Newton step, and the width a bisection ends at
    int limit;          // iterations; reaching it is a failure
};
// Inches in US customary jobs, metres otherwise.
Neutral_Axis_Settings Neutral_Axis_Settings_For(int units);

struct Neutral_Axis_Result {
    bool found = false;
    double depth = 0.0;        // the neutral-axis depth when found
    double next_start = 0.0;   // where the next point's search starts (the last Newton depth)
    int iterations = 0;
};

// force(trial, axis): the section's axial force with the slice strains at the
// trial depth and the tension face at the current depth `axis`; the search
// evaluates c, c - d and c + d with axis c, so the stresses left by the last
// call are those of c + d of the last Newton step. A force that also offers
// force.three(trials, axis, forces) has the three of a Newton step in one
// call, with the forces and the state three calls in that order give. D: the
// section depth; start: the previous point's depth (D/2 when it lies farther
// than D from the compression edge).
template <class Force>
Neutral_Axis_Result Search_Neutral_Axis(Force&& force, double thrust, double D, double start,
                                        const Neutral_Axis_Settings& s) {
    Neutral_Axis_Result out;
    double c = std::fabs(start) > D ? D / 2.0 : start;
    out.next_start = start;
    double best_c = c, best_r = 0.0;
    int i = 0;
    auto found = [&](double depth) {
        out.found = true;
        out.depth = out.next_start = depth;
        out.iterations = i;
        return out;
    };
    auto failed = [&] {
        out.iterations = i;
        return out;
    };
    // The residual of a depth that is both the trial and the axis.
    auto residual = [&](double depth) { return force(depth, depth) - thrust; };

    // Bisection of [a, b], the residual ra at a of the other sign than at b,
    // down to the tolerance; ends on the depth last evaluated.
    auto bisect = [&](double a, double ra, double b) {
        for (;;) {
            if (++i >= s.limit) return failed();
            const double m = (a + b) / 2.0;
            const double rm = residual(m);
            if (std::isnan(rm)) return failed();
            if (rm == 0.0) return found(m);
            if ((rm > 0.0) == (ra > 0.0)) {
                a = m;
                ra = rm;
            } else {
                b = m;
            }
            if (std::fabs(b - a) <= s.tolerance) return found(m);
        }
    };

    for (;;) {
        ++i;
        double at_c, low, high;
        if constexpr (requires(const double (&t)[3], double (&f)[3]) { force.three(t, 0.0, f); }) {
            const double trials[3] = {c, c - s.step, c + s.step};
            double f[3];
            force.three(trials, c, f);
            at_c = f[0];
            low = f[1];
            high = f[2];
        } else {
            at_c = force(c, c);
            low = force(c - s.step, c);
            high = force(c + s.step, c);
        }
        const double r = at_c - thrust;
        const double slope = (high - low) / (2.0 * s.step);
        if (std::isnan(r) || std::isnan(slope)) return failed();
        if (i == 1 || std::fabs(r) < std::fabs(best_r)) {
            best_c = c;
            best_r = r;
        }
        if (slope == 0.0) {
            out.next_start = c;
            if (r == 0.0) {
                residual(c);   // the stresses of the point are those of its depth
                return found(c);
            }
            if (i >= s.limit) return failed();
            const double h = D / 100.0;
            double r_up = r, r_down = r;   // residuals of the last depths tried on either side
            for (int j = 1;; ++j) {
                const double up = c - j * h, down = c + j * h;   // towards and away from the compression edge
                const bool try_up = up >= -D, try_down = down <= 2.0 * D;
                if (!try_up && !try_down) return failed();   // no depth balances the thrust
                if (++i >= s.limit) return failed();
                if (try_up) {
                    const double ru = residual(up);
                    if (std::isnan(ru)) return failed();
                    if (ru == 0.0) return found(up);
                    if ((ru > 0.0) != (r > 0.0)) return bisect(up + h, r_up, up);
                    r_up = ru;
                }
                if (try_down) {
                    const double rd = residual(down);
                    if (std::isnan(rd)) return failed();
                    if (rd == 0.0) return found(down);
                    if ((rd > 0.0) != (r > 0.0)) return bisect(down - h, r_down, down);
                    r_down = rd;
                }
            }
        }
        const double delta = -r / slope;
        const double c_new = c + delta;
        out.next_start = c_new;
        if (i == s.limit) return failed();
        if (std::fabs(delta) > s.tolerance) {
            c = c_new;
            continue;
        }
        if (std::fabs(r) > std::fabs(best_r)) {
            c = best_c;
            out.next_start = best_c;
            continue;
        }
        return found(c_new);
    }
}

// Finds the neutral axis of the current point (i_curve) of thrust k on the
// working set: stores MPhi_NA_Depth, leaves the stresses of the last
// evaluation and NA_Depth_Start for the next point, and keeps the conditions
// of the last evaluation (cracked, yielded, service stress) in the thrust's
// letters. Runtime Error 16 (false, status set) when no depth is found.
[[nodiscard]] bool Find_Neutral_Axis(int k);

}  // namespace kavro
