// Coefficients and wedge terms the clay and sand criteria share with the
// cemented c-phi criterion and the layering corrections: the stiff clay
// coefficients As and Ac and the factors of a sloping ground surface, the
// Reese sand coefficient tables A and B with their interpolation, the
// friction-angle terms of a sand wedge with its shallow and deep ultimate
// resistances, and the default subgrade modulus of sand.
#pragma once

#include <array>

#include "base/units.h"
#include "soil/py_criterion.h"

namespace kavro {

// ---- constants the criteria share ----------------------------------------------

// The square root of 1/2, in the factor of a clay wedge against the slope
// (Clay_Slope_Factors). The soft clay and the stiff clay without free water
// criteria take it to 11 digits: their curves on sloping ground, printed and
// solved, move in their last printed digits with the full value.
inline constexpr double kRootHalf = 0.7071067811865476;
inline constexpr double kRootHalf11Digits = 0.70710678119;
// Effective slopes within this of 0 (radians) are level ground.
inline constexpr double kLevel = 1e-20;
// Deflections within this of 0 give a sand curve no side of the slope.
inline constexpr double kSandNoSide = 1e-14;
// A layer 1 or 2 whose bottom lies more than this above the pile head
// measures the equivalent depths of the curves below it from the top of the
// profile (fn_Equivalent_Depth).
inline constexpr double kZeqThreshold = -1e-8;
// J of the clay wedge where the layer gives none.
inline constexpr double kDefaultJ = 0.5;

// ---- stiff clay ----------------------------------------------------------------

// Empirical coefficients of the stiff clay with free water curves at depth
// over width r: As (static) rises from 0.2345 to 0.6, Ac (cyclic) from 0.2 to
// 0.3.
double fn_As_Stiff_Clay(double r);
double fn_Ac_Stiff_Clay(double r);

// Defaults of a stiff clay criterion by strength class (bounds 1, 2 and 4
// ksf): Epsilon-50, and k for static and cyclic loading in pci and kN/m3.
struct Stiff_Clay_Class {
    double e50, k_static_us, k_cyclic_us, k_static_si, k_cyclic_si;
    double k(bool cyclic, bool us) const {
        return cyclic ? (us ? k_cyclic_us : k_cyclic_si) : (us ? k_static_us : k_static_si);
    }
};
struct Stiff_Clay_Classes {
    double bounds_si[3];   // kPa
    Stiff_Clay_Class cls[4];
};
// The tables of the three criteria that default by class. The k values in
// kN/m3 are those in pci times 271.4471, and the SI bounds 1, 2 and 4 ksf in
// kPa; each criterion states them to its own digits, kept as they are: k is
// printed to three decimals and enters every curve, and a bound decides the
// class of a strength that falls between two roundings of it.
// Stiff clay with free water: the products in full.
inline constexpr Stiff_Clay_Classes kFree_Water_Classes = {
    {47.88025898033334, 95.76051796066668, 191.52103592133335},
    {{0.011, 250, 100, 67861.775, 27144.71},
     {0.007, 500, 200, 135723.55, 54289.42},
     {0.005, 1000, 400, 271447.1, 108578.84},
     {0.004, 2000, 800, 542894.2, 217157.68}},
};
// Stiff clay without free water: k to 0.1 kN/m3, the bounds to 8 decimals.
inline constexpr Stiff_Clay_Classes kNo_Water_Classes = {
    {47.88025694, 95.76051388, 191.5210278},
    {{0.011, 250, 100, 67861.8, 27144.71},
     {0.007, 500, 200, 135723.6, 54289.4},
     {0.005, 1000, 400, 271447.2, 108578.9},
     {0.004, 2000, 800, 542894.4, 217157.7}},
};
// The cohesive k of the cemented c-phi soil: k as without free water, the
// bounds to 4 decimals; it takes no Epsilon-50 from the class.
inline constexpr Stiff_Clay_Classes kCemented_Cohesive_Classes = {
    {47.8803, 95.7606, 191.5212},
    {{0, 250, 100, 67861.8, 27144.71},
     {0, 500, 200, 135723.6, 54289.4},
     {0, 1000, 400, 271447.2, 108578.9},
     {0, 2000, 800, 542894.4, 217157.7}},
};

// The class of strength c (psi or kPa), or nullptr in a unit system without
// classes.
const Stiff_Clay_Class* Stiff_Clay_Class_Of(const Stiff_Clay_Classes& t, double c, int units);

// The wedge factors of a clay on a slope of effective angle t (radians,
// signed): Fa = 1 / (1 + tan|t|) for a pile moving the way the ground falls,
// Fb = cos|t| root_half / cos(45 deg + |t|) against it (root_half: the
// criterion's value of the square root of 1/2), and F the one the stiff clays
// apply, for which a node at rest counts as moving toward negative y.
struct Clay_Slope {
    double Fa = 1.0, Fb = 1.0, F = 1.0;
};
Clay_Slope Clay_Slope_Factors(Deflection_Side side, double t, double root_half);

// ---- sand ------------------------------------------------------------------------

// Reese sand coefficients A (ultimate resistance) and B (resistance at b/60)
// over depth / width, static and cyclic.
using Sand_Table = std::array<double, 10>;
inline constexpr Sand_Table Sand_XB_Points = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
inline constexpr Sand_Table Sand_A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr Sand_Table Sand_B_Static = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr Sand_Table Sand_A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr Sand_Table Sand_B_Cyclic = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// The Reese sand coefficients A and B at depth x for pile width b as the
// smooth fits of their tables (static or cyclic): constant beyond x = 4.5 b.
// The layering corrections integrate the sand's resistance with them; its
// curves take the tables' points.
void fn_Sand_AB_Coefficients(double x, double b, bool cyclic, double& A, double& B);

// The table y at r = a / b over the abscissae x: its last value beyond the
// last abscissa, linear between points, extrapolated along the first segment
// below the first.
double fn_Interp_Coeff_Table(double a, double b, const Sand_Table& y, const Sand_Table& x);

// The friction-angle terms of a sand wedge.
struct PY_Sand_Work {
    double phi_deg = 0.0;   // friction angle, degrees
    double phi = 0.0;       // radians
    double alpha = 0.0;     // phi / 2
    double beta = 0.0;      // 45 deg + phi / 2
    double K0 = 0.4;        // at-rest earth pressure coefficient
    double Ka = 0.0;        // active coefficient of level ground, tan^2(45 deg - phi / 2)
    double Kp = 0.0;        // tan^2 beta, printed as the passive coefficient
    // The angles' functions the wedge and the flow read, taken once with the
    // angles rather than at every depth.
    double tan_phi = 0.0, tan_alpha = 0.0, tan_beta = 0.0, tan_beta_phi = 0.0;
    double sin_beta = 0.0, cos_alpha = 0.0;
};
PY_Sand_Work Sand_Friction_Terms(double phi_deg);

// Ultimate resistance of the passive wedge at depth xg below the ground
// (equivalent depth z), pile width b, mean effective unit weight gamma, with
// the active coefficient Ka (the sloping-ground one where the ground slopes).
// On sloping ground the wedge is scaled by the direction factor F (1 +
// tan t tan beta moving with the fall, 1 - tan t tan beta against it):
// pass F = 1 and slope_term = 0 for level ground, else slope_term = tan t
// tan beta.
double Sand_Wedge_Resistance(const PY_Sand_Work& w, double gamma, double xg, double z, double b, double Ka,
                             double F, double slope_term);
// Ultimate resistance of the flow around the pile at depth xg (level-ground Ka).
double Sand_Flow_Resistance(const PY_Sand_Work& w, double gamma, double xg, double b);

// The wedge and flow coefficients of a sand with the active coefficient Ka:
// the wedge gamma z (C1 ze + C2 b) and the flow C3 b gamma z at depth z below
// the ground and wedge depth ze (on level ground these are the wedge and flow
// resistances above, written out).
struct Sand_Wedge_Coefficients {
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
};
Sand_Wedge_Coefficients Sand_Coefficients_C(const PY_Sand_Work& w, double Ka);

// The clay wedge c b (3 + gamma z / c + J ze / b) at overburden depth z and
// wedge depth ze, written without dividing by c: a soil with no cohesion at a
// point still has its overburden term (not 0 x infinity).
inline double Clay_Wedge(double c, double b, double gamma, double J, double z, double ze) {
    return 3.0 * c * b + gamma * z * b + J * ze * c;
}

// The sand criteria's direction factor on a slope of effective angle `slope`
// (radians, signed) with slope_term = tan|slope| tan beta: 1 + slope_term when
// the pile moves the way the ground falls, 1 - slope_term against it, 1 when
// the node has no side or the slope lies within 1e-14 of level.
double Sand_Direction_Factor(Deflection_Side side, double slope, double slope_term);

// The default initial subgrade modulus k of sand for a friction angle phi
// (radians) and mean effective unit weight gamma: pci in US customary jobs,
// kN/m3 in SI, 0 in another unit system. Generic units (3) have no default:
// Runtime Error 13, k = 0 and false.
[[nodiscard]] bool fn_Sand_Default_k(double phi, double gamma, int units, double& k);

}  // namespace kavro
