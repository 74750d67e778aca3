// The neutral-axis search of a moment-curvature point: at the point's
// curvature, the depth c below the compression edge at which the section's
// axial force equals the thrust of the curve.
//
// Newton's method on the force, its slope by a central difference; a step
// from a point worse than the best one seen goes back to the best point
// before the search may end. Where the force is flat (slope exactly 0) a
// Newton step means nothing: the search then looks outward from c in steps of
// D/100 over [-D, 2D] for the nearest change of sign of the residual and
// bisects it. A residual or slope that is not a number ends the Newton search
// as a failure, never as convergence.
//
// Where the Newton search fails (its iteration bound, a jump of the force as
// a slice cracks or crushes, a step out to where the force is flat, a number
// that is not one), the depth is bracketed instead: from the start outward,
// in steps of D/100 over [-D, 2D] and beyond in doubling steps out to depths
// where every fibre's strain has long passed its material's plateau, the
// nearest change of sign of the residual is bisected down to the tolerance.
// A residual of one sign at every depth tried means that no depth balances
// the thrust at this curvature.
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
    // Not found because the residual kept one sign, and was a number, at
    // every depth the bracketing tried: the section cannot carry the thrust
    // at this curvature.
    bool unbalanced = false;
    double depth = 0.0;        // the neutral-axis depth when found
    double next_start = 0.0;   // where the next point's search starts (the last Newton depth)
    int iterations = 0;
};

// The count of a search's evaluations and how it ends.
struct Axis_Search_State {
    Neutral_Axis_Result out;
    int i = 0;
    Neutral_Axis_Result found(double depth) {
        out.found = true;
        out.depth = out.next_start = depth;
        out.iterations = i;
        return out;
    }
    Neutral_Axis_Result failed() {
        out.iterations = i;
        return out;
    }
};

// Bisection of [a, b], the residual ra at a of the other sign than at b, down
// to the tolerance; ends on the depth last evaluated. may_go_on() is asked
// before every halving: false ends it as a failure, as does a residual that
// is not a number.
template <class Residual, class Go_On>
Neutral_Axis_Result Bisect_Axis(Axis_Search_State& st, Residual&& residual, double a, double ra, double b,
                                double tolerance, Go_On&& may_go_on) {
    for (;;) {
        if (!may_go_on()) return st.failed();
        const double m = (a + b) / 2.0;
        const double rm = residual(m);
        if (std::isnan(rm)) return st.failed();
        if (rm == 0.0) return st.found(m);
        if ((rm > 0.0) == (ra > 0.0)) {
            a = m;
            ra = rm;
        } else {
            b = m;
        }
        if (std::fabs(b - a) <= tolerance) return st.found(m);
    }
}

// The doubling steps of the bracketing search beyond [-D, 2D] on either
// side (2^60 D: no strain of a real curvature stays on a material's rising
// branch that far out), and its bisections (from that width down to the
// tolerance takes fewer).
constexpr int kBracketDoublings = 60;
constexpr int kBracketBisections = 200;

// The bracketing search from c0, the depth the Newton search started at; its
// evaluations are counted on from iterations_before. A depth it finds is the
// one it evaluated last.
template <class Force>
Neutral_Axis_Result Bracket_Neutral_Axis(Force&& force, double thrust, double D, double c0,
                                         const Neutral_Axis_Settings& s, int iterations_before) {
    Axis_Search_State st;
    st.i = iterations_before;
    st.out.next_start = c0;
    auto residual = [&](double depth) {
        ++st.i;
        return force(depth, depth) - thrust;
    };
    int halvings = 0;
    auto may_go_on = [&] { return halvings++ < kBracketBisections; };
    if (!(D > 0.0 && std::isfinite(D))) return st.failed();   // no steps to take

    const double r0 = residual(c0);
    if (std::isnan(r0)) return st.failed();
    if (r0 == 0.0) return st.found(c0);
    // One side of c0: towards the compression edge and beyond it (direction
    // -1), or away from it; its last depth tried and the residual there.
    struct Side {
        double direction, edge;
        double last, r_last;
        int step = 0;
        bool fine = true;   // still in D/100 steps within [-D, 2D]
        double far = 0.0;   // the last doubling depth
    };
    Side sides[2] = {{-1.0, -D, c0, r0}, {1.0, 2.0 * D, c0, r0}};
    const double h = D / 100.0;
    const double outermost = std::ldexp(1.0, kBracketDoublings);
    auto next_depth = [&](Side& side) {
        if (side.fine) {
            const double c = c0 + side.direction * h * ++side.step;
            if (c >= -D && c <= 2.0 * D) return c;
            side.fine = false;
            side.far = side.edge;
            return side.far;
        }
        side.far *= 2.0;
        return side.far;
    };
    auto exhausted = [&](const Side& side) {
        return !side.fine && std::fabs(side.far) >= std::fabs(side.edge) * outermost;
    };
    while (!exhausted(sides[0]) || !exhausted(sides[1])) {
        for (Side& side : sides) {
            if (exhausted(side)) continue;
            const double c = next_depth(side);
            const double r = residual(c);
            if (std::isnan(r)) return st.failed();
            if (r == 0.0) return st.found(c);
            if ((r > 0.0) != (side.r_last > 0.0))
                return Bisect_Axis(st, residual, side.last, side.r_last, c, s.tolerance, may_go_on);
            side.last = c;
            side.r_last = r;
        }
    }
    st.out.unbalanced = true;
    return st.failed();
}

