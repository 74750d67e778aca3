// The sand criteria as the test works them: the Reese, Cox and Koop wedge and
// flow resistances (level and sloping ground), their A and B coefficients, the
// API hyperbolic tangent curve and the default subgrade modulus fits.
#pragma once

#include <algorithm>
#include <cmath>

#include <string>
#include <utility>
#include <vector>

#include "base/job_control.h"
#include "base/run_status.h"
#include "tests/soil/py_fixture.h"

namespace kavro::test {

inline constexpr double kSandDeg = 3.141592653589793 / 180.0;

// One sand layer from the ground surface; friction angle linear with depth,
// k linear between its top and bottom values (0: the default).
struct Sand_Site {
    int units;
    double top, bottom, phi_top, phi_bottom, gamma, b, length, k_top, k_bottom;
    double phi(double xv) const { return phi_top + (phi_bottom - phi_top) * (xv - top) / (bottom - top); }
    double k(double xv) const {
        const double kb = k_bottom > 0 ? k_bottom : k_top;
        return k_top + (kb - k_top) * (xv - top) / (bottom - top);
    }
};

// 32 to 38 degrees over 50 ft, 62 pcf, a 24 in pile; k 0 (the default)
// unless a case gives one.
inline const Sand_Site kSandUS = {IUNITS_USCS, 24, 624, 32, 38, 0.036, 24, 600, 0, 0};
// The same sand in SI: 15 m, 10 kN/m3, a 0.6 m pile.
inline const Sand_Site kSandSI = {IUNITS_SI, 0.6, 15.6, 32, 38, 10, 0.6, 15, 0, 0};

inline void Set_Sand_Site(const Sand_Site& s, int model) {
    PYJob::Set_Profile({{model, s.top, s.bottom, 0, 0, s.gamma, s.gamma, 0, 0, 0, 0, s.k_top, s.k_bottom, s.phi_top,
                         s.phi_bottom}},
                       s.b, s.length);
    PYJob::Set_Nodes(50);
}

// The curves `model` prints at depth xv of site s under the loading and slope
// given, with p- and y-multipliers pm and ym over the pile.
struct Printed_Sand {
    int status = 0;
    std::string report, plot;
    std::vector<std::vector<std::pair<double, double>>> curves;
};
inline Printed_Sand Print_Sand_Curves(int model, const Sand_Site& s, double xv, bool cyclic, double slope, double pm,
                                      double ym) {
    PYJob job(s.units);
    Set_Sand_Site(s, model);
    PYJob::Print_Curves_At(xv, cyclic, slope, pm, ym, s.length);
    Printed_Sand out;
    out.status = run_status().i_Error_Code;
    out.report = job.report_text();
    out.plot = job.plot_text();
    out.curves = Printed_Curves(out.report);
    return out;
}

// The default subgrade modulus: the fits in pci of phi (degrees), light
// (submerged) or heavier sand; SI times 271.4471378.
inline double Default_Sand_k(double phi, double gamma, int units) {
    const bool si = units == IUNITS_SI;
    const bool light = si ? gamma <= 12.225 : gamma <= 0.045;
    auto fit = [&](double f) {
        return light ? ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353 : (0.4168 * f - 8.1254) * f - 83.664;
    };
    double pci = phi > 45 ? fit(45) : phi < 27.6423 ? fit(27.6423) * phi / 27.6423 : fit(phi);
    return si ? pci * 271.4471378 : pci;
}

// The wedge terms of a friction angle (degrees) and a ground slope (radians).
struct Sand_Wedge {
    double phi, alpha, beta, K0 = 0.4, Ka, Ka_slope, theta;
    Sand_Wedge(double phi_deg, double slope) {
        phi = phi_deg * kSandDeg;
        alpha = phi / 2;
        beta = 45 * kSandDeg + phi / 2;
        Ka = std::pow(std::tan(45 * kSandDeg - phi / 2), 2);
        theta = std::fabs(slope);
        const double c = std::cos(theta), root = std::sqrt(c * c - std::cos(phi) * std::cos(phi));
        Ka_slope = theta > 1e-10 ? c * (c - root) / (c + root) : Ka;
    }
    // Reese et al.: the wedge on level ground (T = 0, F = 1) or on a slope with
    // T = tan t tan beta and the direction factor F.
    double Pst(double gamma, double xg, double z, double b, double F = 1, double T = 0) const {
        const double D1 = T / F, D2 = 1 / F;
        const double G = 4 * D1 * D1 * D1 - 3 * D1 * D1 + 1;
        const double tb = std::tan(beta), tbp = std::tan(beta - phi);
        return gamma * xg *
               (K0 * z * std::tan(phi) * std::sin(beta) * G / (std::cos(alpha) * tbp) +
                tb / tbp * (b * D2 + z * tb * std::tan(alpha) * D2 * D2) +
                K0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) * G - Ka_slope * b);
    }
    double Psd(double gamma, double xg, double b) const {
        const double tb = std::tan(beta);
        return b * gamma * xg * (Ka * (std::pow(tb, 8) - 1) + K0 * std::tan(phi) * std::pow(tb, 4));
    }
    double T() const { return std::tan(theta) * std::tan(beta); }
    // 1 + T moving the way the ground falls, 1 - T against it.
    double F(double slope, int direction) const { return (direction > 0) == (slope > 0) ? 1 + T() : 1 - T(); }
};

