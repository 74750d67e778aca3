// Massive rock: the Hoek-Brown rock mass turned into equivalent Mohr-Coulomb
// parameters, the lesser of a shallow wedge resistance and a deep resistance,
// and a hyperbolic curve whose initial slope depends on the rock mass modulus
// and the pile's bending stiffness (Liang et al., 2009). The kernels are
// plain functions of their values; the depth queries read the soil profile.
#pragma once

#include "input/soil_queries.h"

namespace kavro {

// The equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope
// sigma1 = sigma3 + qu (m_b sigma3 / qu + s)^a at the confining stress
// sigma3: the point (sigma_n, tau) where the tangent of the envelope's slope
// touches the Mohr circle, the friction angle phi (radians) and cohesion c.
struct Hoek_Brown_State {
    double sigma3 = 0, sigma1 = 0, sigma_n = 0, tau = 0, phi = 0, c = 0;
};
Hoek_Brown_State Hoek_Brown_Mohr_Coulomb(double sigma3, double qu, double m_b, double s, double a);

// What the resistance of one curve is computed from, in working units.
struct Massive_Rock_Input {
    bool us = false;      // US customary units (the interface shear factor and the reference width)
    double b = 0;         // pile width
    double EI = 0;        // elastic bending stiffness of the pile
    double qu = 0;        // uniaxial compressive strength of the intact rock
    double gamma = 0;     // average effective unit weight to the curve depth
    double nu = 0;        // Poisson's ratio
    double mi = 0, GSI = 0;
    double Ei = 0;        // intact rock modulus
    double Em_in = 0;     // rock mass modulus given (0: none)
    double H = 0;         // depth of the curve below the rock's top, along the pile
    double sigma_v0 = 0;  // effective overburden stress at the rock's top
    double sigma3s = 0;   // confining stress of the wedge, at a third of H
    double sigma3d = 0;   // confining stress at the curve depth
};

struct Massive_Rock_Values {
    double m_b = 0, s = 0, a = 0;
    double Em = 0;                        // rock mass modulus used
    Hoek_Brown_State shallow, deep;
    double theta = 0, beta = 0, Ka = 0, K0 = 0, Zo = 0;
    double C[6] = {};                     // C1..C5 of the wedge
    double Ka_d = 0, P_active = 0, tau_max = 0;
    double p_us = 0, p_ud = 0, p_u = 0;
    bool shallow_not_positive = false;    // the wedge gave no resistance: p_u is the deep one
    double K_i = 0;                       // initial slope of the curve
};
Massive_Rock_Values Massive_Rock_Resistance(const Massive_Rock_Input& in);

}  // namespace kavro
