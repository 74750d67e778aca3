#include "section/section_forces.h"

namespace kavro {

namespace {

struct Shape_Row {
    int code;
    Shape_Parts parts;
};
// A square pile with a void (shape 2) is summed as the round pile with a pipe
// insert or void (shape 5): the void's parts carry nothing, and a hollow pile
// after a section with a steel core gets no moment from that core.
constexpr Shape_Row kShapes[] = {
    {1, {.concrete = true, .bars = true}},
    {2, {.concrete = true, .bars = true, .core_steel = true, .core_concrete = true}},
    {3, {.concrete = true, .bars = true}},
    {5, {.concrete = true, .bars = true, .core_steel = true, .core_concrete = true}},
    {6, {.concrete = true, .casing = true, .bars = true}},
    {7, {.concrete = true, .casing = true, .bars = true, .core_steel = true, .core_concrete = true}},
    {9, {.casing = true}},
    {10, {.concrete = true, .bars = true}},
    {11, {.concrete = true, .bars = true}},
};

// Sum over slices first..last of stress times area, each product kept in
// force when one is given.
double Slice_Forces(int first, int last, const SliceArray& area, const SliceArray& stress, SliceArray* force) {
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        const double f = area[i] * stress[i];
        if (force) (*force)[i] = f;
        sum += f;
    }
    return sum;
}

// Sum over slices first..last of a per-slice force times its arm about mid-depth.
double Moment_About_Mid_Depth(int first, int last, double D, const SliceArray& center, const SliceArray& force) {
    double sum = 0.0;
    for (int i = first; i <= last; ++i) sum += force[i] * (D / 2.0 - center[i]);
    return sum;
}

double Moment_Of_Stresses(int n, double D, const SliceArray& center, const SliceArray& stress,
                          const SliceArray& area) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += stress[i] * area[i] * (D / 2.0 - center[i]);
    return sum;
}

}  // namespace

Shape_Parts Parts_Of_Shape(int shape_code) {
    for (const Shape_Row& r : kShapes)
        if (r.code == shape_code) return r.parts;
    return {};
}

double Compute_Axial_Thrust_Force(const Section_Materials& mat, const SectionGeometry& g, SliceModel& m,
                                  double curvature, double trial, double axis, SliceStresses& out) {
    const Shape_Parts p = Parts_Of_Shape(g.Section_Shape_Code);
    const int n = m.Num_Slices;
    const SliceArray& e = m.Slice_Strain;
    Compute_Slice_Strains(n, m.Slice_Center, curvature, trial, m.Slice_Strain);
    out.Face_Strain = curvature * (axis - g.Current_Depth) + mat.prestrain;
    out.Concrete_Force = out.Rebar_Force = out.Casing_Force = out.Core_Force = out.Core_Concrete_Force = 0.0;
    bool cracked = false, yielded = false, service = false;

    if (p.concrete) {
        cracked = Compute_Concrete_Stress(mat, n, e, out.Face_Strain, out.Concrete_Stress);
        out.Concrete_Force = Slice_Forces(1, n, m.Slice_Area_Concrete, out.Concrete_Stress, nullptr);
    }
    if (p.casing) {
        yielded |= Compute_Casing_Stress(mat, n, e, m.Slice_Area_Casing, out.Casing_Stress);
        if (g.Casing_Wall_Thickness > 0.0)
            out.Casing_Force = Slice_Forces(1, n, m.Slice_Area_Casing, out.Casing_Stress, &out.Casing_Slice_Force);
        else
            out.Casing_Slice_Force.fill(1, n, 0.0);
    }
    if (p.bars) {
        const Steel_Conditions c = Compute_Rebar_Stress(mat, n, e, m.Slice_Area_Rebar, out.Rebar_Stress);
        yielded |= c.yielded;
        service |= c.service_exceeded;
        out.Rebar_Force = Slice_Forces(1, n, m.Slice_Area_Rebar, out.Rebar_Stress, &out.Rebar_Slice_Force);
    }
    if (p.core_steel) {
        const double wall = g.Core_Wall_Thickness[1];
        const int top = m.Core_Top_Slice, bottom = m.Core_Bottom_Slice;
        yielded |= Compute_Core_Steel_Stress(mat, wall, top, bottom, e, m.Slice_Area_Core, out.Core_Steel_Stress);
        // Only a core with a steel wall carries force; the slice forces of
        // every other slice are 0, so the moment never reads a stale core.
        out.Core_Steel_Slice_Force.fill(1, n, 0.0);
        if (g.Core_Diameter[1] > 0.0 && wall > 0.0)
            out.Core_Force = Slice_Forces(top, bottom, m.Slice_Area_Core, out.Core_Steel_Stress,
                                          &out.Core_Steel_Slice_Force);
    }
    if (p.core_concrete) {
        cracked = Compute_Inner_Concrete_Stress(mat, n, e, out.Face_Strain, cracked, out.Core_Concrete_Stress);
        if (mat.core_concrete_model != kNoConcrete && g.b_Core_Filled)
            out.Core_Concrete_Force = Slice_Forces(1, n, m.Slice_Area_Core_Concrete, out.Core_Concrete_Stress, nullptr);
    }
    out.Concrete_Cracked = cracked;
    out.Steel_Yielded = yielded;
    out.Steel_Service_Exceeded = service;
    // Parts the shape does not have add exactly 0.
    return out.Concrete_Force + out.Casing_Force + out.Rebar_Force + out.Core_Force + out.Core_Concrete_Force;
}

void Compute_Axial_Thrust_Force(double c) {
    SectionWorkingSet& w = section_working_set();
    const double curvature = w.MPhi_Curvature(w.i_curve, w.i_Axial_Thrust);
    w.Total_Axial_Force = Compute_Axial_Thrust_Force(Section_Materials_Of(w), w.Geometry, w.Slices, curvature, c,
                                                     w.Neutral_Axis_Depth, w.Stresses);
    if (Parts_Of_Shape(w.Geometry.Section_Shape_Code).concrete && w.i_Concrete_Model == kConcreteLaw)
        w.Tension_Face_Strain(w.i_curve, w.i_Axial_Thrust) = w.Stresses.Face_Strain;
}

Part_Moments Sum_Part_Moments(const SectionGeometry& g, const SliceModel& m, const SliceStresses& s) {
    const Shape_Parts p = Parts_Of_Shape(g.Section_Shape_Code);
    const int n = m.Num_Slices;
    const double D = g.Current_Depth;
    const SliceArray& y = m.Slice_Center;
    Part_Moments r;
    if (p.concrete) r.concrete = Moment_Of_Stresses(n, D, y, s.Concrete_Stress, m.Slice_Area_Concrete);
    if (p.core_concrete) r.core_concrete = Moment_Of_Stresses(n, D, y, s.Core_Concrete_Stress, m.Slice_Area_Core_Concrete);
    if (p.bars) r.rebar = Moment_About_Mid_Depth(1, n, D, y, s.Rebar_Slice_Force);
    if (p.casing) r.casing = Moment_About_Mid_Depth(1, n, D, y, s.Casing_Slice_Force);
    if (p.core_steel) r.core = Moment_About_Mid_Depth(m.Core_Top_Slice, m.Core_Bottom_Slice, D, y, s.Core_Steel_Slice_Force);
    r.total = r.concrete + r.rebar + r.casing + r.core + r.core_concrete;
    return r;
}

}  // namespace kavro