// The Newton search alone.
template <class Force>
Neutral_Axis_Result Newton_Neutral_Axis(Force&& force, double thrust, double D, double start,
                                        const Neutral_Axis_Settings& s) {
    Axis_Search_State st;
    Neutral_Axis_Result& out = st.out;
    int& i = st.i;
    double c = std::fabs(start) > D ? D / 2.0 : start;
    out.next_start = start;
    double best_c = c, best_r = 0.0;
    // The residual of a depth that is both the trial and the axis.
    auto residual = [&](double depth) { return force(depth, depth) - thrust; };
    auto bisect = [&](double a, double ra, double b) {
        return Bisect_Axis(st, residual, a, ra, b, s.tolerance, [&] { return ++i < s.limit; });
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
        if (std::isnan(r) || std::isnan(slope)) return st.failed();
        if (i == 1 || std::fabs(r) < std::fabs(best_r)) {
            best_c = c;
            best_r = r;
        }
        if (slope == 0.0) {
            out.next_start = c;
            if (r == 0.0) {
                residual(c);   // the stresses of the point are those of its depth
                return st.found(c);
            }
            if (i >= s.limit) return st.failed();
            const double h = D / 100.0;
            double r_up = r, r_down = r;   // residuals of the last depths tried on either side
            for (int j = 1;; ++j) {
                const double up = c - j * h, down = c + j * h;   // towards and away from the compression edge
                const bool try_up = up >= -D, try_down = down <= 2.0 * D;
                if (!try_up && !try_down) return st.failed();   // none within [-D, 2D]
                if (++i >= s.limit) return st.failed();
                if (try_up) {
                    const double ru = residual(up);
                    if (std::isnan(ru)) return st.failed();
                    if (ru == 0.0) return st.found(up);
                    if ((ru > 0.0) != (r > 0.0)) return bisect(up + h, r_up, up);
                    r_up = ru;
                }
                if (try_down) {
                    const double rd = residual(down);
                    if (std::isnan(rd)) return st.failed();
                    if (rd == 0.0) return st.found(down);
                    if ((rd > 0.0) != (r > 0.0)) return bisect(down - h, r_down, down);
                    r_down = rd;
                }
            }
        }
        const double delta = -r / slope;
        const double c_new = c + delta;
        out.next_start = c_new;
        if (i == s.limit) return st.failed();
        if (std::fabs(delta) > s.tolerance) {
            c = c_new;
            continue;
        }
        if (std::fabs(r) > std::fabs(best_r)) {
            c = best_c;
            out.next_start = best_c;
            continue;
        }
        return st.found(c_new);
    }
}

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
    const Neutral_Axis_Result newton = Newton_Neutral_Axis(force, thrust, D, start, s);
    if (newton.found) return newton;
    return Bracket_Neutral_Axis(force, thrust, D, std::fabs(start) > D ? D / 2.0 : start, s, newton.iterations);
}

// Finds the neutral axis of the current point (i_curve) of thrust k on the
// working set: stores MPhi_NA_Depth, leaves the stresses of the last
// evaluation and NA_Depth_Start for the next point, and keeps the conditions
// of the last evaluation (cracked, yielded, service stress) in the thrust's
// letters. At a point after the first where no depth balances the thrust
// (the section cannot carry it at this curvature), sets b_Curve_Stop and
// stores nothing: the curve ends at the point before. Runtime Error 16
// (false, status set) when no depth is found otherwise.
[[nodiscard]] bool Find_Neutral_Axis(int k);

}  // namespace kavro
