/*
 * Shared coefficient and resistance routines for the p-y criteria: fits of the stiff clay
 * coefficients, the strength class lookup, the clay slope factors, interpolation in the sand
 * coefficient tables, the sand wedge and flow resistances and the default sand modulus.
 * Sand_Friction_Terms computes the angle terms once per friction angle, and the wedge, flow and
 * coefficient routines read them from the PY_Sand_Work it returns. No routine keeps state between
 * calls. Only fn_Sand_Default_k reports an error, Runtime Error 13.
 */
#include "soil/py_coefficients.h"

#include <algorithm>
#include <cmath>

#include "base/channels.h"
#include "base/interpolation.h"
#include "base/job_control.h"
#include "base/run_status.h"

namespace kavro {

namespace {

// Writes the same text to the report and the messages channels, then returns whatever
// Stop_Runtime_Error(13) gives.
[[nodiscard]] bool Write_Runtime_Error_13() {
    for (Channel* ch : {&report(), &messages()}) {
        ch->write().nl(2).a("**** Runtime Error No. 13 ****").nl();
        ch->write().a("Problem:  Generic units have been selected for use in computations in      ");
        ch->write().a("combination with default values of k for a layer classified as API sand    ");
        ch->write().a("criteria. This combination of data cannot be used because Kavro cannot     ");
        ch->write().a("compute default values of subgrade modulus in generic units.               ").nl();
        ch->write().a("Solution:  You must select either US customary for SI units for the        ");
        ch->write().a("units of computation to use a default value for subgrade subgrade modulus  ");
        ch->write().a("for the API sand criteria or enter an appropriate proper value by entering ");
        ch->write().a("a non-zero for k.");
    }
    return Stop_Runtime_Error(13);
}

}  // namespace

// A cubic in r, capped at 0.6 and held at 0.6 beyond r = 3.3; at r = 0 it gives 0.2345.
double fn_As_Stiff_Clay(double r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}

// As with As, but capped at 0.3 and held there beyond r = 1.5; at r = 0 it gives 0.2.
double fn_Ac_Stiff_Clay(double r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

// The class index counts the bounds that c reaches, so a strength exactly on a bound takes the
// higher class. For example, c = 10 psi passes 6.94 but not 13.89, giving cls[1]. A zero, negative
// or NaN c stays in cls[0].
const Stiff_Clay_Class* Stiff_Clay_Class_Of(const Stiff_Clay_Classes& t, double c, int units) {
    static constexpr double kBoundsUS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    if (units != IUNITS_USCS && units != IUNITS_SI) return nullptr;
    const double* bounds = units == IUNITS_USCS ? kBoundsUS : t.bounds_si;
    int k = 0;
    while (k < 3 && c >= bounds[k]) ++k;
    return &t.cls[k];
}

// Fa and Fb use only |t|, and the sign of t only chooses between them. Any side other than
// Positive, and any t at or below kLevel, counts as the negative direction. At t = 0 both factors
// are 1 when root_half is the full square root of 1/2.
Clay_Slope Clay_Slope_Factors(Deflection_Side side, double t, double root_half) {
    const double a = std::fabs(t);
    Clay_Slope s;
    s.Fa = 1.0 / (1.0 + std::tan(a));
    s.Fb = std::cos(a) * root_half / std::cos(kPiOver4 + a);
    const bool moves_positive = side == Deflection_Side::Positive;
    const bool falls_positive = t > kLevel;
    s.F = moves_positive == falls_positive ? s.Fa : s.Fb;
    return s;
}

double fn_Interp_Coeff_Table(double a, double b, const Sand_Table& y, const Sand_Table& x) {
    const double r = a / b;
    // The segment search runs over the whole table length, which is 10 points for Sand_XB_Points.
    constexpr int n = static_cast<int>(Sand_Table().size());
    if (r > x[n - 1]) return y[n - 1];
    // The segment ends at the first abscissa beyond r (0-based here).
    int i = 1;
    while (i < n - 1 && !(x[i] > r)) ++i;
    return Interpolate_Difference_First(r, x[i - 1], x[i], y[i - 1], y[i]);
}

PY_Sand_Work Sand_Friction_Terms(double phi_deg) {
    PY_Sand_Work w;
    w.phi_deg = phi_deg;
    w.phi = phi_deg * kPi / 180.0;
    w.alpha = w.phi / 2.0;
    w.beta = kPiOver4 + w.phi / 2.0;
    w.K0 = 0.4;
    // Since tan(45 deg - phi/2) = 1 / tan beta, Ka equals 1 / Kp. For phi = 30 deg, Ka = 1/3 and
    // Kp = 3.
    const double ta = std::tan(kPiOver4 - w.alpha);
    w.Ka = ta * ta;
    const double tb = std::tan(w.beta);
    w.Kp = tb * tb;
    w.tan_phi = std::tan(w.phi);
    w.tan_alpha = std::tan(w.alpha);
    w.tan_beta = tb;
    w.tan_beta_phi = std::tan(w.beta - w.phi);
    w.sin_beta = std::sin(w.beta);
    w.cos_alpha = std::cos(w.alpha);
    return w;
}

double Sand_Wedge_Resistance(const PY_Sand_Work& w, double gamma, double xg, double z, double b, double Ka,
                             double F, double slope_term) {
    // F is a divisor, so callers must pass a nonzero F. On level ground (F = 1, slope_term = 0) D1
    // = 0 and D2 = 1, so G = 1 and the terms reduce to the level wedge.
    const double D1 = slope_term / F, D2 = 1.0 / F;
    const double G = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
    const double tan_phi = w.tan_phi, tan_beta = w.tan_beta, tan_alpha = w.tan_alpha;
    const double sin_beta = w.sin_beta, cos_alpha = w.cos_alpha;
    const double tan_beta_phi = w.tan_beta_phi;
    return gamma * xg *
           (w.K0 * z * tan_phi * sin_beta * G / (cos_alpha * tan_beta_phi) +
            tan_beta / tan_beta_phi * (b * D2 + z * tan_beta * tan_alpha * D2 * D2) +
            w.K0 * z * tan_beta * (tan_phi * sin_beta - tan_alpha) * G - Ka * b);
}

double Sand_Flow_Resistance(const PY_Sand_Work& w, double gamma, double xg, double b) {
    const double tb = w.tan_beta;
    const double tb4 = tb * tb * tb * tb;
    // tb4 * tb4 is tan^8 beta, multiplied by the Ka of level ground.
    return b * gamma * xg * (w.Ka * (tb4 * tb4 - 1.0) + w.K0 * w.tan_phi * tb4);
}

Sand_Wedge_Coefficients Sand_Coefficients_C(const PY_Sand_Work& w, double Ka) {
    const double tb = w.tan_beta, tan_phi = w.tan_phi, tan_alpha = w.tan_alpha;
    const double tb2 = tb * tb, tb4 = tb2 * tb2;
    Sand_Wedge_Coefficients k;
    k.C1 = tb * (tb2 * tan_alpha + w.K0 * (tan_phi * w.sin_beta * (1.0 + 1.0 / w.cos_alpha) - tan_alpha));
    k.C2 = tb2 - Ka;
    // With the level-ground Ka, Ka tan^8 beta equals tan^6 beta, so C3 b gamma z matches
    // Sand_Flow_Resistance.
    k.C3 = tb4 * tb2 + w.K0 * tan_phi * tb4 - Ka;
    return k;
}

void fn_Sand_AB_Coefficients(double x, double b, bool cyclic, double& A, double& B) {
    const double r = x / b;
    // Beyond a depth of 4.5 widths, fixed values replace the polynomials, written in nested form.
    if (r > 4.5) {
        A = 0.88;
        B = cyclic ? 0.55 : 0.5;
        return;
    }
    if (!cyclic) {
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
    } else {
        A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
        B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
    }
}

double Sand_Direction_Factor(Deflection_Side side, double slope, double slope_term) {
    const bool falls_positive = slope > kSandNoSide, falls_negative = slope < -kSandNoSide;
    const bool moves_positive = side == Deflection_Side::Positive, moves_negative = side == Deflection_Side::Negative;
    if ((moves_positive && falls_positive) || (moves_negative && falls_negative)) return 1.0 + slope_term;
    if ((moves_positive && falls_negative) || (moves_negative && falls_positive)) return 1.0 - slope_term;
    return 1.0;
}

bool fn_Sand_Default_k(double phi, double gamma, int units, double& k) {
    // k is cleared first, so it is 0 on every early return.
    k = 0.0;
    if (units == 3) return Write_Runtime_Error_13();
    if (units != IUNITS_USCS && units != IUNITS_SI) return true;
    // Fits in pci; SI takes them times 271.4471378 to kN/m3. Below 27.6423
    // degrees the straight line from 0 to the fit's value there, above 45
    // degrees the fit's value at 45.
    const double phi_deg = phi * 180.0 / kPi;
    const bool us = units == IUNITS_USCS;
    // A unit weight exactly on the threshold counts as light.
    const bool light = us ? gamma <= 0.045 : gamma <= 12.225;
    constexpr double kToSI = 271.4471378;
    if (phi_deg > 45.0) {
        if (light) k = us ? 228.76571999999987 : 62097.79992075618;
        else k = us ? 394.71299999999997 : 107143.7141024514;
        return true;
    }
    double pci = 0.0;
    // For example, a light soil at 20 deg gives about 10.2068 * 20 / 27.6423 = 7.385 pci.
    if (phi_deg < 27.6423) pci = (light ? 10.206825192482938 : 10.206780684071944) * phi_deg / 27.6423;
    else if (light) pci = ((0.0166 * phi_deg - 1.55262) * phi_deg + 58.42955) * phi_deg - 769.18353;
    else pci = (0.4168 * phi_deg - 8.1254) * phi_deg - 83.664;
    // The fits are in pci, and SI converts only at the end.
    k = us ? pci : pci * kToSI;
    return true;
}

}  // namespace kavro
