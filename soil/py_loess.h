// The ultimate resistance of loess from the cone tip resistance, shared by the
// loess curve and the layering corrections' integrated resistance.
#pragma once

namespace kavro {

struct Loess_Resistance {
    bool adjusted = false;   // within two widths of the ground surface
    double qc = 0.0;         // cone tip resistance, scaled near the surface
    double pu0 = 0.0;        // 0.409 qc
    double pu = 0.0;         // b pu0 / (1 + 0.24 ln N)
};

// At depth z below the ground surface, pile width b, cone tip resistance qc
// and N cycles of loading (fewer than one count as one).
Loess_Resistance Loess_Resistance_At(double qc, double b, double z, double cycles);

}  // namespace kavro