// The A and B coefficients of Reese et al. at depth over width r.
inline double Sand_Coefficient(double r, bool A, bool cyclic) {
    static constexpr double kR[10] = {0, .5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    static constexpr double kTab[4][10] = {
        {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88},   // A static
        {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50},   // B static
        {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88},   // A cyclic
        {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55},   // B cyclic
    };
    const double* t = kTab[(cyclic ? 2 : 0) + (A ? 0 : 1)];
    if (r >= 6) return t[9];
    int i = 1;
    while (kR[i] <= r) ++i;
    return t[i - 1] + (t[i] - t[i - 1]) * (r - kR[i - 1]) / (kR[i] - kR[i - 1]);
}

struct Reese {
    bool cyclic;
    double b, kx, Pst, Psd, Ps, A, B, Pu, Pm, ym, yu, m = 0, n = 0, C = 0, Yk = 0, Pk = 0;
    int shape = 0;

    double p_curve(double y) const {
        if (y <= Yk && y < ym) return kx * y;
        if (y > ym) return y > yu ? Pu : Pm + m * (y - ym);
        return n == 0 ? 0 : C * std::pow(y, 1 / n);
    }
    double p(double y) const { return std::min(p_curve(y), kx * y); }
    double y_point(int i) const {
        if (i == 1) return 0;
        if (shape == 3) return (i <= 15 ? (i - 1) / 14.0 : i == 16 ? 1.2 : 1.4) * Pu / kx;
        if (i >= 15) return (i == 15 ? 1.0 : i == 16 ? 1.2 : 1.4) * yu;
        if (shape == 2) {
            const double m2 = (Pu - Pk) / (yu - Yk), yi = (Pu - yu * m2) / (kx - m2);
            return yi + (i - 2) * (yu - yi) / 13;
        }
        return i <= 13 ? Yk + (i - 2) * (ym - Yk) / 11 : 13 * b / 480;
    }
    // Where the initial line cuts the printed curve and reaches Pu on the
    // plateau, the last two points show where it reaches Pu and the plateau
    // beyond; reaching Pu short of 3b/80 it is not the curve there, and the
    // points keep their spacing.
    std::pair<double, double> point(int i) const {
        bool line = false;
        for (int k = 1; k <= 17; ++k) line = line || kx * y_point(k) < p_curve(y_point(k));
        if (i >= 16 && line && Pu / kx >= yu) return {i == 16 ? Pu / kx : 1.025 * yu + Pu / kx, Pu};
        return {y_point(i), p(y_point(i))};
    }
};

// The Reese curve at depth xv of a one-layer site, moving in `direction`.
inline Reese Expect_Reese(const Sand_Site& s, double xv, bool cyclic, double slope, int direction) {
    Reese r{};
    r.cyclic = cyclic;
    const double b = s.b, xg = xv - s.top, z = xg, phi = s.phi(xv), g = s.gamma;
    const Sand_Wedge w(phi, slope);
    const double k = s.k_top > 0 ? s.k(xv) : Default_Sand_k(phi, g, s.units);
    r.b = b;
    r.kx = k * xg;
    r.Pst = w.theta > 1e-15 ? w.Pst(g, xg, z, b, w.F(slope, direction), w.T()) : w.Pst(g, xg, z, b);
    r.Psd = w.Psd(g, xg, b);
    r.Ps = std::min(r.Pst, r.Psd);
    r.A = Sand_Coefficient(z / b, true, cyclic);
    r.B = Sand_Coefficient(z / b, false, cyclic);
    r.Pu = r.A * r.Ps;
    r.Pm = r.B * r.Ps;
    r.ym = b / 60;
    r.yu = 3 * b / 80;
    r.m = (r.Pu - r.Pm) / (r.yu - r.ym);
    if (xg > 0) {
        r.n = r.Pm / (r.m * r.ym);
        r.C = r.Pm / std::pow(r.ym, 1 / r.n);
        r.Yk = std::pow(r.C / r.kx, r.n / (r.n - 1));
        r.Pk = r.C * std::pow(r.Yk, 1 / r.n);
    }
    r.shape = r.Yk < r.ym ? 1 : r.Yk < r.yu ? 2 : r.Yk > r.yu ? 3 : 0;
    return r;
}

struct API {
    double xg, kx, A, pu, Pus, Pud, C1, C2, C3, k, dy_zero;
    double p(double y) const { return xg < 1e-10 ? 0 : A * pu * std::tanh(kx * y / (A * pu)); }
    double y_point(int i) const { return (i - 1) * (kx == 0 ? dy_zero : 3.141592653589793 / 16 * A * pu / kx); }
};

inline API Expect_API(const Sand_Site& s, double xv, bool cyclic, double slope, int direction) {
    API a{};
    const double b = s.b, xg = xv - s.top, z = xg, phi = s.phi(xv), g = s.gamma;
    const Sand_Wedge w(phi, slope);
    a.xg = xg;
    a.k = s.k_top > 0 ? s.k(xv) : Default_Sand_k(phi, g, s.units);
    a.kx = a.k * xg;
    const double tb = std::tan(w.beta), ta = std::tan(w.alpha), tp = std::tan(w.phi);
    const double Ka = w.theta > 1e-10 ? w.Ka_slope : w.Ka;
    a.C1 = tb * (tb * tb * ta + w.K0 * (tp * std::sin(w.beta) * (1 + 1 / std::cos(w.alpha)) - ta));
    a.C2 = tb * tb - Ka;
    a.C3 = std::pow(tb, 6) + w.K0 * tp * std::pow(tb, 4) - Ka;
    if (w.theta > 1e-10) {
        const double F = w.F(slope, direction);
        a.Pus = w.Pst(g, xg, z, b, F, w.T());
        a.Pud = w.Psd(g, xg, b);
    } else {
        a.Pus = (a.C1 * z + a.C2 * b) * g * xg;
        a.Pud = a.C3 * b * g * xg;
    }
    a.pu = std::min(a.Pus, a.Pud);
    a.A = cyclic ? 0.9 : std::max(0.9, 3 - 0.8 * xg / b);
    a.dy_zero = s.units == IUNITS_SI ? 0.00127 : 0.05;
    return a;
}

}  // namespace kavro::test
