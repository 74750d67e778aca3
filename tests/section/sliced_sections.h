// Sections of the nonlinear bending analysis built on the working set the way
// their type set-ups leave them, then sliced and given their concrete
// constants by the set-up of the nonlinear analysis; and one point of a
// moment-curvature curve to evaluate them at.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "base/job_control.h"
#include "section/section_driver.h"
#include "section/section_setup.h"
#include "section/section_working_set.h"

namespace kavro::test {

inline SectionWorkingSet& ws() { return section_working_set(); }

// A section of slice shape `shape` and depth (or diameter) D; US
// customary units (inches, ksi) unless SI is asked (metres, kPa).
inline void New_Section(Slice_Shape shape, double D, int units = IUNITS_USCS) {
    SectionWorkingSet& w = ws();
    section_driver().i_Current_Section = 1;
    w.i_Section_Units = units;
    w.Slices.Num_Slices = 100;
    w.Slices.Num_Slices_Real = 100.0;
    w.Geometry.Section_Shape_Code = shape;
    w.Geometry.Section_Nominal_Depth = D;
    w.i_Concrete_Model = w.i_Core_Concrete_Model = 1;
    w.i_Steel_Model = 1;
}
inline void With_Concrete(double fc) {
    ws().i_Concrete_Model = 2;
    ws().Concrete_Strength = fc;
}
inline void With_Bars(double fy, double E) {
    ws().i_Steel_Model = 2;
    ws().Rebar_Yield_Stress = fy;
    ws().Rebar_Modulus = E;
}
// The slices spread a bar's area as the circle of equal area hung from the
// top of the bar: a bar whose area is that of its diameter lies in the slices
// as symmetrically as it stands.
inline double Round_Bar(double dia) { return 3.141592653589793 / 4 * dia * dia; }

inline void Add_Bar(double x, double y, double dia, double area) {
    SectionGeometry& g = ws().Geometry;
    const int k = ++g.Num_Bars;
    g.Bar_X[k] = x;
    g.Bar_Y[k] = y;
    g.Bar_Diameter[k] = dia;
    g.Bar_Area[k] = area;
}
inline void Add_Bars_On_Circle(int n, double R, double dia, double area) {
    const double pi = 3.141592653589793;
    for (int k = 0; k < n; ++k) Add_Bar(R * std::cos(2 * pi * k / n), R * std::sin(2 * pi * k / n), dia, area);
}
// Casing of the cased shapes, or the wall of a steel pipe.
inline void With_Steel_Wall(double t, double fy, double E) {
    ws().Geometry.Casing_Wall_Thickness = t;
    ws().Casing_Yield_Stress = fy;
    ws().Casing_Modulus = E;
}
// A core: a steel pipe of wall t (0: a void), filled with concrete or not.
inline void With_Core(double d, double t, bool filled, double fy = 0.0, double E = 0.0) {
    SectionGeometry& g = ws().Geometry;
    g.Num_Cores = 1;
    g.Core_Diameter[1] = d;
    g.Core_Wall_Thickness[1] = t;
    g.b_Core_Filled = filled;
    ws().Core_Steel_Yield_Stress = fy;
    ws().Core_Steel_Modulus = E;
    if (filled) ws().i_Core_Concrete_Model = 2;
}
// Slices and concrete constants; the section must be sound.
inline void Slice_Section() { ASSERT_TRUE(Initialize_EI_Vars(0.0, ws().i_Concrete_Model)); }

// Two sliced sections that are symmetric about mid-depth: a 36 in. round
// shaft of 4 ksi with 12 bars of 1.128 in. on a circle, and a steel pipe.
inline void Sliced_Round_Shaft() {
    New_Section(Slice_Shape::Round, 36);
    With_Concrete(4);
    With_Bars(60, 29000);
    Add_Bars_On_Circle(12, 14.436, 1.128, Round_Bar(1.128));
    Slice_Section();
}
inline void Sliced_Steel_Pipe(int units, double D, double t, double fy, double E) {
    New_Section(Slice_Shape::Steel_Pipe, D, units);
    With_Steel_Wall(t, fy, E);
    Slice_Section();
}

// Point 1 of thrust 1 at this curvature and thrust, its search starting at
// mid-depth (the first point of a curve).
inline void At_Point(double curvature, double thrust) {
    SectionWorkingSet& w = ws();
    w.i_curve = 1;
    w.i_Axial_Thrust = 1;
    w.MPhi_Curvature(1, 1) = curvature;
    w.Section_Thrust_List[1] = thrust;
    w.NA_Depth_Start = w.Geometry.Current_Depth / 2.0;
}

}  // namespace kavro::test
