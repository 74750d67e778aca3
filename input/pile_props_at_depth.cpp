// Pile properties at a depth, interpolated linearly along the section range
// tables. The exact shape rules of tapered elastic sections are not applied
// here yet.
#include "input/pile_properties.h"

#include "input/pile_sections.h"

namespace kavro {

PileProperties& pile_properties() {
    static PileProperties p;
    return p;
}

void Get_Pile_Props_at_Depth(double x) {
    const PileSections& ps = pile_sections();
    PileProperties& out = pile_properties();
    const int n = ps.Num_Section_Points;
    auto take_point = [&](int j) {
        out.Pile_Width = ps.Section_Width_Range[j];
        out.Pile_I = ps.Section_Inertia_Range[j];
        out.Pile_Area = ps.Section_Area_Range[j];
        out.Pile_EI = ps.Section_Modulus_Range[j] * ps.Section_Inertia_Range[j];
    };
    if (n < 1) {
        out = PileProperties{};
        return;
    }
    int k = 0;
    for (int j = 2; j <= n; ++j)
        if (ps.Section_Depth_Range[j] >= x) { k = j; break; }
    // Below the tip, and at the tip exactly: the bottom of the last section.
    if (k == 0 || x == ps.Section_Depth_Range[n]) {
        take_point(n);
        return;
    }
    if (x == ps.Section_Depth_Range[k]) {
        take_point(k);
        return;
    }
    const double d0 = ps.Section_Depth_Range[k - 1];
    const double t = (x - d0) / (ps.Section_Depth_Range[k] - d0);
    auto lerp = [&](const auto& r) { return r[k - 1] + t * (r[k] - r[k - 1]); };
    out.Pile_Width = lerp(ps.Section_Width_Range);
    out.Pile_Pole_Diameter = lerp(ps.Section_Pole_Diameter_Range);
    out.Pile_I = lerp(ps.Section_Inertia_Range);
    out.Pile_Area = lerp(ps.Section_Area_Range);
    const double ei0 = ps.Section_Modulus_Range[k - 1] * ps.Section_Inertia_Range[k - 1];
    const double ei1 = ps.Section_Modulus_Range[k] * ps.Section_Inertia_Range[k];
    out.Pile_EI = ei0 + t * (ei1 - ei0);
}

}  // namespace kavro
