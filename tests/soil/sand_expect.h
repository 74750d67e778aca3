// The sand criteria as the test works them: the Reese, Cox and Koop wedge and
// flow resistances (level and sloping ground), their A and B coefficients, the
// API hyperbolic tangent curve and the default subgrade modulus fits.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/job_control.h"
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

inline void Set_Sand_Site(const Sand_Site& s, int model) {
    PYJob::Set_Profile({{model, s.top, s.bottom, 0, 0, s.gamma, s.gamma, 0, 0, 0, 0, s.k_top, s.k_bottom, s.phi_top,
                         s.phi_bottom}},
                       s.b, s.length);
    PYJob::Set_Nodes(50);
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

}  // namespace kavro::test
