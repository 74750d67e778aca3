#include "section/section_forces.h"

namespace kavro {

namespace {

// Slice forces and part forces of the stresses of one trial. Each part's
// sum adds its slices in order from the top. The parts that span the slices
// share one pass, so that their additions overlap; a section of concrete and
// bars alone has a pass of its concrete. The bars are added only where
// slices hold them: the others would add exact zeros (and keep the slice
// force 0 the set-up gave them). A part the shape lacks (or a casing or core
// without steel) keeps force 0.
void Sum_Part_Forces(const Shape_Parts& p, const Section_Materials& mat, const SectionGeometry& g, const SliceModel& m,
                     SliceStresses& out) {
    const int n = m.Num_Slices;
    const bool casing = p.casing && g.Casing_Wall_Thickness > 0.0;
    const bool core = p.core_steel && g.Core_Diameter[1] > 0.0 && g.Core_Wall_Thickness[1] > 0.0;
    const int top = core ? m.Core_Top_Slice : 1, bottom = core ? m.Core_Bottom_Slice : 0;
    // Only a filled core with a concrete law carries concrete.
    const bool filling = p.core_concrete && mat.core_concrete_model != kNoConcrete && g.b_Core_Filled;
    double concrete_sum = 0.0, casing_sum = 0.0, bar_sum = 0.0, core_sum = 0.0, filling_sum = 0.0;
    if (!p.casing && !p.core_steel && !filling) {
        if (p.concrete)
            for (int i = 1; i <= n; ++i) concrete_sum += out.Concrete_Stress[i] * m.Slice_Area_Concrete[i];
    } else {
        for (int i = 1; i <= n; ++i) {
            const double fc = p.concrete ? out.Concrete_Stress[i] * m.Slice_Area_Concrete[i] : 0.0;
            const double fcas = casing ? m.Slice_Area_Casing[i] * out.Casing_Stress[i] : 0.0;
            const double fcore = i >= top && i <= bottom ? m.Slice_Area_Core[i] * out.Core_Steel_Stress[i] : 0.0;
            const double ffill = filling ? out.Core_Concrete_Stress[i] * m.Slice_Area_Core_Concrete[i] : 0.0;
            if (p.casing) out.Casing_Slice_Force[i] = fcas;
            if (p.core_steel) out.Core_Steel_Slice_Force[i] = fcore;
            concrete_sum += fc;
            casing_sum += fcas;
            core_sum += fcore;
            filling_sum += ffill;
        }
    }
    if (p.bars) {
        for (int j = 1; j <= m.Num_Bar_Slices; ++j) {
            const int i = m.Bar_Slice[j];
            out.Rebar_Slice_Force[i] = m.Slice_Area_Rebar[i] * out.Rebar_Stress[i];
            bar_sum += out.Rebar_Slice_Force[i];
        }
    }
    out.Concrete_Force = concrete_sum;
    out.Casing_Force = casing_sum;
    out.Rebar_Force = bar_sum;
    out.Core_Force = core_sum;
    out.Core_Concrete_Force = filling_sum;
}

// Sum over slices first..last of a per-slice force times its arm about mid-depth.
double Moment_About_Mid_Depth(int first, int last, double D, const SliceArray& center, const SliceArray& force) {
    double sum = 0.0;
    for (int i = first; i <= last; ++i) sum += force[i] * (D / 2.0 - center[i]);
    return sum;
}

// The same over the slices that hold bars.
double Bar_Moment_About_Mid_Depth(const SliceModel& m, double D, const SliceArray& force) {
    double sum = 0.0;
    for (int j = 1; j <= m.Num_Bar_Slices; ++j) {
        const int i = m.Bar_Slice[j];
        sum += force[i] * (D / 2.0 - m.Slice_Center[i]);
    }
    return sum;
}

// Every term is added, zeros too: a test per slice for the cracked ones costs
// more than the additions it would spare.
double Moment_Of_Stresses(int n, double D, const SliceArray& center, const SliceArray& stress,
                          const SliceArray& area) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += stress[i] * area[i] * (D / 2.0 - center[i]);
    return sum;
}

}  // namespace

double Compute_Axial_Thrust_Force(const Section_Materials& mat, const SectionGeometry& g, SliceModel& m,
                                  double curvature, double trial, double axis, SliceStresses& out) {
    const Shape_Parts p = Traits_Of(g.Section_Shape_Code).parts;
    const int n = m.Num_Slices;
    const SliceArray& e = m.Slice_Strain;
    Compute_Slice_Strains(n, m.Slice_Center, curvature, trial, m.Slice_Strain);
    out.Face_Strain = curvature * (axis - g.Current_Depth) + mat.prestrain;
    bool cracked = false, yielded = false, service = false;
    // The outer concrete decides the crack state before the core's concrete.
    if (p.concrete) cracked = Compute_Concrete_Stress(mat, n, e, out.Face_Strain, out.Concrete_Stress);
    if (p.casing) yielded |= Compute_Casing_Stress(mat, n, e, m.Slice_Area_Casing, out.Casing_Stress);
    if (p.bars) {
        const Steel_Conditions c = Compute_Rebar_Stress(mat, m.Bar_Slices(), e, out.Rebar_Stress);
        yielded |= c.yielded;
        service |= c.service_exceeded;
    }
    if (p.core_steel)
        yielded |= Compute_Core_Steel_Stress(mat, g.Core_Wall_Thickness[1], m.Core_Top_Slice, m.Core_Bottom_Slice, e,
                                             m.Slice_Area_Core, out.Core_Steel_Stress);
    if (p.core_concrete)
        cracked = Compute_Inner_Concrete_Stress(mat, n, e, out.Face_Strain, cracked, out.Core_Concrete_Stress);
    Sum_Part_Forces(p, mat, g, m, out);
    out.Concrete_Cracked = cracked;
    out.Steel_Yielded = yielded;
    out.Steel_Service_Exceeded = service;
    // Parts the shape does not have add exactly 0.
    return out.Concrete_Force + out.Casing_Force + out.Rebar_Force + out.Core_Force + out.Core_Concrete_Force;
}

