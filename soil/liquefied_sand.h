// The dilative p-y curve of fully liquefied sand after Rollins et al. (2005),
// in its own units: p in kN/m against y in millimetres,
// p = Pd A (B y)^C, with A, B and C functions of the normalized depth and Pd
// a factor of the pile diameter. The liquefied sand criterion uses it alone,
// the hybrid model as its dilative half.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/units.h"

namespace kavro {

struct Rollins_Curve {
    double A = 0, B = 0, C = 0;
    double Pd = 0;     // diameter factor
    double p150 = 0;   // the basic curve (without Pd) at 150 mm, kN/m
};

// The coefficients at normalized depth z_n (metres) and the factor of a pile
// b_m metres wide.
inline Rollins_Curve Make_Rollins_Curve(double z_n, double b_m) {
    Rollins_Curve r;
    const double zz = z_n + 1.0;
    r.A = 3e-7 * std::pow(zz, 6.05);
    r.B = 2.8 * std::pow(zz, 0.11);
    r.C = 2.85 * std::pow(zz, -0.41);
    // Below 0.3 m the logarithm turns down steeply: the straight line through
    // the origin that meets it at 0.3 m (3.81 ln 0.3 + 5.6 = 1.0128636155181834,
    // the same double either way).
    r.Pd = b_m > 0.3 ? 3.81 * std::log(b_m) + 5.6 : (b_m / 0.3) * 1.0128636155181834;
    r.p150 = r.A * std::pow(150.0 * r.B, r.C);
    return r;
}

// The basic curves reach at most 15 kN/m before the diameter factor.
constexpr double kRollins_Cap = 15.0;

// The hybrid model's units: its dilative half works in metres and kilonewtons,
// with conversions of its own digits, which its curves and the layering
// corrections follow: lb/in per kN/m as 25.4 / 4.448222 (a pound-force of
// 4.448222 N), and kN/m3 per pci.
namespace hybrid_units {
inline constexpr double kLbPerInPerKNPerM = 5.710146660845636;
inline constexpr double kKNPerM3PerPci = 271.4471312;
}  // namespace hybrid_units

// The hybrid model's dilative half for a pile b wide at depth z below the
// ground surface in layer L, from the job's width, average unit weight and
// depth (us: inches and pci, else metres and kN/m3): the width in metres, the
// normalized depth (below the first layer the effective stress over
// 10 kN/m3), the curve's coefficients and its peak, Pd times the capped basic
// curve at 150 mm, in kN/m. The curve and the layering corrections' search
// both take it from here.
struct Dilative_Half {
    double b_m = 0, z_n = 0;
    Rollins_Curve r;
    double pu = 0;   // kN/m
};
inline Dilative_Half Make_Dilative_Half(int L, bool us, double b, double gamma, double z) {
    using namespace hybrid_units;
    Dilative_Half d;
    d.b_m = us ? kMetresPerInch * b : b;
    const double z_m = us ? kMetresPerInch * z : z;
    const double gamma_kN = us ? kKNPerM3PerPci * gamma : gamma;
    d.z_n = L == 1 ? z_m : gamma_kN * z_m / 10.0;
    d.r = Make_Rollins_Curve(d.z_n, d.b_m);
    d.pu = d.r.Pd * std::min(d.r.p150, kRollins_Cap);
    return d;
}

// Residual shear strength of liquefied sand from the corrected blow count
// (N1)60-cs, in psi and in kPa: in psf the cubic of 5 to 16 blows, held at its
// value at 16 above; below 5 the straight line to 0 that meets the cubic at 5
// (87.928907 psf).
struct Residual_Strength {
    double psi = 0, kPa = 0;
};
inline Residual_Strength Residual_Strength_From_N(double N) {
    constexpr double kSrAt5 = 87.928907;
    constexpr double kPsfPerPsi = 144.0, kPsfPerKPa = 20.8854351212083;
    if (N > 16.0) return {5.15614817361111, 35.55038871304321};
    const double psf = N < 5.0 ? kSrAt5 * N / 5.0 : 0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977;
    return {psf / kPsfPerPsi, psf / kPsfPerKPa};
}

// How the dilative curve and the residual curve of the hybrid model cross.
enum Hybrid_Crossing : int {
    Dilative_Below = 1,          // the dilative curve underlies the residual curve
    Dilative_Then_Residual = 2,  // one crossing, on the rising parabola
    Meets_The_Plateau = 3,       // the dilative curve meets the residual plateau
    Crosses_Twice = 4,           // dilative, then the parabola, then the dilative peak
    Dilative_Only = 5,           // the dilative curve lies below the residual plateau
};

// The crossing from three tests: f1 the residual curve reaches its plateau
// (8 y50) beyond the dilative peak's deflection, f2 the dilative peak lies
// above the residual plateau, f3 the parabola meets the rising dilative curve
// (at y_int) beyond the dilative peak's deflection. Of the eight outcomes,
// (no, no, no) and (yes, yes, yes) cannot arise while the dilative exponent
// exceeds 1/3; they are taken as their nearest shapes, and (no, yes, no) has
// its single crossing on the parabola or on the plateau by where y_int lies.
constexpr Hybrid_Crossing Hybrid_Crossing_Of(bool f1, bool f2, bool f3, bool y_int_on_parabola) {
    if (f1) {
        if (f3) return Dilative_Below;
        return f2 ? Dilative_Then_Residual : Crosses_Twice;
    }
    if (!f2) return Dilative_Only;
    return f3 || !y_int_on_parabola ? Meets_The_Plateau : Dilative_Then_Residual;
}

}  // namespace kavro
