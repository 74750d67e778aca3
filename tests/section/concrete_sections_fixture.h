// Records of the concrete and steel pipe sections (types 0 to 4) as the
// reader leaves them after the unit conversion: lengths in inches or metres,
// the section length too, stresses in psi or kPa.
#pragma once

#include "input/job_model_edit.h"
#include "input/pile_sections.h"

namespace kavro::test {

struct Cage {
    int bundles = 0, per_bundle = 1;
    double db = 0.0, area = 0.0, cover = 0.0, offset = 0.0;
};

// Common concrete values: f'c, aggregate size, bar fy and Es.
inline void Concrete(SectionRecord& r, double fc, double aggregate, double fy, double Es) {
    r.Concrete_Strength = fc;
    r.Max_Aggregate_Size = aggregate;
    r.Bar_Yield_Stress = fy;
    r.Bar_Modulus = Es;
}

// Bars on a circle as the reader stores them (the positions are placed again
// by the section's set-up).
inline void Circle_Cage(SectionRecord& r, const Cage& c) {
    r.b_Rebar_In_Circle = true;
    r.Num_Bundles = c.bundles;
    r.Bars_Per_Bundle = c.per_bundle;
    r.NumBars = c.bundles * c.per_bundle;
    r.Circle_Bar_Diameter = c.db;
    r.Circle_Bar_Area = c.area;
    r.Circle_Bar_Cover = c.cover;
    r.Cage_Offset = c.offset;
    for (int i = 1; i <= r.NumBars; ++i) {
        r.Bar_Diameter[i] = c.db;
        r.Bar_Area[i] = c.area;
    }
}

struct Bar { int index; double d, area, x, y; };

inline void Bars_One_By_One(SectionRecord& r, std::initializer_list<Bar> bars) {
    r.b_Rebar_In_Circle = false;
    r.NumBars = 0;
    for (const Bar& b : bars) {
        const int i = ++r.NumBars;
        r.Bar_Size_Index[i] = b.index;
        r.Bar_Diameter[i] = b.d;
        r.Bar_Area[i] = b.area;
        r.Bar_X[i] = b.x;
        r.Bar_Y[i] = b.y;
    }
}

// A casing or pipe wall: thickness, yield stress and modulus.
inline void Steel_Wall(SectionRecord& r, double t, double fy, double E) {
    r.Steel_Wall_Thickness = t;
    r.Steel_Yield_Stress = fy;
    r.Steel_Modulus = E;
}

inline SectionRecord& Section(int s, int type, double length) {
    PileSections& ps = edit_pile_sections();
    SectionRecord& r = ps.Section_Record[s];
    r.Section_Type = type;
    r.Section_Length = length;
    if (s > ps.Num_Sections) ps.Num_Sections = s;
    return r;
}

// A 12 x 24 in rectangle (24 in deep), 30 ft long, f'c 4 ksi, with four
// 1 sq. in. bars given one by one.
inline SectionRecord& Rectangle_12_By_24(int s) {
    SectionRecord& r = Section(s, 0, 360.0);
    r.Rect_Depth = 24.0;
    r.Rect_Width = 12.0;
    r.Section_Diameter = 24.0;
    Concrete(r, 4000.0, 0.75, 60000.0, 29.0e6);
    Bars_One_By_One(r, {{8, 1.128, 1.0, -3.5, -9.5}, {8, 1.128, 1.0, 3.5, -9.5}, {9, 1.128, 1.0, 3.5, 9.5},
                        {9, 1.128, 1.0, -3.5, 9.5}});
    return r;
}

// A 36 in drilled shaft, 40 ft long, f'c 4 ksi, twelve bars of 1.00 sq. in.
// (db 1.128 in) under 3 in of cover: R = 14.436 in.
inline SectionRecord& Shaft_36(int s) {
    SectionRecord& r = Section(s, 1, 480.0);
    r.Section_Diameter = 36.0;
    Concrete(r, 4000.0, 0.75, 60000.0, 29.0e6);
    Circle_Cage(r, {12, 1, 1.128, 1.0, 3.0, 0.0});
    return r;
}

// A 24 in steel pipe with a 0.5 in wall, Fy 36 ksi, 50 ft long.
inline SectionRecord& Pipe_24(int s) {
    SectionRecord& r = Section(s, 4, 600.0);
    r.Section_Diameter = 24.0;
    Steel_Wall(r, 0.5, 36000.0, 29.0e6);
    return r;
}

// A 48 in shaft in a 0.5 in casing (Fy 36 ksi) around a 12 in core with a
// 0.375 in wall (Fy 50 ksi), ten bars of 1.27 sq. in. (db 1.27 in) under
// 3 in of cover inside the casing.
inline SectionRecord& Cased_Core_48(int s, bool filled) {
    SectionRecord& r = Section(s, 3, 240.0);
    r.Section_Diameter = 48.0;
    Steel_Wall(r, 0.5, 36000.0, 29.0e6);
    r.Core_Outside_Diameter = 12.0;
    r.Core_Wall_Thickness = 0.375;
    r.Core_Yield_Stress = 50000.0;
    r.Core_Modulus = 29.5e6;
    r.b_FillCoreWithConcrete = filled;
    Concrete(r, 4000.0, 0.75, 60000.0, 29.0e6);
    Circle_Cage(r, {10, 1, 1.27, 1.27, 3.0, 0.0});
    return r;
}

// SI: a 0.9 m shaft, 12 m long, f'c 27579 kPa, eight bars of 25 mm (491
// sq. mm) under 75 mm of cover, the cage 50 mm off centre.
inline SectionRecord& Shaft_900_SI(int s) {
    SectionRecord& r = Section(s, 1, 12.0);
    r.Section_Diameter = 0.9;
    Concrete(r, 27579.0, 0.02, 413685.0, 199947961.0);
    Circle_Cage(r, {8, 1, 0.025, 0.000491, 0.075, 0.05});
    return r;
}

// SI: a 0.6 m pipe with a 12.5 mm wall, Fy 248211 kPa, 15 m long.
inline SectionRecord& Pipe_600_SI(int s) {
    SectionRecord& r = Section(s, 4, 15.0);
    r.Section_Diameter = 0.6;
    Steel_Wall(r, 0.0125, 248211.0, 199947961.0);
    return r;
}

// SI: a 0.3 m wide, 0.6 m deep rectangle, 10 m long, four 645 sq. mm bars.
inline SectionRecord& Rectangle_300_By_600_SI(int s) {
    SectionRecord& r = Section(s, 0, 10.0);
    r.Rect_Depth = 0.6;
    r.Rect_Width = 0.3;
    r.Section_Diameter = 0.6;
    Concrete(r, 27579.0, 0.02, 413685.0, 199947961.0);
    Bars_One_By_One(r, {{8, 0.0287, 0.000645, -0.09, -0.24}, {8, 0.0287, 0.000645, 0.09, -0.24},
                        {8, 0.0287, 0.000645, 0.09, 0.24}, {8, 0.0287, 0.000645, -0.09, 0.24}});
    return r;
}

// SI: a 1.2 m shaft in a 12 mm casing, Fy 248211 kPa, around a 0.3 m core
// with a 10 mm wall; ten 32 mm bars under 75 mm of cover inside the casing.
inline SectionRecord& Cased_1200_SI(int s, int type, bool filled) {
    SectionRecord& r = Section(s, type, 6.0);
    r.Section_Diameter = 1.2;
    Steel_Wall(r, 0.012, 248211.0, 199947961.0);
    if (type == 3) {
        r.Core_Outside_Diameter = 0.3;
        r.Core_Wall_Thickness = 0.01;
        r.Core_Yield_Stress = 344738.0;
        r.Core_Modulus = 199947961.0;
    }
    r.b_FillCoreWithConcrete = filled;
    Concrete(r, 27579.0, 0.02, 413685.0, 199947961.0);
    Circle_Cage(r, {10, 1, 0.032, 0.000819, 0.075, 0.0});
    return r;
}

}  // namespace kavro::test