void Compute_Axial_Thrust_Forces(const Section_Materials& mat, const SectionGeometry& g, SliceModel& m,
                                 double curvature, const Three_Depths& trial, double axis, SliceStresses& out,
                                 double (&force)[3]) {
    const Shape_Parts p = Traits_Of(g.Section_Shape_Code).parts;
    // Concrete by its law and bars alone go through the slices once for the
    // three; any other section takes the trials one by one.
    if (!p.concrete || p.casing || p.core_steel || p.core_concrete || mat.concrete_model != kConcreteLaw) {
        for (int k = 0; k < 3; ++k)
            force[k] = Compute_Axial_Thrust_Force(mat, g, m, curvature, trial[k], axis, out);
        return;
    }
    out.Face_Strain = curvature * (axis - g.Current_Depth) + mat.prestrain;
    const Three_Trial_Forces c = Concrete_Of_Three_Trials(mat, m.Num_Slices, m.Slice_Center, m.Slice_Area_Concrete,
                                                          curvature, trial, out.Face_Strain, m.Slice_Strain,
                                                          out.Concrete_Stress);
    Three_Trial_Forces b;
    if (p.bars)
        b = Bars_Of_Three_Trials(mat, m.Bar_Slices(), m.Slice_Center, m.Slice_Area_Rebar, curvature, trial,
                                 out.Rebar_Stress, out.Rebar_Slice_Force);
    out.Concrete_Force = c.force[2];
    out.Casing_Force = 0.0;
    out.Rebar_Force = b.force[2];
    out.Core_Force = 0.0;
    out.Core_Concrete_Force = 0.0;
    out.Concrete_Cracked = c.cracked[2];
    out.Steel_Yielded = b.steel.yielded;
    out.Steel_Service_Exceeded = b.steel.service_exceeded;
    // The parts the shape lacks add their exact 0 as in the single trial.
    for (int k = 0; k < 3; ++k)
        force[k] = c.force[k] + out.Casing_Force + b.force[k] + out.Core_Force + out.Core_Concrete_Force;
}

namespace {

// The tension face strain of the current point, where the section has
// concrete by its law, from the last evaluation.
void Record_Tension_Face_Strain(SectionWorkingSet& w) {
    if (Traits_Of(w.Geometry.Section_Shape_Code).parts.concrete && w.i_Concrete_Model == kConcreteLaw)
        w.Tension_Face_Strain(w.i_curve, w.i_Axial_Thrust) = w.Stresses.Face_Strain;
}

}  // namespace

void Compute_Axial_Thrust_Force(double c) {
    SectionWorkingSet& w = section_working_set();
    const double curvature = w.MPhi_Curvature(w.i_curve, w.i_Axial_Thrust);
    w.Total_Axial_Force = Compute_Axial_Thrust_Force(Section_Materials_Of(w), w.Geometry, w.Slices, curvature, c,
                                                     w.Neutral_Axis_Depth, w.Stresses);
    Record_Tension_Face_Strain(w);
}

void Compute_Axial_Thrust_Forces(const Three_Depths& trial, double (&force)[3]) {
    SectionWorkingSet& w = section_working_set();
    const double curvature = w.MPhi_Curvature(w.i_curve, w.i_Axial_Thrust);
    Compute_Axial_Thrust_Forces(Section_Materials_Of(w), w.Geometry, w.Slices, curvature, trial, w.Neutral_Axis_Depth,
                                w.Stresses, force);
    w.Total_Axial_Force = force[2];
    Record_Tension_Face_Strain(w);
}

Part_Moments Sum_Part_Moments(const SectionGeometry& g, const SliceModel& m, const SliceStresses& s) {
    const Shape_Parts p = Traits_Of(g.Section_Shape_Code).parts;
    const int n = m.Num_Slices;
    const double D = g.Current_Depth;
    const SliceArray& y = m.Slice_Center;
    Part_Moments r;
    if (p.concrete) r.concrete = Moment_Of_Stresses(n, D, y, s.Concrete_Stress, m.Slice_Area_Concrete);
    if (p.core_concrete)
        r.core_concrete = Moment_Of_Stresses(n, D, y, s.Core_Concrete_Stress, m.Slice_Area_Core_Concrete);
    if (p.bars) r.rebar = Bar_Moment_About_Mid_Depth(m, D, s.Rebar_Slice_Force);
    if (p.casing) r.casing = Moment_About_Mid_Depth(1, n, D, y, s.Casing_Slice_Force);
    if (p.core_steel)
        r.core = Moment_About_Mid_Depth(m.Core_Top_Slice, m.Core_Bottom_Slice, D, y, s.Core_Steel_Slice_Force);
    r.total = r.concrete + r.rebar + r.casing + r.core + r.core_concrete;
    return r;
}

}  // namespace kavro
